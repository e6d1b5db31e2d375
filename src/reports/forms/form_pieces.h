// Pieces the association forms share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "print/engine/paint_device.h"

namespace nrx {

// A green band down an instruction page's left edge with its white caption turned on
// its side, inside an outline across the page, from `y` for `height` inches.
void PrintInstructionBand(float y, float height, std::string_view caption);

// Lines flowing in Arial `size` from x at y, `width` inches wide, each on a new line; a
// line that wraps goes on `wrapIndent` further in.
void PrintFormLines(int size, float x, float y, float width, float wrapIndent,
                    std::initializer_list<const char*> lines, TColor colour = 0,
                    std::uint8_t style = 0);

}  // namespace nrx
