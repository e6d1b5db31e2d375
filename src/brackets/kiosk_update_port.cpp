#include "brackets/kiosk_update_port.h"

#include "foundation/installed_port.h"

namespace nrx {
namespace {

class TNothingInstalledKioskUpdate final : public TKioskUpdatePort {
 public:
  void UpdateKiosks(bool) override { NothingInstalled("brackets", "UpdateKiosks"); }
};

TInstalledPort<TKioskUpdatePort, TNothingInstalledKioskUpdate> g_port;

}  // namespace

void InstallKioskUpdatePort(TKioskUpdatePort* port) {
  g_port.Installed = port;
}

TKioskUpdatePort& KioskUpdatePort() {
  return g_port.Get();
}

}  // namespace nrx
