#include "reports/ui/standing_sheet_commands.h"

#include "league/records/standing_setups.h"
#include "print/preview/preview_paging.h"
#include "reports/standing/standing_sheet.h"
#include "reports/ui/standing_setup_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

void ShowStandingSheet() {
  PreviewState().Flags = kPreviewLayout | kPreviewPrint;
  PrintStandingSheet(1, 0, 1, 1, 0, 0, 1);
}

void PutStandingSheetCommandsOnMenu() {
  InstallStandingSheetSetup();
  SetMenuCommand(kPageLeague, 7,
                 LeagueCommand("Standing Sheet", "Print this week's standing sheet", [] {
                   ShowStandingSheet();
                   return 0;
                 }));
  // The printed sheet's layout; the web and press layouts are chosen inside the screen.
  SetMenuCommand(kPageSetup, 7,
                 LeagueCommand("Standing Sheet Setup",
                               "Choose what the standing sheet prints and in which order", [] {
                                 LoadStandingSetup(1);
                                 return ShowStandingSheetSetup(3);
                               }));
}

}  // namespace nrx
