#include "support/qt_image_compare.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace nrx::test {
namespace {

// A 10x10 white picture with `count` pixels of the first row darkened by `by`.
QImage Page(int count = 0, int by = 0, QImage::Format format = QImage::Format_RGB32) {
  QImage image(10, 10, format);
  image.fill(Qt::white);
  for (int x = 0; x < count; ++x) image.setPixelColor(x, 0, QColor(255 - by, 255, 255 - by));
  return image;
}

QImage Load(const std::filesystem::path& p) {
  return QImage(QString::fromStdString(p.string()));
}

TEST(ImageCompare, ToleranceOfChannelAndShare) {
  const struct {
    int count, by;
    PixelTolerance tolerance;
    bool match;
  } cases[] = {
      {0, 0, {0, 0.0}, true},     // equal
      {1, 1, {0, 0.0}, false},    // one step is a difference without tolerance
      {1, 3, {3, 0.0}, true},     // within the channel tolerance
      {1, 4, {3, 0.0}, false},    // one step beyond it
      {2, 90, {0, 0.02}, true},   // 2 of 100 pixels allowed
      {3, 90, {0, 0.02}, false},  // 3 are too many
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.match, static_cast<bool>(ImagesMatch(Page(c.count, c.by), Page(), c.tolerance)))
        << c.count << " pixels by " << c.by;
  }
}

TEST(ImageCompare, ReportsCountLargestDifferenceAndPlace) {
  QImage actual = Page(3, 5);
  actual.setPixelColor(4, 7, QColor(255, 175, 255));

  const ImageDifference d = CompareImages(actual, Page(), 4);
  ::testing::AssertionResult r = ImagesMatch(actual, Page(), {4, 0.0});

  EXPECT_EQ(4, d.differing);
  EXPECT_EQ(100, d.total);
  EXPECT_EQ(80, d.largest);
  EXPECT_EQ(QPoint(0, 0), d.firstDiffering);
  ASSERT_FALSE(r);
  const std::string m = r.message();
  EXPECT_NE(m.find("4 of 100 pixels"), std::string::npos) << m;
  EXPECT_NE(m.find("largest difference is 80"), std::string::npos) << m;
}

TEST(ImageCompare, SizeMustMatchAndFormatDoesNot) {
  ::testing::AssertionResult r =
      ImagesMatch(Page(), QImage(10, 11, QImage::Format_RGB32), {255, 1});
  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("10x10"), std::string::npos) << r.message();
  EXPECT_NE(std::string(r.message()).find("10x11"), std::string::npos) << r.message();

  EXPECT_TRUE(ImagesMatch(Page(2, 40, QImage::Format_ARGB32), Page(2, 40, QImage::Format_RGB888),
                          {0, 0.0}));
}

class GoldenImage : public ::testing::Test {
 protected:
  GoldenPlaces Places(bool accept = false) const {
    return {folder_.Path() / "golden", folder_.Path() / "golden-actual", accept};
  }
  std::filesystem::path Golden() const { return folder_.Path() / "golden/pages/p1.png"; }
  std::filesystem::path Actual() const {
    return folder_.Path() / "golden-actual/pages/p1.png.actual.png";
  }
  TempFolder folder_;
};

TEST_F(GoldenImage, MissingFailsAndWritesTheActualPicture) {
  ::testing::AssertionResult r = MatchesGoldenImage(Page(1, 50), "pages/p1.png", {}, Places());

  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("missing"), std::string::npos) << r.message();
  EXPECT_FALSE(std::filesystem::exists(Golden()));
  EXPECT_TRUE(ImagesMatch(Load(Actual()), Page(1, 50), {}));
}

TEST_F(GoldenImage, AcceptThenCompareWithinAndBeyondTolerance) {
  ASSERT_TRUE(MatchesGoldenImage(Page(), "pages/p1.png", {}, Places(true)));
  EXPECT_TRUE(ImagesMatch(Load(Golden()), Page(), {}));

  ::testing::AssertionResult beyond =
      MatchesGoldenImage(Page(5, 60), "pages/p1.png", {10, 0.01}, Places());
  ASSERT_FALSE(beyond);
  EXPECT_NE(std::string(beyond.message()).find("5 of 100 pixels"), std::string::npos)
      << beyond.message();
  EXPECT_TRUE(ImagesMatch(Load(Actual()), Page(5, 60), {}));

  EXPECT_TRUE(MatchesGoldenImage(Page(5, 6), "pages/p1.png", {10, 0.0}, Places()));
  EXPECT_FALSE(std::filesystem::exists(Actual()));  // the stale one of the failure
}

}  // namespace
}  // namespace nrx::test
