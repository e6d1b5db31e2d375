#include "print/ui/qt_picture_loader.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>

#include "support/temp_folder.h"

namespace nrx {
namespace {

// A picture red on its left half and blue on its right, written as a PNG.
std::string WriteTwoColourPicture(const test::TempFolder& folder, const char* name, int width,
                                  int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(0, 0, 255));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
  }
  const std::string path = (folder.Path() / name).string();
  EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
  return path;
}

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char ch : bytes) {
    crc ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG file whose header claims a picture of the given size and holds hardly any data.
std::string WriteHeaderOnlyPng(const test::TempFolder& folder, std::uint32_t width,
                               std::uint32_t height) {
  auto big32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  const std::string chunk =
      "IHDR" + big32(width) + big32(height) + std::string("\x08\x02\0\0\0", 5);
  // The reader tells the size once it meets the first data chunk.
  const std::string data = "IDAT" + std::string("\x78\x9c", 2);
  const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + big32(13) + chunk +
                            big32(Crc32(chunk)) + big32(2) + data + big32(Crc32(data));
  return folder.Write("huge.png", bytes).string();
}

TEST(PictureLoader, ReadsSizeAndPixelsWithRedInTheHighByteOfEachPixel) {
  test::TempFolder folder;
  const std::string path = WriteTwoColourPicture(folder, "logo.png", 40, 20);
  TQtPictureLoader loader;
  int width = 0;
  int height = 0;
  std::string error;
  ASSERT_TRUE(loader.PictureSize(path, width, height, error)) << error;
  EXPECT_EQ(width, 40);
  EXPECT_EQ(height, 20);

  TBitmap32 picture;
  ASSERT_TRUE(loader.LoadPicture(path, picture, error)) << error;
  ASSERT_EQ(picture.Width, 40);
  ASSERT_EQ(picture.Height, 20);
  EXPECT_EQ(picture.At(0, 0) & 0xFFFFFFu, 0xFF0000u);
  EXPECT_EQ(picture.At(39, 19) & 0xFFFFFFu, 0x0000FFu);
}

TEST(PictureLoader, LaysTransparentPartsOnWhite) {
  test::TempFolder folder;
  QImage image(4, 1, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  image.setPixel(0, 0, qRgba(0, 0, 0, 255));
  const std::string path = (folder.Path() / "cut.png").string();
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));

  TQtPictureLoader loader;
  TBitmap32 picture;
  std::string error;
  ASSERT_TRUE(loader.LoadPicture(path, picture, error)) << error;
  EXPECT_EQ(picture.At(0, 0) & 0xFFFFFFu, 0x000000u);
  EXPECT_EQ(picture.At(3, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(PictureLoader, PictureOverThePixelLimitIsRefusedNamingTheFile) {
  test::TempFolder folder;
  const std::string path = WriteTwoColourPicture(folder, "banner.png", 40, 20);
  struct Case {
    long long maxPixels;
    bool loads;
  };
  for (const Case& c : {Case{800, true}, Case{799, false}}) {
    SCOPED_TRACE("limit " + std::to_string(c.maxPixels));
    TQtPictureLoader loader(TPictureLimits{c.maxPixels, 256});
    TBitmap32 picture;
    int width = 0;
    int height = 0;
    std::string sizeError;
    std::string loadError;
    EXPECT_EQ(loader.PictureSize(path, width, height, sizeError), c.loads);
    EXPECT_EQ(loader.LoadPicture(path, picture, loadError), c.loads);
    if (!c.loads) {
      const std::string expected = "The picture \"" + path +
                                   "\" is too large to print (40 x 20 pixels; at most 799 pixels).";
      EXPECT_EQ(sizeError, expected);
      EXPECT_EQ(loadError, expected);
      EXPECT_TRUE(picture.Pixels.empty());
    }
  }
}

TEST(PictureLoader, HugeClaimedSizeIsRefusedBeforeAnythingIsAllocated) {
  test::TempFolder folder;
  const std::string path = WriteHeaderOnlyPng(folder, 60000, 60000);
  TQtPictureLoader loader;
  TBitmap32 picture;
  std::string error;
  EXPECT_FALSE(loader.LoadPicture(path, picture, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find("too large"), std::string::npos) << error;

  // Within the pixel limit the decoder's allocation limit still holds.
  TQtPictureLoader generous(TPictureLimits{4000LL * 1000 * 1000, 1});
  error.clear();
  EXPECT_FALSE(generous.LoadPicture(path, picture, error));
  EXPECT_NE(error.find("could not be read"), std::string::npos) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(PictureLoader, MissingOrDamagedFilesGiveAMessageNamingThem) {
  test::TempFolder folder;
  const std::string missing = (folder.Path() / "gone.bmp").string();
  const std::string damaged = folder.Write("broken.png", "not a picture at all").string();
  const std::string truncated =
      folder.Write("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)).string();
  for (const std::string& path : {missing, damaged, truncated}) {
    SCOPED_TRACE(path);
    TQtPictureLoader loader;
    TBitmap32 picture;
    int width = -1;
    int height = -1;
    std::string error;
    EXPECT_FALSE(loader.LoadPicture(path, picture, error));
    EXPECT_EQ(error.rfind("The picture \"" + path + "\" could not be read", 0), 0u) << error;
    error.clear();
    EXPECT_FALSE(loader.PictureSize(path, width, height, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace nrx
