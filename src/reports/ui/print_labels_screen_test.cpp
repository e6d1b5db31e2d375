// The labels screen over the four-team league's eight bowlers: what it shows for each
// mode, printing and the alignment test as jobs of their own that leave the previewed
// report alone, adding a form, and a sheet of mailing labels against reviewed pages.
#include "reports/ui/print_labels_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "league/files/bowler_file.h"
#include "league/records/bowler_record.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/lists/label_printing.h"
#include "reports/lists/list_printing.h"
#include "reports/ui/report_preview_commands.h"
#include "settings/program_settings.h"
#include "support/computed_league_events.h"
#include "support/fake_report_printer.h"
#include "support/golden_file.h"
#include "support/list_reports_fixture.h"
#include "support/qt_image_compare.h"
#include "support/results_league.h"

namespace nrx {
namespace {

constexpr int kLabelStyle = 120;
constexpr int kCardStyle = 119;

class PrintLabelsTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    Program().LabelFormFile = folder.Path() / "nrx2k4.frm";
    PrintEngine().SetReportPrinter(&reportPrinter);
    // Name, then the street and the city on lines of their own.
    MakeStyle(kLabelStyle, {1, 32, 30, 32, 31}, 3);
    MakeStyle(kCardStyle, {1, 32, 30}, 2);
    ListReport().SectionSexes = {true, true, true, true, true};
    int n = 0;
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j) {
        const std::int16_t id = ids[t - 1][j - 1];
        TBowlerRec b;
        ASSERT_EQ(0, read_any_bowler(id, b));
        ++n;
        b.Set(bowler::Street, std::to_string(100 + n) + " Main St");
        b.Set(bowler::City, "Springfield");
        b.Set(bowler::State, "IL");
        b.Set(bowler::Zip, "62701");
        ASSERT_EQ(0, WriteAnyBowler(id, b));
        AddListBowler(id);
      }
  }
  void TearDown() override {
    PrintEngine().SetReportPrinter(nullptr);
    ListReportsTest::TearDown();
  }

  // A previewed report the label runs must leave as it is.
  void RecordPreviewedReport() {
    StartReport("Alphabetical List of Bowlers");
    PrintEngine().PrnText("Previewed", PrintEngine().CurrentStyle);
    PrintEngine().PrnCloseReportPreview(false, 0);
    previewed = PrintEngine().Recording.Items;
    previewedPages = PrintEngine().TotalPages;
  }

  // The texts the job drew on its device, in order.
  std::string JobText(std::size_t job) const {
    std::string text;
    for (const std::string& line : reportPrinter.jobs.at(job).Device->Calls("text ")) {
      const std::string quoted = line.substr(line.find('"'));
      if (quoted != "\" \"") text += quoted + "\n";
    }
    return text;
  }

  template <class T>
  static T* Child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
  }

  test::TComputedLeagueEvents computed;
  test::FakeReportPrinter reportPrinter;
  std::vector<std::string> previewed;
  int previewedPages = 0;
};

TEST_F(PrintLabelsTest, EachModeShowsItsFormsCaptionAndCouponControls) {
  const struct {
    int mode;
    const char* caption;
    const char* form;
    bool coupon;
  } cases[] = {{0, "Print Mailing Labels", "3x10 mailing labels", false},
               {1, "Print Membership Cards", "Membership Cards", false},
               {2, "Print Gift Certificates", "4-up Certificates", true}};
  for (const auto& c : cases) {
    TfrmPrintLBL screen(c.mode);
    screen.show();
    EXPECT_EQ(c.caption, screen.windowTitle().toStdString());
    EXPECT_EQ(c.form, Child<QComboBox>(screen, "comLabelType")->currentText().toStdString());
    EXPECT_EQ(c.mode, screen.CurrentForm().Get(label_form::FormClass)) << c.caption;
    EXPECT_EQ(c.coupon, Child<QGroupBox>(screen, "GroupBox4")->isVisible()) << c.caption;
    EXPECT_EQ(2, Child<QComboBox>(screen, "comLabelType")->count() + (c.mode == 0 ? -1 : 0))
        << "three label forms, two of cards and of certificates";
  }
  TfrmPrintLBL labels(0);
  EXPECT_EQ("8 names", Child<QLabel>(labels, "lblHowMany")->text().toStdString());
  EXPECT_EQ("1 pages to print", Child<QLabel>(labels, "lblNumPages")->text().toStdString());
  EXPECT_EQ("30 per page", Child<QLabel>(labels, "lblPerPage")->text().toStdString());
  EXPECT_EQ("0.95\" high", Child<QLabel>(labels, "lblHigh")->text().toStdString());
  ExpectNoMessages();
}

