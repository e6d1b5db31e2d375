// Colour helpers of the print library: bytes of a colour value, colour ramps, greys for
// black-and-white pages, the report colours and the gradient fill.
#pragma once

#include <cstdint>

#include "print/engine/paint_device.h"

namespace nrx {

inline constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>(static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                             (static_cast<std::uint32_t>(b) << 16));
}

inline constexpr TColor kBlack = 0;
inline constexpr TColor kWhite = RGB(255, 255, 255);
inline constexpr TColor kBlue = RGB(0, 0, 255);
inline constexpr TColor kRed = RGB(255, 0, 0);
inline constexpr TColor kLime = RGB(0, 255, 0);
inline constexpr TColor kGreen = RGB(0, 128, 0);
inline constexpr TColor kAqua = RGB(0, 255, 255);
inline constexpr TColor kYellow = RGB(255, 255, 0);
inline constexpr TColor kFuchsia = RGB(255, 0, 255);
inline constexpr TColor kSilver = RGB(192, 192, 192);
inline constexpr TColor kPurple = RGB(128, 0, 128);
inline constexpr TColor kLightYellow = RGB(255, 255, 192);

// Report colours 1 to 10; any other number gives black.
TColor ReportColor(int n);

// Byte n (1 = lowest) of a 32-bit value.
std::uint8_t ByteOfColour(TColor value, int n);
TColor SetByteOfColour(TColor value, int n, std::uint8_t byte);

// Band `step` of a ramp from `first` (step 0) to `second` (step = steps).
TColor BlendColor(TColor first, TColor second, int steps, int step);
// (2 red + 3 green + blue) / 6 in all three colour bytes; the top byte stays.
TColor GrayColor(TColor colour);
// The grey a box or ellipse fill becomes on a black-and-white page.
TColor GrayFill(TColor fill);

// Fills the picture with two-colour bands two pixels wide: kind 1 left to right, 2 top
// to bottom, 3 edges to middle, any other all in the first colour.
void GradientFillImage(TBitmap32& image, TColor first, TColor second, int kind, int width,
                       int height);

// The picture pixel (0xXXRRGGBB) of a colour value (0x00BBGGRR) and back.
std::uint32_t PixelOfColor(TColor colour);
TColor ColorOfPixel(std::uint32_t pixel);

}  // namespace nrx
