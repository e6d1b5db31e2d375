#include "scoring/score_sheet.h"

#include <algorithm>
#include <cmath>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

std::int32_t Word(const TPlayerRec& r, int f, int b) {
  return r.Get(player::FrameBall(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)]);
}
int Pins(const TPlayerRec& r, int f, int b) {
  return r.Get(player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)]);
}
bool Thrown(std::int32_t w) {
  return (w & ball::Thrown) != 0;
}
bool Visible(std::int32_t w) {
  return (w & (ball::Thrown | ball::Special)) != 0;
}
bool NoTap(std::int32_t w) {
  return (w & ball::NoTap) != 0;
}
// What a ball is worth as a bonus: a strike by rule counts 10.
int Value(const TPlayerRec& r, int f, int b) {
  return NoTap(Word(r, f, b)) ? 10 : Pins(r, f, b);
}
void ClearBall(TPlayerRec& r, int f, int b) {
  r.Set(player::FrameBall(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)], 0);
  r.Set(player::FrameCount(static_cast<std::size_t>(f))[static_cast<std::size_t>(b - 1)],
        std::uint8_t{0});
}
std::string PinText(int pins) {
  return pins == 0 ? "-" : std::to_string(pins);
}

TMarkInk InkFor(bool noTap, bool edited, bool special) {
  if (special) return TMarkInk::Special;
  if (noTap) return TMarkInk::NoTap;
  if (edited) return TMarkInk::Edited;
  return TMarkInk::Text;
}

TBallMark TenthBallMark(const TPlayerRec& r, int b) {
  const std::int32_t w = Word(r, 10, b);
  TBallMark mark;
  const int c1 = Pins(r, 10, 1), c2 = Pins(r, 10, 2), c3 = Pins(r, 10, 3);
  const bool strike1 = c1 == 10 || NoTap(Word(r, 10, 1));
  const bool strike2 = strike1 && (c2 == 10 || NoTap(Word(r, 10, 2)));
  const bool spare2 = !strike1 && c1 + c2 > 9;
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (b == 1) {
    mark.Text = c1 == 10 ? "X" : PinText(c1);
  } else if (b == 2) {
    mark.Text = PinText(c2);
    if (c2 == 10) mark.Text = strike1 ? "X" : "/";
    if (!strike1 && c1 + c2 > 9) mark.Text = "/";
  } else {
    mark.Text = PinText(c3);
    if (c3 == 10) mark.Text = strike2 || spare2 ? "X" : "/";
    if (!strike2 && !spare2 && c2 + c3 > 9) mark.Text = "/";
    if (!strike1 && !spare2) mark.Text.clear();
  }
  NRX_GCC12_STRING_COPY_END;
  if (!Visible(w)) mark.Text.clear();
  const bool noTap = NoTap(w);
  if (noTap && !mark.Text.empty()) mark.Text = "X";
  if ((w & ball::Foul) != 0 && !mark.Text.empty()) mark.Text = "F";
  mark.Ink = InkFor(noTap, (w & ball::Edited) != 0, (w & ball::Special) != 0);
  return mark;
}

}  // namespace

int TSheetLayout::ColumnLeft(int column) const {
  if (column <= kNameColumn) return 0;
  if (column <= 10) return NameWidth + (column - 1) * FS;
  const int total = NameWidth + 9 * FS + TenthWidth;
  if (column == kTotalColumn) return total;
  if (column == kHandicapColumn) return total + TotalWidth;
  return total + TotalWidth + HdcpWidth;
}

int TSheetLayout::ColumnWidth(int column) const {
  if (column <= kNameColumn) return NameWidth;
  if (column < 10) return FS;
  if (column == 10) return TenthWidth;
  if (column == kTotalColumn) return TotalWidth;
  if (column == kHandicapColumn) return HdcpWidth;
  return TotalHWidth;
}

