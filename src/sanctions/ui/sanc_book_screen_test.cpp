#include "sanctions/ui/sanc_book_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/records/report_defs.h"
#include "league/records/treasury_header.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "sanctions/ui/sanc_debug_screen.h"
#include "sanctions/ui/sanction_commands.h"
#include "screens/menu_commands.h"
#include "support/counting_preview.h"
#include "support/fake_paint_device.h"
#include "support/print_engine_fixture.h"
#include "support/sanction_book_fixture.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class SancBookScreenTest : public test::SanctionBookFixture {
 protected:
  void SetUp() override {
    SanctionBookFixture::SetUp();
    // Three bowlers under "F", the seventh tab.
    for (const char* last : {"Fox", "Frey", "Fuller"}) AddBowler({"Al", last, 0, 1, ' '});
    ASSERT_EQ(0, WriteLeagueRules());
    BowlerSearchList().SetSorted(true);
    ASSERT_EQ(0, BuildAlphaList());
  }
  static void Activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  static std::string Text(QWidget* form, const char* name) {
    return FromQString(Ctl<QLineEdit>(form, name)->text());
  }
  static void Retype(QWidget* form, const char* name, const char* text) {
    auto* e = Ctl<QLineEdit>(form, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    e->home(false);
    QTest::keyClicks(e, QString::fromLatin1(text));
    QTest::keyClick(e, Qt::Key_Return);
  }
  static std::vector<std::string> Rows(QListWidget* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i)
      rows.push_back(FromQString(list->item(i)->data(Qt::UserRole).toString()));
    return rows;
  }
  // The descriptions in the sanction line list.
  static std::vector<std::string> LineDescs(QWidget* form) {
    std::vector<std::string> descs;
    for (const std::string& row : Rows(Ctl<QListWidget>(form, "lstSancSumm"))) {
      std::vector<std::string> f;
      std::size_t at = 0;
      for (std::size_t t = row.find('\t'); t != std::string::npos; t = row.find('\t', at)) {
        f.push_back(row.substr(at, t - at));
        at = t + 1;
      }
      descs.push_back(f.size() > 3 ? f[3] : f.empty() ? row : f[0]);
    }
    return descs;
  }
  static void Key(QWidget* form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(form, static_cast<Qt::Key>(key), mods);
  }
  static int Tab(QWidget* form) { return Ctl<QTabBar>(form, "Tab1")->currentIndex(); }
};

TEST_F(SancBookScreenTest, TheMenuOpensOnAAndCloseGivesTheBowlerBack) {
  struct Seen {
    int tab = -1;
    std::string last;
  };
  // Closes the screen once it is up, on tab 0 first when asked.
  const auto closeWhenUp = [](Seen& seen, bool onAddresses) {
    QTimer::singleShot(0, [&seen, onAddresses] {
      QWidget* form = QApplication::activeModalWidget();
      if (!form) return;
      seen.tab = Tab(form);
      seen.last = Text(form, "txtLast");
      if (onAddresses) Ctl<QTabBar>(form, "Tab1")->setCurrentIndex(0);
      QTest::mouseClick(Ctl<QPushButton>(form, "btnDone"), Qt::LeftButton);
      if (form->isVisible()) static_cast<QDialog*>(form)->reject();
    });
  };
  PutSanctionCommandsOnMenu();
  ASSERT_TRUE(MenuCommandAt(kPageSetup, 12));
  EXPECT_EQ("Bowlers Sanctioning", MenuCommandAt(kPageSetup, 12)->Caption());
  Seen menu, onA, onAddresses, coded;
  closeWhenUp(menu, false);
  RunMenuButton(kPageSetup, 12);
  EXPECT_EQ(kTabA, menu.tab);
  EXPECT_EQ("Adams", menu.last);

  closeWhenUp(onA, false);
  EXPECT_EQ(3, ShowSanctioning(0, 0, 0));
  closeWhenUp(onAddresses, true);
  EXPECT_EQ(0, ShowSanctioning(0, 0, 0));
  closeWhenUp(coded, false);
  const int fuller = ShowSanctioning(7 * 100000 + 3, 0, 0);
  EXPECT_EQ(7, coded.tab);
  EXPECT_EQ("Fuller", coded.last);
  EXPECT_EQ(fuller, SancWorkBowler().Get(bowler::ID));
  EXPECT_GT(fuller, 0);
}

