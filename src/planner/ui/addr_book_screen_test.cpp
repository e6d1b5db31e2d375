#include "planner/ui/addr_book_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "compute/pair_work.h"
#include "controls/ui/orv_line_edit.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "planner/address_book.h"
#include "planner/important_addresses.h"
#include "planner/ui/address_book_commands.h"
#include "print/engine/print_engine.h"
#include "print/ui/report_fonts.h"
#include "screens/menu_commands.h"
#include "screens/ui/screen_fit.h"
#include "settings/program_settings.h"
#include "support/address_book_fixture.h"
#include "support/fake_paint_device.h"
#include "support/fake_report_printer.h"
#include "support/screen_helpers.h"

namespace nrx {
namespace {

using test::Ctl;

class AddrBookScreenTest : public test::AddressBookFixture {
 protected:
  static void Activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  static void Retype(QWidget* form, const char* name, const char* text) {
    auto* e = Ctl<QLineEdit>(form, name);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(text));
  }
  static void Click(QWidget* form, const char* name) {
    auto* b = Ctl<QPushButton>(form, name);
    ASSERT_TRUE(b->isEnabled() && b->isVisible()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
};

// Where each tag opens the book, what it shows there, and what Esc gives back. A
// negative tag opens it at the screen's top left, any other centred on the screen.
TEST_F(AddrBookScreenTest, TheTagOpensTheBookAndEscGivesTheBowlerBack) {
  struct Case {
    int tag;
    int tab;
    const char* title;  // the address's title, or the first name shown
    bool laneBox, associationBoxes;
    int result;
    bool panel;  // false: compact, only the tabs and the list
  } cases[] = {
      {0, kFirstLetterTab, "Bud", false, false, 3, true},
      {-1, kFirstLetterTab, "Bud", false, false, 3, false},
      {5 * 100000 + 3, kTabD, "Don", false, false, 11, true},
      {12, kAddressTab, "YABA Local Association", false, true, 0, true},
      {2, kAddressTab, "Bowling Center", true, false, 0, true},
  };
  for (const Case& c : cases) {
    int tab = -1;
    std::string title;
    bool lane = false, number = false, labs = false, panel = false, placed = false;
    QTimer::singleShot(0, [&] {
      QWidget* form = QApplication::activeModalWidget();
      if (!form) return;
      tab = Ctl<QTabBar>(form, "Tab1")->currentIndex();
      title = FromQString(c.tab == kAddressTab ? Ctl<QLabel>(form, "MagicLabel1")->text()
                                               : Ctl<QLineEdit>(form, "txtFirst")->text());
      lane = Ctl<QWidget>(form, "txtLaneCertification")->isVisible();
      number = Ctl<QWidget>(form, "txtAssociationNumber")->isVisible();
      labs = Ctl<QWidget>(form, "txtLabsID")->isVisible();
      panel = Ctl<QWidget>(form, "NamePanel")->isVisible();
      const QRect room = WindowRoom(form), at = form->geometry();
      placed = c.tag < 0 ? at.topLeft() == room.topLeft()
                         : std::abs(at.center().y() - room.center().y()) <= 1;
      QTest::keyClick(form, Qt::Key_Escape);
      if (form->isVisible()) static_cast<QDialog*>(form)->reject();
    });
    EXPECT_EQ(c.result, ShowBowlerInfo(c.tag, 0)) << c.tag;
    EXPECT_EQ(c.tab, tab) << c.tag;
    EXPECT_EQ(c.title, title) << c.tag;
    EXPECT_EQ(c.laneBox, lane) << c.tag;
    EXPECT_EQ(c.associationBoxes, number) << c.tag;
    EXPECT_EQ(c.associationBoxes, labs) << c.tag;
    EXPECT_EQ(c.panel, panel) << c.tag;
    EXPECT_TRUE(placed) << c.tag;
  }
}

// The league's own addresses are written with its rules when the entry is left; the
// association offices and numbers with the owner record once the book has closed.
// The entry list names its columns: the addresses on the first tab, the bowlers' ID,
// name and team on a letter's tab.
TEST_F(AddrBookScreenTest, TheEntryListHeadingsFollowTheTab) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  const auto headings = [&form] {
    auto* header = Ctl<QHeaderView>(&form, "NameListHeader");
    QStringList captions;
    for (int c = 0; c < header->count(); ++c)
      captions << header->model()->headerData(c, Qt::Horizontal).toString();
    return captions;
  };
  EXPECT_EQ((QStringList{"ID", "Name", "Team"}), headings());
  Ctl<QTabBar>(&form, "Tab1")->setCurrentIndex(0);
  EXPECT_EQ(QStringList{"Important Address"}, headings());
  form.reject();
}

TEST_F(AddrBookScreenTest, AddressesAreWrittenWhereTheyBelong) {
  QTimer::singleShot(0, [] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    Retype(form, "txtCompany", "Lucky Lanes");
    Retype(form, "txtLaneCertification", "K-77");
    QTest::keyClick(Ctl<QLineEdit>(form, "txtFirst"), Qt::Key_PageDown);  // on to entry 3
    for (int e = 3; e < 12; ++e)
      QTest::keyClick(Ctl<QLineEdit>(form, "txtFirst"), Qt::Key_PageDown);
    Retype(form, "txtAssociationNumber", "1234567");
    Retype(form, "txtCity", "Youngstown");
    QTest::keyClick(form, Qt::Key_Escape);
    if (form->isVisible()) static_cast<QDialog*>(form)->reject();
  });
  EXPECT_EQ(0, ShowBowlerInfo(2, 0));
  TLeagueRules stored;
  const auto rules = test::ReadBytes(LeagueFileName(".nxr"));
  ASSERT_GE(rules.size(), stored.bytes.size());
  std::copy(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(stored.bytes.size()),
            stored.bytes.begin());
  EXPECT_EQ("Lucky Lanes", stored.Get(rules::CenterName));
  EXPECT_EQ("K-77", stored.Get(rules::LaneCertification));
  Program().LeagueDefaults.LaneCertification.clear();
  ReadProgramSettings();
  EXPECT_EQ("K-77", Program().LeagueDefaults.LaneCertification) << "the program setting too";
  SetDefaultOwnerRecord(OwnerRecord());
  ASSERT_EQ(0, LoadOwnerRecord());
  EXPECT_EQ("1234567", OwnerRecord().Get(owner::AssociationNumbers[2]));
  EXPECT_EQ("Youngstown", ImportantAddressText(12, address_entry::City));
}

TEST_F(AddrBookScreenTest, TheLeaguePageOpensTheBook) {
  PutAddressBookCommandsOnMenu();
  std::string shown;
  QTimer::singleShot(0, [&shown] {
    QWidget* form = QApplication::activeModalWidget();
    if (!form) return;
    shown = FromQString(form->objectName());
    QTest::keyClick(form, Qt::Key_Escape);
    if (form->isVisible()) static_cast<QDialog*>(form)->reject();
  });
  EXPECT_EQ(0, RunMenuButton(kPageLeague, 6));
  EXPECT_EQ("frmAddrBook", shown);
}

// Reports opens the reports screen, Labels the mass e-mail screen,
// Calendar and F9 the league planner.
TEST_F(AddrBookScreenTest, TheReportsAndLabelsButtonsOpenTheirScreens) {
  Program().LabelFormFile = Program().SystemFolder / "nrx2k4.frm";
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  for (const bool byKey : {false, true}) {
    std::string planner;
    QTimer::singleShot(0, [&planner] {
      QWidget* w = QApplication::activeModalWidget();
      if (w == nullptr) return;
      planner = FromQString(w->objectName());
      static_cast<QDialog*>(w)->reject();
    });
    if (byKey)
      QTest::keyClick(&form, Qt::Key_F9);
    else
      Click(&form, "btnCalendar");
    EXPECT_EQ("frmPlanner", planner) << byKey;
  }
  std::string caption;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return;
    caption = FromQString(w->windowTitle());
    static_cast<QDialog*>(w)->reject();
  });
  Click(&form, "btnPrint");
  EXPECT_EQ("General League Reports", caption);
  // Labels opens the mass e-mail screen, which prints the labels of the bowlers chosen.
  int mailLists = 0;
  events.OnShowEmailList = [&] { ++mailLists; };
  Click(&form, "btnLabels");
  EXPECT_EQ(1, mailLists);
  EXPECT_TRUE(form.isVisible()) << "the book comes back";
  form.reject();
}

