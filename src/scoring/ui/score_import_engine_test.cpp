// The program's score import engine under the automatic scoring screen: a night of the
// line-up's made-up scores, imported from the screen's "when Finished" button, is
// stored game by game, summed up, and then reads as imported; the screen's averages
// switch reaches the storing.
#include "scoring/score_import_engine.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

#include "compute/pair_work.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_settings.h"
#include "league/files/week_file.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "scoring/import_details.h"
#include "scoring/interface_format.h"
#include "scoring/lineup_export.h"
#include "scoring/recap_data.h"
#include "scoring/score_import.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/ui/auto_scoring_screen.h"
#include "scoring/ui/scoring_commands.h"
#include "screens/menu_commands.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/scripted_file_opener.h"
#include "support/text_lines.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class ScoreImportEngineTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    savedFolder_ = Program().ScoringSettingsFolder;
    Program().ScoringSettingsFolder.clear();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46392});  // 5 January 2027
    Rules().Set(rules::CurrentWeek, std::int16_t{1});
    SelectScoringSystem(1);
    lanes = folder.Path() / "lanes";
    scores = folder.Path() / "scores";
    fs::create_directories(lanes);
    fs::create_directories(scores);
    TScoringSettings& s = ScoringSettings();
    s.Export_Directory = lanes.string() + "/";
    s.Import_Directory = scores.string() + "/";
    s.Scoring_Version = "0004";
    s.Last_Length = 15;
    LeagueSettings().Scoring = TLeagueScoringSettings{};
    LineupRunOptions() = TLineupRunOptions{};
    LineupRunOptions().Random.seed(11);
    ImportRunOptions() = TImportRunOptions{};
    ImportDetails() = TImportDetails{};
    ScoreImport() = TScoreImportState{};
    SetScoreImportPort(&engine);
  }
  void TearDown() override {
    SetScoreImportPort(nullptr);
    ScoringSettings() = saved_;
    Program().ScoringSettingsFolder = savedFolder_;
    Program().LeagueDefaults.ScoringSystem = 0;
    ClearMenuCommands();
    FourTeamLeagueTest::TearDown();
  }
  // The line-up's dummy scores of every bowler of the four teams, into the scores folder.
  // With `swapped`, each team's two bowlers go to the lanes in the other order.
  void WriteDummyNight(bool swapped = false) {
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamBowlers(1, t));
      for (int j = 1; j <= 2; ++j)
        TeamSides()[1].Team.Set(team::NextLineupID[static_cast<std::size_t>(j)],
                                ids[t - 1][swapped ? 2 - j : j - 1]);
      ASSERT_EQ(0, SaveTeamSlot(1));
    }
    LoadScoringSettings(0);
    TLineupExport q;
    q.ExportFolder = lanes;
    q.Dummy = true;
    ASSERT_TRUE(WriteLineupExport(q));
    ASSERT_TRUE(fs::exists(scores / "MONDAY.S00"));
  }
  // Opens the screen from the main menu, runs `act` on it, then clicks Done.
  void OnScreen(const std::function<void(TfrmAutoScoring2&)>& act) {
    ASSERT_EQ(0, WriteScoringIni(ScoringIniPath()));
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* f = qobject_cast<TfrmAutoScoring2*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr);
      act(*f);
      ran = true;
      if (f->isVisible()) QTest::mouseClick(f->btnDone, Qt::LeftButton);
    });
    ClearMenuCommands();
    PutScoringCommandsOnMenu();
    RunMenuButton(kPageUtilities, 5);
    EXPECT_TRUE(ran);
  }
  static std::int16_t StoredGame(std::int32_t id, std::size_t g) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(static_cast<std::int16_t>(id), b));
    return b.Get(bowler::GameScore[g]);
  }

  TScoreImportEngine engine;
  test::ScriptedFileOpener opener;
  TScoringSettings saved_;
  fs::path savedFolder_, lanes, scores;
};

TEST_F(ScoreImportEngineTest, TheNightsScoresImportFromTheScreenAndAreSummedUp) {
  WriteDummyNight();
  const std::vector<std::string> night = test::ReadTextLines(scores / "MONDAY.S00");
  messages.Answer(kResultYes);  // the front desk's file goes
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_EQ(f.lblImportStatus->text(), "You have scores ready to import");
    QTest::mouseClick(f.RzBitBtn1, Qt::LeftButton);
  });
  ExpectMessages(
      {"Is the event finished so the scores file may be DELETED from the front desk computer?",
       "24 scores were found in the file\r\n24 new scores were stored\r\n"
       "0 scores previously saved\r\n0 errors occurred     0 warnings occurred\r\n"
       "Enter the information for any new bowlers.\r\n"
       "Print the error log and fix those items listed."});
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_FALSE(fs::exists(scores / "MONDAY.S00"));

  int games = 0;
  for (const std::string& line : night) {
    TPlayerRec p;
    InitPlayerRecord(p);
    if (line.substr(0, 2) != "15" || !ReadScoreLine(line, {'Y', true}, p)) continue;
    ++games;
    EXPECT_EQ(p.Get(player::GameScore),
              StoredGame(p.Get(player::BowlerId), p.Get(player::GameNumber)))
        << line;
  }
  EXPECT_EQ(games, 24);

  // The sheets come from the list saved for the week; none before any file was looked for.
  ASSERT_TRUE(engine.ReadScoreSheets(1, {}, 1, 1));
  const TPlayerRec& first = BlockPlayer(1, 1);
  EXPECT_NE(0, first.Get(player::BowlerId));
  EXPECT_EQ(StoredGame(first.Get(player::BowlerId), 1), first.Get(player::GameScore));
  const TScoreImportState kept = ScoreImport();
  ScoreImport() = TScoreImportState{};
  EXPECT_FALSE(engine.ReadScoreSheets(1, {}, 1, 1));
  ScoreImport() = kept;

  // The league's copy now carries the processed mark.
  OnScreen([](TfrmAutoScoring2& f) {
    EXPECT_TRUE(f.lblImportStatus->text().startsWith("These scores were imported "))
        << f.lblImportStatus->text().toStdString();
  });
}

