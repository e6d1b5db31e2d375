#include "treasury/ui/treasurer_debug.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/rosters/team_sides.h"
#include "screens/ui/cell_table.h"
#include "support/weekly_fees_screen_fixture.h"
#include "treasury/fines.h"
#include "treasury/journal.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {
namespace {

using test::Ctl;

class TreasurerDebug : public test::WeeklyFeesScreenFixture {
 protected:
  TfrmWeeklyFeesDebug* OpenInspector(QWidget* form) {
    // From wherever the focus is: the screen opens with an editor on the bowler grid.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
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
  EXPECT_EQ(w, OpenInspector(form.get())) << "shown again, not made again";
  Click(form.get(), "btnDone");
  ExpectNoMessages();
  // The window goes with the screen.
  const QPointer<QWidget> inspector(w);
  form.reset();
  EXPECT_TRUE(inspector.isNull());
  RefreshTreasurerDebug(3);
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

  // A click on a cell that cannot be changed opens the nearest one that can.
  const QModelIndex blrId = selected->model()->index(0, Column(selected->Cells(), "Blr ID") - 1);
  QTest::mouseClick(selected->viewport(), Qt::LeftButton, {}, selected->visualRect(blrId).center());
  EXPECT_EQ(Column(selected->Cells(), "Team"), selected->CurrentColumn());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  const std::string warning =
      "Warning, changing this record will not change the file unless you save it.\r\nAre you "
      "sure you want to do this?";
  messages.Answer(kResultYes);
  TypeSelected(w, 1, "Fine Amnt", "2.50");
  ExpectMessages({warning});
  TypeSelected(w, 1, "Fine Amnt", "3.00");  // asked once a run
  ExpectNoMessages();
  EXPECT_EQ("$3.00", selected->Cells()->Text(1, Column(selected->Cells(), "Fine Amnt")));
  // Letters, or an amount too large, are refused and the fine stays as it was.
  TypeSelected(w, 1, "Fine Amnt", "3 dollars");
  ExpectMessages(
      {"\"3 DOLLARS\" is not an amount of money. Type the fine's amount in figures, "
       "for example 15.00; it stays as it was."});
  TypeSelected(w, 1, "Fine Amnt", "-1000000");
  ExpectMessages(
      {"-1000000 is more than the fine's amount can take (at most $999999.99); it "
       "stays as it was."});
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

// Numbers line up on the right, names on the left; the selected grid is out of use until
// a click brings it in, and again once the focus leaves it.
TEST_F(TreasurerDebug, NumbersAlignRightAndTheSelectedGridIsInUseOnlyAfterAClick) {
  StoreBowlerPay(ids[0], 1, 2, kRegularFee, 0);
  auto form = Open(1);
  auto* w = OpenInspector(form.get());
  ASSERT_NE(nullptr, w);
  auto align = [](TCellView* v, int row, const std::string& heading) {
    const QModelIndex at = v->model()->index(row - 1, Column(v->Cells(), heading) - 1);
    return v->model()->data(at, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
  };
  auto* summary = Ctl<TCellView>(w, "tblSummary");
  ASSERT_EQ("5", summary->Cells()->Text(1, Column(summary->Cells(), "Week")));
  ASSERT_NE("", summary->Cells()->Text(1, Column(summary->Cells(), "Name ")));
  EXPECT_EQ(Qt::AlignRight, align(summary, 1, "Week"));
  EXPECT_EQ(Qt::AlignLeft, align(summary, 1, "Name "));
  auto* selected = Ctl<TCellView>(w, "tblSelected");
  Load(w, "1");
  EXPECT_EQ(Qt::AlignRight, align(selected, 1, "Amt Due"));
  EXPECT_FALSE(selected->isEnabled());
  const QModelIndex first = selected->model()->index(0, 0);
  QTest::mouseClick(selected->viewport(), Qt::LeftButton, {}, selected->visualRect(first).center());
  EXPECT_TRUE(selected->isEnabled());
  EXPECT_EQ(1, selected->CurrentColumn()) << "Rec Num of a loaded record can be entered";
  auto* box = Ctl<QLineEdit>(w, "edtRecNum");
  box->setFocus();
  NRX_WAIT_TRUE(!selected->isEnabled());
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

// "League Funds" keeps week 0's budget, in memory and on the file, and clears the rest
// with the fine heads; "Payments" the transaction counts with the chain heads.
TEST_F(TreasurerDebug, TheCleanUpToolsKeepTheBudgetAndLeaveNoHeadBehind) {
  StoreBowlerPay(ids[0], 1, 2, kRegularFee, 0);
  ASSERT_EQ(0, ReadTeam(1, 1));
  TTeamPayRec teamPay;
  ClearTeamTransaction(teamPay);
  teamPay.Set(team_pay::TeamNumber, std::uint16_t{1});
  teamPay.Set(team_pay::Week, std::uint8_t{2});
  teamPay.Set(team_pay::Due, 100);
  ASSERT_GT(AppendTeamTransaction(teamPay, 0), 0);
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
  ASSERT_EQ(0, ReadTeam(2, 1));
  ASSERT_GT(TeamSides()[2].Team.Get(team::FeeChainHead), 0);
  messages.Answer(kResultYes);
  Click(w, "btnPayments");
  EXPECT_EQ(0, Treasury().Header.Get(treasury::BowlerTransactionCount));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::TeamTransactionCount));
  ASSERT_EQ(0, read_any_bowler(ids[0], b));
  EXPECT_EQ(0, b.Get(bowler::FeeChainHead));
  ASSERT_EQ(0, ReadTeam(2, 1));
  EXPECT_EQ(0, TeamSides()[2].Team.Get(team::FeeChainHead));
  EXPECT_EQ(0, S().Work.Line(2, 1).Due);
  ExpectMessages({"Do you wish to permenantly clear ALL League Fund & Transaction records?",
                  "Do you wish to permenantly clear ALL League Fund & Transaction records?",
                  "Do you wish to permenantly clear ALL payment records for ALL bowlers?"});
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

// "Get Transactions" lists the journal, one text per line; "Line Items" shows those
// sections only.
TEST_F(TreasurerDebug, TheJournalIsListedLineByLine) {
  auto form = Open(1);
  for (int k = 1; k <= 2; ++k) {
    TPaymentRec line;
    ClearJournalRec(line);
    StartJournalLine(line, "Deposit " + std::to_string(k), payment::kDeposit, 3);
    line.Set(payment::Income, 1500 * k);
    line.Set(payment::Items[0], 1500 * k);
    line.Set(payment::Items[13], 1500 * k);
    ASSERT_GT(AddJournalLine(line), 0);
  }
  auto* w = OpenInspector(form.get());
  ASSERT_NE(nullptr, w);
  auto* list = Ctl<QTreeWidget>(w, "lstTransactions");
  EXPECT_EQ(0, list->topLevelItemCount());
  Click(w, "btnGetTransactions");
  ASSERT_EQ(2, list->topLevelItemCount());
  const QTreeWidgetItem* second = list->topLevelItem(1);
  EXPECT_EQ("2", second->text(0).toStdString());
  EXPECT_EQ("3", second->text(1).toStdString());
  EXPECT_EQ("Deposit 2", second->text(2).toStdString());
  EXPECT_EQ("$30.00", second->text(5).toStdString());  // income
  EXPECT_EQ("$30.00", second->text(8 + 13).toStdString());
  EXPECT_EQ("", second->text(8 + 1).toStdString()) << "an empty line item is blank";
  EXPECT_FALSE(list->isColumnHidden(5));
  EXPECT_TRUE(list->isColumnHidden(8));
  Click(w, "btnView1");  // "Line Items"
  EXPECT_TRUE(list->isColumnHidden(5));
  EXPECT_FALSE(list->isColumnHidden(8));
  EXPECT_FALSE(list->isColumnHidden(2)) << "the description stays";
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

TEST_F(TreasurerDebug, RemoveAllRecordsForgetsTheSelectedBowlersTransactions) {
  StoreBowlerPay(ids[1], 1, 2, kRegularFee, 0);
  auto form = Open(1);
  auto* w = OpenInspector(form.get());
  ASSERT_NE(nullptr, w);
  int line = 0;
  for (int j = 1; j < kFeeLines && line == 0; ++j)
    if (S().Work.Bowlers[static_cast<std::size_t>(j)].BowlerID == ids[1]) line = j;
  ASSERT_GT(line, 0);
  ASSERT_GT(S().Work.Bowlers[static_cast<std::size_t>(line)].FeeHead, 0);
  auto* grid = Ctl<TCellView>(w, "tblFinBlr");
  grid->setCurrentIndex(grid->model()->index(line - 1, 0));
  messages.Answer(kResultNo);
  Click(w, "btnRemoveAll");
  EXPECT_GT(S().Work.Bowlers[static_cast<std::size_t>(line)].FeeHead, 0);
  messages.Answer(kResultYes);
  Click(w, "btnRemoveAll");
  EXPECT_EQ(0, S().Work.Bowlers[static_cast<std::size_t>(line)].FeeHead);
  EXPECT_EQ(0, S().Work.Line(2, line).Due);
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[1], b));
  EXPECT_EQ(0, b.Get(bowler::FeeChainHead));
  const std::string question =
      "This will remove all of the selected bowlers payment records. Are you sure you want to "
      "do this?";
  ExpectMessages({question, question});
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
