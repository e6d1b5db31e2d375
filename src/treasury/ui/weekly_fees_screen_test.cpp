#include "treasury/ui/weekly_fees_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

#include "compute/league_work.h"
#include "foundation/message_dialog.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "screens/ui/cell_table.h"
#include "support/recorded_print_screen.h"
#include "support/screen_helpers.h"
#include "support/weekly_fees_screen_fixture.h"
#include "treasury/fee_entry.h"
#include "treasury/fee_grids.h"
#include "treasury/weekly_fees_session.h"

namespace nrx {
namespace {

using test::Ctl;

// Model columns of the bowler grid count from 1; the grid's own from 0.
constexpr int kCode = kColCode + 1, kPaid = kColPaid + 1;

class WeeklyFeesScreen : public test::WeeklyFeesScreenFixture {
 protected:
  // Week 1's fee codes on file, as the fee setup leaves them.
  static void WriteWeekOneCodes() {
    TTreasuryFiles& f = TreasuryFiles();
    if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
    RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(Stem(), 1));
    ASSERT_EQ(0, WriteFeeCodes(f.FeeCodesByWeek[1]));
  }
  static void StartTyping(TCellView* view, int row, int column, const char* text) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row - 1, column - 1));
    QTest::keyClick(view, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : view->viewport()->findChildren<QLineEdit*>())
      if (!e->isHidden()) editor = e;
    ASSERT_NE(nullptr, editor) << row << "," << column;
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromLatin1(text));
  }
  // A click whether or not the button is enabled: some cases click a disabled one.
  static void Click(QWidget* form, const char* name) {
    QTest::mouseClick(Ctl<QPushButton>(form, name), Qt::LeftButton);
  }
};

// Typing a payment and Tab moves on to the next cell that can be entered; Close writes
// the transaction, the weekly fee line, the summaries and the header.
TEST_F(WeeklyFeesScreen, APaymentTypedAndClosedIsOnTheFiles) {
  auto form = Open(1);
  ExpectNoMessages();
  EXPECT_EQ("1 - Team 1", Ctl<QComboBox>(form.get(), "cbTeam")->itemText(0).toStdString());
  EXPECT_EQ(4, Ctl<QComboBox>(form.get(), "cbTeam")->count());
  EXPECT_EQ(kTreasurerWeek - 1, Ctl<QComboBox>(form.get(), "cbWeek")->currentIndex());
  auto* grid = Ctl<TCellView>(form.get(), "tblBlrFees");
  StartTyping(grid, 1, kCode, "R");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  int next = kCode + 1;
  while (next <= kBowlerGridColumns &&
         (grid->isColumnHidden(next - 1) || !grid->Cells()->CanEdit(1, next)))
    ++next;
  NRX_WAIT_EQ(next, grid->CurrentColumn());
  StartTyping(grid, 1, kPaid, "10.00");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  NRX_WAIT_TRUE(grid->CurrentColumn() > kPaid);
  EXPECT_EQ(1, grid->CurrentRow());
  EXPECT_EQ(1000, RowWeek(1, kTreasurerWeek).Paid);
  const auto py3Before =
      std::filesystem::exists(File(".py3")) ? std::filesystem::file_size(File(".py3")) : 0;

  Click(form.get(), "btnDone");
  EXPECT_FALSE(form->isVisible());
  ExpectNoMessages();
  EXPECT_GT(std::filesystem::file_size(File(".py3")), py3Before) << "the transaction";
  Treasury() = TTreasuryState{};
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  EXPECT_EQ(1, Treasury().Header.Get(treasury::BowlerTransactionCount));
  // The verify on closing empties the line the save wrote and posts the week afresh.
  ASSERT_EQ(2, Treasury().Header.Get(treasury::JournalCount));
  ASSERT_EQ(0, OpenJournalFiles(Stem()));
  TPaymentRec cleared, line;
  ReadPaymentJournal(cleared, 1);
  ReadPaymentJournal(line, 2);
  EXPECT_EQ("Weekly Fees - Cleared", cleared.Get(payment::Description));
  EXPECT_EQ(0, cleared.Get(payment::Type));
  EXPECT_EQ(0, cleared.Get(payment::Income));
  EXPECT_EQ(payment::kWeeklyFee, line.Get(payment::Type));
  EXPECT_EQ(1000, line.Get(payment::Income));
  TreasuryFiles().SummariesLoaded = false;
  TreasuryFiles().Summary = {};
  ASSERT_EQ(0, LoadWeeklySummaries());
  std::int64_t income = 0;
  for (std::size_t i = 0; i < kLineItems; ++i)
    income += TreasuryFiles().Summary[kTreasurerWeek].Get(summary::WeekIncome[i]);
  std::int64_t posted = 0;
  for (std::size_t i = 0; i < kLineItems; ++i) posted += line.Get(payment::Items[i]);
  EXPECT_EQ(posted, income) << "counted once";
}

