#include "treasury/ui/prize_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "screens/ui/cell_table.h"
#include "support/screen_helpers.h"
#include "support/treasury_fixture.h"
#include "treasury/prize_fund.h"

namespace nrx {
namespace {

using test::Ctl;

// Columns of the prize grid (1-based, as the screen counts them).
constexpr int kI = 3, kS = 4, kTrophies = 7, kBudget = 8, kAmount = 9, kDollar = 15;

class PrizeScreen : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    Rules().Set(rules::BowlersPerTeam, std::uint16_t{4});
    Rules().Set(rules::GamesPerWeek, std::uint16_t{3});
    Rules().Set(rules::PrizeSmallestDenomination, std::uint8_t{5});
    // The week-0 budget: $200.00 on the prize fund, $50.00 on the trophy fund.
    TreasuryFiles().Summary[0].Set(summary::Budget[3], 20'000);
    TreasuryFiles().Summary[0].Set(summary::Budget[4], 5'000);
  }
  static void Show(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  static void Click(TCellView* view, int row, int column) {
    const QModelIndex i = view->model()->index(row - 1, column - 1);
    view->scrollTo(i);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
  }
  static void Retype(QWidget* form, const char* name, const char* text) {
    auto* e = Ctl<QLineEdit>(form, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(text));
  }
  static void TypeIntoEditor(TCellView* view, const char* text) {
    EXPECT_TRUE(test::TypeIntoOpenEditor(view, QString::fromLatin1(text))) << text;
  }
  static void AddPrizeByHand(QWidget* form, const char* name, const char* places) {
    Retype(form, "edtDescription", name);
    Retype(form, "edtPlaces", places);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnNewPrize"), Qt::LeftButton);
  }
};

TEST_F(PrizeScreen, ANewLeagueStartsWithAnEmptyPrizeFileAndEveryBillAndCoin) {
  TfrmPrizes form;
  Show(&form);
  EXPECT_TRUE(std::filesystem::exists(File(".pr9")));
  auto* grid = Ctl<TCellView>(&form, "tbPrizeFund");
  for (int j = 0; j < kDenominations; ++j)
    EXPECT_EQ(j > 10, grid->isColumnHidden(kAmount + j)) << DenominationHeading(j);
  EXPECT_EQ("", grid->model()->index(0, 0).data().toString().toStdString());
  EXPECT_EQ("$200.00", Ctl<QLabel>(&form, "lblDifPrize")->text().toStdString());
  EXPECT_EQ("$50.00", Ctl<QLabel>(&form, "lblDifTrophy")->text().toStdString());
  EXPECT_EQ("$0.00", Ctl<TCellView>(&form, "tbPrizeTotals")
                         ->model()
                         ->index(0, kAmount - 1)
                         .data()
                         .toString()
                         .toStdString());
}

TEST_F(PrizeScreen, AClickPutsTheCursorOnTheNearestCellThatCanBeEdited) {
  TfrmPrizes form;
  Show(&form);
  AddPrizeByHand(&form, "Champions", "2");
  auto* grid = Ctl<TCellView>(&form, "tbPrizeFund");
  Click(grid, 1, kTrophies);
  EXPECT_EQ(1, grid->CurrentRow());
  EXPECT_EQ(kAmount, grid->CurrentColumn());
  TypeIntoEditor(grid, "103");
  EXPECT_EQ(10300, PrizeFund().Get(prize_row::Cash(1)));
  EXPECT_EQ(3, PrizeFund().Get(prize_row::Counts(1)[5])) << "three $1 bills";

  Click(grid, 2, kDollar);
  EXPECT_EQ(2, grid->CurrentRow());
  EXPECT_EQ(kI, grid->CurrentColumn());
  Click(grid, 5, kAmount);  // an empty row
  EXPECT_EQ(2, grid->CurrentRow());
  EXPECT_EQ(kI, grid->CurrentColumn());

  // A word starting with a small y sets S and clears I.
  PrizeFund().Set(prize_row::Individual(1), std::uint8_t{1});
  Click(grid, 1, kAmount);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // leaves the editor only
  ASSERT_TRUE(form.isVisible());
  for (int k = 0; k < 4; ++k) QTest::keyClick(grid, Qt::Key_Left);  // Budget, B, T, S
  EXPECT_EQ(kS, grid->CurrentColumn());
  QTest::keyClick(grid, Qt::Key_F2);
  TypeIntoEditor(grid, "yes please");
  EXPECT_EQ(1, PrizeFund().Get(prize_row::Sponsor(1)));
  EXPECT_EQ(0, PrizeFund().Get(prize_row::Individual(1)));
}

TEST_F(PrizeScreen, NamesAndPlacesStayWhileTheBillsScrollUnderTheirBand) {
  TfrmPrizes form;
  auto* grid = Ctl<TCellView>(&form, "tbPrizeFund");
  for (const char* name : {"tbPrizeFund", "tbPrizeTotals"})
    Ctl<QWidget>(&form, name)->setMaximumWidth(500);  // a screen too small for every bill
  Show(&form);
  AddPrizeByHand(&form, "Champions", "2");
  auto* totals = Ctl<TCellView>(&form, "tbPrizeTotals");
  auto* fixed = Ctl<QTableView>(&form, "tbPrizeFundFixed");
  auto* trophies = Ctl<QLabel>(&form, "lblTrophies");
  auto* cash = Ctl<QLabel>(&form, "lblCashPrizes");
  QApplication::processEvents();
  EXPECT_FALSE(fixed->isColumnHidden(0));
  EXPECT_FALSE(fixed->isColumnHidden(1));
  EXPECT_TRUE(fixed->isColumnHidden(2));
  const int origin = grid->frameWidth() + grid->verticalHeader()->width();
  const auto columnLeft = [&](int c) { return origin + grid->columnViewportPosition(c - 1); };
  EXPECT_EQ(fixed->geometry().right() + 1, columnLeft(kI)) << "I comes right after Place";
  EXPECT_EQ(columnLeft(kI), trophies->x());
  EXPECT_EQ(columnLeft(kAmount), trophies->x() + trophies->width()) << "Trophy# and Budget in";
  EXPECT_EQ(columnLeft(kAmount), cash->x());
  for (int c = 1; c <= kDollar; ++c)
    EXPECT_EQ(grid->columnWidth(c - 1), totals->columnWidth(c - 1));

  // Sideways: the totals follow, the fixed columns do not move, the band keeps off them.
  QScrollBar* bar = grid->horizontalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the bills need more room than the screen has";
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  EXPECT_EQ(bar->maximum(), totals->horizontalScrollBar()->value());
  EXPECT_EQ(grid->frameWidth(), fixed->x());
  EXPECT_GE(cash->x(), fixed->geometry().right() + 1);
  EXPECT_TRUE(trophies->isHidden() || trophies->x() >= fixed->geometry().right() + 1);
  // A click on the fixed "Prize" of a used row: the last cell to type at or after it.
  QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {},
                    fixed->visualRect(fixed->model()->index(0, 0)).center());
  EXPECT_EQ(1, grid->CurrentRow());
  EXPECT_EQ(kAmount, grid->CurrentColumn());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  // Fewer bills: the cash band ends where the last bill shown ends.
  bar->setValue(0);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDenominations"), Qt::LeftButton);
  auto* fives = Ctl<QCheckBox>(&form, "ckDenomination6");
  EXPECT_EQ("$5", fives->text().toStdString());
  QTest::mouseClick(fives, Qt::LeftButton);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDenominationsDone"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(grid->isColumnHidden(kAmount + 6)) << "$5";
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  const int last = kAmount + 11;  // $100
  EXPECT_EQ(
      std::min(origin + grid->viewport()->width(), columnLeft(last) + grid->columnWidth(last - 1)),
      cash->x() + cash->width());
}

TEST_F(PrizeScreen, ThePointMoneyListClosesWithOkOrEscAndKeepsTheScreen) {
  TfrmPrizes form;
  Show(&form);
  Ctl<QTabWidget>(&form, "pgPrizes")->setCurrentIndex(1);
  auto* panel = Ctl<QWidget>(&form, "pnlPointMoney");
  auto* list = Ctl<QTableWidget>(&form, "lstPointMoney");
  EXPECT_EQ(QColor(0, 128, 0), list->palette().color(QPalette::Highlight));
  EXPECT_EQ(QColor(255, 255, 0), list->palette().color(QPalette::HighlightedText));
  EXPECT_EQ(QColor(0, 0, 128), list->palette().color(QPalette::Text));
  EXPECT_EQ(QColor(Qt::white), list->palette().color(QPalette::Base));
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCalculate"), Qt::LeftButton);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ("Team Name", list->horizontalHeaderItem(1)->text().toStdString());
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(form.isVisible());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCalculate"), Qt::LeftButton);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPointMoneyOk"), Qt::LeftButton);
  EXPECT_FALSE(panel->isVisible());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnCalculate"), Qt::LeftButton);
  Ctl<QTabWidget>(&form, "pgPrizes")->setCurrentIndex(0);
  EXPECT_TRUE(panel->isHidden()) << "leaving the tab closes the list";
}

