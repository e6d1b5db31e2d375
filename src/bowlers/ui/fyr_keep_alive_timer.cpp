#include "bowlers/ui/fyr_keep_alive_timer.h"

#include <algorithm>

#include "bowlers/fyr_link.h"

namespace nrx {

TFyrKeepAliveTimer::TFyrKeepAliveTimer(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, [] { FyrKeepAlive(); });
}

void TFyrKeepAliveTimer::Restart() {
  timer_.stop();
  const int minutes = std::min(FyrSettings().KeepAliveMinutes, 24 * 60);
  if (minutes > 0 && FyrState() != kFyrStateDisabled) timer_.start(minutes * 60 * 1000);
}

}  // namespace nrx
