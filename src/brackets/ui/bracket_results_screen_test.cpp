// The Bracket Results screen driven offscreen: the diagrams paged with the keys, the lock
// of the shuffle, the opponent view's jump to a bracket, the score generator, the hints,
// the hidden pages and week selector, and the colours of the lists and the payout grid.
#include "brackets/ui/bracket_results_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "brackets/bracket_file.h"
#include "brackets/bracket_reports.h"
#include "brackets/kiosk_update_port.h"
#include "controls/grid/grid_model.h"
#include "controls/ui/grid_widget.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"
#include "support/bracket_week_fixture.h"
#include "support/fake_paint_device.h"
#include "support/file_bytes.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"
#include "support/screen_helpers.h"
#include "support/scripted_score_import.h"

namespace nrx {
namespace {

using test::Ctl;

const std::vector<std::int16_t> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};

class BracketResultsScreenTest : public test::BracketWeekFixture {
 protected:
  void SetUp() override {
    BracketWeekFixture::SetUp();
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamRoster(1, t));
      for (int j = 1; j <= 2; ++j) {
        TBracketAccount a = BowlerAccount(SlotBowler(1, j));
        a.Set(bracket_account::Entries[0], std::uint8_t{1});
        SetBowlerAccount(SlotBowler(1, j), a);
      }
      ASSERT_EQ(0, StoreTeamSlot(1));
    }
    Shuffled(1, std::vector<std::vector<std::int16_t>>(10, kInOrder));
  }
  static void Activate(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
};

TEST_F(BracketResultsScreenTest, NoEnabledSetGivesTheMessageAndNoScreen) {
  for (int s = 1; s <= 3; ++s) Brackets().Block.Def(s).Set(bracket_def::Enabled, std::uint8_t{0});
  ShowBracketResults();
  ExpectMessages(
      {"You must define and enable at least 1 bracket set to view bracket results and payouts"});
}

// A folder in the bracket file's place refuses the write as a read-only file does.
TEST_F(BracketResultsScreenTest, AFailedSaveAtTheCloseSaysSoAndKeepsTheDefinitions) {
  const std::filesystem::path file = BracketFileName(stem);
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  Brackets().Block.Def(2).Set(bracket_def::Title, "Tuesday Handicap");
  messages.Answer(kResultOk);     // the refusal
  messages.Answer(kResultRetry);  // still refused
  messages.Answer(kResultOk);
  messages.Answer(kResultCancel);  // close without saving
  {
    TfrmBrackets form;
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  }
  const auto shown = messages.Take();
  ASSERT_EQ(4u, shown.size());
  EXPECT_EQ(0u, shown[3].Message.find("Error Writing Brackets!\r\n" + file.string()));
  EXPECT_EQ("Tuesday Handicap", Brackets().Block.Def(2).Get(bracket_def::Title));
}

TEST_F(BracketResultsScreenTest, TheKeysPageTheDiagrams) {
  TfrmBrackets form;
  Activate(&form);
  EXPECT_EQ(1, form.ShownSet());
  EXPECT_EQ(3, form.Paging().PerScreen);  // brackets of 8
  EXPECT_EQ(1, form.DrawnFirst());
  EXPECT_FALSE(Ctl<QLabel>(&form, "Image1")->pixmap().isNull());
  QTest::keyClick(&form, Qt::Key_PageDown);
  EXPECT_EQ(3, form.DrawnFirst());
  EXPECT_EQ(3, form.DrawnCount());
  QTest::keyClick(&form, Qt::Key_End);
  EXPECT_EQ(8, form.DrawnFirst());
  QTest::keyClick(&form, Qt::Key_PageDown);
  EXPECT_EQ(8, form.DrawnFirst());  // the last page stays
  QTest::keyClick(&form, Qt::Key_Home);
  EXPECT_EQ(1, form.DrawnFirst());
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnPlus"), Qt::LeftButton);
  EXPECT_EQ(4, form.DrawnCount());
  EXPECT_TRUE(Ctl<QCheckBox>(&form, "btnLock")->isChecked());
  EXPECT_NE(std::string::npos,
            FromQString(Ctl<QLabel>(&form, "lblHelp")->text()).find("10 Brackets Filled"));
  ExpectNoMessages();
}

