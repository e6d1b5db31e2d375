// The report preview, the printing window and the print-screen dialog, driven offscreen
// through their controls; printing goes into PDF files.
#include "print/ui/preview_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <vector>

#include "print/preview/preview_commands.h"
#include "print/preview/preview_paging.h"
#include "print/preview/print_screen_layout.h"
#include "print/ui/page_pictures.h"
#include "print/ui/print_screen.h"
#include "print/ui/printing_screen.h"
#include "print/ui/qt_picture_loader.h"
#include "print/ui/qt_report_printer.h"
#include "print/ui/report_screens.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/screen_helpers.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Ctl;

int PdfPages(const std::filesystem::path& pdf) {
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (pdfinfo.isEmpty()) {
    ADD_FAILURE() << "pdfinfo (Debian package poppler-utils) is needed";
    return -1;
  }
  QProcess info;
  info.start(pdfinfo, {QString::fromStdString(pdf.string())});
  info.waitForFinished();
  for (const QString& line : QString::fromLatin1(info.readAllStandardOutput()).split('\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

class PreviewScreen : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetPictureLoader(&pictures);
    screens = std::make_unique<TReportScreens>();
    engine().CheckPaperSize = false;
    PreviewState() = TPreviewState{};
  }
  void TearDown() override {
    screens.reset();
    PreviewState() = TPreviewState{};
    PrintEngineTest::TearDown();
  }

  void RecordPages(int pages) {
    StartRecording();
    for (int p = 1; p <= pages; ++p) {
      engine().PrnText("Page text " + std::to_string(p), Style(0.5f, 1, 4));
      if (p < pages) engine().PrnStartNewPage(false);
    }
    engine().PrnCloseReportPreview(false, 'B');
  }

  // Shows the preview and runs `check` on it once it is on screen; the preview's result.
  int WhilePreviewShows(const std::function<void(TfrmPreview&)>& check) {
    TfrmPreview& preview = screens->Preview();
    QTimer::singleShot(0, &preview, [&] {
      if (QTest::qWaitForWindowExposed(&preview)) check(preview);
      if (preview.isVisible()) preview.reject();
    });
    return preview.ShowReportPreview(0x42);
  }

  TQtPictureLoader pictures;
  std::unique_ptr<TReportScreens> screens;
  test::TempFolder folder;
};

TEST_F(PreviewScreen, AOnePageReportHasNoPagePartAndNoLivePageButtons) {
  RecordPages(1);
  const int result = WhilePreviewShows([](TfrmPreview& p) {
    EXPECT_FALSE(p.windowTitle().contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(p.windowTitle().contains(QStringLiteral("Page Size: 8.5 x 11")));
    EXPECT_FALSE(p.btnPageUP->isEnabled());
    EXPECT_FALSE(p.btnPageDown->isEnabled());
    QTest::keyClick(&p, Qt::Key_Escape);
  });
  EXPECT_EQ(result, 1) << "Esc closes with result 1";
}

// The report above the preview, as far as its label buttons reach it.
class LabelCommands final : public PreviewCommandsPort {
 public:
  LabelCommands() { InstallPreviewCommands(this); }
  ~LabelCommands() override { InstallPreviewCommands(nullptr); }
  int ChangeReportLayout() override { return 0; }
  int ExportPreviewText(int) override { return 0; }
  void PrintLabelsFromPreview(int kind) override { kinds.push_back(kind); }
  void SendReportToWeb() override { kinds.push_back(99); }
  std::vector<int> kinds;
};

TEST_F(PreviewScreen, TheLabelButtonsPrintLabelsCardsAndCouponsAndThePreviewStaysOpen) {
  RecordPages(1);
  LabelCommands commands;
  bool stillShown = false;
  const int result = WhilePreviewShows([&](TfrmPreview& p) {
    for (QPushButton* b : {p.btnLabels, p.btnCards, p.btnCoupons})
      QTest::mouseClick(b, Qt::LeftButton);
    stillShown = p.isVisible();
  });
  EXPECT_EQ((std::vector<int>{0, 1, 2}), commands.kinds);
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(0, result);
}

TEST_F(PreviewScreen, KeysZoomAndPageThroughTheReport) {
  RecordPages(8);
  WhilePreviewShows([this](TfrmPreview& p) {
    struct Zoom {
      float from;
      Qt::Key key;
      float to;
    } zooms[] = {{1.5f, Qt::Key_Plus, 1.5f},
                 {0.5f, Qt::Key_Minus, 0.5f},
                 {1.75f, Qt::Key_Plus, 1.0f},
                 {1.0f, Qt::Key_Plus, 1.25f}};
    for (const Zoom& z : zooms) {
      engine().Scale = z.from;
      QTest::keyClick(&p, z.key);
      EXPECT_EQ(engine().Scale, z.to) << z.from;
    }
    struct Step {
      int from;
      Qt::Key key;
      int to;
    } steps[] = {{5, Qt::Key_PageDown, 8}, {3, Qt::Key_PageUp, 1}};
    for (const Step& s : steps) {
      engine().RenderPage = s.from;
      QTest::keyClick(&p, s.key, Qt::ControlModifier);
      EXPECT_EQ(engine().RenderPage, s.to) << s.from;
    }
    EXPECT_TRUE(p.windowTitle().startsWith(QStringLiteral("Page 1 of 8")));
    QTest::mouseClick(p.btnPageDown, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(engine().RenderPage, 8) << "Ctrl held on the button steps ten pages";
    EXPECT_FALSE(p.btnPageDown->isEnabled());
    // The page on view is a picture of the page, its page area inside it.
    EXPECT_FALSE(p.PageImage().isNull());
    EXPECT_TRUE(p.PageImage().rect().contains(p.PageArea()));
  });
}

TEST_F(PreviewScreen, SavedPagesAreNumberedPicturesAndLeaveColourAndZoom) {
  RecordPages(3);
  engine().Enable_Color = false;
  engine().Scale = 0.75f;
  const std::string name = (folder.Path() / "Week.JPG").string();
  SavePagesAsImages(1, name, 1, 1.0, true, 3);
  for (const char* f : {"week01.jpg", "week02.jpg", "week03.jpg"})
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / f)) << f;
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "week04.jpg"));
  EXPECT_FALSE(engine().Enable_Color);
  EXPECT_EQ(engine().Scale, 0.75f);
}