TEST_F(SancBookScreenTest, PageKeysWalkThePlacesAndTheAddressesShowTheirBoxes) {
  TfrmSancBook form(kTabB * 100000 + 1, 0, 0);
  Activate(&form);
  // On the payments page the keys walk the team rosters instead.
  Ctl<QTabWidget>(&form, "tabSancInfo")->setCurrentIndex(0);
  ASSERT_EQ("Dora", Text(&form, "txtFirst"));
  Key(&form, Qt::Key_PageDown);
  EXPECT_EQ(kTabB, Tab(&form));
  EXPECT_EQ("", Text(&form, "txtFirst")) << "B's empty place";
  Key(&form, Qt::Key_PageDown);
  EXPECT_EQ(kTabC, Tab(&form));
  EXPECT_EQ("Cy", Text(&form, "txtFirst"));

  Ctl<QTabBar>(&form, "Tab1")->setCurrentIndex(1);
  Key(&form, Qt::Key_PageUp);
  EXPECT_EQ(0, Tab(&form));
  EXPECT_EQ("Orv Software", FromQString(Ctl<QLabel>(&form, "MagicLabel1")->text()));
  struct Box {
    int position;
    bool assoc, labs;
  };
  for (const Box& b : {Box{2, true, false}, Box{9, true, true}, Box{4, false, false}}) {
    QTest::mouseClick(
        Ctl<QListWidget>(&form, "NameList")->viewport(), Qt::LeftButton, {},
        Ctl<QListWidget>(&form, "NameList")
            ->visualItemRect(Ctl<QListWidget>(&form, "NameList")->item(b.position - 1))
            .center());
    EXPECT_EQ(b.assoc, Ctl<QWidget>(&form, "AssocIDBox")->isVisible()) << b.position;
    EXPECT_EQ(b.labs, Ctl<QWidget>(&form, "LabsBox")->isVisible()) << b.position;
  }
}

// The lists carry their column headings; the name list's follow the tab shown, and the
// longest code the program writes shows whole in the sanction lines.
TEST_F(SancBookScreenTest, TheListsShowTheirColumnHeadings) {
  TfrmSancBook form(kTabB * 100000 + 1, 0, 0);
  Activate(&form);
  const auto headings = [&form](const char* list) {
    auto* header = Ctl<QHeaderView>(&form, (std::string(list) + "Header").c_str());
    QStringList captions;
    for (int c = 0; c < header->count(); ++c)
      captions << header->model()->headerData(c, Qt::Horizontal).toString();
    return captions;
  };
  EXPECT_EQ((QStringList{"ID", "Name", "Team"}), headings("NameList"));
  EXPECT_EQ((QStringList{"", "ID", "Name", ""}), headings("lstTeamRoster"));
  EXPECT_EQ((QStringList{"", "ID", "Name", ""}), headings("lstTRoster"));
  EXPECT_EQ(
      (QStringList{"", "Code", "Association", "Description", "Date", "Amount Due", "Amount Recd"}),
      headings("lstSancSumm"));
  auto* lines = Ctl<QListWidget>(&form, "lstSancSumm");
  auto* linesHeader = Ctl<QHeaderView>(&form, "lstSancSummHeader");
  EXPECT_GE(linesHeader->sectionSize(1), lines->fontMetrics().horizontalAdvance("Paymnt") + 10);
  for (int c = 0; c + 1 < linesHeader->count(); ++c)
    EXPECT_GT(linesHeader->sectionSize(c),
              linesHeader->fontMetrics().horizontalAdvance(
                  linesHeader->model()->headerData(c, Qt::Horizontal).toString()))
        << "heading " << c << " whole";
  Ctl<QTabBar>(&form, "Tab1")->setCurrentIndex(0);
  EXPECT_EQ(QStringList{"Important Address"}, headings("NameList"));
  Ctl<QTabBar>(&form, "Tab1")->setCurrentIndex(kTabC);
  EXPECT_EQ((QStringList{"ID", "Name", "Team"}), headings("NameList"));
}

