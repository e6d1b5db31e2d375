// The automatic scoring screen offscreen, opened as the menu opens it and driven by
// clicks: its caption and week label, exporting every shift, and what the interface
// revision and the system's lane capability allow.
#include "scoring/ui/auto_scoring_screen.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "foundation/program_globals.h"
#include "league/files/league_settings.h"
#include "league/files/week_file.h"
#include "league/records/week_record.h"
#include "scoring/import_details.h"
#include "scoring/interface_format.h"
#include "scoring/lineup_export.h"
#include "scoring/recap_data.h"
#include "scoring/score_import.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/orv_sheet.h"
#include "scoring/ui/scoring_commands.h"
#include "screens/menu_commands.h"
#include "support/four_team_league.h"
#include "support/scripted_file_opener.h"
#include "support/scripted_score_import.h"
#include "support/two_shift_league.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class AutoScoringScreenTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    savedFolder_ = Program().ScoringSettingsFolder;
    Program().ScoringSettingsFolder.clear();
    CreateFourTeamLeague("MONDAY");
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46392});  // 5 January 2027
    Rules().Set(rules::CurrentWeek, std::int16_t{1});
    SelectScoringSystem(1);
    lanes = folder.Path() / "lanes";
    fs::create_directories(lanes);
    ScoringSettings().Export_Directory = lanes.string() + "/";
    ScoringSettings().Scoring_Version = "0004";
    ScoringSettings().Auto_Print = "Y";
    ScoringSettings().SameLane = "Y";
    LeagueSettings().Scoring = TLeagueScoringSettings{};
    LineupRunOptions() = TLineupRunOptions{};
  }
  void TearDown() override {
    ScoringSettings() = saved_;
    Program().ScoringSettingsFolder = savedFolder_;
    Program().LeagueDefaults.ScoringSystem = 0;
    ClearMenuCommands();
    FourTeamLeagueTest::TearDown();
  }
  // Opens the screen from the main menu and runs `check` on it, then clicks Done.
  void OnScreen(const std::function<void(TfrmAutoScoring2&)>& check) {
    ASSERT_EQ(0, WriteScoringIni(ScoringIniPath()));
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* f = qobject_cast<TfrmAutoScoring2*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      check(*f);
      ran = true;
      QTest::mouseClick(f->btnDone, Qt::LeftButton);
    });
    ClearMenuCommands();
    PutScoringCommandsOnMenu();
    EXPECT_EQ(0, RunMenuButton(kPageUtilities, 5));
    EXPECT_TRUE(ran);
  }

  TScoringSettings saved_;
  fs::path savedFolder_, lanes;
};

TEST_F(AutoScoringScreenTest, CaptionWeekAndAutoPrintBox) {
  RecapData().OptionWord = 0;
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_EQ(f.windowTitle(), "Week 1 of 10  ---  January 5, 2027  ---  1/5/2027");
    EXPECT_EQ(f.lblWeek->text(), "Week 1    January 5, 2027");
    EXPECT_TRUE(f.btnExport->isEnabled());
    EXPECT_FALSE(f.ShiftBox->isVisible());
    ASSERT_TRUE(f.ckAutoPrint->isVisible());
    QTest::mouseClick(f.ckAutoPrint, Qt::LeftButton);
  });
  EXPECT_TRUE(LeagueSettings().Scoring.AutoPrintScoresheets);
  // The option word's own auto-print bit is not the box's.
  EXPECT_EQ(Rules().Get(rules::LeagueFlags7) & 0x100, 0);
}

// Week 1's scores are in and the line-up goes out for week 2, whose lanes differ: the
// export page names week 2, the score-sheet page lists week 1's teams for week 1.
TEST_F(AutoScoringScreenTest, EachPageNamesTheWeekItShowsOrWrites) {
  Rules().Set(rules::NextWeek, std::uint8_t{2});
  TWeekRec& first = OpenLeague().Weeks[1];
  TWeekRec& second = OpenLeague().Weeks[2];
  for (std::size_t p = 1; p <= 4; ++p)
    second.Set(week::Pairing[p], first.Get(week::Pairing[5 - p]));
  ASSERT_NE(first.Get(week::Pairing[1]), second.Get(week::Pairing[1]));
  const auto teamOnLane1 = [](const TWeekRec& w) {
    return QStringLiteral("   %1-").arg(w.Get(week::Pairing[1]));
  };
  OnScreen([&](TfrmAutoScoring2& f) {
    EXPECT_TRUE(f.lblWeek->text().startsWith("Week 2 ")) << f.lblWeek->text().toStdString();
    f.Tabs->setCurrentWidget(f.pgScoreSheets);
    ASSERT_EQ(f.spWeek->value(), 1);
    ASSERT_EQ(f.lstTeams->count(), 4);
    EXPECT_TRUE(f.lstTeams->item(0)->text().contains(teamOnLane1(first)))
        << f.lstTeams->item(0)->text().toStdString();
    f.spWeek->setFocus();
    QTest::keyClick(f.spWeek, Qt::Key_Up);
    ASSERT_EQ(f.spWeek->value(), 2);
    EXPECT_TRUE(f.lstTeams->item(0)->text().contains(teamOnLane1(second)));
    EXPECT_TRUE(f.lblSheet->text().contains("Week 2"));
  });
}

