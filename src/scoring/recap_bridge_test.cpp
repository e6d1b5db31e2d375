// The recap and scoring settings filled from the open league and written back, and the
// lane pair's lines.
#include "scoring/recap_bridge.h"

#include <gtest/gtest.h>

#include "compute/pair_work.h"
#include "foundation/real48.h"
#include "scoring/player_record.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

class RecapBridge : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    RecapData() = TRecapData{};
    CreateFourTeamLeague("BRIDGE");
    FillNumberedBowlers(false);
    TLeagueRules& r = Rules();
    for (std::size_t pos = 1; pos <= 4; ++pos)
      r.Set(rules::LaneTable[pos], static_cast<std::uint8_t>(pos));
    r.Set(rules::NextWeek, std::uint8_t{1});
  }
};

TEST_F(RecapBridge, SwitchesAndOffsetsRoundTripThroughTheRules) {
  TLeagueRules& r = Rules();
  r.Set(rules::RecapSettings, std::uint8_t{0x09});  // black ink, names omitted
  r.Set(rules::Option3517, std::uint8_t{0x32});     // team names omitted, pre-bowl, multiple
  SetReal48(r, rules::RecapPageMeasure1, 0.25);
  SetReal48(r, rules::RecapPageMeasure2, -0.5);
  LoadRecapOptions(1);
  const TRecapData& d = RecapData();
  EXPECT_TRUE(d.BlackInk);
  EXPECT_FALSE(d.PrintNames);
  EXPECT_TRUE(d.PrintBowlerHandicaps);
  EXPECT_FALSE(d.PrintTeamNames);
  EXPECT_TRUE(d.PrintTeamHandicap);
  EXPECT_TRUE(d.PrintPreBowled);
  EXPECT_TRUE(d.MultipleEntries);
  EXPECT_FALSE(d.OmitOfficers);
  EXPECT_FLOAT_EQ(0.25f, d.LeftOffset);
  EXPECT_FLOAT_EQ(-0.5f, d.TopOffset);
  for (int lane = 1; lane <= 4; ++lane) EXPECT_EQ(7, d.LaneFlags[static_cast<std::size_t>(lane)]);
  EXPECT_EQ(1, d.LowestLane);
  EXPECT_EQ(4, d.HighestLane);

  // Written back unchanged, twice: the offsets stay where they were read from.
  const TLeagueRules before = r;
  SaveRecapOptions(RecapData());
  LoadRecapOptions(1);
  SaveRecapOptions(RecapData());
  for (std::size_t off : {3502u, 3508u, 3515u, 3516u, 3517u})
    EXPECT_EQ(before.bytes[off], r.bytes[off]) << off;
  EXPECT_DOUBLE_EQ(0.25, GetReal48(r, rules::RecapPageMeasure1));
}

TEST_F(RecapBridge, ScoringTextsAndTeamHandicapFollowTheirSwitches) {
  TLeagueRules& r = Rules();
  r.Set(rules::MenSanctionNumber, "M123");
  r.Set(rules::LeagueFlags1,
        static_cast<std::uint8_t>((r.Get(rules::LeagueFlags1) | 0x08) & ~0x10));
  r.Set(rules::TeamMinAverage, std::int16_t{9999});
  r.Set(rules::TeamHdcpBonusPercent, std::int16_t{0});
  r.Set(rules::TeamHdcpAboveBasePercent, std::int16_t{0});
  r.Set(rules::TeamHdcpNegPercent, std::int16_t{0});
  r.Set(rules::HdcpNegPercent[1], std::int16_t{0});
  LoadScoringSettings(1);
  const TScoringItems& s = RecapData().Scoring;
  EXPECT_EQ("M123", s.SanctionTexts[0]);
  EXPECT_EQ("xxxxx", s.SanctionTexts[1]);
  EXPECT_FALSE(s.TeamHandicapInUse);
  r.Set(rules::TeamMinAverage, std::int16_t{600});
  LoadScoringSettings(1);
  EXPECT_TRUE(RecapData().Scoring.TeamHandicapInUse);
}

TEST_F(RecapBridge, SavingAChangedScoringSettingMarksAnOpenLeagueOnly) {
  LoadScoringSettings(1);
  Rules().Set(rules::NeedsRecompute, std::uint8_t{0});
  RecapData().Scoring.OptionByte ^= 0x01;
  SaveScoringSettings();
  EXPECT_EQ(255, Rules().Get(rules::NeedsRecompute));
  const auto path = OpenLeague().LeaguePath;
  OpenLeague().LeaguePath.clear();
  Rules().Set(rules::NeedsRecompute, std::uint8_t{0});
  RecapData().Scoring.OptionByte ^= 0x01;
  SaveScoringSettings();
  EXPECT_EQ(0, Rules().Get(rules::NeedsRecompute));
  OpenLeague().LeaguePath = path;
}