// A refused fee code keeps its cell, and holds the tab, the view and the screen.
TEST_F(WeeklyFeesScreen, ARefusedEntryHoldsTheScreenUntilItIsMended) {
  auto form = Open(1);
  auto* grid = Ctl<TCellView>(form.get(), "tblBlrFees");
  StartTyping(grid, 1, kCode, "Z");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  NRX_WAIT_TRUE(!messages.Shown().empty());
  ExpectMessages({"Code Z is invalid."});
  NRX_WAIT_TRUE(grid->CurrentColumn() == kCode);
  EXPECT_EQ(1, grid->CurrentRow());

  auto* tabs = Ctl<QTabWidget>(form.get(), "tabFinance");
  tabs->setCurrentIndex(1);
  EXPECT_EQ(0, tabs->currentIndex());
  Click(form.get(), "btnSummary");
  EXPECT_FALSE(S().SummaryView);
  Click(form.get(), "btnDone");
  EXPECT_TRUE(form->isVisible());
  const std::vector<TDialogRequest> said = messages.Take();
  EXPECT_FALSE(said.empty());
  for (const TDialogRequest& r : said)
    EXPECT_EQ("Code Z is invalid.", r.Message) << "each try says why";

  StartTyping(grid, 1, kCode, "R");
  Click(form.get(), "btnDone");
  EXPECT_FALSE(form->isVisible());
  ExpectNoMessages();
}

// A refused amount is not kept on screen: its cell shows the amount it held at once,
// whether the entry was no amount, too large or a refund beyond the credit, and the
// team can be changed and the screen closed without typing it again.
TEST_F(WeeklyFeesScreen, ARefusedAmountGoesBackAtOnce) {
  auto form = Open(1);
  auto* grid = Ctl<TCellView>(form.get(), "tblBlrFees");
  StartTyping(grid, 1, kPaid, "15.00");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  NRX_WAIT_TRUE(grid->CurrentColumn() > kPaid);
  const std::string paid = grid->Cells()->Text(1, kPaid);
  ASSERT_EQ(BowlerCellText(1, kColPaid), paid);
  for (const char* typed : {"abc", "99,999,999.99", "-20.00"}) {
    SCOPED_TRACE(typed);
    StartTyping(grid, 1, kPaid, typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    NRX_WAIT_TRUE(!messages.Shown().empty());
    EXPECT_EQ(1u, messages.Take().size());
    NRX_WAIT_EQ(paid, grid->Cells()->Text(1, kPaid));
    EXPECT_EQ(1500, RowWeek(1, kTreasurerWeek).Paid);
  }
  auto* team = Ctl<QComboBox>(form.get(), "cbTeam");
  team->setCurrentIndex(1);
  EXPECT_EQ(1, team->currentIndex());
  EXPECT_EQ(2, S().Entry);
  Click(form.get(), "btnDone");
  EXPECT_FALSE(form->isVisible());
  ExpectNoMessages();
}

// The team list, the week moves and the options through the controls.
TEST_F(WeeklyFeesScreen, TheCombosTheNameOptionsAndEnterScores) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{30});
  auto form = Open(2);
  auto* week = Ctl<QComboBox>(form.get(), "cbWeek");
  EXPECT_EQ(1, Ctl<QComboBox>(form.get(), "cbTeam")->currentIndex());
  week->setCurrentIndex(6);  // week 7: two beyond the treasurer's week 5
  ExpectMessages(
      {"Going more than one week beyond your current week of bowling may cause problems and "
       "isn't allowed."});
  EXPECT_EQ(4, week->currentIndex());
  week->setCurrentIndex(5);
  EXPECT_EQ(6, S().Work.ShownWeek);
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(3, S().Entry);

  auto* first = Ctl<QCheckBox>(form.get(), "ckFirst");
  auto* nick = Ctl<QCheckBox>(form.get(), "ckNickname");
  ASSERT_TRUE(first->isChecked());
  nick->setChecked(false);
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(4, first->height() / 2));
  EXPECT_FALSE(first->isChecked());
  EXPECT_TRUE(nick->isChecked()) << "a name shows a first name or a nickname";
  QTest::mouseClick(nick, Qt::LeftButton, {}, QPoint(4, nick->height() / 2));
  EXPECT_TRUE(first->isChecked());

  // End cycles the views Detail, Other, Summary; Home goes the other way.
  const struct {
    Qt::Key key;
    bool other, summary;
    const char* caption;  // the bowler grid's caption in view, with its text
    const char* text;
  } views[] = {{Qt::Key_End, true, false, "lblBlrInfo3", "BOWLER FINES & FEES FOR WEEK #6"},
               {Qt::Key_End, false, true, "lblBlrInfo2", "PAYMENT SUMMARY FOR INDIVIDUALS ON "},
               {Qt::Key_End, false, false, "lblBlrInfo", "INDIVIDUAL PAYMENT RECORD FOR WEEK #6"},
               {Qt::Key_Home, false, true, "lblBlrInfo2", "PAYMENT SUMMARY FOR INDIVIDUALS ON "},
               {Qt::Key_Home, true, false, "lblBlrInfo3", "BOWLER FINES & FEES FOR WEEK #6"}};
  for (const auto& v : views) {
    QTest::keyClick(form.get(), v.key);
    EXPECT_EQ(v.other, S().OtherFees);
    EXPECT_EQ(v.summary, S().SummaryView);
    EXPECT_EQ(v.summary, Ctl<QPushButton>(form.get(), "btnSummary")->isChecked());
    for (const char* label : {"lblBlrInfo", "lblBlrInfo2", "lblBlrInfo3"})
      EXPECT_EQ(std::string(label) == v.caption,
                Ctl<QLabel>(form.get(), label)->isVisibleTo(form.get()))
          << label;
    EXPECT_TRUE(Ctl<QLabel>(form.get(), v.caption)->text().startsWith(v.text)) << v.caption;
  }

  Click(form.get(), "btnEnterScores");  // opened for team 2 from score entry: back there
  EXPECT_FALSE(form->isVisible());
  ExpectNoMessages();
}

