#include "treasury/ui/fee_codes_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "foundation/debug_trace.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "screens/menu_commands.h"
#include "screens/ui/cell_table.h"
#include "support/file_bytes.h"
#include "support/recorded_print_screen.h"
#include "support/screen_helpers.h"
#include "support/treasury_fixture.h"
#include "treasury/fee_budget.h"
#include "treasury/journal.h"
#include "treasury/ui/treasury_commands.h"

namespace nrx {
namespace {

using test::Ctl;

constexpr const char* kLineageDiscountQuestion =
    "At least one of your discounts lines are higher than any payment types for that line, "
    "\r\n(check item Lineage for discount type Senior Discount) \r\nDo you want to continue "
    "anyway?";

class FeeCodesScreen : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    Rules().Set(rules::GamesPerWeek, std::uint16_t{3});
    Rules().Set(rules::NumTeams, std::uint16_t{10});
    Treasury().Header.Set(treasury::HighestBowlersPerTeam, std::uint8_t{4});
    ASSERT_EQ(0, OpenTreasurerFiles(Stem()));
    ASSERT_EQ(0, OpenJournalFiles(Stem()));
  }
  static void Show(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  // Types into a cell as the user does: the cursor on it, F2, the text, Enter.
  static void Type(TCellView* view, int row, int column, const char* text) {
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row - 1, column - 1));
    QTest::keyClick(view, Qt::Key_F2);
    EXPECT_TRUE(test::TypeIntoOpenEditor(view, QString::fromLatin1(text)))
        << text << " into " << row << "," << column;
  }
  static std::string Cell(TCellView* view, int row, int column) {
    return view->model()->index(row - 1, column - 1).data().toString().toStdString();
  }
};

TEST_F(FeeCodesScreen, TypedFeesSplitOverTheFundLinesAndAreKeptWhenTheFormCloses) {
  TfrmFeeCodes form(1);
  Show(&form);
  auto* fees = Ctl<TCellView>(&form, "tblFeeSetup");
  EXPECT_EQ("Use this table to set fees before or during the first week of bowling.",
            Ctl<QLabel>(&form, "lblNote")->text().toStdString());
  Type(fees, 3, 2, "2.00");    // lineage
  Type(fees, 14, 2, "10.00");  // general funds
  EXPECT_EQ("12.00", Cell(fees, 1, 2));
  Type(fees, 14, 2, "0");
  Type(fees, 4, 2, "10.00");  // secretary fee: lines 1..11 now hold 12.00
  Type(fees, 1, 2, "15.00");
  EXPECT_EQ("15.00", Cell(fees, 1, 2));
  EXPECT_EQ("3.00", Cell(fees, 14, 2));
  Type(fees, 1, 2, "10.00");
  ExpectMessages(
      {"The total for this fee must be atleast $12.00. If you entered the new correct "
       "amount for this fee, you will need to adjust the line items first."});
  EXPECT_EQ("15.00", Cell(fees, 1, 2));

  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  const test::Bytes t1 = test::ReadBytes(File(".t1"));
  ASSERT_EQ(11u * 128, t1.size());
  EXPECT_EQ(1500, test::Int32At(t1, 128 + 21));
  EXPECT_EQ(300, test::Int32At(t1, 128 + 21 + 4 * 12));
  EXPECT_TRUE(BudgetStored()) << "closing stores the budget";
  ExpectNoMessages();
}

TEST_F(FeeCodesScreen, ADiscountAboveEveryFeeAsksBeforeClosingAndNoKeepsTheFormOpen) {
  TfrmFeeCodes form(1);
  Show(&form);
  auto* fees = Ctl<TCellView>(&form, "tblFeeSetup");
  auto* discounts = Ctl<TCellView>(&form, "tblDiscount");
  Type(fees, 3, 2, "2.00");
  Ctl<QTabWidget>(&form, "tabBasicSetup")->setCurrentIndex(1);
  Type(discounts, 3, 2, "2.00");  // the senior discount on lineage
  Type(discounts, 4, 2, "1.00");  // more than any fee pays on that line
  ExpectMessages({"The discount for this line can not exceed the amount of $0.00"});
  Ctl<QTabWidget>(&form, "tabBasicSetup")->setCurrentIndex(0);
  Type(fees, 3, 2, "1.50");  // the fees now pay less than the discount

  messages.Answer(kResultNo);
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  ExpectMessages({kLineageDiscountQuestion});
  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  ExpectMessages({kLineageDiscountQuestion});
}

