#include "print/engine/bitmap_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "print/engine/colours.h"

namespace nrx {

namespace {

struct Bgr {
  int b, g, r, x;
};

Bgr Split(std::uint32_t p) {
  return {static_cast<int>(p & 0xFFu), static_cast<int>((p >> 8) & 0xFFu),
          static_cast<int>((p >> 16) & 0xFFu), static_cast<int>((p >> 24) & 0xFFu)};
}

std::uint32_t Join(const Bgr& c) {
  auto u = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return u(c.b) | (u(c.g) << 8) | (u(c.r) << 16) | (u(c.x) << 24);
}

int Factor(int percent) {
  return static_cast<int>(std::lround(256.0 * percent / 100.0));
}

template <class F>
void EachPixel(TBitmap32& bitmap, F f) {
  for (auto& p : bitmap.Pixels) p = Join(f(Split(p)));
}

}  // namespace

void GrayscaleBitmap(TBitmap32& bitmap) {
  EachPixel(bitmap, [](Bgr c) {
    const int g = (2 * c.b + 3 * c.g + c.r) / 6;
    return Bgr{g, g, g, c.x};
  });
}

void LightenDarkenBitmap(TBitmap32& bitmap, int percent) {
  if (percent >= 0) {
    const int f = Factor(percent);
    EachPixel(bitmap, [f](Bgr c) {
      auto up = [f](int v) { return v + (((255 - v) * f) >> 8); };
      return Bgr{up(c.b), up(c.g), up(c.r), up(c.x)};
    });
  } else {
    const int f = Factor(-percent);
    EachPixel(bitmap, [f](Bgr c) {
      if (c.b + c.g + c.r >= 760) return c;
      auto down = [f](int v) { return v - ((f * v) >> 8); };
      return Bgr{down(c.b), down(c.g), down(c.r), c.x};
    });
  }
}

void InvertBitmap(TBitmap32& bitmap) {
  EachPixel(bitmap, [](Bgr c) {
    if ((c.b + 2 * c.g + c.r) / 4 >= 254) return c;
    return Bgr{255 - c.b, 255 - c.g, 255 - c.r, c.x};
  });
}

void FadeToGrayBitmap(TBitmap32& bitmap, int percent) {
  const int fa = Factor(percent);
  const int fb = Factor(100 - percent);
  EachPixel(bitmap, [fa, fb](Bgr c) {
    const int l = (c.b + 2 * c.g + c.r) / 4;
    auto f = [&](int v) { return ((fa * l) >> 8) + ((fb * v) >> 8); };
    return Bgr{f(c.b), f(c.g), f(c.r), c.x};
  });
}

void TintBitmap(TBitmap32& bitmap, int percent, TColor colour) {
  const int fa = Factor(percent);
  const int fb = Factor(100 - percent);
  const int cr = ByteOfColour(colour, 1);
  const int cg = ByteOfColour(colour, 2);
  const int cb = ByteOfColour(colour, 3);
  EachPixel(bitmap, [=](Bgr c) {
    const int l = (c.b + 2 * c.g + c.r) / 4;
    auto f = [&](int v, int k) {
      return ((fa * (l + ((k * (255 - l)) >> 8))) >> 8) + ((fb * v) >> 8);
    };
    return Bgr{f(c.b, cb), f(c.g, cg), f(c.r, cr), c.x};
  });
}

void ContrastBitmap(TBitmap32& bitmap, int percent) {
  if (percent == 0) return;
  if (percent < 0) {
    const double k = -percent / 100.0;
    const int d = static_cast<int>(std::lround(256.0 * (1.0 - k)));
    const int add = static_cast<int>(std::lround(255.0 * k));
    EachPixel(bitmap, [=](Bgr c) {
      auto f = [&](int v) { return ((d * v) >> 8) + (v >= 128 ? add : 0); };
      return Bgr{f(c.b), f(c.g), f(c.r), f(c.x)};
    });
  } else {
    const int f = Factor(percent);
    EachPixel(bitmap, [f](Bgr c) {
      if ((c.b + 2 * c.g + c.r) / 4 >= 255) return c;
      auto m = [f](int v) {
        return v >= 128 ? v - ((f * (v - 128)) >> 8) : v + (((127 - v) * f) >> 8);
      };
      return Bgr{m(c.b), m(c.g), m(c.r), c.x};
    });
  }
}

void PrnLightenDarkenBitmap(TBitmap32& bitmap, int percent) {
  LightenDarkenBitmap(bitmap, percent);
}

namespace {

template <class F>
void EachRow(TBitmap32& bitmap, int every, const TCancelCheck& cancelled, F f) {
  for (int y = 0; y < bitmap.Height; ++y) {
    if (y > 0 && y % every == 0 && cancelled && cancelled()) return;
    for (int x = 0; x < bitmap.Width; ++x) bitmap.At(x, y) = Join(f(Split(bitmap.At(x, y))));
  }
}

int Part(double share, double v) {
  return static_cast<int>(std::trunc(share * v));
}

}  // namespace

void PrnFadeToGrayBitmap(TBitmap32& bitmap, int percent, const TCancelCheck& cancelled) {
  const double p = percent / 100.0;
  EachRow(bitmap, 200, cancelled, [p](Bgr c) {
    const int g = (c.b + c.r + 2 * c.g) >> 2;
    auto f = [&](int v) { return Part(p, g) + Part(1.0 - p, v); };
    return Bgr{f(c.b), f(c.g), f(c.r), c.x};
  });
}

void PrnTintBitmap(TBitmap32& bitmap, int percent, TColor colour, const TCancelCheck& cancelled) {
  const double p = percent / 100.0;
  const int cr = ByteOfColour(colour, 1);
  const int cg = ByteOfColour(colour, 2);
  const int cb = ByteOfColour(colour, 3);
  EachRow(bitmap, 250, cancelled, [=](Bgr c) {
    const int h = (c.b + c.g + c.r) / 3;
    auto f = [&](int v, int k) { return Part(p, h + (255 - h) * k / 255.0) + Part(1.0 - p, v); };
    return Bgr{f(c.b, cb), f(c.g, cg), f(c.r, cr), c.x};
  });
}

}  // namespace nrx
