#include "brackets/kiosk_update_port.h"

#include <stdexcept>

namespace nrx {
namespace {

class TNothingInstalledKioskUpdate final : public TKioskUpdatePort {
 public:
  void UpdateKiosks(bool) override {
    throw std::logic_error("brackets: UpdateKiosks called with nothing installed");
  }
};

TKioskUpdatePort* g_installed = nullptr;

}  // namespace

void InstallKioskUpdatePort(TKioskUpdatePort* port) {
  g_installed = port;
}

TKioskUpdatePort& KioskUpdatePort() {
  static TNothingInstalledKioskUpdate nothing;
  return g_installed ? *g_installed : nothing;
}

}  // namespace nrx