TEST_F(SancBookScreenTest, ANewBowlerTypedAtMIsSavedAndListed) {
  TfrmSancBook form(kTabM * 100000 + 2, 0, 0);
  Activate(&form);
  const int next = Rules().Get(rules::NextBowlerID);
  Retype(&form, "txtLast", "Mason");
  Key(&form, Qt::Key_PageDown);
  auto* list = Ctl<QListWidget>(&form, "NameList");
  ASSERT_EQ(2, list->count());
  EXPECT_EQ(std::to_string(next) + "\tMason, \t", Rows(list)[0].substr(0, 11));
  EXPECT_EQ(next + 1, StoredRulesNextBowlerID());

  // At C's empty place with both names blank nothing is saved.
  Ctl<QTabBar>(&form, "Tab1")->setCurrentIndex(kTabC);
  Key(&form, Qt::Key_PageDown);
  Retype(&form, "txtCity", "Nowhere");
  Key(&form, Qt::Key_PageDown);
  EXPECT_EQ(next + 1, StoredRulesNextBowlerID());
}

TEST_F(SancBookScreenTest, ThePaymentLettersActOnThePaymentControls) {
  SetFee(1, 1, 325);                            // ABC state
  SetFee(1, 2, 150);                            // ABC local
  SetFee(1, 5, 100);                            // senior discount
  TfrmSancBook form(kTabM * 100000 + 1, 0, 0);  // Moe Morgan, a man
  Activate(&form);
  ASSERT_EQ(1, Ctl<QTabWidget>(&form, "tabSancInfo")->currentIndex());
  Ctl<QPushButton>(&form, "btnDone")->setFocus();
  EXPECT_EQ((std::vector<std::string>{"No Sanction Records for this bowler."}), LineDescs(&form));
  // WIBC's button is disabled and grey for a man: W does nothing.
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnWIBC")->isEnabled());
  Key(&form, Qt::Key_W);
  Key(&form, Qt::Key_Y);  // the league is not sanctioned by YABA
  Key(&form, Qt::Key_O);
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnNone")->isChecked());
  Key(&form, Qt::Key_A);
  ASSERT_TRUE(Ctl<QPushButton>(&form, "btnABC")->isChecked());
  ASSERT_TRUE(Ctl<QWidget>(&form, "pnlItems")->isVisible());

  struct Step {
    std::vector<int> keys;
    std::vector<std::string> lines;
  };
  const Step steps[] = {
      {{Qt::Key_S, Qt::Key_C}, {"ABC State", "ABC Local"}},
      {{Qt::Key_N, Qt::Key_C}, {"ABC State", "ABC Local", "ABC National"}},
      {{Qt::Key_P, Qt::Key_C}, {"ABC State", "ABC Local", "ABC National", "ABC Sport"}},
      {{Qt::Key_I, Qt::Key_D, Qt::Key_C},
       {"ABC State", "ABC Local", "ABC National", "ABC Sport", "Life Membership ",
        "ABC Senior Discount"}},
      {{Qt::Key_E, Qt::Key_L, Qt::Key_R},  // E is WIBC's: only Local is refunded
       {"ABC State", "Item Deleted", "ABC National", "ABC Sport", "Life Membership ",
        "ABC Senior Discount"}},
  };
  for (const Step& s : steps) {
    for (int k : s.keys) {
      Ctl<QPushButton>(&form, "btnDone")->setFocus();
      Key(&form, k);
    }
    EXPECT_EQ(s.lines, LineDescs(&form)) << s.lines.size();
  }
  // U cleans up after two questions at the first user level.
  messages.Answer(kResultYes);
  messages.Answer(kResultYes);
  Ctl<QPushButton>(&form, "btnDone")->setFocus();
  Key(&form, Qt::Key_U);
  EXPECT_EQ(2u, messages.Take().size());
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnCancel")->isEnabled()) << "Un-Do follows the lines";
}

