// Storing an import data list on a four-team league: the placements and games with the
// log compared to a golden file, the full roster and the erase rules, the processed
// mark, the line-up's dummy scores imported end to end, and a storing run killed at
// every write.
#include "scoring/imported_scores_store.h"

#include "scoring/akmicro_format.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "compute/pair_work.h"
#include "foundation/memo_store.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/files/league_settings.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/rosters/team_sides.h"
#include "scoring/akmicro_format.h"
#include "scoring/amf_boss_format.h"
#include "scoring/import_details.h"
#include "scoring/interface_format.h"
#include "scoring/lineup_export.h"
#include "scoring/recap_bridge.h"
#include "scoring/score_import.h"
#include "scoring/score_import_run.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "scoring/work_teams.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/kill_points.h"
#include "support/scripted_messages.h"
#include "support/text_lines.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

struct TEntry {
  int team, game, pos, id;
  char code;
  int score;
  const char* name;
};

std::string Line(const TEntry& e) {
  TPlayerRec rec;
  InitPlayerRecord(rec);
  rec.Set(player::TeamNumber, static_cast<std::int16_t>(e.team));
  rec.Set(player::GameNumber, static_cast<std::uint8_t>(e.game));
  rec.Set(player::Slot, static_cast<std::uint8_t>(e.pos));
  rec.Set(player::BowlerId, std::int32_t{e.id});
  rec.Set(player::GameCode, e.code);
  rec.Set(player::GameScore, static_cast<std::int16_t>(e.score));
  rec.Set(player::Lane, static_cast<std::uint8_t>(e.team));
  rec.Set(player::FullName, e.name);
  if (e.pos > 0) return ImportBowlerLine(rec, 1);
  TScoreTeamLine team;
  team.Number = e.team;
  team.Game = e.game;
  team.Name = e.name;
  return ImportTeamLine(team, e.team, 1);
}

class ImportedScoresStoreTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    Program().LeagueDefaults.ScoringSystem = 1;
    ScoringSettings() = TScoringSettings{};
    ImportDetails() = TImportDetails{};
    TScoreImportState& s = ScoreImport();
    s = TScoreImportState{};
    s.System = 1;
    s.Info.LeagueName = "Monday Mixers  ";
    s.Info.Week = 1;
    s.Info.Year = 2004;
    s.Info.Month = 10;
    s.Info.Day = 5;
  }
  void TearDown() override {
    SetClock({});
    ScoringSettings() = saved_;
    FourTeamLeagueTest::TearDown();
  }
  void SetList(const std::vector<TEntry>& entries) {
    std::vector<std::string>& list = ImportDetails().ImportData;
    list = {"* summary", "**", "*Team"};
    for (const TEntry& e : entries) list.push_back(Line(e));
  }
  static std::int16_t Game(std::int16_t id, std::size_t g) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b.Get(bowler::GameScore[g]);
  }
  void TurnIntoVacancy(int team, int slot) {
    ASSERT_EQ(0, ReadTeamRoster(1, team));
    TBowlerRec& b = SlotBowler(1, slot);
    b.Set(bowler::FirstName, "VACANT");
    b.Set(bowler::LastName, "");
    b.Set(bowler::IsVacancyRecord, std::uint8_t{1});
    ASSERT_EQ(0, StoreTeamSlot(1));
  }

  // A night's made-up scores of the line-up's dummy mode, in the form of `system`, written
  // into the import folder, which is returned. Each bowler of the four teams is sent.
  fs::path WriteDummyNight(int system) {
    for (int t = 1; t <= 4; ++t) {
      EXPECT_EQ(0, ReadTeamBowlers(1, t));
      for (int j = 1; j <= 2; ++j) {
        SlotBowler(1, j).Set(bowler::CurrentAverage, static_cast<std::int16_t>(140 + 10 * t + j));
        TeamSides()[1].Team.Set(team::NextLineupID[static_cast<std::size_t>(j)], ids[t - 1][j - 1]);
      }
      EXPECT_EQ(0, SaveTeamSlot(1));
    }
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46392});
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(system);
    TScoringSettings& s = ScoringSettings();
    const fs::path lanes = folder.Path() / "lanes", scores = folder.Path() / "scores";
    fs::create_directories(lanes);
    fs::create_directories(scores);
    s.Export_Directory = lanes.string() + "/";
    s.Import_Directory = scores.string() + "/";
    s.Last_Length = 15;
    LeagueSettings().Scoring = TLeagueScoringSettings{};
    LineupRunOptions() = TLineupRunOptions{};
    LineupRunOptions().Random.seed(11);
    LoadScoringSettings(0);
    TLineupExport q;
    q.ExportFolder = lanes;
    q.Dummy = true;
    EXPECT_TRUE(WriteLineupExport(q));
    return scores;
  }

  // Every game that `read` takes from the scores file at `path` is the bowler's stored
  // game; how many it took.
  template <class Read>
  int ExpectGamesStored(const fs::path& path, Read read) {
    int games = 0;
    for (const std::string& line : test::ReadTextLines(path)) {
      TPlayerRec p;
      InitPlayerRecord(p);
      if (!read(line, p)) continue;
      ++games;
      EXPECT_EQ(p.Get(player::GameScore),
                Game(static_cast<std::int16_t>(p.Get(player::BowlerId)), p.Get(player::GameNumber)))
          << line;
    }
    return games;
  }

  TScoringSettings saved_;
};

