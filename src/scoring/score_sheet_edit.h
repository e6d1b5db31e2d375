// Correcting a score sheet in place, without a screen: the text a cell's editor starts
// with, what a typed name, handicap or ball does to the line's record, where the keys
// move the editor, and whether a press and release drag a line or open the editor.
#pragma once

#include <string>
#include <string_view>

#include "scoring/player_record.h"
#include "scoring/score_sheet.h"

namespace nrx {

// The editor's state between opening it on a cell and closing it.
struct TSheetEditState {
  TSheetCell Current;
  int LastEditedRow = -1;
  bool Changed = false;
  bool ZeroTyped = false;  // the cell started as "0" or "-"
  std::string StartText;
  bool Dragging = false;
};

// The text a cell's editor opens with: the name, the handicap, the total with handicap,
// or a ball as "X", "/", "T", "F" or its pins. Empty for a ball not thrown.
std::string CellEditText(const TPlayerRec& rec, const TSheetCell& cell);

// Remembers the starting text of `cell` and whether it was a zero.
void StartCellEdit(TSheetEditState& state, const TPlayerRec& rec, const TSheetCell& cell);

// Stores the text typed on ball `b` (1 to 3) of frame `frame` (1 to 10). Nothing
// happens when the text is still the cell's starting text (or "0" on a cell that
// started as a zero); otherwise the changed flag is set, even when the text is one the
// ball does not accept.
void ApplyBallEntry(TPlayerRec& rec, int frame, int b, std::string_view text,
                    TSheetEditState& state);

// Applies the editor's text to its cell: the name, the handicap, or a ball; the total
// with handicap takes nothing.
void ApplyCellText(TPlayerRec& rec, const TSheetCell& cell, std::string_view text,
                   TSheetEditState& state);

// The last column a row shows: 13 with soHDCP, else 12 with soAvg, else ball 3 of
// frame 10.
TSheetCell LastShownCell(int row, tSheetOptions options);

// Where Enter (or Right at the end of a name) takes the editor; on the last row it stays
// on the last shown column.
TSheetCell NextSheetCell(const TSheetCell& cell, tSheetOptions options, int rowCount);
// Where Left takes it; Row -1 when it stays (the name of row 0).
TSheetCell PreviousSheetCell(const TSheetCell& cell, tSheetOptions options);

// What releasing the mouse does after a press.
enum class TReleaseAction { None, MoveLine, EditCell };
TReleaseAction ResolveSheetRelease(const TSheetCell& press, const TSheetCell& release,
                                   const TSheetLines& lines);

}  // namespace nrx
