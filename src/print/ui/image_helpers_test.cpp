#include "print/ui/image_helpers.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class ImageHelpersTest : public test::PortsTest {
 protected:
  // 200 x 100: red left half, blue right half.
  std::string WideRedBlue() {
    QImage image(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        image.setPixel(x, y, x < 100 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const std::string path = (dir.Path() / "wide.png").string();
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }
  static QImage Box() {
    QImage box(100, 100, QImage::Format_RGB32);
    box.fill(Qt::black);
    return box;
  }
  test::TempFolder dir;
};

TEST_F(ImageHelpersTest, AFittedPictureIsCentredOnTheBackground) {
  QImage box = Box();
  ASSERT_TRUE(DrawPictureInImage(box, WideRedBlue(), false, {}, 0, 0x00FF00));
  EXPECT_EQ(qRgb(0, 255, 0), box.pixel(50, 10)) << "above the picture: background";
  EXPECT_EQ(qRgb(0, 255, 0), box.pixel(50, 90)) << "below it";
  EXPECT_EQ(qRgb(255, 0, 0), box.pixel(10, 30));
  EXPECT_EQ(qRgb(0, 0, 255), box.pixel(90, 70));
}

TEST_F(ImageHelpersTest, ACroppedPictureFillsTheBoxFromItsMiddle) {
  QImage box = Box();
  ASSERT_TRUE(DrawPictureInImage(box, WideRedBlue(), true, {}, 0, 0x00FF00));
  EXPECT_EQ(qRgb(255, 0, 0), box.pixel(10, 2));
  EXPECT_EQ(qRgb(0, 0, 255), box.pixel(90, 97));
}

TEST_F(ImageHelpersTest, EffectsAndTheFrameAreDrawnOverThePicture) {
  QImage box = Box();
  TPictureBoxEffects fx;
  fx.GrayPercent = 100;
  ASSERT_TRUE(DrawPictureInImage(box, WideRedBlue(), true, fx, 1, 0xFFFFFF));
  const QRgb grey = box.pixel(20, 50);
  EXPECT_EQ(qRed(grey), qGreen(grey)) << "faded to grey";
  EXPECT_EQ(qRgb(0, 0, 0), box.pixel(0, 50)) << "a one-pixel black frame";
  EXPECT_EQ(qRgb(0, 0, 0), box.pixel(99, 50));
}

TEST_F(ImageHelpersTest, PicturesThatCannotBeDrawnSayWhyInTheBox) {
  const std::string big = (dir.Path() / "big.bmp").string();
  {
    std::ofstream out(big, std::ios::binary);
    out.seekp(12'000'000 - 1);
    out.put('\0');
  }
  const std::string damaged = (dir.Path() / "damaged.png").string();
  std::ofstream(damaged) << "not a picture";
  struct Case {
    std::string file;
    bool inked;  // red text written
  } cases[] = {{big, true}, {(dir.Path() / "none.png").string(), true}, {"  ", false}};
  for (const Case& c : cases) {
    QImage box = Box();
    EXPECT_FALSE(DrawPictureInImage(box, c.file, false, {}, 0, 0xFFFFFF)) << c.file;
    bool red = false;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        red = red || (qRed(box.pixel(x, y)) > 200 && qGreen(box.pixel(x, y)) < 80);
    EXPECT_EQ(c.inked, red) << c.file;
  }
  ExpectNoMessages();  // an oversized file is not even opened
  QImage box = Box();
  EXPECT_FALSE(DrawPictureInImage(box, damaged, false, {}, 0, 0xFFFFFF));
  const auto shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(0u, shown[0].Message.find("Problems loading image: " + damaged +
                                      "\r\nImage may not be compatible.\r\n"))
      << shown[0].Message;
}

TEST_F(ImageHelpersTest, EveryFormatIsSaved) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  const struct {
    int format;
    const char* file;
  } writable[] = {{0, "shot.bmp"}, {1, "shot.jpg"}, {2, "shot.gif"}, {3, "shot.tif"},
                  {4, "shot.png"}, {5, "shot.pcx"}, {6, "shot.tga"}};
  for (const auto& w : writable) {
    EXPECT_TRUE(CanSaveFormat(w.format)) << w.file;
    EXPECT_TRUE(SaveImageFile(picture, w.format, (dir.Path() / "Shot.OLD").string())) << w.file;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / w.file)) << w.file;
  }
  const std::string name = (dir.Path() / "missing" / "Shot").string();
  EXPECT_FALSE(SaveImageFile(picture, 5, name));
  ExpectMessages({"Unable to save file: " + name});
}