TEST_F(FeeCodesScreen, OneTimeFeesStayInTheSeasonAndTheBudgetTabStoresTheBudget) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{10});
  TfrmFeeCodes form(1);
  Show(&form);
  auto* tabs = Ctl<QTabWidget>(&form, "tabBasicSetup");
  tabs->setCurrentIndex(2);
  auto* team = Ctl<TCellView>(&form, "tblUsrFee");
  Type(team, 2, 2, "25.00");
  Type(team, 2, 3, "12");
  ExpectMessages({"This league only has 10 weeks."});
  Type(team, 2, 3, "5");
  EXPECT_EQ("5", Cell(team, 2, 3));

  tabs->setCurrentIndex(4);
  EXPECT_TRUE(BudgetStored());
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnReset")->isEnabled());
  auto* budget = Ctl<TCellView>(&form, "tblBudget");
  Type(budget, 4, 9, "-5");
  ExpectMessages({"Income must be postitive."});

  messages.Answer(kResultYes);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnReset"), Qt::LeftButton);
  ExpectMessages({"Are you sure that you want to reset your estimated budget?"});
  EXPECT_FALSE(BudgetStored());
}

// A budget amount typed as letters, or too large, is refused naming the field, and the
// cell shows its amount again.
TEST_F(FeeCodesScreen, ABudgetAmountThatHoldsNoMoneyIsRefusedAndKeepsItsAmount) {
  TfrmFeeCodes form(1);
  Show(&form);
  Ctl<QTabWidget>(&form, "tabBasicSetup")->setCurrentIndex(4);
  auto* budget = Ctl<TCellView>(&form, "tblBudget");
  Type(budget, 4, 9, "120.00");
  ExpectMessages({});
  const std::string before = Cell(budget, 4, 9);
  Type(budget, 4, 9, "lots");
  ExpectMessages(
      {"\"lots\" is not an amount of money. Type the budget amount in figures, for "
       "example 15.00; it stays as it was."});
  EXPECT_EQ(before, Cell(budget, 4, 9));
  Type(budget, 4, 9, "1000000.00");
  ExpectMessages(
      {"1000000.00 is more than the budget amount can take (at most $999999.99); it "
       "stays as it was."});
  EXPECT_EQ(before, Cell(budget, 4, 9));
}

TEST_F(FeeCodesScreen, ASavedTemplateBringsTheFeesBackAndTheBudgetIsComputedAgain) {
  TfrmFeeCodes form(1);
  Show(&form);
  auto* fees = Ctl<TCellView>(&form, "tblFeeSetup");
  Type(fees, 3, 2, "2.00");
  const std::filesystem::path file = Program().SystemFolder / "Monday.wfd";
  messages.Answer(kResultYes);
  test::AnswerFileDialog(file);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnSaveFees"), Qt::LeftButton);
  ExpectMessages(
      {"Save Weekly Codes as your system defaults?", "Weekly Fee Codes have been saved."});
  EXPECT_EQ(1920u, test::ReadBytes(file).size());

  Type(fees, 3, 2, "5.00");
  StoreBudgetIfNeeded(form.Edit().Codes);
  messages.Answer(kResultYes);
  test::AnswerFileDialog(file);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnUDefaults"), Qt::LeftButton);
  ExpectMessages({"Reset all Weekly Fee Codes to a default settings?"});
  EXPECT_EQ("2.00", Cell(fees, 3, 2));
  EXPECT_EQ("2.00", Cell(fees, 1, 2));
  EXPECT_FALSE(BudgetStored());
}

TEST_F(FeeCodesScreen, KeysReachTheFormEvenWhileACellIsBeingTyped) {
  Program().HelpFile = folder.Write("help/help.chm");
  Program().FaqHelpFile = folder.Write("help/faq.chm");
  test::RecordedPrintScreen prints;
  TfrmFeeCodes form(1);
  Show(&form);
  auto* tabs = Ctl<QTabWidget>(&form, "tabBasicSetup");
  auto* fees = Ctl<TCellView>(&form, "tblFeeSetup");
  fees->setFocus();
  fees->setCurrentIndex(fees->model()->index(2, 1));
  QTest::keyClick(fees, Qt::Key_F2);  // an editor open on the lineage line
  QWidget* editor = QApplication::focusWidget();
  ASSERT_TRUE(editor && fees->isAncestorOf(editor));
  for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_F12})
    QTest::keyClick(editor, key);
  EXPECT_EQ(0, tabs->currentIndex());
  EXPECT_EQ(3, fees->CurrentRow()) << "Page keys are swallowed";
  QTest::keyClick(editor, Qt::Key_F1, Qt::ShiftModifier);  // nothing
  QTest::keyClick(editor, Qt::Key_F1);
  QTest::keyClick(editor, Qt::Key_F1, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_F7, Qt::ShiftModifier);
  ASSERT_EQ(2u, help.shown.size());
  EXPECT_EQ("Financial_Setup_Weekly_bowler_fees.htm", help.shown[0].Topic);
  EXPECT_EQ(Program().FaqHelpFile, help.shown[1].File);
  EXPECT_EQ(std::vector<std::string>{"Weekly Fee Codes"}, prints.titles);

  // Each tab its own help page.
  const char* topics[] = {"Financial_Setup-Discounts.htm", "Financial_Setup-One_Time_Fees.htm",
                          "Financial_Setup-Additional_Fee_Information.htm",
                          "Financial_Setup-Estimated_Budget.htm"};
  for (int tab = 1; tab <= 4; ++tab) {
    tabs->setCurrentIndex(tab);
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(topics[tab - 1], help.shown.back().Topic) << tab;
  }
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnHelp"), Qt::LeftButton);
  EXPECT_EQ("Financial_Setup-Estimated_Budget.htm", help.shown.back().Topic);

  Program().HintsOn = false;
  messages.Answer(kResultOk);  // ON
  QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
  ExpectMessages({"Do you want the pop-up hints ON or OFF?"});
  EXPECT_TRUE(Program().HintsOn);
  EXPECT_EQ(Ctl<QPushButton>(&form, "btnDone")->statusTip(),
            Ctl<QPushButton>(&form, "btnDone")->toolTip());
  EXPECT_EQ(7u, help.shown.size()) << "the hints key opens no help";
}

