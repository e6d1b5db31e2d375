// Bracket diagrams drawn through the print library: the layout's columns, lines and
// font, and what is written on the ladders, compared with reviewed golden texts.
#include "brackets/bracket_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "brackets/bracket_templates.h"
#include "support/bracket_diagram_fixture.h"
#include "support/fake_paint_device.h"
#include "support/golden_file.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

using namespace bracket_object;
namespace def_ = bracket_def;

class BracketDiagramTest : public test::BracketDiagramFixture {
 protected:
  void SetUp() override {
    BracketDiagramFixture::SetUp();
    StartRecording();
  }
};

TEST_F(BracketDiagramTest, ColumnsShareTheCellWidthFirstAndWinnerApart) {
  struct TCase {
    std::vector<std::int16_t> Sizes;
    std::vector<double> Widths;
  };
  const TCase cases[] = {{{8, 4, 2, 1}, {3.125, 2.1875, 2.1875, 2.5}},
                         {{2, 1}, {6.25, 5.0}}};  // 1.25 u and u: 1.125 of the width
  for (const TCase& c : cases) {
    TDiagramLayout l = Layout(c.Sizes, 10, 7.5);
    LayoutBracketDiagram(l);
    for (std::size_t k = 0; k < c.Widths.size(); ++k)
      EXPECT_DOUBLE_EQ(c.Widths[k], l.ColumnWidth[k]) << c.Sizes.size() << " columns, " << k;
  }
  // Each line of a later game sits midway between the two that feed it.
  TDiagramLayout l = Layout({8, 4, 2, 1}, 10, 8);
  LayoutBracketDiagram(l);
  EXPECT_DOUBLE_EQ(1.0, l.LinePitch[0]);
  EXPECT_DOUBLE_EQ(1.0, l.FirstLineOffset[0]);
  EXPECT_DOUBLE_EQ(1.5, l.FirstLineOffset[1]);
  EXPECT_DOUBLE_EQ(2.5, l.FirstLineOffset[2]);
}

TEST_F(BracketDiagramTest, TheNameFontShrinksToEightOnScreenAndFourOnPaper) {
  TDiagramLayout wide = Layout({8, 4, 2, 1}, 16, 10);
  wide.PerColumn = 1;
  LayoutBracketDiagram(wide);
  TDiagramLayout screen = Layout({8, 4, 2, 1}, 2, 10);
  LayoutBracketDiagram(screen);
  TDiagramLayout paper = Layout({8, 4, 2, 1}, 2, 10);
  LayoutPrintedBrackets(paper);
  EXPECT_EQ(14, wide.FontSize);
  EXPECT_FALSE(wide.FontShrunk);
  EXPECT_EQ(8, screen.FontSize);
  EXPECT_EQ(4, paper.FontSize);
  EXPECT_TRUE(paper.FontShrunk);
  // Stacked brackets: two units a game-1 entrant, one between brackets.
  TDiagramLayout stacked = Layout({8, 4, 2, 1}, 8, 10);
  stacked.PerColumn = 2;
  stacked.AreaTop = 0;
  LayoutBracketDiagram(stacked);
  EXPECT_DOUBLE_EQ(10.0 / 33, stacked.Gap);
  EXPECT_DOUBLE_EQ(16 * 10.0 / 33, stacked.BracketHeight);
  EXPECT_DOUBLE_EQ(17 * 10.0 / 33, stacked.BracketTop[2]);
}

TEST_F(BracketDiagramTest, TheScreenDiagramShowsTiesByesAndPaidPlaces) {
  TDiagramLayout l = Layout({8, 4, 1}, 7.5, 6);
  l.SeedNumbers = 1;
  l.GameCaptions = 1;
  l.PageBorder = 1;
  l.BorderThickness = 0.02f;
  l.TieMarks = 1;
  LayoutBracketDiagram(l);
  DrawBracketDiagram(l, 1, PlayedBracket(1), "Thursday", "** Finished **", "3 places paid", "");
  test::ExpectMatchesGolden(test::RecordedItems(), "brackets/bracket_diagram_screen.txt");
  // The lost tie in black, and a line lower what it means.
  const auto lost = ItemsWith("***B12 Bowler***");
  ASSERT_EQ(1u, lost.size());
  EXPECT_EQ(kBlack, lost[0].Color);
  const auto meaning = ItemsWith("*** Lost the tie");
  ASSERT_EQ(1u, meaning.size());
  EXPECT_GT(meaning[0].Y, lost[0].Y);
  // The winner column numbers its places, each with its amount.
  for (const char* place :
       {"1. B41 Bowler", "2. B11 Bowler", "3. B22 Bowler", "$30", "$15", "$7.50", "-absent"})
    EXPECT_EQ(1u, ItemsWith(place).size()) << place;
  const auto bye = ItemsWith("BYE");
  ASSERT_EQ(1u, bye.size());
  EXPECT_EQ(kBlack, bye[0].Color);
  EXPECT_EQ(1u, ItemsWith("Lane --").size());
}

