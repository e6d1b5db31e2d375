// The bowling score sheet without a screen: one line per bowler over a player record,
// the sheet's layout in pixels, the running scores worked out from the balls, what each
// cell shows, and which cell a point falls on. The screen control paints and routes
// input over this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scoring/player_record.h"

namespace nrx {

// Columns shown besides the ten frames.
enum tSheetOption : unsigned {
  soName = 1,
  soTotal = 2,
  soAvg = 4,   // the handicap column, headed "HDCP"
  soHDCP = 8,  // the total with handicap, headed "Total+H"
};
using tSheetOptions = unsigned;
inline constexpr tSheetOptions kAllSheetOptions = soName | soTotal | soAvg | soHDCP;

enum class tVerticalAlignment { vaTop, vaCenter };
enum class tHorizSizing { hsAutosize, hsNormal };
enum class tCaptionAlign { caLeft, caCenter, caRight };

// Bits of a ball word as the sheet reads them; the low bits hold what the lanes said
// about the pins.
namespace ball {
inline constexpr std::int32_t Thrown = 0x8000;
inline constexpr std::int32_t Split = 0x4000;
inline constexpr std::int32_t Edited = 0x2000;
inline constexpr std::int32_t NoTap = 0x1000;  // counts as a strike by rule
inline constexpr std::int32_t Foul = 0x800;
inline constexpr std::int32_t TenthStrike = 0x400;  // read only by the editor, frame 10
inline constexpr std::int32_t Special = 0x10000;
}  // namespace ball

// Display flags of a frame entry.
namespace cellflag {
inline constexpr std::uint8_t Fill = 1;
inline constexpr std::uint8_t Box = 2;  // border in the box colour, 4 pixels wide
inline constexpr std::uint8_t Ball1 = 4;
inline constexpr std::uint8_t Ball2 = 16;  // tenth frame
inline constexpr std::uint8_t Ball3 = 64;  // tenth frame
}  // namespace cellflag

// Cell columns: 0 the name, 1 to 10 the frames, 11 the total, 12 the handicap, 13 the
// total with handicap.
inline constexpr int kNameColumn = 0;
inline constexpr int kTotalColumn = 11;
inline constexpr int kHandicapColumn = 12;
inline constexpr int kTotalHColumn = 13;

// What sizes the sheet: the control's size and the properties that shape it.
struct TSheetGeometry {
  int Width = 100;
  int Height = 100;
  int LeftMargin = 10;
  int TopMargin = 10;
  int FrameSize = 20;
  float NameRatio = 4.0f;
  tSheetOptions Options = kAllSheetOptions;
  tHorizSizing HorizontalSizing = tHorizSizing::hsAutosize;
  tVerticalAlignment VerticalAlignment = tVerticalAlignment::vaCenter;
};

// The layout worked out before every paint, in pixels.
struct TSheetLayout {
  int FS = 20;
  int Half = 10;
  int NameWidth = 0;
  int TotalWidth = 0;
  int HdcpWidth = 0;
  int TotalHWidth = 0;
  int TenthWidth = 0;
  int Top = 0;
  int LeftMargin = 0;
  // Left edge of a column (0 to 13) counted from the left margin, and its width.
  int ColumnLeft(int column) const;
  int ColumnWidth(int column) const;
  // Top edge of line `row`: lines share their border pixel.
  int LineTop(int row) const { return Top + Half - 1 + row * (FS - 1); }
};

TSheetLayout ComputeSheetLayout(const TSheetGeometry& g, int lineCount);

// The cell the pointer is on; -1 everywhere when none. Ball is 1 to 3 in the frames
// and 4 in the handicap columns.
struct TSheetCell {
  int Row = -1;
  int Column = -1;
  int Ball = -1;
  friend bool operator==(const TSheetCell&, const TSheetCell&) = default;
};

TSheetCell SheetHitTest(const TSheetLayout& layout, int lineCount, int x, int y);

// A new line's record: cleared texts, a blank middle initial, every frame entry zero
// but for its two shade words.
TPlayerRec NewSheetLine();

// Works out the running scores from the balls: each frame's score up to the last frame
// that can be scored, and `LastFrame`. Clears the balls a strike or an open frame makes
// meaningless; scores after the last scored frame keep their old values.
void ComputeRunningScores(TPlayerRec& rec);

// How a ball's mark is inked.
enum class TMarkInk { Text, Edited, Special, NoTap };

struct TBallMark {
  std::string Text;  // empty: nothing shown
  TMarkInk Ink = TMarkInk::Text;
  bool Split = false;  // drawn with the dingbat face
};

// The mark of ball `b` (1 to 3) of frame `frame` (1 to 10) as the sheet shows it;
// frames 1 to 9 show balls 1 and 2.
TBallMark FrameBallMark(const TPlayerRec& rec, int frame, int b);

// The texts of the other cells: the name, the running score of a frame (empty after the
// last scored frame), the total, the handicap and the total with handicap.
std::string SheetLineName(const TPlayerRec& rec);
std::string FrameScoreText(const TPlayerRec& rec, int frame);
std::string TotalText(const TPlayerRec& rec);
std::string HandicapText(const TPlayerRec& rec);
std::string TotalWithHandicapText(const TPlayerRec& rec);

// The header cells: "Name", "1" to "10" and the shown total columns.
struct THeaderCell {
  int Column;
  std::string Text;
};
std::vector<THeaderCell> SheetHeaderCells(tSheetOptions options);

// One bowler's line of the sheet.
struct tSheetLine {
  TPlayerRec Player = NewSheetLine();
};

// The lines of a sheet and what can be done to them.
class TSheetLines {
 public:
  int Count() const { return static_cast<int>(lines_.size()); }
  void AddLine(const TPlayerRec& rec);
  void SetLineRecord(int index, const TPlayerRec& rec);
  TPlayerRec GetLineRecord(int index) const;
  TPlayerRec& Line(int index) { return lines_.at(static_cast<std::size_t>(index)).Player; }
  const TPlayerRec& Line(int index) const {
    return lines_.at(static_cast<std::size_t>(index)).Player;
  }
  void DeleteLine(int index);
  void ClearLines() { lines_.clear(); }
  void MoveLine(int from, int to);
  // Lines whose first and last name are not blank together.
  int NamedLineCount() const;
  // 0 clears; more appends new lines; fewer deletes from the end.
  void SetLineCount(int count);
  bool Valid(int index) const { return index >= 0 && index < Count(); }

 private:
  std::vector<tSheetLine> lines_;
};

}  // namespace nrx
