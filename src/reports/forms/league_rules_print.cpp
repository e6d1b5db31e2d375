#include "reports/forms/league_rules_print.h"

#include "reports/forms/league_rules_sections.h"

namespace nrx {

using namespace rules_print;

// The heading and the officers, then each section in turn; the fees and the prize list only
// when the league prints them.
int PrintLeagueRules() {
  TPrintEngine& e = E();
  const TLeagueRules& r = Rec();
  const bool colour = (r.Get(rules::PrintBlack) & 0x01) == 0;
  StartBylawsReport("League Rules", r.Get(rules::LeagueName) + " Bylaws", 6, colour);
  PrintBylawsHeading(0.56f);
  GeneralSpecifications();
  SplitSeason();
  PositionRounds();
  NoPointNights();
  AveragesAndHandicaps();
  TeamPoints();
  MatchPoints();
  Divisions();
  TeamAwards();
  IndividualAwards();
  if (Bit(rules::LeagueFlags1, 0x80)) {
    Fees();
    PrizeList();
  }
  return e.PrnCloseReportPreview(true, 66);
}

}  // namespace nrx
