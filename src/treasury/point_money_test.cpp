#include "treasury/point_money.h"

#include <gtest/gtest.h>

#include "league/files/team_file.h"
#include "support/treasury_fixture.h"
#include "treasury/prize_fund.h"

namespace nrx {
namespace {

class PointMoney : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    TLeagueRules& r = Rules();
    r.Set(rules::NumTeams, std::uint16_t{10});
    r.Set(rules::NumWeeks, std::int16_t{30});
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::GamesPerWeek, std::uint16_t{3});
    r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
    r.Set(rules::GamePoints[1], std::int16_t{2});  // a handicap game
    r.Set(rules::GamePoints[7], std::int16_t{2});  // the handicap series
    Treasury().Header.Set(treasury::HighestNumTeams, std::uint8_t{10});
    InitPrizeFund(PrizeFund());
    PrizeFund().Set(prize_fund::EstimatedPrizeFund, 500'000);
    PrizeFund().Set(prize_fund::BudgetedPrizeFund, 320'000);
  }
};

TEST_F(PointMoney, WhatIsLeftOfThePrizeFundIsPaidPerPossiblePoint) {
  EXPECT_EQ(8, TeamPointsPerSeries(false));
  const TPointMoney m = TeamPointMoney(false);
  EXPECT_EQ(1200, m.Possible);  // 8 x 10 x 30 / 2
  EXPECT_EQ(150, m.PerPoint);   // 180,000 cents / 1200
  const struct {
    int row, column;
    const char* text;
  } cells[] = {{1, 1, "$1800.00"}, {1, 3, ""},      {2, 1, "NA"}, {2, 3, "4"},
               {3, 1, "10"},       {4, 1, "30"},    {4, 2, "30"}, {5, 1, "8"},
               {6, 1, "1200"},     {8, 1, "$1.50"}, {8, 3, ""}};
  for (const auto& c : cells)
    EXPECT_EQ(c.text, PointMoneyCellText(c.row, c.column)) << c.row << "," << c.column;

  const TPointMoneyLine line = PointMoneyLine("Strikers", 12'350, m.PerPoint, m.Possible);
  EXPECT_EQ(123, line.Points);
  EXPECT_TRUE(line.Half);
  EXPECT_EQ(18'525, line.Money);
  std::vector<TPointMoneyLine> list = {PointMoneyLine("Nine", 900, 150, 1200),
                                       PointMoneyLine("Hundred", 10'000, 150, 1200),
                                       PointMoneyLine("Ninety", 9'050, 150, 1200)};
  SortPointMoneyLines(list);
  EXPECT_EQ("Hundred", list[0].Name);
  EXPECT_EQ("Ninety", list[1].Name);
  EXPECT_EQ("Nine", list[2].Name);
}

TEST_F(PointMoney, OverridesRecomputeTheirColumnAndImpossibleNumbersAreRefused) {
  ASSERT_EQ(0, CommitPointMoneyCell(6, 2, "1000"));
  EXPECT_EQ("1000", PointMoneyCellText(6, 2));
  EXPECT_EQ("$1.80", PointMoneyCellText(8, 2));
  ASSERT_EQ(0, CommitPointMoneyCell(3, 2, "12"));  // clears the typed total
  EXPECT_EQ("1440", PointMoneyCellText(6, 2));     // 8 x 12 x 30 / 2
  EXPECT_EQ("1200", PointMoneyCellText(6, 1));

  struct Refused {
    int row, column;
    const char* text;
    const char* message;
  } refused[] = {
      {3, 2, "201", "NRX is limited to a maximum of 200 teams"},
      {4, 1, "100", "NRX is limited to a 99 week season."},
      {4, 4, "100", "NRX is limited to a 99 week season."},
      {5, 2, "128", "The points awarded per series can not be more than 127."},
      {1, 2, "99999999999",
       "99999999999 is more than the point money can take (at most $999999.99); it stays "
       "as it was."},
      {1, 2, "abc",
       "\"abc\" is not an amount of money. Type the point money in figures, for example "
       "15.00; it stays as it was."},
      {1, 2, "15.00x",
       "\"15.00x\" is not an amount of money. Type the point money in figures, for example "
       "15.00; it stays as it was."},
  };
  const std::string money = PointMoneyCellText(1, 2);
  for (const Refused& r : refused) {
    EXPECT_EQ(-1, CommitPointMoneyCell(r.row, r.column, r.text)) << r.text;
    ExpectMessages({r.message});
  }
  EXPECT_EQ(money, PointMoneyCellText(1, 2));
  EXPECT_EQ("12", PointMoneyCellText(3, 2));
  EXPECT_EQ("8", PointMoneyCellText(5, 2));

  // The team money set leaves the rest for match points.
  ASSERT_EQ(0, CommitPointMoneyCell(1, 2, "1,500.00"));
  EXPECT_EQ("$300.00", PointMoneyCellText(1, 3));
  ASSERT_EQ(0, CommitPointMoneyCell(5, 2, "127"));
  EXPECT_EQ("127", PointMoneyCellText(5, 2));
}

TEST_F(PointMoney, TeamsAreListedByPointsWonWithTheirMoney) {
  TLeagueRules& r = Rules();
  r.Set(rules::NumTeams, std::uint16_t{3});
  r.Set(rules::HighestTeamNumber, std::uint16_t{3});
  Treasury().Header.Set(treasury::HighestNumTeams, std::uint8_t{3});
  const struct {
    const char* name;
    std::int32_t won, unearned;
  } teams[] = {{"Nine", 900, 0}, {"Strikers", 12'350, 250}, {"Ninety", 9'050, 100}};
  for (int t = 1; t <= 3; ++t) {
    OpenLeague().Weeks[1].Set(week::TeamRecordOf[static_cast<std::size_t>(t)],
                              static_cast<std::uint8_t>(t));
    ReadTeam(1, t);  // a new league: the teams are made
  }
  messages.Reset();
  for (int t = 1; t <= 3; ++t) {
    ASSERT_EQ(0, ReadTeamByNumber(t));
    TTeamRec& team = CurrentTeam().Team;
    team.Set(team::Name, teams[t - 1].name);
    team.Set(team::InBlock(teamblock::Season, teamblock::PointsWon), teams[t - 1].won);
    team.Set(team::InBlock(teamblock::Season, teamblock::PointsUnearned), teams[t - 1].unearned);
    ASSERT_EQ(0, WriteTeamByNumber());
  }
  const TPointsToDate sum = TeamPointsToDate();
  EXPECT_EQ(223, sum.Earned);
  EXPECT_EQ(3, sum.Unearned);

  // Three teams make 8 x 3 x 30 / 2 = 360 points of the $1800.00: 500 cents a point.
  const std::vector<TPointMoneyLine> list = BuildTeamMoneyList();
  ASSERT_EQ(3u, list.size());
  EXPECT_EQ("Strikers", list[0].Name);
  EXPECT_EQ(61'750, list[0].Money);
  EXPECT_EQ("Ninety", list[1].Name);
  EXPECT_EQ("Nine", list[2].Name);
}

TEST_F(PointMoney, BowlersWithMatchPointsApartShareWhatTheTeamMoneyLeaves) {
  TLeagueRules& r = Rules();
  r.Set(rules::MatchPointsApart, static_cast<std::uint8_t>(r.Get(rules::MatchPointsApart) | 0x02));
  r.Set(rules::MatchGamePoints[1], std::int16_t{1});
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{30});
  ASSERT_EQ(0, CommitPointMoneyCell(1, 2, "1,000.00"));  // $800.00 left for match points
  const struct {
    const char* first;
    std::int32_t won;
  } bowlers[] = {{"Ann", 12'350}, {"DELETED", 5'000}, {"Vacant", 0}, {"Bob", 20'000}};
  for (const auto& b : bowlers) {
    AddBowler({b.first, "Lee", 1, 2, ' '});
    TBowlerRec& rec = SlotBowler(1, 0);
    rec.Set(bowler::InBlock(11, bowler_block::PointsWon), b.won);
    rec.Set(bowler::InBlock(11, bowler_block::PointsUnearned), std::int32_t{100});
    ASSERT_EQ(0, WriteSlotBowler(1, 0)) << b.first;
  }
  const TPointsToDate sum = MatchPointsToDate();
  EXPECT_EQ(323, sum.Earned);  // Ann, the vacancy and Bob
  EXPECT_EQ(3, sum.Unearned);

  // 3 points a series x 10 teams x 30 weeks x 4 bowlers / 2 = 1800 points: 44 cents each.
  const std::vector<TPointMoneyLine> list = BuildBowlerMoneyList();
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ("Bob Lee", list[0].Name);
  EXPECT_EQ(8'800, list[0].Money);
  EXPECT_EQ("Ann Lee", list[1].Name);
  EXPECT_EQ(5'434, list[1].Money);
}

}  // namespace
}  // namespace nrx
