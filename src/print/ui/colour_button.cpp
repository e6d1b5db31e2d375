#include "print/ui/colour_button.h"

#include <QColorDialog>

#include "print/setup/picture_effects.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

TColourButton::TColourButton(QWidget* parent, const char* name, const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(QString::fromLatin1(name));
  setAutoDefault(false);
  setMinimumWidth(60);
  connect(this, &QPushButton::clicked, this, [this] {
    const QColor picked = QColorDialog::getColor(ToQColor(colour_), this);
    if (!picked.isValid()) return;
    SetColour(static_cast<TColor>(picked.red() | picked.green() << 8 | picked.blue() << 16), true);
  });
  SetColour(0);
}

void TColourButton::SetColour(TColor colour, bool announce) {
  colour_ = colour & 0xFFFFFF;
  const QColor face = ToQColor(colour_);
  const QColor ink = ToQColor(ContrastCaptionColor(colour_));
  setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(face.name(), ink.name()));
  if (announce) emit ColourPicked(colour_);
}

}  // namespace nrx