TSheetLayout ComputeSheetLayout(const TSheetGeometry& g, int lineCount) {
  TSheetLayout l;
  l.LeftMargin = g.LeftMargin;
  l.FS = g.FrameSize;
  if (g.HorizontalSizing == tHorizSizing::hsAutosize) {
    double w = 10.5;
    if (g.Options & soName) w += g.NameRatio;
    if (g.Options & soAvg) w += 1.5;
    if (g.Options & soHDCP) w += 1.5;
    if (g.Options & soTotal) w += 1.5;
    l.FS = static_cast<int>((g.Width - 2 * g.LeftMargin) / w);
  }
  // A sheet squeezed below a few pixels a frame still lays out (and paints nothing
  // useful) instead of dividing by zero in the hit test.
  l.FS = std::max(l.FS, 2);
  l.Half = Round(l.FS / 2.0);
  l.NameWidth = (g.Options & soName) ? Round(l.FS * static_cast<double>(g.NameRatio)) : 0;
  const int wide = Round(l.FS * 1.5);
  l.TotalWidth = (g.Options & soTotal) ? wide : 0;
  l.HdcpWidth = (g.Options & soAvg) ? wide : 0;
  l.TotalHWidth = (g.Options & soHDCP) ? wide : 0;
  l.TenthWidth = wide;
  const int n = std::max(lineCount, 0);
  if (g.VerticalAlignment == tVerticalAlignment::vaTop)
    l.Top = g.TopMargin;
  else
    l.Top = g.Height / 2 + g.TopMargin - (n * l.FS - n + 1) / 2 - l.Half / 2;
  return l;
}

TSheetCell SheetHitTest(const TSheetLayout& l, int lineCount, int x, int y) {
  TSheetCell cell;
  const int dy = y - l.Top - l.Half;
  if (dy < 0) return cell;
  const int row = dy / (l.FS - 1);
  if (row >= lineCount) return cell;
  const int px = x - l.LeftMargin;
  const int tenth = l.NameWidth + 9 * l.FS;
  const int hdcp = l.ColumnLeft(kHandicapColumn), totalH = l.ColumnLeft(kTotalHColumn);
  if (px < 0) return cell;
  if (px < l.NameWidth) {
    cell = {row, kNameColumn, 1};
  } else if (px < tenth) {
    const int f = (px - l.NameWidth) / l.FS + 1;
    const int right = l.NameWidth + f * l.FS;
    cell = {row, f, right - px > l.Half ? 1 : 2};
  } else if (px < tenth + l.TenthWidth) {
    cell = {row, 10, std::min(3, (px - tenth) / std::max(l.Half, 1) + 1)};
  } else if (px >= hdcp && px < hdcp + l.HdcpWidth) {
    cell = {row, kHandicapColumn, 4};
  } else if (px >= totalH && px < totalH + l.TotalHWidth) {
    cell = {row, kTotalHColumn, 4};
  }
  return cell;
}

TPlayerRec NewSheetLine() {
  TPlayerRec rec;
  rec.Clear();
  rec.Set(player::MiddleInitial, " ");
  for (std::size_t e = 0; e < 12; ++e) {
    rec.Set(player::FrameShade1(e), std::int32_t{0x00FFFFFF});
    rec.Set(player::FrameShade2(e), std::int32_t{0x00FFFFFF});
  }
  return rec;
}

void ComputeRunningScores(TPlayerRec& r) {
  int total = 0;
  r.Set(player::LastFrame, std::uint8_t{0});
  for (int f = 1; f <= 10; ++f) {
    const int c1 = Pins(r, f, 1), c2 = Pins(r, f, 2);
    int bonusBalls = 0;
    if (c1 == 10 || NoTap(Word(r, f, 1))) {
      bonusBalls = 2;
      if (f <= 9) {
        ClearBall(r, f, 2);
        ClearBall(r, f, 3);
      }
    } else if (c1 + c2 < 10) {
      if (!Thrown(Word(r, f, 1)) || !Thrown(Word(r, f, 2))) return;
      total += c1 + c2;
      r.Set(player::FrameScore(static_cast<std::size_t>(f)), static_cast<std::int16_t>(total));
      r.Set(player::LastFrame, static_cast<std::uint8_t>(f));
      ClearBall(r, f, 3);
      continue;
    } else {
      bonusBalls = 1;
    }
    int bonus = 0;
    if (f <= 9) {
      if (!Thrown(Word(r, f + 1, 1))) return;
      const int next = Value(r, f + 1, 1);
      bonus = next;
      if (bonusBalls == 2) {
        if (next == 10 && f < 9) {
          if (!Thrown(Word(r, f + 2, 1))) return;
          bonus += Value(r, f + 2, 1);
        } else {
          if (!Thrown(Word(r, f + 1, 2))) return;
          bonus += Value(r, f + 1, 2);
        }
      }
    } else {
      if (!Thrown(Word(r, 10, 3))) return;
      bonus = Value(r, 10, 3);
      if (bonusBalls == 2) bonus += Value(r, 10, 2);
    }
    total += 10 + bonus;
    r.Set(player::FrameScore(static_cast<std::size_t>(f)), static_cast<std::int16_t>(total));
    r.Set(player::LastFrame, static_cast<std::uint8_t>(f));
  }
}

