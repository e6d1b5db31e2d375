#include "print/ui/report_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <string>

#include "foundation/ui/qt_text.h"
#include "print/ui/dingbat_glyphs.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {
namespace {

TDeviceFont Font(const char* name, int size, std::uint8_t style = 0, TColor colour = 0) {
  return TDeviceFont{name, size, style, colour};
}

TEST(ReportFonts, ReportFacesMapToInstalledFaces) {
  struct Case {
    const char* asked;
    const char* drawn;
  };
  for (const Case& c :
       {Case{"Arial", "Liberation Sans"}, Case{"arial", "Liberation Sans"},
        Case{"MS Sans Serif", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
        Case{"Courier New", "Liberation Mono"}, Case{"Rive RaroVuri-6tt", "Liberation Sans"}}) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(MapReportFace(c.asked).toStdString(), c.drawn);
    // The face is really there: the font system does not fall back to another.
    EXPECT_EQ(QFontInfo(QFont(MapReportFace(c.asked))).family().toStdString(), c.drawn);
  }
  EXPECT_EQ(MapReportFace("Garamond").toStdString(), "Garamond");
}

TEST(ReportFonts, DingbatFacesAreKnownWhateverTheirCase) {
  struct Case {
    const char* face;
    bool dingbat;
  };
  for (const Case& c :
       {Case{"Rive Rarovuri-4tt", true}, Case{"RIVE RAROVURI-6tt", true},
        Case{"Rive rarovuri-6tt", true}, Case{"Rive RaroVuri-7tt", true},
        Case{"Rive Rarovuri-5tt", false}, Case{"Rive Rarovuri", false}, Case{"Arial", false}}) {
    EXPECT_EQ(IsDingbatFace(c.face), c.dingbat) << c.face;
  }
}

TEST(ReportFonts, PointSizesBecomeTheEmHeightAtTheDeviceResolution) {
  struct Case {
    int points;
    int ppi;
    int pixels;
  };
  for (const Case& c : {Case{10, 300, 42}, Case{10, 96, 13}, Case{12, 72, 12}, Case{8, 600, 67},
                        Case{0, 300, 1}, Case{-4, 96, 1}}) {
    EXPECT_EQ(FontPixelSize(c.points, c.ppi), c.pixels) << c.points << " pt at " << c.ppi;
  }
}

TEST(ReportFonts, HeightIsTheCellOfTheFaceWhateverTheText) {
  TQtTextMetrics metrics(300, 300);
  metrics.SetFont(Font("Arial", 10));
  const int cell = metrics.TextHeight("A");
  // Liberation Sans: ascent 0.905 em and descent 0.212 em of a 42-pixel em.
  EXPECT_GE(cell, 46);
  EXPECT_LE(cell, 48);
  EXPECT_EQ(metrics.TextHeight("g"), cell);
  EXPECT_EQ(metrics.TextHeight(""), cell);
  metrics.SetFont(Font("Arial", 20));
  EXPECT_NEAR(metrics.TextHeight("A"), 2 * cell, 2);
}

TEST(ReportFonts, WidthsFollowTheResolutionFaceAndStyle) {
  TQtTextMetrics low(100, 100);
  TQtTextMetrics high(300, 300);
  low.SetFont(Font("Arial", 30));
  high.SetFont(Font("Arial", 10));
  const std::string text = "Standings after week 12";
  // 30 points at 100 pixels an inch is the em of 10 points at 300.
  EXPECT_EQ(low.TextWidth(text), high.TextWidth(text));
  high.SetFont(Font("Arial", 30));
  // Widths follow the em: 125 pixels against 42.
  EXPECT_NEAR(high.TextWidth(text), low.TextWidth(text) * 125.0 / 42.0, 3);

  high.SetFont(Font("Arial", 10, kFontBold));
  const int bold = high.TextWidth(text);
  high.SetFont(Font("Arial", 10));
  EXPECT_GT(bold, high.TextWidth(text));
  EXPECT_LT(high.TextWidth("iiii"), high.TextWidth("WWWW"));
  high.SetFont(Font("Courier New", 10));
  EXPECT_EQ(high.TextWidth("iiii"), high.TextWidth("WWWW"));
  EXPECT_EQ(high.TextWidth(""), 0);
  // A Windows-1252 byte is its character, not a broken UTF-8 sequence.
  EXPECT_EQ(high.TextWidth("12\xBD"), high.TextWidth("123"));
}

TEST(ReportFonts, WidthsAreTheWidthsQtLaysTheTextOutWith) {
  TQtTextMetrics metrics(300, 300);
  for (const TDeviceFont& font : {Font("Arial", 10), Font("Times New Roman", 11, kFontItalic),
                                  Font("Courier New", 9, kFontBold)}) {
    metrics.SetFont(font);
    const QFontMetricsF qt(metrics.Face().Font);
    for (const char* text : {"fi ffl AV Wa To", "Pinfall: 1,234.5", "12\xBD \xC9t\xE9"}) {
      EXPECT_NEAR(metrics.TextWidth(text), qt.horizontalAdvance(ToQString(text)), 1.0)
          << font.Name << ": " << text;
    }
  }
}

TEST(ReportFonts, EachFaceSizeAndStyleIsMeasuredOnce) {
  TQtTextMetrics metrics(300, 300);
  const std::size_t start = metrics.Cache().FacesMeasured();
  metrics.SetFont(Font("Arial", 9, 0, 0x0000FF));
  metrics.TextWidth("a");
  metrics.SetFont(Font("ARIAL", 9, 0, 0xFF0000));  // another colour, the same face
  metrics.TextWidth("b");
  EXPECT_EQ(metrics.Cache().FacesMeasured(), start + 1);
  metrics.SetFont(Font("Arial", 9, kFontItalic));
  metrics.SetFont(Font("Arial", 11));
  metrics.SetFont(Font("Times New Roman", 9));
  EXPECT_EQ(metrics.Cache().FacesMeasured(), start + 4);
  metrics.SetFont(Font("Arial", 9, kFontItalic));
  EXPECT_EQ(metrics.Cache().FacesMeasured(), start + 4);
}

// Pages drawn one after another on new devices share one cache of their resolution.
TEST(ReportFonts, DevicesSharingACacheMeasureEachFaceOnce) {
  TReportFontCache faces(300);
  int width = 0;
  for (int page = 0; page < 3; ++page) {
    TQtTextMetrics metrics(300, 300, &faces);
    metrics.SetFont(Font("Arial", 9));
    const int measured = metrics.TextWidth("Pinfall");
    if (page > 0) {
      EXPECT_EQ(width, measured);
    }
    width = measured;
    EXPECT_EQ(&faces, &metrics.Cache());
  }
  EXPECT_EQ(2u, faces.FacesMeasured());  // the default face and Arial 9
  TQtTextMetrics other(150, 150, &faces);
  EXPECT_NE(&faces, &other.Cache()) << "a cache of another resolution is not used";
  EXPECT_EQ(2u, faces.FacesMeasured());
}

TEST(ReportFonts, DingbatGlyphsAdvanceOneEmInTheCellOfTheSansFace) {
  TQtTextMetrics metrics(300, 300);
  metrics.SetFont(Font("Arial", 12));
  const int sansCell = metrics.TextHeight("A");
  const int sansRun = metrics.TextWidth(" ab");
  metrics.SetFont(Font("Rive Rarovuri-6tt", 12));
  const int em = FontPixelSize(12, 300);
  EXPECT_EQ(metrics.TextHeight("Y"), sansCell);
  EXPECT_EQ(metrics.TextWidth("Y"), em);
  EXPECT_EQ(metrics.TextWidth("YyzZ;M"), 6 * em);
  // Characters the faces have no glyph for are measured in the sans face.
  EXPECT_EQ(metrics.TextWidth("Y ab"), em + sansRun);
  for (char c : std::string("yY;RMVm`LzZWNPFTS[+}{1234567890!@#$%^")) {
    EXPECT_TRUE(HasDingbatGlyph(c)) << c;
  }
  for (char c : std::string(" aKq&\0", 6)) EXPECT_FALSE(HasDingbatGlyph(c)) << int(c);
}

// The glyph `c` of `face` drawn alone at 300 pixels an inch.
QImage DrawnGlyph(const char* face, const char* c) {
  QImage page(80, 80, QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);
  page.setDotsPerMeterY(11811);
  page.fill(Qt::white);
  {
    auto device = PaintOnImage(page);
    device->SetFont(Font(face, 12));
    device->DrawText(10, 10, c);
  }
  return page;
}

TEST(ReportFonts, TheMarksFaceDrawsTheReceiptBoxWhereTheOthersCrossAGameLost) {
  const QImage receipt = DrawnGlyph("Rive RaroVuri-4tt", "m");
  EXPECT_EQ(receipt, DrawnGlyph("Rive RaroVuri-4tt", "R")) << "an empty box";
  EXPECT_NE(receipt, DrawnGlyph("Rive RaroVuri-4tt", "{")) << "no cross";
  EXPECT_EQ(DrawnGlyph("Rive Rarovuri-7tt", "m"), DrawnGlyph("Rive Rarovuri-7tt", "{"))
      << "the game-lost cross of the symbol faces";
}

TEST(ReportFonts, ADeviceMeasuresAsTheRecordingDid) {
  QImage page(200, 100, QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);  // 300 pixels an inch
  page.setDotsPerMeterY(11811);
  auto device = PaintOnImage(page);
  ASSERT_NE(device, nullptr);
  TQtTextMetrics recording(300, 300);
  for (const TDeviceFont& font :
       {Font("Arial", 10), Font("Times New Roman", 9, kFontBold | kFontItalic),
        Font("Courier New", 8), Font("Rive Rarovuri-4tt", 7)}) {
    SCOPED_TRACE(font.Name);
    device->SetFont(font);
    recording.SetFont(font);
    for (const char* text : {"Team 4  Strikers", "A", "W;y 186", "Page 2 of 3"}) {
      EXPECT_EQ(device->TextWidth(text), recording.TextWidth(text)) << text;
      EXPECT_EQ(device->TextHeight(text), recording.TextHeight(text)) << text;
    }
  }
}

}  // namespace
}  // namespace nrx
