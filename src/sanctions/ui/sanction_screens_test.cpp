// The league sanctioning screen, the payment inspector and the membership cards screen,
// driven offscreen through clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "sanctions/sanction_setup.h"
#include "sanctions/ui/member_cards_screen.h"
#include "sanctions/ui/sanc_debug_screen.h"
#include "sanctions/ui/sanction_commands.h"
#include "sanctions/ui/sanction_setup_screen.h"
#include "screens/menu_commands.h"
#include "support/counting_preview.h"
#include "support/fake_paint_device.h"
#include "support/print_engine_fixture.h"
#include "support/sanction_book_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class SanctionScreensTest : public test::SanctionBookFixture {
 protected:
  // A check box or radio button takes clicks on its indicator and caption only.
  static void Click(QWidget* form, const char* name) {
    auto* b = Ctl<QAbstractButton>(form, name);
    const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, box ? QPoint(6, b->height() / 2) : QPoint());
  }
  // Replaces the text of the open cell editor.
  static void TypeInEditor(const QString& text) {
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
    static_cast<QLineEdit*>(editor)->selectAll();
    QTest::keyClicks(editor, text);
  }
  static QString CellText(QTableView* view, int row, int column) {
    return view->model()->index(row - 1, column - 1).data().toString();
  }
  static bool CellEditable(QTableView* view, int row, int column) {
    return (view->model()->index(row - 1, column - 1).flags() & Qt::ItemIsEditable) != 0;
  }
  static void Activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  static std::uint8_t Flags2() { return OpenLeague().Rules.Get(rules::LeagueFlags2); }
};

// ---- The league sanctioning screen.

TEST_F(SanctionScreensTest, AnAbcLeagueEditsOnlyItsOwnPricesOnceUnlocked) {
  SetLeagueSanctionedBy(2, false);  // ABC alone
  SetFee(1, 0, 1500);
  TfrmSanction form(0);
  Activate(&form);
  auto* table = Ctl<QTableView>(&form, "tblSancFees");
  EXPECT_FALSE(CellEditable(table, 1, 2)) << "locked until unlocked";
  // A click on the locked table says how to change it.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 1)).center());
  ExpectMessages({"You must unlock the table to make any changes to pricing."});
  // Unlocking asks first; No keeps it locked.
  messages.Answer(kResultNo);
  Click(&form, "btnLock");
  const std::vector<TDialogRequest> asked = messages.Take();
  ASSERT_EQ(1u, asked.size());
  EXPECT_EQ(
      "WARNING: If you change the prices on this table you will be changing them for all leagues "
      "in this association. Are you sure that you want to do this?",
      asked[0].Message);
  EXPECT_FALSE(CellEditable(table, 1, 2));
  messages.Answer(kResultYes);
  Click(&form, "btnLock");
  messages.Take();
  EXPECT_TRUE(CellEditable(table, 1, 2));
  for (int column = 3; column <= 5; ++column)
    EXPECT_FALSE(CellEditable(table, 1, column)) << "column " << column;
  EXPECT_EQ("N/A", CellText(table, 2, 2));
  EXPECT_FALSE(CellEditable(table, 2, 2));
  EXPECT_EQ("TOTAL CHARGES", CellText(table, 8, 1));

  // A negative amount is refused at the close, which goes on, keeping the old amount.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 1)).center());
  TypeInEditor(QStringLiteral("-5"));
  Click(&form, "btnDone");
  ExpectMessages({"Value must be positive."});
  EXPECT_EQ(QDialog::Accepted, form.result());
  EXPECT_EQ(1500, TreasuryFiles().SanctionFees.Get(sanction_fees::Amount(1, 0)));
  EXPECT_FALSE(form.FeesChanged());
}

