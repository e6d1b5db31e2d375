#include "screens/ui/clock_pane.h"

#include <QTimer>

#include "foundation/ui/qt_text.h"
#include "screens/screen_services.h"

namespace nrx {

TClockPane::TClockPane(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("pnlClock"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  tmrClock = new QTimer(this);
  tmrClock->setInterval(1000);
  connect(tmrClock, &QTimer::timeout, this, [this] { setText(ToQString(StatusClockText())); });
}

void TClockPane::Start() {
  setText(ToQString(StatusClockText()));
  tmrClock->start();
}

}  // namespace nrx
