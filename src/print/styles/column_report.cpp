// The column-report engine on the print engine's layouts. Positions are inches from
// the left of the printable area; row flow follows the data layout's counters.
#include "print/styles/column_report.h"
#include "foundation/text_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace nrx {

namespace {

constexpr std::size_t kRowTextLimit = 132;
constexpr int kMaxSets = 10;

TStyleRec& Col(TColumnLayout& layout, int n) {
  return layout.Columns[static_cast<std::size_t>(n)];
}

void AppendCell(std::string& line, std::string_view text) {
  line.append(text);
  line.push_back(kFieldSeparator);
  if (line.size() > kRowTextLimit) line.resize(kRowTextLimit);
}

std::int16_t Short(int v) {
  return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// Halves to even, as the engine rounds sizes.
int RoundEven(double v) {
  return static_cast<int>(std::nearbyint(v));
}

// The height of a line of text in a column's font, in device pixels.
int LineHeightPx(TPrintEngine& e, const TStyleRec& column) {
  e.PrnMeasureText("A", column.Get(style::FontName), column.Get(style::Size));
  return e.ItemHeightPx;
}

void SetRowHeight(TPrintEngine& e, TColumnLayout& layout, int lines) {
  const TStyleRec& first = Col(layout, 1);
  e.SetCanvasFontFromStyle(first);
  layout.RowHeightPx = Short(std::max(1, lines) * LineHeightPx(e, first));
  layout.RowHeight = e.PixelsToInchesY(layout.RowHeightPx);
}

// The columns of set 1: from column 1 up to the first of another set.
int FirstSetCount(TColumnLayout& layout) {
  int count = 0;
  const int limit = std::min<int>(layout.ColumnCount, kMaxColumns);
  while (count < limit && Col(layout, count + 1).Get(style::SetKey) == 1) ++count;
  return count;
}

void ClampSetsAndGap(int& sets, float& gap) {
  if (sets > kMaxSets || sets < 1) sets = 1;
  if (gap > 1.0f) gap = 0.25f;
  if (gap < 0) gap = 0;
}

// Layout units of a column (one set spanning the layout's unit width).
void RecordUnits(TStyleRec& column, double unitsPerInch) {
  const float y = column.Get(style::Y);
  column.Set(style::UnitX, Short(static_cast<int>(column.Get(style::X) * unitsPerInch)));
  column.Set(style::UnitWidth, Short(static_cast<int>(column.Get(style::Width) * unitsPerInch)));
  column.Set(style::UnitY, Short(y < 0 ? -1 : static_cast<int>(y * unitsPerInch)));
  column.Set(style::UnitEffect, Short(static_cast<int>(column.Get(style::Effect) * 100)));
}

// Shifts set 1 to start at 0, copies it into sets 2 to n, and moves every column by
// the offset of its set.
void RepeatSets(TColumnLayout& layout, int count, int sets) {
  const float shift = Col(layout, 1).Get(style::X);
  for (int i = 1; i <= count; ++i)
    Col(layout, i).Set(style::X, Col(layout, i).Get(style::X) - shift);
  for (int k = 2; k <= sets; ++k)
    for (int i = 1; i <= count; ++i) {
      TStyleRec& copy = Col(layout, (k - 1) * count + i);
      copy = Col(layout, i);
      copy.Set(style::SetKey, static_cast<std::uint8_t>(k));
    }
  layout.ColumnCount = Short(count * sets);
  for (int i = 1; i <= layout.ColumnCount; ++i) {
    TStyleRec& c = Col(layout, i);
    const int set = std::clamp<int>(c.Get(style::SetKey), 1, kMaxSets);
    c.Set(style::X, c.Get(style::X) + layout.SetOffsets[static_cast<std::size_t>(set - 1)]);
  }
}

void DefineColumnCommon(TPrintEngine& e, TColumnLayout& layout, int column, float x, float width) {
  TStyleRec& c = Col(layout, column);
  if (column == 1) {
    x = std::max(x, 0.0f);
  } else {
    const TStyleRec& prev = Col(layout, column - 1);
    const float prevEnd = prev.Get(style::X) + prev.Get(style::Width);
    if (prevEnd > x) x = prevEnd + 0.06f;
  }
  c.Set(style::X, x);
  c.Set(style::Y, -1.0f);
  c.Set(style::Width, width);
  c.Set(style::Height, 0.0f);
  c.Set(style::EffectColor1, 0);
  layout.ColumnCount = Short(std::min(std::max<int>(layout.ColumnCount, column), kMaxColumns));
  (void)e;
}

void StoreFont(TStyleRec& c, std::string_view font, int size, TColor colour,
               std::uint8_t fontStyle) {
  c.Set(style::FontName, font.substr(0, 20));
  c.Set(style::Color, colour);
  c.Set(style::FontStyle, fontStyle);
  c.Set(style::Size, Short(size));
}

void DefineHeading(int column, std::string_view upper, std::string_view lower, float x, float width,
                   bool plain, std::string_view font, int size, TColor colour,
                   std::uint8_t fontStyle, std::uint8_t align) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& h = e.HeadingLayout;
  if (column < 1) column = h.ColumnCount + 1;
  if (column > kMaxColumns) return;
  if (column < 2) e.PrnResetColumns();
  TStyleRec& c = Col(h, column);
  if (!plain) {
    StoreFont(c, font, size, colour, fontStyle);
    c.Set(style::Align, align);
  }
  DefineColumnCommon(e, h, column, x, width);
  c.Set(style::Rule, std::uint8_t{1});
  c.Set(style::SetKey, std::uint8_t{1});
  c.Set(style::LineKey, std::uint8_t{1});
  c.Set(style::Code, std::int16_t{0});
  if (!IsBlank(upper)) e.HeadingLinesInUse = 2;
  if (!IsBlank(lower)) e.HeadingLinesInUse = std::max(e.HeadingLinesInUse, 1);
  AppendCell(e.HeadingLines[0], upper);
  AppendCell(e.HeadingLines[1], lower);
  h.LinesPerRow = Short(e.HeadingLinesInUse);
  h.RowHeightPx = Short(std::max<int>(h.RowHeightPx, e.HeadingLinesInUse * LineHeightPx(e, c)));
  h.SetCount = 1;
}

}  // namespace