TEST_F(PrintLabelsTest, ARememberedFormOfAnotherClassGivesWayToTheFirstOfTheMode) {
  ProgramSettings().CardType = 0;  // a form of mailing labels
  TfrmPrintLBL screen(1);
  EXPECT_EQ(3, screen.CurrentRecord());
  EXPECT_EQ(3, ProgramSettings().CardType);
}

TEST_F(PrintLabelsTest, CouponsOfTheAwardListAreForTheAwardEarned) {
  ProgramSettings().CouponMessage = "Two Free Games";
  {
    TfrmPrintLBL screen(2);
    EXPECT_EQ("Two Free Games", Child<QLineEdit>(screen, "edMessage")->text().toStdString());
    EXPECT_FALSE(Child<QLineEdit>(screen, "edMessage")->isReadOnly());
  }
  ListReport().ReportNumber = 5;
  TfrmPrintLBL screen(2);
  EXPECT_EQ("(Coupon is for award earned.)",
            Child<QLineEdit>(screen, "edMessage")->text().toStdString());
  EXPECT_TRUE(Child<QLineEdit>(screen, "edMessage")->isReadOnly());
}

TEST_F(PrintLabelsTest, PrintIsAJobOfItsOwnAndLeavesThePreviewedReport) {
  RecordPreviewedReport();
  TfrmPrintLBL screen(0);
  screen.show();
  QTest::mouseClick(Child<QPushButton>(screen, "btnPrint"), Qt::LeftButton);
  EXPECT_EQ(1, reportPrinter.shown.MaxPage);
  EXPECT_FALSE(reportPrinter.shown.PageNumbersEnabled);
  ASSERT_EQ(1u, reportPrinter.jobs.size());
  EXPECT_TRUE(reportPrinter.jobs[0].Ended);
  const std::string text = JobText(0);
  for (const char* name : {"\"Al Adams\"", "\"Zoe Zimmer\"", "\"108 Main St\"", "\"Springfield"})
    EXPECT_NE(std::string::npos, text.find(name)) << name << "\n" << text;
  EXPECT_EQ(previewed, PrintEngine().Recording.Items);
  EXPECT_EQ(previewedPages, PrintEngine().TotalPages);
  EXPECT_FLOAT_EQ(1.0f, PrintEngine().FontScaleFactor);
  EXPECT_EQ(1, screen.result());
  ExpectNoMessages();
}

TEST_F(PrintLabelsTest, ThePagesChosenPrintTheirLabels) {
  // Two labels a page (one across, two down): pages 2 and 3 of 4 hold names 3 to 6.
  TLabelFormRec form;
  MakeFactoryLabelForm(form, 2);
  form.Set(label_form::Down, std::int16_t{2});
  form.Set(label_form::Style, std::uint8_t{kCardStyle});
  MakeStyle(kCardStyle, {1}, 1);
  ASSERT_EQ(0, SaveLabelForm(form, 2));
  ProgramSettings().LabelType = 2;
  reportPrinter.answer = [](TPrintDialogSettings& d) {
    d.RangeIsPages = true;
    d.FromPage = 2;
    d.ToPage = 3;
  };
  TfrmPrintLBL screen(0);
  EXPECT_EQ("4 pages to print", Child<QLabel>(screen, "lblNumPages")->text().toStdString());
  QTest::mouseClick(Child<QPushButton>(screen, "btnPrint"), Qt::LeftButton);
  EXPECT_TRUE(reportPrinter.shown.PageNumbersEnabled);
  ASSERT_EQ(1u, reportPrinter.jobs.size());
  EXPECT_EQ("\"Cy Carter\"\n\"Dot Davis\"\n\"Ed Evans\"\n\"Ann Adler\"\n", JobText(0));
}