TEST_F(BracketResultsScreenTest, FetchWaitsForAScoringSystem) {
  {
    TfrmBrackets form;
    EXPECT_FALSE(Ctl<QPushButton>(&form, "btnFetchScores")->isEnabled());
  }
  Program().LeagueDefaults.ScoringSystem = 3;
  TfrmBrackets form;
  Activate(&form);
  auto* fetch = Ctl<QPushButton>(&form, "btnFetchScores");
  ASSERT_TRUE(fetch->isEnabled());
  QTest::mouseClick(fetch, Qt::LeftButton);
  EXPECT_EQ(3, form.Paging().PerScreen);
  ExpectNoMessages();
}

// Fetch imports the waiting scores of the whole night as new scores only, with averages
// made from the lanes' handicaps, after the week check; Kiosks brings the kiosks up to
// date, asking while their export is off.
TEST_F(BracketResultsScreenTest, FetchImportsTheWeeksScoresAndKiosksUpdatesTheKiosks) {
  struct TRecordingKiosks final : TKioskUpdatePort {
    std::vector<bool> asks;
    void UpdateKiosks(bool ask) override { asks.push_back(ask); }
  } kiosks;
  InstallKioskUpdatePort(&kiosks);
  Program().LeagueDefaults.ScoringSystem = 1;
  test::ScriptedScoreImport engine;
  engine.fileThere = true;
  engine.found.ScoresFound = true;
  engine.found.ScoresRead = 8;
  engine.counts.Stored = 8;
  struct Case {
    int fileWeek;
    std::size_t stores;
    const char* said;
  } const kCases[] = {
      {0, 1, "Importing of scores is finished."},
      {5, 0, "Your are not on the correct week.\r\nUse CHANGE WEEK to go to week 5"},
  };
  for (const Case& c : kCases) {
    engine.found.Info.Week = static_cast<std::int16_t>(c.fileWeek);
    engine.stores.clear();
    engine.storeRequests.clear();
    engine.reads.clear();
    TfrmBrackets form;
    Activate(&form);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnFetchScores"), Qt::LeftButton);
    ASSERT_EQ(c.stores, engine.storeRequests.size()) << c.fileWeek;
    for (const auto& s : engine.storeRequests) {
      EXPECT_TRUE(s.MakeAverages);
      EXPECT_EQ(3, s.Mode) << "existing scores are kept";
      EXPECT_EQ(0, s.Team) << "every team";
    }
    ASSERT_FALSE(engine.reads.empty());
    EXPECT_FALSE(engine.reads.back().Finished) << "the night goes on";
    EXPECT_TRUE(engine.reads.back().SpecialFile.empty());
    const auto said = messages.Take();
    ASSERT_EQ(1u, said.size()) << c.fileWeek;
    EXPECT_EQ(0u, said[0].Message.find(c.said)) << said[0].Message;
  }
  TfrmBrackets form;
  Activate(&form);
  QTest::mouseClick(Ctl<QPushButton>(&form, "btnUpdateKiosk"), Qt::LeftButton);
  EXPECT_EQ(std::vector<bool>{true}, kiosks.asks);
  InstallKioskUpdatePort(nullptr);
  Program().LeagueDefaults.ScoringSystem = 0;
}

TEST_F(BracketResultsScreenTest, UnlockingWithOkKeepsTheSetLockedInTheWeek) {
  TfrmBrackets form;
  Activate(&form);
  auto* lock = Ctl<QCheckBox>(&form, "btnLock");
  messages.Answer(kResultOk);
  QTest::mouseClick(lock, Qt::LeftButton);
  const auto asked = messages.Take();
  ASSERT_EQ(1u, asked.size());
  EXPECT_EQ(0u, asked[0].Message.find("Unlocking this screen will allow you"));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnShuffle2")->isVisible());
  EXPECT_TRUE(IsSetShuffled(1, 1));
}

