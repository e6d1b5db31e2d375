#include <gtest/gtest.h>

#include <string>

#include "print/engine/bitmap_effects.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using test::FakePaintDevice;
using test::PrintEngineTest;

class LayoutItems : public PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    page.info.PrintableWidth = 2550;
    page.info.PrintableHeight = 3300;
    engine().PrnBeginCanvas(page, -1);
    page.calls.clear();
  }
  FakePaintDevice page{300};
};

TEST_F(LayoutItems, LineThicknessBecomesStrokesOfOnePixel) {
  struct Case {
    const char* name;
    float thickness;
    std::size_t strokes;
  } cases[] = {
      {"3/300 inch at 300 pixels an inch", 3, 3},
      {"thickness 0 is drawn with 2 strokes", 0, 2},
      {"an inch value below 1", 0.02f, 6},
      {"a thick rule keeps its strokes", 30, 30},
  };
  for (const Case& c : cases) {
    page.calls.clear();
    engine().PrnLine(false, 1, 1, 2, c.thickness);
    EXPECT_EQ(page.Calls("line ").size(), c.strokes) << c.name;
  }
  page.calls.clear();
  engine().PrnLine(false, 1, 1, 2, 3);
  EXPECT_EQ(page.Calls("line "),
            (std::vector<std::string>{"line 300,300 300,900", "line 301,300 301,900",
                                      "line 302,300 302,900"}))
      << "a vertical line's strokes lie side by side";
}

TEST_F(LayoutItems, RuleCountsBelowOneOrPastAnInchDrawTwoStrokes) {
  for (int count : {0, 301}) {
    page.calls.clear();
    engine().DrawRule(count, 10, 10, 100, 10, kRed, kRed);
    EXPECT_EQ(page.Calls("line ").size(), 2u) << count;
    EXPECT_EQ(page.Calls("pen ").front(), "pen 0000FF w1 s0")
        << "the dash code equals the colour: solid";
  }
}

TEST_F(LayoutItems, ColouredLinesAreSolidAndDashedLinesBlack) {
  engine().PrnColorLine(true, kBlue, 1, 1, 2, 1);
  EXPECT_EQ(page.Calls("pen ").front(), "pen FF0000 w1 s0");
  page.calls.clear();
  engine().PrnDashedLine(true, 1, 1, 2, 1);
  EXPECT_EQ(page.Calls("pen ").front(), "pen 000000 w1 s2");
}

TEST_F(LayoutItems, BlackAndWhiteFillsBecomeTheirGreys) {
  engine().ColorOut = false;
  struct Case {
    TColor fill;
    const char* brush;
  } cases[] = {{ReportColor(6), "brush 707070"}, {kRed, "brush 707070"},
               {ReportColor(2), "brush 505050"}, {kYellow, "brush D0D0D0"},
               {RGB(1, 2, 3), "brush 030201"},   {kNoFill, "brush none"}};
  for (const Case& c : cases) {
    page.calls.clear();
    engine().PrnBox(kRed, c.fill, 1, 1, 1, 1, 2);
    EXPECT_EQ(page.Calls("brush ").front(), c.brush) << c.fill;
    EXPECT_EQ(page.Calls("pen ").front(), "pen 000000 w2 s0 inside") << "the pen is black";
  }
}

TEST_F(LayoutItems, AThickRuleKeepsItsWidthAndColourOnAFineDevice) {
  // 26/300 inch is 104 pixels at 1200 an inch: the frame, the drawn box and the rule.
  FakePaintDevice fine{1200};
  fine.info.PrintableWidth = 10200;
  fine.info.PrintableHeight = 13200;
  engine().PrnBeginCanvas(fine, -1);
  fine.calls.clear();
  engine().PrnBox(kRed, kNoFill, 1, 1, 2, 2, 26);
  EXPECT_EQ(fine.Calls("pen ").front(), "pen 0000FF w104 s0 inside");
  fine.calls.clear();
  engine().DrawFramedBox(10, 10, 1000, 1000, 104, kRed, kNoFill);
  EXPECT_EQ(fine.Calls("pen ").front(), "pen 0000FF w104 s0 inside");
  fine.calls.clear();
  engine().PrnLine(true, 1, 1, 2, 26);
  EXPECT_EQ(fine.Calls("line ").size(), 104u);
  fine.calls.clear();
  engine().DrawRule(104, 10, 10, 100, 10, kRed, kRed);
  EXPECT_EQ(fine.Calls("line ").size(), 104u);
}

