// The report styles on disk: 160 numbered styles of 64 bytes in four style files of
// 40 ("nrx2k4.ST1" .. "nrx2k4.ST4" in the system folder), with the factory styles in
// "nrx2k4.def" in the style folder, which is read and never written.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "foundation/record_image.h"

namespace nrx {

struct TReportStyle : RecordImage<64> {};

inline constexpr int kStyleCount = 160;
inline constexpr int kStylesPerFile = 40;

struct TReportStyles {
  std::array<TReportStyle, kStyleCount> Styles{};  // style n at index n - 1
  int CurrentStyle = 1;
  bool Loaded = false;
  bool StylesChanged = false;  // set by the styles screen when a style is edited
};

TReportStyles& ReportStyles();

std::filesystem::path StyleFilePath(int fileNumber);  // 1..4
std::filesystem::path FactoryStyleFilePath();

// n outside 1..160 becomes 1; loads the styles first when not yet loaded.
void SetCurrentReportStyle(int n);
void LoadReportStyles();
// Reads `count` styles from `first` on out of style file `fileNumber`. A missing file
// is created from the styles in memory; false then. A file that cannot be read whole
// is reported, copied beside itself as "<name>.bak" and rebuilt from the factory
// styles; when no copy can be made it is reported as damaged and left as it is.
bool ReadStyleBlock(int first, int count, int fileNumber);
// Writes the styles to their records of the style file, creating a missing file.
// 0 on success, -1 on failure (reported).
int WriteStyleBlock(int first, int count, int fileNumber);

}  // namespace nrx
