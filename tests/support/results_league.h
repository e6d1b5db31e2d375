// A small league with one computed week, for the results and bowler search screens:
// the four-team league of four_team_league.h with named bowlers. Team 3 wins 3 to 1,
// team 2 2.5 to 1.5, so the standings are 3, 2, 1, 4 once the league computation is
// installed (TComputedLeagueEvents); without it the week is only entered.
#pragma once

#include <gtest/gtest.h>

#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "support/four_team_league.h"

namespace nrx::test {

class ResultsLeagueTest : public FourTeamLeagueTest {
 protected:
  // Last and first names by team and roster slot.
  static constexpr const char* kNames[4][2][2] = {{{"Adams", "Al"}, {"Baker", "Bo"}},
                                                  {{"Carter", "Cy"}, {"Davis", "Dot"}},
                                                  {{"Evans", "Ed"}, {"Adler", "Ann"}},
                                                  {{"Young", "Yul"}, {"Zimmer", "Zoe"}}};

  // Creates the league, enters the week and recomputes; ids[t][j] are the bowlers.
  void BuildLeague() {
    CreateFourTeamLeague("RESULTS");
    ExpectNoMessages();
    FillBowlers([](int t, int j) { return kNames[t - 1][j - 1][0]; },
                [](int t, int j) { return kNames[t - 1][j - 1][1]; }, true);
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
    ASSERT_EQ(0, BuildAlphaListAsStored());
    ExpectNoMessages();
  }
};

}  // namespace nrx::test