TEST_F(PrizeScreen, ABudgetAboveTheEstimateShowsTheDifferenceInWarningRed) {
  TfrmPrizes form;
  Show(&form);
  auto* difference = Ctl<QLabel>(&form, "lblDifPrize");
  EXPECT_EQ(QColor(0, 128, 128), difference->palette().color(QPalette::WindowText));
  AddPrizeByHand(&form, "Champions", "1");
  auto* grid = Ctl<TCellView>(&form, "tbPrizeFund");
  Click(grid, 1, kAmount);
  TypeIntoEditor(grid, "250");
  EXPECT_EQ("$-50.00", difference->text().toStdString());
  EXPECT_EQ(kWarningRed, difference->palette().color(QPalette::WindowText));
  Click(grid, 1, kAmount);
  TypeIntoEditor(grid, "200");
  // More dollar bills than a count holds (all larger bills switched off) is refused.
  for (int j = 6; j <= 10; ++j)
    PrizeFund().Set(prize_fund::Enabled[static_cast<std::size_t>(j)], std::uint8_t{0});
  Click(grid, 1, kAmount);
  TypeIntoEditor(grid, "40000");
  ExpectMessages(
      {"This amount needs more bills and coins than a prize can count. Choose larger "
       "cash denominations or a smaller amount."});
  EXPECT_EQ(20000, PrizeFund().Get(prize_row::Cash(1)));
  EXPECT_EQ(QColor(Qt::black), difference->palette().color(QPalette::WindowText));
}

