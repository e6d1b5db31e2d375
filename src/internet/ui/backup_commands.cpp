#include "internet/ui/backup_commands.h"

#include <string>

#include "foundation/program_globals.h"
#include "internet/data_export.h"
#include "internet/kiosk_update.h"
#include "internet/league_backup.h"
#include "internet/restore_backup.h"
#include "internet/system_files.h"
#include "internet/ui/export_screen.h"
#include "internet/ui/report_upload_screen.h"
#include "league/ui/open_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void PutBackupCommandsOnMenu() {
  SetMenuCommand(kPageMaintenance, 6,
                 LeagueCommand("Backup This League",
                               "Save the open league and make a ZIP backup of its files", [] {
                                 BackupOpenLeague();
                                 return 0;
                               }));
  SetMenuCommand(
      kPageMaintenance, 7,
      Command("Backup Leagues", "Make ZIP backups of leagues you pick from the list", [] {
        std::string name;
        ShowOpenLeagueScreen(kOpenBackup, name);
        return 0;
      }));
  SetMenuCommand(
      kPageMaintenance, 8,
      Command("Restore a Backup", "Put the files of a ZIP backup back into a folder", [] {
        RestoreBackup(Program().CurrentFolder);
        return 0;
      }));
  SetMenuCommand(kPageMaintenance, 9,
                 Command("Backup System Files",
                         "Make a ZIP backup of the program's settings, styles and templates", [] {
                           BackupSystemFiles();
                           return 0;
                         }));
  SetMenuCommand(kPageMaintenance, 10,
                 Command("Restore System Files",
                         "Put the program's settings, styles and templates back from a ZIP "
                         "backup",
                         [] {
                           RestoreSystemFiles();
                           return 0;
                         }));
  SetMenuCommand(kPageYearToDate, 8,
                 LeagueCommand("WinLABS Export",
                               "Write the league's bowlers and officers for the association's "
                               "WinLABS program",
                               [] {
                                 ExportWinLabs();
                                 return 0;
                               }));
  SetMenuCommand(
      kPageUtilities, 8,
      LeagueCommand("Export Names & Addresses",
                    "Write every bowler's name, address and averages to a text file", [] {
                      ExportBowlerNames();
                      return 0;
                    }));
}

void PutKioskCommandsOnMenu() {
  const auto update = [] {
    UpdateKiosks(true);
    return 0;
  };
  SetMenuCommand(kPageUtilities, 9,
                 LeagueCommand("Update Kiosks",
                               "Copy the league, its standing sheets and the lane assignments to "
                               "the kiosks",
                               update));
  SetMenuCommand(kPageUtilities, 10,
                 LeagueCommand("Update Bowler's Kiosks",
                               "Refresh what the bowlers' kiosks show of this league", update));
}

int TProgramPreviewCommands::ExportPreviewText(int) {
  // The rows the previewed report collected are written as they stand; running the
  // report again under its own preview would start a second report in the engine.
  ShowDataExport(1);
  return 1;
}

void TProgramPreviewCommands::SendReportToWeb() {
  ShowReportUploadDefault();
}

}  // namespace nrx
