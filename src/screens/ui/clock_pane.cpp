#include "screens/ui/clock_pane.h"

#include <QTimer>

#include <algorithm>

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

QSize TClockPane::sizeHint() const {
  QSize hint = QLabel::sizeHint();
  const int time =
      fontMetrics().horizontalAdvance(ToQString(StatusClockText()) + QStringLiteral("  ")) +
      2 * frameWidth() + 2 * margin();
  hint.setWidth(std::max(hint.width(), time));
  hint.setHeight(std::max(hint.height(), fontMetrics().height() + 2 * frameWidth()));
  return hint;
}

QSize TClockPane::minimumSizeHint() const {
  return sizeHint();
}

void TClockPane::showEvent(QShowEvent* e) {
  QLabel::showEvent(e);
  if (!tmrClock->isActive()) Start();
}

}  // namespace nrx
