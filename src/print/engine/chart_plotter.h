// The chart plotter: a framed chart with axes, scale labels, grid lines and a legend,
// and series of values plotted into it as bars, level marks, lines and point markers,
// all as ordinary print items in inches so a chart previews, prints and records like
// any other report. A second use is the time chart: rows across, the time of day down
// and one captioned box per booking. The caller owns the record (usually a local),
// fills it with InitChart, adjusts fields, draws it with DrawChart and then plots.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/dates.h"
#include "print/engine/paint_device.h"

namespace nrx {

// Series types.
inline constexpr std::uint8_t kChartBar = 1;
inline constexpr std::uint8_t kChartLevel = 2;
inline constexpr std::uint8_t kChartMarkers = 3;
inline constexpr std::uint8_t kChartLine = 4;
inline constexpr std::uint8_t kChartLineMarkers = 5;

inline constexpr int kChartSeries = 10;

struct TChartSeries {
  std::int32_t Number = 0;  // 1 to 10
  TColor Colour = 0;
  std::uint8_t Type = kChartLineMarkers;
  std::string Legend;          // up to 50 characters
  std::uint8_t PenStyle = 0;   // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  bool CircleMarkers = false;  // circles instead of squares
  bool Hidden = false;
};

// Positions and sizes in inches from the printable origin of the page area; offsets of
// the plot inside the frame.
struct TChartRec {
  std::array<TChartSeries, kChartSeries + 1> Series;         // entry 0 is not used
  double Top = 1.0, Left = 0.25, Height = 4.0, Width = 7.5;  // the frame (at least 3.5 wide)
  double Hundred = 100;
  std::uint8_t DrawnMark = 1;
  double TopMargin = 0.1, LegendHeight = 0.3, LeftMargin = 0.1, RightMargin = 0.1;
  std::int32_t FirstCategoryNumber = 1;
  // The value axis; minutes after midnight on a time chart.
  double ValueMinimum = 0, ValueMaximum = 300, ValueRange = 300;
  TDateTime StartTime = 8.0 / 24, EndTime = 1 + 2.0 / 24;
  bool TimeAxis = false;
  bool MoneyAxis = false;  // values in cents
  std::uint8_t ThirdMark = 1;
  double ValueLabelWidth = 0.4, ValueLabelStep = 0;
  bool ValueGrid = true;
  bool CategoryLabels = true;
  bool CentredLabels = true;
  bool AlternateTicks = true;  // ticks only at even category numbers
  double TickLength = 0.1;
  std::int16_t Categories = 20;  // category slots (points, lanes)
  bool DoubleSlots = false;      // each category takes two slots
  double PlotHeight = 0, PlotWidth = 0;
  double ValueOrigin = 0;     // value 0 (or the minimum), from the frame's top
  double CategoryOrigin = 0;  // start of the category axis, from the frame's left
  double PlotTop = 0, PlotLeft = 0;
  double CategoryStep = 0;       // inches per slot
  double ValueScale = 0;         // inches per value unit
  std::uint8_t SeriesCount = 1;  // series in the legend
  bool PlotZeros = false;
  bool GroupedBars = false;  // bar series share a slot side by side
  bool ShowLegend = true;
  bool Horizontal = false;              // categories run down, values across
  bool TopAxis = false;                 // the category axis repeated above the plot
  std::string CategoryTitle = "Lanes";  // up to 15 characters
  // The previous point of the line being drawn.
  std::int32_t PreviousCategory = 0;
  double PreviousValue = 0;
};

void InitChart(TChartRec& chart);
// Index 1 restarts the legend at one series, a higher index raises the count to it,
// 0 or less appends one (at most 10). Returns the circle-markers value.
bool ChartSetSeries(TChartRec& chart, int index, std::uint8_t type, std::string_view legend,
                    std::uint8_t penStyle, bool circleMarkers, TColor colour);
// Lays the chart out and draws its frame, axes, labels, grid and legend.
void DrawChart(TChartRec& chart);
// One value of a series at category n (from 1).
void ChartPlotPoint(TChartRec& chart, int series, int n, double value);
// values[1] to values[count] as categories 1 to count (values[0] is not used).
void ChartAddSeriesValues(TChartRec& chart, int series, std::span<const std::int32_t> values,
                          int count);
// Turns the record into a time chart of `rows` lanes from start to end (an end not
// after the start is on the next day) and draws it.
void SetupTimeChart(TChartRec& chart, int rows, double top, double left, double height,
                    double width, TDateTime start, TDateTime end);
// One booking box over `span` rows from `row`, with its caption wrapped inside.
void ChartTimeBar(TChartRec& chart, int row, int span, TColor textColour, TColor fill,
                  std::string_view caption, TDateTime start, TDateTime end);

// The value-label step for a raw step (range over the number of labels that fit).
double ChartNiceStep(double raw, bool timeAxis);

}  // namespace nrx
