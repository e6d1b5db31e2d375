// The backup, restore, export and kiosk commands on the page menu, and the preview's
// Export button opening the data export dialog.
#pragma once

#include "reports/ui/report_preview_commands.h"

namespace nrx {

// Backups and restores (file and program maintenance), the WinLABS export (Year to
// Date) and the names file (utilities).
void PutBackupCommandsOnMenu();

// "Update Kiosks" and "Update Bowler's Kiosks" (utilities): the kiosk update, asking
// first when kiosk export is off.
void PutKioskCommandsOnMenu();

// The preview's Export button: the data export dialog for the running report; 1.
class TProgramPreviewCommands final : public TReportPreviewCommands {
 public:
  int ExportPreviewText(int report) override;
  // The report's pages as pictures, kept or sent to the league's own site.
  void SendReportToWeb() override;
};

}  // namespace nrx