// The instant label of the bowler on screen, with the league's own address above it.
TEST_F(AddrBookScreenTest, TheInstantLabelPrintsTheBowlersAddress) {
  test::FakeReportPrinter printer;
  TQtTextMetrics metrics{96, 96};
  PrintEngine().SetReportPrinter(&printer);
  PrintEngine().SetTextMetrics(&metrics);
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  Retype(&form, "txtAddress", "12 Elm St");
  Click(&form, "btnInstantLabel");
  ASSERT_EQ(1u, printer.jobs.size());
  std::string texts;
  for (const std::string& line : printer.jobs[0].Device->Calls("text ")) texts += line + "\n";
  for (const char* text : {"\"Dan Davis\"", "\"12 Elm St\""})
    EXPECT_NE(std::string::npos, texts.find(text)) << text << "\n" << texts;
  form.reject();
  PrintEngine().SetReportPrinter(nullptr);
  PrintEngine().SetTextMetrics(nullptr);
}

TEST_F(AddrBookScreenTest, AnUnreadableIdNumberHoldsTheBookOpen) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  for (const char* bad : {"abc", "12345-"}) {
    Retype(&form, "txtIDnumber", bad);
    EXPECT_FALSE(Ctl<QTabBar>(&form, "Tab1")->isEnabled()) << bad;
    EXPECT_TRUE(Ctl<QLabel>(&form, "lblbadID")->isVisible()) << bad;
    EXPECT_EQ(QStringLiteral("ID Number is Invalid"), Ctl<QLabel>(&form, "lblbadID")->text());
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(Ctl<QLineEdit>(&form, "txtFirst"), Qt::Key_PageDown);
    EXPECT_TRUE(form.isVisible()) << bad;
    EXPECT_EQ(1, AddrBookState().Entry) << bad;
  }
  Retype(&form, "txtIDnumber", "12345-678");
  EXPECT_TRUE(Ctl<QTabBar>(&form, "Tab1")->isEnabled());
  EXPECT_FALSE(Ctl<QLabel>(&form, "lblbadID")->isVisible());
  Click(&form, "btnDone");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(12345, StoredBowler(davis).Get(bowler::NationalID1));
  EXPECT_EQ(678, StoredBowler(davis).Get(bowler::NationalID2));
}