TEST_F(SanctionScreensTest, TypedPriceIsSavedWhenTheScreenCloses) {
  TfrmSanction form(0);
  Activate(&form);
  messages.Answer(kResultYes);
  Click(&form, "btnLock");
  messages.Take();
  auto* table = Ctl<QTableView>(&form, "tblSancFees");
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                    table->visualRect(table->model()->index(0, 2)).center());
  TypeInEditor(QStringLiteral("12.50"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();  // the editor commits on the next pass of the loop
  EXPECT_EQ("$12.50", CellText(table, 1, 3));
  EXPECT_EQ(1250, TreasuryFiles().SanctionFees.Get(sanction_fees::Amount(2, 0)));
  EXPECT_TRUE(form.FeesChanged());
  EXPECT_EQ("Charges for WIBC", Ctl<QLabel>(&form, "lblHints")->text());
  Click(&form, "btnDone");
  EXPECT_FALSE(form.FeesChanged()) << "saved";
}

TEST_F(SanctionScreensTest, SwitchingOffEveryAssociationHidesTheNumbersPage) {
  OpenLeague().Rules.Set(rules::BowlersPerTeam, std::uint16_t{4});
  OpenLeague().Rules.Set(rules::PlayingStrength, std::uint8_t{9});
  {
    TfrmSanction form(0);
    form.show();
    EXPECT_EQ(9, OpenLeague().Rules.Get(rules::PlayingStrength)) << "WIBC keeps the typed strength";
    Click(&form, "chkWibc");
    EXPECT_EQ(4, OpenLeague().Rules.Get(rules::PlayingStrength)) << "bowlers per team";
    EXPECT_EQ(255, OpenLeague().Rules.Get(rules::NeedsRecompute));
    Click(&form, "chkAbc");
    EXPECT_EQ(0, Flags2() & 0x08);
    form.done(QDialog::Accepted);
  }
  TfrmSanction form(1);
  form.show();
  auto* tabs = Ctl<QTabWidget>(&form, "tabSanction");
  EXPECT_FALSE(tabs->isTabVisible(kPageNumbers));
  EXPECT_TRUE(tabs->isTabVisible(kPageOfficers));
  EXPECT_FALSE(tabs->isTabVisible(kPageLeagueType));
}

TEST_F(SanctionScreensTest, TheNabaBoxReadsNoneAndStoresNothing) {
  SetLeagueSanctionedBy(4, true);
  OpenLeague().Rules.Set(rules::YouthSanctionNumber, "Y123");
  TfrmSanction form(1);
  form.show();
  auto* naba = Ctl<QLineEdit>(&form, "edtNABA");
  EXPECT_TRUE(naba->isVisible());
  EXPECT_EQ("NONE", naba->text());
  EXPECT_TRUE(naba->isReadOnly());
  naba->setFocus();
  QTest::keyClicks(naba, QStringLiteral("ZZ"));
  EXPECT_EQ("NONE", naba->text());
  EXPECT_EQ("Y123", TrimText(OpenLeague().Rules.Get(rules::YouthSanctionNumber)));
  // The ABC box stores what is typed, cut to 10.
  auto* abc = Ctl<QLineEdit>(&form, "edtABC");
  abc->setFocus();
  abc->selectAll();
  QTest::keyClicks(abc, QStringLiteral("AB12345"));
  EXPECT_EQ("AB12345", TrimText(OpenLeague().Rules.Get(rules::MenSanctionNumber)));
}

TEST_F(SanctionScreensTest, AddressButtonsOpenTheBooksEntries) {
  std::vector<int> tags;
  events.OnShowBowlerInfo = [&tags](int tag, int) {
    tags.push_back(tag);
    return 0;
  };
  SetLeagueSanctionedBy(3, true);
  TfrmSanction form(1);
  form.show();
  for (const char* b : {"BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"}) {
    Ctl<QTabWidget>(&form, "tabSanction")
        ->setCurrentIndex(std::string(b) <= "BitBtn5" ? kPageOfficers : kPageAddresses);
    Click(&form, b);
  }
  EXPECT_EQ((std::vector<int>{2, 3, 6, 9, 12}), tags);
}

// ---- The payment inspector.

TEST_F(SanctionScreensTest, InspectorWithoutABowlerThenADeletedLine) {
  TfrmSancDebug* inspector = ShowSanctionInspector(nullptr);
  EXPECT_EQ(inspector, ShowSanctionInspector(nullptr)) << "created once";
  EXPECT_FALSE(inspector->isModal());
  EXPECT_EQ("First Line is 0", Ctl<QLabel>(inspector, "lblFirstLine")->text());
  auto* lines = Ctl<QTableWidget>(inspector, "tblPayItems");
  EXPECT_EQ("", lines->item(0, 2)->text());

  TSanctionRec& l = SancWork().Lines[1];
  ClearSanctionRec(l);
  l.Set(sanction::Code, "DEL");
  l.Set(sanction::AmountDue, -500);
  l.Set(sanction::ItemPaid, std::uint8_t{1});
  l.Set(sanction::Assoc, std::uint8_t{7});
  Click(inspector, "btnUpdate");
  EXPECT_EQ("DEL", lines->item(0, 2)->text().trimmed());
  EXPECT_EQ("$-5.00", lines->item(0, 6)->text());
  EXPECT_EQ("7", lines->item(0, 12)->text());
  EXPECT_EQ("Y", lines->item(0, 17)->text());
  delete inspector;
  EXPECT_EQ(nullptr, SanctionInspector());
}

// ---- The membership cards screen.

class MemberCardsScreenTest : public SanctionScreensTest {
 protected:
  void SetUp() override {
    SanctionScreensTest::SetUp();
    TLeagueRules& r = OpenLeague().Rules;
    for (int c = 0; c < 3; ++c) r.Set(rules::SexClassSwitch[c], std::uint8_t{1});
    r.Set(rules::SexClassSwitch[3], std::uint8_t{0});
    // John: ABC and WIBC; Mary: WIBC; Bud: no sex class, ABC; Xavier off the league;
    // a deleted record.
    Member(ids[0], 1, {1, 1, 0, 0});
    Member(ids[1], 2, {0, 1, 0, 0});
    Member(ids[2], 0, {1, 0, 0, 0});
    AddBowler({"Xavier", "Out", 0, 1, 'X'});
    AddBowler({"deleted", "Gone", 0, 1, ' '});
    StartPrintEngine();
  }
  void TearDown() override {
    ResetPrintEngine();
    SanctionScreensTest::TearDown();
  }
  void StartPrintEngine() { test::StartPrintEngine(&measure, &printer, nullptr, &preview); }
  static void Member(std::int16_t id, std::uint8_t sex, std::array<std::uint8_t, 4> flags) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::SexClass, sex);
    for (std::size_t a = 0; a < 4; ++a) b.Set(bowler::SanctionFlags[a], flags[a]);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static std::vector<std::string> Checked(QTreeWidget* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->checkState(0) == Qt::Checked)
        names.push_back(FromQString(list->topLevelItem(i)->text(2)));
    return names;
  }
  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  test::CountingPreview preview;
};

