// The report styles delivered with the program: the 160 records of "nrx2k4.def",
// made from the program's own table of styles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/style_file.h"

namespace nrx {

// Style n at index n - 1. Pitch, line width and margin are left 0: the generator
// computes them when a style is first used.
std::array<TReportStyle, kStyleCount> FactoryReportStyles();
// The styles as the bytes of the factory style file, 64 bytes a style.
std::vector<std::uint8_t> FactoryStyleFileBytes();

}  // namespace nrx
