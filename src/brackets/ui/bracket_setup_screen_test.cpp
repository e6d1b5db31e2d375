// Design-A-Bracket driven offscreen: the shape lists follow the games and sizes, a set
// with entrants cannot be disabled, a locked set is shown locked, and closing saves the
// block with the places paid whatever the byes.
#include "brackets/ui/bracket_setup_screen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "brackets/bracket_file.h"
#include "brackets/bracket_finance.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/cell_table.h"
#include "support/bracket_week_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;
namespace def_ = bracket_def;

const std::vector<std::int16_t> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};

void Choose(QComboBox* c, const QString& text) {
  const int i = c->findText(text);
  ASSERT_GE(i, 0) << FromQString(text);
  c->setCurrentIndex(i);
  emit c->activated(i);
}

QStringList Items(QComboBox* c) {
  QStringList items;
  for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
  return items;
}

class BracketSetupScreenTest : public test::BracketWeekFixture {};

TEST_F(BracketSetupScreenTest, TheShapeListsFollowTheGamesAndTheSize) {
  TfrmBracSetup form;
  form.ShowSet(2);
  auto* games = Ctl<QComboBox>(&form, "cmGames");
  auto* bowlers = Ctl<QComboBox>(&form, "cmBowlers");
  auto* game2 = Ctl<QComboBox>(&form, "cmGame2");
  const TBracketDef& d = Brackets().Block.Def(2);

  Choose(games, "3");
  EXPECT_EQ("8", bowlers->itemText(0));
  EXPECT_EQ(8, d.Get(def_::FieldSize[0]));
  EXPECT_EQ(4, d.Get(def_::FieldSize[1]));
  EXPECT_EQ(2, d.Get(def_::FieldSize[2]));
  EXPECT_EQ("4", game2->currentText());
  EXPECT_FALSE(Ctl<QComboBox>(&form, "cmGame4")->isEnabled());

  Choose(games, "5");
  EXPECT_EQ((QStringList{"32", "48", "64"}), Items(bowlers));
  Choose(games, "6");
  EXPECT_EQ((QStringList{"64"}), Items(bowlers));
  EXPECT_EQ(7, Ctl<QComboBox>(&form, "cmStartGame")->count());

  Choose(games, "2");
  EXPECT_EQ(11, Ctl<QComboBox>(&form, "cmStartGame")->count());
  Choose(bowlers, "9");
  EXPECT_EQ((QStringList{"3"}), Items(game2));
  Choose(bowlers, "12");
  EXPECT_EQ((QStringList{"3", "4", "6"}), Items(game2));
  Choose(game2, "6");
  EXPECT_EQ(6, d.Get(def_::FieldSize[1]));
}

TEST_F(BracketSetupScreenTest, ASetWithEntrantsIsLockedAndCannotBeDisabled) {
  Shuffled(1, std::vector<std::vector<std::int16_t>>(10, kInOrder));
  Brackets().Process.Header.Set(bracket_state::EntrantCount, std::int32_t{8});
  ASSERT_EQ(0, SaveWeekBracketFile(Brackets().Process, stem));
  TfrmBracSetup form;
  EXPECT_EQ(1, form.CurrentSet());
  EXPECT_FALSE(Ctl<QLabel>(&form, "pnlLocked")->isHidden());
  EXPECT_FALSE(Ctl<QWidget>(&form, "pnlBracketDef")->isEnabled());
  EXPECT_FALSE(Ctl<QLabel>(&form, "lblCantChange")->isHidden());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDeleteBracket"), Qt::LeftButton);
  ExpectMessages(
      {"You cannot disable this bracket because there are 8 bowlers registered for "
       "this bracket"});
  EXPECT_EQ(1, Brackets().Block.Def(1).Get(def_::Enabled));

  form.ShowSet(2);
  EXPECT_TRUE(Ctl<QLabel>(&form, "pnlLocked")->isHidden());
  EXPECT_TRUE(Ctl<QWidget>(&form, "pnlBracketDef")->isEnabled());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnDeleteBracket"), Qt::LeftButton);
  EXPECT_EQ(0, Brackets().Block.Def(2).Get(def_::Enabled));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnAddBracket")->isEnabled());
}

TEST_F(BracketSetupScreenTest, DoneSavesTheBlockWithPlacesPaidWhateverTheByes) {
  {
    TfrmBracSetup form;
    form.ShowSet(3);
    auto* title = Ctl<QLineEdit>(&form, "edBracketTitle");
    title->selectAll();
    QTest::keyClicks(title, "Monday Scratch");
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  }
  EXPECT_EQ(2, Brackets().Block.Def(3).Get(def_::PlacesPaidByByes[4]));
  TBracketBlock stored;
  ASSERT_TRUE(LoadBrackets(stem, stored));
  EXPECT_EQ("Monday Scratch", stored.Def(3).Get(def_::Title));
  EXPECT_EQ(2, stored.Def(3).Get(def_::PlacesPaidByByes[8]));
}

TEST_F(BracketSetupScreenTest, TheMoneyPageShowsTheByesAndKeepsTheTableInOrder) {
  Shuffled(1, std::vector<std::vector<std::int16_t>>(10, kInOrder));
  TBracketDef& d = Brackets().Block.Def(1);
  d.Set(def_::ByesAllowed, std::uint8_t{1});
  TfrmBracSetup form;
  auto* pages = Ctl<QTabWidget>(&form, "pcBracket");
  pages->setCurrentWidget(Ctl<QWidget>(&form, "TabFinance"));
  // A locked set's money stays editable.
  EXPECT_TRUE(Ctl<QLabel>(&form, "pnlLocked")->isHidden());
  auto* table = Ctl<TCellView>(&form, "tblBrackets");
  TCellModel* cells = table->Cells();
  QStringList shown;
  for (int c = 1; c <= kPayoutColumns; ++c)
    if (!table->isColumnHidden(c - 1))
      shown << cells->headerData(c - 1, Qt::Horizontal, Qt::DisplayRole).toString();
  EXPECT_EQ((QStringList{"No Byes", "1 Bye", "2 Byes", "3 Byes", "4 Byes"}), shown);

  auto* fee = Ctl<QLineEdit>(&form, "edFee");
  fee->selectAll();
  QTest::keyClicks(fee, "5");
  fee->clearFocus();
  emit fee->editingFinished();
  const auto cell = [&](int r, int c) {
    return cells->data(cells->index(r - 1, c - 1), Qt::DisplayRole).toString();
  };
  EXPECT_EQ("40.00", cell(kPayoutRowTakeIn, 1));
  EXPECT_EQ("35.00", cell(kPayoutRowTakeIn, 2));

  // A first place copies to the right; 0 as second place clears every lower place.
  EXPECT_TRUE(cells->setData(cells->index(1, 0), "30", Qt::EditRole));
  for (int c = 1; c <= 5; ++c) EXPECT_EQ("30.00", cell(2, c)) << c;
  EXPECT_TRUE(cells->setData(cells->index(2, 0), "0", Qt::EditRole));
  for (int c = 1; c <= 5; ++c)
    EXPECT_EQ(0, d.Get(def_::PayoutTable[static_cast<std::size_t>(18 + c - 1)]));
}

}  // namespace
}  // namespace nrx
