#include "brackets/ui/registration_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "brackets/bracket_account.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_registration.h"
#include "brackets/brackets_state.h"
#include "brackets/ui/bracket_commands.h"
#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/league_access.h"
#include "screens/menu_commands.h"
#include "screens/ui/cell_table.h"
#include "support/four_team_league.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using namespace bracket_account;
using test::Ctl;

class RegistrationScreen : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    ResetBracketFile(Brackets().Block);
    TBracketDef& d = Brackets().Block.Def(1);
    d.Set(bracket_def::Enabled, std::uint8_t{1});
    d.Set(bracket_def::EntryFee, std::int32_t{500});
    d.Set(bracket_def::MaxEntriesPerBowler, std::uint8_t{2});
    RecomputeSetKinds(Brackets().Block);
  }
  // Types `text` into (row, window column) of the grid and ends the edit with Enter.
  static bool Type(TfrmBracReg& form, int row, int column, const char* text) {
    form.tblRoster->setFocus();
    form.tblRoster->EditCell(row, column + 1);
    return test::TypeIntoOpenEditor(form.tblRoster, QString::fromLatin1(text));
  }
};

TEST_F(RegistrationScreen, EntriesAndPaymentsAreTypedAndStoredOnClosing) {
  TfrmBracReg form(0);
  form.show();
  EXPECT_FALSE(Ctl<QScrollBar>(&form, "ScrollBar1")->isVisible());  // 8 entrants
  EXPECT_FALSE(form.tblRoster->isColumnHidden(kFirstSetColumn));
  EXPECT_TRUE(form.tblRoster->isColumnHidden(kFirstSetColumn + 1));
  EXPECT_EQ(QColor(0xC8, 0xFF, 0x00),
            form.cells->headerData(kFirstSetColumn, Qt::Horizontal, Qt::BackgroundRole));

  const std::int16_t id = form.Window().Row(1).Get(bowler::ID);
  ASSERT_TRUE(Type(form, 1, kFirstSetColumn, "3"));
  ExpectMessages({"Every bowler can enter this bracket only 2 times"});
  EXPECT_EQ(0, BowlerAccount(form.Window().Row(1)).Get(Entries[0]));
  form.tblRoster->CommitPending();
  // The set's status line shows while the cursor stands in its column.
  EXPECT_EQ(0, Ctl<QLabel>(&form, "lblHelp")->text().indexOf("0 Full brackets;"));

  ASSERT_TRUE(Type(form, 1, kFirstSetColumn, "2"));
  EXPECT_EQ(2, BowlerAccount(form.Window().Row(1)).Get(Entries[0]));
  ASSERT_TRUE(Type(form, 1, kPaidInColumn, "p"));
  EXPECT_EQ(1000, BowlerAccount(form.Window().Row(1)).Get(AmountPaid));
  EXPECT_EQ("$10.00", form.Window().CellText(1, kAmountDueColumn));

  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(QDialog::Accepted, form.result());
  TBowlerRec stored;
  ASSERT_EQ(0, read_any_bowler(id, stored));
  EXPECT_EQ(2, BowlerAccount(stored).Get(Entries[0]));
  EXPECT_EQ(1000, BowlerAccount(stored).Get(AmountPaid));
}

TEST_F(RegistrationScreen, ThirtyEntrantsPageDownOnceAndSortByLastName) {
  for (int k = 0; k < 22; ++k) {
    const std::int16_t id = CreateVacantBowler(2, 0, 0, ' ');
    ASSERT_GT(id, 0);
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::FirstName, "Extra");
    b.Set(bowler::LastName, "Z" + std::to_string(k));
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  TfrmBracReg form(0);
  form.show();
  EXPECT_TRUE(Ctl<QScrollBar>(&form, "ScrollBar1")->isVisible());
  // One scroll bar, the screen's own: the grid shows its 24 rows whole.
  EXPECT_FALSE(form.tblRoster->verticalScrollBar()->isVisible());
  const QModelIndex last = form.tblRoster->model()->index(kRegistrationRows - 1, 1);
  EXPECT_TRUE(form.tblRoster->viewport()->rect().contains(form.tblRoster->visualRect(last)));
  form.tblRoster->setFocus();
  QTest::keyClick(form.tblRoster, Qt::Key_PageDown);
  EXPECT_EQ(12, form.Window().First());
  QTest::keyClick(form.tblRoster, Qt::Key_PageDown);
  EXPECT_EQ(12, form.Window().First());
  QTest::keyClick(form.tblRoster, Qt::Key_PageUp);
  EXPECT_EQ(0, form.Window().First());
  // Moving down from row 24 pages too, the cursor then on row 12.
  form.tblRoster->setCurrentIndex(form.cells->index(23, kPaidInColumn));
  QTest::keyClick(form.tblRoster, Qt::Key_Down);
  EXPECT_EQ(12, form.Window().First());
  EXPECT_EQ(12, form.tblRoster->CurrentRow());
  form.tblRoster->setCurrentIndex(form.cells->index(0, kPaidInColumn));
  QTest::keyClick(form.tblRoster, Qt::Key_Up);
  EXPECT_EQ(0, form.Window().First());
  EXPECT_EQ(12, form.tblRoster->CurrentRow());

  auto* sort = Ctl<QComboBox>(&form, "cmbSortBy");
  sort->setCurrentIndex(kSortLastName);
  emit sort->activated(kSortLastName);
  EXPECT_EQ("Bowler", form.Window().CellText(1, 6));
  EXPECT_EQ(kSortLastName, Brackets().Block.Header.Get(bracket_header::RegistrationSortOrder));
  form.reject();
}