TEST_F(LayoutItems, CirclesAndSquaresAreCentredOnTheirPoint) {
  engine().PrnCircleCentered(kBlack, kNoFill, 2, 2, 1, 1);
  engine().PrnSquareCentered(kBlack, kNoFill, 2, 2, 1, 1);
  EXPECT_EQ(page.Calls("ellipse "), std::vector<std::string>{"ellipse 450,450 750,750"});
  EXPECT_EQ(page.Calls("rect "), std::vector<std::string>{"rect 450,450 750,750"});
}

TEST_F(LayoutItems, RendererEffectsDrawTheirCopiesBeforeTheFace) {
  struct Case {
    const char* name;
    int effect;
    std::vector<std::string> texts;
  } cases[] = {
      {"203: one shadow 3 pixels off, no outline",
       203,
       {"text 3,3 Arial 10 00FF00 \"Ab\"", "text 0,0 Arial 10 0000FF \"Ab\""}},
      {"150: a shadow 50 pixels off and an outline in the second colour",
       150,
       {"text 50,50 Arial 10 00FF00 \"Ab\"", "text -1,-1 Arial 10 FF0000 \"Ab\"",
        "text 0,-1 Arial 10 FF0000 \"Ab\"", "text 1,-1 Arial 10 FF0000 \"Ab\"",
        "text -1,0 Arial 10 FF0000 \"Ab\"", "text 1,0 Arial 10 FF0000 \"Ab\"",
        "text -1,1 Arial 10 FF0000 \"Ab\"", "text 0,1 Arial 10 FF0000 \"Ab\"",
        "text 1,1 Arial 10 FF0000 \"Ab\"", "text 0,0 Arial 10 0000FF \"Ab\""}},
      {"0: the face alone", 0, {"text 0,0 Arial 10 0000FF \"Ab\""}},
  };
  for (const Case& c : cases) {
    page.calls.clear();
    engine().CurY = 0;
    engine().DrawLayoutItem(0, 0, 500, "Ab", "Arial", 10, kRed, 0, false, kAlignLeft, c.effect,
                            kLime, kBlue, 0, 0);
    EXPECT_EQ(page.Calls("text "), c.texts) << c.name;
  }
}

TEST_F(LayoutItems, RendererClipsALeftTextButNeverToNothing) {
  engine().DrawLayoutItem(0, 0, 45, "ABCDEFGH", "Arial", 10, kBlack, 0, false, kAlignLeft, 0, 0, -1,
                          0, 0);
  engine().DrawLayoutItem(0, 100, 1, "ABCDEFGH", "Arial", 10, kBlack, 0, false, kAlignLeft, 0, 0,
                          -1, 0, 0);
  EXPECT_EQ(page.Calls("text "), (std::vector<std::string>{"text 0,0 Arial 10 000000 \"AB\"",
                                                           "text 0,100 Arial 10 000000 \"A\""}));
}

