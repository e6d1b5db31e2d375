#include "league/lifecycle/open_league.h"

namespace nrx {

TOpenLeague& OpenLeague() {
  static TOpenLeague league;
  return league;
}

}  // namespace nrx