TEST_F(AutoScoringScreenTest, NothingToExportOnceTheLastWeekIsScored) {
  Rules().Set(rules::CurrentWeek, std::int16_t{10});
  Rules().Set(rules::ScoresEntered, std::uint8_t{1});
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_FALSE(f.btnExport->isEnabled());
    EXPECT_EQ(f.lblWeek->text(), "League is over - Nothing to export");
  });
}

TEST_F(AutoScoringScreenTest, TheWeekStatusWarnsOfATeamMissingScores) {
  struct Case {
    std::uint8_t scoresEntered, shortLineup;
    std::uint8_t team;
    const char* said;  // nullptr: no status
  } const kCases[] = {
      {0, 0, 0, "No scores have been entered for this week"},
      {1, 1, 3, "Warning: Team 3 is missing scores or has too many scores entered."},
      {1, 0, 0, nullptr},
  };
  for (const Case& c : kCases) {
    Rules().Set(rules::ScoresEntered, c.scoresEntered);
    Rules().Set(rules::ShortLineupSeen, c.shortLineup);
    Rules().Set(rules::LastShortLineupTeam, c.team);
    OnScreen([&c](TfrmAutoScoring2& f) {
      EXPECT_EQ(f.lblWeekStatus->isVisible(), c.said != nullptr) << c.team;
      if (c.said) {
        EXPECT_EQ(f.lblWeekStatus->text(), c.said);
      }
    });
  }
}

TEST_F(AutoScoringScreenTest, AllShiftsExportAndReportEachShift) {
  test::GiveTwoShifts(Rules());
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_TRUE(f.ShiftBox->isVisible());
    ASSERT_EQ(f.cbShift->count(), 3);
    EXPECT_EQ(f.cbShift->currentText(), "All Shifts/Squads");
    EXPECT_EQ(f.cbShift->itemText(2), "2 - Late   8:00 PM");
    QTest::mouseClick(f.btnExport, Qt::LeftButton);
  });
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.r01"));
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.r02"));
  ExpectMessages({"Export was successful!\r\n1 - Early   6:00 PM",
                  "Export was successful!\r\n2 - Late   8:00 PM"});
}

TEST_F(AutoScoringScreenTest, RevisionThreeHidesMessagesAndKiosk) {
  ScoringSettings().Scoring_Version = "   3";
  RecapData().OptionWord = 0;
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_FALSE(f.gbMessages->isVisible());
    EXPECT_FALSE(f.ckMI->isVisible());
    QTest::mouseClick(f.Tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      f.Tabs->tabBar()->tabRect(1).center());
    EXPECT_FALSE(f.gbKiosk->isVisible());
    EXPECT_FALSE(f.cbLanes->isEnabled());
  });
  EXPECT_NE(Rules().Get(rules::LeagueFlags7) & lineup_option::MiddleInitial, 0);

  ScoringSettings().Scoring_Version = "0004";
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_TRUE(f.gbMessages->isVisible());
    EXPECT_TRUE(f.ckMI->isVisible());
  });
}

TEST_F(AutoScoringScreenTest, ASystemThatMustSwitchLanesBowlsInPairs) {
  ScoringSettings().SameLane = "N";
  LeagueSettings().Scoring.PairMode = false;
  LeagueSettings().Scoring.AllFramesSameLane = true;
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_TRUE(f.ckPairMode->isChecked());
    EXPECT_FALSE(f.ckPairMode->isEnabled());
    EXPECT_FALSE(f.ckSameLane->isChecked());
    EXPECT_FALSE(f.ckSameLane->isEnabled());
    EXPECT_FALSE(f.ckGame_Switch->isVisible());
  });
  EXPECT_TRUE(LeagueSettings().Scoring.PairMode);
  EXPECT_FALSE(LeagueSettings().Scoring.AllFramesSameLane);

  // One that can keep a bowler on a lane leaves the choice to the user.
  ScoringSettings().SameLane = "Y";
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_TRUE(f.ckPairMode->isEnabled());
    QTest::mouseClick(f.ckPairMode, Qt::LeftButton);
    EXPECT_FALSE(f.ckPairMode->isChecked());
    QTest::mouseClick(f.ckSameLane, Qt::LeftButton);
  });
  EXPECT_FALSE(LeagueSettings().Scoring.PairMode);
  EXPECT_TRUE(LeagueSettings().Scoring.AllFramesSameLane);
}

