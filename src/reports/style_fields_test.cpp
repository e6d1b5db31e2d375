#include "reports/style_fields.h"

#include <gtest/gtest.h>

#include "foundation/dates.h"
#include "print/styles/column_report.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

class StyleFieldsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Styled");
    FillNumberedBowlers(true);
    StyleReport() = TStyleReport{};
    LeagueStyleFields() = TLeagueStyleFields{};
    InstallLeagueStyleFields();
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j) {
        const std::size_t row = static_cast<std::size_t>((t - 1) * 2 + j - 1);
        StyleReport().RowBowlers[row] = ids[t - 1][j - 1];
        StyleReport().RowTeams[row] = static_cast<std::int16_t>(t);
      }
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    FourTeamLeagueTest::TearDown();
  }
  // Changes the stored bowler of a row.
  template <class Change>
  void ChangeBowler(int row, Change change) {
    TBowlerRec b;
    const std::int16_t id = StyleReport().RowBowlers[static_cast<std::size_t>(row - 1)];
    ASSERT_EQ(0, read_any_bowler(id, b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
};

TEST_F(StyleFieldsTest, FieldTextsOfTheRowsBowlerAndTeam) {
  ChangeBowler(2, [](TBowlerRec& b) { b.Set(bowler::Birthday, DateToDayNumber(1970, 4, 15)); });
  // The season totals of the week the fixture bowled (the computation is not run here).
  ChangeBowler(1, [](TBowlerRec& b) {
    b.Set(bowler::InBlock(11, bowler_block::Pins), 480);
    b.Set(bowler::InBlock(11, bowler_block::Games), 3);
    b.Set(bowler::InBlock(11, bowler_block::HighGame), std::int16_t{170});
    b.Set(bowler::InBlock(11, bowler_block::PointsWon), 150);
    b.Set(bowler::InBlock(11, bowler_block::PointsLost), 250);
  });
  struct Case {
    int code, row, exportKind;
    std::string text;
  } cases[] = {
      {22, 1, 0, "B11 Bowler"},  {84, 4, 0, "B22 Bowler"},
      {3, 3, 0, "Team 2"},       {2, 8, 0, "4"},
      {31, 1, 0, "3"},           {32, 2, 0, ""},
      {30, 1, 0, "480"},         {32, 1, 0, "160.00"},
      {36, 1, 0, "___/___/___"}, {36, 1, 4, "000000"},
      {36, 2, 0, "04/15/70"},    {36, 2, 4, "041570"},
      {201, 1, 0, "___/___"},    {201, 1, 4, "000000"},
      {34, 1, 0, "150"},         {163, 1, 0, "[163]"},
      {125, 1, 0, "[125]"},      {247, 1, 0, "_____"},
      {24, 1, 0, "____-______"}, {232, 1, 0, ""},  // money fields wait for the week's money records
      {107, 1, 0, ""},                             // award fields wait for the award list
  };
  for (const Case& c : cases) {
    StyleReport().ExportKind = c.exportKind;
    EXPECT_EQ(c.text, StyleFieldText(c.code, c.row)) << c.code << " row " << c.row;
  }
}

TEST_F(StyleFieldsTest, ARowWithoutABowlerOrTeamIsEmpty) {
  StyleReport().RowBowlers[0] = 0;
  StyleReport().RowTeams[0] = 0;
  for (int code : {22, 3, 36, 32}) EXPECT_EQ("", StyleFieldText(code, 1)) << code;
}

TEST_F(StyleFieldsTest, RecordsAreReadAgainOnlyWhenTheRowsIDChanges) {
  for (int row : {1, 1, 1, 2, 2, 1}) {
    StyleFieldText(22, row);
    StyleFieldText(31, row);
    StyleFieldText(3, row);  // rows 1 and 2 share team 1
  }
  EXPECT_EQ(3, LeagueStyleFields().BowlerReads);
  EXPECT_EQ(1, LeagueStyleFields().TeamReads);
}

TEST_F(StyleFieldsTest, ListRowsAreLoadedFromTheListTables) {
  StyleReport().ListRows = true;
  StyleReport().TeamMode = true;
  StyleReport().Lists[0][0] = 3;
  StyleReport().Lists[0][1] = 9;  // beyond the league's teams
  StyleReport().CurrentList = 1;
  StyleReport().CurrentListRow = 1;
  EXPECT_TRUE(LoadStyleRowRecord());
  EXPECT_EQ("Team 3", StyleFieldText(3, 1));
  StyleReport().CurrentListRow = 2;
  EXPECT_FALSE(LoadStyleRowRecord());
  EXPECT_EQ("", StyleFieldText(3, 1));
}

}  // namespace
}  // namespace nrx