// A prize's amount or trophy budget typed as letters, or too large, is refused naming the
// field, and the cell shows its amount again.
TEST_F(PrizeScreen, AnAmountThatHoldsNoMoneyIsRefusedAndTheCellKeepsItsAmount) {
  TfrmPrizes form;
  Show(&form);
  AddPrizeByHand(&form, "Champions", "1");
  auto* grid = Ctl<TCellView>(&form, "tbPrizeFund");
  const auto type = [grid](int column, const char* text) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, column - 1));
    QTest::keyClick(grid, Qt::Key_F2);
    TypeIntoEditor(grid, text);
  };
  type(kAmount, "150");
  type(kBudget, "20");
  ExpectMessages({});
  const struct {
    int column;
    const char* typed;
    const char* message;
  } cases[] = {
      {kAmount, "abc",
       "\"abc\" is not an amount of money. Type the prize amount in figures, for example "
       "15.00; it stays as it was."},
      {kAmount, "1000000",
       "1000000 is more than the prize amount can take (at most "
       "$999999.99); it stays as it was."},
      {kBudget, "twenty",
       "\"twenty\" is not an amount of money. Type the trophy budget in figures, for "
       "example 15.00; it stays as it was."},
  };
  for (const auto& c : cases) {
    type(c.column, c.typed);
    ExpectMessages({c.message});
  }
  EXPECT_EQ(15000, PrizeFund().Get(prize_row::Cash(1)));
  EXPECT_EQ(2000, PrizeFund().Get(prize_row::TrophyBudget(1)));
  EXPECT_EQ(ToQString(CentsToMoney(15000)), grid->model()->index(0, kAmount - 1).data().toString());
}

TEST_F(PrizeScreen, ImpossibleTeamAndWeekCountsAreRefusedAndTheEditorStays) {
  TfrmPrizes form;
  Show(&form);
  Ctl<QTabWidget>(&form, "pgPrizes")->setCurrentIndex(1);
  auto* calc = Ctl<TCellView>(&form, "tblPointMoneyCalc");
  const struct {
    int row, column;
    const char* text;
    const char* message;
  } cases[] = {{3, 2, "201", "NRX is limited to a maximum of 200 teams"},
               {4, 1, "100", "NRX is limited to a 99 week season."}};
  for (const auto& c : cases) {
    calc->setFocus();
    calc->setCurrentIndex(calc->model()->index(c.row - 1, c.column - 1));
    QTest::keyClick(calc, Qt::Key_F2);
    TypeIntoEditor(calc, c.text);
    ExpectMessages({c.message});
    NRX_WAIT_TRUE(QApplication::focusWidget() && calc->isAncestorOf(QApplication::focusWidget()) &&
                  QApplication::focusWidget() != calc);
    EXPECT_EQ(c.row, calc->CurrentRow());
    EXPECT_EQ(c.column, calc->CurrentColumn());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  ASSERT_EQ(0, CommitPointMoneyCell(3, 2, "12"));
  EXPECT_EQ("12", calc->model()->index(2, 1).data().toString().toStdString());
}

TEST_F(PrizeScreen, TheDividingUnitChosenSurvivesClosingAndOpening) {
  {
    TfrmPrizes form;
    Show(&form);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDenominations"), Qt::LeftButton);
    auto* divide = Ctl<QComboBox>(&form, "cbDivide");
    divide->setFocus();
    QTest::keyClick(divide, Qt::Key_End);
    EXPECT_EQ(" $20", divide->currentText().toStdString());
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDenominationsDone"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnClose"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
  }
  Rules().Set(rules::PrizeSmallestDenomination, std::uint8_t{0});
  ASSERT_EQ(0, Read_Rules(Rules()));
  EXPECT_EQ(8, Rules().Get(rules::PrizeSmallestDenomination));
  TfrmPrizes again;
  EXPECT_EQ(" $20", Ctl<QComboBox>(&again, "cbDivide")->currentText().toStdString());
}

}  // namespace
}  // namespace nrx
