#include "reports/forms/league_forms_events.h"

#include "reports/forms/bylaws_worksheet.h"
#include "reports/forms/league_rules_print.h"

namespace nrx {

int TLeagueFormsEvents::PrintLeagueRules() {
  return nrx::PrintLeagueRules();
}

int TLeagueFormsEvents::PrintBlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions,
                                         bool teamDivisions, bool colour) {
  return nrx::PrintBlankBylaws(handicap, matchPoints, bowlerDivisions, teamDivisions, colour);
}

}  // namespace nrx