void TabDefineColumn(int column, std::string_view upper, std::string_view lower, float x,
                     float width, std::string_view font, int size, TColor colour,
                     std::uint8_t fontStyle, std::uint8_t align) {
  DefineHeading(column, upper, lower, x, width, false, font, size, colour, fontStyle, align);
}

void TabDefinePlainColumn(int column, std::string_view upper, std::string_view lower, float x,
                          float width) {
  DefineHeading(column, upper, lower, x, width, true, "", 0, 0, 0, 0);
}

void TabLayoutColumns(int sets, float gap) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& h = e.HeadingLayout;
  ClampSetsAndGap(sets, gap);
  const int count = FirstSetCount(h);
  h.ColumnCount = Short(count);
  if (count == 0) return;
  if (sets * count > kMaxColumns) sets = kMaxColumns / count;
  h.SetCount = Short(sets);
  const TStyleRec& last = Col(h, count);
  h.SetWidth = (last.Get(style::X) + last.Get(style::Width)) - (Col(h, 1).Get(style::X) + e.pageLM);
  const double total = sets * h.SetWidth + static_cast<double>(sets - 1) * gap;
  const double unitsPerInch = h.SetWidth > 0 ? h.UnitWidth / h.SetWidth : 0;
  const double width = e.PrintableWidth;
  for (int i = 1; i <= count; ++i) RecordUnits(Col(h, i), unitsPerInch);
  if (total > width) {
    const double s = (width - static_cast<double>(sets - 1) * gap) / total;
    const int oldSize = Col(h, 1).Get(style::Size);
    const int newSize = RoundEven(oldSize * s);
    h.SizeFactor = oldSize > 0 ? static_cast<float>(newSize) / static_cast<float>(oldSize) : 1.0f;
    for (int i = 1; i <= count; ++i) {
      TStyleRec& c = Col(h, i);
      c.Set(style::X, c.Get(style::X) * h.SizeFactor);
      c.Set(style::Width, c.Get(style::Width) * h.SizeFactor);
      c.Set(style::Size, Short(RoundEven(c.Get(style::Size) * h.SizeFactor)));
    }
    h.SetWidth *= h.SizeFactor;
  }
  const double free = width - h.SetWidth * sets;
  float offset = gap == 0 ? static_cast<float>(free / (sets + 1))
                          : static_cast<float>((free - static_cast<double>(sets - 1) * gap) / 2);
  const float step = gap == 0 ? offset : gap;
  for (int k = 0; k < sets; ++k) {
    h.SetOffsets[static_cast<std::size_t>(k)] = offset;
    offset += static_cast<float>(h.SetWidth) + step;
  }
  const std::string upper = e.HeadingLines[0], lower = e.HeadingLines[1];
  for (int k = 2; k <= sets; ++k) {
    AppendCell(e.HeadingLines[0], upper.substr(0, upper.empty() ? 0 : upper.size() - 1));
    AppendCell(e.HeadingLines[1], lower.substr(0, lower.empty() ? 0 : lower.size() - 1));
  }
  RepeatSets(h, count, sets);
  h.RowHeightPx = Short(e.HeadingLinesInUse * LineHeightPx(e, Col(h, 1)));
  h.RowHeight = e.PixelsToInchesY(h.RowHeightPx);
}

