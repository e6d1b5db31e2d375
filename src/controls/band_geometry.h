// The designer band's geometry: its eight sizing handles, which zone a point falls
// in, the height/width ratios and how one mouse step of a drag changes the rubber
// rectangle. Kept apart from the widget so the size rules are plain arithmetic.
#pragma once

#include <array>

namespace nrx {

struct TBandRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TBandRect&) const = default;
};

// A handle's rectangle as left, top, right, bottom, edges included.
struct TBandHandle {
  int Left, Top, Right, Bottom;
};

// Handles 1..8 (index 0 is handle 1): corners and side middles, clockwise rows.
std::array<TBandHandle, 8> BandHandles(int width, int height, int handleSize);

// 0 for the body, else the first handle 1..8 holding the point.
int BandZone(int x, int y, int width, int height, int handleSize);

struct TBandRatios {
  double HeightToWidth = 1.0;
  double WidthToHeight = 1.0;
};
// A zero side counts as 1; a non-zero aspect ratio overrides the band's own.
TBandRatios BandRatios(int width, int height, double aspectRatio);

struct TBandDrag {
  TBandRect Rect;  // the rubber rectangle in the parent's coordinates
  int LastX = -1;  // the remembered mouse position in band coordinates
  int LastY = -1;
};

struct TBandLimits {
  int MinWidth = 10;
  int MinHeight = 10;
  bool Proportional = true;
  TBandRatios Ratios;
};

// One mouse move to (x, y) (band coordinates) while dragging zone 0..8.
void BandDragStep(TBandDrag& drag, int zone, int x, int y, const TBandLimits& limits);

// The framed control's bounds inside a band's bounds, and back.
TBandRect BandInner(const TBandRect& band);
TBandRect BandAround(const TBandRect& control);

}  // namespace nrx
