#include "print/engine/chart_plotter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "foundation/money.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

constexpr TColor kSeriesColours[kChartSeries] = {0x22ACFF, 0x1325C6, 0xFF8254, 0x00FF00, 0x0080FF,
                                                 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x00FFC8, 0xFFCF2B};
constexpr int kTimeSteps[] = {1, 5, 10, 20, 30, 60, 120, 180, 240};
constexpr TColor kCategoryTitleColour = 0x000080;
constexpr double kAxisThickness = 0.02;
constexpr double kBoxPen = 1.0 / 300;
// Positions worked out in doubles land a hair off the inch values they stand for.
constexpr double kSlack = 1e-9;

float F(double v) {
  return static_cast<float>(v);
}

bool LightColour(TColor c) {
  return c == 0x00FFFF || c == 0x50FFFF || c == 0xD9FFFF;
}

// The data text style's face: the chart's legend and labels print in it.
std::string DataFace() {
  std::string face = PrintEngine().FontTable[9].Get(font_spec::FontName);
  return face.empty() ? "Arial" : face;
}

void Label(std::string_view text, double x, double y, double width, std::uint8_t align, int size,
           TColor colour = kBlack, std::uint8_t fontStyle = 0) {
  PrintEngine().PrnTextInFont(text, DataFace(), size, F(x), F(y), F(width), colour, fontStyle,
                              align, 0);
}

std::string ValueText(const TChartRec& c, double value, double step, bool money) {
  if (c.TimeAxis) return MinutesToTimeText(static_cast<std::int32_t>(std::lround(value)));
  if (money) return CentsToMoney(static_cast<std::int32_t>(std::lround(value)));
  if (step != std::floor(step)) return fmt::format("{:.2f}", value);
  return std::to_string(std::lround(value));
}

// A line in a series' colour and pen; yellow and the light yellows print thicker in
// colour, and plain yellow gets a dotted overlay so it shows on white paper.
void SeriesLine(const TChartSeries& s, double x1, double y1, double x2, double y2) {
  TPrintEngine& e = PrintEngine();
  const bool light = e.Enable_Color && LightColour(s.Colour);
  e.PrnPenLineBetween(s.Colour, s.PenStyle, F(x1), F(y1), F(x2), F(y2), light ? 0.025f : 0.01f);
  if (light && s.Colour == 0x00FFFF)
    e.PrnPenLineBetween(kBlack, 2, F(x1), F(y1), F(x2), F(y2), 0.01f);
}

void LegendEntry(const TChartSeries& s, double x, double y) {
  TPrintEngine& e = PrintEngine();
  if (s.Type == kChartBar) {
    e.PrnBox(s.Colour, s.Colour, F(x), F(y - 0.075), 0.25f, 0.15f, 0);
  } else {
    const bool light = e.Enable_Color && LightColour(s.Colour);
    e.PrnPenLineBetween(s.Colour, s.PenStyle, F(x), F(y), F(x + 0.35), F(y), 0.03f);
    if (light && s.Colour == 0x00FFFF)
      e.PrnPenLineBetween(kBlack, 2, F(x), F(y), F(x + 0.35), F(y), 0.01f);
    if (s.CircleMarkers)
      e.PrnCircleCentered(kBlack, s.Colour, F(x + 0.175), F(y), 0.08f, F(kBoxPen));
    else
      e.PrnSquareCentered(kBlack, s.Colour, F(x + 0.175), F(y), 0.07f, F(kBoxPen));
  }
  Label(s.Legend, x + 0.32 + (s.Type == kChartBar ? 0 : 0.1), y - 0.07, 4.0, kAlignLeft, 9);
}

void DrawLegend(const TChartRec& c) {
  TPrintEngine& e = PrintEngine();
  const int count = std::min<int>(c.SeriesCount, kChartSeries);
  const bool twoColumns = c.Width >= 5;
  const int firstColumn = twoColumns ? (count + 1) / 2 : count;
  const double top = c.Top + c.Height - c.LegendHeight + 0.26;
  double x = c.Left + 0.2;
  double widest = 0;
  for (int i = 1; i <= count; ++i) {
    const TChartSeries& s = c.Series[static_cast<std::size_t>(i)];
    const int row = i <= firstColumn ? i - 1 : i - 1 - firstColumn;
    if (i == firstColumn + 1) x = c.Left + 0.2 + widest + 0.25;
    LegendEntry(s, x, top + 0.16 * row);
    e.PrnMeasureText(s.Legend, DataFace(), 9);
    widest = std::max(widest, 0.42 + static_cast<double>(e.TextWidthIn));
  }
}

