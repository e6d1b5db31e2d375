// What a recap block prints, read back from the recorded items: score cells, codes,
// headings and the empty form's marks.
#include "reports/recap/recap_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/recap/score_reprint.h"
#include "scoring/player_record.h"
#include "scoring/recap_data.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

struct Printed {
  std::string Text;
  float X, Y;
  int FontStyle;
};

class RecapBlock : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    RecapData() = TRecapData{};
    for (int t = 1; t <= 2; ++t) {
      MakeSampleRecapTeam(RecapData(), t);
      FillSamplePlayers(t);
      for (int line = 9; line <= 12; ++line)
        BlockPlayer(t, line).Set(player::BowlerId, std::int32_t{-99});
    }
    RecapData().LeagueName = "Tuesday Mixed";
    StartRecording();
  }

  static std::vector<Printed> Texts() {
    std::vector<Printed> out;
    const int count = static_cast<int>(engine().Recording.Items.size());
    for (int n = 0; n < count; ++n) {
      const TRecItem item = Item(n);
      out.push_back({item.Text, item.X, item.Y, item.FontStyle});
    }
    return out;
  }
  static int Count(const std::vector<Printed>& items, std::string_view text) {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [&](const Printed& i) { return i.Text == text; }));
  }
  static const Printed* Find(const std::vector<Printed>& items, std::string_view text) {
    for (const Printed& i : items)
      if (i.Text == text) return &i;
    return nullptr;
  }
  static void PrintTeamOne(int kind, int games) {
    RecapData().RecapFormKind = static_cast<std::uint8_t>(kind);
    RecapData().GamesPerNight = static_cast<std::uint8_t>(games);
    PrintRecapTeamBlock(1, 1, 1, 5, false);
  }
};

// Score cells per line by kind and games a night (the kind's maximum caps them), and the
// game headings, which print only for games bowled.
TEST_F(RecapBlock, ScoreCellsAndHeadingsFollowTheGamesANight) {
  struct Case {
    int kind, games;
    std::vector<std::string> cells, missing, headings, noHeadings;
  };
  const Case cases[] = {
      {2, 4, {"a101", "v102", "i103", "y104"}, {"d105", "106"}, {"1", "2", "3", "4"}, {"5", "6"}},
      {0, 6, {"a101", "v102", "i103", "y104"}, {"d105"}, {"1", "2", "3", "4"}, {"5"}},
      {0, 3, {"a101", "v102", "i103"}, {"y104"}, {"1", "2", "3"}, {"4"}},
  };
  for (const Case& c : cases) {
    SetUp();
    PrintTeamOne(c.kind, c.games);
    const auto items = Texts();
    const std::string name = "kind " + std::to_string(c.kind) + ", " + std::to_string(c.games);
    for (const std::string& cell : c.cells) EXPECT_EQ(8, Count(items, cell)) << name << " " << cell;
    for (const std::string& cell : c.missing)
      EXPECT_EQ(0, Count(items, cell)) << name << " " << cell;
    for (const std::string& h : c.headings) EXPECT_EQ(1, Count(items, h)) << name << " " << h;
    for (const std::string& h : c.noHeadings) EXPECT_EQ(0, Count(items, h)) << name << " " << h;
  }
  // The full-page form marks every game column and the total for wins, bowled or not.
  SetUp();
  PrintTeamOne(2, 4);
  EXPECT_EQ(7, Count(Texts(), ";"));
}

TEST_F(RecapBlock, NotBowledAndPreBowledAbsenceCells) {
  TPlayerRec& p = BlockPlayer(1, 1);
  p.Set(player::PreBowledCodes[0], 'X');
  p.Set(player::PreBowledCodes[1], 'A');
  p.Set(player::PreBowledScores[1], std::int16_t{150});
  p.Set(player::PreBowledCodes[2], ' ');
  PrintTeamOne(0, 3);
  const auto items = Texts();
  const Printed* x = Find(items, "XXX");
  ASSERT_NE(nullptr, x);
  // The recorded format keeps bold, italic and underline; the strike-out reaches only a
  // sheet printed directly.
  EXPECT_EQ(kFontBold, x->FontStyle);
  const Printed* a = Find(items, "a150");
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(kFontBold | kFontItalic, a->FontStyle);
  EXPECT_EQ(7, Count(items, "i103"));  // the blank code of line 1 prints nothing
}

TEST_F(RecapBlock, OmittedNamesLeaveTheBowlerAreaEmptyButKeepTheTeamLine) {
  RecapData().PrintNames = false;
  PrintTeamOne(0, 3);
  const auto items = Texts();
  EXPECT_EQ(0, Count(items, "13-Bowler One"));
  EXPECT_EQ(0, Count(items, "123"));
  EXPECT_EQ(0, Count(items, "a101"));
  EXPECT_EQ(1, Count(items, "1-Team One"));
}

TEST_F(RecapBlock, DoubleSpacingPrintsFourLinesHalfAnInchApart) {
  RecapData().DoubleSpace = true;
  PrintTeamOne(0, 3);
  const auto items = Texts();
  const Printed* one = Find(items, "13-Bowler One");
  const Printed* two = Find(items, "14-Bowler Two");
  ASSERT_NE(nullptr, one);
  ASSERT_NE(nullptr, two);
  EXPECT_NEAR(0.5, two->Y - one->Y, 0.02);
  EXPECT_EQ(nullptr, Find(items, "17-Bowler Five"));
}

TEST_F(RecapBlock, UnnamedLinesPrintWithoutTheirIdentifier) {
  BlockPlayer(1, 2).Set(player::BowlerId, std::int32_t{0});
  BlockPlayer(1, 2).Set(player::FullName, "Vacancy");
  PrintTeamOne(0, 3);
  EXPECT_EQ(1, Count(Texts(), "Vacancy"));
}

TEST_F(RecapBlock, SecondSetOfASixGameNightHeadsFromGameThree) {
  RecapData().FirstGameNumber = 3;
  PrintTeamOne(0, 6);
  const auto items = Texts();
  for (const char* h : {"3", "4", "5", "6"}) EXPECT_EQ(1, Count(items, h)) << h;
  EXPECT_EQ(0, Count(items, "1"));
}

TEST_F(RecapBlock, KindFourPrintsTheRightLaneWhenTeamNamesAreOmitted) {
  RecapData().PrintTeamNames = false;
  PrintTeamOne(4, 3);
  const auto items = Texts();
  EXPECT_EQ(0, Count(items, "5"));
  EXPECT_EQ(1, Count(items, "6"));
}

TEST(RecapCodeLetters, LettersOfTheScoreCodes) {
  const std::pair<char, const char*> cases[] = {{'A', "a"}, {'D', "d"}, {'I', "i"}, {'V', "v"},
                                                {'Y', "y"}, {'S', ""},  {'P', ""},  {' ', ""}};
  for (const auto& [code, letter] : cases) EXPECT_EQ(letter, ScoreCodeLetter(code)) << code;
  // The reprint marks the same codes and X, K and P as well.
  const std::pair<char, const char*> reprint[] = {{'A', "a"}, {'Y', "y"}, {'X', "x"},
                                                  {'K', "k"}, {'P', "p"}, {'S', ""}};
  for (const auto& [code, letter] : reprint) EXPECT_EQ(letter, ReprintCodeLetter(code)) << code;
}

}  // namespace
}  // namespace nrx
