// A small league built in a temporary folder for the league tests: an open league
// "MONDAY" with plain rules (men and women, one bowler division, no bowlers yet), fresh
// team sides, name index and Bowler Search list, and helpers that add teams' bowlers
// through the bowler writers. Header-only, so that it links with the league library of
// the test that uses it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "support/league_test_support.h"

namespace nrx::test {

struct TFixtureBowler {
  std::string FirstName;
  std::string LastName;
  int Team = 0;
  std::uint8_t SexClass = 1;
  char Status = ' ';
};

class LeagueFixture : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    ResetBowlerState();
    ASSERT_EQ(0, Prepare());
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NextBowlerID, std::int16_t{1});
    r.Set(rules::CurrentWeek, std::int16_t{1});
    r.Set(rules::NumWeeks, std::int16_t{30});
    r.Set(rules::NumTeams, std::uint16_t{4});
    r.Set(rules::NumBowlerDivisions, std::uint16_t{1});
    r.Set(rules::SexClassSwitch[0], std::uint8_t{1});
    r.Set(rules::SexClassSwitch[1], std::uint8_t{1});
    // 4 September 2023 (a Monday) and the age date of that season.
    r.Set(rules::StartDate, 45173.0);
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{45173});
  }
  void TearDown() override {
    ResetBowlerState();
    LeagueTest::TearDown();
  }

  static void ResetBowlerState() {
    TeamSides() = TTeamSides{};
    ClearNameIndex();
    BowlerSearchList().Clear();
    BowlerSearchList().SetSorted(true);
  }

  // Writes a new bowler through side 1, slot 0 and returns its ID.
  static std::int16_t AddBowler(const TFixtureBowler& f) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(bowler::FirstName, f.FirstName);
    b.Set(bowler::LastName, f.LastName);
    b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(f.Team));
    b.Set(bowler::SexClass, f.SexClass);
    b.Set(bowler::Status, f.Status);
    EXPECT_EQ(0, WriteSlotBowler(1, 0)) << f.FirstName << " " << f.LastName;
    return b.Get(bowler::ID);
  }

  // A few teams of bowlers, IDs 1.. in this order.
  static std::vector<std::int16_t> AddSmallLeague() {
    static const TFixtureBowler kBowlers[] = {
        {"John", "Smith", 1, 1, ' '}, {"Mary", "Jones", 1, 2, ' '}, {"Bud", "Adams", 2, 1, ' '},
        {"Ann", "Zeller", 2, 2, ' '}, {"Carl", "Young", 3, 1, ' '}, {"Dora", "Baker", 3, 2, 'S'},
        {"Ed", "O'Neil", 4, 1, ' '},  {"Fay", "Quinn", 4, 2, 'P'},
    };
    std::vector<std::int16_t> ids;
    for (const TFixtureBowler& f : kBowlers) ids.push_back(AddBowler(f));
    return ids;
  }

  std::filesystem::path BowlersFile() const { return LeagueFileName(".nxb"); }
};

}  // namespace nrx::test
