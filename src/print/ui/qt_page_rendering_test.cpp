// One page of every drawing primitive, on a picture and in a PDF file, against a
// reviewed reference picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <string>

#include "print/ui/qt_paint_device.h"
#include "support/qt_image_compare.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

constexpr int kPpi = 100;
constexpr int kPageWidth = 850;  // 8.5 x 5.5 inches
constexpr int kPageHeight = 550;
constexpr TColor kBlack = 0x000000;
constexpr TColor kNavy = 0x800000;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;
constexpr TColor kGrey112 = 0x707070;
constexpr TColor kAqua = 0xFFFF00;

// A small picture: four coloured quarters, so stretching and mirroring show.
TBitmap32 Quarters() {
  TBitmap32 picture{8, 6, std::vector<std::uint32_t>(48)};
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      picture.At(x, y) = x < 4 ? (y < 3 ? 0xD02020u : 0x20A020u) : (y < 3 ? 0x2040D0u : 0xE0C020u);
    }
  }
  return picture;
}

void Caption(IPaintDevice& page, int x, int y, const char* text) {
  page.SetFont(TDeviceFont{"Arial", 8, 0, kBlack});
  page.DrawText(x, y, text);
}

void DrawPrimitivesPage(IPaintDevice& page) {
  // Texts in the report faces and styles.
  int x = 20;
  for (const TDeviceFont& font :
       {TDeviceFont{"Arial", 12, 0, kBlack}, TDeviceFont{"Times New Roman", 12, kFontBold, kNavy},
        TDeviceFont{"Courier New", 12, kFontItalic, kRed},
        TDeviceFont{"MS Sans Serif", 12, kFontUnderline, kGreen},
        TDeviceFont{"Arial", 12, kFontStrikeOut | kFontBold, kBlack}}) {
    page.SetFont(font);
    const std::string text = font.Name.substr(0, 5) + " Wg";
    page.DrawText(x, 20, text);
    x += page.TextWidth(text) + 30;
  }
  // Text turned about its cell's corner.
  page.SetFont(TDeviceFont{"Arial", 10, 0, kNavy});
  page.DrawRotatedText(30, 170, "Up 90", 90);
  page.DrawRotatedText(60, 150, "At 45", 45);

  // Rules: strokes side by side, each pen style, a slanting line.
  int y = 60;
  page.SetPen(TPen{kBlack, 1, TPenStyle::Solid, false});
  for (int i = 0; i < 3; ++i) page.DrawLine(110, y + i, 400, y + i);
  Caption(page, 410, y - 5, "3 strokes");
  struct Styled {
    TPenStyle style;
    const char* name;
  };
  y = 75;
  for (const Styled& s :
       {Styled{TPenStyle::Dot, "dot"}, Styled{TPenStyle::Dash, "dash"},
        Styled{TPenStyle::DashDot, "dash dot"}, Styled{TPenStyle::DashDotDot, "dash dot dot"}}) {
    page.SetPen(TPen{kRed, 1, s.style, false});
    page.DrawLine(110, y, 400, y);
    Caption(page, 410, y - 6, s.name);
    y += 15;
  }
  page.SetPen(TPen{kNavy, 1, TPenStyle::Solid, false});
  page.DrawLine(110, 150, 400, 180);
  page.DrawLine(500, 60, 500, 180);

  // Boxes and ellipses: frames inside, fills, no pen, a filled rectangle.
  page.SetPen(TPen{kBlack, 1, TPenStyle::Solid, true});
  page.SetBrush(kGrey112);
  page.DrawRectangle(540, 60, 620, 110);
  page.SetPen(TPen{kNavy, 4, TPenStyle::Solid, true});
  page.SetBrush(kNoFill);
  page.DrawRectangle(640, 60, 720, 110);
  page.SetPen(TPen{kBlack, 1, TPenStyle::Dash, false});
  page.DrawRectangle(740, 60, 830, 110);
  page.SetPen(TPen{kBlack, 1, TPenStyle::Clear, false});
  page.SetBrush(kAqua);
  page.DrawRectangle(540, 130, 620, 180);
  page.SetPen(TPen{kRed, 3, TPenStyle::Solid, true});
  page.SetBrush(0x80FFFF);
  page.DrawEllipse(640, 130, 720, 180);
  page.SetPen(TPen{kBlack, 1, TPenStyle::Solid, true});
  page.SetBrush(kNoFill);
  page.DrawEllipse(755, 130, 805, 180);
  page.FillRectangle(20, 200, 830, 203, kGreen);

  // Pictures: stretched, mirrored, and one with a transparent colour over a box.
  const TBitmap32 picture = Quarters();
  page.DrawBitmap(20, 220, 100, 280, picture);
  page.DrawBitmap(200, 220, 120, 280, picture);
  page.FillRectangle(220, 220, 300, 280, kNavy);
  TBitmap32 ring{5, 5, std::vector<std::uint32_t>(25, 0xFFFFFFu)};
  for (int i = 0; i < 5; ++i)
    ring.At(i, 0) = ring.At(i, 4) = ring.At(0, i) = ring.At(4, i) = 0xFFD700u;
  for (int i = 0; i < 4; ++i) page.DrawBitmapTransparent(230 + 15 * i, 240, ring, 0xFFFFFF);
  Caption(page, 20, 285, "stretched");
  Caption(page, 120, 285, "mirrored");
  Caption(page, 220, 285, "transparent");

  // A gradient face as the engine makes it: the text mask on a picture.
  page.SetFont(TDeviceFont{"Arial", 24, kFontBold, kBlack});
  const int width = page.TextWidth("Gradient") + page.TextWidth(" ");
  const int height = page.TextHeight("A");
  TBitmap32 face = page.TextBitmap("Gradient", width, height, 0x000000, 0xFFFFFF);
  for (int yy = 0; yy < face.Height; ++yy) {
    for (int xx = 0; xx < face.Width; ++xx) {
      if ((face.At(xx, yy) & 0xFFFFFFu) == 0u) {
        const auto blue = static_cast<std::uint32_t>(255 * xx / std::max(1, face.Width - 1));
        face.At(xx, yy) = (255u - blue) << 16 | blue;
      }
    }
  }
  page.DrawBitmapTransparent(340, 225, face, 0xFFFFFF);

  // Every dingbat glyph, with the characters that draw them.
  y = 320;
  for (const char* row : {"yY;RMVm`LzZWNPFTS[+}{", "1234567890!@#$%^"}) {
    x = 20;
    for (const char* c = row; *c != '\0'; ++c) {
      page.SetFont(TDeviceFont{"Rive Rarovuri-6tt", 20, 0, kNavy});
      page.DrawText(x, y, std::string(1, *c));
      Caption(page, x + 10, y + 34, std::string(1, *c).c_str());
      x += 38;
    }
    y += 60;
  }
  // A check box, its mark over it and a label, as the forms print them.
  page.SetFont(TDeviceFont{"Rive Rarovuri-4tt", 14, 0, kBlack});
  page.DrawText(20, 450, ";");
  page.SetFont(TDeviceFont{"Rive Rarovuri-4tt", 18, 0, 0xFF0000});
  page.DrawText(22, 444, "M");
  page.SetFont(TDeviceFont{"Times New Roman", 12, 0, kBlack});
  page.DrawText(50, 452, "Local Association");
  page.SetFont(TDeviceFont{"Rive Rarovuri-6tt", 12, 0, kBlack});
  page.DrawText(250, 452, "Yy z answered");
}

