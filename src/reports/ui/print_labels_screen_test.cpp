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

#include <set>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/records/bowler_record.h"
#include "print/styles/factory_styles.h"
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
#include "support/report_goldens.h"
#include "support/results_league.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

constexpr int kLabelStyle = 120;  // the style of the 3x10 labels
constexpr int kNamesStyle = 1;    // a style of the test's own: the name alone

class PrintLabelsTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    Program().LabelFormFile = folder.Path() / "nrx2k4.frm";
    PrintEngine().SetReportPrinter(&reportPrinter);
    // The factory forms print with the factory styles they name.
    ReportStyles().Styles = FactoryReportStyles();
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
        b.Set(bowler::Phone, "217555010" + std::to_string(n));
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

  // Labels first to last of the form recorded as the run prints them, in the mode's
  // print size, measured as the screen measures.
  void RecordLabels(const TLabelFormRec& form, int mode, bool alignmentTest, int last) {
    namespace f = label_form;
    TQtTextMetrics qt{96, 96};
    PrintEngine().SetTextMetrics(&qt);
    PrintEngine().PageSizeWide = static_cast<float>(GetReal48(form, f::PageWidth));
    PrintEngine().PageSizeHi = static_cast<float>(GetReal48(form, f::PageHeight));
    const TLabelRunKind kind = LabelRunKind(mode, alignmentTest);
    PrintEngine().FontScaleFactor = kind.FontScale;
    PrintNameLabels(true, true, 1, last, form.Get(f::Style), kind.Title, form.Get(f::Down),
                    static_cast<float>(GetReal48(form, f::TopMargin)),
                    static_cast<float>(GetReal48(form, f::SpacingDown)),
                    static_cast<float>(GetReal48(form, f::LeftMargin)),
                    static_cast<float>(GetReal48(form, f::SpacingAcross)), false, false);
    PrintEngine().SetTextMetrics(&measure);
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
  form.Set(label_form::Style, std::uint8_t{kNamesStyle});
  MakeStyle(kNamesStyle, {1}, 1);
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

// Each factory form on its own: the alignment test prints one page of its labels across
// and down the sheet, at the form's size, into a PDF file when there is no printer.
TEST_F(PrintLabelsTest, TheFactoryFormsPrintTheirSheetWithTheirStyles) {
  while (ListReport().RowCount < 32) AddListBowler(ids[ListReport().RowCount % 4][0]);
  const struct {
    int form, mode;
    std::size_t across, perColumn;
    double width;
  } cases[] = {{0, 0, 3, 10, 8.5}, {1, 0, 2, 10, 8.5}, {2, 0, 1, 11, 4.0}, {3, 1, 2, 5, 8.5}};
  for (const auto& c : cases) {
    reportPrinter.jobs.clear();
    reportPrinter.pdfJobs.clear();
    reportPrinter.hasPrinter = c.form != 2;
    TLabelFormRec form;
    MakeFactoryLabelForm(form, c.form);
    (c.mode == 1 ? ProgramSettings().CardType : ProgramSettings().LabelType) = c.form;
    TfrmPrintLBL screen(c.mode);
    screen.show();
    EXPECT_EQ(c.form != 2, Child<QPushButton>(screen, "btnPrint")->isVisible()) << c.form;
    if (c.form == 2) test::AnswerFileDialog(folder.Path() / "labels.pdf");
    QTest::mouseClick(Child<QPushButton>(screen, "btnAlignment"), Qt::LeftButton);
    ASSERT_EQ(1u, reportPrinter.jobs.size()) << c.form;
    const test::FakePaintDevice& page = *reportPrinter.jobs[0].Device;
    EXPECT_TRUE(page.Calls("new page").empty()) << "form " << c.form << ": one page";
    // The streets: one a label, in as many columns as the sheet has across.
    std::set<int> columns;
    std::size_t labels = 0;
    for (const std::string& line : page.Calls("text ")) {
      if (line.find("Main St") == std::string::npos) continue;
      ++labels;
      columns.insert(std::stoi(line.substr(5)));
    }
    EXPECT_EQ(std::min<std::size_t>(32, c.across * c.perColumn), labels) << c.form;
    EXPECT_EQ(c.across, columns.size()) << c.form;
    if (c.form == 2) {
      ASSERT_EQ(1u, reportPrinter.pdfJobs.size());
      EXPECT_DOUBLE_EQ(c.width, reportPrinter.pdfJobs[0].Width);
      EXPECT_DOUBLE_EQ(11.0, reportPrinter.pdfJobs[0].Height);
      EXPECT_EQ("", reportPrinter.pdfFile) << "later jobs go to the printer again";
    }
  }
  ExpectNoMessages();
}

TEST_F(PrintLabelsTest, ThePdfButtonPrintsEveryLabelIntoTheFile) {
  TfrmPrintLBL screen(0);
  screen.show();
  test::AnswerFileDialog(folder.Path() / "labels.pdf");
  QTest::mouseClick(Child<QPushButton>(screen, "btnPdf"), Qt::LeftButton);
  ASSERT_EQ(1u, reportPrinter.pdfJobs.size());
  EXPECT_EQ((folder.Path() / "labels.pdf").string(), reportPrinter.pdfJobs[0].File);
  ASSERT_EQ(1u, reportPrinter.jobs.size());
  EXPECT_NE(std::string::npos, JobText(0).find("\"Zoe Zimmer\""));
  EXPECT_EQ(1, screen.result());
  ExpectNoMessages();
}

TEST_F(PrintLabelsTest, ASheetOfMailingLabelsMatchesItsReviewedPages) {
  TLabelFormRec form;
  MakeFactoryLabelForm(form, 0);
  // Three rows a sheet, so the eight labels use all three columns.
  form.Set(label_form::Down, std::int16_t{3});
  RecordLabels(form, 0, false, 8);
  test::ExpectReportMatchesGoldens("reports/mailing_labels", {{"_page1", 1}});
}

TEST_F(PrintLabelsTest, TheAlignmentTestAndTheCardsMatchTheirReviewedPages) {
  while (ListReport().RowCount < 32) AddListBowler(ids[ListReport().RowCount % 4][1]);
  TLabelFormRec form;
  MakeFactoryLabelForm(form, 0);
  RecordLabels(form, 0, true, LabelsPerPage(form));
  test::ExpectReportMatchesGoldens("reports/labels_alignment_test", {{"_page1", 1}});
  MakeFactoryLabelForm(form, 3);
  RecordLabels(form, 1, false, 10);
  test::ExpectReportMatchesGoldens("reports/membership_cards", {{"_page1", 1}});
}

}  // namespace
}  // namespace nrx