TEST_F(ImportedScoresStoreTest, BowlersArePlacedGamesStoredAndTheLogSaysWhatNeedsAttention) {
  TurnIntoVacancy(2, 2);
  const std::int16_t vacancy = ids[1][1];
  SetList({
      {0, 1, 1, ids[0][0], 'S', 111, "Team Zero"},  // no team: skipped
      {1, 1, 1, ids[0][0], 'S', 100, "B11 Bowler"},
      {1, 1, 1, ids[0][0], 'S', 200, "B11 Bowler"},  // the last of a place is stored
      {1, 1, 2, ids[0][1], 'S', 150, "B12 Bowler"},
      {1, 2, 1, ids[0][1], 'S', 160, "B12 Bowler"},  // moved to the lane's order, no line
      {1, 2, 2, ids[0][0], 'S', 170, "B11 Bowler"},
      {2, 1, 0, 0, ' ', 0, "Pin Pals"},
      {2, 1, 1, ids[1][0], 'S', 140, "B21 Bowler"},
      {2, 1, 2, 0, 'S', 130, "Jane Newbowler"},      // takes the VACANT slot
      {2, 2, 2, 0, 'S', 135, "Jane Newbowler"},      // and keeps it
      {3, 1, 1, ids[3][0], 'S', 145, "B41 Bowler"},  // another team's bowler is loaned
      {3, 1, 3, 0, 'S', 120, "Nobody Known"},        // no VACANT slot left
      {3, 5, 2, ids[2][0], 'S', 150, "B31 Bowler"},  // beyond the night's games
      {4, 1, 1, ids[3][1], 'A', 99, "B42 Bowler"},   // not the absentee score
  });
  TImportStoreRequest q;
  q.Shift = 1;
  q.AcceptTeamNames = true;
  q.ReorderRosters = true;
  ASSERT_TRUE(StoreImportedScores(q));
  ExpectNoMessages();

  EXPECT_EQ(200, Game(ids[0][0], 1));
  EXPECT_EQ(170, Game(ids[0][0], 2));
  EXPECT_EQ(150, Game(ids[0][1], 1));
  EXPECT_EQ(160, Game(ids[0][1], 2));
  EXPECT_EQ(140, Game(ids[1][0], 1));
  TBowlerRec jane;
  ASSERT_EQ(0, read_any_bowler(vacancy, jane));
  EXPECT_EQ("Jane", jane.Get(bowler::FirstName));
  EXPECT_EQ("Newbowler", jane.Get(bowler::LastName));
  EXPECT_EQ(130, jane.Get(bowler::GameScore[1]));
  EXPECT_EQ(135, jane.Get(bowler::GameScore[2]));
  EXPECT_EQ(145, Game(ids[3][0], 1));
  EXPECT_EQ(0, Game(ids[2][0], 1)) << "nobody's game is put on another bowler";
  ASSERT_EQ(0, ReadTeamByNumber(2));
  EXPECT_EQ("Pin Pals", CurrentTeam().Team.Get(team::Name));
  ASSERT_EQ(0, ReadTeamByNumber(1));
  EXPECT_EQ(ids[0][1], CurrentTeam().Team.Get(team::RosterID[1])) << "the roster as bowled";
  ASSERT_EQ(0, ReadTeamByNumber(0 + 3));
  bool loaned = false;
  for (int s = 1; s <= 12; ++s) loaned |= CurrentTeam().Team.Get(team::RosterID[s]) == ids[3][0];
  EXPECT_TRUE(loaned);

  const TImportCounters& c = ImportCounters();
  EXPECT_EQ(8, c.Stored);
  EXPECT_EQ(3, c.Warnings);
  EXPECT_EQ(2, c.Errors);

  const test::Bytes log = test::ReadBytes(ImportLogPath());
  test::ExpectMatchesGolden(std::string(log.begin(), log.end()), "scoring/import_log.txt");
}