TEST_F(SancBookScreenTest, WithoutPaymentTrackingThePaymentsTabIsAbsent) {
  Rules().Set(rules::LeagueFlags2,
              static_cast<std::uint8_t>(Rules().Get(rules::LeagueFlags2) & ~0x04));
  TfrmSancBook form(0, 0, 0);
  Activate(&form);
  auto* pages = Ctl<QTabWidget>(&form, "tabSancInfo");
  EXPECT_FALSE(pages->isTabVisible(1));
  EXPECT_EQ(0, pages->currentIndex());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "ckbABC")->isEnabled()) << "the boxes set the memberships";
}

TEST_F(SancBookScreenTest, ClosePostsTheMoneyAndUndoReadsTheBowlerAgain) {
  const std::int32_t journal = Treasury().Header.Get(treasury::JournalCount);
  {
    TfrmSancBook form(kTabM * 100000 + 1, 0, 0);
    Activate(&form);
    Retype(&form, "txtCity", "Elsewhere");
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnCancel"), Qt::LeftButton);
    EXPECT_EQ("", Text(&form, "txtCity"));
    Ctl<QPushButton>(&form, "btnDone")->setFocus();
    for (int k : {Qt::Key_A, Qt::Key_N, Qt::Key_C}) Key(&form, k);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnCheck"), Qt::LeftButton);
    EXPECT_EQ((std::vector<std::string>{"ABC National", "Check"}), LineDescs(&form));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
    EXPECT_EQ(QDialog::Accepted, form.result());
  }
  EXPECT_EQ(journal + 1, Treasury().Header.Get(treasury::JournalCount));
  const At<std::int32_t> received{treasury::SanctionEntries.off +
                                  sanction_totals::TotalReceived.off};
  EXPECT_EQ(800, Treasury().Header.Get(received));
  const TBowlerRec stored = StoredBowler(morgan);
  EXPECT_EQ("", stored.Get(bowler::City));
  EXPECT_GT(stored.Get(bowler::SanctionChainHead), 0);
  EXPECT_EQ(1, stored.Get(bowler::SanctionFlags[0]));
}

TEST_F(SancBookScreenTest, TypedFieldsAreReadByTheirRules) {
  Rules().Set(rules::LeagueFlags3, std::uint16_t{0x0100});  // nicknames shown
  struct Case {
    const char* format;
    const char* field;
    const char* typed;
    std::int32_t birthday;
  };
  const std::int32_t july4 = DateToDayNumber(1976, 7, 4);
  for (const Case& c : {Case{"mm/dd/yyyy", "txtBirthday", "07041976", july4},
                        Case{"dd/mm/yyyy", "txtBirthday", "04071976", july4},
                        Case{"mm/dd/yyyy", "txtBirthday", "00000000", 0}}) {
    Program().ShortDateFormat = c.format;
    TfrmSancBook form(kTabM * 100000 + 1, 0, 0);
    Activate(&form);
    SancWorkBowler().Set(bowler::Birthday, 1000);
    Retype(&form, c.field, c.typed);
    EXPECT_EQ(c.birthday, SancWorkBowler().Get(bowler::Birthday)) << c.format << " " << c.typed;
  }
  Program().ShortDateFormat = "mm/dd/yyyy";
  TfrmSancBook form(kTabM * 100000 + 1, 0, 0);
  Activate(&form);
  Ctl<QTabWidget>(&form, "tabSancInfo")->setCurrentIndex(0);
  Retype(&form, "txtGradeYear", "K");
  EXPECT_EQ(13, SancWorkBowler().Get(bowler::SchoolGrade));
  Retype(&form, "edtSancNum1", "12-1234567890");
  EXPECT_EQ(12, SancWorkBowler().Get(bowler::NationalID1));
  EXPECT_EQ(1234567, SancWorkBowler().Get(bowler::NationalID2));
  Retype(&form, "txtNickName", "Bear");
  EXPECT_EQ("Moe \"Bear\" Morgan", FromQString(Ctl<QLabel>(&form, "lblName")->text()));
  Key(&form, Qt::Key_PageUp);
  const TBowlerRec stored = StoredBowler(morgan);
  EXPECT_EQ(13, stored.Get(bowler::SchoolGrade));
  EXPECT_EQ("Bear", stored.Get(bowler::Nickname));
}