void TabDefineSubColumn(int column, int line, int set, int code, float x, float width,
                        std::string_view font, int size, TColor colour, std::uint8_t fontStyle,
                        std::uint8_t rule, std::uint8_t align) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& d = e.DataLayout;
  if (column < 1) column = d.ColumnCount + 1;
  if (column > kMaxColumns) return;
  if (column < 2) InitColumnLayout(d, e.CurrentStyle);
  TStyleRec& c = Col(d, column);
  StoreFont(c, font, size, colour, fontStyle);
  c.Set(style::Align, align);
  DefineColumnCommon(e, d, column, x, width);
  c.Set(style::Rule, rule);
  c.Set(style::SetKey, static_cast<std::uint8_t>(std::clamp(set, 0, 255)));
  c.Set(style::LineKey, static_cast<std::uint8_t>(std::clamp(line, 0, 255)));
  c.Set(style::Code, Short(code));
  d.LinesPerRow = Short(std::max<int>(d.LinesPerRow, line));
  d.SetCount = Short(std::max<int>(d.SetCount, set));
  d.RowHeightPx = Short(std::max<int>(d.RowHeightPx, d.LinesPerRow * LineHeightPx(e, c)));
}

void TabLayoutSubColumns(int sets, float gap) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& d = e.DataLayout;
  const TColumnLayout& h = e.HeadingLayout;
  ClampSetsAndGap(sets, gap);
  const int count = FirstSetCount(d);
  if (count == 0) return;
  if (sets * count > kMaxColumns) sets = kMaxColumns / count;
  d.SetCount = Short(sets);
  d.SetWidth = h.SetWidth;
  d.SizeFactor = h.SizeFactor;
  const double unitsPerInch = d.SetWidth > 0 ? d.UnitWidth / d.SetWidth : 0;
  for (int i = 1; i <= count; ++i) {
    TStyleRec& c = Col(d, i);
    RecordUnits(c, unitsPerInch);
    c.Set(style::X, c.Get(style::X) * d.SizeFactor);
    c.Set(style::Width, c.Get(style::Width) * d.SizeFactor);
    c.Set(style::Size, Short(RoundEven(c.Get(style::Size) * d.SizeFactor) + 1));
  }
  d.SetOffsets = h.SetOffsets;
  RepeatSets(d, count, sets);
  SetRowHeight(e, d, d.LinesPerRow);
}

void TabSetBodyFont(std::string_view font, int size, TColor colour, std::uint8_t fontStyle,
                    std::uint8_t alignNarrow, std::uint8_t alignMedium, std::uint8_t alignWide,
                    float narrowLimit, float wideLimit) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& d = e.DataLayout;
  d = e.HeadingLayout;
  d.LinesPerRow = 1;
  for (int i = 1; i <= kMaxColumns; ++i) {
    TStyleRec& c = Col(d, i);
    StoreFont(c, font, static_cast<int>(static_cast<float>(size) * d.SizeFactor), colour,
              fontStyle);
    c.Set(style::Rule, std::uint8_t{0});
    const float w = c.Get(style::Width);
    c.Set(style::Align, w < narrowLimit ? alignNarrow : w < wideLimit ? alignMedium : alignWide);
  }
  SetRowHeight(e, d, 1);
}

void TabBeginReport(int rows, int acrossFirst) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& d = e.DataLayout;
  d.AcrossFirst = acrossFirst != 0 ? 1 : 0;
  if (rows < 0) rows = 32760;
  d.RowTotal = d.RowsLeft = Short(rows);
  const double rh = d.RowHeight > 0 ? d.RowHeight : e.PixelsToInchesY(std::max(1, e.LineHeightPx));
  const int fit = static_cast<int>((e.BottomLimit - (e.CurYIn + rh + rh * 0.5)) / rh);
  const int sets = std::max<int>(1, d.SetCount);
  d.RowsPerSet = Short((rows + sets - 1) / sets);
  if ((d.RowsPerSet < 4 && d.RowsPerSet > fit) || (d.RowsPerSet > 3 && fit < 2))
    e.PrnStartNewPage(true);
  else
    e.PrnRepeatHeadings();
  d.CurrentSet = 1;
  d.CurrentRow = 1;
  d.DeepestY = e.CurYIn;
}