TEST_F(BracketResultsScreenTest, ADoubleClickOnAnOpponentShowsItsBracket) {
  TfrmBrackets form;
  Activate(&form);
  auto* bowlers = Ctl<QTreeWidget>(&form, "lstBowlers");
  auto* opp = Ctl<QTreeWidget>(&form, "lstOpp");
  auto* pages = Ctl<QTabWidget>(&form, "epcBracket");
  ASSERT_EQ(8, bowlers->topLevelItemCount());
  EXPECT_EQ("B11 Bowler", FromQString(bowlers->topLevelItem(0)->text(0)));
  EXPECT_EQ("10", FromQString(bowlers->topLevelItem(0)->text(4)));  // won all ten
  ASSERT_EQ(11, opp->topLevelItemCount());
  pages->setCurrentIndex(3);  // "Opponent View"
  const auto doubleClick = [&](int row) {
    QTreeWidgetItem* item = opp->topLevelItem(row);
    opp->setCurrentItem(item);
    const QRect r = opp->visualItemRect(item);
    QTest::mouseClick(opp->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(opp->viewport(), Qt::LeftButton, {}, r.center());
  };
  doubleClick(0);  // "Brackets Won"
  EXPECT_EQ(3, pages->currentIndex());
  doubleClick(7);                       // set 1, bracket 7
  EXPECT_EQ(1, pages->currentIndex());  // "Graphic View"
  EXPECT_EQ(7, form.Paging().FirstShown);
  EXPECT_EQ(7, form.DrawnFirst());
}

TEST_F(BracketResultsScreenTest, ThePayoutGridShowsTheWeeksPayoutList) {
  TfrmBrackets form;
  Activate(&form);
  TDarizavuGrid& g = Ctl<TDarizavuGridWidget>(&form, "grdPayouts")->Grid();
  const auto cell = [&](int z, int c, int r) { return g.OnUnboundFetch(z, c, r); };
  ASSERT_EQ(static_cast<int>(Brackets().Payouts.List.size()) + 1, g.RecordCount());
  EXPECT_EQ("Refund/Payout", cell(2, 1, 1));
  EXPECT_FALSE(g.GetZone(2).GetColumn(1).Hidden());
  EXPECT_TRUE(g.GetZone(2).GetColumn(4).Hidden());  // a set not enabled
  EXPECT_EQ("Totals:", g.GetZone(1).GetColumn(1).FooterText());
  EXPECT_EQ("$0.00 / $600.00", g.GetZone(2).GetColumn(1).FooterText());
  auto* sort = Ctl<QComboBox>(&form, "cmPayoutSort");
  EXPECT_EQ("Total Payout", FromQString(sort->itemText(4)));
  sort->setCurrentIndex(4);
  EXPECT_EQ("B11 Bowler", cell(1, 1, 2));
  EXPECT_EQ("$400.00", cell(2, 1, 2));  // ten first places
  EXPECT_EQ("Not Entered", cell(2, 2, 2));
  EXPECT_EQ("$400.00", cell(3, 3, 2));
}

// Entering the payout grid puts the cursor on the first column of the current record,
// and the top panel's clock runs.
TEST_F(BracketResultsScreenTest, EnteringThePayoutGridStartsOnItsFirstColumn) {
  TfrmBrackets form;
  Activate(&form);
  EXPECT_FALSE(Ctl<QLabel>(&form, "RzClockStatus1")->text().isEmpty());
  auto* tabs = Ctl<QTabWidget>(&form, "epcBracket");
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == "Payouts") tabs->setCurrentIndex(i);
  auto* grid = Ctl<TDarizavuGridWidget>(&form, "grdPayouts");
  TDarizavuGrid& g = grid->Grid();
  ASSERT_GT(g.RecordCount(), 2);
  g.GotoCell(2, 3, 3);
  grid->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(grid->hasFocus());
  EXPECT_EQ(1, g.CurrentZone());
  EXPECT_EQ(1, g.CurrentColumn());
  EXPECT_EQ(3, g.CurrentRecord());
}

TEST_F(BracketResultsScreenTest, TheGeneratorDrawsAndKeepsItsHistory) {
  {
    TfrmBrackets form;
    Activate(&form);
    Ctl<QTabWidget>(&form, "epcBracket")->setCurrentIndex(6);  // "Extra Stuff"
    auto* generate = Ctl<QPushButton>(&form, "epFocusButton1");
    QTest::mouseClick(generate, Qt::LeftButton);
    QTest::mouseClick(generate, Qt::LeftButton);
    auto* numbers = Ctl<QListWidget>(&form, "lstNumbers");
    ASSERT_EQ(2, numbers->count());
    const QString last = Ctl<QLabel>(&form, "lblNUmber")->text();
    EXPECT_TRUE(numbers->item(0)->text().startsWith("001-> " + last.rightJustified(3, '0')));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  }
  TRandomScoreSettings kept;
  ASSERT_EQ(0, LoadRandomScoreSettings(kept));
  EXPECT_NE(0, kept.Get(random_score::HistoryNumber[1]));
}

