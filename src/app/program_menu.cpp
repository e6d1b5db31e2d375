#include "app/program_menu.h"

#include "awards/ui/award_commands.h"
#include "bowlers/ui/fyr_commands.h"
#include "bowlers/ui/roster_commands.h"
#include "brackets/ui/bracket_commands.h"
#include "compute/ui/results_commands.h"
#include "internet/ui/backup_commands.h"
#include "internet/ui/internet_commands.h"
#include "internet/ui/mail_commands.h"
#include "internet/ui/uploads_screen.h"
#include "league/ui/league_commands.h"
#include "league/ui/league_file_buttons.h"
#include "planner/ui/address_book_commands.h"
#include "planner/ui/planner_commands.h"
#include "print/ui/print_commands.h"
#include "reports/ui/chart_commands.h"
#include "reports/ui/report_commands.h"
#include "reports/ui/standing_sheet_commands.h"
#include "sanctions/ui/sanction_commands.h"
#include "scoring/ui/scoring_commands.h"
#include "setup/ui/setup_commands.h"
#include "treasury/ui/treasury_commands.h"
#include "weekly/ui/score_entry_commands.h"
#include "weekly/ui/week_cycle_commands.h"

namespace nrx {

void PutProgramCommandsOnMenu() {
  PutLeagueCommandsOnMenu();
  PutLeagueFileCommandsOnMenu();
  PutSetupCommandsOnMenu();
  PutRosterCommandsOnMenu();
  PutFyrCommandsOnMenu();
  PutScoreEntryCommandsOnMenu();
  PutResultsCommandsOnMenu();
  PutWeekCycleCommandsOnMenu();
  PutAddressBookCommandsOnMenu();
  PutPlannerCommandsOnMenu();
  PutStandingSheetCommandsOnMenu();
  PutChartCommandsOnMenu();
  PutAwardCommandsOnMenu();
  PutReportCommandsOnMenu();
  PutTreasuryCommandsOnMenu();
  PutSanctionCommandsOnMenu();
  PutSanctionSetupCommandsOnMenu();
  PutPrintCommandsOnMenu();
  PutBracketCommandsOnMenu();
  PutInternetCommandsOnMenu();
  PutBackupCommandsOnMenu();
  PutKioskCommandsOnMenu();
  PutInternetUploadCommandsOnMenu();
  PutScoringCommandsOnMenu();
  PutMailCommandsOnMenu();
}

}  // namespace nrx
