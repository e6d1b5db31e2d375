#include "scoring/score_sheet_edit.h"

#include <algorithm>

#include "foundation/person_format.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

At<std::int32_t> WordAt(int f, int b) {
  return player::FrameBall(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)];
}
At<std::uint8_t> PinsAt(int f, int b) {
  return player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)];
}
int Pins(const TPlayerRec& r, int f, int b) {
  return r.Get(PinsAt(f, b));
}
bool StrikeBall(const TPlayerRec& r, int f, int b) {
  return Pins(r, f, b) == 10 || (r.Get(WordAt(f, b)) & ball::NoTap) != 0;
}
void ClearBall(TPlayerRec& r, int f, int b) {
  r.Set(WordAt(f, b), 0);
  r.Set(PinsAt(f, b), std::uint8_t{0});
}
// Every ball the editor writes is thrown and marked as edited.
void WriteBall(TPlayerRec& r, int f, int b, int pins, std::int32_t extra = 0) {
  r.Set(WordAt(f, b), ball::Thrown | ball::Edited | extra);
  r.Set(PinsAt(f, b), static_cast<std::uint8_t>(std::clamp(pins, 0, 10)));
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string BallEditText(const TPlayerRec& r, int f, int b) {
  const std::int32_t w = r.Get(WordAt(f, b));
  if ((w & ball::Foul) != 0) return "F";
  // Either ball of a strike frame reads as the strike, thrown or not.
  if (f < 10 && (Pins(r, f, 1) == 10 || (b == 2 && Pins(r, f, 2) == 10))) return "X";
  if ((w & (ball::Thrown | ball::Special)) == 0) return {};
  if ((w & ball::NoTap) != 0) return "T";
  const int pins = Pins(r, f, b);
  if (f < 10) {
    if (b == 2 && Pins(r, f, 1) + pins >= 10) return "/";
    return std::to_string(pins);
  }
  if ((w & ball::TenthStrike) != 0) return "X";
  // In the tenth a ball after a strike (or after a spare) faces a full rack.
  const bool fullRack =
      b == 1 || (b == 2 && StrikeBall(r, 10, 1)) ||
      (b == 3 &&
       (StrikeBall(r, 10, 2) || (!StrikeBall(r, 10, 1) && Pins(r, 10, 1) + Pins(r, 10, 2) >= 10)));
  if (fullRack) return pins == 10 ? "X" : std::to_string(pins);
  return Pins(r, f, b - 1) + pins >= 10 ? "/" : std::to_string(pins);
}

void ApplyFrameBall(TPlayerRec& r, int f, int b, const std::string& t) {
  const char c = t[0];
  if (t == "F") {
    WriteBall(r, f, b, 0, ball::Foul);
  } else if (t == "X" || t == "T") {
    WriteBall(r, f, 1, t == "X" ? 10 : 9, t == "X" ? 0 : ball::NoTap);
    ClearBall(r, f, 2);
    ClearBall(r, f, 3);
  } else if (t == "/") {
    if (b >= 2 && Pins(r, f, b - 1) >= 1) WriteBall(r, f, b, 10 - Pins(r, f, b - 1));
  } else if (IsDigit(c) && b == 1) {
    WriteBall(r, f, 1, c - '0');
  } else if (IsDigit(c)) {
    if (StrikeBall(r, f, 1)) WriteBall(r, f, 1, 0);
    WriteBall(r, f, b, std::min(c - '0', 10 - Pins(r, f, 1)));
  } else {
    WriteBall(r, f, b, 0);
  }
}

void ApplyTenthBall(TPlayerRec& r, int b, const std::string& t) {
  const char c = t[0];
  // What the ball faces: a full rack (strikes and "-" allowed) or the pins a first
  // ball left (spares and digits); nothing after an open tenth.
  bool fullRack = true;
  int standing = 10;
  if (b == 2 && !StrikeBall(r, 10, 1)) {
    fullRack = false;
    standing = 10 - Pins(r, 10, 1);
  } else if (b == 3) {
    const bool strike1 = StrikeBall(r, 10, 1);
    const bool strike2 = strike1 && StrikeBall(r, 10, 2);
    const bool spare = !strike1 && Pins(r, 10, 1) + Pins(r, 10, 2) >= 10;
    if (!strike2 && !spare) {
      if (!strike1) return;  // an open tenth has no third ball
      fullRack = false;
      standing = 10 - Pins(r, 10, 2);
    }
  }
  const bool accepted =
      fullRack ? (t == "X" || t == "T" || t == "-" || IsDigit(c)) : (t == "/" || IsDigit(c));
  if (t == "F") {
    WriteBall(r, 10, b, 0, ball::Foul);
  } else if (!accepted) {
    return;
  } else if (t == "X") {
    WriteBall(r, 10, b, 10);
  } else if (t == "T") {
    WriteBall(r, 10, b, 9, ball::NoTap);
  } else if (t == "-") {
    WriteBall(r, 10, b, 0);
  } else if (t == "/") {
    if (standing < 10 && Pins(r, 10, b - 1) >= 1) WriteBall(r, 10, b, standing);
  } else {
    // A digit never knocks down more pins than are standing.
    WriteBall(r, 10, b, std::min(c - '0', standing));
  }
}

TSheetCell NextRowStart(int row, tSheetOptions options) {
  return (options & soName) ? TSheetCell{row, kNameColumn, 1} : TSheetCell{row, 1, 1};
}

}  // namespace

