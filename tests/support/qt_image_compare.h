// Pictures compared with a tolerance, for rendered pages: anti-aliasing and font
// hinting move a few pixels by a few steps between machines, so equality is too strict
// and a share of differing pixels says more than any single pixel.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>

#include <filesystem>

#include "support/golden_file.h"

namespace nrx::test {

struct PixelTolerance {
  int channel = 0;            // a channel may differ by this much (0..255) and still match
  double differingShare = 0;  // this share of the pixels (0..1) may differ by more
};

struct ImageDifference {
  long long differing = 0;  // pixels with a channel beyond the tolerance
  long long total = 0;
  int largest = 0;  // the largest difference of one channel over all pixels
  QPoint firstDiffering{-1, -1};
};

// Both images must have the same size; they are compared as premultiplied ARGB, so the
// stored format does not matter.
ImageDifference CompareImages(const QImage& actual, const QImage& expected, int channelTolerance);

::testing::AssertionResult ImagesMatch(const QImage& actual, const QImage& expected,
                                       PixelTolerance tolerance);

// The picture against a golden PNG (below tests/golden/ when relative). On a difference
// or a missing golden file the actual picture is written as <golden>.actual.png beside
// the build; with acceptance on the golden PNG is written instead.
::testing::AssertionResult MatchesGoldenImage(
    const QImage& actual, const std::filesystem::path& golden, PixelTolerance tolerance,
    const GoldenPlaces& places = GoldenPlaces::FromEnvironment());

}  // namespace nrx::test
