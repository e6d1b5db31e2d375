#include "foundation/ui/qt_screen_scale.h"

#include <QGuiApplication>
#include <QScreen>

namespace nrx {

double PrimaryScreenScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->logicalDotsPerInch() <= 0) return 1.0;
  return screen->logicalDotsPerInch() / 96.0;
}

}  // namespace nrx