long long DarkPixels(const QImage& page, const QRect& area) {
  long long dark = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) dark += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
  }
  return dark;
}

test::PixelTolerance PictureTolerance() {
  return {48, 0.004};
}

TEST(QtPageRendering, PrimitivesOnAPictureMatchTheReviewedPage) {
  QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kPpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kPpi / 0.0254)));
  image.fill(Qt::white);
  {
    auto device = PaintOnImage(image);
    ASSERT_NE(device, nullptr);
    DrawPrimitivesPage(*device);
  }
  EXPECT_TRUE(test::MatchesGoldenImage(image, "print/primitives_page.png", PictureTolerance()));
}

// Draws the primitives page and a second page into a PDF file through the device the
// maker opens on the file.
void DrawTwoPdfPages(IPaintDevice& device) {
  const TDeviceInfo info = device.Info();
  EXPECT_EQ(info.PixelsPerInchX, kPpi);
  EXPECT_EQ(info.PrintableWidth, kPageWidth);
  EXPECT_EQ(info.PrintableHeight, kPageHeight);
  DrawPrimitivesPage(device);
  ASSERT_TRUE(device.NewPage());
  device.SetFont(TDeviceFont{"Arial", 20, 0, kBlack});
  device.DrawText(100, 100, "Page 2");
}

