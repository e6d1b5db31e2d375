// The score sheet's layout, running scores, marks, hit test and line list.
#include "scoring/score_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nrx {
namespace {

// Balls written as a line of marks, frame by frame: "X" a strike, "/" a spare, "-" a
// miss, a digit its pins, "T" a strike by rule, "." a ball not thrown, "|" between
// frames.
TPlayerRec Line(const std::string& frames) {
  TPlayerRec r = NewSheetLine();
  int f = 1, b = 1, prev = 0;
  for (char c : frames) {
    if (c == '|') {
      ++f;
      b = 1;
      prev = 0;
      continue;
    }
    int pins = 0;
    std::int32_t word = ball::Thrown;
    if (c == 'X') pins = 10;
    if (c == '/') pins = 10 - prev;
    if (c >= '0' && c <= '9') pins = c - '0';
    if (c == 'T') {
      pins = 9;
      word |= ball::NoTap;
    }
    if (c == '.') word = 0;
    r.Set(player::FrameBall(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)], word);
    r.Set(player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)],
          static_cast<std::uint8_t>(c == '.' ? 0 : pins));
    prev = (f == 10 && pins == 10) ? 0 : pins;
    ++b;
  }
  return r;
}

std::vector<std::string> Scores(TPlayerRec r) {
  ComputeRunningScores(r);
  std::vector<std::string> out;
  for (int f = 1; f <= 10; ++f) out.push_back(FrameScoreText(r, f));
  out.push_back(TotalText(r));
  return out;
}

TEST(ScoreSheetLayout, FrameSizeFollowsWidthAndColumns) {
  struct Case {
    tSheetOptions options;
    float ratio;
    int width;
    int fs;
  } cases[] = {
      {kAllSheetOptions, 4.0f, 320, 15},  // 300 / 19.0
      {0, 4.0f, 320, 28},                 // 300 / 10.5
      {soName, 2.0f, 270, 20},            // 250 / 12.5
  };
  for (const Case& c : cases) {
    TSheetGeometry g;
    g.Width = c.width;
    g.Options = c.options;
    g.NameRatio = c.ratio;
    const TSheetLayout l = ComputeSheetLayout(g, 0);
    EXPECT_EQ(l.FS, c.fs) << c.width;
  }
  TSheetGeometry g;
  g.Width = 320;
  g.Height = 200;
  const TSheetLayout l = ComputeSheetLayout(g, 3);
  EXPECT_EQ(l.Half, 8);
  EXPECT_EQ(l.NameWidth, 60);
  EXPECT_EQ(l.TenthWidth, 23);
  EXPECT_EQ(l.ColumnLeft(kTotalColumn), 60 + 135 + 23);
  EXPECT_EQ(l.ColumnLeft(kTotalHColumn), 218 + 23 + 23);
  // Centred: 100 + 10 - (45 - 3 + 1) / 2 - 4.
  EXPECT_EQ(l.Top, 85);
  EXPECT_EQ(l.LineTop(2), 85 + 8 - 1 + 28);
  g.HorizontalSizing = tHorizSizing::hsNormal;
  g.VerticalAlignment = tVerticalAlignment::vaTop;
  EXPECT_EQ(ComputeSheetLayout(g, 3).FS, 20);
  EXPECT_EQ(ComputeSheetLayout(g, 3).Top, 10);
}

