// Design-A-Bracket driven offscreen: the shape lists follow the games and sizes, a set
// with entrants cannot be disabled, a locked set is shown locked, and closing saves the
// block with the places paid whatever the byes; the set list shows its headings whole and
// the payout table is put in use by a click on it.
#include "brackets/ui/bracket_setup_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "brackets/bracket_file.h"
#include "brackets/bracket_finance.h"
#include "brackets/bracket_templates.h"
#include "brackets/ui/bracket_commands.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "screens/menu_commands.h"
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

// Types `answer` into the input box the next click opens and notes what it offered;
// the box is looked for until it shows.
void AnswerInputBox(const QString& answer, QString* offered, int tries = 200) {
  QTimer::singleShot(10, [answer, offered, tries] {
    QInputDialog* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) box = d;
    if (!box) {
      if (tries > 0) AnswerInputBox(answer, offered, tries - 1);
      return;
    }
    *offered = box->windowTitle() + "|" + box->labelText() + "|" + box->textValue();
    box->setTextValue(answer);
    box->accept();
  });
}

// The favourites and payout methods are the case's own (the fixture's folder).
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

// Set 3 titled `text` on the screen, which is then closed with OK.
void TitleSetThreeAndClose(const char* text) {
  TfrmBracSetup form;
  form.ShowSet(3);
  auto* title = Ctl<QLineEdit>(&form, "edBracketTitle");
  title->selectAll();
  QTest::keyClicks(title, text);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
}

TEST_F(BracketSetupScreenTest, DoneSavesTheBlockWithPlacesPaidWhateverTheByes) {
  TitleSetThreeAndClose("Monday Scratch");
  EXPECT_EQ(2, Brackets().Block.Def(3).Get(def_::PlacesPaidByByes[4]));
  TBracketBlock stored;
  ASSERT_TRUE(LoadBrackets(stem, stored));
  EXPECT_EQ("Monday Scratch", stored.Def(3).Get(def_::Title));
  EXPECT_EQ(2, stored.Def(3).Get(def_::PlacesPaidByByes[8]));
}

// The menu's commands that need a set follow the designer's close, not the next open.
TEST_F(BracketSetupScreenTest, EnablingASetEnablesTheMenusBracketCommandsAtClose) {
  for (int s = 1; s <= BracketSetCount; ++s)
    Brackets().Block.Def(s).Set(def_::Enabled, std::uint8_t{0});
  UpdateBracketsDefinedFlag();
  ClearMenuCommands();
  PutBracketCommandsOnMenu();
  const auto enabled = [] {
    const auto cells = MenuPageSlots(kPageBrackets);
    return std::vector<bool>{cells[1].Enabled, cells[4].Enabled, cells[5].Enabled};
  };
  ASSERT_EQ((std::vector<bool>{false, false, false}), enabled());
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TfrmBracSetup*>(QApplication::activeModalWidget());
    ASSERT_NE(nullptr, form);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnAddBracket"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(form, "btnOK"), Qt::LeftButton);
  });
  EXPECT_EQ(0, RunMenuButton(kPageBrackets, 1));
  EXPECT_EQ((std::vector<bool>{true, true, true}), enabled());
  ClearMenuCommands();
}