void DrawAxes(const TChartRec& c) {
  TPrintEngine& e = PrintEngine();
  const double plotLeft = c.Left + c.PlotLeft;
  const double plotTop = c.Top + c.PlotTop;
  const double plotBottom = plotTop + c.PlotHeight;
  if (c.Horizontal) {
    e.PrnLine(true, F(plotLeft), F(plotBottom), F(c.PlotWidth), F(kAxisThickness));
    e.PrnLine(false, F(c.Left + c.CategoryOrigin), F(plotTop), F(c.PlotHeight), F(kAxisThickness));
    if (std::fabs(c.CategoryOrigin - c.PlotLeft) > kSlack)
      e.PrnLine(false, F(plotLeft), F(plotTop), F(c.PlotHeight), F(kAxisThickness));
    return;
  }
  const double originY = c.Top + c.ValueOrigin;
  e.PrnLine(true, F(plotLeft), F(originY), F(c.PlotWidth), F(kAxisThickness));
  if (std::fabs(originY - plotBottom) > kSlack)
    e.PrnLine(true, F(plotLeft), F(plotBottom), F(c.PlotWidth), F(kAxisThickness));
  if (c.TopAxis) e.PrnLine(true, F(plotLeft), F(plotTop), F(c.PlotWidth), F(kAxisThickness));
  e.PrnLine(false, F(c.Left + c.CategoryOrigin), F(plotTop), F(c.PlotHeight), F(kAxisThickness));
  if (std::fabs(c.CategoryOrigin - c.PlotLeft) > kSlack)
    e.PrnLine(false, F(plotLeft), F(plotTop), F(c.PlotHeight), F(kAxisThickness));
}

void DrawCategoryLabels(const TChartRec& c) {
  TPrintEngine& e = PrintEngine();
  const double plotLeft = c.Left + c.PlotLeft;
  const double plotTop = c.Top + c.PlotTop;
  const double plotBottom = plotTop + c.PlotHeight;
  if (c.Horizontal) {
    for (int n = 1; n <= c.Categories; ++n) {
      const double y = plotBottom - n * c.CategoryStep;
      e.PrnLine(true, F(c.Left + c.CategoryOrigin - c.TickLength), F(y), F(c.TickLength), 0.005f);
      Label(std::to_string(n), c.Left, y + c.CategoryStep / 2 - 0.07, 0.4, kAlignRight, 9);
    }
    return;
  }
  Label(c.CategoryTitle, c.Left, plotBottom + 0.03, c.PlotLeft - 0.05, kAlignRight, 9,
        kCategoryTitleColour, kFontItalic);
  if (c.TopAxis)
    Label(c.CategoryTitle, c.Left, plotTop - 0.18, c.PlotLeft - 0.05, kAlignRight, 9,
          kCategoryTitleColour, kFontItalic);
  const double originY = c.Top + c.ValueOrigin;
  const bool everyNumber = c.CategoryStep > 0.15 + kSlack;
  const double labelWidth = c.CentredLabels ? c.CategoryStep : 0.4;
  for (int slot = 0; slot < c.Categories; ++slot) {
    const int number = c.FirstCategoryNumber + slot;
    const double left = plotLeft + slot * c.CategoryStep;
    const double right = left + c.CategoryStep;
    if (!c.AlternateTicks || number % 2 == 0) {
      const double half = c.TickLength / 2;
      e.PrnLine(false, F(right), F(originY - half), F(c.TickLength), 0.005f);
      if (std::fabs(originY - plotBottom) > kSlack)
        e.PrnLine(false, F(right), F(plotBottom - half), F(c.TickLength), 0.005f);
      if (c.TopAxis) e.PrnLine(false, F(right), F(plotTop - half), F(c.TickLength), 0.005f);
    }
    if (!everyNumber && number % 2 == 0) continue;
    const std::string text = std::to_string(number);
    Label(text, left, plotBottom + 0.03, labelWidth, kAlignCentre, 9);
    if (c.TopAxis) Label(text, left, plotTop - 0.18, labelWidth, kAlignCentre, 9);
  }
}