TEST_F(PreviewScreen, PagesPrintIntoAPdfFileOrNameTheFileThatCannotBeWritten) {
  RecordPages(4);
  const std::filesystem::path pdf = folder.Path() / "report.pdf";
  screens->Printer().PrintToPdf(pdf.string());
  engine().SkipPrintDialog = true;
  engine().PrnPrintPages(2, 3, 2);
  EXPECT_EQ(PdfPages(pdf), 2) << "each copy is a job of pages 2 and 3";
  screens->Printer().PrintToPdf({});
  engine().SkipPrintDialog = false;
  ExpectNoMessages();

  const std::filesystem::path all = folder.Path() / "all.pdf";
  WhilePreviewShows([&](TfrmPreview& p) {
    const QSize before = p.PageImage().size();
    p.PrintReportToPdf(all.string());
    EXPECT_EQ(p.PageImage().size(), before) << "the page on view keeps the screen's size";
  });
  EXPECT_EQ(PdfPages(all), 4);

  const std::filesystem::path nowhere = folder.Path() / "no such folder" / "x.pdf";
  WhilePreviewShows([&](TfrmPreview& p) { p.PrintReportToPdf(nowhere.string()); });
  ExpectMessages({"Unable to print on the PDF file \"" + nowhere.string() + "\"."});
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(PreviewScreen, TheProgressWindowCancelsAndStartsCleanTheNextTime) {
  TfrmPrinting& printing = screens->Printing();
  engine().RepTitle = "Standings";
  printing.Show();
  EXPECT_EQ(printing.Memo1->toPlainText(), QStringLiteral("Standings"));
  EXPECT_FALSE(printing.CancelPressed());
  QTest::mouseClick(printing.BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(printing.CancelPressed());
  EXPECT_EQ(printing.Memo1->toPlainText(), QStringLiteral("Aborting print job"));
  printing.Show();
  EXPECT_EQ(printing.Memo1->toPlainText(), QStringLiteral("Standings"));
  EXPECT_FALSE(printing.CancelPressed());
  printing.Hide();
}

TEST(PrintScreenLayout, ThePictureFitsThePageBelowTheHeader) {
  struct Case {
    const char* name;
    float printableWidth, bottomLimit, curY, aspect;
    float width, height;
  } cases[] = {
      {"twice as high as wide, portrait, 11-inch paper", 8.0f, 10.1f, 1.0f, 2.0f, 4.45f, 8.9f},
      {"wide, landscape, 14-inch paper", 13.5f, 8.0f, 1.0f, 0.5f, 13.1f, 6.55f},
  };
  for (const Case& c : cases) {
    const TScreenPicturePlace p =
        PlaceScreenPicture(c.printableWidth, c.bottomLimit, c.curY, c.aspect);
    EXPECT_NEAR(p.Width, c.width, 1e-4) << c.name;
    EXPECT_NEAR(p.Height, c.height, 1e-4) << c.name;
    EXPECT_NEAR(p.X, (c.printableWidth - c.width) / 2, 1e-4) << c.name << ": centred";
    EXPECT_NEAR(p.FrameWidth, c.width + 0.04f, 1e-4) << c.name;
  }
  EXPECT_EQ(ScreenAspect(0, 300), 1.0f);
}

TEST_F(PreviewScreen, PrintScreenSavesPicturesAndKeepsThePrinterForThePreviewsReport) {
  QWidget form;
  form.resize(200, 400);
  form.show();
  TfrmPrintScreen dialog(&form, "Results", form.grab().toImage(), false);
  EXPECT_TRUE(dialog.btnPrint->isEnabled());
  dialog.SaveAs(1, (folder.Path() / "shot.bmp").string());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shot.jpg"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "shot.bmp"));
  ExpectNoMessages();

  RecordPages(1);
  WhilePreviewShows([&](TfrmPreview&) {
    TfrmPrintScreen during(&form, "Results", QImage(10, 10, QImage::Format_RGB888), false);
    EXPECT_FALSE(during.btnPrint->isEnabled()) << "the preview holds the engine";
  });
}

// A screen of its own drawing: a navy frame and a red diagonal on white.
QImage ScreenPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB888);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QPen(QColor(0, 0, 128), 6));
  p.drawRect(3, 3, width - 7, height - 7);
  p.setPen(QPen(Qt::red, 4));
  p.drawLine(0, 0, width, height);
  return picture;
}

