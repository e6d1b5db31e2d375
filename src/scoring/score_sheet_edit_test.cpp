// Typed balls, names and handicaps, the editor's moves and the line drag.
#include "scoring/score_sheet_edit.h"

#include <gtest/gtest.h>

#include <string>

namespace nrx {
namespace {

void Put(TPlayerRec& r, int f, int b, int pins, std::int32_t word = ball::Thrown) {
  r.Set(player::FrameBall(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)], word);
  r.Set(player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)],
        static_cast<std::uint8_t>(pins));
}
int Pins(const TPlayerRec& r, int f, int b) {
  return r.Get(player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)]);
}
std::int32_t Word(const TPlayerRec& r, int f, int b) {
  return r.Get(player::FrameBall(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)]);
}

// Types `text` into ball b of frame f as the editor does: it opens on the cell first.
TSheetEditState Type(TPlayerRec& r, int f, int b, const std::string& text) {
  TSheetEditState s;
  StartCellEdit(s, r, {0, f, b});
  ApplyBallEntry(r, f, b, text, s);
  return s;
}

TEST(ScoreSheetEdit, TypedBallsGiveThePinsThatCanFall) {
  // {balls before: frame, b1, b2, b3 (-1 not thrown)}, typed ball and text, pins after.
  struct Case {
    int frame, before1, before2, before3, b;
    const char* text;
    int after1, after2, after3;
  } cases[] = {
      {4, 0, -1, -1, 2, "/", 0, -1, -1},  // a spare needs a pin on ball 1
      {4, 3, -1, -1, 2, "/", 3, 7, -1},
      {4, 5, -1, -1, 2, "7", 5, 5, -1},   // no more than the pins left
      {4, 5, 2, -1, 2, "X", 10, -1, -1},  // a strike is always ball 1
      {4, 10, -1, -1, 2, "4", 0, 4, -1},  // a digit after a strike replaces it
      {4, 6, 3, -1, 2, "-", 6, 0, -1},
      {4, 6, 3, -1, 2, "", 6, -1, -1},
      {4, 10, -1, -1, 2, "", -1, -1, -1},  // clearing after a strike clears the strike
      {10, 5, -1, -1, 2, "9", 5, 5, -1},   // the tenth never takes more than is standing
      {10, 10, -1, -1, 2, "9", 10, 9, -1},
      {10, 10, 10, -1, 3, "X", 10, 10, 10},
      {10, 10, 3, -1, 3, "9", 10, 3, 7},
      {10, 10, 3, -1, 3, "/", 10, 3, 7},
      {10, 10, 3, -1, 3, "X", 10, 3, -1},  // no strike on the pins a ball left
      {10, 4, 6, -1, 3, "X", 4, 6, 10},
      {10, 4, 5, -1, 3, "X", 4, 5, -1},  // an open tenth has no third ball
      {10, 4, 5, -1, 3, "F", 4, 5, -1},
      {10, 4, -1, -1, 2, "X", 4, -1, -1},
      {10, 4, -1, -1, 2, "-", 4, -1, -1},
  };
  for (const Case& c : cases) {
    TPlayerRec r = NewSheetLine();
    const int before[3] = {c.before1, c.before2, c.before3};
    for (int b = 1; b <= 3; ++b)
      if (before[b - 1] >= 0) Put(r, c.frame, b, before[b - 1]);
    Type(r, c.frame, c.b, c.text);
    const int after[3] = {c.after1, c.after2, c.after3};
    for (int b = 1; b <= 3; ++b) {
      const bool thrown = (Word(r, c.frame, b) & ball::Thrown) != 0;
      EXPECT_EQ(thrown ? Pins(r, c.frame, b) : -1, after[b - 1])
          << "frame " << c.frame << " typed '" << c.text << "' on ball " << c.b << ", ball " << b;
    }
  }
}

TEST(ScoreSheetEdit, WrittenBallsAreMarked) {
  TPlayerRec r = NewSheetLine();
  Type(r, 3, 1, "T");
  EXPECT_EQ(Word(r, 3, 1), ball::Thrown | ball::Edited | ball::NoTap);
  EXPECT_EQ(Pins(r, 3, 1), 9);
  Type(r, 5, 2, "f");
  EXPECT_EQ(Word(r, 5, 2), ball::Thrown | ball::Edited | ball::Foul);
  EXPECT_EQ(CellEditText(r, {0, 5, 2}), "F");
  EXPECT_EQ(CellEditText(r, {0, 3, 1}), "T");
}

