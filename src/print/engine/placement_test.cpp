#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using test::PrintEngineTest;

class Placement : public PrintEngineTest {};

TEST_F(Placement, InchesBecomePixelsByTruncation) {
  TPrintEngine& e = engine();
  e.PpiX = e.PpiY = 300;
  e.Scale = 1;
  struct Case {
    const char* name;
    double inches;
    int x, y;
  } cases[] = {
      {"a positive sliver is one pixel across, none down", 0.001, 1, 0},
      {"3/300 inch in float is three pixels", static_cast<double>(3.0f / 300.0f), 3, 3},
      {"just under a pixel truncates", 0.0033, 1, 0},
      {"negative distances truncate toward zero", -0.0066, -1, -1},
      {"one inch", 1.0, 300, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(e.InchesToPixelsX(c.inches), c.x) << c.name;
    EXPECT_EQ(e.InchesToPixelsY(c.inches), c.y) << c.name;
  }
  e.Scale = 1.5f;
  EXPECT_EQ(e.ScaleFontSize(10), 15);
  EXPECT_EQ(e.ScaleFontSize(9), 13) << "13.5 truncates";
}

// Where a text item starts (pixels) and the width it is recorded with, after an
// optional item before it.
TEST_F(Placement, TextItemsArePlacedAsTheirStyleSays) {
  struct Case {
    const char* name;
    bool landscape;
    bool itemBefore;  // "abcd" at X 1 on the same line
    float x, width;
    std::uint8_t align;
    std::string text;
    std::function<int(TPrintEngine&, int adv)> start;
    float recordedWidth;  // < 0: the printable width
    std::string recordedText;
  };
  const Case cases[] = {
      {"X of -1 follows one blank after the previous item", false, true, -1, 0, kAlignLeft, "x",
       [](TPrintEngine& e, int adv) { return e.InchesToPixelsX(1) + e.OffsetX + 5 * adv; }, 0, "x"},
      {"X of -0.5 starts at the left edge and shrinks the width", false, true, -0.5f, 3, kAlignLeft,
       "x", [](TPrintEngine& e, int) { return e.OffsetX; }, 2.5f, "x"},
      {"a width shrunk below 0.1 inch becomes 0.2", false, false, -0.5f, 0.5f, kAlignLeft, "x",
       [](TPrintEngine& e, int) { return e.OffsetX; }, 0.2f, "x"},
      {"width 8.0 is the printable width", false, false, 0, 8.0f, kAlignLeft, "x",
       [](TPrintEngine& e, int) { return e.OffsetX; }, -1, "x"},
      {"width 8.0 spans 10.1 inches in landscape", true, false, 0, 8.0f, kAlignLeft, "x",
       [](TPrintEngine& e, int) { return e.OffsetX; }, 10.1f, "x"},
      {"a left text wider than 1 inch loses its end", false, false, 1, 1, kAlignLeft,
       "ABCDEFGHIJKLMNOPQRST",
       [](TPrintEngine& e, int) { return e.InchesToPixelsX(1) + e.OffsetX; }, 1, "ABCDEFGHIJKLMN"},
      {"a width of 0.5 inch clips nothing", false, false, 1, 0.5f, kAlignLeft,
       "ABCDEFGHIJKLMNOPQRST",
       [](TPrintEngine& e, int) { return e.InchesToPixelsX(1) + e.OffsetX; }, 0.5f,
       "ABCDEFGHIJKLMNOPQRST"},
      {"a centred text wider than its field starts left of X", false, false, 2, 0.5f, kAlignCentre,
       "ABCDEFGHIJKL",
       [](TPrintEngine& e, int adv) {
         const int x = e.InchesToPixelsX(2) + e.OffsetX;
         return x + e.InchesToPixelsX(0.5) / 2 - 12 * adv / 2;
       },
       0.5f, "ABCDEFGHIJKL"},
      {"a right text ends at X plus width", false, false, 1, 2, kAlignRight, "abc",
       [](TPrintEngine& e, int adv) { return e.InchesToPixelsX(3) + e.OffsetX - 3 * adv; }, 2,
       "abc"},
  };
  for (const Case& c : cases) {
    StartRecording(0, c.landscape);
    TPrintEngine& e = engine();
    if (c.itemBefore) e.PrnText("abcd", Style(1, 0, 0));
    e.PrnText(c.text, Style(c.x, 0, c.width, c.align));
    const int adv = e.SpaceWidthPx;
    EXPECT_EQ(e.CurX - e.TextWidthPx, c.start(e, adv)) << c.name;
    const TRecItem item = Item(e.Recording.ItemCount() - 1);
    EXPECT_FLOAT_EQ(item.Width, c.recordedWidth < 0 ? e.PrintableWidth : c.recordedWidth) << c.name;
    EXPECT_EQ(item.Text, c.recordedText) << c.name;
  }
}

TEST_F(Placement, LinesAdvanceByTheTallestItemAndEmptyLinesRepeatIt) {
  StartRecording();
  TPrintEngine& e = engine();
  TStyleRec big = Style(0, 0, 0);
  big.Set(style::Size, 14);
  e.PrnText("small", Style(0, 0, 0));
  e.PrnText("big", big);
  const int tallest = e.LineTallest;
  const int y0 = e.CurY;
  e.PrnNewLine();
  EXPECT_EQ(e.CurY - y0, tallest);
  e.PrnNewLine();
  EXPECT_EQ(e.CurY - y0, 2 * tallest) << "an empty line advances by the last filled line";
  e.PrnHalfLine();
  EXPECT_EQ(e.CurY - y0, 2 * tallest + tallest / 2);
}

TEST_F(Placement, SmallerItemsAreCentredOnTheLineSoFar) {
  StartRecording();
  TPrintEngine& e = engine();
  TStyleRec big = Style(0, 1, 0);
  big.Set(style::Size, 20);
  e.PrnText("BIG", big);
  const int bigHeight = e.ItemHeightPx;
  e.PrnText("small", Style(-1, 0, 0));
  const float top = Item(1).Y;
  EXPECT_NEAR(top, e.PixelsToInchesY(e.CurY + (bigHeight - e.ItemHeightPx) / 2), 5e-4)
      << "the recorded Y keeps three decimals";
}

TEST_F(Placement, SuppressedOutputNeitherRecordsNorMoves) {
  StartRecording();
  TPrintEngine& e = engine();
  e.SuppressOutput = true;
  e.PrnText("hidden", Style(2, 3, 0));
  e.PrnBox(kBlack, kNoFill, 1, 1, 1, 1, 2);
  EXPECT_EQ(e.Recording.ItemCount(), 0);
  EXPECT_EQ(e.CurY, 0);
  EXPECT_EQ(e.CurX, 0);
}

TEST_F(Placement, FitOrNewPageStartsAPageOnlyWhenTheHeightDoesNotFit) {
  StartRecording();
  TPrintEngine& e = engine();
  e.PrnSetY(9.0f);
  EXPECT_FALSE(e.PrnFitOrNewPage(0.5f));
  EXPECT_EQ(e.PageNo, 1);
  EXPECT_TRUE(e.PrnFitOrNewPage(1.5f));
  EXPECT_EQ(e.PageNo, 2);
  EXPECT_EQ(e.TotalPages, 2);
}

}  // namespace
}  // namespace nrx
