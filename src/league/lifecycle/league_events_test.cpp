#include "league/lifecycle/league_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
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
  const struct {
    const char* entry;
    std::function<void()> call;
  } kCases[] = {
      {"ReadAllTeamNames", [] { WeekComputationPort().ReadAllTeamNames(); }},
      {"LoadPrebowlList", [] { WeekComputationPort().LoadPrebowlList(1, true); }},
      {"BuildAlphaList", [] { WeekComputationPort().BuildAlphaList(); }},
      {"ClearStandingsRows", [] { WeekComputationPort().ClearStandingsRows(); }},
      {"ComputeLeagueWeek", [] { WeekComputationPort().ComputeLeagueWeek(); }},
      {"RankTeamStandings", [] { WeekComputationPort().RankTeamStandings(false); }},
      {"ComputeWeekResults", [] { WeekComputationPort().ComputeWeekResults(); }},
      {"RankBowlerLists", [] { WeekComputationPort().RankBowlerLists(true); }},
      {"SyncBowlerDatabase",
       [] { BowlerDatabasePort().SyncBowlerDatabase(TBowlerSyncPoint::LeagueOpened); }},
      {"ShowNewLeagueRules", [] { LeagueScreensPort().ShowNewLeagueRules(1); }},
      {"ShowNewLeagueLanes", [] { LeagueScreensPort().ShowNewLeagueLanes(1); }},
      {"ShowSupportLeagueScreen", [] { LeagueScreensPort().ShowSupportLeagueScreen(6); }},
      {"ShowBowlerInfo", [] { LeagueScreensPort().ShowBowlerInfo(0, 0); }},
      {"ShowWeeklyFees", [] { LeagueScreensPort().ShowWeeklyFees(1); }},
      {"DeleteFutureFinance", [] { FinancePort().DeleteFutureFinance(2, "MONDAY"); }},
      {"ResetFinanceFiles", [] { FinancePort().ResetFinanceFiles("MONDAY", false, false); }},
      {"ComputeLeagueStats", [] { AwardsPort().ComputeLeagueStats(0); }},
      {"CloseFinanceFiles", [] { FinancePort().CloseFinanceFiles(); }},
      {"ResetTreasuryFiles", [] { FinancePort().ResetTreasuryFiles(); }},
      {"TreasurerHeaderLoaded", [] { FinancePort().TreasurerHeaderLoaded("MONDAY"); }},
      {"LoadAndSaveAllAwards", [] { AwardsPort().LoadAndSaveAllAwards(); }},
      {"PrintLeagueRules", [] { LeagueFormsPort().PrintLeagueRules(); }},
      {"PrintBlankBylaws",
       [] { LeagueFormsPort().PrintBlankBylaws(true, true, true, true, true); }},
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
  EXPECT_EQ("", Failure([] { AwardsPort().ComputeLeagueStats(2); }));
  EXPECT_EQ(2, stats);
  InstallLeagueEvents(nullptr);
  EXPECT_NE("", Failure([] { AwardsPort().ComputeLeagueStats(1); }));
  EXPECT_EQ(2, stats);
}

// The data store's own reads and writes go through no port: with nothing installed a
// bowler read with the recompute-on-read switch set and its write work alone.
class LeagueEventsDataStoreTest : public test::LeagueFixture {};

TEST_F(LeagueEventsDataStoreTest, TheStoresReadsAndWritesNeedNothingInstalled) {
  AddSmallLeague();
  TeamSides().RecomputeOnRead = true;
  InstallLeagueEvents(nullptr);
  EXPECT_EQ("", Failure([] { EXPECT_EQ(0, ReadSlotBowler(1, 1, 1)); }));
  EXPECT_EQ("", Failure([] { EXPECT_EQ(0, WriteSlotBowler(1, 1)); }));
}

}  // namespace
}  // namespace nrx