TEST_F(ImportedScoresStoreTest, AKnownBowlerJoinsATeamOnItsVacancyOrAsASubstitute) {
  struct Case {
    const char* name;
    bool vacancy;     // team 2's second slot is a VACANT entry
    bool substitute;  // the bowler has no team
    std::string logged;
  } const kCases[] = {
      {"on the vacancy", true, false, "------> VACANT replaced by B31 Bowler on team 2  Game 1"},
      {"loaned", false, false, "------> Bowler loaned: B31 Bowler now on team 2  Game 1"},
      {"a substitute", false, true, "------> Substitute added: B31 Bowler on team 2  Game 1"},
  };
  int leagues = 0;
  for (const Case& c : kCases) {
    // A league of its own for each case.
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    CreateFourTeamLeague("JOIN" + std::to_string(++leagues));
    FillNumberedBowlers(false);
    if (c.vacancy) TurnIntoVacancy(2, 2);
    if (c.substitute) {
      TLeagueChange change;
      TPlayerRec p;
      ASSERT_TRUE(FillPlayerFromBowlerId(ids[2][0], p, false));
      EXPECT_EQ(0, RemovePlayerFromTeam(p));
      ASSERT_EQ(0, change.Commit());
    }
    const std::int16_t before = ids[1][1];
    SetList({{2, 1, 3, ids[2][0], 'S', 166, "B31 Bowler"}});
    ASSERT_TRUE(StoreImportedScores({})) << c.name;
    const std::vector<std::string> log = test::ReadTextLines(ImportLogPath());
    EXPECT_EQ(c.logged, log.back()) << c.name;
    EXPECT_EQ(166, Game(ids[2][0], 1)) << c.name;
    ASSERT_EQ(0, ReadTeamByNumber(2));
    const TTeamRec& t = CurrentTeam().Team;
    EXPECT_EQ(ids[1][0], t.Get(team::RosterID[1])) << c.name;
    EXPECT_EQ(c.vacancy ? ids[2][0] : before, t.Get(team::RosterID[2])) << c.name;
    EXPECT_EQ(c.vacancy ? 0 : ids[2][0], t.Get(team::RosterID[3])) << c.name;
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[2][0], b));
    EXPECT_EQ(2, b.Get(bowler::TeamNumber)) << c.name;
  }
}

TEST_F(ImportedScoresStoreTest, AFullRosterWithoutAVacancyTakesNoGame) {
  LoadScoringTeam(1, 1);
  // Twelve bowlers on the roster, none of them VACANT.
  for (std::size_t s = 3; s <= 12; ++s) WorkTeams()[1].RosterIds[s] = 900 + static_cast<int>(s);
  TPlayerRec line;
  InitPlayerRecord(line);
  line.Set(player::TeamNumber, std::int16_t{1});
  line.Set(player::GameNumber, std::uint8_t{1});
  line.Set(player::Slot, std::uint8_t{1});
  line.Set(player::BowlerId, std::int32_t{ids[1][0]});
  EXPECT_EQ(kPlacedTeamFull, PlaceImportedBowler(line));
  EXPECT_EQ(ids[0][0], WorkTeams()[1].RosterIds[1]);
  EXPECT_EQ(0, Game(ids[0][0], 1));
}