TEST_F(AddrBookScreenTest, TypedFieldsAreStoredAndShownAgain) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  Retype(&form, "txtGradeYear", "K");
  EXPECT_EQ(QStringLiteral("If a YABA league, enter the bowlers grade (1-12)"),
            Ctl<QLabel>(&form, "lblHints")->text())
      << "the grade's hint as it is entered";
  Retype(&form, "txtCity", "Dayton");
  Retype(&form, "txtBookAve", "1x87");
  EXPECT_EQ(QStringLiteral("187"), Ctl<QLineEdit>(&form, "txtBookAve")->text());
  auto* assoc = Ctl<QComboBox>(&form, "AssocBox");
  assoc->setFocus();
  for (int i = 0; i < 6; ++i) QTest::keyClick(assoc, Qt::Key_Down);
  EXPECT_EQ(QStringLiteral("YABA and WIBC"), assoc->currentText());
  QTest::keyClick(Ctl<QLineEdit>(&form, "txtFirst"), Qt::Key_PageDown);
  EXPECT_EQ(dodd, WorkBowler().Get(bowler::ID));
  const TBowlerRec stored = StoredBowler(davis);
  EXPECT_EQ(13, stored.Get(bowler::SchoolGrade));
  EXPECT_EQ("Dayton", stored.Get(bowler::City));
  EXPECT_EQ(187, stored.Get(bowler::BookAverage));
  EXPECT_EQ(0, stored.Get(bowler::SanctionFlags[0]));
  EXPECT_EQ(1, stored.Get(bowler::SanctionFlags[1]));
  EXPECT_EQ(1, stored.Get(bowler::SanctionFlags[2]));
  QTest::keyClick(Ctl<QLineEdit>(&form, "txtFirst"), Qt::Key_PageUp);
  EXPECT_EQ(QStringLiteral("K"), Ctl<QLineEdit>(&form, "txtGradeYear")->text());
  EXPECT_EQ(QStringLiteral("YABA and WIBC"), assoc->currentText());
  form.reject();
}

