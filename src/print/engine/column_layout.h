// A column layout of the print library: 61 column styles (style 0 holds no column) and
// the counters the column-report engine keeps with them. Two program-wide instances
// live in the engine: the heading layout and the data layout.
#pragma once

#include <array>
#include <cstdint>

#include "print/engine/style_record.h"

namespace nrx {

inline constexpr int kMaxColumns = 60;
// The field separator of column texts and recorded item lines.
inline constexpr char kFieldSeparator = '\t';

struct TColumnLayout {
  std::int16_t RowHeightPx = 0;
  float RowHeight = 0;
  std::int16_t CurrentColumn = 0;
  std::int16_t CurrentRow = 1;
  std::int16_t ColumnCount = 0;
  std::int16_t SetCount = 1;
  std::int16_t LinesPerRow = 0;
  double SetWidth = 0;
  std::array<float, 10> SetOffsets{};
  std::array<TStyleRec, kMaxColumns + 1> Columns{};
  float SizeFactor = 1.0f;
  float DeepestY = 0;
  std::uint8_t AcrossFirst = 0;
  std::int16_t RowTotal = 0;
  std::int16_t RowsLeft = 0;
  std::int16_t RowsPerSet = 0;
  std::int32_t Spare = 0;
  std::int16_t CurrentSet = 1;
  std::int32_t UnitWidth = 700;
};

// Every column style becomes the default style at X 0 and Y 0; the counters as above.
void InitColumnLayout(TColumnLayout& layout, const TStyleRec& defaultStyle);

}  // namespace nrx
