#include "reports/lists/data_export_port.h"

#include <stdexcept>

namespace nrx {
namespace {

class TNothingInstalledDataExport final : public TDataExportPort {
 public:
  int ShowDataExport(int) override {
    throw std::logic_error("reports: ShowDataExport called with nothing installed");
  }
};

TDataExportPort* g_installed = nullptr;

}  // namespace

void InstallDataExportPort(TDataExportPort* port) {
  g_installed = port;
}

TDataExportPort& DataExportPort() {
  static TNothingInstalledDataExport nothing;
  return g_installed ? *g_installed : nothing;
}

}  // namespace nrx