// "Deleted" typed as the first name is refused as the field is left: the field shows
// the bowler's first name again, and that is what is stored.
TEST_F(AddrBookScreenTest, TheFirstNameDeletedIsRefusedAsTheFieldIsLeft) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  auto* first = Ctl<QLineEdit>(&form, "txtFirst");
  const QString before = first->text();
  Retype(&form, "txtFirst", "DeLeTeD");
  Ctl<QLineEdit>(&form, "txtCity")->setFocus();
  NRX_WAIT_TRUE(!messages.Shown().empty());
  const std::vector<TDialogRequest> said = messages.Take();
  ASSERT_EQ(1u, said.size());
  EXPECT_EQ(0u, said[0].Message.find("\"DeLeTeD\" cannot be a bowler's first name"));
  EXPECT_EQ(before, first->text());
  QTest::keyClick(first, Qt::Key_PageDown);
  EXPECT_EQ(FromQString(before), StoredBowler(davis).Get(bowler::FirstName));
  ExpectNoMessages();
  form.reject();
}

// A bowler's phones are typed in the program's phone format and kept as their digits.
TEST_F(AddrBookScreenTest, PhonesAreTypedInThePhoneFormatAndKeptAsDigits) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  auto* phone = Ctl<QLineEdit>(&form, "txtPhone1");
  phone->setFocus();
  QTest::keyClick(phone, Qt::Key_Home);
  QTest::keyClicks(phone, QStringLiteral("5551234567"));
  EXPECT_EQ(QStringLiteral("(555)123-4567"), phone->displayText());
  QTest::keyClick(phone, Qt::Key_PageDown);
  EXPECT_EQ("5551234567", StoredBowler(davis).Get(bowler::Phone));
  QTest::keyClick(Ctl<QLineEdit>(&form, "txtFirst"), Qt::Key_PageUp);
  EXPECT_EQ(QStringLiteral("(555)123-4567"), phone->displayText());
  form.reject();
}

TEST_F(AddrBookScreenTest, AnImpossibleBirthdayIsClearedAndHoldsTheUser) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  auto* birthday = Ctl<QLineEdit>(&form, "txtBirthday");
  birthday->setFocus();
  QTest::keyClick(birthday, Qt::Key_Home);
  QTest::keyClicks(birthday, QStringLiteral("02301985"));
  QTest::keyClick(birthday, Qt::Key_PageDown);
  ExpectMessages({"Invalid Date Of Birth. Type it as mm/dd/yyyy.", "Value is not a valid date"});
  EXPECT_EQ(davis, WorkBowler().Get(bowler::ID)) << "still on the same bowler";
  EXPECT_TRUE(AddrBookState().BirthdayInvalid);
  QTest::keyClick(birthday, Qt::Key_Home);
  QTest::keyClicks(birthday, QStringLiteral("03151985"));
  QTest::keyClick(birthday, Qt::Key_PageDown);
  EXPECT_EQ(dodd, WorkBowler().Get(bowler::ID));
  EXPECT_EQ(DateToDayNumber(1985, 3, 15), StoredBowler(davis).Get(bowler::Birthday));
  form.reject();
}

// A date field shows the order of its parts while empty, and a date it cannot take says
// which order it wants. A click anywhere in the empty field, then typing, fills it.
TEST_F(AddrBookScreenTest, TheBirthdayShowsAndNamesTheOrderOfItsParts) {
  const struct {
    const char* format;
    const char* typed;
    const char* refused;  // the message, or null when taken
    int month, day;
  } cases[] = {
      {"mm/dd/yyyy", "03141975", nullptr, 3, 14},
      {"dd/mm/yyyy", "03141975", "Invalid Date Of Birth. Type it as dd/mm/yyyy.", 0, 0},
      {"dd/mm/yyyy", "14031975", nullptr, 3, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.typed);
    Program().ShortDateFormat = c.format;
    TfrmAddrBook form(kTabD * 100000 + 1, 0);
    Activate(&form);
    auto* birthday = Ctl<TOrvLineEdit>(&form, "txtBirthday");
    EXPECT_EQ(c.format, FromQString(birthday->placeholderText()));
    // Empty and not being typed in, the order is what the field shows.
    const QImage shown = birthday->grab().toImage();
    birthday->setPlaceholderText(QString());
    EXPECT_NE(shown, birthday->grab().toImage());
    birthday->setPlaceholderText(ToQString(c.format));

    QTest::mouseClick(birthday, Qt::LeftButton, {},
                      QPoint(birthday->width() - 3, birthday->height() / 3));
    EXPECT_EQ(0, birthday->cursorPosition()) << "the first blank";
    QTest::keyClicks(birthday, QString::fromLatin1(c.typed));
    QTest::keyClick(birthday, Qt::Key_PageDown);
    if (c.refused) {
      ExpectMessages({c.refused, "Value is not a valid date"});
      EXPECT_EQ(davis, WorkBowler().Get(bowler::ID)) << "still on the same bowler";
    } else {
      ExpectNoMessages();
      EXPECT_EQ(DateToDayNumber(1975, c.month, c.day), StoredBowler(davis).Get(bowler::Birthday));
      TBowlerRec cleared = StoredBowler(davis);
      cleared.Set(bowler::Birthday, std::int32_t{0});
      ASSERT_EQ(0, WriteAnyBowler(davis, cleared));
    }
    form.reject();
    AddrBookState().BirthdayInvalid = false;
  }
}