TEST_F(AutoScoringScreenTest, TheEventCodeShowsForTheAmfBossSystemOnly) {
  OnScreen([](TfrmAutoScoring2& f) { EXPECT_FALSE(f.edAMF->isVisible()); });
  SelectScoringSystem(8);
  ScoringSettings().Export_Directory = lanes.string() + "/";
  OnScreen([](TfrmAutoScoring2& f) {
    ASSERT_TRUE(f.edAMF->isVisible());
    f.edAMF->selectAll();
    QTest::keyClicks(f.edAMF, "MON");
    EXPECT_EQ(f.edAMF->text(), "mon");
    EXPECT_EQ(f.edAMF2->text(), "mon");
  });
  EXPECT_EQ(RecapData().Scoring.Code, "mon");
}

class ImportPageTest : public AutoScoringScreenTest {
 protected:
  void SetUp() override {
    AutoScoringScreenTest::SetUp();
    ImportRunOptions() = TImportRunOptions{};
    engine.fileThere = true;
    engine.found.ScoresFound = true;
    engine.found.ScoresRead = 24;
    engine.found.Info.Night = 46392.75;
    engine.counts.Stored = 24;
    engine.processedAt = 46392.875;  // 9 pm
  }
  test::ScriptedScoreImport engine;
  test::ScriptedFileOpener opener;
};

TEST_F(ImportPageTest, OnlyAFileOfThisWeekOrOfNoWeekIsImported) {
  struct Case {
    int fileWeek;
    bool stored;
  } cases[] = {{0, true}, {1, true}, {5, false}};
  for (const Case& c : cases) {
    engine.found.Info.Week = static_cast<std::int16_t>(c.fileWeek);
    engine.stores.clear();
    OnScreen([](TfrmAutoScoring2& f) {
      EXPECT_EQ(f.Tabs->currentWidget(), f.pgImport);
      EXPECT_EQ(f.lblImportStatus->text(), "You have scores ready to import");
      QTest::mouseClick(f.btnImport, Qt::LeftButton);
    });
    EXPECT_EQ(engine.stores.size(), c.stored ? 1u : 0u) << c.fileWeek;
    if (c.stored)
      ExpectMessages(
          {"24 scores were found in the file\r\n24 new scores were stored\r\n"
           "0 scores previously saved\r\n0 errors occurred     0 warnings occurred\r\n"
           "Enter the information for any new bowlers.\r\n"
           "Print the error log and fix those items listed."});
    else
      ExpectMessages(
          {"Your are not on the correct week.\r\nUse CHANGE WEEK to go to week 5\r\n"
           "then return here to import the scores."});
  }
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(ImportPageTest, WhenFinishedMarksTheFileImported) {
  OnScreen([](TfrmAutoScoring2& f) { QTest::mouseClick(f.RzBitBtn1, Qt::LeftButton); });
  EXPECT_EQ(engine.marks, 1);
  messages.Take();
  // Opened again, the file reads as imported.
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_EQ(f.lblImportStatus->text(), "These scores were imported 1/5/2027  9:00:00 PM");
    EXPECT_EQ(f.lblImportStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
  });
}

// The teams of the file the status read are offered one by one: a team moved to other
// lanes is offered on each pair, and the team chosen is the only one stored.
TEST_F(ImportPageTest, OneTeamOfTheLastImportMayBeImportedAlone) {
  auto team = [](int number, int game, int lane, const char* name) {
    TScoreTeamLine t;
    t.Number = number;
    t.Game = game;
    t.Name = name;
    return ImportTeamLine(t, lane, 1);
  };
  TPlayerRec bowler;
  InitPlayerRecord(bowler);
  bowler.Set(player::TeamNumber, std::int16_t{1});
  bowler.Set(player::GameNumber, std::uint8_t{1});
  bowler.Set(player::Slot, std::uint8_t{1});
  bowler.Set(player::Lane, std::uint8_t{2});
  bowler.Set(player::FullName, "B11 BOWLER");
  const std::vector<std::string> data = {"* summary",
                                         "**",
                                         "*Team",
                                         team(1, 1, 1, "Alley Cats"),
                                         ImportBowlerLine(bowler, 2),
                                         team(1, 2, 1, "Alley Cats"),
                                         team(2, 1, 3, "Pin Pals  "),
                                         team(2, 2, 5, "Pin Pals  "),
                                         team(12, 1, 10, "Strikers")};
  struct Case {
    int chosen, stored;
  } const kCases[] = {{2, 2}, {4, 12}, {0, 0}};
  for (const Case& c : kCases) {
    ImportDetails().ImportData = data;
    engine.storeRequests.clear();
    OnScreen([&c](TfrmAutoScoring2& f) {
      std::vector<std::string> shown;
      for (int i = 0; i < f.lstImportList->count(); ++i)
        shown.push_back(f.lstImportList->itemText(i).toStdString());
      EXPECT_EQ(shown, (std::vector<std::string>{"All teams, all lanes", "   1   1 Alley Cats",
                                                 "   2   3 Pin Pals", "   2   5 Pin Pals",
                                                 "  12  10 Strikers"}));
      f.lstImportList->setCurrentIndex(c.chosen);
      QTest::mouseClick(f.btnImport, Qt::LeftButton);
    });
    messages.Take();
    ASSERT_EQ(engine.storeRequests.size(), 1u) << c.chosen;
    EXPECT_EQ(engine.storeRequests[0].Team, c.stored) << c.chosen;
  }
}

