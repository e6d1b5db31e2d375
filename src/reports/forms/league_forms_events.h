// The association forms' piece of the league events: the bylaws printouts the rules
// editor reaches without depending on the forms.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TLeagueFormsEvents : public virtual TLeagueFormsPort {
 public:
  int PrintLeagueRules() override;
  int PrintBlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions, bool teamDivisions,
                       bool colour) override;
};

}  // namespace nrx
