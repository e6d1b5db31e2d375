#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "foundation/font_set_file.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::FakePaintDevice;
using test::PrintEngineTest;

// Pictures of given sizes; a picture named "huge" is refused as over the limit.
class FakePictures final : public IPictureLoader {
 public:
  bool PictureSize(const std::string& path, int& w, int& h, std::string& error) override {
    if (!Known(path, error)) return false;
    w = sizes[Name(path)].first;
    h = sizes[Name(path)].second;
    return true;
  }
  bool LoadPicture(const std::string& path, TBitmap32& picture, std::string& error) override {
    if (!Known(path, error)) return false;
    const auto [w, h] = sizes[Name(path)];
    picture.Width = w;
    picture.Height = h;
    picture.Pixels.assign(static_cast<std::size_t>(w * h), 0xFF000000u);
    for (int x = 0; x < w; ++x)
      picture.Pixels[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>(x);
    return true;
  }
  std::map<std::string, std::pair<int, int>> sizes;

 private:
  static std::string Name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
  }
  bool Known(const std::string& path, std::string& error) {
    if (sizes.count(Name(path)) == 0) {
      error = "The picture " + path + " is too large to print.";
      return false;
    }
    return true;
  }
};

class Pictures : public PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetPictureLoader(&pictures);
    pictures.sizes = {{"wide.png", {400, 200}}, {"logo.png", {300, 100}}};
    for (const char* name : {"wide.png", "logo.png", "huge.png"})
      std::ofstream(folder.Path() / name) << "picture";
  }
  std::string PathOf(const char* name) const { return (folder.Path() / name).string(); }

  FakePictures pictures;
  test::TempFolder folder;
};

TEST_F(Pictures, AMissingSideFollowsThePicturesProportions) {
  StartRecording();
  engine().PrnPicture(PathOf("wide.png"), 1, 1, 2, 0);
  const TRecItem item = Item(0);
  EXPECT_EQ(item.Text, "LLPIX" + PathOf("wide.png"));
  EXPECT_FLOAT_EQ(item.Width, 2);
  EXPECT_FLOAT_EQ(item.Height, 1);
}

TEST_F(Pictures, AMirroredLogoIsCentredOnItsX) {
  StartRecording();
  engine().PrnLogoPicture(PathOf("logo.png"), TPictureOptions{}, 4, 1, -3, 1);
  const TRecItem item = Item(0);
  EXPECT_FLOAT_EQ(item.Width, -3) << "mirrored";
  EXPECT_FLOAT_EQ(item.Height, 1);
  EXPECT_FLOAT_EQ(item.X, 5.5f) << "a mirrored picture extends left of its X";
  EXPECT_FLOAT_EQ(static_cast<float>(engine().LastPicture.X), 2.5f);

  FakePaintDevice page(100);
  page.info.PrintableWidth = 850;
  page.info.PrintableHeight = 1100;
  engine().PrnRenderPageTo(1, page, 1);
  const auto drawn = page.Calls("bitmap ");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], "bitmap 276,125 576,225 300x100");
  EXPECT_EQ(page.lastBitmap.Pixels[0], 299u) << "the picture is flipped";
}

TEST_F(Pictures, PageConditionsApplyOnceTheReportIsComplete) {
  StartRecording();
  TPrintEngine& e = engine();
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) e.PrnStartNewPage(false);
    e.PrnPictureOpt(PathOf("wide.png"), TPictureOptions{}, 99, 1, 1, 2, 1);
  }
  FakePaintDevice page(96);
  page.info.PrintableWidth = 816;
  page.info.PrintableHeight = 1056;
  auto drawnOn = [&](int n) {
    page.calls.clear();
    e.PrnRenderPageTo(n, page, 1);
    return page.Calls("bitmap ").size();
  };
  e.TotalPages = 3;
  EXPECT_EQ(drawnOn(1), 1u) << "while recording, every page";
  e.PrnCloseReportPreview(false, 'B');
  EXPECT_EQ(drawnOn(1), 0u);
  EXPECT_EQ(drawnOn(2), 0u);
  EXPECT_EQ(drawnOn(3), 1u) << "the last page only";
}

TEST_F(Pictures, APictureThatCannotBeReadIsReportedOnceAndNotDrawn) {
  StartRecording();
  engine().PrnPicture(PathOf("huge.png"), 1, 1, 2, 2);
  engine().PrnPicture(PathOf("huge.png"), 1, 4, 2, 2);
  FakePaintDevice page(96);
  page.info.PrintableWidth = 816;
  page.info.PrintableHeight = 1056;
  engine().PrnRenderPageTo(1, page, 1);
  EXPECT_TRUE(page.Calls("bitmap ").empty());
  ExpectMessages({"The picture " + PathOf("huge.png") + " is too large to print."});
}

TEST_F(Pictures, HeaderPicturesOfTheGraphicsSetGoByPageGroup) {
  TFontGraphicsSet& set = FontGraphics().LeagueSet;
  set.Clear();
  // Entry 4 (first page) and entry 12 (last page): printed flag, name, width, height, left, top.
  for (const int e : {4, 12}) {
    const std::size_t at = 1022 + 79 * static_cast<std::size_t>(e);
    set.Set(At<std::uint8_t>{at}, std::uint8_t{1});
    set.Set(TextAt{at + 2, 59}, PathOf("wide.png"));
    set.Set(At<float>{at + 63}, 2.0f);
    set.Set(At<float>{at + 67}, 1.0f);
    set.Set(At<float>{at + 71}, 3.0f);
    set.Set(At<float>{at + 75}, 0.5f);
  }
  set.Set(At<std::uint8_t>{2628 + 16 * 12}, std::uint8_t{40});  // brightness of entry 12
  StartRecording();
  TPrintEngine& e = engine();
  e.HeaderPictures = true;
  e.PrnPageHeader();
  e.PrnStartNewPage(false);
  const TRecItem first = Item(e.Recording.PageFirst(1));
  EXPECT_EQ(first.PageCondition, 1);
  EXPECT_FLOAT_EQ(first.X, 3);
  EXPECT_FLOAT_EQ(first.Width, 2);
  const TRecItem last = Item(e.Recording.PageFirst(2));
  EXPECT_EQ(last.PageCondition, 99);
  EXPECT_EQ(last.Size, 40);
  set.Clear();
}

}  // namespace
}  // namespace nrx