TEST_F(ImportPageTest, WaitingScoresBlinkLimeGreenBlack) {
  OnScreen([](TfrmAutoScoring2& f) {
    std::vector<QColor> seen;
    for (int i = 0; i < 3; ++i) {
      f.BlinkStatus();
      seen.push_back(f.lblImportStatus->palette().color(QPalette::WindowText));
    }
    EXPECT_EQ(seen, (std::vector<QColor>{QColor(Qt::green), QColor(0, 128, 0), QColor(Qt::black)}));
  });
  engine.found.ScoresFound = false;
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_EQ(f.lblImportStatus->text(), "There are NO scores to import");
    EXPECT_FALSE(f.btnImport->isEnabled());
  });
}

TEST_F(ImportPageTest, ErrorsOpenTheLogInsteadOfTheSummary) {
  engine.counts.Errors = 2;
  OnScreen([](TfrmAutoScoring2& f) { QTest::mouseClick(f.btnImport, Qt::LeftButton); });
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0].filename(), "MONDAY.LOG");
  ExpectNoMessages();
}

TEST_F(ImportPageTest, SeveralShiftsImportOnlyAChosenShift) {
  Rules().Set(rules::NumSquads, std::uint8_t{2});
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_EQ(f.ShiftListImp->currentIndex(), 1);
    f.ShiftListImp->setCurrentIndex(0);
    QTest::mouseClick(f.btnImport, Qt::LeftButton);
  });
  EXPECT_TRUE(engine.stores.empty());
  ExpectMessages({"Select Shift/Squad to Import"});
}

TEST_F(ImportPageTest, TheScoreSheetPageShowsAGameOfTheChosenTeam) {
  engine.sheetsThere = true;
  ScoringSettings().Score_Sheet = "Y";
  for (const char* name : {"Ann", "Bob"}) {
    TPlayerRec p = NewSheetLine();
    p.Set(player::FirstName, name);
    engine.sheetPlayers.push_back(p);
  }
  OnScreen([this](TfrmAutoScoring2& f) {
    f.Tabs->setCurrentWidget(f.pgScoreSheets);
    ASSERT_EQ(f.lstTeams->count(), 4);
    f.lstTeams->setFocus();
    QTest::keyClick(f.lstTeams, Qt::Key_Down);
    QTest::keyClick(f.lstTeams, Qt::Key_Down);
    f.spGame->setValue(2);
    ASSERT_FALSE(engine.sheetReads.empty());
    EXPECT_EQ(engine.sheetReads.back().Team, 3);
    EXPECT_EQ(engine.sheetReads.back().Game, 2);
    EXPECT_EQ(engine.sheetReads.back().Week, 1);
    EXPECT_EQ(f.sheet->LineCount(), 8);
    EXPECT_EQ(f.sheet->NamedLineCount(), 2);
    EXPECT_EQ(f.sheet->Caption().substr(0, 23), "Lane 3  Team 3  Game 2 ");
    EXPECT_EQ(f.lblSheet->text().left(7), "Week 1 ");
  });
  engine.sheetsThere = false;
  ScoringSettings().Score_Sheet = "N";
  OnScreen([](TfrmAutoScoring2& f) {
    f.Tabs->setCurrentWidget(f.pgScoreSheets);
    EXPECT_TRUE(f.lblSheet->text().startsWith("Scores File Not Found    Week 1"));
    EXPECT_EQ(f.sheet->Caption(), "Scoring system does not support scoresheets");
    EXPECT_FALSE(f.lstTeams->isEnabled());
  });
}

}  // namespace
}  // namespace nrx
