// Column layouts: cells of a TAB-separated text printed into the columns of a layout,
// the heading lines and their repetition at the top of each page.
#include "print/engine/column_layout.h"

#include "print/engine/print_engine.h"

namespace nrx {

namespace {
// The ruled heading line's rule lies on the next line's top: the first row keeps clear.
constexpr float kBelowHeadingRule = 0.02f;
}  // namespace

void InitColumnLayout(TColumnLayout& layout, const TStyleRec& defaultStyle) {
  layout = TColumnLayout{};
  for (TStyleRec& column : layout.Columns) {
    column = defaultStyle;
    column.Set(style::X, 0.0f);
    column.Set(style::Y, 0.0f);
  }
}

void TPrintEngine::PrnResetColumns() {
  InitColumnLayout(HeadingLayout, CurrentStyle);
  InitColumnLayout(DataLayout, CurrentStyle);
  HeadingLines = {};
  HeadingLinesInUse = 0;
}

void TPrintEngine::PrnResetHeadingColumns() {
  InitColumnLayout(HeadingLayout, CurrentStyle);
  HeadingLines = {};
  HeadingLinesInUse = 0;
}

void TPrintEngine::PrnColumnTexts(std::string_view text, TColumnLayout& layout, int line, int set) {
  const int count = std::min<int>(layout.ColumnCount, kMaxColumns);
  std::string_view rest = text;
  for (int i = 1; i <= count; ++i) {
    layout.CurrentColumn = static_cast<std::int16_t>(i);
    const TStyleRec& column = layout.Columns[static_cast<std::size_t>(i)];
    if (line != 0 && column.Get(style::LineKey) != line) continue;
    if (set != 0 && column.Get(style::SetKey) != set) continue;
    // Without a separator the rest of the text serves this and every later column.
    const std::size_t tab = rest.find(kFieldSeparator);
    const std::string_view cell = rest.substr(0, tab);
    if (tab != std::string_view::npos) rest.remove_prefix(tab + 1);
    PrnText(cell, column);
  }
}

namespace {

void SetRules(TColumnLayout& layout, int upTo, bool on) {
  for (int i = 1; i <= upTo && i <= kMaxColumns; ++i)
    layout.Columns[static_cast<std::size_t>(i)].Set(style::Rule,
                                                    static_cast<std::uint8_t>(on ? 1 : 0));
}

}  // namespace

void TPrintEngine::PrnHeadingLines() {
  if (HeadingLinesInUse >= 2) {
    SetRules(HeadingLayout, 16, false);
    PrnColumnTexts(HeadingLines[0], HeadingLayout, 0, 0);
    PrnNewLine();
  }
  if (HeadingLinesInUse >= 1) {
    SetRules(HeadingLayout, 16, true);
    PrnColumnTexts(HeadingLines[1], HeadingLayout, 0, 0);
    PrnNewLine();
    PrnSetYPixels(CurY + InchesToPixelsY(kBelowHeadingRule));
  }
}

void TPrintEngine::PrnSubHeadingLines(int set) {
  const int lines = std::min(SubHeadingLinesInUse, 6);
  for (int n = 1; n <= lines; ++n) {
    DataLayout.CurrentRow = static_cast<std::int16_t>(n);
    PrnColumnTexts(SubHeadingLines[static_cast<std::size_t>(n - 1)], DataLayout, n, set);
    PrnNewLine();
  }
  if (lines > 1) PrnHalfLine();
}

void TPrintEngine::PrnRepeatHeadings() {
  const TStyleRec keep = CurrentStyle;
  if (HeadingLayout.ColumnCount == 0 || HeadingLayout.LinesPerRow == 0) return;
  // At the top of a page the headings print whether they fit or not, so a page too
  // short for them cannot start page after page.
  const bool fresh = repeatingHeadings_;
  repeatingHeadings_ = true;
  const bool moved = !fresh && PrnFitOrNewPage(2 * DataLayout.RowHeight + HeadingLayout.RowHeight);
  repeatingHeadings_ = fresh;
  if (!moved) {
    if (HeadingLayout.LinesPerRow > 1) {
      SetRules(HeadingLayout, HeadingLayout.ColumnCount, false);
      PrnColumnTexts(HeadingLines[0], HeadingLayout, 0, 0);
      PrnNewLine();
    }
    SetRules(HeadingLayout, HeadingLayout.ColumnCount, true);
    PrnColumnTexts(HeadingLines[1], HeadingLayout, 0, 0);
    PrnNewLine();
    PrnSetYPixels(CurY + InchesToPixelsY(kBelowHeadingRule));
  }
  PrnSetTopPixels(CurY);
  TableTop = CurYIn;
  CurrentStyle = keep;
}

}  // namespace nrx