// Stored from a list: the line is logged and counted, and no bowler of the team gets the
// game.
TEST_F(ImportedScoresStoreTest, AKnownBowlerOnAFullTeamIsLoggedAndTakesNoGame) {
  ASSERT_EQ(0, ReadTeamRoster(1, 2));
  std::vector<std::int16_t> team2{ids[1][0], ids[1][1]};
  for (int s = 3; s <= 12; ++s) {
    team2.push_back(CreateVacantBowler(1, s, 2, ' '));
    TBowlerRec& b = SlotBowler(1, s);
    b.Set(bowler::FirstName, "Extra" + std::to_string(s));
    b.Set(bowler::LastName, "Bowler");
    b.Set(bowler::IsVacancyRecord, std::uint8_t{0});
    TeamSides()[1].Team.Set(team::RosterID[s], team2.back());
  }
  ASSERT_EQ(0, StoreTeamSlot(1));
  SetList({{2, 1, 1, ids[2][0], 'S', 166, "B31 Bowler"}});
  ASSERT_TRUE(StoreImportedScores({}));
  EXPECT_EQ(">>>---> B31 Bowler Unable to add to team 2 Team already has 12 players.  Game 1",
            test::ReadTextLines(ImportLogPath()).back());
  EXPECT_EQ(1, ImportCounters().Warnings);
  EXPECT_EQ(0, ImportCounters().Stored);
  for (const std::int16_t id : team2) EXPECT_EQ(0, Game(id, 1)) << id;
  EXPECT_EQ(0, Game(ids[2][0], 1));
  ASSERT_EQ(0, ReadTeamByNumber(2));
  for (int s = 1; s <= 12; ++s)
    EXPECT_EQ(team2[static_cast<std::size_t>(s - 1)], CurrentTeam().Team.Get(team::RosterID[s]));
}

TEST_F(ImportedScoresStoreTest, ModeZeroErasesOnlyWhatTheFileWillStore) {
  FillNumberedBowlers(true);
  struct Case {
    const char* name;
    int onlyTeam;
    std::vector<TEntry> entries;
    bool team1Erased, team2Erased;
  } const kCases[] = {
      {"every team", 0, {{1, 1, 1, ids[0][0], 'S', 201, "B11 Bowler"}}, true, true},
      {"one team asked", 1, {{1, 1, 1, ids[0][0], 'S', 201, "B11 Bowler"}}, true, false},
      {"another team's lines", 2, {{1, 1, 1, ids[0][0], 'S', 201, "B11 Bowler"}}, false, false},
  };
  for (const Case& c : kCases) {
    FillNumberedBowlers(true);
    SetList(c.entries);
    TImportStoreRequest q;
    q.Mode = 0;
    q.OnlyTeam = c.onlyTeam;
    ASSERT_TRUE(StoreImportedScores(q)) << c.name;
    EXPECT_EQ(c.team1Erased ? 0 : test::kWeekScores[0][1][0], Game(ids[0][1], 1)) << c.name;
    EXPECT_EQ(c.team2Erased ? 0 : test::kWeekScores[1][0][0], Game(ids[1][0], 1)) << c.name;
    const bool stored = c.entries[0].pos > 0 && (c.onlyTeam == 0 || c.onlyTeam == 1);
    EXPECT_EQ(stored ? 201 : test::kWeekScores[0][0][0], Game(ids[0][0], 1)) << c.name;
    const std::vector<std::string> log = test::ReadTextLines(ImportLogPath());
    const bool said = std::find(log.begin(), log.end(),
                                "Any existing scores have been erased prior to importing "
                                "scores.") != log.end();
    EXPECT_EQ(c.team1Erased || c.team2Erased, said) << c.name;
  }
  // An empty list stores nothing.
  ImportDetails().ImportData = {"* summary", "**", "*Team"};
  EXPECT_FALSE(StoreImportedScores({}));
}