TBallMark FrameBallMark(const TPlayerRec& r, int frame, int b) {
  if (frame == 10) return TenthBallMark(r, b);
  TBallMark mark;
  if (b > 2) return mark;
  const std::int32_t w1 = Word(r, frame, 1), w2 = Word(r, frame, 2);
  const int c1 = Pins(r, frame, 1), c2 = Pins(r, frame, 2);
  const bool noTap = NoTap(w1) || NoTap(w2);
  if (b == 1) {
    if (Visible(w1) && c1 != 10 && !noTap) mark.Text = PinText(c1);
    if ((w1 & ball::Foul) != 0 && !mark.Text.empty()) mark.Text = "F";
    mark.Split = (w1 & ball::Split) != 0 && mark.Text != "F";
    mark.Ink = InkFor(false, (w1 & ball::Edited) != 0, (w1 & ball::Special) != 0);
    return mark;
  }
  mark.Text = c2 == 10 ? "X" : PinText(c2);
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (c1 + c2 > 9) mark.Text = "/";
  if (!Visible(w2)) mark.Text.clear();
  if (c1 == 10) mark.Text = "X";
  if (noTap) mark.Text = "X";
  if ((w2 & ball::Foul) != 0 && Visible(w2) && c1 != 10 && !noTap) mark.Text = "F";
  NRX_GCC12_STRING_COPY_END;
  mark.Ink = InkFor(noTap, ((w1 | w2) & ball::Edited) != 0, (w2 & ball::Special) != 0);
  return mark;
}

std::string SheetLineName(const TPlayerRec& r) {
  const std::string first = r.Get(player::FirstName), last = r.Get(player::LastName);
  return TrimBlanks(last).empty() ? first : first + " " + last;
}

std::string FrameScoreText(const TPlayerRec& r, int frame) {
  const int score = r.Get(player::FrameScore(static_cast<std::size_t>(frame)));
  if (score < 1 || frame > r.Get(player::LastFrame)) return {};
  return std::to_string(score);
}

std::string TotalText(const TPlayerRec& r) {
  const int last = r.Get(player::LastFrame);
  if (last < 1 || last > 10) return {};
  const int score = r.Get(player::FrameScore(static_cast<std::size_t>(last)));
  return score >= 1 ? std::to_string(score) : std::string();
}

std::string HandicapText(const TPlayerRec& r) {
  const int h = r.Get(player::Handicap);
  return h >= 1 ? std::to_string(h) : std::string();
}

std::string TotalWithHandicapText(const TPlayerRec& r) {
  const int game = r.Get(player::GameScore);
  if (game < 1) return {};
  // A bowler without a handicap (stored as -9999) shows the scratch game.
  return std::to_string(std::max(0, static_cast<int>(r.Get(player::Handicap))) + game);
}

std::vector<THeaderCell> SheetHeaderCells(tSheetOptions options) {
  std::vector<THeaderCell> cells;
  cells.push_back({kNameColumn, "Name"});
  for (int f = 1; f <= 10; ++f) cells.push_back({f, std::to_string(f)});
  if (options & soTotal) cells.push_back({kTotalColumn, "Total"});
  if (options & soAvg) cells.push_back({kHandicapColumn, "HDCP"});
  if (options & soHDCP) cells.push_back({kTotalHColumn, "Total+H"});
  return cells;
}

void TSheetLines::AddLine(const TPlayerRec& rec) {
  lines_.push_back(tSheetLine{rec});
}

void TSheetLines::SetLineRecord(int index, const TPlayerRec& rec) {
  if (Valid(index)) lines_[static_cast<std::size_t>(index)].Player = rec;
}

TPlayerRec TSheetLines::GetLineRecord(int index) const {
  return Valid(index) ? Line(index) : NewSheetLine();
}

void TSheetLines::DeleteLine(int index) {
  if (Valid(index)) lines_.erase(lines_.begin() + index);
}

void TSheetLines::MoveLine(int from, int to) {
  if (!Valid(from)) return;
  const int target = std::clamp(to, 0, Count() - 1);
  tSheetLine moved = lines_[static_cast<std::size_t>(from)];
  lines_.erase(lines_.begin() + from);
  lines_.insert(lines_.begin() + target, moved);
}

int TSheetLines::NamedLineCount() const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [](const tSheetLine& l) {
    return !TrimBlanks(l.Player.Get(player::FirstName) + l.Player.Get(player::LastName)).empty();
  }));
}

void TSheetLines::SetLineCount(int count) {
  const auto n = static_cast<std::size_t>(std::max(count, 0));
  if (n < lines_.size()) lines_.resize(n);
  while (lines_.size() < n) lines_.push_back(tSheetLine{});
}

}  // namespace nrx