TEST_F(SancBookScreenTest, AddressEditsAreWrittenWhenTheAddressIsLeft) {
  TfrmSancBook form(0 * 100000 + 5, 0, 0);  // ABC State Association
  Activate(&form);
  Ctl<QTabWidget>(&form, "tabSancInfo")->setCurrentIndex(0);
  ASSERT_EQ("ABC State Association", FromQString(Ctl<QLabel>(&form, "MagicLabel1")->text()));
  Retype(&form, "txtCompany", "State Office");
  Key(&form, Qt::Key_PageDown);  // the owner record is written on leaving
  ASSERT_EQ(6, SancBook().Position);
  Retype(&form, "AssocIDBox", "1234567");
  Key(&form, Qt::Key_PageUp);
  SetDefaultOwnerRecord(OwnerRecord());
  ASSERT_EQ(0, LoadOwnerRecord());
  EXPECT_EQ("State Office", OwnerRecord().EntryAt(2).Get(address_entry::Company));
  EXPECT_EQ("1234567", OwnerRecord().Get(owner::AssociationNumbers[0]))
      << "the association number is kept though it is no address field";
}

TEST_F(SancBookScreenTest, TheCompactFormShowsOnlyTheNameList) {
  TfrmSancBook form(-1, 0, 0);
  Activate(&form);
  EXPECT_TRUE(Ctl<QWidget>(&form, "NameList")->isVisible());
  EXPECT_FALSE(Ctl<QWidget>(&form, "tabSancInfo")->isVisible());
  EXPECT_EQ("Bud", Text(&form, "txtFirst"));
  QTest::mouseClick(Ctl<QPushButton>(&form, "SpeedButton1"), Qt::LeftButton);
  EXPECT_TRUE(Ctl<QWidget>(&form, "tabSancInfo")->isVisible());
  EXPECT_TRUE(Ctl<QWidget>(&form, "btnHistory")->isVisible());
}