// A folder in the bracket file's place refuses the write as a read-only file does.
TEST_F(BracketSetupScreenTest, AFailedSaveAtTheCloseSaysSoAndKeepsTheDefinitions) {
  const std::filesystem::path file = BracketFileName(stem);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  messages.Answer(kResultOk);      // the refusal
  messages.Answer(kResultCancel);  // close without saving
  TitleSetThreeAndClose("Monday Scratch");
  const auto shown = messages.Take();
  ASSERT_EQ(2u, shown.size());
  EXPECT_EQ("Error Writing Brackets!\r\n" + file.string() +
                "\r\nRetry to try again, or Cancel to close without saving.",
            shown[1].Message);
  EXPECT_EQ("Monday Scratch", Brackets().Block.Def(3).Get(def_::Title));
  EXPECT_TRUE(std::filesystem::is_directory(file));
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

TEST_F(BracketSetupScreenTest, FavouriteBracketTypesAreKeptPagedAndApplied) {
  {
    TfrmBracSetup form;
    form.show();
    auto* page = Ctl<QLabel>(&form, "lblPage");
    EXPECT_EQ("Page 1 of 1 (0 types defined)", FromQString(page->text()));
    EXPECT_FALSE(Ctl<QPushButton>(&form, "imBrac1")->isEnabled());
    // Four shapes kept: 8 and 16 in 3 and 4 games, then 9 and 12 in 2.
    const std::vector<std::pair<QString, QString>> shapes = {
        {"3", "8"}, {"4", "16"}, {"2", "9"}, {"2", "12"}};
    QString offered;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
      Choose(Ctl<QComboBox>(&form, "cmGames"), shapes[k].first);
      Choose(Ctl<QComboBox>(&form, "cmBowlers"), shapes[k].second);
      AnswerInputBox("Shape " + QString::number(k + 1), &offered);
      QTest::mouseClick(Ctl<QPushButton>(&form, "btnSave"), Qt::LeftButton);
      ExpectMessages({"Bracket Definition Saved"});
    }
    EXPECT_EQ("Bracket Description|Enter a description for this bracket type:|", offered);
    EXPECT_EQ("Page 1 of 2 (4 types defined)", FromQString(page->text()));
    // The same type again (its description is the title it gives the set) is refused by
    // name.
    Ctl<QLineEdit>(&form, "edBracketTitle")->setText("Shape 4");
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnSave"), Qt::LeftButton);
    ExpectMessages({"The bracket definition \"Shape 4\" is already saved with these settings."});

    auto* next = Ctl<QPushButton>(&form, "btnNext");
    EXPECT_FALSE(Ctl<QPushButton>(&form, "btnPrev")->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ("Page 2 of 2 (4 types defined)", FromQString(page->text()));
    EXPECT_EQ("Shape 4", FromQString(Ctl<QPushButton>(&form, "lblDesc1")->text()));
    EXPECT_FALSE(Ctl<QPushButton>(&form, "imBrac2")->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrev"), Qt::LeftButton);

    // A picture gives set 3 its shape; a description is renamed in place.
    form.ShowSet(3);
    QTest::mouseClick(Ctl<QPushButton>(&form, "imBrac2"), Qt::LeftButton);
    const TBracketDef& d = Brackets().Block.Def(3);
    EXPECT_EQ(4, d.Get(def_::Games));
    EXPECT_EQ(16, d.Get(def_::FieldSize[0]));
    EXPECT_EQ("16", Ctl<QComboBox>(&form, "cmBowlers")->currentText());
    AnswerInputBox("Sixteen", &offered);
    QTest::mouseClick(Ctl<QPushButton>(&form, "lblDesc2"), Qt::LeftButton);
    EXPECT_EQ("Bracket Description|Enter a description for this bracket type:|Shape 2", offered);
    EXPECT_EQ("Sixteen", FromQString(Ctl<QPushButton>(&form, "lblDesc2")->text()));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  }
  TBracketTypeList kept;
  LoadBracketTypes(kept, [] {});
  ASSERT_EQ(4u, kept.Items.size());
  EXPECT_EQ("Sixteen", kept.Items[1].Get(bracket_type::Description));
}

TEST_F(BracketSetupScreenTest, StandardPayoutMethodsForTheBracketSize) {
  {
    TfrmBracSetup form;
    form.show();
    auto* pages = Ctl<QTabWidget>(&form, "pcBracket");
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnNext1"), Qt::LeftButton);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnNext2"), Qt::LeftButton);
    ASSERT_EQ("TabFinance", pages->currentWidget()->objectName());
    auto* methods = Ctl<QComboBox>(&form, "cmFinance");
    EXPECT_EQ(QStringList{"Custom Finance Setup"}, Items(methods));
    QString offered;
    AnswerInputBox("Friday", &offered);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnSavePayout"), Qt::LeftButton);
    EXPECT_EQ("Payout Description|Enter a description for this 8 person payout structure:|" +
                  ToQString(DefaultPayoutDescription(Brackets().Block.Def(1))),
              offered);
    EXPECT_EQ((QStringList{"Custom Finance Setup", "Friday (8 bowlers)"}), Items(methods));
    EXPECT_EQ(1, methods->currentIndex());  // it is the set's own
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnSavePayout"), Qt::LeftButton);
    ExpectMessages(
        {"The Payout Structure labelled \"Friday\" is already defined with these settings"});

    // Set 2 takes it after the question; a set of 16 is not offered it.
    form.ShowSet(2);
    TBracketDef& d2 = Brackets().Block.Def(2);
    d2.Set(def_::EntryFee, std::int32_t{900});
    form.ShowSet(2);
    EXPECT_EQ(0, methods->currentIndex());
    messages.Answer(kResultYes);
    Choose(methods, "Friday (8 bowlers)");
    const auto asked = messages.Take();
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(0u, asked[0].Message.find("Are you sure you want to replace your current financial "
                                        "setup with the standard payout structure labelled \r"));
    EXPECT_EQ(Brackets().Block.Def(1).Get(def_::EntryFee), d2.Get(def_::EntryFee));
    EXPECT_EQ(1, methods->currentIndex());
    pages->setCurrentIndex(0);
    Choose(Ctl<QComboBox>(&form, "cmGames"), "4");
    pages->setCurrentWidget(Ctl<QWidget>(&form, "TabFinance"));
    EXPECT_EQ(QStringList{"Custom Finance Setup"}, Items(methods));

    // Deleted after its question; the file is written at close.
    form.ShowSet(1);
    messages.Answer(kResultYes);
    methods->setCurrentIndex(1);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDeleteSetup"), Qt::LeftButton);
    ExpectMessages({"Delete \"Friday\" payout structure?"});
    EXPECT_EQ(QStringList{"Custom Finance Setup"}, Items(methods));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnOK"), Qt::LeftButton);
  }
  TPayoutTemplateList kept;
  LoadPayoutTemplates(kept, [] {});
  EXPECT_TRUE(kept.Items.empty());
}