QPageLayout HalfLetter() {
  return QPageLayout(QPageSize(QSizeF(8.5, 5.5), QPageSize::Inch), QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

void WritePdfWithWriter(const QString& pdf) {
  QPdfWriter writer(pdf);
  writer.setResolution(kPpi);
  writer.setPageLayout(HalfLetter());
  auto device = PaintOnPdf(writer);
  ASSERT_NE(device, nullptr);
  DrawTwoPdfPages(*device);
}

void WritePdfWithPrinter(const QString& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setResolution(kPpi);
  printer.setPageLayout(HalfLetter());
  auto device = PaintOnPrinter(printer);
  ASSERT_NE(device, nullptr);
  DrawTwoPdfPages(*device);
}

void CheckPdfPages(void (*write)(const QString&)) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (Debian package poppler-utils) is needed";
  test::TempFolder folder;
  const QString pdf = QString::fromStdString((folder.Path() / "page.pdf").string());
  write(pdf);
  if (::testing::Test::HasFatalFailure()) return;
  const QString prefix = QString::fromStdString((folder.Path() / "back").string());
  QProcess render;
  render.start(pdftoppm,
               {QStringLiteral("-r"), QString::number(kPpi), QStringLiteral("-png"), pdf, prefix});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();

  const QImage first(prefix + QStringLiteral("-1.png"));
  const QImage second(prefix + QStringLiteral("-2.png"));
  ASSERT_FALSE(first.isNull()) << "page 1 was not rendered";
  ASSERT_FALSE(second.isNull()) << "the new page did not start a second page";
  EXPECT_TRUE(QImage(prefix + QStringLiteral("-3.png")).isNull()) << "a page too many";
  // Another renderer smooths text, shapes and enlarged pictures its own way: a wider
  // tolerance, still well below what a wrong font size, offset or scale differs by.
  const std::filesystem::path golden =
      test::GoldenPlaces::FromEnvironment().Golden("print/primitives_page.png");
  const QImage expected(QString::fromStdString(golden.string()));
  ASSERT_FALSE(expected.isNull()) << golden;
  EXPECT_TRUE(test::ImagesMatch(first.convertToFormat(QImage::Format_RGB32), expected,
                                test::PixelTolerance{96, 0.012}));
  // Page 2 holds its own text and nothing of page 1.
  EXPECT_GT(DarkPixels(second, QRect(100, 100, 100, 40)), 50);
  EXPECT_EQ(DarkPixels(second, QRect(0, 200, kPageWidth, kPageHeight - 200)), 0);
}

TEST(QtPageRendering, PrimitivesInAPdfRenderBackAsTheReviewedPage) {
  for (auto [name, write] : {std::pair{"PDF writer", &WritePdfWithWriter},
                             std::pair{"printer to PDF", &WritePdfWithPrinter}}) {
    SCOPED_TRACE(name);
    CheckPdfPages(write);
  }
}

}  // namespace
}  // namespace nrx