TEST_F(MemberCardsScreenTest, ListsTheLeaguesBowlersAndTicksByTheRule) {
  TfrmMemberShip form;
  Activate(&form);
  auto* list = Ctl<QTreeWidget>(&form, "lstMemberlist");
  std::vector<std::string> names;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    names.push_back(FromQString(list->topLevelItem(i)->text(2)));
  EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), "Out, Xavier"));
  EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), "Gone, deleted"));
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "chkGirls")->isEnabled());
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "chkGirls")->isChecked());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "chkMen")->isChecked());
  QTreeWidgetItem* john = list->findItems(QStringLiteral("Smith, John"), Qt::MatchExactly, 2)[0];
  EXPECT_EQ("A", john->text(4));
  EXPECT_EQ("W", john->text(6));
  EXPECT_FALSE(john->text(5).isEmpty());
  EXPECT_FALSE(john->text(7).isEmpty());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnMember")->isEnabled());

  Click(&form, "RadioGroup11");  // all sanctioned bowlers, ABC
  EXPECT_EQ((std::vector<std::string>{"Smith, John"}), Checked(list)) << "Bud has no sex class";
  // "Print Front & Back" has come into view without squeezing the bowler choices.
  QApplication::processEvents();
  EXPECT_TRUE(Ctl<QWidget>(&form, "gbxFrontBack")->isVisible());
  for (QRadioButton* r : form.findChildren<QRadioButton*>())
    EXPECT_GE(r->height(), r->sizeHint().height()) << FromQString(r->text());
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnMember")->isEnabled());
  Click(&form, "RadioGroup21");  // WIBC
  EXPECT_EQ((std::vector<std::string>{"Smith, John", "Jones, Mary"}), Checked(list));
  Click(&form, "chkWomen");
  EXPECT_EQ((std::vector<std::string>{"Smith, John"}), Checked(list));

  // A row ticked by hand with the space bar.
  Click(&form, "RadioGroup10");
  EXPECT_TRUE(Checked(list).empty());
  list->setFocus();
  // The list is filled again at every rule: its rows are new.
  list->setCurrentItem(list->findItems(QStringLiteral("Smith, John"), Qt::MatchExactly, 2)[0]);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ((std::vector<std::string>{"Smith, John"}), Checked(list));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnMember")->isEnabled());
  Click(&form, "btnMember");
  EXPECT_EQ(1, preview.shown);
  EXPECT_TRUE(Checked(list).empty());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnMember")->isEnabled());
  EXPECT_TRUE(Ctl<QRadioButton>(&form, "RadioGroup10")->isChecked());
}

TEST_F(MemberCardsScreenTest, SortingByNameTwiceRebuildsOnce) {
  TfrmMemberShip form;
  Activate(&form);
  const int built = form.Builds();
  auto* list = Ctl<QTreeWidget>(&form, "lstMemberlist");
  QHeaderView* header = list->header();
  const QPoint name(header->sectionViewportPosition(2) + 10, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, name);
  EXPECT_EQ(built + 1, form.Builds());
  EXPECT_EQ("Adams, Bud", list->topLevelItem(0)->text(2));
}

// ---- The page menu.

TEST_F(SanctionScreensTest, ThePageMenuOpensTheSanctioningCommands) {
  ClearMenuCommands();
  PutSanctionSetupCommandsOnMenu();
  EXPECT_EQ("League Sanctioning", MenuCommandAt(kPageUtilities, 11)->Caption());
  EXPECT_EQ("Recalc Sanction Payments", MenuCommandAt(kPageUtilities, 12)->Caption());
  EXPECT_EQ("Forms Library", MenuCommandAt(kPageUtilities, 13)->Caption());
  ASSERT_TRUE(MenuCommandAt(kPageOpening, 4));
  // From the first page the library has no league to fill the forms from.
  bool includeShown = true, seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    seen = true;
    includeShown = Ctl<QCheckBox>(form, "ckIncludeLeague")->isVisible();
    QTest::keyClick(form, Qt::Key_Escape);
  });
  RunMenuButton(kPageOpening, 4);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(includeShown);
  ClearMenuCommands();
}

}  // namespace
}  // namespace nrx