void TabAddRowText(int line, std::string_view text) {
  if (line < 1 || line > 6) return;
  TPrintEngine& e = PrintEngine();
  AppendCell(e.SubHeadingLines[static_cast<std::size_t>(line - 1)], text);
  e.DataLayout.LinesPerRow = Short(std::max<int>(e.DataLayout.LinesPerRow, line));
}

void TabNextRow(int set, int carried, TColumnLayout* tail, int tailLines) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& d = e.DataLayout;
  const int sets = std::max<int>(1, d.SetCount);
  if (d.CurrentSet < 1) d.CurrentSet = 1;
  if (set == 0) set = d.CurrentSet;
  if (set != d.CurrentSet) {
    e.PrnSetYPixels(e.TopPx);
    d.CurrentRow = 1;
    d.CurrentSet = Short(set);
  }
  const int lines = std::clamp<int>(d.LinesPerRow, 1, 6);
  carried = std::clamp(carried, 0, 6 - lines);
  tailLines = tail == nullptr ? 0 : std::clamp(tailLines, 0, 6 - lines - carried);
  const int printed = lines + carried + tailLines;
  const double height = static_cast<double>(d.RowHeight) * printed / lines;
  const bool full = e.CurYIn + height + 0.5 * d.RowHeight > e.BottomLimit ||
                    (d.RowsPerSet > 0 && d.RowsPerSet < d.CurrentRow) || d.CurrentSet > sets;
  if (full) {
    if (d.CurrentSet >= sets || d.AcrossFirst != 0) {
      e.PrnStartNewPage(true);
      d.CurrentSet = 1;
      // The deepest row of the page before says nothing about this page.
      d.DeepestY = e.CurYIn;
      int perSet = 0;
      if (d.RowsLeft > 0) {
        perSet = std::max((d.RowsLeft + sets - 1) / sets, sets);
        if (d.RowsLeft - perSet * (sets - 1) == 1) ++perSet;
      }
      d.RowsPerSet = Short(perSet);
    } else {
      d.CurrentSet = Short(d.CurrentSet + 1);
      e.PrnSetYPixels(e.TopPx);
    }
    d.CurrentRow = 1;
  }
  const std::int32_t startY = e.CurY;
  for (int g = 1; g <= printed; ++g) {
    const bool inTail = g > lines + carried;
    const int key = inTail ? g - lines - carried : g <= lines ? g : g - lines;
    e.PrnColumnTexts(e.SubHeadingLines[static_cast<std::size_t>(g - 1)], inTail ? *tail : d, key,
                     d.CurrentSet);
    e.PrnNewLine();
  }
  if (lines > 1) e.PrnHalfLine();
  d.DeepestY = std::max(d.DeepestY, e.CurYIn);
  if (d.AcrossFirst != 0) {
    d.CurrentSet = Short(d.CurrentSet + 1);
    if (d.CurrentSet > sets) {
      d.CurrentSet = 1;
      if (d.RowsPerSet > 0) d.CurrentRow = Short(d.CurrentRow + 1);
    } else {
      e.PrnSetYPixels(startY);
    }
  } else if (d.RowsPerSet > 0) {
    d.CurrentRow = Short(d.CurrentRow + 1);
    if (d.CurrentRow > d.RowsPerSet) {
      d.CurrentSet = Short(d.CurrentSet + 1);
      d.CurrentRow = 1;
      e.PrnSetYPixels(e.TopPx);
    }
  }
  if (d.RowsLeft > 0) d.RowsLeft = Short(d.RowsLeft - 1);
  for (std::string& line : e.SubHeadingLines) line.clear();
}

void TabEndTable() {
  TPrintEngine& e = PrintEngine();
  e.PrnSetY(e.DataLayout.DeepestY);
  e.PrnHalfLine();
}

TStyleFitValues& StyleFitValues() {
  static TStyleFitValues values;
  return values;
}