// Shift+Ctrl+F12 opens the payment inspector beside the screen, once.
TEST_F(SancBookScreenTest, TheInspectorOpensOnceWithoutBlocking) {
  TfrmSancBook form(kTabM * 100000 + 1, 0, 0);
  Activate(&form);
  Key(&form, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
  TfrmSancDebug* inspector = SanctionInspector();
  ASSERT_TRUE(inspector);
  EXPECT_TRUE(inspector->isVisible());
  EXPECT_FALSE(inspector->isModal());
  EXPECT_EQ("Bowler's ID: " + std::to_string(morgan),
            FromQString(Ctl<QLabel>(inspector, "lblID")->text()));
  inspector->hide();
  Key(&form, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(inspector, SanctionInspector());
  EXPECT_TRUE(inspector->isVisible());
  Key(&form, Qt::Key_F12);  // alone: nothing
  form.reject();
}

// The reports page prints the chosen report around the bowler shown, and the reset
// group runs the ticked tools.
TEST_F(SancBookScreenTest, ReportsPagePrintsAndResets) {
  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  test::CountingPreview preview;
  test::StartPrintEngine(&measure, &printer, nullptr, &preview);
  Program().ExpertiseLevel = 3;
  TfrmSancBook form(kTabM * 100000 + 1, 0, 0);
  Activate(&form);
  Ctl<QTabWidget>(&form, "tabSancInfo")->setCurrentIndex(2);
  auto* reports = Ctl<QListWidget>(&form, "lstReports");
  reports->setCurrentRow(1);
  auto* alpha = Ctl<QCheckBox>(&form, "chOb1");
  EXPECT_EQ("Alphabetical Report", FromQString(alpha->text()));
  QTest::mouseClick(alpha, Qt::LeftButton, {}, QPoint(6, alpha->height() / 2));
  EXPECT_TRUE(alpha->isChecked());
  EXPECT_FALSE(Ctl<QCheckBox>(&form, "chOb2")->isChecked());
  Key(&form, Qt::Key_F7);
  EXPECT_EQ(1, preview.shown);
  EXPECT_EQ("Morgan", Text(&form, "txtLast")) << "the bowler is read again";

  QTest::mouseClick(Ctl<QPushButton>(&form, "btnReset"), Qt::LeftButton);
  EXPECT_TRUE(Ctl<QWidget>(&form, "gbSanctionReset")->isVisible());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnSancReset")->isEnabled());
  auto* recalc = Ctl<QCheckBox>(&form, "chRecalc");
  QTest::mouseClick(recalc, Qt::LeftButton, {}, QPoint(6, recalc->height() / 2));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnSancReset")->isEnabled());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnSancReset"), Qt::LeftButton);
  ExpectMessages({"Finished with resets."});
  EXPECT_FALSE(Ctl<QWidget>(&form, "gbSanctionReset")->isVisible());
  EXPECT_FALSE(recalc->isChecked());
  EXPECT_EQ("Morgan", Text(&form, "txtLast"));
  form.reject();
  ResetPrintEngine();
}

// Each report of the list shows its own options, kept where the report reads them.
TEST_F(SancBookScreenTest, ReportOptionsFollowTheChosenReport) {
  Treasury().Header.Set(treasury::ReportOptions, std::uint8_t{0x02});
  const TReportDefTable defs = ReportDefs();
  ReportDefs().Defs[12].Set(report_def::Who, std::uint8_t{5});
  TfrmSancBook form(kTabM * 100000 + 1, 0, 0);
  Activate(&form);
  Ctl<QTabWidget>(&form, "tabSancInfo")->setCurrentIndex(2);
  auto* reports = Ctl<QListWidget>(&form, "lstReports");
  reports->setCurrentRow(0);
  auto* first = Ctl<QCheckBox>(&form, "chOb1");
  EXPECT_EQ("Show bowler average", FromQString(first->text()));
  EXPECT_FALSE(first->isChecked());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "chOb2")->isChecked());
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
  EXPECT_EQ(0x03, Treasury().Header.Get(treasury::ReportOptions));

  reports->setCurrentRow(3);  // an ABC and WIBC league: no YABA cards
  EXPECT_TRUE(Ctl<QWidget>(&form, "rbOb1")->isVisible());
  EXPECT_TRUE(Ctl<QWidget>(&form, "rbOb2")->isVisible());
  EXPECT_FALSE(Ctl<QWidget>(&form, "rbOb3")->isVisible());
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(Ctl<QWidget>(&form, "gbMemObs")->isVisible());

  reports->setCurrentRow(4);
  auto* which = Ctl<QComboBox>(&form, "cbShowWhich");
  EXPECT_EQ("Non-Bowlers", FromQString(which->currentText()));
  which->setFocus();
  QTest::keyClick(which, Qt::Key_Up);
  EXPECT_EQ(2, ReportDefs().Defs[12].Get(report_def::Who));
  reports->setCurrentRow(2);
  EXPECT_FALSE(Ctl<QWidget>(&form, "gbSancWS")->isVisible()) << "the cards screen has its own";
  form.reject();
  ReportDefs() = defs;
}

}  // namespace
}  // namespace nrx
