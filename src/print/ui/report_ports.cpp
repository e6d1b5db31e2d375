#include "print/ui/report_ports.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "print/engine/print_engine.h"

namespace nrx {

namespace {

int ScreenPpi(bool across) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  const double ppi = across ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  return ppi >= 1 ? static_cast<int>(std::lround(ppi)) : 96;
}

}  // namespace

TReportPorts::TReportPorts() : metrics_(ScreenPpi(true), ScreenPpi(false)) {
  PrintEngine().SetTextMetrics(&metrics_);
  PrintEngine().SetPictureLoader(&loader_);
}

TReportPorts::~TReportPorts() {
  PrintEngine().SetTextMetrics(nullptr);
  PrintEngine().SetPictureLoader(nullptr);
}

}  // namespace nrx