// A team's name changes only with the option on, and only by a team record of the list:
// a bowler line without a position is no team record.
TEST_F(ImportedScoresStoreTest, TeamNamesFromTheLanesOnlyWithTheOption) {
  ASSERT_EQ(0, ReadTeamByNumber(2));
  const std::string before = CurrentTeam().Team.Get(team::Name);
  struct Case {
    bool accept;
    bool teamRecord;  // else a bowler line of position 0
    bool renamed;
  } const kCases[] = {
      {false, true, false}, {true, true, true}, {false, false, false}, {true, false, false}};
  for (const Case& c : kCases) {
    ASSERT_EQ(0, ReadTeamByNumber(2));
    CurrentTeam().Team.Set(team::Name, before);
    WriteTeamByNumber();
    SetList({{2, 1, 1, ids[1][0], 'S', 140, "B21 Bowler"}});
    if (c.teamRecord) {
      ImportDetails().ImportData.push_back(Line({2, 1, 0, 0, ' ', 0, "Pin Pals"}));
    } else {
      TEntry bowler{2, 1, 1, ids[1][1], 'S', 150, "LISA YOUNG"};
      std::string line = Line(bowler);
      // The same line with its position left blank.
      line.replace(line.find("\t1\t"), 3, "\t0\t");
      ImportDetails().ImportData.push_back(line);
    }
    // Only a team record is offered as a team to import alone.
    EXPECT_EQ(c.teamRecord ? 2u : 1u, ImportTeamChoices(ImportDetails().ImportData).size());
    TImportStoreRequest q;
    q.AcceptTeamNames = c.accept;
    ASSERT_TRUE(StoreImportedScores(q)) << c.accept << c.teamRecord;
    ASSERT_EQ(0, ReadTeamByNumber(2));
    EXPECT_EQ(c.renamed ? "Pin Pals" : before, CurrentTeam().Team.Get(team::Name))
        << c.accept << c.teamRecord;
    if (!c.teamRecord) {
      const std::vector<std::string> log = test::ReadTextLines(ImportLogPath());
      EXPECT_EQ(0u, log.back().find(">>>---> Bowler not found:  Lane 2  game 1  team 2"))
          << log.back();
    }
  }
}

// Without "Re-order team rosters" the roster keeps the order it was loaded in; with it,
// the order the bowlers bowled in.
TEST_F(ImportedScoresStoreTest, RosterOrderFollowsTheOption) {
  for (const bool reorder : {false, true}) {
    FillNumberedBowlers(false);
    SetList({{1, 1, 1, ids[0][1], 'S', 150, "B12 Bowler"},
             {1, 1, 2, ids[0][0], 'S', 160, "B11 Bowler"}});
    TImportStoreRequest q;
    q.ReorderRosters = reorder;
    ASSERT_TRUE(StoreImportedScores(q));
    ASSERT_EQ(0, ReadTeamByNumber(1));
    const TTeamRec& t = CurrentTeam().Team;
    EXPECT_EQ(reorder ? ids[0][1] : ids[0][0], t.Get(team::RosterID[1])) << reorder;
    EXPECT_EQ(reorder ? ids[0][0] : ids[0][1], t.Get(team::RosterID[2])) << reorder;
    EXPECT_EQ(150, Game(ids[0][1], 1)) << reorder;
    EXPECT_EQ(160, Game(ids[0][0], 1)) << reorder;
    // Each bowler's record knows its place in the roster.
    for (int slot = 1; slot <= 2; ++slot) {
      TBowlerRec b;
      ASSERT_EQ(0, read_any_bowler(t.Get(team::RosterID[slot]), b));
      EXPECT_EQ(slot, b.Get(bowler::RosterPosition)) << reorder << slot;
    }
  }
}

