// A report page of every item kind, recorded by the print engine with the Qt metrics
// and played back on a picture and into a PDF file, against a reviewed reference page.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <string>

#include "print/engine/colours.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/qt_picture_loader.h"
#include "print/ui/report_fonts.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

constexpr int kScreenPpi = 96;
constexpr int kPageWidth = 816;  // letter paper at 96 pixels an inch
constexpr int kPageHeight = 1056;
constexpr const char* kGolden = "print/sample_report_page.png";
constexpr TColor kNavy = 0x800000;

class SampleReportPage : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetTextMetrics(&measure);
    engine().SetPictureLoader(&pictures);
    ProgramSettings().TimeStamp = true;
  }

  // A picture of four coloured quarters, 80 x 40 pixels.
  std::string WritePicture() {
    QImage image(80, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 80; ++x) {
        image.setPixel(x, y,
                       x < 40 ? (y < 20 ? qRgb(200, 30, 30) : qRgb(30, 160, 30))
                              : (y < 20 ? qRgb(30, 60, 200) : qRgb(230, 190, 30)));
      }
    }
    const std::string path = (folder.Path() / "emblem.png").string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
  }

  static void Column(TColumnLayout& layout, int n, float x, float width, std::uint8_t align,
                     std::uint8_t fontStyle) {
    TStyleRec s = Style(x, 0, width, align);
    s.Set(style::FontStyle, fontStyle);
    layout.Columns[static_cast<std::size_t>(n)] = s;
    layout.ColumnCount = static_cast<std::int16_t>(std::max<int>(layout.ColumnCount, n));
  }

  // Page 1: every item kind under the page header; page 2: the table goes on. Both
  // end with the time-stamp footer.
  void RecordSampleReport() {
    TPrintEngine& e = engine();
    e.PrnSetPageHeaderTexts("Tuesday Night Mixers", "", "$page$", "Week 12", "Lanes 1-16",
                            "December 27, 2026",
                            std::array<std::string, 5>{"Standings after week 12", "", "", "", ""},
                            "Sample Report", "", "", "", 0);
    StartRecording(kHdrTitleFirst | kHdrTitleLater | kHdrFieldsFirst | kHdrFieldsLater |
                   kHdrSubTitlesFirst);
    e.PrnPageHeader();

    TStyleRec heading = Style(0, 0, 8.0f);
    heading.Set(style::Size, 12);
    heading.Set(style::FontStyle, kFontBold);
    heading.Set(style::EffectKind, 4);
    heading.Set(style::EffectColor3, kAqua);
    e.PrnSectionTitle("Team Standings", heading);

    // A column layout with its heading line, ruled.
    for (TColumnLayout* layout : {&e.HeadingLayout, &e.DataLayout}) {
      const std::uint8_t bold = layout == &e.HeadingLayout ? kFontBold : 0;
      Column(*layout, 1, 0.05f, 0.45f, kAlignRight, bold);
      Column(*layout, 2, 0.7f, 2.5f, kAlignLeft, bold);
      Column(*layout, 3, 3.4f, 0.8f, kAlignRight, bold);
      Column(*layout, 4, 4.4f, 0.9f, kAlignRight, bold);
      Column(*layout, 5, 5.5f, 2.5f, kAlignCentre, bold);
    }
    e.HeadingLines[1] = "Place\tTeam\tPins\tAverage\tWon-Lost";
    e.HeadingLinesInUse = 1;
    e.PrnHeadingLines();
    const char* rows[] = {"1\tStrike Force\t8,412\t175\t30-6", "2\tPin Pals\t8,377\t174\t27-9",
                          "3\tGutter Gang\t8,105\t168\t20-16",
                          "4\tSpare Me With A Very Long Team Name\t7,980\t166\t15-21"};
    for (const char* row : rows) {
      e.PrnColumnTexts(row, e.DataLayout, 0, 0);
      e.PrnNewLine();
    }
    e.PrnHalfLine();

    // Texts in each alignment across the page, one with its rule.
    e.PrnText("Left aligned", Style(0, 0, 8.0f, kAlignLeft));
    e.PrnNewLine();
    e.PrnText("Centred on the page", Style(0, 0, 8.0f, kAlignCentre));
    e.PrnNewLine();
    e.PrnText("Right aligned", Style(0, 0, 8.0f, kAlignRight));
    e.PrnNewLine();
    TStyleRec ruled = Style(0, 0, 3.0f);
    ruled.Set(style::Rule, 1);
    ruled.Set(style::Color, kNavy);
    e.PrnText("Ruled text in navy", ruled);
    e.PrnText("and one that follows on", Style(-1, 0, 3.0f));
    e.PrnNewLine();
    e.PrnHalfLine();

    // Places below are given from the top of the page area, as reports give them.
    float y = e.CurYRel + 0.1f;
    // Lines: a rule, a dashed one and a coloured one.
    e.PrnLine(true, 0, y, 8.0f, 3);
    e.PrnDashedLine(true, 0, y + 0.1f, 8.0f, 1);
    e.PrnColorLine(true, kRed, 0, y + 0.2f, 8.0f, 2);

    // Boxes, an ellipse, a circle and a square about a point, a line between two points.
    y += 0.35f;
    e.PrnBox(kBlack, kAqua, 0, y, 1.2f, 0.5f, 2);
    e.PrnBox(kNavy, -1, 1.4f, y, 1.2f, 0.5f, 6);
    e.PrnEllipse(kRed, kYellow, 2.8f, y, 1.2f, 0.5f, 2);
    e.PrnCircleCentered(kBlack, -1, 4.5f, y + 0.25f, 0.45f, 2);
    e.PrnSquareCentered(kBlack, -1, 5.2f, y + 0.25f, 0.3f, 2);
    e.PrnLineBetween(kBlue, 5.8f, y, 8.0f, y + 0.5f, 2);

    // A grid with its cell texts, and a picture beside it.
    y += 0.7f;
    e.PrnGrid(3, 2, 0, y, 3.0f, 0.5f, 1);
    e.PrnCellTexts(3, 2, kAlignCentre, 0, kBlack, 9, Style(0, 0, 1.0f),
                   "Game 1;Game 2;Game 3;168;201;177", 0.5f, 3.0f, y, 0);
    e.PrnPicture(WritePicture(), 3.5f, y, 1.0f, 0);
    e.PrnText("A picture 1 inch wide, as high as its shape.", Style(4.7f, y + 0.15f, 3.3f));
    e.PrnSetY(e.TopIn + y + 0.6f);

    e.PrnStartNewPage(true);
    e.PrnHeadingLines();
    e.PrnColumnTexts("5\tLucky Strikes\t7,700\t160\t12-24", e.DataLayout, 0, 0);
    e.PrnNewLine();
    e.PrnCloseReportPreview(false, 'B');
  }

  TQtTextMetrics measure{kScreenPpi, kScreenPpi};
  TQtPictureLoader pictures;
  test::TempFolder folder;
};

