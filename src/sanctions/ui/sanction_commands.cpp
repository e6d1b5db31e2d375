#include "sanctions/ui/sanction_commands.h"

#include "reports/ui/forms_library_screen.h"
#include "sanctions/sanction_resets.h"
#include "sanctions/ui/member_cards_screen.h"
#include "sanctions/ui/sanc_book_screen.h"
#include "sanctions/ui/sanction_setup_screen.h"
#include "screens/menu_commands.h"

namespace nrx {

int TSanctionScreens::ShowSanctioning(int mode, int team, int bowler) {
  return nrx::ShowSanctioning(mode, team, bowler);
}

void TSanctionScreens::ShowMembershipCards() {
  nrx::ShowMembershipCards();
}

void PutSanctionSetupCommandsOnMenu() {
  SetMenuCommand(kPageUtilities, 11,
                 LeagueCommand("League Sanctioning",
                               "Which associations sanction the league, the kind of league and "
                               "the sanction fees",
                               [] {
                                 ShowSanctionSetup(0);
                                 return 0;
                               }));
  SetMenuCommand(
      kPageUtilities, 12,
      LeagueCommand("Recalc Sanction Payments",
                    "Post the sanction fees collected and paid in the league fund again", [] {
                      RecalcSanctionPayments(false);
                      return 0;
                    }));
  // The forms print blank from the first page, with the league's data from the others.
  SetMenuCommand(kPageOpening, 4,
                 Command("Forms Library", "Preview and print the associations' forms", [] {
                   ShowFormsLibrary(1);
                   return 0;
                 }));
  SetMenuCommand(kPageUtilities, 13,
                 LeagueCommand("Forms Library", "Preview and print the associations' forms", [] {
                   ShowFormsLibrary(0);
                   return 0;
                 }));
}

void PutSanctionCommandsOnMenu() {
  SetMenuCommand(kPageSetup, 12,
                 LeagueCommand("Bowlers Sanctioning",
                               "Every bowler's memberships and sanction fees, and the addresses "
                               "of the league's people and offices",
                               [] {
                                 nrx::ShowSanctioning(0, 0, 0);
                                 return 0;
                               }));
}

}  // namespace nrx