TEST_F(FeeCodesScreen, AOneTimeFeeTakesItsFundFromTheListOfFunds) {
  TfrmFeeCodes form(1);
  Show(&form);
  Ctl<QTabWidget>(&form, "tabBasicSetup")->setCurrentIndex(2);
  auto* team = Ctl<TCellView>(&form, "tblUsrFee");
  Type(team, 2, 2, "25.00");
  EXPECT_EQ("Not Specified", Cell(team, 2, 6));
  // A click on "Due By Date", which follows the week, lands on the next cell to type.
  QTest::mouseClick(team->viewport(), Qt::LeftButton, {},
                    team->visualRect(team->model()->index(1, 3)).center());
  EXPECT_EQ(5, team->CurrentColumn());
  QTest::mouseClick(team->viewport(), Qt::LeftButton, {},
                    team->visualRect(team->model()->index(1, 5)).center());
  auto* combo = team->viewport()->findChild<QComboBox*>("cbFund");
  ASSERT_NE(nullptr, combo);
  ASSERT_EQ(13, combo->count());
  EXPECT_EQ(" Not Specified", combo->itemText(0).toStdString());
  const std::string second = Treasury().Header.Get(treasury::FundNames[2]);
  EXPECT_EQ(" " + second, combo->itemText(2).toStdString());
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Down);
  QTest::keyClick(combo, Qt::Key_Return);
  NRX_WAIT_TRUE(team->viewport()->findChild<QComboBox*>("cbFund") == nullptr);
  EXPECT_EQ(second, Cell(team, 2, 6));
  ExpectNoMessages();
}

class RecordedTrace final : public DebugTracePort {
 public:
  void Add(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

TEST_F(FeeCodesScreen, TheReminderMarksAreOfferedOnlyInATraceRun) {
  {
    TfrmFeeCodes form(1);
    EXPECT_TRUE(Ctl<QGroupBox>(&form, "gbTeamWarnings")->isHidden());
    EXPECT_TRUE(Ctl<QGroupBox>(&form, "gbBowlerWarnings")->isHidden());
  }
  RecordedTrace trace;
  SetDebugTracePort(&trace);
  Program().DebugMode = true;
  Rules().Set(rules::FeeRemindersShown, std::uint8_t{0x01});
  TfrmFeeCodes form(1);
  Show(&form);
  EXPECT_EQ(std::vector<std::string>{"Weekly Fees Setup " + Stem().string()}, trace.lines);
  Ctl<QTabWidget>(&form, "tabBasicSetup")->setCurrentIndex(2);
  EXPECT_TRUE(Ctl<QGroupBox>(&form, "gbBowlerWarnings")->isVisible());
  auto* sponsor = Ctl<QCheckBox>(&form, "ckWarning0");
  auto* lastWeeks = Ctl<QCheckBox>(&form, "ckWarning4");
  EXPECT_EQ("Team Sponser", sponsor->text().toStdString());
  EXPECT_TRUE(sponsor->isChecked());
  QTest::mouseClick(lastWeeks, Qt::LeftButton);
  QTest::mouseClick(sponsor, Qt::LeftButton);
  EXPECT_EQ(0x10, Rules().Get(rules::FeeRemindersShown));
  SetDebugTracePort(nullptr);
}

TEST_F(FeeCodesScreen, TheSetupPageOpensTheFormForTheCurrentWeek) {
  PutTreasuryCommandsOnMenu();
  const TMenuCommand* command = MenuCommandAt(kPageSetup, 5);
  ASSERT_NE(nullptr, command);
  EXPECT_EQ("Weekly Fee Codes", command->Caption());
  std::string title;
  QTimer::singleShot(0, [&] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    title = form->windowTitle().toStdString();
    QTest::mouseClick(form->findChild<QPushButton*>("btnDone"), Qt::LeftButton);
  });
  command->Run();
  EXPECT_EQ("Weekly Fee Codes", title);
  ClearMenuCommands();
}

}  // namespace
}  // namespace nrx
