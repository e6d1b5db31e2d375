// Brackets drawn as ladders through the print library: one column per game with a line
// for every entrant who plays it, connectors joining the lines that feed the next game,
// and the winner column; names, lanes, scores and marks on the lines. The screen
// renderer stacks brackets down a canvas or page, the printed one also side by side.
// All measures are inches unless the fields say otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "brackets/bracket_object.h"
#include "print/engine/colours.h"

namespace nrx {

struct tBracketObject;
class IPaintDevice;

inline constexpr int kDiagramColumns = 10;

struct TDiagramLayout {
  // ---- Set by the caller.
  std::array<std::int16_t, kDiagramColumns> FieldSizes{};  // game 1 first, then 1 (winner)
  std::uint8_t Columns = 0;                                // games + 1
  std::uint8_t PerColumn = 1;                              // brackets stacked down the page
  std::uint8_t TeamBracket = 0;
  std::uint8_t Handicapped = 0;
  std::uint8_t EliminatorStyle = 0;
  // Device pixels when height and width both exceed 20, else inches.
  double AreaTop = 0, AreaLeft = 0, AreaHeight = 0, AreaWidth = 0;
  // Device pixels when any is 1 or more, else inches.
  float MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;
  std::uint8_t PageBorder = 0;
  std::uint8_t Separators = 0;
  std::uint8_t SeedNumbers = 0;
  float BorderThickness = 0, LineThickness = 0;  // 1 or more: pixels; below: inches
  char SeedSuffix = '-';
  std::uint8_t GameCaptions = 0;
  std::uint8_t FirstGame = 1;
  std::uint8_t TieMarks = 0;    // the set's TieRule: 1 marks lost ties
  std::uint8_t RowsAcross = 1;  // printed renderer: brackets side by side

  // ---- Worked out by the layout.
  double X0 = 0, Y0 = 0, W = 0, H = 0;
  double BracketHeight = 0, Gap = 0, CellWidth = 0, SeedWidth = 0;
  std::array<double, kDiagramColumns> ColumnWidth{}, LinePitch{}, FirstLineOffset{};
  std::vector<double> BracketTop;    // [1..PerColumn]
  std::vector<double> ColumnOffset;  // [1..RowsAcross]
  std::string FontName = "Arial";
  int FontSize = 14;
  std::uint8_t FontStyle = 0;
  TColor FontColour = 0;
  bool FontShrunk = false;
  double BlankWidth = 0;  // a blank in the shrunk name font, 0 when it did not shrink
  double LineHeight = 0;
  double ScoreWidth = 0;
  double Thickness = 0, BorderInches = 0;  // the lines in inches
  int LinePixels = 0, BorderPixels = 0;
  bool Printed = false;
};

// The screen renderer: completes the layout and draws the empty ladders of every
// position; then fills in the bracket at position 1..PerColumn.
void LayoutBracketDiagram(TDiagramLayout& layout);
// `title` is the set's: the bracket's number and whether it is handicapped follow it.
void DrawBracketDiagram(TDiagramLayout& layout, int position, const TBracketObject& bracket,
                        const std::string& title, const std::string& caption1,
                        const std::string& caption2, const std::string& caption3);

// The printed renderer: RowsAcross brackets side by side; positions count down the
// first column of brackets, then down the next.
void LayoutPrintedBrackets(TDiagramLayout& layout);
void DrawPrintedBracketGrid(TDiagramLayout& layout, double xOffset, double yOffset);
void DrawPrintedBracket(TDiagramLayout& layout, int position, const TBracketObject& bracket,
                        const std::string& title, const std::string& caption1,
                        const std::string& caption2, const std::string& caption3);

// The designer's picture of an empty bracket shape in `rect` (pixels) of the canvas,
// which is begun (cleared white) here and ended by the caller.
struct TPreviewRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
void DrawBracketShapePreview(const tBracketObject& type, const TPreviewRect& rect,
                             IPaintDevice& canvas, int unused1, int unused2, int firstGame);

}  // namespace nrx