TEST_F(PreviewScreen, PrintScreenOnThePrinterShowsTheScreenFramedInThePreview) {
  QWidget form;
  form.resize(200, 400);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  TfrmPrintScreen dialog(&form, "Results Screen", ScreenPicture(200, 400), false);
  TfrmPreview& preview = screens->Preview();
  QImage page;
  std::string picturePath;
  QTimer::singleShot(0, &preview, [&] {
    if (QTest::qWaitForWindowExposed(&preview)) page = preview.PageImage();
    for (const std::string& line : engine().Recording.Items)
      if (const auto at = line.find("LLPIX"); at != std::string::npos)
        picturePath = line.substr(at + 5, line.find('\t', at) - at - 5);
    preview.reject();
  });
  QTest::mouseClick(dialog.btnPrint, Qt::LeftButton);
  ExpectNoMessages();
  ASSERT_FALSE(page.isNull());
  ASSERT_FALSE(picturePath.empty());
  EXPECT_FALSE(std::filesystem::exists(picturePath)) << "the screen's picture is removed";
  EXPECT_EQ(std::filesystem::path(picturePath).parent_path(),
            std::filesystem::path(QDir::tempPath().toStdString()));

  std::string items;
  for (std::string line : engine().Recording.Items) {
    if (const auto at = line.find(picturePath); at != std::string::npos)
      line.replace(at, picturePath.size(), "<screen picture>");
    items += line + "\n";
  }
  test::ExpectMatchesGolden(items, "print/print_screen_page.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(page, "print/print_screen_page.png",
                                       test::PixelTolerance{64, 0.01}));
}

}  // namespace
}  // namespace nrx
