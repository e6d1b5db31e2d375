// How the league reports reach the data export dialog, which sits above them: the
// program installs the dialog, tests a recording one. Calling it with nothing installed
// throws, naming the entry.
#pragma once

namespace nrx {

class TDataExportPort {
 public:
  virtual ~TDataExportPort() = default;
  // The data export dialog for the report whose rows were just collected (ListReport());
  // `tag` 0 runs that list report again in the format the user picks. Its result.
  virtual int ShowDataExport(int tag) = 0;
};

// Installs `port` (not owned; it must outlive its use). nullptr removes it.
void InstallDataExportPort(TDataExportPort* port);
TDataExportPort& DataExportPort();

}  // namespace nrx
