#include "league/new_league_steps.h"

namespace nrx {

TNewLeagueSteps& NewLeagueSteps() {
  static TNewLeagueSteps steps;
  return steps;
}

}  // namespace nrx