TEST(ScoreSheetEdit, StartingTextAndZeroStopRepeats) {
  TPlayerRec r = NewSheetLine();
  Put(r, 2, 1, 0);
  Put(r, 2, 2, 4, ball::Thrown | ball::Special);
  TSheetEditState s;
  StartCellEdit(s, r, {0, 2, 1});
  EXPECT_EQ(s.StartText, "0");
  EXPECT_TRUE(s.ZeroTyped);
  ApplyBallEntry(r, 2, 1, "0", s);
  EXPECT_FALSE(s.Changed);
  EXPECT_EQ(Word(r, 2, 1), ball::Thrown);  // not rewritten as edited
  StartCellEdit(s, r, {0, 2, 2});
  ApplyBallEntry(r, 2, 2, "4", s);
  EXPECT_FALSE(s.Changed);
  ApplyBallEntry(r, 2, 2, "5", s);
  EXPECT_TRUE(s.Changed);

  TPlayerRec spare = NewSheetLine();
  Put(spare, 1, 1, 3);
  Put(spare, 1, 2, 7);
  Put(spare, 10, 1, 10, ball::Thrown);
  Put(spare, 10, 2, 2);
  Put(spare, 10, 3, 8);
  EXPECT_EQ(CellEditText(spare, {0, 1, 2}), "/");
  EXPECT_EQ(CellEditText(spare, {0, 10, 1}), "X");
  EXPECT_EQ(CellEditText(spare, {0, 10, 3}), "/");
  EXPECT_EQ(CellEditText(spare, {0, 7, 1}), "");
}

TEST(ScoreSheetEdit, NameAndHandicapGoIntoTheRecord) {
  TPlayerRec r = NewSheetLine();
  TSheetEditState s;
  ApplyCellText(r, {0, kNameColumn, 1}, "Mary J. Smith", s);
  EXPECT_EQ(r.Get(player::FirstName), "Mary");
  EXPECT_EQ(r.Get(player::LastName), "Smith");
  EXPECT_EQ(CellEditText(r, {0, kNameColumn, 1}), "Mary Smith");
  EXPECT_TRUE(s.Changed);
  ApplyCellText(r, {0, kHandicapColumn, 4}, "23", s);
  EXPECT_EQ(r.Get(player::Handicap), 23);
  r.Set(player::GameScore, std::int16_t{150});
  EXPECT_EQ(CellEditText(r, {0, kTotalHColumn, 4}), "173");
  ApplyCellText(r, {0, kTotalHColumn, 4}, "999", s);
  EXPECT_EQ(r.Get(player::GameScore), 150);
}

TEST(ScoreSheetEdit, KeysMoveFromCellToCell) {
  struct Case {
    TSheetCell from;
    tSheetOptions options;
    TSheetCell next, previous;
  } cases[] = {
      {{0, 0, 1}, kAllSheetOptions, {0, 1, 1}, {-1, -1, -1}},
      {{1, 0, 1}, kAllSheetOptions, {1, 1, 1}, {0, 13, 4}},
      {{1, 0, 1}, soName | soAvg, {1, 1, 1}, {0, 12, 4}},
      {{0, 1, 1}, kAllSheetOptions, {0, 1, 2}, {0, 0, 1}},
      {{0, 4, 2}, kAllSheetOptions, {0, 5, 1}, {0, 4, 1}},
      {{0, 5, 1}, kAllSheetOptions, {0, 5, 2}, {0, 4, 2}},
      {{0, 10, 1}, kAllSheetOptions, {0, 10, 2}, {0, 9, 2}},
      {{0, 10, 3}, soName | soHDCP, {0, 13, 4}, {0, 10, 2}},
      {{0, 10, 3}, kAllSheetOptions, {0, 12, 4}, {0, 10, 2}},
      {{0, 10, 3}, soName, {1, 0, 1}, {0, 10, 2}},
      {{0, 12, 4}, kAllSheetOptions, {0, 13, 4}, {0, 10, 3}},
      {{0, 12, 4}, soName | soAvg, {1, 0, 1}, {0, 10, 3}},
      {{0, 13, 4}, kAllSheetOptions, {1, 0, 1}, {0, 12, 4}},
      {{0, 13, 4}, soName | soHDCP, {1, 0, 1}, {0, 10, 3}},
      {{2, 13, 4}, kAllSheetOptions, {2, 13, 4}, {2, 12, 4}},  // the last row stays
      {{2, 10, 3}, soName, {2, 10, 3}, {2, 10, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextSheetCell(c.from, c.options, 3), c.next)
        << c.from.Row << "/" << c.from.Column << "/" << c.from.Ball;
    EXPECT_EQ(PreviousSheetCell(c.from, c.options), c.previous)
        << c.from.Row << "/" << c.from.Column << "/" << c.from.Ball;
  }
}

TEST(ScoreSheetEdit, ReleaseMovesANamedLineOntoANamedRowOnly) {
  TSheetLines lines;
  for (const char* name : {"Ann", "Bob", ""}) {
    TPlayerRec r = NewSheetLine();
    r.Set(player::FirstName, name);
    lines.AddLine(r);
  }
  struct Case {
    TSheetCell press, release;
    TReleaseAction action;
  } cases[] = {
      {{0, 3, 1}, {1, 3, 1}, TReleaseAction::MoveLine},
      {{1, 0, 1}, {0, 0, 1}, TReleaseAction::MoveLine},
      {{0, 3, 1}, {2, 3, 1}, TReleaseAction::EditCell},  // row 2 is at NamedLineCount
      {{2, 3, 1}, {0, 3, 1}, TReleaseAction::EditCell},  // an empty line is not dragged
      {{0, 3, 1}, {0, 3, 2}, TReleaseAction::EditCell},
      {{0, 3, 1}, {-1, -1, -1}, TReleaseAction::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolveSheetRelease(c.press, c.release, lines), c.action)
        << c.press.Row << " -> " << c.release.Row;
}

}  // namespace
}  // namespace nrx