TEST_F(RegistrationScreen, TheBracketsPageOffersItsCommandsWhileASetIsEnabled) {
  ClearMenuCommands();
  PutBracketCommandsOnMenu();
  Program().BracketsDefined = false;
  auto menu = MenuPageSlots(kPageBrackets);
  EXPECT_EQ("Bracket Registration", menu[1].Caption);
  EXPECT_FALSE(menu[1].Enabled);
  UpdateBracketsDefinedFlag();
  menu = MenuPageSlots(kPageBrackets);
  EXPECT_TRUE(menu[1].Enabled);
  EXPECT_TRUE(menu[4].Enabled);
  EXPECT_EQ("Bracket Score Sheets", menu[5].Caption);
  ClearMenuCommands();
}

TEST_F(RegistrationScreen, TheCaptionDateFollowsTheLocaleAndShiftCtrlF1AsksForHints) {
  struct TCase {
    const char* locale;
    const char* format;
  };
  for (const TCase& c : {TCase{"M/d/yyyy", "mm/dd/yyyy"}, TCase{"dd.MM.yyyy", "dd/mm/yyyy"},
                         TCase{"yyyy-MM-dd", "dd/mm/yyyy"}}) {
    Locale().ShortDateFormat = c.locale;
    TfrmBracReg form(0);
    EXPECT_EQ(c.format, Program().ShortDateFormat) << c.locale;
    EXPECT_TRUE(form.windowTitle().endsWith(
        ToQString("  " + FormatDateTime(c.format, GetWeekDate(BracketCurrentWeek())))))
        << form.windowTitle().toStdString();
  }
  Locale() = UsLocaleValues();

  Program().HintsOn = false;
  TfrmBracReg form(0);
  form.show();
  QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier);
  QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
  ExpectNoMessages();
  messages.Answer(kResultOk);
  QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
  ExpectMessages({"Do you want the pop-up hints ON or OFF?"});
  EXPECT_TRUE(Program().HintsOn);
  form.reject();
}

TEST_F(RegistrationScreen, AClickOnACellThatTakesNoTypingLandsOnTheNearestThatDoes) {
  TfrmBracReg form(0);
  form.show();
  const auto click = [&](int row, int column) {
    const QRect r = form.tblRoster->visualRect(form.cells->index(row - 1, column - 1));
    QTest::mouseClick(form.tblRoster->viewport(), Qt::LeftButton, {}, r.center());
  };
  const int set = kFirstSetColumn + 1;  // the first set's column, counted from 1
  ASSERT_TRUE(form.cells->CanEdit(3, set));
  int name = 2;  // the first shown column that takes no typing
  while (form.tblRoster->isColumnHidden(name - 1) || form.cells->CanEdit(3, name)) ++name;
  ASSERT_LT(name, set);
  click(3, name);
  EXPECT_EQ(3, form.tblRoster->CurrentRow());
  EXPECT_TRUE(form.cells->CanEdit(3, form.tblRoster->CurrentColumn()));
  // Below the last of the 8 entrants: the nearest row that takes typing.
  ASSERT_FALSE(form.cells->CanEdit(20, set));
  click(20, set);
  EXPECT_EQ(8, form.tblRoster->CurrentRow());
  EXPECT_EQ(set, form.tblRoster->CurrentColumn());
  // An editable cell is simply entered.
  click(5, set);
  EXPECT_EQ(5, form.tblRoster->CurrentRow());
  EXPECT_EQ(set, form.tblRoster->CurrentColumn());
  form.reject();
}

}  // namespace
}  // namespace nrx
