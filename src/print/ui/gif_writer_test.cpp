#include "print/ui/gif_writer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "print/ui/page_pictures.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

// Every pixel of the file as the toolkit's own GIF reader sees it.
void ExpectReadsBack(const QImage& picture, const std::string& file) {
  const QImage read(QString::fromStdString(file));
  ASSERT_FALSE(read.isNull()) << file;
  ASSERT_EQ(read.size(), picture.size());
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, picture.pixel(x, y) & 0xFFFFFF) << x << "," << y;
}

TEST(GifWriterTest, PicturesOfUpTo256ColoursReadBackExactly) {
  test::TempFolder dir;
  struct Case {
    const char* name;
    QImage picture;
  } cases[] = {{"one pixel", QImage(1, 1, QImage::Format_RGB32)},
               {"a page", QImage(640, 480, QImage::Format_RGB32)},
               {"256 colours", QImage(400, 300, QImage::Format_RGB32)}};
  cases[0].picture.fill(Qt::red);
  cases[1].picture.fill(Qt::white);
  {
    QPainter p(&cases[1].picture);
    p.setPen(Qt::black);
    for (int y = 20; y < 460; y += 18)
      p.drawText(20, y, "Friday Mixers  Week 7  Pin Pals 1550 15.5");
    p.fillRect(300, 200, 100, 40, QColor(0, 0, 160));
  }
  // Every colour of the table, in runs that make the code table fill up and start again.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) {
      const int i = (x * 7 + y * 13 + (x * y) % 31) % 256;
      cases[2].picture.setPixel(x, y, qRgb(i, (i * 5) % 256, 255 - i));
    }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = (dir.Path() / "picture.gif").string();
    ASSERT_TRUE(WriteGifFile(c.picture, file));
    ExpectReadsBack(c.picture, file);
  }
}

TEST(GifWriterTest, SavedPagePicturesMayBeGif) {
  test::TempFolder dir;
  EXPECT_TRUE(CanWriteImageFormat(2));
  QImage picture(30, 20, QImage::Format_RGB32);
  picture.fill(Qt::green);
  EXPECT_TRUE(SaveImageFile(picture, 2, (dir.Path() / "Page").string()));
  ExpectReadsBack(picture, (dir.Path() / "Page.gif").string());
}

}  // namespace
}  // namespace nrx
