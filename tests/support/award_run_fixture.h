// The award rules on one bowler in the award run's work slot: plain rules of a
// three-game league in week 5, fresh award state, and the kinds the rules found.
// Header-only, so that it links with the awards library of the test that uses it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "awards/awards_state.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"

namespace nrx::test {

class AwardRunTest : public ::testing::Test {
 protected:
  static constexpr int kSide = 2;  // the run's work slot: side 2, slot 0

  void SetUp() override {
    Rules() = TLeagueRules{};
    Rules().Set(rules::GamesPerWeek, std::uint16_t{3});
    Rules().Set(rules::CurrentWeek, std::int16_t{5});
    Awards() = TAwardsState{};
    TeamSides() = TTeamSides{};
    TBowlerRec& b = B();
    ClearBowler(b);
    b.Set(bowler::ID, std::int16_t{7});
    b.Set(bowler::FirstName, "Al");
    b.Set(bowler::LastName, "Adams");
    b.Set(bowler::SexClass, std::uint8_t{1});
    b.Set(bowler::AgeNow, std::uint8_t{30});
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    TeamSides() = TTeamSides{};
    Rules() = TLeagueRules{};
  }

  static TBowlerRec& B() { return SlotBowler(kSide, 0); }

  // The entering (book) average and the current average.
  static void Averages(int entering, int current) {
    B().Set(bowler::BookAverage, static_cast<std::int16_t>(entering));
    B().Set(bowler::EnteringWeekAverage, static_cast<std::int16_t>(current));
  }

  // The kinds of the run's items, in item order.
  static std::vector<int> Kinds() {
    std::vector<int> kinds;
    const TAwardItems& items = Awards().AwardItems;
    for (int i = 0; i < items.Count; ++i)
      kinds.push_back(items.Items[static_cast<std::size_t>(i)].Get(award_item::Kind));
    return kinds;
  }
};

}  // namespace nrx::test
