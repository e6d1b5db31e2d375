#include "print/engine/colours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nrx {

TColor ReportColor(int n) {
  static constexpr std::array<TColor, 10> kColours = {
      RGB(255, 172, 34), RGB(198, 37, 19), RGB(84, 130, 255), RGB(0, 255, 0),   RGB(255, 128, 0),
      RGB(0, 255, 255),  RGB(255, 255, 0), RGB(255, 0, 255),  RGB(200, 255, 0), RGB(43, 207, 255)};
  if (n < 1 || n > 10) return kBlack;
  return kColours[static_cast<std::size_t>(n - 1)];
}

std::uint8_t ByteOfColour(TColor value, int n) {
  if (n < 1 || n > 4) return 0;
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * (n - 1)));
}

TColor SetByteOfColour(TColor value, int n, std::uint8_t byte) {
  if (n < 1 || n > 4) return value;
  const int shift = 8 * (n - 1);
  auto u = static_cast<std::uint32_t>(value);
  u = (u & ~(0xFFu << shift)) | (static_cast<std::uint32_t>(byte) << shift);
  return static_cast<TColor>(u);
}

TColor BlendColor(TColor first, TColor second, int steps, int step) {
  if (steps == 0) steps = 1;
  const int k = std::min(steps, step);
  TColor out = first;
  for (int n = 1; n <= 3; ++n) {
    const double a = ByteOfColour(first, n);
    const double b = ByteOfColour(second, n);
    const long v = std::lround(a + (b - a) / steps * k);
    out = SetByteOfColour(out, n, static_cast<std::uint8_t>(std::clamp(v, 0L, 255L)));
  }
  return out;
}

TColor GrayColor(TColor colour) {
  const int r = ByteOfColour(colour, 1);
  const int g = ByteOfColour(colour, 2);
  const int b = ByteOfColour(colour, 3);
  const auto grey = static_cast<std::uint8_t>((2 * r + 3 * g + b) / 6);
  TColor out = colour;
  for (int n = 1; n <= 3; ++n) out = SetByteOfColour(out, n, grey);
  return out;
}

TColor GrayFill(TColor fill) {
  auto grey = [](int v) { return RGB(v, v, v); };
  if (fill == kAqua) return grey(112);
  if (fill == ReportColor(1)) return grey(240);
  if (fill == kYellow) return grey(208);
  if (fill == kLime) return grey(176);
  if (fill == kLightYellow || fill == ReportColor(3)) return grey(224);
  if (fill == kFuchsia || fill == ReportColor(5)) return grey(144);
  if (fill == kRed) return grey(112);
  if (fill == kBlue || fill == ReportColor(2)) return grey(80);
  return fill;
}

std::uint32_t PixelOfColor(TColor colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

TColor ColorOfPixel(std::uint32_t pixel) {
  return RGB(static_cast<int>((pixel >> 16) & 0xFFu), static_cast<int>((pixel >> 8) & 0xFFu),
             static_cast<int>(pixel & 0xFFu));
}

namespace {

void FillBand(TBitmap32& image, int left, int top, int right, int bottom, TColor colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, image.Width);
  bottom = std::min(bottom, image.Height);
  const std::uint32_t p = PixelOfColor(colour);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) image.At(x, y) = p;
}

}  // namespace

void GradientFillImage(TBitmap32& image, TColor first, TColor second, int kind, int width,
                       int height) {
  if (image.Width != width || image.Height != height ||
      image.Pixels.size() != static_cast<std::size_t>(std::max(width, 0)) *
                                 static_cast<std::size_t>(std::max(height, 0))) {
    image.Width = std::max(width, 0);
    image.Height = std::max(height, 0);
    image.Pixels.assign(
        static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height), 0);
  }
  const int w = image.Width;
  const int h = image.Height;
  if (kind == 1) {
    const int n = (w + 1) / 2;
    for (int l = 1; l <= n - 1; ++l)
      FillBand(image, 2 * (l - 1), 0, 2 * l, h, BlendColor(first, second, n - 1, l - 1));
    FillBand(image, std::max(0, 2 * (n - 1)), 0, w, h, second);
  } else if (kind == 2) {
    const int n = (h + 1) / 2;
    for (int l = 1; l <= n - 1; ++l)
      FillBand(image, 0, 2 * (l - 1), w, 2 * l, BlendColor(first, second, n - 1, l - 1));
    FillBand(image, 0, std::max(0, 2 * (n - 1)), w, h, second);
  } else if (kind == 3) {
    const int n = (h + 1) / 2;
    const int m = (n - 1) / 2;
    for (int k = 1; k <= n - 1; ++k) {
      const TColor c =
          k <= m ? BlendColor(second, first, m - 1, k - 1) : BlendColor(first, second, m, k - m);
      FillBand(image, 0, 2 * (k - 1), w, 2 * k, c);
    }
    FillBand(image, 0, std::max(0, 2 * (n - 1)), w, h, second);
  } else {
    FillBand(image, 0, 0, w, h, first);
  }
}

}  // namespace nrx