void DrawValueLabels(TChartRec& c) {
  TPrintEngine& e = PrintEngine();
  const double plotLeft = c.Left + c.PlotLeft;
  const double plotTop = c.Top + c.PlotTop;
  const double plotBottom = plotTop + c.PlotHeight;
  const double labels = std::max(1.0, std::round(c.PlotHeight / 0.19));
  const double step = ChartNiceStep(c.ValueRange / labels, c.TimeAxis);
  if (c.Horizontal) {
    c.ValueLabelStep = step * c.PlotWidth / c.ValueRange;
    const double axisY = c.Top + c.ValueOrigin;
    const double originX = c.Left + c.CategoryOrigin;
    auto mark = [&](double x, double value) {
      e.PrnLine(false, F(x), F(axisY), 0.06f, 0.005f);
      Label(ValueText(c, value, step, c.MoneyAxis && value >= 0), x - 0.2, axisY + 0.1, 0.4,
            kAlignCentre, 9);
    };
    for (int k = 0; originX + k * c.ValueLabelStep <= plotLeft + c.PlotWidth + kSlack; ++k)
      mark(originX + k * c.ValueLabelStep, k * step);
    for (int k = 1; originX - k * c.ValueLabelStep >= plotLeft - kSlack; ++k)
      mark(originX - k * c.ValueLabelStep, -k * step);
    return;
  }
  c.ValueLabelStep = c.PlotHeight * step / c.ValueRange;
  const double originY = c.Top + c.ValueOrigin;
  const double axisX = c.Left + c.CategoryOrigin;
  auto mark = [&](double y, double value, bool money) {
    e.PrnLine(true, F(axisX - 0.06), F(y), 0.06f, 0.005f);
    Label(ValueText(c, value, step, money), plotLeft - 0.45, y - 0.08, 0.37, kAlignRight, 9);
    if (c.ValueGrid) e.PrnColorLine(true, kSilver, F(plotLeft), F(y), F(c.PlotWidth), 0.001f);
  };
  // Upward from the origin: from the minimum when it is above 0; a time axis counts
  // down from its end, which sits at the bottom.
  const double first = c.TimeAxis ? c.ValueMaximum : c.ValueMinimum > 0 ? c.ValueMinimum : 0;
  const double direction = c.TimeAxis ? -1 : 1;
  for (int k = 0; originY - k * c.ValueLabelStep >= plotTop - kSlack; ++k)
    mark(originY - k * c.ValueLabelStep, first + direction * k * step, c.MoneyAxis);
  for (int k = 1; originY + k * c.ValueLabelStep <= plotBottom + kSlack; ++k)
    mark(originY + k * c.ValueLabelStep, -k * step, false);
}

}  // namespace

double ChartNiceStep(double raw, bool timeAxis) {
  if (timeAxis) {
    for (int s : kTimeSteps)
      if (s >= raw) return s;
    return 240;
  }
  static constexpr double kSteps[] = {0.25, 0.5, 1, 2, 5, 10, 20, 25, 50, 100, 200, 500};
  for (double s : kSteps)
    if (raw < s) return s;
  // Beyond the table the steps go on 1, 2, 5 times a power of ten.
  double power = 1000;
  for (;;) {
    for (double m : {1.0, 2.0, 5.0})
      if (raw < m * power) return m * power;
    power *= 10;
  }
}

void InitChart(TChartRec& c) {
  c = TChartRec{};
  for (int i = 1; i <= kChartSeries; ++i) {
    TChartSeries& s = c.Series[static_cast<std::size_t>(i)];
    s = TChartSeries{};
    s.Number = i;
    s.Colour = kSeriesColours[i - 1];
  }
}

bool ChartSetSeries(TChartRec& c, int index, std::uint8_t type, std::string_view legend,
                    std::uint8_t penStyle, bool circleMarkers, TColor colour) {
  if (index == 1) {
    c.SeriesCount = 1;
  } else if (index > 0) {
    index = std::min(index, kChartSeries);
    c.SeriesCount = static_cast<std::uint8_t>(std::max<int>(c.SeriesCount, index));
  } else {
    c.SeriesCount = static_cast<std::uint8_t>(std::min(c.SeriesCount + 1, kChartSeries));
    index = c.SeriesCount;
  }
  TChartSeries& s = c.Series[static_cast<std::size_t>(index)];
  s.Number = c.SeriesCount;
  s.Type = type;
  s.Legend = std::string(legend.substr(0, 50));
  s.PenStyle = penStyle;
  s.CircleMarkers = circleMarkers;
  s.Colour = colour;
  s.Hidden = false;
  return circleMarkers;
}