TEST_F(BracketSetupScreenTest, RestrictionsShowOnlyWhileTheSetHasOne) {
  Brackets().Block.Def(2).Set(def_::SexOnly, std::uint8_t{2});
  TfrmBracSetup form;
  form.show();
  auto* sex = Ctl<QComboBox>(&form, "cmSex");
  auto* division = Ctl<QComboBox>(&form, "cmDivision");
  Ctl<QTabWidget>(&form, "pcBracket")->setCurrentIndex(1);
  EXPECT_FALSE(sex->isVisible());
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "ckSex")->isVisible());
  form.ShowSet(2);
  ASSERT_TRUE(sex->isVisible());
  EXPECT_EQ("Women only", FromQString(sex->currentText()));
  EXPECT_FALSE(division->isVisible());
  Choose(sex, "Any sex OK");
  EXPECT_EQ(0, Brackets().Block.Def(2).Get(def_::SexOnly));
  EXPECT_FALSE(sex->isVisible());
  // The hidden entry kind list and the preview that leads back to the diagram.
  auto* kind = Ctl<QComboBox>(&form, "cmSingleTeam");
  EXPECT_FALSE(kind->isVisible());
  Choose(kind, "Doubles");
  EXPECT_EQ(1, Brackets().Block.Def(2).Get(def_::EntryKind));
  QTest::mouseClick(Ctl<QPushButton>(&form, "imgPreview"), Qt::LeftButton);
  EXPECT_EQ(0, Ctl<QTabWidget>(&form, "pcBracket")->currentIndex());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnBack1")->isEnabled());
}