// Games a hand could not enter are not stored: each is logged and counted as an error.
TEST_F(ImportedScoresStoreTest, GamesOutsideTheLeaguesRangeAreRefusedLineByLine) {
  Rules().Set(rules::MaxScore, std::uint16_t{300});
  struct Case {
    int score;
    bool stored;
  } const kCases[] = {{0, true}, {300, true}, {301, false}, {9999, false}, {-300, false}};
  for (const Case& c : kCases) {
    FillNumberedBowlers(true);
    SetList({{1, 1, 1, ids[0][0], 'S', c.score, "B11 Bowler"},
             {1, 1, 2, ids[0][1], 'S', 211, "B12 Bowler"}});
    TImportStoreRequest q;
    q.Mode = 1;
    ASSERT_TRUE(StoreImportedScores(q)) << c.score;
    EXPECT_EQ(c.stored ? c.score : test::kWeekScores[0][0][0], Game(ids[0][0], 1)) << c.score;
    EXPECT_EQ(211, Game(ids[0][1], 1)) << c.score;
    EXPECT_EQ(c.stored ? 0 : 1, ImportCounters().Errors) << c.score;
    if (!c.stored) {
      EXPECT_EQ(">>>---> Score not entered: Lane 1  game 1  S" + std::to_string(c.score) +
                    "   B11 Bowler",
                test::ReadTextLines(ImportLogPath()).back());
    }
  }
}

// A list of which no bowler line fits the league is refused before the week is erased.
TEST_F(ImportedScoresStoreTest, AListThatFitsNoTeamGameOrPositionIsRefused) {
  FillNumberedBowlers(true);
  ScoreImport().CopyName = folder.Path() / "MONDAY__LumenoDesk.S00";
  const test::LeagueFileSet before = test::ReadLeagueFiles(folder.Path() / "MONDAY");
  struct Case {
    const char* name;
    std::vector<TEntry> entries;
  } const kCases[] = {
      {"no such team", {{9, 1, 1, ids[0][0], 'S', 201, "B11 Bowler"}}},
      {"no such game", {{1, 7, 1, ids[0][0], 'S', 201, "B11 Bowler"}}},
      {"no such position", {{1, 1, 13, ids[0][0], 'S', 201, "B11 Bowler"}}},
      {"a team record only", {{1, 1, 0, 0, ' ', 0, "Pin Pals"}}},
  };
  for (const Case& c : kCases) {
    SetList(c.entries);
    TImportStoreRequest q;
    q.Mode = 0;
    EXPECT_FALSE(StoreImportedScores(q)) << c.name;
    ExpectMessages({"The file\r\n" + ScoreImport().CopyName.string() +
                    "\r\nholds no scores for the teams, games and positions of this league. "
                    "Nothing was imported."});
    EXPECT_EQ(before, test::ReadLeagueFiles(folder.Path() / "MONDAY")) << c.name;
  }
}

TEST_F(ImportedScoresStoreTest, TheProcessedMarkOfTheOwnFormat) {
  // 21:07 on October 5, 2004.
  SetClock([] { return 38265 + (21 * 60 + 7) / 1440.0; });
  const fs::path copy = folder.Path() / "MONDAY__LumenoDesk.S00";
  TFixedLine header(200, '?');
  header.Put(1, "11");
  header.Put(90, "N");
  {
    std::ofstream out(copy, std::ios::binary);
    out << header.Str() << "\r\n" << std::string(120, 'x') << "\r\n";
  }
  ScoreImport().CopyName = copy;
  ASSERT_TRUE(MarkScoresFileProcessed());
  const std::vector<std::string> lines = test::ReadTextLines(copy);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ("Y2410 521 7", lines[0].substr(89, 11));
  EXPECT_EQ(header.Str().substr(0, 89), lines[0].substr(0, 89));
  EXPECT_EQ(header.Str().substr(100), lines[0].substr(100));
  EXPECT_EQ(std::string(120, 'x'), lines[1]);
  TScoreFileInfo info;
  ASSERT_TRUE(ReadInterfaceFileHeader(copy, info));
  EXPECT_TRUE(info.Processed);

  // A header too short for the mark, and a missing copy, are left alone.
  {
    std::ofstream out(copy, std::ios::binary);
    out << "11 short\r\n" << std::string(300, 'x') << "\r\n";
  }
  EXPECT_FALSE(MarkScoresFileProcessed());
  EXPECT_EQ("11 short", test::ReadTextLines(copy).at(0));
  ScoreImport().CopyName = folder.Path() / "none.S00";
  EXPECT_FALSE(MarkScoresFileProcessed());
  EXPECT_FALSE(fs::exists(folder.Path() / "none.S00"));
}

