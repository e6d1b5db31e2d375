// The program entry: the Qt application, the league events (the computation, the
// shared bowler database and the screens the data store calls up into), every screen's
// commands on the page menu, then the whole run of the program.
#include "app/program_menu.h"
#include "awards/award_events.h"
#include "bowlers/fyr_link.h"
#include "bowlers/ui/fyr_keep_alive_timer.h"
#include "brackets/brackets_events.h"
#include "brackets/ui/shuffle_screen.h"
#include "compute/computation_events.h"
#include "internet/backup_events.h"
#include "internet/kiosk_update_events.h"
#include "internet/ui/backup_commands.h"
#include "internet/ui/export_screen.h"
#include "internet/ui/mail_commands.h"
#include "internet/ui/web_page_pictures.h"
#include "internet/ui/zip_screen.h"
#include "league/ui/support_screen_events.h"
#include "planner/ui/address_book_commands.h"
#include "planner/ui/planner_commands.h"
#include "print/ui/report_ports.h"
#include "reports/forms/league_forms_events.h"
#include "reports/lists/bowler_email_list.h"
#include "reports/standing/report_heading.h"
#include "reports/style_fields.h"
#include "reports/ui/forms_library_screen.h"
#include "reports/ui/report_preview_commands.h"
#include "sanctions/ui/sanction_commands.h"
#include "scoring/score_import_engine.h"
#include "scoring/scoring_events.h"
#include "screens/ui/screen_fit.h"
#include "setup/ui/new_league_screens.h"
#include "shell/ui/program_application.h"
#include "shell/ui/splash_screen.h"
#include "treasury/treasury_events.h"
#include "treasury/ui/treasury_commands.h"
#include "weekly/week_archive_events.h"

namespace {

// Every entry of the league events, each from the piece of the subsystem that owns it.
class TProgramLeagueEvents final : public nrx::TComputationEvents,
                                   public nrx::TAwardEvents,
                                   public nrx::TFyrSyncEvents,
                                   public nrx::TNewLeagueScreens,
                                   public nrx::TSupportScreenEvents,
                                   public nrx::TWeekArchiveEvents,
                                   public nrx::TTreasuryEvents,
                                   public nrx::TTreasuryScreens,
                                   public nrx::TAddressBookScreens,
                                   public nrx::TMailScreens,
                                   public nrx::TPlannerScreens,
                                   public nrx::TSanctionScreens,
                                   public nrx::TFormsLibraryScreens,
                                   public nrx::TLeagueFormsEvents,
                                   public nrx::TBackupEvents,
                                   public nrx::TScoringEvents,
                                   public nrx::TLeagueEvents {};

}  // namespace

int main(int argc, char** argv) {
  nrx::TProgramApplication app(argc, argv);
  nrx::UseShippedScreenFont();
  nrx::TReportPorts reportPorts;
  nrx::TProgramPreviewCommands previewCommands;
  nrx::QtZipForm zipForm;
  nrx::QtFileDialogs fileDialogs;
  TProgramLeagueEvents events;
  nrx::InstallLeagueEvents(&events);
  nrx::TBracketsEvents brackets;
  nrx::InstallBracketsPort(&brackets);
  nrx::TShuffleScreen shuffleScreen;
  nrx::InstallShuffleScreenPort(&shuffleScreen);
  nrx::TScoreImportEngine scoreImport;
  nrx::SetScoreImportPort(&scoreImport);
  nrx::TKioskUpdateEvents kioskUpdate;
  nrx::InstallKioskUpdatePort(&kioskUpdate);
  nrx::TDataExportScreen dataExport;
  nrx::InstallDataExportPort(&dataExport);
  nrx::InstallLeagueStyleFields();
  nrx::InstallLeagueReportHeading();
  nrx::InstallLeagueReportState();
  nrx::TQtPagePictures pagePictures;
  nrx::InstallPagePictures(&pagePictures);

  nrx::PutProgramCommandsOnMenu();

  nrx::TFyrKeepAliveTimer keepAlive;
  const int result = nrx::RunProgram(argc, argv, [&keepAlive] {
    nrx::StartFyrbase();
    keepAlive.Restart();
  });
  nrx::SetStyleFieldSource(nullptr);
  nrx::InstallLeagueEvents(nullptr);  // a late call fails loudly, never into a dead object
  nrx::InstallBracketsPort(nullptr);
  nrx::InstallShuffleScreenPort(nullptr);
  nrx::SetScoreImportPort(nullptr);
  nrx::InstallKioskUpdatePort(nullptr);
  nrx::InstallDataExportPort(nullptr);
  nrx::InstallPagePictures(nullptr);
  return result;
}