TEST_F(BracketSetupScreenTest, TheSetListShowsEveryHeadingAndEverySetWhole) {
  TfrmBracSetup form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* list = Ctl<QTableWidget>(&form, "grdBrackets");
  const QHeaderView* headings = list->horizontalHeader();
  for (int c = 0; c < list->columnCount(); ++c)
    EXPECT_GE(headings->sectionSize(c), headings->sectionSizeHint(c))
        << FromQString(list->horizontalHeaderItem(c)->text());
  EXPECT_EQ(0, list->horizontalScrollBar()->maximum());
  // All eight sets in view, each row at least a line of text high.
  const int last = list->rowCount() - 1;
  EXPECT_EQ(8, list->rowCount());
  EXPECT_LE(list->rowViewportPosition(last) + list->rowHeight(last), list->viewport()->height());
  EXPECT_GE(list->rowHeight(0), list->fontMetrics().height());
  EXPECT_LE(form.width(), 1280);
  EXPECT_LE(form.height(), 800);
}

// The money page's table takes no keys until clicked; the click chooses the cell the
// cursor starts on, and leaving for another control commits the typed amount and puts the
// table out of use again.
TEST_F(BracketSetupScreenTest, AClickOnThePayoutTablePutsItInUse) {
  TfrmBracSetup form;
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  Ctl<QTabWidget>(&form, "pcBracket")->setCurrentWidget(Ctl<QWidget>(&form, "TabFinance"));
  auto* table = Ctl<TCellView>(&form, "tblBrackets");
  auto* cover = Ctl<QWidget>(&form, "TableImage");
  ASSERT_TRUE(QTest::qWaitFor([&] { return cover->geometry() == table->geometry(); }));
  EXPECT_TRUE(cover->isVisible());
  EXPECT_FALSE(table->isEnabled());
  // Set 1 pays 2 places on 8 entrants: 2nd place under "2 Byes" (row 3, column 3) and to
  // its right takes no amount, so the nearest cell to its left does.
  const auto at = [&](int r, int c) {
    return table->viewport()->mapTo(
        table, table->visualRect(table->model()->index(r - 1, c - 1)).center());
  };
  const struct {
    QPoint point;
    int row, column;
  } clicks[] = {
      {at(1, 3), 1, 3}, {at(3, 3), 3, 2}, {QPoint(2, 2), 1, 1},  // the corner, outside every cell
  };
  auto* fee = Ctl<QLineEdit>(&form, "edFee");
  for (const auto& click : clicks) {
    QTest::mouseClick(cover, Qt::LeftButton, {}, click.point);
    EXPECT_TRUE(table->isEnabled());
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(table->hasFocus());
    EXPECT_EQ(click.row, table->CurrentRow());
    EXPECT_EQ(click.column, table->CurrentColumn());
    fee->setFocus();
    EXPECT_FALSE(table->isEnabled());
    EXPECT_TRUE(cover->isVisible());
  }

  QTest::mouseClick(cover, Qt::LeftButton, {}, at(1, 1));
  QTest::keyClicks(table, "9");
  fee->setFocus();
  EXPECT_EQ(900, Brackets().Block.Def(1).Get(def_::PayoutTable[0]));
  EXPECT_FALSE(table->isEnabled());

  // Enter and Tab store the amount and move on as the right arrow does: the next
  // amount goes into the next cell.
  QTest::mouseClick(cover, Qt::LeftButton, {}, at(1, 1));
  // Typed where the keys go: the table, or the cell's editor once it is open.
  const auto type = [&](const char* amount, Qt::Key key) {
    for (const char* c = amount; *c != 0; ++c)
      QTest::keyClicks(QApplication::focusWidget(), QString(QChar(*c)));
    QTest::keyClick(QApplication::focusWidget(), key);
  };
  type("30", Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->CurrentColumn() == 2; }));
  EXPECT_EQ(1, table->CurrentRow());
  type("25", Qt::Key_Enter);
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->CurrentColumn() == 3; }));
  type("20", Qt::Key_Tab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->CurrentColumn() == 4; }));
  fee->setFocus();
  const TBracketDef& d = Brackets().Block.Def(1);
  EXPECT_EQ(3000, d.Get(def_::PayoutTable[0]));
  EXPECT_EQ(2500, d.Get(def_::PayoutTable[1]));
  EXPECT_EQ(2000, d.Get(def_::PayoutTable[2]));
}

}  // namespace
}  // namespace nrx