TEST_F(ImportedScoresStoreTest, EachSystemsCopyIsMarkedInItsOwnForm) {
  const fs::path copy = folder.Path() / "MONDAY__Lanes.S00";
  ScoreImport().CopyName = copy;
  // Qubica: "Y" in position 7 of a file beginning "00".
  ScoreImport().System = kQubicaSystem;
  test::WriteTextLines(copy, {"000305N" + std::string(30, ' '), " 1 rest"});
  ASSERT_TRUE(MarkScoresFileProcessed());
  EXPECT_EQ('Y', test::ReadTextLines(copy).at(0).at(6));
  // AMF BOSS: field 23 of the first line.
  ScoreImport().System = kAMFBossSystem;
  std::string amf;
  for (int f = 1; f <= 22; ++f) amf += std::to_string(f) + ",";
  amf += "\"N  5\",\"\"";
  test::WriteTextLines(copy, {amf, amf});
  ASSERT_TRUE(MarkScoresFileProcessed());
  const std::vector<std::string> lines = test::ReadTextLines(copy);
  EXPECT_EQ(amf.substr(0, amf.find("\"N")) + "\"Y  5\",\"\"", lines.at(0));
  EXPECT_EQ(amf, lines.at(1));
  ScoreImport().System = 0;
}

TEST_F(ImportedScoresStoreTest, TheLineupsDummyScoresImportedStoreTheSameGames) {
  ScoringSettings().Scoring_Version = "0004";
  const fs::path scores = WriteDummyNight(1);

  ASSERT_TRUE(ReadScoresFile({}));
  TImportStoreRequest store;
  store.Mode = 0;
  ASSERT_TRUE(StoreImportedScores(store));
  ExpectNoMessages();
  EXPECT_EQ(24,
            ExpectGamesStored(scores / "MONDAY.S00", [](const std::string& line, TPlayerRec& p) {
              return line.substr(0, 2) == "15" && ReadScoreLine(line, {'Y', true}, p);
            }));
  EXPECT_EQ(24, ImportCounters().Stored);
  EXPECT_EQ(0, ImportCounters().Errors + ImportCounters().Warnings);
}

// The same through the AK-Micro L.C.S. form: its dummy scores, read by its own line
// reader and stored, are the games it made up.
TEST_F(ImportedScoresStoreTest, TheAKMicroDummyScoresImportedStoreTheSameGames) {
  const fs::path scores = WriteDummyNight(kAKMicroSystem);
  // The night's start and practice are the league's, whatever the file says.
  Rules().Set(rules::LeagueFlags7, lineup_option::AutoStart);
  Rules().Set(rules::ScoringOptionByte, std::uint8_t{7});

  ASSERT_TRUE(ReadScoresFile({}));
  EXPECT_TRUE(ScoreImport().Info.AutomaticStart);
  EXPECT_EQ(7, ScoreImport().Info.PracticeAmount);
  TImportStoreRequest store;
  store.Mode = 0;
  ASSERT_TRUE(StoreImportedScores(store));
  int games = 0;
  TBadIdRange bad;
  for (const fs::directory_entry& e : fs::directory_iterator(scores))
    for (const std::string& line : test::ReadTextLines(e.path())) {
      TPlayerRec p;
      InitPlayerRecord(p);
      if (line.substr(0, 2) != "15" || !ReadAKMicroLine(line, {'N', true}, false, bad, p)) continue;
      ++games;
      EXPECT_EQ(p.Get(player::GameScore),
                Game(static_cast<std::int16_t>(p.Get(player::BowlerId)), p.Get(player::GameNumber)))
          << line;
    }
  EXPECT_GT(games, 0);
  EXPECT_EQ(games, ImportCounters().Stored);
}