// Quick pay from the screen: Abort on Close keeps the dialog with its marks, NO closes it
// without charging.
TEST_F(WeeklyFeesScreen, QuickPayClosedWithNoChargesNothing) {
  auto form = Open(1);
  bool keptOpen = false, marked = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    auto* list = dialog->findChild<QListWidget*>("zlstTeam");
    list->item(0)->setCheckState(Qt::Checked);
    messages.Answer(kResultAbort);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnDone"), Qt::LeftButton);
    keptOpen = dialog->isVisible();
    marked = list->item(0)->checkState() == Qt::Checked;
    messages.Answer(kResultNo);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnDone"), Qt::LeftButton);
  });
  Click(form.get(), "btnQuikPay");
  EXPECT_TRUE(keptOpen);
  EXPECT_TRUE(marked);
  const char* question = "Do you wish to charge the marked teams before closing?";
  ExpectMessages({question, question});
  EXPECT_EQ(0, S().Work.TeamWeeks[kTreasurerWeek].Paid);
  EXPECT_EQ(0, S().Work.TeamWeeks[kTreasurerWeek].Due);
}

// A grid's open editor does not keep the screen's keys: End and Home switch the view,
// F1 opens the tab's help, Shift+F7 prints the screen, F11 starts the calculator.
TEST_F(WeeklyFeesScreen, TheScreensKeysWorkWhileAGridEditorIsOpen) {
  Program().HelpFile = folder.Write("help/help.chm");
  Program().FaqHelpFile = folder.Write("help/faq.chm");
  test::RecordedPrintScreen prints;
  auto form = Open(1);
  auto* grid = Ctl<TCellView>(form.get(), "tblBlrFees");
  auto* hints = Ctl<QLabel>(form.get(), "lblHints");
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, kColPaid));
  EXPECT_EQ("Amount of weekly fees payment from this bowler.", hints->text().toStdString());
  QTest::keyClick(grid, Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && grid->isAncestorOf(editor));
  QTest::keyClick(editor, Qt::Key_End);
  EXPECT_TRUE(S().OtherFees) << "Detail, then Other";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  EXPECT_FALSE(S().OtherFees);
  EXPECT_FALSE(S().SummaryView) << "Other, then back to Detail";
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Home);
  EXPECT_TRUE(S().SummaryView) << "Home from the grid itself: Detail, then Summary";
  QTest::keyClick(grid, Qt::Key_End);
  EXPECT_FALSE(S().SummaryView);

  grid->setCurrentIndex(grid->model()->index(0, kColCode));
  EXPECT_EQ("Enter payment type: R= Regular, A= Absent, V= Vacant, S= Substitue, T= Team Paid.",
            hints->text().toStdString());
  QTest::keyClick(grid, Qt::Key_F2);
  editor = QApplication::focusWidget();
  QTest::keyClick(editor, Qt::Key_F1, Qt::ShiftModifier);  // nothing
  QTest::keyClick(editor, Qt::Key_F1);
  QTest::keyClick(editor, Qt::Key_F1, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_F7, Qt::ShiftModifier);
  ASSERT_EQ(2u, help.shown.size());
  EXPECT_EQ("Treasurer_Weekly_Fees.htm", help.shown[0].Topic);
  EXPECT_EQ(Program().FaqHelpFile, help.shown[1].File);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "", 1);
  QTest::keyClick(editor, Qt::Key_F11);
  setenv("PATH", path.c_str(), 1);
  ExpectMessages({"No calculator program was found on this computer."});

  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(5);
  QTest::keyClick(form.get(), Qt::Key_F1);
  EXPECT_EQ("Financial_Summary_Stats_Reports.htm", help.shown.back().Topic);
  Click(form.get(), "btnPrintScreen");
  EXPECT_EQ((std::vector<std::string>{"Treasurer: Weekly Fees", "Treasurer: Reports"}),
            prints.titles);
  Click(form.get(), "btnDone");
}

