#include "compute/pair_handicap.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

struct TMethodRules {
  int Method = 0;
  int Percent = 0;
  int Base = 0;
  int NegPercent = 0;
  int Max = 0;
  int MinAverage = 0;
  int BonusPercent = 0;
  int AbovePercent = 0;
  int Week = 5;
  int FirstNightScratch = 0;
};

struct TPairCase {
  const char* Name;
  TMethodRules Rules;
  int Average, Handicap, OpponentHandicap, OpponentAverage;  // going in
  int WantHandicap, WantOpponentHandicap;
  int WantAverage, WantOpponentAverage;
};

void SetRules(const TMethodRules& m) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Clear();
  r.Set(rules::TeamHdcpMethod, static_cast<std::uint8_t>(m.Method));
  r.Set(rules::TeamHdcpPercent, static_cast<std::int16_t>(m.Percent));
  r.Set(rules::TeamHdcpBase, static_cast<std::int16_t>(m.Base));
  r.Set(rules::TeamHdcpNegPercent, static_cast<std::int16_t>(m.NegPercent));
  r.Set(rules::TeamHdcpMax, static_cast<std::int16_t>(m.Max));
  r.Set(rules::TeamMinAverage, static_cast<std::int16_t>(m.MinAverage));
  r.Set(rules::TeamHdcpBonusPercent, static_cast<std::int16_t>(m.BonusPercent));
  r.Set(rules::TeamHdcpAboveBasePercent, static_cast<std::int16_t>(m.AbovePercent));
  r.Set(rules::CurrentWeek, static_cast<std::int16_t>(m.Week));
  r.Set(rules::FirstNightScratch, static_cast<std::uint8_t>(m.FirstNightScratch));
}

class PairHandicapTest : public ::testing::Test {
 protected:
  void TearDown() override { OpenLeague().Rules.Clear(); }
};

TEST_F(PairHandicapTest, MethodsGiveTheHandWorkedHandicaps) {
  const TPairCase cases[] = {
      // Lower team gets 90% of the 50-pin difference: trunc(45.0).
      {"difference to the lower team",
       {.Method = 2, .Percent = 90},
       900,
       0,
       0,
       850,
       0,
       45,
       900,
       850},
      // 1000 - 950 = 50 at 90% = 45; 1000 - 1020 = -20 at 50% = -10.
      {"base with a negative handicap",
       {.Method = 3, .Percent = 90, .Base = 1000, .NegPercent = 50},
       950,
       0,
       0,
       1020,
       45,
       -10,
       950,
       1020},
      // The 950 team is above the 900 base: 0 for it; the other 90% of 100 plus 10% of 50.
      {"bonus for the team above the base",
       {.Method = 2, .Percent = 90, .Base = 900, .BonusPercent = 10},
       950,
       0,
       0,
       800,
       0,
       95,
       950,
       800},
      // Both above the 800 base: 50% of the 50-pin difference.
      {"both above the base",
       {.Method = 2, .Percent = 90, .Base = 800, .AbovePercent = 50},
       900,
       0,
       0,
       850,
       0,
       25,
       900,
       850},
      // 700 is raised to 800 first: 80% of 100.
      {"raised to the team minimum",
       {.Method = 2, .Percent = 80, .MinAverage = 800},
       700,
       0,
       0,
       900,
       80,
       0,
       800,
       900},
      // A team without an average gets nothing, nor does its opponent.
      {"no average", {.Method = 2, .Percent = 90}, 0, 0, 0, 850, 0, 0, 0, 850},
      // Method 3 leaves an empty average at 0 (it is not raised) and its handicap 0.
      {"base, empty average not raised",
       {.Method = 3, .Percent = 90, .Base = 1000, .MinAverage = 800},
       0,
       7,
       7,
       950,
       0,
       45,
       0,
       950},
      // -10 x 33% = -3.3 truncates toward zero to -3.
      {"negative truncates toward zero",
       {.Method = 3, .Percent = 90, .Base = 1000, .NegPercent = 33},
       1010,
       0,
       0,
       1000,
       -3,
       0,
       1010,
       1000},
      {"no team handicap", {.Method = 0}, 900, 30, 20, 850, 0, 0, 900, 850},
      {"bowlers' own handicaps", {.Method = 1}, 900, 30, 20, 850, 30, 20, 900, 850},
      {"capped per game", {.Method = 1, .Max = 25}, 900, 30, 20, 850, 25, 20, 900, 850},
      {"scratch first night",
       {.Method = 2, .Percent = 90, .Week = 1, .FirstNightScratch = 1},
       900,
       0,
       0,
       850,
       0,
       0,
       900,
       850},
      {"scratch first night, flag byte 255",
       {.Method = 2, .Percent = 90, .Week = 1, .FirstNightScratch = 255},
       900,
       0,
       0,
       850,
       0,
       0,
       900,
       850},
      {"first night in a later week",
       {.Method = 2, .Percent = 90, .Week = 2, .FirstNightScratch = 1},
       900,
       0,
       0,
       850,
       0,
       45,
       900,
       850},
  };
  for (const TPairCase& c : cases) {
    SetRules(c.Rules);
    auto a = static_cast<std::int16_t>(c.Average), h = static_cast<std::int16_t>(c.Handicap);
    auto h2 = static_cast<std::int16_t>(c.OpponentHandicap);
    auto a2 = static_cast<std::int16_t>(c.OpponentAverage);
    ComputePairHandicaps(a, h, h2, a2);
    EXPECT_EQ(c.WantHandicap, h) << c.Name;
    EXPECT_EQ(c.WantOpponentHandicap, h2) << c.Name;
    EXPECT_EQ(c.WantAverage, a) << c.Name;
    EXPECT_EQ(c.WantOpponentAverage, a2) << c.Name;
  }
}

}  // namespace
}  // namespace nrx