TEST_F(BracketResultsScreenTest, TheReportsPagePrintsWithTheDefinitionsOptions) {
  test::FakePaintDevice metrics{96}, printer{300};
  test::StartPrintEngine(&metrics, &printer);
  {
    TfrmBrackets form;
    Activate(&form);
    auto* pages = Ctl<QTabWidget>(&form, "epcBracket");
    EXPECT_EQ("Bracket Reports", FromQString(pages->tabText(5)));
    pages->setCurrentIndex(5);
    auto* list = Ctl<QListWidget>(&form, "lstReport");
    ASSERT_EQ(9, list->count());
    EXPECT_EQ("Alive List by Lane", FromQString(list->item(8)->text()));
    EXPECT_TRUE(list->isEnabled());
    // F1 opens the page's topic of the bracket module's help.
    Program().BracketHelpFile = folder.Path() / "help" / "bracketmodule.hlp";
    std::filesystem::create_directories(folder.Path() / "help");
    test::WriteBytes(folder.Path() / "help" / "bracketmodule.chm", {});
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(1u, help.shown.size());
    EXPECT_EQ("Bracket_Reports.htm", help.shown[0].Topic);

    // The options write the selected definition at once. (A box is clicked on its tick:
    // its row is wider than its caption.)
    const auto tick = [](QAbstractButton* box) {
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    };
    list->setCurrentRow(2);
    tick(Ctl<QCheckBox>(&form, "cbLandscape"));
    tick(Ctl<QCheckBox>(&form, "cbBlackInk"));
    EXPECT_EQ(1, BracketReportDefs()[2].Get(bracket_report::Landscape));
    EXPECT_EQ(0, BracketReportDefs()[2].Get(bracket_report::ColourInk));
    EXPECT_EQ(0, BracketReportDefs()[1].Get(bracket_report::Landscape));

    // Printed, the payouts come back in the screen's order.
    Ctl<QComboBox>(&form, "cmPayoutSort")->setCurrentIndex(4);
    const int key = Brackets().Payouts.PayoutSortKey;
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrintReport"), Qt::LeftButton);
    EXPECT_EQ("Bracket Payouts by Name", PrintEngine().RepTitle);
    EXPECT_TRUE(PrintEngine().Landscape);
    EXPECT_EQ(key, Brackets().Payouts.PayoutSortKey);

    // The diagrams of brackets 3 to 5 only; the spin edits serve that choice alone.
    list->setCurrentRow(0);
    auto* from = Ctl<QSpinBox>(&form, "seStartBrac");
    EXPECT_FALSE(from->isEnabled());
    tick(Ctl<QRadioButton>(&form, "cbSpecific"));
    ASSERT_TRUE(from->isEnabled());
    EXPECT_EQ(10, from->maximum());
    from->setValue(5);
    Ctl<QSpinBox>(&form, "seEndBrac")->setValue(3);
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnPrintReport"), Qt::LeftButton);
    EXPECT_EQ(3, test::RecordedItemsWith("Handicap - #"));
    QTest::mouseClick(Ctl<QPushButton>(&form, "btnDone"), Qt::LeftButton);
  }
  // Kept in the system folder when the screen closes.
  SetDefaultBracketReportDefs();
  LoadBracketReportDefs();
  EXPECT_EQ(3, BracketReportDefs()[0].Get(bracket_report::WhichBrackets));
  EXPECT_EQ(5, BracketReportDefs()[0].Get(bracket_report::FirstBracket));
  SetDefaultBracketReportDefs();
  ResetPrintEngine();
  ExpectNoMessages();
}

// The hint of the control under the mouse shows in the hint pane; over the pages and the
// picture the pane is cleared again.
TEST_F(BracketResultsScreenTest, TheHintPaneFollowsTheMouse) {
  TfrmBrackets form;
  Activate(&form);
  auto* pane = Ctl<QLabel>(&form, "lblHints");
  ASSERT_TRUE(pane->isVisible());
  EXPECT_GE(pane->width(), 250);
  const struct {
    const char* control;
    const char* hint;
  } cases[] = {
      {"cmbBracketList", "Select any bracket set and display it"},
      {"btnNextBracket", "Show next bracket set"},
      {"btnUpdateKiosk", "Update the Kiosks with latest bracket information"},
      {"btnPrintScreen", "Print this screen"},
      {"btnHelp", "F1 -- Help on this program"},
      {"btnFAQ",
       "Ctrl-F1 -- A list of frequently asked questions; list of latest updates; and more!"},
      {"btnDone", "ESC -- Exit bracket screen and return to menu"},
      {"btnDown", "Display the next page of brackets"},
      {"btnPlus", "Display more brackets on the screen"},
  };
  auto* picture = Ctl<QWidget>(&form, "Image1");
  for (const auto& c : cases) {
    auto* control = Ctl<QWidget>(&form, c.control);
    ASSERT_TRUE(control->isVisible()) << c.control;
    QTest::mouseMove(control, control->rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->text() == c.hint; }))
        << c.control << ": " << FromQString(pane->text());
    QTest::mouseMove(picture, picture->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane->text() == "Watch here for HELP"; }))
        << c.control << ": " << FromQString(pane->text());
  }
  // The week selector and the calculator are there with their hints, though not offered.
  for (const char* hidden : {"cmbSquadList", "btnPrevSquad", "btnNextSquad", "btnCalculator"})
    EXPECT_FALSE(Ctl<QWidget>(&form, hidden)->isVisible()) << hidden;
}