TEST_F(LayoutItems, DirectTextsTurnAndUnderline) {
  TStyleRec s = Style(1, 1, 2);
  s.Set(style::Height, 90.0f);
  engine().PrnText("Up", s);
  EXPECT_EQ(page.Calls("rotated "), std::vector<std::string>{"rotated 300,300 90 \"Up\""});
  page.calls.clear();
  TStyleRec rule = Style(1, 2, 2);
  rule.Set(style::Rule, 1);
  engine().PrnText("LL", rule);
  EXPECT_TRUE(page.Calls("text ").empty()) << "a rule alone draws no text";
  EXPECT_EQ(page.Calls("line ").size(), 3u) << "41 pixels high: 3 strokes";
  EXPECT_EQ(page.Calls("line ").front(), "line 300,638 900,638");
}

TEST_F(LayoutItems, GradientFacesGoThroughTheRendererWhenEffectsAreOn) {
  TStyleRec s = Style(1, 1, 2);
  s.Set(style::Effect, 1.01f);
  s.Set(style::EffectKind, 1);
  s.Set(style::EffectColor1, kLime);
  s.Set(style::EffectColor2, kBlue);
  engine().PrnText("Ab", s);
  EXPECT_EQ(page.Calls("masked ").size(), 1u) << "the face is the gradient";
  const auto copies = page.Calls("text ");
  ASSERT_EQ(copies.size(), 9u) << "a shadow and an eight-copy outline";
  EXPECT_EQ(copies[0], "text 303,303 Arial 10 00FF00 \"Ab\"") << "3 pixels of 0.01 inch";
  EXPECT_EQ(engine().CurX, 300 + 40) << "the engine's place stays as the text's";

  page.calls.clear();
  ProgramSettings().EnableTextEffects = false;
  engine().PrnText("Ab", s);
  EXPECT_TRUE(page.Calls("masked ").empty()) << "without text effects the face is plain";
}

class RecordedLayout : public PrintEngineTest {};

TEST_F(RecordedLayout, AGridOfThreeColumnsAndTwoRowsHasThreeAndFourRules) {
  StartRecording();
  engine().PrnGrid(3, 2, 1, 1, 3, 1, 1);
  int across = 0, down = 0;
  for (int n = 0; n < engine().Recording.ItemCount(); ++n) {
    const std::string t = Item(n).Text;
    across += t == "LLH";
    down += t == "LLV";
  }
  EXPECT_EQ(across, 3);
  EXPECT_EQ(down, 4);
  engine().PrnGrid(0, 2, 1, 1, 3, 1, 1);
  EXPECT_EQ(engine().Recording.ItemCount(), 7) << "no rules without columns";
}

// A section title near a page's foot goes to the next page when its first lines would
// not fit under it; a boxed title without a width draws no box (a bar at the margin).
TEST_F(RecordedLayout, ASectionTitleNeverStandsAloneAtAPageFoot) {
  const struct {
    float spaceLeft;  // inches between the title's place and the page bottom
    int page;         // the title's page
  } cases[] = {{0.3f, 2}, {0.6f, 2}, {2.0f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spaceLeft);
    engine().Recording.Items.clear();
    StartRecording();
    TStyleRec s = Style(0, 0, 0);
    s.Set(style::EffectKind, std::uint8_t{7});
    engine().PrnSetY(engine().BottomLimit - c.spaceLeft);
    engine().PrnSectionTitle("Last Week's Top Scores", s);
    EXPECT_EQ(c.page, engine().PageNo);
    for (int n = 0; n < engine().Recording.ItemCount(); ++n) EXPECT_NE("LLBOX", Item(n).Text);
  }
}

TEST_F(RecordedLayout, LineItemsCarryTheirThicknessInInchesAndPoints) {
  StartRecording();
  engine().PrnLine(true, 1, 2, 3, 6);
  engine().PrnLineBetween(kRed, 1, 1, 2, 2, 0.01f);
  engine().PrnLineBetween(kRed, 1, 1, 2, 2, 99);
  const TRecItem rule = Item(0);
  EXPECT_NEAR(rule.Height, 0.02, 1e-6);
  EXPECT_EQ(rule.Size, 6);
  const TRecItem slant = Item(1);
  EXPECT_EQ(slant.Size, 3);
  EXPECT_FLOAT_EQ(slant.Height, 2) << "the end Y is absolute";
  const TRecItem dotted = Item(2);
  EXPECT_EQ(dotted.Size, 1);
  EXPECT_EQ(dotted.Color, kBlack);
  EXPECT_EQ(dotted.EffectColor1, kLime);
}

