// The Bracket Results screen driven offscreen: the diagrams paged with the keys, the lock
// of the shuffle, the opponent view's jump to a bracket, and the score generator.
#include "brackets/ui/bracket_results_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
  pages->setCurrentIndex(1);
  const auto doubleClick = [&](int row) {
    QTreeWidgetItem* item = opp->topLevelItem(row);
    opp->setCurrentItem(item);
    const QRect r = opp->visualItemRect(item);
    QTest::mouseClick(opp->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(opp->viewport(), Qt::LeftButton, {}, r.center());
  };
  doubleClick(0);  // "Brackets Won"
  EXPECT_EQ(1, pages->currentIndex());
  doubleClick(7);  // set 1, bracket 7
  EXPECT_EQ(0, pages->currentIndex());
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

TEST_F(BracketResultsScreenTest, TheGeneratorDrawsAndKeepsItsHistory) {
  {
    TfrmBrackets form;
    Activate(&form);
    Ctl<QTabWidget>(&form, "epcBracket")->setCurrentIndex(4);  // "Extra Stuff"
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
    EXPECT_EQ("Bracket Reports", FromQString(pages->tabText(3)));
    pages->setCurrentIndex(3);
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

}  // namespace
}  // namespace nrx