// "Un-Do" shows once something was typed and brings the stored figures back.
TEST_F(WeeklyFeesScreen, UnDoForgetsWhatWasTyped) {
  auto form = Open(1);
  auto* undo = Ctl<QPushButton>(form.get(), "btnCancel");
  EXPECT_FALSE(undo->isVisible());
  auto* grid = Ctl<TCellView>(form.get(), "tblBlrFees");
  StartTyping(grid, 1, kPaid, "10.00");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  NRX_WAIT_TRUE(undo->isVisible());
  EXPECT_EQ(1000, RowWeek(1, kTreasurerWeek).Paid);
  Click(form.get(), "btnCancel");
  EXPECT_EQ(0, RowWeek(1, kTreasurerWeek).Paid);
  EXPECT_FALSE(undo->isVisible());
  EXPECT_EQ(Ctl<QPushButton>(form.get(), "btnDone"), QApplication::focusWidget());
  Click(form.get(), "btnDone");
  EXPECT_FALSE(form->isVisible());
  Treasury() = TTreasuryState{};
  ASSERT_TRUE(LoadTreasurerHeader(Stem()));
  EXPECT_EQ(0, Treasury().Header.Get(treasury::BowlerTransactionCount)) << "nothing saved";
  ExpectNoMessages();
}

// The fee setup button keeps what was typed first, and the screen goes on with the fees
// the form left.
TEST_F(WeeklyFeesScreen, TheFeeSetupButtonSavesFirstAndReadsTheNewFees) {
  auto form = Open(1);
  auto* grid = Ctl<TCellView>(form.get(), "tblBlrFees");
  StartTyping(grid, 1, kPaid, "10.00");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  NRX_WAIT_EQ(1000, RowWeek(1, kTreasurerWeek).Paid);
  const std::int32_t before =
      TreasuryFiles().FeeCodesByWeek[kTreasurerWeek][1].Get(fee_code::Amount[0]);
  int savedTransactions = -1;
  std::string title;
  QTimer::singleShot(0, [&] {
    QWidget* fees = QApplication::activeModalWidget();
    if (!fees) return;
    title = fees->windowTitle().toStdString();
    TTreasuryState onFile;
    std::swap(onFile, Treasury());
    if (LoadTreasurerHeader(Stem()))
      savedTransactions = Treasury().Header.Get(treasury::BowlerTransactionCount);
    std::swap(onFile, Treasury());
    auto* table = fees->findChild<TCellView*>("tblFeeSetup");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(13, 1));  // general funds, regular fee
    QTest::keyClick(table, Qt::Key_F2);
    test::TypeIntoOpenEditor(table, "5.00");
    QTest::mouseClick(fees->findChild<QPushButton*>("btnDone"), Qt::LeftButton);
  });
  Click(form.get(), "btnChgCodes");
  EXPECT_EQ("Weekly Fee Codes", title);
  EXPECT_EQ(1, savedTransactions) << "the payment was on file before the form opened";
  EXPECT_NE(before, TreasuryFiles().FeeCodesByWeek[kTreasurerWeek][1].Get(fee_code::Amount[0]));
  EXPECT_EQ(1000, RowWeek(1, kTreasurerWeek).Paid) << "the team shown again";
  Click(form.get(), "btnDone");
  EXPECT_FALSE(form->isVisible());
  ExpectNoMessages();
}

