#include "controls/band_geometry.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(BandGeometry, HandlesSitOnCornersAndSideMiddlesAndWinInOrder) {
  // A 100 x 60 band with 8-pixel handles.
  struct Case {
    int x, y, zone;
  } cases[] = {
      {0, 0, 1},   {8, 8, 1},    {50, 0, 2}, {46, 8, 2},  {99, 4, 3},
      {0, 30, 4},  {100, 34, 5}, {4, 60, 6}, {50, 56, 7}, {100, 60, 8},
      {50, 30, 0}, {9, 9, 0},    {45, 0, 0}, {54, 8, 2},  {55, 8, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.zone, BandZone(c.x, c.y, 100, 60, 8)) << c.x << "," << c.y;
  }
  // A band smaller than two handles: overlapping handles go to the lowest number.
  EXPECT_EQ(1, BandZone(6, 6, 10, 10, 8));
}

TEST(BandGeometry, RatiosUseOneForAZeroSideAndTheFixedRatioWhenGiven) {
  EXPECT_DOUBLE_EQ(0.5, BandRatios(100, 50, 0).HeightToWidth);
  EXPECT_DOUBLE_EQ(2.0, BandRatios(100, 50, 0).WidthToHeight);
  EXPECT_DOUBLE_EQ(40.0, BandRatios(0, 40, 0).HeightToWidth);
  EXPECT_DOUBLE_EQ(1.0 / 30, BandRatios(30, 0, 0).HeightToWidth);
  EXPECT_DOUBLE_EQ(0.75, BandRatios(100, 50, 0.75).HeightToWidth);
  EXPECT_DOUBLE_EQ(4.0 / 3, BandRatios(100, 50, 0.75).WidthToHeight);
}

// One step from a band at (10, 20) of 40 x 30 with the mouse pressed at (lx, ly).
TBandRect Step(int zone, int lx, int ly, int x, int y, bool proportional,
               TBandRect start = {10, 20, 40, 30}) {
  TBandDrag drag{start, lx, ly};
  TBandLimits limits;
  limits.Proportional = proportional;
  limits.Ratios = BandRatios(start.Width, start.Height, 0);
  BandDragStep(drag, zone, x, y, limits);
  return drag.Rect;
}

TEST(BandGeometry, EachZoneMovesOrSizesTheRubberRectangle) {
  struct Case {
    const char* what;
    int zone, lx, ly, x, y;
    bool proportional;
    TBandRect expected;
  } cases[] = {
      {"body moves", 0, 20, 15, 25, 10, true, {15, 15, 40, 30}},
      {"1 proportional grows up-left", 1, 0, 0, -4, -1, true, {6, 17, 44, 33}},
      {"1 free", 1, 0, 0, -4, -2, false, {6, 18, 44, 32}},
      {"2 top edge", 2, 20, 0, 20, -5, true, {10, 15, 40, 35}},
      {"3 free", 3, 40, 0, 50, 5, false, {10, 25, 50, 25}},
      {"4 left edge", 4, 0, 15, -6, 15, true, {4, 20, 46, 30}},
      {"5 right edge", 5, 40, 15, 52, 15, true, {10, 20, 52, 30}},
      {"5 stops at MinWidth", 5, 40, 15, -30, 15, true, {10, 20, 10, 30}},
      {"6 free", 6, 0, 30, 5, 40, false, {15, 20, 35, 40}},
      {"7 bottom edge", 7, 20, 30, 20, 3, true, {10, 20, 40, 10}},
      {"8 proportional keeps the ratio", 8, 40, 30, 70, 45, true, {10, 20, 60, 45}},
      {"8 free", 8, 40, 30, 70, 45, false, {10, 20, 70, 45}},
      {"8 below the minimum does nothing", 8, 40, 30, 5, 5, false, {10, 20, 40, 30}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, Step(c.zone, c.lx, c.ly, c.x, c.y, c.proportional)) << c.what;
  }
}

TEST(BandGeometry, TheLeftEdgeIsStrictAtMinWidthWhereTheCornerIsNot) {
  // A band 14 wide: narrowing by 4 reaches MinWidth (10) exactly.
  const TBandRect start{10, 20, 14, 14};
  EXPECT_EQ(start, Step(4, 0, 7, 4, 7, false, start));
  EXPECT_EQ((TBandRect{13, 20, 11, 14}), Step(4, 0, 7, 3, 7, false, start));
  EXPECT_EQ((TBandRect{14, 20, 10, 14}), Step(1, 0, 0, 4, 0, false, start));
  EXPECT_EQ((TBandRect{14, 24, 10, 10}), Step(1, 0, 0, 4, 0, true, start));
}

TEST(BandGeometry, TheLeftEdgeRemembersTheMouseOnlyWhenItMoved) {
  TBandDrag drag{{10, 20, 14, 14}, 0, 7};
  TBandLimits limits;
  BandDragStep(drag, 4, 4, 7, limits);  // refused: the remembered point stays
  EXPECT_EQ(0, drag.LastX);
  BandDragStep(drag, 4, 2, 7, limits);  // accepted from the old point: 2 narrower
  EXPECT_EQ((TBandRect{12, 20, 12, 14}), drag.Rect);
  EXPECT_EQ(2, drag.LastX);
}

TEST(BandGeometry, TheControlSitsOnePixelInsideItsBand) {
  const TBandRect control{5, 6, 70, 40};
  EXPECT_EQ((TBandRect{4, 5, 72, 42}), BandAround(control));
  EXPECT_EQ(control, BandInner(BandAround(control)));
}

}  // namespace
}  // namespace nrx
