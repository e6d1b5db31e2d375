#include "controls/band_geometry.h"

#include <algorithm>
#include <cmath>

namespace nrx {

namespace {
int Round(double v) {
  return static_cast<int>(std::lround(v));
}
}  // namespace

std::array<TBandHandle, 8> BandHandles(int width, int height, int handleSize) {
  const int s = handleSize;
  const int h = s / 2;
  const int w = width;
  const int ht = height;
  return {{{0, 0, s, s},
           {w / 2 - h, 0, w / 2 + h, s},
           {w - s, 0, w, s},
           {0, ht / 2 - h, s, ht / 2 + h},
           {w - s, ht / 2 - h, w, ht / 2 + h},
           {0, ht - s, s, ht},
           {w / 2 - h, ht - s, w / 2 + h, ht},
           {w - s, ht - s, w, ht}}};
}

int BandZone(int x, int y, int width, int height, int handleSize) {
  const auto handles = BandHandles(width, height, handleSize);
  for (std::size_t i = 0; i < handles.size(); ++i) {
    const TBandHandle& r = handles[i];
    if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return int(i) + 1;
  }
  return 0;
}

TBandRatios BandRatios(int width, int height, double aspectRatio) {
  if (aspectRatio != 0.0) return {aspectRatio, 1.0 / aspectRatio};
  const double w = width == 0 ? 1.0 : width;
  const double h = height == 0 ? 1.0 : height;
  return {h / w, w / h};
}

void BandDragStep(TBandDrag& drag, int zone, int x, int y, const TBandLimits& limits) {
  TBandRect& r = drag.Rect;
  const int lx = drag.LastX;
  const int ly = drag.LastY;
  const double hw = limits.Ratios.HeightToWidth;
  const bool remember = zone != 5 && zone != 7 && zone != 8;
  switch (zone) {
    case 0:
      r.Left += x - lx;
      r.Top += y - ly;
      break;
    case 1:
      if (limits.Proportional && r.Width != 0) {
        const int dx = lx - x;
        if (r.Width + dx >= limits.MinWidth) {
          const int dh = Round(dx * hw);
          if (r.Height + dh >= limits.MinHeight) {
            r.Left -= dx;
            r.Top -= dh;
            r.Width += dx;
            r.Height += dh;
          }
        }
      } else {
        const int dy = ly - y;
        if (r.Height + dy >= limits.MinHeight) {
          r.Height += dy;
          r.Top -= dy;
        }
        const int dx = lx - x;
        if (r.Width + dx >= limits.MinWidth) {
          r.Width += dx;
          r.Left -= dx;
        }
      }
      break;
    case 2: {
      const int dy = ly - y;
      if (r.Height + dy > limits.MinHeight) {
        r.Height += dy;
        r.Top -= dy;
      }
      break;
    }
    case 3:
      if (limits.Proportional && r.Width != 0) {
        const int dh = Round((x - r.Width) * hw);
        if (r.Height + dh > limits.MinHeight && x > limits.MinWidth) {
          r.Height += dh;
          r.Top -= dh;
          r.Width = x;
        }
      } else {
        const int e = ly + r.Height - y;
        if (e >= limits.MinHeight) {
          r.Top += y - ly;
          r.Height = e;
        }
        if (x >= limits.MinWidth) r.Width = x;
      }
      break;
    case 4: {
      const int dx = lx - x;
      if (r.Width + dx > limits.MinWidth) {
        r.Width += dx;
        r.Left -= dx;
        drag.LastX = x;
        drag.LastY = y;
      }
      return;
    }
    case 5:
      r.Width = std::max(x, limits.MinWidth);
      break;
    case 6:
      if (limits.Proportional && r.Height != 0) {
        const int dx = lx - x;
        if (r.Width + dx > limits.MinWidth && y > limits.MinHeight) {
          r.Left -= dx;
          r.Width += dx;
          r.Height += Round(hw * dx);
        }
      } else {
        const int f = lx + r.Width - x;
        if (f >= limits.MinWidth) {
          r.Left += x - lx;
          r.Width = f;
        }
        if (y >= limits.MinHeight) r.Height = y;
      }
      break;
    case 7:
      r.Height = std::max(y, limits.MinHeight);
      break;
    case 8: {
      int nx = x;
      if (limits.Proportional && r.Height != 0) nx = Round(y * limits.Ratios.WidthToHeight);
      if (nx >= limits.MinWidth && y >= limits.MinHeight) {
        r.Width = nx;
        r.Height = y;
      }
      break;
    }
    default:
      return;
  }
  if (remember) {
    drag.LastX = x;
    drag.LastY = y;
  }
}

TBandRect BandInner(const TBandRect& band) {
  return {band.Left + 1, band.Top + 1, band.Width - 2, band.Height - 2};
}

TBandRect BandAround(const TBandRect& control) {
  return {control.Left - 1, control.Top - 1, control.Width + 2, control.Height + 2};
}

}  // namespace nrx