void DrawChart(TChartRec& c) {
  TPrintEngine& e = PrintEngine();
  c.LeftMargin = c.RightMargin = c.TopMargin = 0.1;
  const int legendRows = c.Width >= 5 ? (c.SeriesCount + 1) / 2 : c.SeriesCount;
  c.LegendHeight = c.ShowLegend ? 0.3 + 0.16 * legendRows : 0.3;
  c.ThirdMark = 1;
  c.CategoryLabels = c.CentredLabels = c.ValueGrid = true;
  c.TickLength = 0.1;
  c.Hundred = 100;
  c.DrawnMark = 1;
  if (c.TimeAxis) {
    c.ValueLabelWidth = 0.6;
    c.ValueMinimum = TimeToMinutes(c.StartTime);
    c.ValueMaximum = c.ValueMinimum + MinutesBetween(c.StartTime, c.EndTime);
  } else {
    c.ValueLabelWidth = c.MoneyAxis ? 0.6 : 0.4;
  }
  e.PrnBox(kBlack, kWhite, F(c.Left), F(c.Top), F(std::max(c.Width, 3.5)), F(c.Height), 0.005f);

  if (c.TopAxis) c.TopMargin += 0.25;
  c.PlotHeight = c.Height - c.TopMargin - c.LegendHeight;
  c.PlotLeft = c.LeftMargin + c.ValueLabelWidth;
  c.PlotTop = c.TopMargin;
  c.PlotWidth = c.Width - c.LeftMargin - c.RightMargin - c.ValueLabelWidth;
  c.ValueRange = c.ValueMaximum - c.ValueMinimum;
  // An axis without a span cannot be scaled: it is drawn around 0 instead.
  if (c.ValueRange < 1) {
    c.ValueMinimum = -50;
    c.ValueMaximum = 50;
    c.ValueRange = 100;
  }
  const int categories = std::max<int>(1, c.Categories);
  if (c.Horizontal) {
    c.ValueOrigin = c.PlotTop + c.PlotHeight;
    c.CategoryOrigin = c.PlotLeft - c.ValueMinimum / c.ValueRange * c.PlotWidth;
    c.CategoryStep = c.PlotHeight / categories;
    c.ValueScale = c.PlotWidth / c.ValueRange;
  } else {
    c.ValueOrigin = c.ValueMinimum > 0 ? c.PlotTop + c.PlotHeight
                                       : c.PlotTop + c.PlotHeight * c.ValueMaximum / c.ValueRange;
    c.CategoryOrigin = c.PlotLeft;
    c.CategoryStep = c.PlotWidth / categories;
    c.ValueScale = c.PlotHeight / c.ValueRange;
    if (c.CategoryStep > 0.5) {
      c.CategoryStep = 0.5;
      c.PlotWidth = categories * 0.5;
    }
  }
  DrawAxes(c);
  if (c.ShowLegend) DrawLegend(c);
  if (c.CategoryLabels) DrawCategoryLabels(c);
  DrawValueLabels(c);
}