// And through AMF BOSS: the files come back under the league's own event code (the one
// its line-up went out under), another event's are left alone, and every bowler is found
// by name.
TEST_F(ImportedScoresStoreTest, TheAMFBossDummyScoresImportedStoreTheSameGames) {
  Rules().Set(rules::ScoringCode, std::array<std::uint8_t, 3>{'E', 'v', '7'});
  const fs::path scores = WriteDummyNight(kAMFBossSystem);
  ASSERT_TRUE(fs::exists(scores / "ev700001.BIF"));
  fs::rename(scores / "ev700001.BIF", scores / "ev700001.bif");
  test::WriteTextLines(scores / "xyz00001.bif",
                       {"0,1,\"B11 BOWLER\",1,1,300,\"N\",0,0,\"1-Team 1\",1,1,3,0,0,0,\"\","
                        "\"\",0,1,0,\"\",\"N  1\",\"\""});

  ASSERT_TRUE(ReadScoresFile(LeagueScoresFileRequest(0)));
  TImportStoreRequest store;
  store.Mode = 0;
  ASSERT_TRUE(StoreImportedScores(store));
  EXPECT_EQ(24,
            ExpectGamesStored(scores / "ev700001.bif", [](const std::string& line, TPlayerRec& p) {
              TScoreTeamLine team;
              TScoreFileInfo info;
              return ReadAMFBossLine(line, p, team, info);
            }));
  EXPECT_EQ(24, ImportCounters().Stored);
  EXPECT_EQ(0, ImportCounters().Errors + ImportCounters().Warnings);
  EXPECT_TRUE(ImportDetails().Unknown.empty());
}

TEST_F(ImportedScoresStoreTest, AStoringRunKilledAtAnyWriteLeavesTheOldWeekOrTheNew) {
  FillNumberedBowlers(true);
  Close_League();
  ClearOpenLeague();
  const fs::path pristine = folder.Path() / "pristine";
  fs::create_directories(pristine);
  auto leagueFiles = [&](const fs::path& from) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(from))
      if (e.is_regular_file()) files.push_back(e.path());
    return files;
  };
  for (const fs::path& f : leagueFiles(folder.Path())) fs::copy_file(f, pristine / f.filename());
  auto layPristine = [&] {
    for (const fs::path& f : leagueFiles(folder.Path())) fs::remove(f);
    for (const fs::path& f : leagueFiles(pristine)) fs::copy_file(f, folder.Path() / f.filename());
  };
  auto open = [&] {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    return Open_League(folder.Path(), "MONDAY", false, false);
  };
  ASSERT_EQ(0, open());
  messages.Take();
  CloseLeagueFiles();
  CloseLeagueMemoFile();

  // The new night: every game 10 pins above the old.
  std::vector<TEntry> entries;
  for (int t = 1; t <= 4; ++t)
    for (int g = 1; g <= 3; ++g)
      for (int j = 1; j <= 2; ++j)
        entries.push_back(
            {t, g, j, ids[t - 1][j - 1], 'S', test::kWeekScores[t - 1][j - 1][g - 1] + 10, "x"});
  SetList(entries);
  TImportStoreRequest q;
  q.Mode = 0;

  int oldWeek = 0, newWeek = 0;
  const int kills = test::ForEachKillPoint(
      layPristine, [&] { return StoreImportedScores(q) ? 0 : 1; },
      [&](int n) {
        const int outcome = test::RunInChild([&] {
          SCOPED_TRACE("killed after write " + std::to_string(n));
          EXPECT_EQ(0, open());
          messages.Take();
          int old = 0, now = 0;
          for (int t = 1; t <= 4; ++t)
            for (int j = 1; j <= 2; ++j)
              for (std::size_t g = 1; g <= 3; ++g) {
                const int score = Game(ids[t - 1][j - 1], g);
                const int before = test::kWeekScores[t - 1][j - 1][g - 1];
                old += score == before;
                now += score == before + 10;
              }
          EXPECT_TRUE(old == 24 || now == 24) << old << " old and " << now << " new games";
          return now == 24 ? 2 : 1;
        });
        oldWeek += outcome == 1;
        newWeek += outcome == 2;
      });
  EXPECT_GT(kills, 5);
  EXPECT_GT(oldWeek, 0);
  EXPECT_GT(newWeek, 0);
}

}  // namespace
}  // namespace nrx