// Two pages are there but never shown; the help topic is the page's own.
TEST_F(BracketResultsScreenTest, TheHiddenPagesCountForTheHelpTopics) {
  TfrmBrackets form;
  Activate(&form);
  auto* pages = Ctl<QTabWidget>(&form, "epcBracket");
  ASSERT_EQ(7, pages->count());
  EXPECT_EQ(1, pages->currentIndex());
  for (const int hidden : {0, 2}) EXPECT_FALSE(pages->isTabVisible(hidden)) << hidden;
  EXPECT_EQ("Brackets Status", FromQString(pages->tabText(0)));
  EXPECT_EQ("List View", FromQString(pages->tabText(2)));
  Program().BracketHelpFile = folder.Path() / "help" / "bracketmodule.hlp";
  std::filesystem::create_directories(folder.Path() / "help");
  test::WriteBytes(folder.Path() / "help" / "bracketmodule.chm", {});
  const std::pair<int, const char*> topics[] = {{1, "Graphic_View.htm"},
                                                {3, "Opponent_View.htm"},
                                                {4, "Payout_display.htm"},
                                                {5, "Bracket_Reports.htm"},
                                                {6, "Welcome.htm"}};
  for (const auto& [page, topic] : topics) {
    pages->setCurrentIndex(page);
    help.shown.clear();
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_EQ(1u, help.shown.size()) << page;
    EXPECT_EQ(topic, help.shown[0].Topic) << page;
  }
}

// The week selector, though not offered, keeps the league's week: choosing another week
// makes it the league's current week, and every view follows.
TEST_F(BracketResultsScreenTest, TheWeekSelectorSetsTheLeaguesWeek) {
  TfrmBrackets form;
  Activate(&form);
  auto* weeks = Ctl<QComboBox>(&form, "cmbSquadList");
  ASSERT_EQ(10, weeks->count());
  EXPECT_EQ("Week 1", FromQString(weeks->itemText(0)));
  EXPECT_EQ("Week 10", FromQString(weeks->itemText(9)));
  EXPECT_EQ(0, weeks->currentIndex());
  auto* earlier = Ctl<QPushButton>(&form, "btnPrevSquad");
  auto* later = Ctl<QPushButton>(&form, "btnNextSquad");
  EXPECT_FALSE(earlier->isEnabled());
  EXPECT_TRUE(later->isEnabled());
  EXPECT_TRUE(form.windowTitle().endsWith(" -- Week 1 Brackets"));

  QTest::mouseClick(later, Qt::LeftButton);  // as when it is offered
  EXPECT_EQ(2, BracketCurrentWeek());
  EXPECT_TRUE(earlier->isEnabled());
  EXPECT_TRUE(form.windowTitle().endsWith(" -- Week 2 Brackets"));
  // The bowlers are registered that week too, but its brackets are not shuffled yet.
  EXPECT_EQ(0u, FromQString(Ctl<QLabel>(&form, "lblHelp")->text()).find("1 Full brackets;"));
  EXPECT_TRUE(Ctl<QPushButton>(&form, "btnShuffle")->isVisible());

  weeks->setCurrentIndex(9);
  EXPECT_EQ(10, BracketCurrentWeek());
  EXPECT_FALSE(later->isEnabled());
  weeks->setCurrentIndex(0);
  EXPECT_EQ(1, BracketCurrentWeek());
  EXPECT_FALSE(Ctl<QPushButton>(&form, "btnShuffle")->isVisible());
  EXPECT_NE(std::string::npos,
            FromQString(Ctl<QLabel>(&form, "lblHelp")->text()).find("10 Brackets Filled"));
  ExpectNoMessages();
}

