// A report page whose logo and watermark come from the report class's font and graphics
// set, recorded with the Qt metrics and played back on a picture, against a reviewed
// reference page.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <string>

#include "foundation/program_globals.h"
#include "print/setup/font_graphics_record.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/qt_picture_loader.h"
#include "print/ui/report_fonts.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

constexpr int kPpi = 96;

class ClassSetPage : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetTextMetrics(&measure);
    engine().SetPictureLoader(&pictures);
    FontGraphics() = TFontGraphicsState{};
    Program().FontGraphicsStem = folder.Path() / "league";
  }

  std::string Write(const QImage& image, const char* name) {
    const std::string path = (folder.Path() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
    return path;
  }

  // A round emblem for the logo and a pale pin for the watermark.
  void WriteClassSet(bool watermarkFirst, bool watermarkLater) {
    QImage logo(120, 120, QImage::Format_RGB32);
    logo.fill(Qt::white);
    {
      QPainter p(&logo);
      p.setRenderHint(QPainter::Antialiasing);
      p.setBrush(QColor(20, 60, 170));
      p.drawEllipse(4, 4, 112, 112);
      p.setBrush(QColor(240, 200, 40));
      p.drawEllipse(34, 34, 52, 52);
    }
    QImage mark(200, 300, QImage::Format_RGB32);
    mark.fill(Qt::white);
    {
      QPainter p(&mark);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(225, 230, 245));
      p.drawEllipse(60, 20, 80, 80);
      p.drawEllipse(30, 110, 140, 180);
    }
    TFontGraphicsSet set;
    ResetFontGraphicsSet(set, 5);
    SetPictureFile(set, font_graphics::kLogo, Write(logo, "logo.png"));
    set.Set(font_graphics::PicturePrinted(font_graphics::kLogo), std::uint8_t{1});
    SetPictureFile(set, font_graphics::kWatermark, Write(mark, "pin.png"));
    SetWatermarkOnFirstPage(set, watermarkFirst);
    SetWatermarkOnLaterPages(set, watermarkLater);
    FontGraphics().LeagueSet = set;
    ASSERT_TRUE(SaveFontGraphicsSet(5, Program().FontGraphicsStem));
  }

  // Two pages of a recap-class report: the set is read back from its file, as a report
  // of its class starts.
  void RecordReport() {
    TPrintEngine& e = engine();
    SelectFontGraphicsSet(5, true);
    e.PrnSetPageHeaderTexts("Tuesday Night Mixers", "", "$page$", "Week 12", "Lanes 1-16",
                            "December 27, 2026",
                            std::array<std::string, 5>{"Recap sheets for week 13", "", "", "", ""},
                            "Recap Sheets", "", "", "", 0.75f);
    UseClassSetPictures(e, FontGraphics().LeagueSet);
    StartRecording(kHdrLogoFirst | kHdrLogoLater | kHdrTitleFirst | kHdrTitleLater |
                   kHdrFieldsFirst | kHdrSubTitlesFirst);
    e.PrnPageHeader();
    for (int i = 1; i <= 6; ++i) {
      e.PrnText("Team " + std::to_string(i) + " against team " + std::to_string(i + 6),
                Style(0.5f, 0, 7.0f));
      e.PrnNewLine();
    }
    e.PrnStartNewPage(true);
    e.PrnText("Page two goes on", Style(0.5f, 0, 7.0f));
    e.PrnNewLine();
    e.PrnCloseReportPreview(false, 'B');
  }

  // The pictures recorded on a page, by file name.
  int PicturesOnPage(int page, const std::string& name) {
    const auto& rec = engine().Recording;
    int count = 0;
    for (int i = rec.PageTable[static_cast<std::size_t>(page)];
         i < rec.PageTable[static_cast<std::size_t>(page) + 1]; ++i)
      if (rec.Items[static_cast<std::size_t>(i)].find(name) != std::string::npos) ++count;
    return count;
  }

  TQtTextMetrics measure{kPpi, kPpi};
  TQtPictureLoader pictures;
  test::TempFolder folder;
};

TEST_F(ClassSetPage, TheWatermarkPrintsOnThePagesItsBitsName) {
  struct Case {
    bool first, later;
    int onPage1, onPage2;
  } cases[] = {{true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}, {false, false, 0, 0}};
  for (const Case& c : cases) {
    WriteClassSet(c.first, c.later);
    RecordReport();
    ASSERT_EQ(2, engine().TotalPages);
    EXPECT_EQ(c.onPage1, PicturesOnPage(1, "pin.png")) << c.first << c.later;
    EXPECT_EQ(c.onPage2, PicturesOnPage(2, "pin.png")) << c.first << c.later;
    EXPECT_EQ(1, PicturesOnPage(1, "logo.png")) << c.first << c.later;
  }
}

TEST_F(ClassSetPage, PlayedOnAPictureItMatchesTheReviewedPage) {
  WriteClassSet(true, false);
  RecordReport();
  QImage image(816, 1056, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kPpi / 0.0254)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kPpi / 0.0254)));
  image.fill(Qt::white);
  {
    auto device = PaintOnImage(image);
    ASSERT_NE(device, nullptr);
    engine().PrnRenderPageTo(1, *device, 1.0f);
  }
  EXPECT_TRUE(
      test::MatchesGoldenImage(image, "print/class_set_page.png", test::PixelTolerance{48, 0.004}));
}

}  // namespace
}  // namespace nrx
