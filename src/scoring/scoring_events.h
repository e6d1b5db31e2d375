// The scoring interface's piece of the league events: a closing league sends its
// line-up to the scoring system, so that the lanes show the names of the next night.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

// With a scoring system selected and something of the line-up changed since the
// league's open or the last line-up sent, the league's scoring settings loaded and
// every shift's line-up written without questions.
void SendLineupAtLeagueClose();

class TScoringEvents : public virtual TLeagueClosingPort {
 public:
  void LeagueOpenedForClose() override;
  void LeagueClosing() override { SendLineupAtLeagueClose(); }
};

}  // namespace nrx