// A page of a few colours, with runs longer than a PCX run and bytes of 0xC0 and over.
QImage TestPage() {
  QImage page(131, 9, QImage::Format_RGB32);
  page.fill(Qt::white);
  for (int x = 0; x < 131; ++x) {
    page.setPixel(x, 2, qRgb(255, 0, 0));
    page.setPixel(x, 5, qRgb(x, 0xC1, 255 - x));
  }
  page.setPixel(0, 0, qRgb(0, 0, 128));
  return page;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pixels of a version-5 PCX file of three 8-bit planes, read as its format says.
QImage ReadPcx(const std::string& b) {
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
  };
  if (b.size() < 128 || b[0] != 10 || b[2] != 1 || b[3] != 8 || b[65] != 3) return {};
  const int w = u16(8) - u16(4) + 1, h = u16(10) - u16(6) + 1, line = u16(66);
  QImage image(w, h, QImage::Format_RGB32);
  std::size_t at = 128;
  for (int y = 0; y < h; ++y) {
    std::vector<std::vector<int>> planes(3);
    for (auto& plane : planes)
      while (static_cast<int>(plane.size()) < line && at < b.size()) {
        int c = static_cast<unsigned char>(b[at++]), run = 1;
        if (c >= 0xC0) run = c & 0x3F, c = static_cast<unsigned char>(b[at++]);
        plane.insert(plane.end(), static_cast<std::size_t>(run), c);
      }
    for (int x = 0; x < w; ++x) {
      const auto i = static_cast<std::size_t>(x);
      image.setPixel(x, y, qRgb(planes[0][i], planes[1][i], planes[2][i]));
    }
  }
  return image;
}

TEST_F(ImageHelpersTest, PcxAndTgaFilesReadBackAsThePage) {
  const QImage page = TestPage();
  const std::filesystem::path pcx = dir.Path() / "page.pcx", tga = dir.Path() / "page.tga";
  ASSERT_TRUE(WritePcxFile(page, pcx));
  ASSERT_TRUE(WriteTgaFile(page, tga));
  const std::string tgaBytes = FileBytes(tga);
  ASSERT_EQ(18u + 3u * 131u * 9u + 26u, tgaBytes.size()) << "uncompressed, 24 bits, footer";
  EXPECT_EQ(2, tgaBytes[2]);
  EXPECT_EQ(24, tgaBytes[16]);
  const struct {
    const char* format;
    QImage back;
  } read[] = {{"pcx", ReadPcx(FileBytes(pcx))},
              {"tga", QImage(QString::fromStdString(tga.string()), "tga")}};
  for (const auto& r : read) {
    ASSERT_EQ(page.size(), r.back.size()) << r.format;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        ASSERT_EQ(page.pixel(x, y), r.back.pixel(x, y) | 0xFF000000u) << r.format << x << "," << y;
  }
  EXPECT_LT(FileBytes(pcx).size(), 128u + 3u * 132u * 9u) << "the runs are coded";
  // The image tools, where installed, take both files for what they are.
  const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
  if (!identify.isEmpty()) {
    for (const auto& [file, kind] : {std::pair{pcx, "PCX 131x9"}, std::pair{tga, "TGA 131x9"}}) {
      QProcess p;
      p.start(identify, {QString::fromStdString(file.string())});
      ASSERT_TRUE(p.waitForFinished());
      EXPECT_NE(-1, p.readAllStandardOutput().indexOf(kind)) << file;
    }
  }
  EXPECT_FALSE(WritePcxFile(QImage(), dir.Path() / "empty.pcx"));
  EXPECT_FALSE(WriteTgaFile(page, dir.Path() / "missing" / "page.tga"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.pcx"));
}

TEST_F(ImageHelpersTest, AGifKeepsEveryColourOfAPageAndIsGif89a) {
  // A page's few colours, anti-aliased greys among them, stay exact.
  QImage page(61, 37, QImage::Format_RGB32);
  page.fill(Qt::white);
  for (int x = 0; x < 61; ++x) {
    page.setPixel(x, 3, qRgb(255, 0, 0));
    page.setPixel(x, 20, qRgb(0, 0, 128));
    page.setPixel(x, 30, qRgb(x * 4, x * 4, x * 4));
  }
  const std::filesystem::path file = dir.Path() / "page.gif";
  ASSERT_TRUE(WriteGifFile(page, file));
  std::ifstream in(file, std::ios::binary);
  std::string magic(6, '\0');
  in.read(magic.data(), 6);
  EXPECT_EQ("GIF89a", magic);
  const QImage back(QString::fromStdString(file.string()));
  ASSERT_EQ(page.size(), back.size());
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      ASSERT_EQ(page.pixel(x, y), back.pixel(x, y)) << x << "," << y;

  EXPECT_FALSE(WriteGifFile(page, dir.Path() / "missing" / "page.gif"));
  EXPECT_FALSE(WriteGifFile(QImage(), dir.Path() / "empty.gif"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.gif"));
}

}  // namespace
}  // namespace nrx