// Whether some pixel of `r` in `image` is of colour `c`.
bool Has(const QImage& image, const QRect& r, const std::function<bool(QColor)>& c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.rect().contains(x, y) && c(image.pixelColor(x, y))) return true;
  return false;
}

TEST_F(BracketResultsScreenTest, TheListsAndTheGridDrawInTheirColours) {
  TfrmBrackets form;
  Activate(&form);
  auto* pages = Ctl<QTabWidget>(&form, "epcBracket");
  const QColor navy(0, 0, 128);
  const auto is = [](QColor want) { return [want](QColor c) { return c == want; }; };

  // The selected entrant white on navy; the opponents' headings blue, their rows black.
  pages->setCurrentIndex(3);
  auto* bowlers = Ctl<QTreeWidget>(&form, "lstBowlers");
  auto* opp = Ctl<QTreeWidget>(&form, "lstOpp");
  EXPECT_EQ(140, bowlers->header()->sectionSize(0));
  EXPECT_EQ(50, bowlers->header()->sectionSize(1));
  EXPECT_EQ(70, opp->header()->sectionSize(4));
  EXPECT_EQ(Qt::AlignHCenter,
            bowlers->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask);
  EXPECT_EQ(Qt::AlignRight, opp->topLevelItem(1)->textAlignment(4) & Qt::AlignHorizontal_Mask);
  const QImage shown = bowlers->viewport()->grab().toImage();
  const QRect selected = bowlers->visualItemRect(bowlers->topLevelItem(0));
  EXPECT_TRUE(Has(shown, selected, is(navy)));
  EXPECT_TRUE(Has(shown, selected, is(Qt::white)));
  EXPECT_FALSE(Has(shown, bowlers->visualItemRect(bowlers->topLevelItem(1)), is(navy)));
  ASSERT_TRUE(opp->topLevelItem(0)->font(4).bold());  // "Brackets Won" and its total
  EXPECT_EQ(QColor(Qt::blue), opp->topLevelItem(0)->foreground(4).color());
  EXPECT_TRUE(opp->topLevelItem(0)->font(0).underline());
  EXPECT_FALSE(opp->topLevelItem(1)->font(0).bold());

  // The payout grid: a navy heading record in yellow, grey even records, the current
  // record aqua across the zones, money in blue where the entrant is in the set, grey
  // where not, and navy totals.
  pages->setCurrentIndex(4);
  auto* grid = Ctl<TDarizavuGridWidget>(&form, "grdPayouts");
  ASSERT_EQ(3, grid->Grid().RecordCount());
  const auto cell = [&](int z, int c, int r) { return grid->CellRectOnViewport(z, c, r); };
  const auto inside = [](QRect r) { return r.adjusted(1, 1, -1, -1); };
  ASSERT_NE(3, grid->Grid().CurrentRecord());
  EXPECT_EQ(QColor(Qt::white),
            grid->viewport()->grab().toImage().pixelColor(inside(cell(1, 1, 3)).topLeft()));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 1, 3).center());
  ASSERT_EQ(3, grid->Grid().CurrentRecord());
  const QImage drawn = grid->viewport()->grab().toImage();
  const QColor back = drawn.pixelColor(inside(cell(2, 1, 1)).topLeft());
  EXPECT_EQ(navy, back);
  EXPECT_TRUE(Has(drawn, cell(2, 1, 1), is(Qt::yellow)));
  EXPECT_EQ(QColor(240, 240, 240), drawn.pixelColor(inside(cell(1, 1, 2)).topLeft()));
  for (const int z : {1, 3})
    EXPECT_EQ(QColor(Qt::cyan), drawn.pixelColor(inside(cell(z, 1, 3)).topLeft())) << z;
  const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
  const auto grey = [](QColor c) {
    return std::abs(c.red() - c.blue()) < 8 && std::abs(c.green() - c.blue()) < 8 &&
           c.blue() > 60 && c.blue() < 200;
  };
  EXPECT_TRUE(Has(drawn, cell(2, 1, 2), blue));   // set 1
  EXPECT_FALSE(Has(drawn, cell(2, 2, 2), blue));  // set 2: "Not Entered"
  EXPECT_TRUE(Has(drawn, cell(2, 2, 2), grey));
  EXPECT_TRUE(Has(drawn, cell(3, 3, 2), is(navy)));
}

}  // namespace
}  // namespace nrx