void ChartPlotPoint(TChartRec& c, int series, int n, double value) {
  if (series < 1 || series > kChartSeries) return;
  const TChartSeries& s = c.Series[static_cast<std::size_t>(series)];
  if (n == 1) {
    c.PreviousCategory = 1;
    c.PreviousValue = value;
  }
  if (n < 1 || n > c.Categories || (c.DoubleSlots && 2 * n > c.Categories)) return;
  value = std::min(value, c.ValueMaximum);
  if (value < c.ValueMinimum) return;
  if (value == 0 && !c.PlotZeros) {
    // A skipped zero breaks the line: the next point has nothing to join.
    c.PreviousCategory = n;
    c.PreviousValue = 0;
    return;
  }
  TPrintEngine& e = PrintEngine();
  double width = c.CategoryStep;
  double offset = 0;
  double step = c.CategoryStep;
  if (c.GroupedBars && s.Type == kChartBar && c.SeriesCount > 0) {
    width = c.CategoryStep / c.SeriesCount;
    offset = (s.Number - 1) * width;
  }
  if (c.DoubleSlots) {
    width *= 2;
    offset *= 2;
    step *= 2;
  }
  auto measured = [&](double v) { return c.ValueMinimum > 0 ? v - c.ValueMinimum : v; };
  const double slotLeft = c.Left + c.CategoryOrigin + (n - 1) * step + offset;

  if (c.Horizontal) {
    const double slotTop = c.Top + c.ValueOrigin - n * step + offset;
    const double x0 = c.Left + c.CategoryOrigin;
    const double x1 = x0 + measured(value) * c.ValueScale;
    if (s.Type == kChartBar)
      e.PrnBox(kNoFill, s.Colour, F(std::min(x0, x1)), F(slotTop), F(std::fabs(x1 - x0)), F(width),
               0);
    return;
  }
  const double originY = c.Top + c.ValueOrigin;
  auto yOf = [&](double v) { return originY - measured(v) * c.ValueScale; };
  const double y = yOf(value);
  const double middle = slotLeft + width / 2;
  switch (s.Type) {
    case kChartBar:
      e.PrnBox(kBlack, s.Colour, F(slotLeft), F(std::min(y, originY)), F(width),
               F(std::fabs(originY - y)), F(kBoxPen));
      break;
    case kChartLevel:
      e.PrnBox(s.Colour, s.Colour, F(slotLeft), F(y - 0.01), F(width), 0.02f, 0);
      break;
    default:
      break;
  }
  if ((s.Type == kChartLine || s.Type == kChartLineMarkers) && n >= 2) {
    if (c.PreviousValue != 0 || c.PlotZeros) {
      const double previousMiddle =
          c.Left + c.CategoryOrigin + (c.PreviousCategory - 1) * step + offset + width / 2;
      SeriesLine(s, previousMiddle, yOf(c.PreviousValue), middle, y);
    }
    c.PreviousCategory = n;
    c.PreviousValue = value;
  }
  if (s.Type == kChartMarkers || s.Type == kChartLineMarkers) {
    const TColor pen = s.Type == kChartLineMarkers ? kBlack : s.Colour;
    if (s.CircleMarkers)
      e.PrnCircleCentered(pen, s.Colour, F(middle), F(y), 0.06f, F(kBoxPen));
    else
      e.PrnSquareCentered(pen, s.Colour, F(middle), F(y), 0.04f, F(kBoxPen));
  }
}

void ChartAddSeriesValues(TChartRec& c, int series, std::span<const std::int32_t> values,
                          int count) {
  if (series < 1 || series > kChartSeries || c.Series[static_cast<std::size_t>(series)].Hidden)
    return;
  count = std::min<int>(count, static_cast<int>(values.size()) - 1);
  for (int n = 1; n <= count; ++n)
    ChartPlotPoint(c, series, n, values[static_cast<std::size_t>(n)]);
}

void SetupTimeChart(TChartRec& c, int rows, double top, double left, double height, double width,
                    TDateTime start, TDateTime end) {
  c.AlternateTicks = true;
  c.GroupedBars = false;
  c.Horizontal = false;
  c.SeriesCount = 0;
  c.ShowLegend = true;
  c.DoubleSlots = false;
  c.Top = top;
  c.Left = left;
  c.Height = height;
  c.Width = width;
  c.FirstCategoryNumber = 1;
  c.Categories = static_cast<std::int16_t>(std::clamp(rows, 1, 32767));
  c.CategoryTitle = "Lanes";
  c.TopAxis = true;
  c.StartTime = start;
  c.EndTime = end <= start ? end + 1 : end;
  c.TimeAxis = true;
  DrawChart(c);
}

void ChartTimeBar(TChartRec& c, int row, int span, TColor textColour, TColor fill,
                  std::string_view caption, TDateTime start, TDateTime end) {
  std::int32_t s = TimeToMinutes(start);
  if (s < c.ValueMinimum) s += 1440;
  if (s > c.ValueMaximum) return;
  const std::int32_t d = MinutesBetween(start, end);
  if (row < 1 || row > c.Categories || (c.DoubleSlots && 2 * row > c.Categories)) return;
  const int rows = std::max(1, std::min(c.Categories - row + 1, span));
  const double rowWidth = c.CategoryStep * (c.DoubleSlots ? 2 : 1);
  const double x = c.Left + c.PlotLeft + (row - 1) * rowWidth;
  const double y = c.Top + c.PlotTop + (s - c.ValueMinimum) * c.ValueScale;
  const double w = rows * rowWidth;
  TPrintEngine& e = PrintEngine();
  e.PrnBox(kBlack, fill, F(x), F(y), F(w), F(d * c.ValueScale), F(kBoxPen));
  e.LineSpacing = 0.8f;
  e.PrnParaBeginEx("Arial", 10, textColour, false, kAlignLeft, false, kFontBold | kFontItalic,
                   F(std::max(0.6, w - 0.08)), F(y + 0.04), F(x + 0.04), 0, 0);
  e.PrnWrapText(caption, kFontBold | kFontItalic);
  e.LineSpacing = 1.0f;
}

}  // namespace nrx
