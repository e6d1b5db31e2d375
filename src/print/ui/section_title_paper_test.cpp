// A recorded section title printed into a PDF file: the file's pages take the report's
// own paper without a question, and the title's outline is as heavy on the 1200-dpi
// page as in the preview.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/font_set_file.h"
#include "print/engine/print_engine.h"
#include "print/ui/page_pictures.h"
#include "print/ui/qt_report_printer.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

constexpr int kPdfPpi = 1200;
// The part of the page the title stands in: 4 by 1 inch from the paper's corner.
constexpr double kAreaWidth = 4.0, kAreaHeight = 1.0;

// The square inches of near-black ink (the outline; the face is white and the shadow
// blue) in the picture's top left area, the picture being `ppi` to the inch.
double BlackInk(const QImage& picture, int ppi, int left = 0, int top = 0) {
  const int w = static_cast<int>(kAreaWidth * ppi), h = static_cast<int>(kAreaHeight * ppi);
  long dark = 0;
  for (int y = top; y < top + h && y < picture.height(); ++y)
    for (int x = left; x < left + w && x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100) ++dark;
    }
  return static_cast<double>(dark) / (static_cast<double>(ppi) * ppi);
}

class SectionTitlePaper : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetTextMetrics(&qt);
    TFontSetRec fonts;
    InitFactoryFontSet(fonts);
    engine().ApplyFontSet(fonts.Get(font_set::FontEntries));
  }

  // A letter report of one section title in the font set's section heading font.
  void RecordTitle() {
    StartRecording();
    TStyleRec s;
    engine().CopyFontSetStyle(4, s);
    s.Set(style::X, 0.0f);
    s.Set(style::Y, 0.0f);
    engine().PrnSectionTitle("Team Standings", s);
    engine().PrnFinishPage(true);
    engine().PrnEndReport();
  }

  std::string PrintToPdf() {
    const std::string pdf = (folder.Path() / "title.pdf").string();
    TQtReportPrinter pdfPrinter;
    EXPECT_EQ(kPdfPpi, pdfPrinter.Printer().resolution());
    pdfPrinter.PrintToPdf(pdf);
    engine().SetReportPrinter(&pdfPrinter);
    engine().SkipPrintDialog = true;
    engine().PrnPrintReport();
    engine().SetReportPrinter(nullptr);
    return pdf;
  }

  TQtTextMetrics qt{96, 96};
  test::TempFolder folder;
};

TEST_F(SectionTitlePaper, APdfTakesTheReportsLetterPaperWithoutAQuestion) {
  ProgramSettings().A4Paper = false;
  engine().CheckPaperSize = true;
  RecordTitle();
  const std::string pdf = PrintToPdf();
  ExpectNoMessages();
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(0u, bytes.rfind("%PDF", 0));
  EXPECT_NE(std::string::npos, bytes.find("/MediaBox [0 0 612.000000 792.000000]"));
  EXPECT_EQ(std::string::npos, bytes.find("/MediaBox [0 0 595"));
}

TEST_F(SectionTitlePaper, TheOutlineIsAsHeavyOnA1200DpiPageAsInThePreview) {
  RecordTitle();
  QRect area;
  const QImage preview = RenderPreviewPage(1, 1.0f, &area);
  const double shown = BlackInk(preview, 96, area.left(), area.top());
  ASSERT_GT(shown, 0.0);

  const std::string pdf = PrintToPdf();
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  const QString stem = QString::fromStdString((folder.Path() / "title").string());
  ASSERT_EQ(0, QProcess::execute(
                   pdftoppm,
                   {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kPdfPpi),
                    QStringLiteral("-singlefile"), QStringLiteral("-x"), QStringLiteral("0"),
                    QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                    QString::number(kAreaWidth * kPdfPpi), QStringLiteral("-H"),
                    QString::number(kAreaHeight * kPdfPpi), QString::fromStdString(pdf), stem}));
  const QImage paper(stem + QStringLiteral(".png"));
  ASSERT_FALSE(paper.isNull());
  const double printed = BlackInk(paper, kPdfPpi);
  // A one-device-pixel outline would leave about a tenth of the preview's ink.
  EXPECT_GT(printed, 0.6 * shown) << "preview " << shown << " sq in, paper " << printed;
  EXPECT_LT(printed, 1.7 * shown) << "preview " << shown << " sq in, paper " << printed;
}

}  // namespace
}  // namespace nrx
