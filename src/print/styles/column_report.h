// The column-report engine: tables of titled columns repeated as side-by-side column
// sets across the page, fed row by row as separator-delimited cell texts, flowing from
// set to set and over page breaks. It keeps no state of its own: it works on the
// print engine's two column layouts, its heading lines and its six row lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "print/engine/print_engine.h"

namespace nrx {

void TabDefineColumn(int column, std::string_view upper, std::string_view lower, float x,
                     float width, std::string_view font, int size, TColor colour,
                     std::uint8_t fontStyle, std::uint8_t align);
void TabDefinePlainColumn(int column, std::string_view upper, std::string_view lower, float x,
                          float width);
void TabLayoutColumns(int sets, float gap);
void TabDefineSubColumn(int column, int line, int set, int code, float x, float width,
                        std::string_view font, int size, TColor colour, std::uint8_t fontStyle,
                        std::uint8_t rule, std::uint8_t align);
void TabLayoutSubColumns(int sets, float gap);
void TabSetBodyFont(std::string_view font, int size, TColor colour, std::uint8_t fontStyle,
                    std::uint8_t alignNarrow, std::uint8_t alignMedium, std::uint8_t alignWide,
                    float narrowLimit, float wideLimit);
// rows < 0: open-ended.
void TabBeginReport(int rows, int acrossFirst);
// Lines 1 to 6; any other line changes nothing.
void TabAddRowText(int line, std::string_view text);
// The name other reports know it by.
inline void TabSetTitleLine(int line, std::string_view text) {
  TabAddRowText(line, text);
}
// set 0: the current set. The row's lines are followed by `carried` more lines that
// print in the columns of its lines 1, 2, ... again (a row with a second line), and
// then by `tailLines` lines printed in the columns of `tail` (a row of another look).
void TabNextRow(int set, int carried = 0, TColumnLayout* tail = nullptr, int tailLines = 0);
void TabEndTable();

// What a style-driven report sets before its columns are fitted: the longest line in
// characters, the heading and data line counts, and whether it is exported as text.
struct TStyleFitValues {
  int LineWidth = 0;
  int HeadingLines = 1;
  int DataLines = 1;
  bool Exporting = false;
};
TStyleFitValues& StyleFitValues();

// Fits the columns of a style-driven report (positions and widths in characters) to
// the printable width; the heading line count.
int TabFitStyleColumns(std::uint8_t options, std::uint8_t largePrint, double leftX,
                       float setSpacing);

}  // namespace nrx
