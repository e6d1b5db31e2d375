#include "treasury/ui/summary_tabs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <string>

#include "foundation/memo_store.h"
#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/cell_table.h"
#include "support/screen_helpers.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/journal.h"
#include "treasury/transactions.h"
#include "treasury/ui/account_panel.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "treasury/week_done.h"
#include "treasury/weekly_fees_session.h"

namespace nrx {
namespace {

using test::Ctl;

class SummaryTabs : public test::WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{kTreasurerWeek});
    OpenLeague().Rules.Set(rules::LegalLineup, std::uint16_t{2});  // no week complete
    TTreasuryFiles& f = TreasuryFiles();
    if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
    RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(Stem(), 1));
    ASSERT_EQ(0, WriteFeeCodes(f.FeeCodesByWeek[1]));
    ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
    ASSERT_TRUE(OpenLeagueMemoFile(File(".str")));
    messages.Reset();
  }
  void TearDown() override {
    CloseLeagueMemoFile();
    WeeklyFeesFixture::TearDown();
  }
  std::unique_ptr<TfrmWeeklyFees> Open() {
    EXPECT_EQ(0, OpenWeeklyFeesFiles());
    EXPECT_TRUE(CheckWeeklyFeesSetup());
    auto form = std::make_unique<TfrmWeeklyFees>(1);
    form->show();
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    messages.Take();  // the opening's notice of an incomplete week (the screen's own tests)
    return form;
  }
  static void Click(QWidget* form, const char* name) {
    auto* b = Ctl<QPushButton>(form, name);
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static void ClickItem(QListView* list, int row) {
    const QRect r = list->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(r.isValid()) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  static std::string ItemType(QListView* list, int row) {
    return TransField(FromQString(list->model()->index(row, 0).data().toString()), kTransTypeName);
  }
  static bool Done(int w) {
    return Treasury().Header.Get(treasury::WeekDone[static_cast<std::size_t>(w)]) != 0;
  }
};

TEST_F(SummaryTabs, WeekDoneTogglesWithoutAQuestionForAnExpert) {
  Program().ExpertiseLevel = 2;
  auto form = Open();
  auto* done = Ctl<QPushButton>(form.get(), "btnWkDone");
  EXPECT_EQ("Click Here for Week Done", done->text().toStdString());
  Click(form.get(), "btnWkDone");
  EXPECT_TRUE(Done(kTreasurerWeek));
  EXPECT_EQ(static_cast<int>(TWeekDoneLook::kMarked), done->property("WeekDoneLook").toInt());
  Click(form.get(), "btnWkDone");
  EXPECT_FALSE(Done(kTreasurerWeek));
  EXPECT_EQ(static_cast<int>(TWeekDoneLook::kOpen), done->property("WeekDoneLook").toInt());
  // The button belongs to the Weekly Fees tab.
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(1);
  EXPECT_FALSE(done->isVisible());
  ExpectNoMessages();
  Click(form.get(), "btnDone");
  ExpectNoMessages();
}

TEST_F(SummaryTabs, TheListSortsFiltersAndSwitchesDeleteByType) {
  auto form = Open();
  AddTestJournalLine(kTreasurerWeek, payment::kSanctionRefund);
  AddTestJournalLine(kTreasurerWeek, payment::kWeeklyFee, 2000);
  AddTestJournalLine(2, payment::kDeposit, 1500);
  const int cleared = AddTestJournalLine(2, payment::kDeposit, 100);
  TPaymentRec l;
  ReadPaymentJournal(l, cleared);
  l.Set(payment::Type, std::uint8_t{0});
  ASSERT_EQ(cleared, WritePaymentJournal(l, cleared));

  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(2);
  auto* list = Ctl<QListView>(form.get(), "lstTransSummary");
  ASSERT_EQ(3, list->model()->rowCount());  // the cleared line is left out
  EXPECT_TRUE(Ctl<QPushButton>(form.get(), "btnSortWeek")->isChecked());
  EXPECT_EQ("Deposit", ItemType(list, 0));
  EXPECT_FALSE(Ctl<QWidget>(form.get(), "cbWeek")->isEnabled());

  Click(form.get(), "btnSortType");
  EXPECT_EQ("Weekly Fee", ItemType(list, 0));
  EXPECT_EQ("Sanction Refund", ItemType(list, 2));
  EXPECT_TRUE(Ctl<QComboBox>(form.get(), "cboFilterType")->isVisibleTo(form.get()));

  Click(form.get(), "btnSortWeek");
  Click(form.get(), "btnFilter");
  EXPECT_TRUE(Ctl<QWidget>(form.get(), "cbWeek")->isEnabled());
  ASSERT_EQ(2, list->model()->rowCount());  // the shown week only
  for (int i = 0; i < 2; ++i) EXPECT_NE("Deposit", ItemType(list, i)) << i;

  Click(form.get(), "btnFilter");
  ASSERT_EQ(3, list->model()->rowCount());
  auto* del = Ctl<QPushButton>(form.get(), "btnDelTrans");
  EXPECT_FALSE(del->isEnabled());
  ClickItem(list, 0);
  ASSERT_EQ("Deposit", ItemType(list, 0));
  EXPECT_TRUE(del->isEnabled());
  EXPECT_EQ(3, S().SelectedLine.Get(payment::LineNumber));
  ClickItem(list, 2);
  ASSERT_EQ("Weekly Fee", ItemType(list, 2));
  EXPECT_FALSE(del->isEnabled());
  ExpectNoMessages();
}

TEST_F(SummaryTabs, TheListWidensForAScrollBarAt18Items) {
  auto form = Open();
  for (int i = 0; i < 17; ++i) AddTestJournalLine(2, payment::kDeposit, 100);
  auto* tabs = Ctl<QTabWidget>(form.get(), "tabFinance");
  tabs->setCurrentIndex(2);
  auto* list = Ctl<QListView>(form.get(), "lstTransSummary");
  EXPECT_EQ(17, list->model()->rowCount());
  EXPECT_EQ(601, list->width());
  EXPECT_EQ(Qt::ScrollBarAlwaysOff, list->verticalScrollBarPolicy());
  tabs->setCurrentIndex(1);
  AddTestJournalLine(2, payment::kDeposit, 100);
  tabs->setCurrentIndex(2);
  EXPECT_EQ(18, list->model()->rowCount());
  EXPECT_EQ(616, list->width());
  EXPECT_EQ(Qt::ScrollBarAlwaysOn, list->verticalScrollBarPolicy());
}

// Typing a first note on a line and leaving the box writes the line's note number once.
TEST_F(SummaryTabs, AFirstNoteIsWrittenToItsLine) {
  auto form = Open();
  const int n = AddTestJournalLine(2, payment::kDeposit, 1500);
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(2);
  auto* list = Ctl<QListView>(form.get(), "lstTransSummary");
  ClickItem(list, 0);
  auto* note = Ctl<QPlainTextEdit>(form.get(), "memMessage");
  note->setFocus();
  QTest::keyClicks(note, "Raffle cash");
  QTest::keyClick(note, Qt::Key_Return);
  QTest::keyClicks(note, "and 50/50");
  list->setFocus();
  NRX_WAIT_TRUE(S().SelectedLine.Get(payment::NoteNumber) > 0);
  TPaymentRec stored;
  ReadPaymentJournal(stored, n);
  const std::int32_t number = stored.Get(payment::NoteNumber);
  ASSERT_GT(number, 0);
  EXPECT_EQ("Raffle cash\r\nand 50/50", MemoLoad(number));
  // Back on the tab: the note is shown again from the store.
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(1);
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(2);
  EXPECT_TRUE(note->toPlainText().isEmpty());
  ClickItem(list, 0);
  EXPECT_EQ("Raffle cash\nand 50/50", note->toPlainText().toStdString());

  // A note typed and the screen closed with Esc is kept too.
  note->setFocus();
  QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(note, " sold");
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ("Raffle cash\r\nand 50/50 sold", MemoLoad(number));
  ExpectNoMessages();
}

TEST_F(SummaryTabs, LeagueFundsShowTheWeekAndTheBank) {
  Treasury().Header.Set(treasury::LastWeeksPrepaid, std::uint8_t{0});
  auto form = Open();
  AddTestJournalLine(kTreasurerWeek, payment::kDeposit, 2500);
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(1);
  auto* grid = Ctl<TCellView>(form.get(), "tblLeagFunds");
  EXPECT_TRUE(grid->isRowHidden(17));
  EXPECT_EQ(336, grid->height());
  EXPECT_EQ(CentsToMoney(2500), grid->model()->index(0, 4).data().toString().toStdString());
  EXPECT_EQ(CentsToMoney(2500), Ctl<QLineEdit>(form.get(), "edtBankDeposit")->text().toStdString());
  EXPECT_FALSE(Ctl<QWidget>(form.get(), "cbTeam")->isEnabled());
  EXPECT_EQ("0 Regular bowlers", Ctl<QLabel>(form.get(), "lblFundsCount0")->text().toStdString());
  EXPECT_TRUE(Ctl<QLabel>(form.get(), "lblFundsCount0")->isVisible());
  EXPECT_FALSE(Ctl<QLabel>(form.get(), "lblFundsCount9")->isVisible()) << "Discounts were:";
  // The payment panels switch the ten account buttons off.
  form->findChild<TSummaryTabs*>()->EnableAccountButtons(false);
  for (const char* name :
       {"btnDeposit", "btnWithdrawal", "btnTransfer", "btnAdjust", "btnLineage", "btnDeposit2",
        "btnWithdrawal2", "btnTransfer2", "btnAdjust2", "btnPaySanc"})
    EXPECT_FALSE(Ctl<QPushButton>(form.get(), name)->isEnabled()) << name;
  ExpectNoMessages();
}

TEST_F(SummaryTabs, ADepositFromTheFundsTabShowsInTheBankAndTheListAndIsDeletedThere) {
  auto form = Open();
  auto* tabs = Ctl<QTabWidget>(form.get(), "tabFinance");
  tabs->setCurrentIndex(1);
  Click(form.get(), "btnDeposit");
  auto* panel = form->findChild<TAccountPanel*>();
  ASSERT_TRUE(panel != nullptr && panel->isVisible());
  auto* from = Ctl<QListWidget>(panel, "clbLinesFrom");
  const QRect prize = from->visualItemRect(from->item(2));
  QTest::mouseClick(from->viewport(), Qt::LeftButton, {}, prize.center());
  auto* amount = Ctl<QLineEdit>(panel, "edtLineAmount");
  amount->selectAll();
  QTest::keyClicks(amount, "12.50");
  QTest::keyClick(amount, Qt::Key_Return);
  Click(panel, "btnTADone");
  EXPECT_EQ(CentsToMoney(1250), Ctl<QLineEdit>(form.get(), "edtBankDeposit")->text().toStdString());

  tabs->setCurrentIndex(2);
  auto* list = Ctl<QListView>(form.get(), "lstTransSummary");
  ASSERT_EQ(1, list->model()->rowCount());
  ASSERT_EQ("Deposit", ItemType(list, 0));
  ClickItem(list, 0);
  messages.Answer(kResultYes);
  Click(form.get(), "btnDelTrans");
  ExpectMessages(
      {"This will permanently remove this transaction and adjust the League funds "
       "accordingly. Are you sure you want to do this?"});
  EXPECT_EQ(0, list->model()->rowCount());  // a cleared line is not listed
  tabs->setCurrentIndex(1);
  EXPECT_EQ(CentsToMoney(0), Ctl<QLineEdit>(form.get(), "edtBankDeposit")->text().toStdString());
}

TEST_F(SummaryTabs, ThePaymentSummaryByWeekAndByTeam) {
  auto form = Open();
  StoreBowlerPay(ids[0], 1, kTreasurerWeek, 1000, 1000);
  StoreBowlerPay(ids[2], 2, kTreasurerWeek, 1000, 800);
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(3);
  auto* list = Ctl<QListView>(form.get(), "lstPymntSummary");
  ASSERT_EQ(4 + 2, list->model()->rowCount());
  auto field = [list](int row, int n) {
    return TransField(FromQString(list->model()->index(row, 0).data().toString()), n);
  };
  EXPECT_EQ(CentsToMoney(1000), field(0, 3));
  EXPECT_EQ("TOTAL", field(5, 2));
  EXPECT_EQ(CentsToMoney(1800), field(5, 3));
  EXPECT_FALSE(Ctl<QWidget>(form.get(), "cbTeam")->isEnabled());
  EXPECT_TRUE(Ctl<QWidget>(form.get(), "cbWeek")->isEnabled());

  Click(form.get(), "btnTeam");
  EXPECT_EQ(30 + 2, list->model()->rowCount());
  EXPECT_EQ("Week " + std::to_string(kTreasurerWeek), field(kTreasurerWeek - 1, 2));
  EXPECT_EQ(CentsToMoney(1000), field(kTreasurerWeek - 1, 3));
  EXPECT_TRUE(Ctl<QWidget>(form.get(), "cbTeam")->isEnabled());
  EXPECT_FALSE(Ctl<QWidget>(form.get(), "cbWeek")->isEnabled());
  // Another team: the summary follows it.
  Click(form.get(), "btnNextTeam");
  EXPECT_EQ(CentsToMoney(800), field(kTreasurerWeek - 1, 3));
  EXPECT_EQ("Payments Summary by Week for Team 2",
            Ctl<QLabel>(form.get(), "lblPymntCaption")->text().toStdString());
  ExpectNoMessages();
}

// Arrears owed are drawn in the owed colour, but not on the selected line.
TEST_F(SummaryTabs, OwedArrearsShowInRedUnlessSelected) {
  auto form = Open();
  TTeamPayRec t;
  ClearTeamTransaction(t);
  t.Set(team_pay::TeamNumber, std::uint16_t{1});
  t.Set(team_pay::Week, static_cast<std::uint8_t>(kTreasurerWeek));
  t.Set(team_pay::Arrears, -2500);
  ASSERT_GT(AppendTeamTransaction(t, 0), 0);
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(3);
  auto* list = Ctl<QListView>(form.get(), "lstPymntSummary");
  ASSERT_EQ(CentsToMoney(-2500),
            TransField(FromQString(list->model()->index(0, 0).data().toString()), 15));
  auto redIn = [list](int row) {
    QApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    const QRect r = list->visualRect(list->model()->index(row, 0)).intersected(shot.rect());
    int red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
      }
    return red;
  };
  EXPECT_GT(redIn(0), 0);
  EXPECT_EQ(0, redIn(1)) << "a team that owes nothing";
  ClickItem(list, 0);
  EXPECT_EQ(0, redIn(0)) << "selected";
}

}  // namespace
}  // namespace nrx
