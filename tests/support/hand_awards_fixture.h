// The four-team league with awards made by hand: the delivered association definitions,
// two local definitions ("Split Converted" in group 6, "Clean Game" in group 7, both
// miscellaneous) saved to the definition files, the weeks 1 to 3 dated, the week
// current and a few earned awards written to the league award file. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/delivered_awards.h"
#include "foundation/dates.h"
#include "league/records/week_record.h"
#include "support/four_team_league.h"

namespace nrx::test {

class HandAwardsTest : public FourTeamLeagueTest {
 protected:
  static constexpr std::int32_t kSplitId = 1000000101;
  static constexpr std::int32_t kCleanId = 1000000102;

  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    Awards() = TAwardsState{};
    CreateFourTeamLeague("HANDAWARDS");
    // The bowlers keep the scores as stored: nothing computes them on reading.
    TeamSides().RecomputeOnRead = false;
    FillNumberedBowlers(true);
    TLeagueRules& r = OpenLeague().Rules;
    for (int w = 1; w <= 3; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(
          week::WeekDate, DateToDayNumber(2024, 9, 4 + 7 * (w - 1)));
    r.Set(rules::CurrentWeek, std::int16_t{3});
    FillDeliveredAwardDefinitions();
    TAwardsState& s = Awards();
    s.AwardGroupNames[5] = "NABA Awards";
    s.AwardGroupNames[6] = "Center Awards";
    s.AwardGroupNames[7] = "Local Awards";
    s.AwardGroupNames[8] = "Group 8";
    s.AwardGroupNames[9] = "Group 9";
    AddDefinition(kSplitId, 6, "Split Converted", 1);
    AddDefinition(kCleanId, 7, "Clean Game", 2);
    s.NextAwardId = 200;
    ASSERT_EQ(0, SaveAwardFiles());
    ExpectNoMessages();
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    FourTeamLeagueTest::TearDown();
  }

  static void AddDefinition(std::int32_t id, int group, const std::string& name, std::int32_t bit) {
    TAwardsState& s = Awards();
    TAwardDefRec& d = s.AwardDefs[static_cast<std::size_t>(++s.AwardDefCount)];
    ClearAwardDefinition(d);
    d.Set(award_def::Id, id);
    d.Set(award_def::Group, static_cast<std::int16_t>(group));
    d.Set(award_def::Description, name);
    d.Set(award_def::Kind, std::uint8_t{0x01});
    d.Set(award_def::Bit, bit);
  }

  struct THandAward {
    int week;
    std::int16_t bowler;
    int group;
    std::int32_t definition;  // negative: the built-in kind, negated
    int score;
    bool previous = false;
    bool manual = false;
  };

  // Replaces the league award file with these awards.
  static void WriteAwards(std::initializer_list<THandAward> awards) {
    tAwardList list;
    for (const THandAward& h : awards) {
      auto a = std::make_unique<tAwardObject>();
      TAwardRec rec = a->Rec();
      rec.Set(award::Kind, h.definition < 0 ? -h.definition : h.definition);
      rec.Set(award::Definition, h.definition);
      rec.Set(award::Week, static_cast<std::uint8_t>(h.week));
      rec.Set(award::Bowler, h.bowler);
      rec.Set(award::Group, static_cast<std::uint8_t>(h.group));
      rec.Set(award::Score, static_cast<std::int16_t>(h.score));
      rec.Set(award::Average, std::int16_t{150});
      rec.Set(award::Games[0], std::int16_t{150});
      rec.Set(award::Games[1], std::int16_t{160});
      rec.Set(award::Games[2], std::int16_t{170});
      rec.Set(award::PreviouslyEarned, static_cast<std::uint8_t>(h.previous ? 1 : 0));
      rec.Set(award::Manual, static_cast<std::uint8_t>(h.manual ? 1 : 0));
      a->SetRec(rec);
      list.Add(std::move(a));
    }
    ASSERT_EQ(0, list.SaveToFile(LeagueAwardFile()));
  }
};

}  // namespace nrx::test