QImage PreviewPicture() {
  QImage image(kPageWidth, kPageHeight, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kScreenPpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kScreenPpi / 0.0254)));
  image.fill(Qt::white);
  return image;
}

TEST_F(SampleReportPage, PlayedOnAPictureItMatchesTheReviewedPage) {
  RecordSampleReport();
  ASSERT_EQ(engine().TotalPages, 2);
  QImage image = PreviewPicture();
  {
    auto device = PaintOnImage(image);
    ASSERT_NE(device, nullptr);
    engine().PrnRenderPageTo(1, *device, 1.0f);
  }
  EXPECT_TRUE(test::MatchesGoldenImage(image, kGolden, test::PixelTolerance{48, 0.004}));
}

TEST_F(SampleReportPage, PlayedIntoAPdfItRendersBackAsTheReviewedPage) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  ASSERT_FALSE(pdftoppm.isEmpty()) << "pdftoppm (Debian package poppler-utils) is needed";
  RecordSampleReport();
  const QString pdf = QString::fromStdString((folder.Path() / "report.pdf").string());
  {
    QPdfWriter writer(pdf);
    writer.setResolution(kScreenPpi);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    auto device = PaintOnPdf(writer);
    ASSERT_NE(device, nullptr);
    engine().PrnRenderPageTo(1, *device, 1.0f);
    ASSERT_TRUE(device->NewPage());
    engine().PrnRenderPageTo(2, *device, 1.0f);
  }
  const QString prefix = QString::fromStdString((folder.Path() / "back").string());
  QProcess render;
  render.start(pdftoppm, {QStringLiteral("-r"), QString::number(kScreenPpi), QStringLiteral("-png"),
                          pdf, prefix});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QImage first(prefix + QStringLiteral("-1.png"));
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(QImage(prefix + QStringLiteral("-2.png")).isNull()) << "page 2 is missing";
  const std::filesystem::path golden = test::GoldenPlaces::FromEnvironment().Golden(kGolden);
  const QImage expected(QString::fromStdString(golden.string()));
  ASSERT_FALSE(expected.isNull()) << golden;
  EXPECT_TRUE(test::ImagesMatch(first.convertToFormat(QImage::Format_RGB32), expected,
                                test::PixelTolerance{96, 0.012}));
}

}  // namespace
}  // namespace nrx