std::string CellEditText(const TPlayerRec& rec, const TSheetCell& cell) {
  if (cell.Column == kNameColumn) return TrimBlanks(SheetLineName(rec));
  if (cell.Column == kHandicapColumn) return std::to_string(rec.Get(player::Handicap));
  if (cell.Column == kTotalHColumn)
    return std::to_string(rec.Get(player::Handicap) + rec.Get(player::GameScore));
  if (cell.Column < 1 || cell.Column > 10 || cell.Ball < 1 || cell.Ball > 3) return {};
  return BallEditText(rec, cell.Column, cell.Ball);
}

void StartCellEdit(TSheetEditState& state, const TPlayerRec& rec, const TSheetCell& cell) {
  state.Current = cell;
  state.StartText = CellEditText(rec, cell);
  state.ZeroTyped = state.StartText == "0" || state.StartText == "-";
}

void ApplyBallEntry(TPlayerRec& rec, int frame, int b, std::string_view text,
                    TSheetEditState& state) {
  if (frame < 1 || frame > 10 || b < 1 || b > 3) return;
  if ((text == "0" && state.ZeroTyped) || text == state.StartText) return;
  state.Changed = true;
  const std::string t = UpperCaseText(TrimTrailingBlanks(text));
  if (t.empty()) {
    if (b == 2 && StrikeBall(rec, frame, 1)) ClearBall(rec, frame, 1);
    for (int k = b; k <= 3; ++k) ClearBall(rec, frame, k);
    return;
  }
  if (frame < 10)
    ApplyFrameBall(rec, frame, b, t);
  else
    ApplyTenthBall(rec, b, t);
}

void ApplyCellText(TPlayerRec& rec, const TSheetCell& cell, std::string_view text,
                   TSheetEditState& state) {
  if (cell.Column == kNameColumn) {
    std::string first, middle, last;
    bool asterisk = false;
    SplitFullName(text, first, 16, middle, 1, last, 16, asterisk);
    rec.Set(player::FirstName, first);
    rec.Set(player::LastName, last);
    state.Changed = true;
  } else if (cell.Column == kHandicapColumn) {
    rec.Set(player::Handicap, StrToShortInt(text));
    state.Changed = true;
  } else if (cell.Column >= 1 && cell.Column <= 10) {
    ApplyBallEntry(rec, cell.Column, cell.Ball, text, state);
  }
}

TSheetCell LastShownCell(int row, tSheetOptions options) {
  if (options & soHDCP) return {row, kTotalHColumn, 4};
  if (options & soAvg) return {row, kHandicapColumn, 4};
  return {row, 10, 3};
}

TSheetCell NextSheetCell(const TSheetCell& c, tSheetOptions options, int rowCount) {
  const bool lastRow = c.Row >= rowCount - 1;
  const TSheetCell nextRow =
      lastRow ? LastShownCell(c.Row, options) : NextRowStart(c.Row + 1, options);
  if (c.Column == kNameColumn) return {c.Row, 1, 1};
  if (c.Column >= 1 && c.Column <= 9) {
    if (c.Ball == 1) return {c.Row, c.Column, 2};
    return {c.Row, c.Column + 1, 1};
  }
  if (c.Column == 10) {
    if (c.Ball < 3) return {c.Row, 10, c.Ball + 1};
    if (options & soAvg) return {c.Row, kHandicapColumn, 4};
    if (options & soHDCP) return {c.Row, kTotalHColumn, 4};
    return nextRow;
  }
  if (c.Column == kHandicapColumn && (options & soHDCP)) return {c.Row, kTotalHColumn, 4};
  return nextRow;
}

TSheetCell PreviousSheetCell(const TSheetCell& c, tSheetOptions options) {
  if (c.Column == kNameColumn) {
    if (c.Row <= 0) return {};
    return LastShownCell(c.Row - 1, options);
  }
  if (c.Column >= 1 && c.Column <= 10) {
    if (c.Ball > 1) return {c.Row, c.Column, c.Ball - 1};
    if (c.Column > 1) return {c.Row, c.Column - 1, 2};
    return {c.Row, kNameColumn, 1};
  }
  if (c.Column == kTotalHColumn && (options & soAvg)) return {c.Row, kHandicapColumn, 4};
  return {c.Row, 10, 3};
}

TReleaseAction ResolveSheetRelease(const TSheetCell& press, const TSheetCell& release,
                                   const TSheetLines& lines) {
  if (release.Row != press.Row && release.Row >= 0 && release.Row < lines.NamedLineCount() &&
      lines.Valid(press.Row) && !TrimBlanks(SheetLineName(lines.Line(press.Row))).empty())
    return TReleaseAction::MoveLine;
  if (release.Column >= 0 && release.Row >= 0 && release.Ball > 0) return TReleaseAction::EditCell;
  return TReleaseAction::None;
}

}  // namespace nrx
