#include "reports/standing/sheet_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "print/setup/font_graphics_record.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class SheetPicturesTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    for (const char* name : {"a.png", "b.png", "c.png"}) std::ofstream(File(name)) << "x";
  }
  std::string File(const char* name) const { return (dir.Path() / name).string(); }
  TPlacedPicture Picture(const char* name, float l, float t, float w, float h) const {
    TPlacedPicture p;
    p.File = File(name);
    p.Left = l;
    p.Top = t;
    p.Width = w;
    p.Height = h;
    return p;
  }

  test::TempFolder dir;
  TFontGraphicsSet set;
  TDesignerPage page;
};

TEST_F(SheetPicturesTest, SlotsSitAtTheirOffsetsInThePageKindsEntries) {
  EXPECT_EQ(4, PictureSlotEntry(1, 1));
  EXPECT_EQ(11, PictureSlotEntry(2, 4));
  EXPECT_EQ(12, PictureSlotEntry(3, 1));
  StorePageSlots(set, 2, {Picture("a.png", 1.5f, 2, 3, 4)});
  const std::size_t e = 1022 + 79 * 8;  // page kind 2, slot 1
  EXPECT_EQ(1, set.bytes[e]);
  EXPECT_EQ(std::uint8_t(File("a.png").size()), set.bytes[e + 2]);
  EXPECT_EQ(7, set.bytes[e + 62]);
  float f;
  std::memcpy(&f, &set.bytes[e + 63], 4);
  EXPECT_EQ(3.0f, f);
  std::memcpy(&f, &set.bytes[e + 71], 4);
  EXPECT_EQ(1.5f, f);
  std::memcpy(&f, &set.bytes[e + 75], 4);
  EXPECT_EQ(2.0f, f);
}

TEST_F(SheetPicturesTest, LoadingSkipsMissingFilesAndBringsSliversBack) {
  StorePageSlots(set, 1,
                 {Picture("a.png", -2.0f, 1, 1.9f, 1), Picture("gone.png", 1, 1, 1, 1),
                  Picture("b.png", 1, -3, 0.1f, 0.1f), Picture("c.png", 2, 3, 1, 2)});
  const std::vector<TPlacedPicture> loaded = LoadPageSlots(set, 1, page);
  ASSERT_EQ(3u, loaded.size());
  struct Expect {
    float l, t, w, h;
  } expected[] = {{0.25f, 1, 1.9f, 1}, {1, 0.25f, 0.25f, 0.25f}, {2, 3, 1, 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].l, loaded[i].Left) << i;
    EXPECT_EQ(expected[i].t, loaded[i].Top) << i;
    EXPECT_EQ(expected[i].w, loaded[i].Width) << i;
    EXPECT_EQ(expected[i].h, loaded[i].Height) << i;
  }
  // Storing the page drops the missing file and closes the gap.
  StorePageSlots(set, 1, loaded);
  EXPECT_EQ(File("c.png"), set.Get(font_graphics::PictureFile(PictureSlotEntry(1, 3))));
  EXPECT_EQ(0, set.Get(font_graphics::PicturePrinted(PictureSlotEntry(1, 4))));
}

TEST_F(SheetPicturesTest, ZoomingKeepsEverySlotAsItWas) {
  StorePageSlots(set, 3, {Picture("a.png", 0.37f, 1.13f, 2.71f, 1.9f)});
  const TFontGraphicsSet before = set;
  for (float scale = page.Scale; scale < 0.9f; scale = ZoomedIn(scale)) {
    TDesignerPage zoomed = page;
    zoomed.Scale = scale;
    StorePageSlots(set, 3, LoadPageSlots(set, 3, zoomed));
  }
  EXPECT_EQ(before.bytes, set.bytes);
  EXPECT_FLOAT_EQ(0.9f, ZoomedIn(0.9f));
  EXPECT_FLOAT_EQ(0.4f, ZoomedOut(0.4f));
  EXPECT_NEAR(0.35f, ZoomedOut(0.45f), 1e-6);
}

TEST_F(SheetPicturesTest, TheDesignerShowsTheFirstSecondOrLastPageThatExists) {
  struct {
    int kind, pages, shown;
  } const cases[] = {{1, 0, 1}, {2, 1, 1}, {3, 1, 1}, {2, 5, 2}, {3, 5, 5}, {1, 5, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(c.shown, DesignerShownPage(c.kind, c.pages)) << c.kind << " of " << c.pages;
}

TEST_F(SheetPicturesTest, APictureMovedOnThePageTakesItsInchesFromThePixels) {
  TPlacedPicture p = Picture("a.png", 1, 2, 2, 1);
  const TSheetPixelRect at = PictureOnPage(p, page);
  EXPECT_EQ((TSheetPixelRect{54, 97, 86, 43}), at);  // 43.2 pixels an inch
  PlacePicture(p, {at.Left + 43, at.Top, 5, at.Height}, page);
  EXPECT_NEAR(2.0f, p.Left, 0.03f);
  EXPECT_NEAR(2.0f, p.Top, 0.03f);
  EXPECT_EQ(kSmallestPictureIn, p.Width);
}

TEST_F(SheetPicturesTest, AFifthGraphicIsRefused) {
  EXPECT_TRUE(RoomForPicture(3));
  ExpectNoMessages();
  EXPECT_FALSE(RoomForPicture(4));
  ExpectMessages({"Graphics are limited to 4 per page"});
}

}  // namespace
}  // namespace nrx
