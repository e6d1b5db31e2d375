#include "print/ui/image_helpers.h"

#include <gtest/gtest.h>

#include <fstream>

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

TEST_F(ImageHelpersTest, OnlyFormatsThatCanBeWrittenAreSaved) {
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(Qt::yellow);
  const struct {
    int format;
    const char* file;
  } writable[] = {
      {0, "shot.bmp"}, {1, "shot.jpg"}, {2, "shot.gif"}, {3, "shot.tif"}, {4, "shot.png"}};
  for (const auto& w : writable) {
    EXPECT_TRUE(CanSaveFormat(w.format)) << w.file;
    EXPECT_TRUE(SaveImageFile(picture, w.format, (dir.Path() / "Shot.OLD").string())) << w.file;
    EXPECT_FALSE(QImage(QString::fromStdString((dir.Path() / w.file).string())).isNull()) << w.file;
  }
  for (int format : {5, 6}) {  // PCX and TGA: Qt writes neither
    EXPECT_FALSE(CanSaveFormat(format)) << format;
    const std::string name = (dir.Path() / "Shot").string();
    EXPECT_FALSE(SaveImageFile(picture, format, name));
    ExpectMessages({"Unable to save file: " + name});
  }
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