// "Create averages based on HDCP imported" as the screen sets it: off, the book averages
// stay; on, each bowler's stands for the handicap the lanes used.
TEST_F(ScoreImportEngineTest, TheAveragesSwitchReachesTheStoring) {
  const int percent = Rules().Get(rules::HdcpPercent[1]);
  const int base = Rules().Get(rules::HdcpBase[1]);
  ASSERT_GT(percent, 0);
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    WriteDummyNight();
    std::map<std::int32_t, std::int16_t> before;
    for (std::int32_t id = 1; id <= 9; ++id) {
      TBowlerRec b;
      if (read_any_bowler(static_cast<std::int16_t>(id), b) == 0)
        before[id] = b.Get(bowler::BookAverage);
    }
    const std::vector<std::string> night = test::ReadTextLines(scores / "MONDAY.S00");
    messages.Answer(kResultNo);
    OnScreen([on](TfrmAutoScoring2& f) {
      ASSERT_TRUE(f.ckMakeAverage->isEnabled()) << "week 1";
      f.ckMakeAverage->setChecked(on);
      QTest::mouseClick(f.RzBitBtn1, Qt::LeftButton);
    });
    messages.Take();
    int games = 0;
    for (const std::string& line : night) {
      TPlayerRec p;
      InitPlayerRecord(p);
      if (line.substr(0, 2) != "15" || !ReadScoreLine(line, {'Y', true}, p)) continue;
      ++games;
      const std::int32_t id = p.Get(player::BowlerId);
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(static_cast<std::int16_t>(id), b));
      // The basis less handicap x 100 / percentage, its fraction dropped.
      const int made = static_cast<int>(base - p.Get(player::Handicap) * 100.0 / percent);
      EXPECT_EQ(on ? (made > 0 ? made : base) : before[id], b.Get(bowler::BookAverage)) << line;
    }
    EXPECT_EQ(24, games);
  }
}

// Averages come from the lanes' handicaps in the league's first week only, whoever asks:
// Bracket Results' Fetch asks for them every week.
TEST_F(ScoreImportEngineTest, AveragesFromHandicapsOnlyInTheFirstWeek) {
  for (const int week : {1, 2}) {
    SCOPED_TRACE(week);
    Rules().Set(rules::CurrentWeek, std::int16_t{1});
    WriteDummyNight();
    Rules().Set(rules::CurrentWeek, static_cast<std::int16_t>(week));
    // The week of the file is the league's.
    std::vector<std::string> night = test::ReadTextLines(scores / "MONDAY.S00");
    TFixedLine header(night[0].size());
    header.Put(1, night[0]);
    header.Num(113, 4, week);
    night[0] = header.Str();
    test::WriteTextLines(scores / "MONDAY.S00", night);
    std::map<std::int32_t, std::int16_t> before;
    for (std::int32_t id = 1; id <= 8; ++id) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(static_cast<std::int16_t>(id), b));
      b.Set(bowler::BookAverage, std::int16_t{77});
      SlotBowler(1, 0) = b;
      ASSERT_EQ(0, WriteBowler(1, 0));
      before[id] = 77;
    }
    bool logged = false;
    Rules().Set(rules::ScoresEntered, std::uint8_t{0});
    // As Fetch calls it, after the status (but overwriting the games: the league's
    // bowlers still hold the first run's).
    ReadImportStatus(0, false, false);
    ASSERT_EQ(6, ImportScores(true, false, {}, 0, true, 1, false, 0, logged));
    messages.Take();
    int changed = 0;
    for (const auto& [id, average] : before) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(static_cast<std::int16_t>(id), b));
      changed += b.Get(bowler::BookAverage) != average;
    }
    if (week == 1)
      EXPECT_GT(changed, 0);
    else
      EXPECT_EQ(0, changed);
  }
}

// A scores file cut mid-line, imported in the mode that erases the week first: refused
// with its name before anything is erased, the league's files as they were.
TEST_F(ScoreImportEngineTest, ACutFileChangesNothingInTheLeague) {
  WriteDummyNight();
  bool logged = false;
  ASSERT_EQ(6, ImportScores(false, false, {}, 0, false, 1, false, 0, logged));
  messages.Take();
  WriteDummyNight();
  const std::string night = test::ReadText(scores / "MONDAY.S00");
  // The last score line loses its second half.
  const std::size_t last = night.rfind("\r\n15");
  ASSERT_NE(std::string::npos, last);
  std::ofstream(scores / "MONDAY.S00", std::ios::binary | std::ios::trunc)
      << night.substr(0, last + 2 + 120);
  auto leagueFiles = [this] {
    test::LeagueFileSet files = test::ReadLeagueFiles(folder.Path() / "MONDAY");
    // The scoring system's copies beside the league are not league files.
    std::erase_if(files, [](const auto& f) { return f.first.find("__") != std::string::npos; });
    return files;
  };
  const test::LeagueFileSet before = leagueFiles();
  EXPECT_EQ(0, ImportScores(false, false, {}, 0, false, 0, false, 0, logged));
  const fs::path copy = ScoreImport().CopyName;
  ExpectMessages({"The file\r\n" + copy.string() +
                      "\r\nis damaged or too short and could not be read. It has been left as "
                      "it is.",
                  "Error:  Import Failed"});
  EXPECT_EQ(before, leagueFiles());
}

}  // namespace
}  // namespace nrx