// A click in an empty phone field puts the cursor at its first blank, past the mask's
// opening bracket: the digits typed fill it.
TEST_F(AddrBookScreenTest, AClickInAnEmptyPhoneFieldTypesFromItsFirstBlank) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  auto* phone = Ctl<TOrvLineEdit>(&form, "txtPhone2");
  QTest::mouseClick(phone, Qt::LeftButton, {}, QPoint(phone->width() - 3, phone->height() / 3));
  EXPECT_EQ(phone->FirstBlankPosition(), phone->cursorPosition());
  QTest::keyClicks(phone, QStringLiteral("5559876543"));
  EXPECT_EQ(QStringLiteral("(555)987-6543"), phone->displayText());
  form.reject();
}

// "Add to Team" adds a bowler on no team to the team shown; a bowler of another team is
// moved or loaned through the team box instead.
TEST_F(AddrBookScreenTest, AddToTeamIsForABowlerOnNoTeam) {
  constexpr int kTabB = 3;
  const struct {
    const char* name;
    int tag;
    bool enabled;
  } cases[] = {{"Baker, on team 3", kTabB * 100000 + 1, false},
               {"Davis, on no team", kTabD * 100000 + 1, true}};
  for (const auto& c : cases) {
    TfrmAddrBook form(c.tag, 2);
    Activate(&form);
    EXPECT_EQ(c.enabled, Ctl<QPushButton>(&form, "btnAdd")->isEnabled()) << c.name;
    form.reject();
  }
}

// The statistics block and the History button belong to a saved bowler of the league.
TEST_F(AddrBookScreenTest, NoStatisticsOrHistoryForANewBowlerOrOneNotInTheLeague) {
  ASSERT_EQ(0, ReadBowler(1, 0, dunn));
  SlotBowler(1, 0).Set(bowler::Status, 'X');
  ASSERT_EQ(0, WriteBowler(1, 0));
  Rules().Set(rules::LeagueFlags1, std::uint8_t{1});  // a handicap league
  const struct {
    int entry;
    int items;
  } cases[] = {{1, 11}, {3, 0}, {4, 0}};  // Davis, Dunn (X), the new-bowler row
  for (const auto& c : cases) {
    TfrmAddrBook form(kTabD * 100000 + c.entry, 0);
    Activate(&form);
    EXPECT_EQ(c.items, Ctl<QListWidget>(&form, "ListBox1")->count()) << c.entry;
    EXPECT_EQ(c.items > 0, Ctl<QPushButton>(&form, "btnHistory")->isEnabled()) << c.entry;
    form.reject();
  }
}

// The history prints while the bowler on screen has changes not saved yet. The report's
// start clears the reports' work records, the book's among them; the book gets its
// bowler back, so the changes go to him and not to a new bowler.
TEST_F(AddrBookScreenTest, PrintingTheHistoryKeepsTheBowlerBeingEdited) {
  // What the league reports' reset does to the work records at each report start.
  class TClearingReportState final : public IReportState {
   public:
    void ResetReportState() override {
      for (TTeamSide& side : TeamSides().Sides)
        for (std::size_t slot : {std::size_t{0}, std::size_t{13}})
          side.Slots[slot].Set(bowler::ID, std::int16_t{0});
    }
  } clearing;
  test::FakePaintDevice metrics;
  ResetPrintEngine();
  PrintEngine().SetTextMetrics(&metrics);
  PrintEngine().SetReportState(&clearing);
  Rules().Set(rules::LeagueFlags1, std::uint8_t{1});  // a handicap league: Davis has a history
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  {
    TfrmAddrBook form(kTabD * 100000 + 1, 0);
    Activate(&form);
    Retype(&form, "txtCity", "Dayton");
    Click(&form, "btnHistory");
    EXPECT_EQ(davis, WorkBowler().Get(bowler::ID));
    QTest::keyClick(Ctl<QLineEdit>(&form, "txtFirst"), Qt::Key_PageDown);
    form.reject();
  }
  EXPECT_EQ("Dayton", StoredBowler(davis).Get(bowler::City));
  EXPECT_EQ(next, Rules().Get(rules::NextBowlerID)) << "no new bowler";
  ResetPrintEngine();
}

