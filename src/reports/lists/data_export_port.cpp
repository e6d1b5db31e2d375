#include "reports/lists/data_export_port.h"

#include "foundation/installed_port.h"

namespace nrx {
namespace {

class TNothingInstalledDataExport final : public TDataExportPort {
 public:
  int ShowDataExport(int) override { NothingInstalled("reports", "ShowDataExport"); }
};

TInstalledPort<TDataExportPort, TNothingInstalledDataExport> g_port;

}  // namespace

void InstallDataExportPort(TDataExportPort* port) {
  g_port.Installed = port;
}

TDataExportPort& DataExportPort() {
  return g_port.Get();
}

}  // namespace nrx