int TabFitStyleColumns(std::uint8_t options, std::uint8_t largePrint, double leftX,
                       float setSpacing) {
  TPrintEngine& e = PrintEngine();
  TColumnLayout& h = e.HeadingLayout;
  TColumnLayout& d = e.DataLayout;
  const TStyleFitValues& v = StyleFitValues();
  h.RowHeightPx = d.RowHeightPx = 0;
  if (!v.Exporting && h.ColumnCount > 0) {
    const double available = e.PrintableWidth;
    // The widest font size of a layout's column 1 at which the line fits the width.
    auto fitFont = [&](TColumnLayout& layout) {
      TStyleRec& first = Col(layout, 1);
      auto needed = [&] {
        e.PrnMeasureText("023456ABCW", first.Get(style::FontName), first.Get(style::Size));
        return static_cast<double>(v.LineWidth) * e.TextWidthIn / 10.0;
      };
      while (needed() > available && first.Get(style::Size) > 6)
        first.Set(style::Size, Short(first.Get(style::Size) - 1));
      return static_cast<int>(first.Get(style::Size));
    };
    double perInch = v.LineWidth > 0 ? v.LineWidth / available : 10;
    if (perInch <= 0) perInch = 10;
    if (h.SetCount < 1) h.SetCount = 1;
    const double unitsPerInch = (h.UnitWidth / h.SetCount) / available;
    if (leftX < -0.99) leftX = 0;
    double x0 = 0.1 / perInch + leftX;
    if ((options & 8) != 0 && perInch <= 10) {
      perInch = 10;
      x0 = (available - v.LineWidth / 10.0) / 2 + leftX;
    }
    const bool large = largePrint != 0;
    const int headingSize = fitFont(h) + ((large || (options & 4) != 0) ? 1 : 0) +
                            ((large && (options & 4) != 0) ? 1 : 0);
    auto place = [&](TStyleRec& c, int size) {
      c.Set(style::Size, Short(static_cast<int>(static_cast<float>(size) * e.FontScaleFactor)));
      c.Set(style::X, static_cast<float>(c.Get(style::X) / perInch + x0));
      c.Set(style::Width, static_cast<float>(c.Get(style::Width) / perInch));
      RecordUnits(c, unitsPerInch);
      c.Set(style::UnitX, Short(static_cast<int>(c.Get(style::X) * unitsPerInch - x0)));
    };
    const int headingLine = LineHeightPx(e, Col(h, 1));
    for (int i = 1; i <= h.ColumnCount; ++i) {
      TStyleRec& c = Col(h, i);
      place(c, headingSize);
      if (c.Get(style::Width) > 0) h.RowHeightPx = Short(std::max<int>(h.RowHeightPx, headingLine));
    }
    h.RowHeightPx = Short(h.RowHeightPx * v.HeadingLines);
    h.RowHeight = e.PixelsToInchesY(h.RowHeightPx);

    const bool dataLarge = (options & 2) != 0;
    const int dataSize =
        fitFont(d) + ((large || dataLarge) ? 2 : 0) + ((large && dataLarge) ? 2 : 0);
    e.PrnMeasureText("|", Col(d, 1).Get(style::FontName), Col(d, 1).Get(style::Size));
    const int dataLine = e.ItemHeightPx;
    int remembered = 0, currentSet = 0;
    float setBase = 0;
    for (int i = 1; i <= d.ColumnCount; ++i) {
      TStyleRec& c = Col(d, i);
      const int code = c.Get(style::Code);
      if (code == 70) remembered = 70;
      place(c, dataSize);
      // The sets of labels and cards stand where their form puts them; the column before
      // is then cut where this one begins, both where they are printed.
      if (setSpacing > 0) {
        if (c.Get(style::SetKey) != currentSet) {
          currentSet = c.Get(style::SetKey);
          setBase = c.Get(style::X);
        }
        c.Set(style::X, static_cast<float>(c.Get(style::X) - setBase + leftX +
                                           static_cast<double>(currentSet - 1) * setSpacing));
      }
      if (i > 1) {
        TStyleRec& prev = Col(d, i - 1);
        const int pc = prev.Get(style::Code);
        const float px = prev.Get(style::X), x = c.Get(style::X);
        if (prev.Get(style::Width) > 0.75f && px < x && pc != 155 && pc != 156 && pc != 159 &&
            pc != 160)
          prev.Set(style::Width, x - px - 0.05f);
      }
      if (remembered == 207 || remembered == 70) c.Set(style::X, -1.0f);
      if (c.Get(style::Width) > 0) {
        d.RowHeightPx = Short(std::max<int>(d.RowHeightPx, dataLine));
        e.LineHeightPx = d.RowHeightPx;
      }
      if (code == 205) c.Set(style::Size, Short(c.Get(style::Size) - 2));
      if (code == 206) {
        c.Set(style::Size, Short(c.Get(style::Size) + 4));
        c.Set(style::Align, kAlignCentre);
      }
      if (remembered != 70 || code == 54) remembered = code;
    }
    d.RowHeightPx = Short(d.RowHeightPx * v.DataLines);
    d.RowHeight = e.PixelsToInchesY(d.RowHeightPx);
  }
  h.LinesPerRow = Short(v.HeadingLines);
  return v.HeadingLines;
}

}  // namespace nrx