// An ID typed in the ID box offers "Show", which brings that bowler up where the book
// stands; an ID the league does not have offers nothing.
TEST_F(AddrBookScreenTest, TheIdBoxShowsTheBowlerOfATypedId) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  auto* show = Ctl<QLabel>(&form, "lblShow");
  EXPECT_FALSE(show->isVisible());
  Retype(&form, "txtBlr_ID", "999");
  EXPECT_FALSE(show->isVisible());
  Retype(&form, "txtBlr_ID", std::to_string(morgan).c_str());
  ASSERT_TRUE(show->isVisible());
  QTest::mouseClick(
      show, Qt::LeftButton, {},
      QPoint(show->fontMetrics().horizontalAdvance(QStringLiteral("Sh")), show->height() / 2));
  NRX_WAIT_EQ(morgan, WorkBowler().Get(bowler::ID));
  EXPECT_EQ(QStringLiteral("Moe"), Ctl<QLineEdit>(&form, "txtFirst")->text());
  EXPECT_FALSE(show->isVisible());
  EXPECT_EQ(kTabD, AddrBookState().Tab) << "the tab stays";
  form.reject();
}

TEST_F(AddrBookScreenTest, TheFaxButtonShowsAndEditsPhoneFourOnly) {
  SetImportantAddressText(1, AddressPhoneField(1), "555-1111");
  SetImportantAddressText(1, AddressPhoneField(4), "555-4444");
  TfrmAddrBook form(1, 0);
  Activate(&form);
  auto* phone = Ctl<QLineEdit>(&form, "txtPhone1");
  EXPECT_EQ(QStringLiteral("555-1111"), phone->text());
  Click(&form, "spdP4");
  EXPECT_EQ(QStringLiteral("555-4444"), phone->text());
  Retype(&form, "txtPhone1", "555-9999");
  EXPECT_EQ("555-9999", ImportantAddressText(1, AddressPhoneField(4)));
  EXPECT_EQ("555-1111", ImportantAddressText(1, AddressPhoneField(1)));
  Click(&form, "spdP1");
  EXPECT_EQ(QStringLiteral("555-1111"), phone->text());
  form.reject();
}

// Unpinned by "Show Bowler Info", the team panel shows only while the mouse rests on
// "Add to Team".
TEST_F(AddrBookScreenTest, TheRosterPanelFollowsTheMouseOnceUnpinned) {
  TfrmAddrBook form(kTabD * 100000 + 1, 0);
  Activate(&form);
  auto* roster = Ctl<QWidget>(&form, "pnlRoster");
  auto* teams = Ctl<QListWidget>(&form, "lstTeams");
  QTest::mouseClick(teams->viewport(), Qt::LeftButton, {},
                    teams->visualItemRect(teams->item(1)).center());
  EXPECT_TRUE(roster->isVisible()) << "pinned by picking a team";
  EXPECT_EQ(QStringLiteral("1  3  Adams, Bud"),
            Ctl<QListWidget>(&form, "lstTeamRoster")->item(0)->text());
  Click(&form, "btnShowInfo");
  EXPECT_FALSE(roster->isVisible());
  const auto moveTo = [&form](QWidget* w, QPoint at) {
    QTest::mouseMove(form.windowHandle(), w->mapTo(&form, at));
  };
  auto* add = Ctl<QPushButton>(&form, "btnAdd");
  // On the test's small screen the entry fields scroll: the user scrolls to the button.
  Ctl<QScrollArea>(&form, "NamePanelScroll")->ensureWidgetVisible(add);
  // From elsewhere: a case before may have left the pointer on the button already.
  moveTo(Ctl<QWidget>(&form, "Tab1"), QPoint(2, 2));
  moveTo(add, add->rect().center());
  NRX_WAIT_TRUE(roster->isVisible());
  moveTo(Ctl<QWidget>(&form, "NamePanel"), QPoint(add->x() - 3, add->y() + add->height() / 2));
  NRX_WAIT_TRUE(!roster->isVisible());
  form.reject();
}

}  // namespace
}  // namespace nrx
