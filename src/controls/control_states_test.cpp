#include "controls/control_states.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(CaptionedEditTest, LineAndCaptionPlaces) {
  EXPECT_EQ(18, CaptionLineY(15));  // 18.0
  EXPECT_EQ(16, CaptionLineY(13));  // 15.6 rounds up
  EXPECT_EQ(17, CaptionLineY(14));  // 16.8 rounds up
  EXPECT_EQ(19, CaptionLineY(16));  // 19.2 rounds down

  const struct {
    TAlignment alignment;
    int width, captionWidth, x;
  } cases[] = {
      {taLeftJustify, 100, 30, 2},
      {taRightJustify, 100, 30, 68},
      {taCenter, 100, 30, 35},
      {taCenter, 100, 31, 34},
      // A caption wider than the control: centred by halving toward zero.
      {taCenter, 20, 31, -5},
      {taRightJustify, 20, 31, -13},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.x, CaptionX(c.alignment, c.width, c.captionWidth))
        << c.alignment << " " << c.width << " " << c.captionWidth;
}

TEST(CaptionedEditTest, MinimumHeightHoldsLineAndCaption) {
  EXPECT_EQ(11 + 18 + 3, CaptionedEditMinHeight(lsFlat, 15, 11));
  EXPECT_EQ(11 + 18 + 3, CaptionedEditMinHeight(lsGroove, 15, -11));
  EXPECT_EQ(11 + 18 + 3, CaptionedEditMinHeight(lsBump, 15, 11));
  EXPECT_EQ(0, CaptionedEditMinHeight(lsNone, 15, 11));
}

TEST(CheckStatesTest, Toggling) {
  EXPECT_EQ(cbChecked, ToggledState(cbUnchecked));
  EXPECT_EQ(cbChecked, ToggledState(cbGrayed));
  EXPECT_EQ(cbUnchecked, ToggledState(cbChecked));

  EXPECT_EQ(ckUnchecked, ToggledMark(ckNone));
  EXPECT_EQ(ckChecked, ToggledMark(ckUnchecked));
  EXPECT_EQ(ckUnchecked, ToggledMark(ckChecked));
}

}  // namespace
}  // namespace nrx
