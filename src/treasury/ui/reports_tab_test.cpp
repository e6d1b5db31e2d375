// The Reports tab of the weekly fees screen offscreen: the options each report shows and
// keeps, and which report each print path starts (the lists of the money reports print
// nothing here; their titles tell which ran).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/other_program.h"
#include "support/print_engine_fixture.h"
#include "support/screen_helpers.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/fee_codes.h"
#include "treasury/treasury_files.h"
#include "treasury/ui/treasurer_prints.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/weekly_fees_session.h"

namespace nrx {
namespace {

using test::Ctl;

// Records the title of every report that reaches the preview.
class TitlesPreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override {
    titles.push_back(PrintEngine().RepTitle);
    return 0;
  }
  std::vector<std::string> titles;
};

// The small league's fee setup with the print engine recording what reaches it.
class ReportPrinting : public test::WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{kTreasurerWeek});
    TTreasuryFiles& f = TreasuryFiles();
    if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
    RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(Stem(), 1));
    ASSERT_EQ(0, WriteFeeCodes(f.FeeCodesByWeek[1]));
    // The treasurer report's pay envelopes only: the fees due need the roster styles.
    Treasury().Header.Set(treasury::ReportOptions, std::uint8_t{8});
    ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&measure, &printer, &log, &preview);
    // Nobody paid in the weeks before: as once the screen pointed that out in this run,
    // whichever test opens it first.
    TreasuryFiles().IncompleteWeekShown.fill(true);
    messages.Reset();
  }
  void TearDown() override {
    ResetPrintEngine();
    WeeklyFeesFixture::TearDown();
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  TitlesPreview preview;
};

class ReportsTab : public ReportPrinting {
 protected:
  void SetUp() override {
    ReportPrinting::SetUp();
    EXPECT_EQ(0, OpenWeeklyFeesFiles());
    EXPECT_TRUE(CheckWeeklyFeesSetup());
    form = std::make_unique<TfrmWeeklyFees>(1);
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* tabs = Ctl<QTabWidget>(form.get(), "tabFinance");
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(tabs->count() - 1).center());
    NRX_WAIT_EQ(tabs->count() - 1, tabs->currentIndex());
  }
  void TearDown() override {
    form.reset();
    ReportPrinting::TearDown();
  }
  void SelectReport(int report) {
    auto* list = Ctl<QListWidget>(form.get(), "lstReports");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(report - 1)).center());
    ASSERT_EQ(report - 1, list->currentRow());
  }
  // The captions of the shown options, check boxes then radio buttons.
  std::string ShownOptions() {
    std::string shown;
    for (int i = 1; i <= 6; ++i) {
      auto* b = Ctl<QCheckBox>(form.get(), ("chOb" + std::to_string(i)).c_str());
      if (b->isVisible())
        shown +=
            "[" + std::string(b->isChecked() ? "x" : " ") + "]" + b->text().toStdString() + ";";
    }
    for (int i = 1; i <= 4; ++i) {
      auto* b = Ctl<QRadioButton>(form.get(), ("rbOb" + std::to_string(i)).c_str());
      if (b->isVisible())
        shown +=
            "(" + std::string(b->isChecked() ? "o" : " ") + ")" + b->text().toStdString() + ";";
    }
    return shown;
  }
  void Click(const char* name) {
    auto* b = Ctl<QAbstractButton>(form.get(), name);
    ASSERT_TRUE(b->isEnabled()) << name;
    // On the box or the button itself: a check box or radio button as wide as its group
    // takes no click beyond its caption.
    const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, box ? QPoint(6, b->height() / 2) : QPoint());
  }

  std::unique_ptr<TfrmWeeklyFees> form;
};

