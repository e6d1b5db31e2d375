#include "print/ui/metafile_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "print/ui/qt_picture_loader.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

// A placeable metafile of 1 x 0.5 inch (1440 units an inch), red on its left half and
// blue on its right, without outlines, written record by record as the format lays them
// out.
std::string RedHalfMetafile() {
  std::vector<std::uint16_t> records;
  auto record = [&](std::uint16_t function, std::initializer_list<std::uint16_t> params) {
    const auto words = static_cast<std::uint32_t>(3 + params.size());
    records.push_back(static_cast<std::uint16_t>(words & 0xFFFF));
    records.push_back(static_cast<std::uint16_t>(words >> 16));
    records.push_back(function);
    records.insert(records.end(), params);
  };
  record(0x020B, {0, 0});             // window origin
  record(0x020C, {720, 1440});        // window extent: height, width
  record(0x02FC, {0, 0x00FF, 0, 0});  // a solid brush of red (0x000000FF)
  record(0x012D, {0});                // select it
  record(0x02FA, {5, 0, 0, 0, 0});    // a null pen
  record(0x012D, {1});                // select it
  record(0x041B, {720, 720, 0, 0});   // rectangle: bottom, right, top, left
  record(0x02FC, {0, 0, 0x00FF, 0});  // a solid brush of blue (0x00FF0000)
  record(0x012D, {2});                // select it
  record(0x041B, {720, 1440, 0, 720});
  record(0x0000, {});  // end of file
  std::vector<std::uint16_t> header = {1, 9, 0x0300, 0, 0, 3, 0, 0, 0};
  const auto total = static_cast<std::uint32_t>(header.size() + records.size());
  header[3] = static_cast<std::uint16_t>(total & 0xFFFF);
  header[4] = static_cast<std::uint16_t>(total >> 16);
  header[6] = 8;  // the largest record, in words
  std::vector<std::uint16_t> placeable = {0xCDD7, 0x9AC6, 0, 0, 0, 1440, 720, 1440, 0, 0};
  std::uint16_t sum = 0;
  for (std::uint16_t w : placeable) sum ^= w;
  placeable.push_back(sum);
  std::string bytes;
  for (const auto* part : {&placeable, &header, &records})
    for (std::uint16_t w : *part) {
      bytes.push_back(static_cast<char>(w & 0xFF));
      bytes.push_back(static_cast<char>(w >> 8));
    }
  return bytes;
}

class MetafilePicture : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = dir.Path() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  test::TempFolder dir;
};

TEST_F(MetafilePicture, AMetafileIsDrawnAtTheResolutionAsked) {
  const std::string file = Write("half.WMF", RedHalfMetafile());
  ASSERT_TRUE(IsMetafileName(file));
  int w = 0, h = 0;
  std::string error;
  ASSERT_TRUE(MetafileSize(file, 300, w, h, error)) << error;
  EXPECT_NEAR(300, w, 2);
  EXPECT_NEAR(150, h, 2);
  QImage picture;
  ASSERT_TRUE(DrawMetafile(file, 300, 1000 * 1000, picture, error)) << error;
  ASSERT_EQ(QSize(w, h), picture.size());
  EXPECT_EQ(qRgb(255, 0, 0), picture.pixel(w / 4, h / 2) | 0xFF000000u) << "the red half";
  EXPECT_EQ(qRgb(0, 0, 255), picture.pixel(3 * w / 4, h / 2) | 0xFF000000u) << "the blue half";
  EXPECT_FALSE(DrawMetafile(file, 300, 1000, picture, error)) << "more pixels than allowed";
  EXPECT_NE(std::string::npos, error.find("too large")) << error;
  // The reports' picture reader takes it as it takes the other pictures.
  TQtPictureLoader loader;
  TBitmap32 bitmap;
  ASSERT_TRUE(loader.LoadPicture(file, bitmap, error)) << error;
  EXPECT_EQ(w, bitmap.Width);
  int lw = 0, lh = 0;
  ASSERT_TRUE(loader.PictureSize(file, lw, lh, error)) << error;
  EXPECT_EQ(h, lh);
}

TEST_F(MetafilePicture, ADamagedOrMissingMetafileIsReportedByName) {
  const std::string half = RedHalfMetafile();
  for (const std::string& bytes :
       {std::string("not a metafile at all"), half.substr(0, 40), std::string()}) {
    const std::string file = Write("bad.wmf", bytes);
    int w = 0, h = 0;
    QImage picture;
    std::string error;
    EXPECT_FALSE(DrawMetafile(file, 300, 1000 * 1000, picture, error) &&
                 MetafileSize(file, 300, w, h, error) && w > 0)
        << bytes.size();
  }
  std::string error;
  QImage picture;
  EXPECT_FALSE(DrawMetafile((dir.Path() / "none.wmf").string(), 300, 1000, picture, error));
  EXPECT_NE(std::string::npos, error.find("none.wmf")) << error;
  EXPECT_FALSE(IsMetafileName("logo.bmp"));
}

}  // namespace
}  // namespace nrx