TEST(ScoreSheetScores, RunningScoresWaitForTheirBonusBalls) {
  using V = std::vector<std::string>;
  const V none(11);
  struct Case {
    const char* balls;
    V scores;
  } cases[] = {
      {"X", none},
      {"X|X", none},
      {"X|X|X", {"30", "", "", "", "", "", "", "", "", "", "30"}},
      {"X|X|9", {"29", "", "", "", "", "", "", "", "", "", "29"}},
      {"X|72", {"19", "28", "", "", "", "", "", "", "", "", "28"}},
      {"7/|5", {"15", "", "", "", "", "", "", "", "", "", "15"}},
      {"7/|.", none},
      {"7.", none},
      {"T|9-", {"19", "28", "", "", "", "", "", "", "", "", "28"}},
      {"9-|9-|9-|9-|9-|9-|9-|9-|9-|9/",
       {"9", "18", "27", "36", "45", "54", "63", "72", "81", "", "81"}},
      {"9-|9-|9-|9-|9-|9-|9-|9-|9-|9/5",
       {"9", "18", "27", "36", "45", "54", "63", "72", "81", "96", "96"}},
      {"X|X|X|X|X|X|X|X|X|XXX",
       {"30", "60", "90", "120", "150", "180", "210", "240", "270", "300", "300"}},
      {"-|-|-|-|-|-|-|-|-|X7.", {"", "", "", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Scores(Line(c.balls)), c.scores) << c.balls;
}

TEST(ScoreSheetScores, StrikeAndOpenFramesDropBallsThatCannotCount) {
  TPlayerRec r = Line("X7|45|X");
  r.Set(player::FrameBall(2)[2], ball::Thrown);
  r.Set(player::FrameCount(2)[2], std::uint8_t{3});
  ComputeRunningScores(r);
  EXPECT_EQ(r.Get(player::FrameCount(1)[1]), 0);  // a strike's second ball
  EXPECT_EQ(r.Get(player::FrameBall(1)[1]), 0);
  EXPECT_EQ(r.Get(player::FrameCount(2)[2]), 0);  // an open frame's third ball
  EXPECT_EQ(r.Get(player::LastFrame), 2);
}

TEST(ScoreSheetMarks, BallsShowAsTheSheetDrawsThem) {
  struct Case {
    const char* balls;
    int frame;
    int b;
    const char* text;
  } cases[] = {
      {"X", 1, 1, ""},
      {"X", 1, 2, "X"},
      {"7/", 1, 1, "7"},
      {"7/", 1, 2, "/"},
      {"-5", 1, 1, "-"},
      {"-5", 1, 2, "5"},
      {"T", 1, 1, ""},
      {"T", 1, 2, "X"},
      {"7.", 1, 2, ""},
      {"-|-|-|-|-|-|-|-|-|XX9", 10, 1, "X"},
      {"-|-|-|-|-|-|-|-|-|XX9", 10, 2, "X"},
      {"-|-|-|-|-|-|-|-|-|XX9", 10, 3, "9"},
      {"-|-|-|-|-|-|-|-|-|X7/", 10, 3, "/"},
      {"-|-|-|-|-|-|-|-|-|7/X", 10, 2, "/"},
      {"-|-|-|-|-|-|-|-|-|7/X", 10, 3, "X"},
      {"-|-|-|-|-|-|-|-|-|72.", 10, 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameBallMark(Line(c.balls), c.frame, c.b).Text, c.text)
        << c.balls << " frame " << c.frame << " ball " << c.b;

  TPlayerRec r = Line("72");
  r.Set(player::FrameBall(1)[0], ball::Thrown | ball::Split | ball::Edited);
  r.Set(player::FrameBall(1)[1], ball::Thrown | ball::Foul | ball::Special);
  EXPECT_TRUE(FrameBallMark(r, 1, 1).Split);
  EXPECT_EQ(FrameBallMark(r, 1, 1).Ink, TMarkInk::Edited);
  EXPECT_EQ(FrameBallMark(r, 1, 2).Text, "F");
  EXPECT_EQ(FrameBallMark(r, 1, 2).Ink, TMarkInk::Special);
  EXPECT_EQ(FrameBallMark(Line("T"), 1, 2).Ink, TMarkInk::NoTap);
}

TEST(ScoreSheetHitTest, PointsFallOnCells) {
  TSheetGeometry g;
  g.Width = 320;
  g.Height = 200;
  g.VerticalAlignment = tVerticalAlignment::vaTop;
  const TSheetLayout l = ComputeSheetLayout(g, 2);  // FS 15, half 8, top 10
  const int y0 = 10 + 8 + 3, y1 = 10 + 8 + 14 + 3;
  struct Case {
    int x, y;
    TSheetCell cell;
  } cases[] = {
      {12, y0, {0, 0, 1}},
      {10 + 60 + 2, y0, {0, 1, 1}},   // far from the frame's right edge
      {10 + 60 + 12, y1, {1, 1, 2}},  // within half a frame of it
      {10 + 195 + 1, y0, {0, 10, 1}},
      {10 + 195 + 9, y0, {0, 10, 2}},
      {10 + 195 + 17, y0, {0, 10, 3}},
      {10 + 218 + 5, y0, {-1, -1, -1}},  // the total
      {10 + 241 + 5, y0, {0, kHandicapColumn, 4}},
      {10 + 264 + 5, y1, {1, kTotalHColumn, 4}},
      {12, 10 + 8 + 28 + 3, {-1, -1, -1}},  // below the last line
      {12, 12, {-1, -1, -1}},               // the header
      {5, y0, {-1, -1, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(SheetHitTest(l, 2, c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(ScoreSheetLines, ListKeepsItsLinesInOrder) {
  TSheetLines lines;
  lines.SetLineCount(3);
  ASSERT_EQ(lines.Count(), 3);
  TPlayerRec named = NewSheetLine();
  named.Set(player::FirstName, "Ann");
  lines.SetLineRecord(0, named);
  lines.SetLineRecord(7, named);  // ignored
  lines.SetLineCount(1);
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines.GetLineRecord(0).Get(player::FirstName), "Ann");
  EXPECT_EQ(lines.GetLineRecord(0).Get(player::MiddleInitial), " ");
  EXPECT_EQ(lines.GetLineRecord(0).Get(player::FrameShade2(4)), 0x00FFFFFF);

  TPlayerRec bob = NewSheetLine();
  bob.Set(player::LastName, "Bob");
  lines.AddLine(bob);
  lines.AddLine(NewSheetLine());
  EXPECT_EQ(lines.NamedLineCount(), 2);
  lines.MoveLine(1, 0);
  EXPECT_EQ(lines.Line(0).Get(player::LastName), "Bob");
  lines.MoveLine(5, 0);  // ignored
  lines.DeleteLine(2);
  lines.DeleteLine(9);
  EXPECT_EQ(lines.Count(), 2);
  lines.SetLineCount(0);
  EXPECT_EQ(lines.Count(), 0);
}

}  // namespace
}  // namespace nrx
