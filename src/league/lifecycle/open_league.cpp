#include "league/lifecycle/open_league.h"

namespace nrx {

TOpenLeague& OpenLeague() {
  static TOpenLeague league;
  return league;
}

TLeagueRules& Rules() {
  return OpenLeague().Rules;
}

}  // namespace nrx