TEST_F(RecordedLayout, AMissingPictureIsLoggedAndTakesItsPlace) {
  StartRecording();
  engine().PrnPictureOpt("/no/such/picture.png", TPictureOptions{}, 0, 1, 1, 0, 0);
  EXPECT_EQ(engine().Recording.ItemCount(), 0);
  EXPECT_FLOAT_EQ(engine().CurXIn, 1 + 1.5f + 0.05f);
  EXPECT_EQ(engine().ErrorCount, 1);
  ASSERT_GE(log.Lines.size(), 4u);
  EXPECT_EQ(log.Lines[log.Lines.size() - 2], "***     \"/no/such/picture.png\"");
}

TEST(BitmapEffects, WholePictureEffectsAsDocumented) {
  auto one = [](std::uint32_t p) {
    TBitmap32 b;
    b.Width = b.Height = 1;
    b.Pixels = {p};
    return b;
  };
  struct Case {
    const char* name;
    std::uint32_t before;
    std::function<void(TBitmap32&)> effect;
    std::uint32_t after;
  } cases[] = {
      {"contrast -100 makes dark bytes 0", 0x00407F20u,
       [](TBitmap32& b) { ContrastBitmap(b, -100); }, 0x00000000u},
      {"contrast -100 makes light bytes 255", 0xFF80C0FFu,
       [](TBitmap32& b) { ContrastBitmap(b, -100); }, 0xFFFFFFFFu},
      {"invert leaves white", 0x00FFFFFFu, [](TBitmap32& b) { InvertBitmap(b); }, 0x00FFFFFFu},
      {"invert turns black white", 0x00000000u, [](TBitmap32& b) { InvertBitmap(b); }, 0x00FFFFFFu},
      {"lighten 100 gives white", 0x00102030u, [](TBitmap32& b) { LightenDarkenBitmap(b, 100); },
       0xFFFFFFFFu},
      {"darken 100 gives black", 0x00102030u, [](TBitmap32& b) { LightenDarkenBitmap(b, -100); },
       0x00000000u},
      {"grey weighs blue twice", 0x00000006u, [](TBitmap32& b) { GrayscaleBitmap(b); },
       0x00020202u},
  };
  for (const Case& c : cases) {
    TBitmap32 b = one(c.before);
    c.effect(b);
    EXPECT_EQ(b.Pixels[0], c.after) << c.name;
  }
}

TEST(Colours, GreysAndRamps) {
  EXPECT_EQ(GrayColor(RGB(255, 0, 0)), RGB(85, 85, 85));
  EXPECT_EQ(GrayColor(kNoFill), kNoFill) << "no colour stays no colour";
  EXPECT_EQ(BlendColor(RGB(0, 0, 0), RGB(100, 200, 50), 4, 1), RGB(25, 50, 13));
  EXPECT_EQ(BlendColor(RGB(0, 0, 0), RGB(100, 200, 50), 4, 9), RGB(100, 200, 50));
  EXPECT_EQ(BlendColor(RGB(0, 0, 0), RGB(100, 200, 50), 0, 1), RGB(100, 200, 50));
  TBitmap32 ramp;
  GradientFillImage(ramp, kBlack, kWhite, 1, 6, 1);
  EXPECT_EQ(ramp.Pixels[0], PixelOfColor(kBlack));
  EXPECT_EQ(ramp.Pixels[2], PixelOfColor(RGB(128, 128, 128)));
  EXPECT_EQ(ramp.Pixels[5], PixelOfColor(kWhite));
}

}  // namespace
}  // namespace nrx