// The team list draws its own lines: the chosen one navy with yellow text, the others
// white; the check box still takes a click.
TEST_F(WeeklyFeesScreen, QuickPayDrawsTheChosenTeamNavyAndTakesCheckMarks) {
  auto form = Open(1);
  QColor chosen, other;
  bool yellowText = false;
  Qt::CheckState afterClick = Qt::Unchecked;
  std::string text, pane;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    pane = dialog->findChild<QLabel*>("lblHints")->text().toStdString();
    auto* list = dialog->findChild<QListWidget*>("zlstTeam");
    text = list->item(0)->text().toStdString();
    list->setCurrentRow(0);
    const QImage shot = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    chosen = shot.pixelColor(first.right() - 3, first.center().y());
    other = shot.pixelColor(second.right() - 3, second.center().y());
    for (int x = first.left(); x < first.right() && !yellowText; ++x)
      for (int y = first.top(); y <= first.bottom() && !yellowText; ++y) {
        const QColor c = shot.pixelColor(x, y);
        yellowText = c.red() > 200 && c.green() > 200 && c.blue() < 100;
      }
    QStyleOptionViewItem opt;
    opt.initFrom(list);
    opt.rect = second;
    opt.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    afterClick = list->item(1)->checkState();
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
  });
  Click(form.get(), "btnQuikPay");
  EXPECT_EQ("Watch this space for HELP", pane);
  EXPECT_EQ("1\tTeam 1\t", text);
  EXPECT_EQ(QColor(0, 0, 128), chosen);
  EXPECT_EQ(QColor(Qt::white), other);
  EXPECT_TRUE(yellowText);
  EXPECT_EQ(Qt::Checked, afterClick);
  ExpectNoMessages();
}

// A view button's hint is left behind with its tab; off a control the pane is empty, as
// over the form itself.
TEST_F(WeeklyFeesScreen, TheHintPaneFollowsTheTabAndTheMouse) {
  auto form = Open(1);
  auto* tabs = Ctl<QTabWidget>(form.get(), "tabFinance");
  auto* hints = Ctl<QLabel>(form.get(), "lblHints");
  tabs->setCurrentIndex(3);
  Click(form.get(), "btnTeam");
  EXPECT_EQ("Show what the team shown paid in each week.", hints->text().toStdString());
  tabs->setCurrentIndex(5);
  EXPECT_EQ("", hints->text().toStdString());
  auto* close = Ctl<QPushButton>(form.get(), "btnDone");
  for (const QString& tip : {close->statusTip(), QString()}) {
    QStatusTipEvent over(tip);
    QApplication::sendEvent(close, &over);
    EXPECT_EQ(tip.toStdString(), hints->text().toStdString());
  }
  ExpectNoMessages();
}

// Quick pay's pane starts with its own text and keeps the last button's hint.
TEST_F(WeeklyFeesScreen, QuickPayKeepsTheLastButtonsHint) {
  auto form = Open(1);
  std::string start, after;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    auto* pane = dialog->findChild<QLabel*>("lblHints");
    start = pane->text().toStdString();
    auto* charge = dialog->findChild<QPushButton*>("btnCharge");
    for (const QString& tip : {charge->statusTip(), QString()}) {
      QStatusTipEvent over(tip);
      QApplication::sendEvent(charge, &over);
    }
    after = pane->text().toStdString();
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
  });
  Click(form.get(), "btnQuikPay");
  EXPECT_EQ("Watch this space for HELP", start);
  EXPECT_EQ("Charge the marked teams", after);
  ExpectNoMessages();
}

