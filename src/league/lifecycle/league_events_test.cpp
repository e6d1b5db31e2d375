#include "league/lifecycle/league_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "league/files/bowler_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/team_sides.h"
#include "support/league_fixture.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

// The message of the logic_error `call` throws; empty when it throws none.
std::string Failure(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return {};
}

TEST(LeagueEventsTest, EveryEntryFailsNamingItselfWithNothingInstalled) {
  InstallLeagueEvents(nullptr);
  TBowlerRec bowler;
  TPendingEntry entry;
  TTeamRec team;
  const struct {
    const char* entry;
    std::function<void()> call;
  } kCases[] = {
      {"PostTeamGames", [] { LeagueEvents().PostTeamGames(1, 1); }},
      {"ComputeTeamMatch", [] { LeagueEvents().ComputeTeamMatch(1, 1); }},
      {"PostTeamStandingRow", [&] { LeagueEvents().PostTeamStandingRow(team); }},
      {"ProcessBowlerWeek", [] { LeagueEvents().ProcessBowlerWeek(1, 1); }},
      {"ComputePreBowlEntry", [&] { LeagueEvents().ComputePreBowlEntry(bowler, 0, entry); }},
      {"ComputeLeagueWeek", [] { LeagueEvents().ComputeLeagueWeek(); }},
      {"RankTeamStandings", [] { LeagueEvents().RankTeamStandings(false); }},
      {"ComputeWeekResults", [] { LeagueEvents().ComputeWeekResults(); }},
      {"RankBowlerLists", [] { LeagueEvents().RankBowlerLists(true); }},
      {"SyncBowlerDatabase",
       [] { LeagueEvents().SyncBowlerDatabase(TBowlerSyncPoint::LeagueOpened); }},
      {"ShowNewLeagueRules", [] { LeagueEvents().ShowNewLeagueRules(1); }},
      {"ShowNewLeagueLanes", [] { LeagueEvents().ShowNewLeagueLanes(1); }},
      {"ShowSupportLeagueScreen", [] { LeagueEvents().ShowSupportLeagueScreen(6); }},
      {"ShowBowlerInfo", [] { LeagueEvents().ShowBowlerInfo(0, 0); }},
      {"ShowWeeklyFees", [] { LeagueEvents().ShowWeeklyFees(1); }},
      {"DeleteFutureFinance", [] { LeagueEvents().DeleteFutureFinance(2, "MONDAY"); }},
      {"ResetFinanceFiles", [] { LeagueEvents().ResetFinanceFiles("MONDAY", false, false); }},
      {"ComputeLeagueStats", [] { LeagueEvents().ComputeLeagueStats(0); }},
      {"CloseFinanceFiles", [] { LeagueEvents().CloseFinanceFiles(); }},
      {"ResetTreasuryFiles", [] { LeagueEvents().ResetTreasuryFiles(); }},
      {"TreasurerHeaderLoaded", [] { LeagueEvents().TreasurerHeaderLoaded("MONDAY"); }},
      {"LoadAndSaveAllAwards", [] { LeagueEvents().LoadAndSaveAllAwards(); }},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(std::string("league events: ") + c.entry + " called with nothing installed",
              Failure(c.call));
}

TEST(LeagueEventsTest, InstalledEventsTakeTheCallsUntilRemoved) {
  test::TTestLeagueEvents events;
  int stats = -1;
  events.OnComputeLeagueStats = [&stats](int grouping) { stats = grouping; };
  InstallLeagueEvents(&events);
  EXPECT_EQ("", Failure([] { LeagueEvents().ComputeLeagueStats(2); }));
  EXPECT_EQ(2, stats);
  InstallLeagueEvents(nullptr);
  EXPECT_NE("", Failure([] { LeagueEvents().ComputeLeagueStats(1); }));
  EXPECT_EQ(2, stats);
}

// The data store reaches the port on its own paths: a bowler read with the
// recompute-on-read switch set, with nothing installed, stops with the entry named.
class LeagueEventsDataStoreTest : public test::LeagueFixture {};

TEST_F(LeagueEventsDataStoreTest, ADataStoreCallWithNothingInstalledFailsLoudly) {
  AddSmallLeague();
  TeamSides().RecomputeOnRead = true;
  InstallLeagueEvents(nullptr);
  EXPECT_EQ("league events: ProcessBowlerWeek called with nothing installed",
            Failure([] { ReadBowler(1, 1, 1); }));
}

}  // namespace
}  // namespace nrx