TEST_F(PrintLabelsTest, TheAlignmentTestPrintsOnePageAndStaysOpen) {
  TfrmPrintLBL screen(1);
  screen.show();
  QTest::mouseClick(Child<QPushButton>(screen, "btnAlignment"), Qt::LeftButton);
  EXPECT_EQ(1, reportPrinter.shown.MaxPage);
  ASSERT_EQ(1u, reportPrinter.jobs.size());
  EXPECT_NE(std::string::npos, JobText(0).find("\"Al Adams\""));
  EXPECT_TRUE(screen.isVisible());
  reportPrinter.cancelDialog = true;
  QTest::mouseClick(Child<QPushButton>(screen, "btnAlignment"), Qt::LeftButton);
  EXPECT_EQ(1u, reportPrinter.jobs.size()) << "a cancelled dialog prints nothing";
  // Setup chooses the printer and prints nothing.
  QTest::mouseClick(Child<QPushButton>(screen, "btnSetup"), Qt::LeftButton);
  EXPECT_EQ(1, reportPrinter.setupShown);
  EXPECT_EQ(1u, reportPrinter.jobs.size());
}

TEST_F(PrintLabelsTest, SaveNewAddsTheFormToTheListOfItsClassOnly) {
  {
    TfrmPrintLBL screen(0);
    screen.show();
    QTest::mouseClick(Child<QPushButton>(screen, "btnCustomize"), Qt::LeftButton);
    auto* name = Child<QLineEdit>(screen, "txtFormName");
    name->selectAll();
    QTest::keyClicks(name, "Big labels");
    auto* down = Child<QLineEdit>(screen, "txtQtyY");
    down->selectAll();
    QTest::keyClicks(down, "0");
    auto* style = Child<QLineEdit>(screen, "txtStyle");
    style->selectAll();
    QTest::keyClick(style, Qt::Key_Backspace);
    QTest::keyClicks(style, "0");
    EXPECT_EQ(10, screen.CurrentForm().Get(label_form::Down)) << "0 is not taken";
    EXPECT_EQ(kLabelStyle, screen.CurrentForm().Get(label_form::Style));
    QTest::mouseClick(Child<QPushButton>(screen, "btnSaveNew"), Qt::LeftButton);
    EXPECT_EQ(8, screen.FormCount());
    EXPECT_EQ(7, screen.CurrentRecord());
    EXPECT_EQ("Big labels", Child<QComboBox>(screen, "comLabelType")->currentText().toStdString());
    EXPECT_EQ(4, Child<QComboBox>(screen, "comLabelType")->count());
  }
  const TLabelForms labels = LoadLabelForms(0);
  ASSERT_EQ(8u, labels.Forms.size());
  EXPECT_EQ("Big labels", labels.Forms[7].Get(label_form::FormName));
  EXPECT_EQ(7, labels.Forms[7].Get(label_form::RecordNumber));
  TfrmPrintLBL cards(1);
  EXPECT_EQ(2, Child<QComboBox>(cards, "comLabelType")->count());
}

TEST_F(PrintLabelsTest, ThePreviewsButtonsOpenTheScreenInTheirModes) {
  TReportPreviewCommands commands;
  for (int kind : {0, 1, 2}) {
    std::string caption;
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      caption = w->windowTitle().toStdString();
      Child<QPushButton>(*w, "btnDone")->click();
    });
    PreviewCommands().PrintLabelsFromPreview(kind);
    EXPECT_EQ(kind == 0   ? "Print Mailing Labels"
              : kind == 1 ? "Print Membership Cards"
                          : "Print Gift Certificates",
              caption);
  }
}

TEST_F(PrintLabelsTest, ASheetOfMailingLabelsMatchesItsReviewedPages) {
  TQtTextMetrics qt{96, 96};
  PrintEngine().SetTextMetrics(&qt);
  TLabelFormRec form;
  MakeFactoryLabelForm(form, 0);
  // Three rows a sheet, so the eight labels use all three columns.
  form.Set(label_form::Down, std::int16_t{3});
  namespace f = label_form;
  PrintEngine().FontScaleFactor = LabelRunKind(0, false).FontScale;
  PrintNameLabels(true, true, 1, 8, kLabelStyle, "Mailing Labels", form.Get(f::Down),
                  static_cast<float>(GetReal48(form, f::TopMargin)),
                  static_cast<float>(GetReal48(form, f::SpacingDown)),
                  static_cast<float>(GetReal48(form, f::LeftMargin)),
                  static_cast<float>(GetReal48(form, f::SpacingAcross)), false, false);
  test::ExpectMatchesGolden(RecordedText(), "reports/mailing_labels.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "reports/mailing_labels_page1.png",
                                       test::PixelTolerance{64, 0.01}));
  PrintEngine().SetTextMetrics(&measure);
}

}  // namespace
}  // namespace nrx