TEST_F(RecapBridge, LanePairLinesCarryTheLineUpAndCrossOutTheOtherOpponent) {
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeamBowlers(1, t));
    TeamSides()[1].Team.Set(team::NextLineupID[1], ids[t - 1][0]);
    ASSERT_EQ(0, SaveTeamSlot(1));
  }
  LoadRecapOptions(1);
  LoadRecapLanePair(2, 3, 1);
  EXPECT_EQ(ids[2][0], BlockPlayer(1, 1).Get(player::BowlerId));
  EXPECT_EQ(-99, BlockPlayer(1, 2).Get(player::BowlerId));  // no second bowler in the line-up
  EXPECT_EQ(3, RecapData().Teams[1].Number);
  EXPECT_EQ(4, RecapData().Teams[2].Lane);

  // Two opponents a night, two games each: the first set crosses out games 3 and 4.
  RecapData().OpponentsPerNight = 2;
  RecapData().GamesPerOpponent = 2;
  RecapData().GamesPerNight = 4;
  LoadRecapLanePair(1, 1, 1);
  const TPlayerRec& p = BlockPlayer(1, 1);
  EXPECT_EQ(' ', p.Get(player::PreBowledCodes[1]));
  EXPECT_EQ('X', p.Get(player::PreBowledCodes[2]));
  EXPECT_EQ('X', p.Get(player::PreBowledCodes[3]));
}

TEST_F(RecapBridge, LaterPassesTakeTheNextTeamSharingTheLane) {
  // Teams 1 and 3 share lane 1, teams 2 and 4 lane 2.
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeamBowlers(1, t));
    TeamSides()[1].Team.Set(team::NextLineupID[1], ids[t - 1][0]);
    TeamSides()[1].Team.Set(team::NextTeamHandicap, static_cast<std::int16_t>(10 * t));
    ASSERT_EQ(0, SaveTeamSlot(1));
    Rules().Set(rules::LaneTable[static_cast<std::size_t>(t)],
                static_cast<std::uint8_t>(t % 2 == 1 ? 1 : 2));
  }
  LoadRecapOptions(1);
  TRecapData& d = RecapData();
  d.MultipleEntries = true;
  d.LineCodes.fill(0);
  d.LineCodes[1] = 1;   // entry 1's bowler
  d.LineCodes[5] = 12;  // entry 2's team line
  d.LineCodes[6] = 2;   // entry 2's bowler

  struct Case {
    int passes;
    std::int32_t line6;
    std::int16_t handicap;
  };
  for (const Case c : {Case{1, -99, 10}, Case{2, ids[2][0], 30}}) {
    d.PassesCount = static_cast<std::uint8_t>(c.passes);
    LoadRecapLanePair(1, 1, 1);
    EXPECT_EQ(ids[0][0], BlockPlayer(1, 1).Get(player::BowlerId)) << c.passes;
    EXPECT_EQ(c.line6, BlockPlayer(1, 6).Get(player::BowlerId)) << c.passes;
    EXPECT_EQ(c.handicap, d.Teams[1].Handicap) << c.passes;
    EXPECT_EQ(1, d.Teams[1].Number) << c.passes;
  }
  // The second entry's team line names the team of its pass; side 2 takes team 4.
  EXPECT_EQ(3, BlockPlayer(1, 5).Get(player::BowlerId));
  EXPECT_EQ(ids[3][0], BlockPlayer(2, 6).Get(player::BowlerId));

  // A third pass finds no third team on the lane and leaves the lines as they were.
  d.PassesCount = 3;
  LoadRecapLanePair(1, 1, 1);
  EXPECT_EQ(ids[2][0], BlockPlayer(1, 6).Get(player::BowlerId));
}

TEST_F(RecapBridge, LaneTeamGivesTheTeamLineAndTheRoster) {
  LoadRecapOptions(1);
  LoadLaneTeam(3, 1, 2, true);
  const TPlayerRec& line = BlockPlayer(2, 0);
  EXPECT_EQ("Team 3  Team 3", line.Get(player::FullName));
  EXPECT_EQ("Team 3", line.Get(player::FirstName));
  EXPECT_EQ(30003, line.Get(player::BowlerId));
  EXPECT_EQ('S', line.Get(player::WeekCodes[5]));
  EXPECT_EQ(ids[2][1], BlockPlayer(2, 2).Get(player::BowlerId));
  EXPECT_EQ(3, BlockPlayer(2, 2).Get(player::Lane));
  EXPECT_EQ(3, RecapData().Teams[2].Number);
}

}  // namespace
}  // namespace nrx