TEST_F(BracketDiagramTest, ThePrintedDiagramsStandSideBySide) {
  TDiagramLayout l = PrintedLayout();
  LayoutPrintedBrackets(l);
  DrawPrintedBracketGrid(l, 0, 0);
  DrawPrintedBracket(l, 1, PlayedBracket(1), "Thursday", "** Finished **", "", "");
  DrawPrintedBracket(l, 3, PlayedBracket(0), "Friday", "Working on game 2", "", "");
  test::ExpectMatchesGolden(test::RecordedItems(), "brackets/bracket_diagram_printed.txt");
  // On paper a lost tie is marked before the name only, and an absent score is its 1.
  EXPECT_EQ(2u, ItemsWith("***B12 Bowler").size());
  EXPECT_TRUE(ItemsWith("Bowler***").empty());
  EXPECT_TRUE(ItemsWith("Lost the tie").empty());
  EXPECT_TRUE(ItemsWith("absent").empty());
  const auto scores = ItemsWith("- 1");
  EXPECT_EQ(2, std::count_if(scores.begin(), scores.end(),
                             [](const TRecItem& i) { return i.Text == "- 1"; }));
}

TEST_F(BracketDiagramTest, TheEliminatorNumbersEachSeedAndJoinsTheWholeField) {
  TDiagramLayout l = Layout({8, 2, 1}, 6, 8);
  l.EliminatorStyle = 1;
  l.SeedNumbers = 1;
  LayoutBracketDiagram(l);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(1u, ItemsWith(std::to_string(s) + "-").size()) << s;
  // Connectors of game 2: h = 3 game-1 lines; the second reaches up over the first's too.
  std::vector<std::pair<float, float>> connectors;
  for (const TRecItem& i : ItemsWith("LLV")) connectors.emplace_back(i.Y, i.Width);
  ASSERT_EQ(3u, connectors.size());
  EXPECT_FLOAT_EQ(1.5f, connectors[0].first);
  EXPECT_NEAR(3.01, connectors[0].second, 0.001);
  EXPECT_FLOAT_EQ(2.5f, connectors[1].first);
  EXPECT_NEAR(6.01, connectors[1].second, 0.001);
  EXPECT_FLOAT_EQ(3.0f, connectors[2].first);  // the winner's joins the two of game 2
}

TEST_F(BracketDiagramTest, TheDesignerPreviewDrawsTheEmptyShapeOnly) {
  TBracketDef d;
  ResetBracketDefinition(d, 1);  // 8, 4, 2, 1
  tBracketObject type;
  CaptureBracketType(d, type);
  test::FakePaintDevice canvas(96);
  canvas.info.PrintableWidth = 300;
  canvas.info.PrintableHeight = 200;
  DrawBracketShapePreview(type, {10, 20, 300, 200}, canvas, 0, 0, 2);
  EXPECT_EQ("fill 0,0 300,200 FFFFFF", canvas.calls.front());
  // 15 lines across and 7 connectors, in the rectangle, and no text at all.
  const auto lines = canvas.Calls("line");
  EXPECT_EQ(22u, lines.size());
  for (const std::string& line : lines) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(4, std::sscanf(line.c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2)) << line;
    EXPECT_TRUE(x1 >= 10 && x2 <= 310 && y1 >= 20 && y2 <= 220) << line;
  }
  EXPECT_TRUE(canvas.Calls("text").empty());
  engine().PrnCloseReport(false, false, 0);
}

}  // namespace
}  // namespace nrx