// At expertise level 3 the reset group shows without a question and hides again; its
// button waits for a box.
TEST_F(WeeklyFeesScreen, TheResetGroupShowsUnaskedForAnExpert) {
  auto form = Open(1);
  Ctl<QTabWidget>(form.get(), "tabFinance")->setCurrentIndex(5);
  auto* group = Ctl<QWidget>(form.get(), "gbFeesReset");
  EXPECT_FALSE(group->isVisible());
  Click(form.get(), "btnReset");
  ExpectNoMessages();
  ASSERT_TRUE(group->isVisible());
  EXPECT_EQ("Verify Fees for week 5", Ctl<QCheckBox>(form.get(), "chVerify")->text().toStdString());
  EXPECT_EQ("Clear Treasury info for week 6 and later.",
            Ctl<QCheckBox>(form.get(), "chDelete")->text().toStdString());
  auto* reset = Ctl<QPushButton>(form.get(), "btnFeesReset");
  EXPECT_FALSE(reset->isEnabled());
  auto* verify = Ctl<QCheckBox>(form.get(), "chVerify");
  QTest::mouseClick(verify, Qt::LeftButton, {}, QPoint(4, verify->height() / 2));
  EXPECT_TRUE(reset->isEnabled());
  QTest::mouseClick(verify, Qt::LeftButton, {}, QPoint(4, verify->height() / 2));
  EXPECT_FALSE(reset->isEnabled());
  Click(form.get(), "btnReset");
  EXPECT_FALSE(group->isVisible());
}

// No regular fee in week 1: the fee codes form opens; NO to going on shows no screen.
TEST_F(WeeklyFeesScreen, WithoutARegularFeeGivingUpShowsNoScreen) {
  for (int code : {1, 4, 5})
    TreasuryFiles().FeeCodesByWeek[1][static_cast<std::size_t>(code)].Set(fee_code::Amount[0], 0);
  WriteWeekOneCodes();
  std::vector<std::string> opened;
  QTimer::singleShot(0, [&] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    opened.push_back(form->objectName().toStdString() + ":" + form->windowTitle().toStdString());
    // Week 1's regular fee cleared on the form, so the setup stays undone.
    QTest::mouseClick(form->findChild<QPushButton*>("btnDone"), Qt::LeftButton);
  });
  for (int answer : {kResultOk, kResultNo, kResultOk}) messages.Answer(answer);
  ShowWeeklyFees(1);
  EXPECT_EQ(std::vector<std::string>{"Weekly Fee Codes"}, [&] {
    std::vector<std::string> titles;
    for (const std::string& o : opened) titles.push_back(o.substr(o.find(':') + 1));
    return titles;
  }());
  std::vector<std::string> said;
  for (const TDialogRequest& r : messages.Take()) said.push_back(r.Message);
  EXPECT_EQ((std::vector<std::string>{
                "You haven't set up weekly fees yet. You must set these up before entering fees.",
                "Regular Fees are still not set up. They must be set in order to enter Weekly "
                "Fees. Do you want to continue with setup?",
                "Fees must be set up before you can start to enter Weekly Fees."}),
            said);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(nullptr, qobject_cast<TfrmWeeklyFees*>(w));
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

TEST_F(WeeklyFeesScreen, TheSanctionBookOpensAtTheActiveBowlerOfTheTeam) {
  {
    auto form = Open(1);
    EXPECT_FALSE(Ctl<QPushButton>(form.get(), "btnSancBook")->isVisible())
        << "a league without sanctioning";
  }
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) | 0x08));
  BowlerSearchList().SetSorted(true);
  ASSERT_EQ(0, BuildAlphaList());
  int mode = -1, team = -1, bowler = -1;
  events.OnShowSanctioning = [&](int m, int t, int b) {
    mode = m;
    team = t;
    bowler = b;
    return 0;
  };
  auto form = Open(1);
  const std::int16_t id = RowWeek(1, kTreasurerWeek).BowlerID;
  ASSERT_GT(id, 0);
  Click(form.get(), "btnSancBook");
  EXPECT_EQ(1, team);
  EXPECT_EQ(id, bowler);
  const TNameIndexEntry* e = NameIndexEntry(id);
  ASSERT_TRUE(e);
  EXPECT_EQ(FindInBowlerSearch(e->LastName + ", " + e->FirstName, false), mode);
  EXPECT_GT(mode, 100000);
  EXPECT_EQ(id, RowWeek(1, kTreasurerWeek).BowlerID) << "the team shown again";
}

}  // namespace
}  // namespace nrx
