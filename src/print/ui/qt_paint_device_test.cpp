#include "print/ui/qt_paint_device.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include <string>

#include "support/qt_image_compare.h"

namespace nrx {
namespace {

constexpr TColor kBlack = 0x000000;
constexpr TColor kRed = 0x0000FF;  // 0x00BBGGRR
constexpr TColor kBlue = 0xFF0000;

QImage WhitePage(int width, int height, int ppi = 96) {
  QImage page(width, height, QImage::Format_RGB32);
  page.setDotsPerMeterX(static_cast<int>(std::lround(ppi / 0.0254)));
  page.setDotsPerMeterY(static_cast<int>(std::lround(ppi / 0.0254)));
  page.fill(Qt::white);
  return page;
}

// What a pixel of the page shows: 'k' black, 'w' white, 'r' red, 'b' blue, '?' other.
char At(const QImage& page, int x, int y) {
  const QRgb c = page.pixel(x, y) & 0xFFFFFFu;
  switch (c) {
    case 0x000000u:
      return 'k';
    case 0xFFFFFFu:
      return 'w';
    case 0xFF0000u:
      return 'r';
    case 0x0000FFu:
      return 'b';
    default:
      return '?';
  }
}

std::string Row(const QImage& page, int y, int from, int to) {
  std::string row;
  for (int x = from; x <= to; ++x) row += At(page, x, y);
  return row;
}

std::string Column(const QImage& page, int x, int from, int to) {
  std::string column;
  for (int y = from; y <= to; ++y) column += At(page, x, y);
  return column;
}

TEST(QtPaintDevice, ReportsThePictureAndPaperGeometry) {
  const TDeviceInfo image = ImageDeviceInfo(WhitePage(850, 1100, 100));
  EXPECT_EQ(image.PixelsPerInchX, 100);
  EXPECT_EQ(image.PixelsPerInchY, 100);
  EXPECT_EQ(image.PrintableWidth, 850);
  EXPECT_EQ(image.PrintableHeight, 1100);
  EXPECT_EQ(image.PhysicalWidth, 850);
  EXPECT_EQ(image.PhysicalOffsetX, 0);
  EXPECT_EQ(image.WidthMm, 216);
  EXPECT_EQ(image.HeightMm, 279);
  EXPECT_EQ(image.NumColors, -1);

  // Letter paper with quarter-inch borders the device cannot print on, at 300 an inch.
  const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                           QMarginsF(0.25, 0.5, 0.25, 0.25), QPageLayout::Inch);
  QPdfWriter writer(QStringLiteral("/dev/null"));
  writer.setResolution(300);
  writer.setPageLayout(layout);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(300);
  printer.setPageLayout(layout);
  printer.setColorMode(QPrinter::GrayScale);
  for (const TDeviceInfo& info : {PdfDeviceInfo(writer), PrinterDeviceInfo(printer)}) {
    EXPECT_EQ(info.PixelsPerInchX, 300);
    EXPECT_EQ(info.PhysicalWidth, 2550);
    EXPECT_EQ(info.PhysicalHeight, 3300);
    EXPECT_EQ(info.PrintableWidth, 2400);
    EXPECT_EQ(info.PrintableHeight, 3075);
    EXPECT_EQ(info.PhysicalOffsetX, 75);
    EXPECT_EQ(info.PhysicalOffsetY, 150);
    EXPECT_EQ(info.WidthMm, 203);
  }
  EXPECT_EQ(PrinterDeviceInfo(printer).NumColors, 2);
  EXPECT_EQ(PdfDeviceInfo(writer).NumColors, -1);
}

TEST(QtPaintDevice, LinesLeaveOutTheirEndPoint) {
  struct Case {
    const char* name;
    QPoint from;
    QPoint to;
    bool horizontal;  // read along a row (else a column) at the line's start
    const char* pixels;
  };
  for (const Case& c : {Case{"right", {2, 5}, {8, 5}, true, "wwkkkkkkww"},
                        Case{"left", {8, 5}, {2, 5}, true, "wwwkkkkkkw"},
                        Case{"down", {3, 1}, {3, 6}, false, "wkkkkkww"},
                        Case{"one pixel", {4, 4}, {5, 4}, true, "wwwwkwwwww"},
                        Case{"none", {4, 4}, {4, 4}, true, "wwwwwwwwww"}}) {
    SCOPED_TRACE(c.name);
    QImage page = WhitePage(12, 12);
    {
      auto device = PaintOnImage(page);
      device->DrawLine(c.from.x(), c.from.y(), c.to.x(), c.to.y());
    }
    const std::string seen =
        c.horizontal ? Row(page, c.from.y(), 0, 9) : Column(page, c.from.x(), 0, 7);
    EXPECT_EQ(seen, c.pixels);
  }
  // A slanting line: each pixel of the diagonal but the last.
  QImage page = WhitePage(8, 8);
  {
    auto device = PaintOnImage(page);
    device->DrawLine(1, 1, 5, 5);
  }
  std::string diagonal;
  for (int i = 0; i <= 6; ++i) diagonal += At(page, i, i);
  EXPECT_EQ(diagonal, "wkkkkww");
}

TEST(QtPaintDevice, DashedPensFollowThePrinterPatterns) {
  struct Case {
    TPenStyle style;
    const char* start;  // the first pixels of a long line at 96 pixels an inch
  };
  for (const Case& c :
       {Case{TPenStyle::Dot, "kkkwwwkkkwww"}, Case{TPenStyle::Dash, "kkkkkkkkkkkkkkkkkkwwwwwwkk"},
        Case{TPenStyle::DashDot, "kkkkkkkkkwwwwwwkkkwwwwwwkk"},
        Case{TPenStyle::DashDotDot, "kkkkkkkkkwwwkkkwwwkkkwwwkk"}}) {
    SCOPED_TRACE(c.start);
    QImage page = WhitePage(60, 3);
    {
      auto device = PaintOnImage(page);
      device->SetPen(TPen{kBlack, 1, c.style, false});
      device->DrawLine(0, 1, 60, 1);
    }
    const std::string start(c.start);
    EXPECT_EQ(Row(page, 1, 0, static_cast<int>(start.size()) - 1), start);
  }
  QImage page = WhitePage(20, 3);
  {
    auto device = PaintOnImage(page);
    device->SetPen(TPen{kBlack, 1, TPenStyle::Clear, false});
    device->DrawLine(0, 1, 20, 1);
  }
  EXPECT_EQ(Row(page, 1, 0, 19), std::string(20, 'w'));
}

TEST(QtPaintDevice, BoxesKeepTheirFrameInsideAndLeaveOutRightAndBottom) {
  struct Case {
    const char* name;
    TPen pen;
    TColor fill;
    const char* middleRow;     // row 6, columns 0 to 13
    const char* middleColumn;  // column 6, rows 0 to 13
  };
  for (const Case& c : {
           Case{"thin frame, filled", TPen{kBlack, 1, TPenStyle::Solid, false}, kRed,
                "wwkrrrrrrrkwww", "wwkrrrrrrrkwww"},
           Case{"thick pen inside the frame", TPen{kBlue, 3, TPenStyle::Solid, true}, kNoFill,
                "wwbbbwwwbbbwww", "wwbbbwwwbbbwww"},
           Case{"thick pen on the outline", TPen{kBlue, 3, TPenStyle::Solid, false}, kRed,
                "wbbbrrrrrbbbww", "wbbbrrrrrbbbww"},
           Case{"no pen: one pixel less", TPen{kBlack, 1, TPenStyle::Clear, false}, kRed,
                "wwrrrrrrrrwwww", "wwrrrrrrrrwwww"},
       }) {
    SCOPED_TRACE(c.name);
    QImage page = WhitePage(14, 14);
    {
      auto device = PaintOnImage(page);
      device->SetPen(c.pen);
      device->SetBrush(c.fill);
      device->DrawRectangle(2, 2, 11, 11);
    }
    EXPECT_EQ(Row(page, 6, 0, 13), c.middleRow);
    EXPECT_EQ(Column(page, 6, 0, 13), c.middleColumn);
  }
  QImage page = WhitePage(8, 8);
  {
    auto device = PaintOnImage(page);
    device->FillRectangle(5, 5, 1, 1, kBlue);  // corners in any order
  }
  EXPECT_EQ(Row(page, 3, 0, 7), "wbbbbwww");
  EXPECT_EQ(Column(page, 3, 0, 7), "wbbbbwww");
}

TEST(QtPaintDevice, TextStandsBelowAndRightOfItsCellCorner) {
  QImage page = WhitePage(200, 80);
  int cell = 0;
  int width = 0;
  {
    auto device = PaintOnImage(page);
    device->SetFont(TDeviceFont{"Arial", 30, 0, kBlack});
    cell = device->TextHeight("H");
    width = device->TextWidth("H");
    device->DrawText(20, 10, "H");
  }
  int top = -1;
  int bottom = -1;
  int left = -1;
  int right = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (qGray(page.pixel(x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GE(top, 0) << "nothing drawn";
  // A capital stands on the base line, some way below the cell's top (the accents' room).
  EXPECT_GT(top, 10);
  EXPECT_LT(top, 10 + cell / 3);
  EXPECT_LT(bottom, 10 + cell);
  EXPECT_GE(left, 20);
  EXPECT_LE(right, 20 + width);
}

TEST(QtPaintDevice, TurnedTextIsNeverStruckOut) {
  QImage plain = WhitePage(80, 80);
  QImage struck = WhitePage(80, 80);
  QImage upright = WhitePage(80, 80);
  for (auto [page, style] : {std::pair{&plain, std::uint8_t{kFontBold}},
                             std::pair{&struck, std::uint8_t{kFontBold | kFontStrikeOut}}}) {
    auto device = PaintOnImage(*page);
    device->SetFont(TDeviceFont{"Arial", 20, style, kBlack});
    device->DrawRotatedText(10, 70, "Hi", 90);
    EXPECT_EQ(device->Font().Style, style) << "the font stays as it was set";
  }
  EXPECT_EQ(test::CompareImages(struck, plain, 0).differing, 0);
  {
    auto device = PaintOnImage(upright);
    device->SetFont(TDeviceFont{"Arial", 20, kFontBold, kBlack});
    device->DrawText(10, 10, "Hi");
  }
  EXPECT_GT(test::CompareImages(plain, upright, 0).differing, 50) << "the text is turned";
}

TEST(QtPaintDevice, PicturesStretchMirrorAndLetTheirTransparentColourThrough) {
  // Red on the left, blue on the right.
  const TBitmap32 picture{2, 1, {0xFF0000u, 0x0000FFu}};
  QImage page = WhitePage(12, 4);
  {
    auto device = PaintOnImage(page);
    device->DrawBitmap(0, 0, 4, 1, picture);
    device->DrawBitmap(8, 1, 4, 2, picture);  // right to left: mirrored
    device->FillRectangle(0, 3, 12, 4, kBlue);
    const TBitmap32 withHole{3, 1, {0xFF0000u, 0xFFFFFFu, 0x000000u}};
    device->DrawBitmapTransparent(1, 3, withHole, 0xFFFFFF);
    // A picture that does not hold its pixels is not drawn.
    device->DrawBitmap(0, 2, 12, 3, TBitmap32{4, 4, {0u}});
  }
  EXPECT_EQ(Row(page, 0, 0, 5), "rrbbww");
  EXPECT_EQ(Row(page, 1, 3, 9), "wbbrrww");
  EXPECT_EQ(Row(page, 2, 0, 11), std::string(12, 'w'));
  EXPECT_EQ(Row(page, 3, 0, 4), "brbkb");
}

TEST(QtPaintDevice, TextMaskHoldsOnlyItsTwoColours) {
  QImage page = WhitePage(10, 10, 300);
  auto device = PaintOnImage(page);
  for (const auto& [font, text] :
       {std::pair{TDeviceFont{"Arial", 14, kFontBold, kBlue}, "Won"},
        std::pair{TDeviceFont{"Rive Rarovuri-6tt", 14, 0, kBlue}, "Yz1"}}) {
    SCOPED_TRACE(font.Name);
    device->SetFont(font);
    const int width = device->TextWidth(text) + device->TextWidth(" ");
    const int height = device->TextHeight("A");
    const TBitmap32 mask = device->TextBitmap(text, width, height, 0xFFFFFF, 0x000000);
    ASSERT_EQ(mask.Width, width);
    ASSERT_EQ(mask.Height, height);
    long long inked = 0;
    for (std::uint32_t p : mask.Pixels) {
      ASSERT_TRUE((p & 0xFFFFFFu) == 0u || (p & 0xFFFFFFu) == 0xFFFFFFu) << std::hex << p;
      if ((p & 0xFFFFFFu) != 0u) ++inked;
    }
    EXPECT_GT(inked, width * height / 20);
  }
  EXPECT_TRUE(device->TextBitmap("x", 0, 10, 0xFFFFFF, 0).Pixels.empty());
  EXPECT_TRUE(device->TextBitmap("x", 100000, 100000, 0xFFFFFF, 0).Pixels.empty());
}

TEST(QtPaintDevice, APictureHasNoSecondPage) {
  QImage page = WhitePage(10, 10);
  auto device = PaintOnImage(page);
  EXPECT_FALSE(device->NewPage());
}

}  // namespace
}  // namespace nrx
