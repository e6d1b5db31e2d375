#include "reports/standing/sheet_switches.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/font_set_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

class SheetSwitchesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenLeague().Rules.Clear();
    FontGraphics().LeagueSet = TFontGraphicsSet{};
  }
};

TEST_F(SheetSwitchesTest, PressCountsAreClampedAndTheOtherFlagBitsKept) {
  Rules().Set(rules::PressSheetFlags, std::uint8_t{0x06});
  StoreSheetPressOptions({12000, -5, 25, 10, 10000, true, true, false});
  EXPECT_EQ(Rules().Get(rules::PressGameAbove), 9999);
  EXPECT_EQ(Rules().Get(rules::PressSeriesAbove), 0);
  EXPECT_EQ(Rules().Get(rules::PressPlaces), 20);
  EXPECT_EQ(Rules().Get(rules::PressTopPlaces), 10);
  EXPECT_EQ(Rules().Get(rules::PressTopAverages), 9999);
  EXPECT_EQ(Rules().Get(rules::PressSheetFlags), 0x07);
  EXPECT_EQ(Rules().Get(rules::PressByDivision), 1);
  EXPECT_EQ(Rules().Get(rules::PressBySex), 0);
  const TSheetPressOptions back = ReadSheetPressOptions();
  EXPECT_EQ(back.GameAbove, 9999);
  EXPECT_EQ(back.Places, 20);
  EXPECT_TRUE(back.Down && back.ByDivision && !back.BySex);

  StoreSheetPressOptions({1, 2, 3, 4, 5, false, false, true});
  EXPECT_EQ(Rules().Get(rules::PressSheetFlags), 0x06);
}

TEST_F(SheetSwitchesTest, SwitchesLandOnTheirBitsAndTheNameIsTrimmedAndCut) {
  SetSheetBriefHeadings(true);
  EXPECT_EQ(Rules().Get(rules::SheetFlags2), 0x0020);
  EXPECT_EQ(FontGraphics().LeagueSet.Get(font_graphics::CompactHeading), 1);
  EXPECT_TRUE(SheetBriefHeadings());
  SetSheetBriefHeadings(false);
  EXPECT_EQ(Rules().Get(rules::SheetFlags2), 0);
  EXPECT_EQ(FontGraphics().LeagueSet.Get(font_graphics::CompactHeading), 0);

  // Bits 13, 14 and 15 of the word at 850: the high byte's 0x20, 0x40 and 0x80.
  Rules().Set(rules::LeagueFlags5, std::uint8_t{0x08});
  SetSheetPicturesIncluded(2, true);
  EXPECT_EQ(Rules().Get(rules::LeagueFlags5), 0x48);
  SetSheetPicturesIncluded(3, true);
  SetSheetPicturesIncluded(2, false);
  EXPECT_EQ(Rules().Get(rules::LeagueFlags5), 0x88);
  EXPECT_TRUE(SheetPicturesIncluded(3));
  EXPECT_FALSE(SheetPicturesIncluded(1));

  EXPECT_EQ(StoreSheetLayoutName("  Friday night  "), "Friday night");
  EXPECT_EQ(Rules().Get(rules::SheetLayoutName), "Friday night");
  EXPECT_EQ(StoreSheetLayoutName(std::string(40, 'x')), std::string(31, 'x'));
}

}  // namespace
}  // namespace nrx