TEST_F(ReportsTab, EachReportShowsItsOwnOptions) {
  const struct {
    int report;
    const char* options;
    bool list;
  } cases[] = {
      {2,
       "[x]Pay Envelope Summary;[ ]Weekly Cash Receipts;[ ]League Funds Summary;[ ]Team Pay "
       "Envelopes;",
       false},
      {1, "( )For This week;(o)For Next week;", false},
      {3, "(o)This Week Detail;( )Season Summary;", false},
      {4, "(o)Teams;( )Bowlers - by Team;( )Bowlers - Alphabetical;", false},
      {5, "(o)Report for Individual;( )Report for Team;( )Report for Everyone;", true},
      {6, "(o)For Just Indicated Individual;( )For Team && All Individuals;", true},
      {7, "[ ]Include Sanction Fees;[x]Include Bank Deposits;", false},
  };
  for (const auto& c : cases) {
    SelectReport(c.report);
    EXPECT_EQ(c.options, ShownOptions()) << c.report;
    EXPECT_TRUE(Ctl<QGroupBox>(form.get(), "gbReportOptions")->isVisible()) << c.report;
    EXPECT_EQ(c.list, Ctl<QListWidget>(form.get(), "lstTmBowler")->isVisible()) << c.report;
  }
  // The team first, then its bowlers, each with its number after a TAB.
  auto* people = Ctl<QListWidget>(form.get(), "lstTmBowler");
  ASSERT_EQ(3, people->count());
  EXPECT_EQ("Team 1\t1", people->item(0)->text().toStdString());
  EXPECT_EQ("\t" + std::to_string(ids[0]), people->item(1)->text().toStdString().substr(
                                               people->item(1)->text().toStdString().find('\t')));
  // Another team shown: its list.
  auto* teams = Ctl<QComboBox>(form.get(), "cbTeam");
  teams->setFocus();
  QTest::keyClick(teams, Qt::Key_Down);
  NRX_WAIT_EQ(std::string("Team 2\t2"), people->item(0)->text().toStdString());
  ExpectNoMessages();
}

TEST_F(ReportsTab, TheChoicesAreKeptForTheirReport) {
  SelectReport(2);
  Click("chOb2");
  EXPECT_EQ(8 | 16, Treasury().Header.Get(treasury::ReportOptions));
  SelectReport(7);
  Click("chOb1");
  EXPECT_EQ(8 | 16 | 128, Treasury().Header.Get(treasury::ReportOptions));
  SelectReport(4);
  Click("rbOb3");
  SelectReport(1);
  EXPECT_EQ("( )For This week;(o)For Next week;", ShownOptions());
  SelectReport(4);
  EXPECT_EQ("( )Teams;( )Bowlers - by Team;(o)Bowlers - Alphabetical;", ShownOptions());
  SelectReport(2);
  EXPECT_EQ(
      "[x]Pay Envelope Summary;[x]Weekly Cash Receipts;[ ]League Funds Summary;[ ]Team Pay "
      "Envelopes;",
      ShownOptions());
  ExpectNoMessages();
}

TEST_F(ReportsTab, EachPrintPathStartsItsReport) {
  const struct {
    int report;
    const char* option;  // a radio button to click first, or nullptr
    const char* title;
  } cases[] = {
      {1, nullptr, "Financial Work Sheet"},        {2, nullptr, "Treasurer Report"},
      {3, "rbOb2", "Pay Enevelop Summary"},        {4, "rbOb2", "Arrears Reports"},
      {5, nullptr, "Team Payment History Report"}, {5, "rbOb2", "Payment History Report for Team"},
      {6, nullptr, "Team Payment History"},        {6, "rbOb2", "Team & Bowler Payment Historys"},
  };
  for (const auto& c : cases) {
    SelectReport(c.report);
    if (c.option) Click(c.option);
    if (c.option) {
      ASSERT_TRUE(Ctl<QRadioButton>(form.get(), c.option)->isChecked()) << c.report;
    }
    preview.titles.clear();
    Click("btnPrintReport");
    EXPECT_EQ(std::vector<std::string>{c.title}, preview.titles) << c.report;
    EXPECT_FALSE(S().Printing) << c.report;
    EXPECT_EQ(1, S().Entry) << "the shown team is loaded again, " << c.report;
  }
  preview.titles.clear();
  Click("btnPrint2");
  Click("btnPrint");
  EXPECT_EQ((std::vector<std::string>{"Financial Work Sheet", "Treasurer Report"}), preview.titles);
  EXPECT_EQ(kTreasurerWeek, Treasury().Header.Get(treasury::TreasurerWeek));
  ExpectNoMessages();
}

// The menu's year-to-date report opens the money files itself; another program must
// be able to open them once it is done, with the league still open.
TEST_F(ReportPrinting, TheYearToDateReportFromTheMenuLeavesNoMoneyFileLocked) {
  CloseFinanceFiles();
  Treasury().Header.Set(treasury::TreasurerWeek, std::uint8_t{0});  // not opened since the open
  ResetTreasuryFiles();
  // As the menu runs it, with the header's sections (the fees due need the styles).
  PrintTreasurerReportYTD(false, 0);
  EXPECT_FALSE(preview.titles.empty()) << "the report printed";
  int files = 0;
  for (const char* extension : {".py1", ".py2", ".py3", ".py4", ".py5", ".sn2", ".t1"}) {
    if (!std::filesystem::exists(File(extension))) continue;
    ++files;
    test::OtherProgram other(File(extension), 32);
    EXPECT_TRUE(other.Holding()) << extension << " is still locked";
  }
  EXPECT_GE(files, 4);
}

}  // namespace
}  // namespace nrx
