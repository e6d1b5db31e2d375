#include "treasury/ui/treasurer_debug.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "league/files/bowler_file.h"
#include "support/weekly_fees_screen_fixture.h"
#include "treasury/fines.h"
#include "treasury/journal.h"
#include "treasury/transactions.h"
#include "treasury/ui/cell_table.h"

namespace nrx {
namespace {

using test::Ctl;

class TreasurerDebug : public test::WeeklyFeesScreenFixture {
 protected:
  TfrmWeeklyFeesDebug* OpenInspector(QWidget* form) {
    QTest::keyClick(form, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
    auto* w = form->findChild<TfrmWeeklyFeesDebug*>();
    EXPECT_NE(nullptr, w);
    if (w) {
      EXPECT_TRUE(w->isVisible());
      QApplication::setActiveWindow(w);
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  static std::string Caption(QWidget* w) {
    return Ctl<QLabel>(w, "lblSummary")->text().toStdString();
  }
  static int Column(TCellModel* m, const std::string& heading) {
    for (std::size_t c = 0; c < m->Headings.size(); ++c)
      if (m->Headings[c] == heading) return static_cast<int>(c) + 1;
    ADD_FAILURE() << "no column " << heading;
    return 1;
  }
  // Types `text` into the cell of the selected grid and leaves it with Return.
  static void TypeSelected(QWidget* w, int row, const std::string& heading, const char* text) {
    auto* view = Ctl<TCellView>(w, "tblSelected");
    const int column = Column(view->Cells(), heading);
    ASSERT_TRUE(view->Cells()->CanEdit(row, column)) << heading;
    view->EditCell(row, column);
    EXPECT_TRUE(test::TypeIntoOpenEditor(view, QString::fromLatin1(text))) << heading;
  }
  static void Load(QWidget* w, const char* number) {
    auto* box = Ctl<QLineEdit>(w, "edtRecNum");
    box->setText(number);
    Click(w, "btnLoad");
  }
};

TEST_F(TreasurerDebug, OpensOnTheShownWeekAndFollowsTheScreen) {
  auto form = Open(1);
  auto* w = OpenInspector(form.get());
  ASSERT_NE(nullptr, w);
  EXPECT_EQ("BOWLER SUMMARY RECORDS FOR WEEK #5", Caption(w));
  EXPECT_EQ("BOWLER PAYMENT RECORDS FOR WEEK #5",
            Ctl<QLabel>(w, "lblPayments")->text().toStdString());
  EXPECT_EQ("SELECTED BOWLER PAYMENT RECORDS", Ctl<QLabel>(w, "lblSelected")->text().toStdString());
  Click(w, "btnWeekUp");
  EXPECT_EQ("BOWLER SUMMARY RECORDS FOR WEEK #6", Caption(w));
  for (int i = 0; i < 7; ++i) Click(w, "btnWeekDown");
  EXPECT_EQ("BOWLER SUMMARY RECORDS FOR WEEK #1", Caption(w));
  Click(w, "btnTeams");
  EXPECT_EQ("TEAM SUMMARY RECORDS FOR WEEK #1", Caption(w));
  EXPECT_EQ("SELECTED TEAM PAYMENT RECORDS", Ctl<QLabel>(w, "lblSelected")->text().toStdString());
  Click(w, "btnBowlers");
  // The screen moves on a week: the inspector names it.
  Click(form.get(), "btnNextWeek");
  NRX_WAIT_EQ(6, S().Work.ShownWeek);
  EXPECT_EQ("BOWLER SUMMARY RECORDS FOR WEEK #6", Caption(w));
  Click(w, "btnClose");
  EXPECT_FALSE(w->isVisible());
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

TEST_F(TreasurerDebug, ALoadedTransactionIsChangedAndSavedAtItsOwnNumber) {
  StoreBowlerPay(ids[0], 1, 2, kRegularFee, 0);
  auto form = Open(1);
  auto* w = OpenInspector(form.get());
  ASSERT_NE(nullptr, w);
  auto* selected = Ctl<TCellView>(w, "tblSelected");
  const int recNum = Column(selected->Cells(), "Rec Num");
  Load(w, "7");  // beyond the count: the filler record
  EXPECT_EQ("0", Ctl<QLineEdit>(w, "edtRecNum")->text().toStdString());
  EXPECT_EQ("0", selected->Cells()->Text(1, recNum));
  EXPECT_FALSE(selected->Cells()->CanEdit(1, Column(selected->Cells(), "Fine Amnt")));
  Load(w, "-3");
  EXPECT_EQ("0", Ctl<QLineEdit>(w, "edtRecNum")->text().toStdString());
  Load(w, "1");
  EXPECT_EQ("1", selected->Cells()->Text(1, recNum));
  EXPECT_EQ(std::to_string(ids[0]),
            selected->Cells()->Text(1, Column(selected->Cells(), "Blr ID")));

  const std::string warning =
      "Warning, changing this record will not change the file unless you save it.\r\nAre you "
      "sure you want to do this?";
  messages.Answer(kResultYes);
  TypeSelected(w, 1, "Fine Amnt", "2.50");
  ExpectMessages({warning});
  TypeSelected(w, 1, "Fine Amnt", "3.00");  // asked once a run
  ExpectNoMessages();
  EXPECT_EQ("$3.00", selected->Cells()->Text(1, Column(selected->Cells(), "Fine Amnt")));

  selected->setCurrentIndex(selected->model()->index(0, 0));
  messages.Answer(kResultYes);
  Click(w, "btnSave");
  ExpectMessages(
      {"Warning, saving a changed record may permanently damage your financial "
       "reocrds.\r\nAre you sure you want to do this?",
       "Record has been saved"});
  TBowlerPayRec t;
  ReadBowlerTransaction(t, 1);
  EXPECT_EQ(300, t.Get(bowler_pay::FineLevied));
  EXPECT_EQ(ids[0], t.Get(bowler_pay::BowlerID));
  Click(w, "btnSave");  // the answer holds for the run
  ExpectMessages({"Record has been saved"});

  Click(w, "btnClear");
  EXPECT_EQ("0", selected->Cells()->Text(1, recNum));
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

// "League Funds" keeps week 0's budget, in memory and on the file, and clears the rest
// with the fine heads; "Payments" the transaction counts with the chain heads.
TEST_F(TreasurerDebug, TheCleanUpToolsKeepTheBudgetAndLeaveNoHeadBehind) {
  StoreBowlerPay(ids[0], 1, 2, kRegularFee, 0);
  TFineRec work;
  ClearFineRec(work);
  auto form = Open(1);
  const TFineOwner team = TeamFineOwner();
  ASSERT_TRUE(SaveFine(team, work, 0, 100, 5, FineListLines(team)));
  ASSERT_GT(Treasury().TeamFineHeads[0], 0);
  TMoneySummaryRec* summaries = TreasuryFiles().Summary.data();
  summaries[0].Set(summary::Budget[1], 12345);
  summaries[3].Set(summary::WeekIncome[1], 500);
  Treasury().Header.Set(treasury::WeekDone[3], std::uint8_t{1});
  auto* w = OpenInspector(form.get());
  ASSERT_NE(nullptr, w);

  messages.Answer(kResultNo);
  Click(w, "btnLeagueFunds");
  EXPECT_EQ(500, summaries[3].Get(summary::WeekIncome[1]));
  messages.Answer(kResultYes);
  Click(w, "btnLeagueFunds");
  EXPECT_EQ(12345, summaries[0].Get(summary::Budget[1]));
  EXPECT_EQ(0, summaries[3].Get(summary::WeekIncome[1]));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::WeekDone[3]));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::FineCount));
  EXPECT_EQ(0, Treasury().TeamFineHeads[0]);
  TreasuryFiles().Summary = {};
  TreasuryFiles().SummariesLoaded = false;
  ASSERT_EQ(0, LoadWeeklySummaries());
  EXPECT_EQ(12345, TreasuryFiles().Summary[0].Get(summary::Budget[1]));
  EXPECT_EQ(0, TreasuryFiles().Summary[3].Get(summary::WeekIncome[1]));

  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0], b));
  ASSERT_GT(b.Get(bowler::FeeChainHead), 0);
  messages.Answer(kResultYes);
  Click(w, "btnPayments");
  EXPECT_EQ(0, Treasury().Header.Get(treasury::BowlerTransactionCount));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::TeamTransactionCount));
  ASSERT_EQ(0, read_any_bowler(ids[0], b));
  EXPECT_EQ(0, b.Get(bowler::FeeChainHead));
  EXPECT_EQ(0, S().Work.Line(2, 1).Due);
  ExpectMessages({"Do you wish to permenantly clear ALL League Fund & Transaction records?",
                  "Do you wish to permenantly clear ALL League Fund & Transaction records?",
                  "Do you wish to permenantly clear ALL payment records for ALL bowlers?"});
  Click(form.get(), "btnDone");
  messages.Take();  // what closing a season's funds emptied says is the close's own
}

}  // namespace
}  // namespace nrx
