// The score import on a four-team league: a scores file in the program's own format,
// written by hand from the format's tables, found, copied, read and listed; the file
// names, the headers of every kind, the score sheet field and the saved list read back.
#include "scoring/score_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "compute/pair_work.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/league_settings.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_access.h"
#include "league/records/owner_record.h"
#include "league/rosters/team_sides.h"
#include "scoring/akmicro_format.h"
#include "scoring/import_details.h"
#include "scoring/import_options.h"
#include "scoring/imported_scores_store.h"
#include "scoring/interface_format.h"
#include "scoring/lineup_export.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/scores_file_lines.h"
#include "support/scripted_messages.h"
#include "support/text_lines.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::string OwnHeader() {
  return test::OwnScoresHeader();
}
using test::OwnScoreRecord;
using test::OwnTeamRecord;

// One small night of each format, as the lanes write it: the file's name in the scores
// folder and its lines; the AMF BOSS night goes under the event code "abc".
struct TFormatNight {
  const char* name;
  int system;
  std::string file;
  std::vector<std::string> lines;
  const char* night;  // the date the status shows
};

std::string QubicaGroup(int id, const char* score, const char* name) {
  std::string g =
      (id == 0 ? std::string("  0") : std::to_string(id + 1000).substr(1)) + " " + score + name;
  g.resize(27, ' ');
  return g;
}

std::string AKMicroHeader() {
  TFixedLine ak(248, ' ');
  ak.Put(1, "11");
  ak.Put(3, "0001");
  ak.Text(13, 42, "AK League");
  ak.Num(67, 3, 4);
  ak.Num(70, 1, 2);
  ak.Num(71, 1, 3);
  ak.Num(72, 2, 5);
  ak.Put(76, "04121318 5");
  ak.Put(94, "N");
  return ak.Str();
}

std::string AKMicroTeamRecord(int team, int game, const char* name) {
  TFixedLine l(126);
  l.Put(1, "14");
  l.Text(3, 42, name);
  l.Num(46, 3, team);
  l.Num(81, 1, game);
  return l.Str();
}

std::string AMFLine(const std::string& name, int game, int score, int team = 1, int slot = 1) {
  const std::string t = std::to_string(team);
  return "0," + std::to_string(game) + ",\"" + name + "\",17,1," + std::to_string(score) +
         ",\"N\",150,0,\"" + t + "-Team One\"," + t + "," + std::to_string(slot) +
         ",3,0,0,0,\"Week 5 Tuesday 8:30 PM  Oct 5   Lanes "
         "1-8\",\"TUESDAY MIXED\",0," +
         std::to_string(game) + ",34,\"X_9/8_\",\"N  5  1  8 2004 10  5 8:30 PM\",\"\"";
}

class ScoreImportTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    Program().LeagueDefaults.ScoringSystem = 1;
    TScoringSettings& s = ScoringSettings();
    s = TScoringSettings{};
    scores = folder.Path() / "scores";
    fs::create_directories(scores);
    s.Import_Directory = scores.string() + "/";
    s.Score_Sheet = "N";
    ImportDetails() = TImportDetails{};
    OwnerRecord().Set(owner::InstallationNumber, std::int32_t{4711});
    OwnerRecord().Set(owner::FirstName, "Pat");
    OwnerRecord().Set(owner::LastName, "Lane");
    OwnerRecord().Set(owner::Organisation, "Sunset  Bowl");
  }
  void TearDown() override {
    ScoringSettings() = saved_;
    FourTeamLeagueTest::TearDown();
  }
  fs::path ScoresFile() const { return scores / "MONDAY.S00"; }
  fs::path Copy() const { return folder.Path() / "MONDAY__LumenoDesk.S00"; }
  std::vector<std::string> Records() const {
    const auto& list = ImportDetails().ImportData;
    return list.size() > 3 ? std::vector<std::string>(list.begin() + 3, list.end())
                           : std::vector<std::string>{};
  }

  // The two bowlers of team 1 on `team`'s lanes; the first one's first game `score`.
  std::vector<TFormatNight> Nights(int team = 1, int score = 150) const {
    const int a = ids[0][0], b = ids[0][1];
    const std::string first = std::to_string(score);
    const std::string qubicaTeam = (team < 10 ? " " : "") + std::to_string(team);
    return {
        {"own",
         1,
         "MONDAY.S00",
         {OwnHeader(), OwnTeamRecord(team, 1, 1, "Team One"),
          OwnScoreRecord({team, 1, a, "", "", 'S', score, 1, 1}),
          OwnScoreRecord({team, 2, b, "", "", 'S', 160, 1, 1}), "99"},
         "October 5, 2004"},
        {"Qubica",
         kQubicaSystem,
         "MONDAY.S00",
         {"000305N",
          qubicaTeam + QubicaGroup(a, first.c_str(), "B11 BOWLER") + QubicaGroup(a, "160", "") +
              QubicaGroup(a, "170", ""),
          qubicaTeam + QubicaGroup(b, "140", "B12 BOWLER") + QubicaGroup(b, "145", "") +
              QubicaGroup(b, "130", "")},
         nullptr},
        {"AK-Micro",
         kAKMicroSystem,
         "MONDAY.S00",
         {AKMicroHeader(), AKMicroTeamRecord(team, 1, "Team One"),
          test::AKMicroScoreRecord(team, 1, a, score, 1),
          test::AKMicroScoreRecord(team, 2, b, 160, 1), "99"},
         "December 13, 2004"},
        {"AMF BOSS",
         kAMFBossSystem,
         "abc00001.bif",
         {AMFLine("B11 BOWLER", 1, score, team, 1), AMFLine("B12 BOWLER", 1, 160, team, 2)},
         "October 5, 2004"},
    };
  }
  bool ReadNight(const TFormatNight& n, bool mayDelete = false) {
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(n.system);
    TScoresFileRequest q;
    q.EventCode = "abc";
    q.MayDeleteSource = mayDelete;
    return ReadScoresFile(q);
  }

  TScoringSettings saved_;
  fs::path scores;
};

TEST_F(ScoreImportTest, TheShiftsFileIsCopiedReadListedAndSaved) {
  const std::vector<std::string> file = {
      OwnHeader(),
      OwnTeamRecord(2, 1, 2, "Pin Pals"),
      OwnScoreRecord({2, 2, ids[1][1], "x", "y", 'S', 180, 1, 2}),
      // Known by ID and out of order in the file: listed by team and game.
      OwnScoreRecord({1, 1, ids[0][0], "", "", 'S', 150, 1, 1}),
      // A game of 0 is listed but not counted.
      OwnScoreRecord({1, 2, ids[0][1], "", "", ' ', 0, 1, 1}),
      // Unknown names: the sex tag and the bumpers tag come off the last name.
      OwnScoreRecord({3, 1, 0, "Jane", "Newbowler-W", 'S', 99, 2, 3}),
      OwnScoreRecord({3, 2, 0, "Kid", "Roller-K", 'S', 77, 2, 3}),
      "33Lane 7 is closed tonight",
      "99",
  };
  test::WriteTextLines(ScoresFile(), file);
  const TDateTime now = 38265 + (21 * 60 + 7) / 1440.0;
  SetClock([now] { return now; });
  ASSERT_TRUE(ReadScoresFile({}));
  SetClock({});
  EXPECT_TRUE(fs::exists(ScoresFile())) << "kept: deleting was not allowed";
  EXPECT_EQ(test::ReadTextLines(ScoresFile()), test::ReadTextLines(Copy()));

  const std::vector<std::string>& list = ImportDetails().ImportData;
  ASSERT_GE(list.size(), 3u);
  // Not marked yet: the list is made now.
  EXPECT_EQ(0u, list[0].find("* " + FormatShortDate(38265) + " " + FormatDateTime("tt", now) +
                             "\tLumeno Desk\t"))
      << list[0];
  EXPECT_NE(
      std::string::npos,
      list[0].find("\tMonday Mixers\tWeek 5\tOctober 5, 2004  18:30\t4711\tPat Lane, Sunset Bowl"))
      << list[0];
  EXPECT_EQ("**" + std::string(79, '-'), list[1]);
  EXPECT_EQ("*Team\tGame\tPos\tRec#\tID#\t?\t\tScore\tLane\tName\tScore Sheet\tHDCP\tAve\tBmpr",
            list[2]);
  // Current ball 9 of frame 99: the game is over. A handicap of 0 stands for the basis.
  const std::string blankSheet = "999" + std::string(21, '-');
  const std::vector<std::string> want = {
      "001\t 1\t1\t4\t" + std::to_string(ids[0][0]) + "\t \tS\t150\t1\tB11 Bowler\t" + blankSheet +
          "\t0\t200\tN",
      "001\t 1\t2\t5\t" + std::to_string(ids[0][1]) + "\t \t \t0\t1\tB12 Bowler\t" + blankSheet +
          "\t0\t200\tN",
      "002\t 1\t0\t2\t2\t*\t*\t0\t2\tPin Pals\t" + std::string("abcabcabcabcabcabcabcabcabcabc") +
          "\t0\t0\tN",
      "002\t 1\t2\t3\t" + std::to_string(ids[1][1]) + "\t \tS\t180\t2\tB22 Bowler\t" + blankSheet +
          "\t0\t200\tN",
      "003\t 2\t1\t6\t0\t \tS\t99\t3\tJane Newbowler\t" + blankSheet + "\t0\t200\tN",
      "003\t 2\t2\t7\t0\t \tS\t77\t3\tKid Roller\t" + blankSheet + "\t0\t200\tY",
  };
  EXPECT_EQ(want, Records());

  EXPECT_EQ(4, ScoreImport().ScoresRead);
  EXPECT_EQ(1, ImportDetails().LaneGameCounts[1][1]) << "the 0 is not counted";
  EXPECT_EQ(2, ImportDetails().LaneGameCounts[3][2]);
  const std::vector<std::string> unknown = {"Jane Newbowler\tLane 3", "Kid Roller\tLane 3"};
  EXPECT_EQ(unknown, ImportDetails().Unknown);
  EXPECT_EQ("Lane 7 is closed tonight", ScoreImport().FrontDeskMessage);
  ExpectMessages({"*** Message from Front Desk ***\r\nLane 7 is closed tonight"});

  const fs::path saved = folder.Path() / "MONDAY__LumenoDesk__wk005.S00";
  EXPECT_EQ(saved, ScoreImport().SavedDataName);
  EXPECT_EQ(list, test::ReadTextLines(saved));
  TScoreFileInfo header;
  ASSERT_TRUE(ReadInterfaceFileHeader(saved, header));
  EXPECT_NEAR(now, header.Night, 1e-6) << "the picker shows when the list was made";

  // The saved list, given as a special file, loads unchanged and is not copied.
  ImportDetails().ImportData.clear();
  TScoresFileRequest again;
  again.SpecialFile = saved;
  ASSERT_TRUE(ReadScoresFile(again));
  EXPECT_EQ(test::ReadTextLines(saved), ImportDetails().ImportData);
  EXPECT_FALSE(fs::exists(folder.Path() / "MONDAY_Special.S00"));
}

// The Qubica file: a header and lines of game groups, the lanes' IDs kept, others found by
// name; the AMF BOSS files of the event merged into one copy, every ID found by name.
TEST_F(ScoreImportTest, QubicaAndAMFBossFilesReadThroughTheirOwnReaders) {
  auto group = [](int id, const char* score, const char* name) {
    std::string g =
        (id == 0 ? std::string("  0") : std::to_string(id + 1000).substr(1)) + " " + score + name;
    g.resize(27, ' ');
    return g;
  };
  Program().LeagueDefaults.ScoringSystem = kQubicaSystem;
  test::WriteTextLines(ScoresFile(),
                       {"000305N",
                        " 1" + group(ids[0][0], "150", "B11 BOWLER") + group(ids[0][0], "160", "") +
                            group(ids[0][0], "170", ""),
                        " 1" + group(0, "140", "B12 BOWLER") + group(0, "  0", "B12 BOWLER") +
                            group(0, "130", "B12 BOWLER")});
  ASSERT_TRUE(ReadScoresFile({}));
  EXPECT_EQ(5, ScoreImport().Info.Week);
  EXPECT_TRUE(fs::exists(folder.Path() / "MONDAY__Qubica.S00"));
  std::vector<std::string> got;
  for (const std::string& line : Records()) got.push_back(line.substr(0, line.find("\tB1")));
  const std::string a = std::to_string(ids[0][0]), b = std::to_string(ids[0][1]);
  const std::vector<std::string> want = {
      "001\t 1\t1\t2\t" + a + "\t \tS\t150\t1", "001\t 1\t2\t3\t" + b + "\t \tS\t140\t1",
      "001\t 2\t1\t2\t" + a + "\t \tS\t160\t1", "001\t 2\t2\t3\t" + b + "\t \t \t0\t1",
      "001\t 3\t1\t2\t" + a + "\t \tS\t170\t1", "001\t 3\t2\t3\t" + b + "\t \tS\t130\t1",
  };
  EXPECT_EQ(want, got);
  EXPECT_TRUE(ImportDetails().Unknown.empty());

  Program().LeagueDefaults.ScoringSystem = kAMFBossSystem;
  auto amf = [](const std::string& name, int game, int score) {
    return "0," + std::to_string(game) + ",\"" + name + "\",17,3," + std::to_string(score) +
           ",\"N\",150,0,\"2-Pin Pals\",2,2,3,0,0,0,\"Week 5 Tuesday 8:30 PM  Oct 5   Lanes "
           "1-8\",\"TUESDAY MIXED\",0," +
           std::to_string(game) + ",34,\"X_9/8_\",\"N  5  1  8 2004 10  5 8:30 PM\",\"\"";
  };
  test::WriteTextLines(scores / "abc00001.bif", {amf("B22 BOWLER", 1, 187)});
  test::WriteTextLines(scores / "abc00002.bif", {amf("B22 BOWLER", 2, 201)});
  test::WriteTextLines(scores / "xyz00001.bif", {amf("B21 BOWLER", 1, 99)});
  TScoresFileRequest q;
  q.EventCode = "abc";
  ASSERT_TRUE(ReadScoresFile(q));
  EXPECT_EQ(2u, test::ReadTextLines(folder.Path() / "MONDAY__AMFBOSS.S00").size());
  EXPECT_TRUE(fs::exists(scores / "abc00001.bif")) << "kept: deleting was not allowed";
  const std::string c = std::to_string(ids[1][1]);
  const std::vector<std::string> records = Records();
  ASSERT_EQ(4u, records.size());
  EXPECT_EQ(0u, records[0].find("002\t 1\t0\t1\t2\t*\t*\t0\t3\tPin Pals\t")) << records[0];
  EXPECT_EQ(0u, records[1].find("002\t 1\t2\t1\t" + c + "\t \tS\t187\t3\tB22 BOWLER\t"))
      << records[1];
  EXPECT_EQ(0u, records[3].find("002\t 2\t2\t2\t" + c + "\t \tS\t201\t3\tB22 BOWLER\t"))
      << records[3];
  // The first line tells the night: its week names the saved list.
  const TScoreFileInfo& info = ScoreImport().Info;
  EXPECT_EQ("TUESDAY MIXED", info.LeagueName);
  EXPECT_EQ(5, info.Week);
  EXPECT_EQ(8, info.LaneCount);
  EXPECT_EQ(2004, info.Year);
  EXPECT_EQ(10, info.Month);
  EXPECT_EQ(5, info.Day);
  EXPECT_EQ(20, info.Hour);
  EXPECT_EQ(30, info.Minute);
  EXPECT_EQ(folder.Path() / "MONDAY__AMFBOSS__wk005.S00", ScoreImport().SavedDataName);

  // An event code of no letters or digits merges no file of any event.
  fs::remove(folder.Path() / "MONDAY__AMFBOSS.S00");
  q.EventCode = "/.";
  EXPECT_FALSE(ReadScoresFile(q));
  EXPECT_FALSE(fs::exists(folder.Path() / "MONDAY__AMFBOSS.S00"));
}

TEST_F(ScoreImportTest, TheFrontDesksFileGoesOnlyWhenTheUserSaysSo) {
  struct Case {
    int answer;
    bool debug, kept;
  } const kCases[] = {
      {kResultYes, false, false}, {kResultNo, false, true}, {kResultYes, true, true}};
  for (const Case& c : kCases) {
    test::WriteTextLines(ScoresFile(), {OwnHeader(), "99"});
    Program().DebugMode = c.debug;
    messages.Answer(c.answer);
    TScoresFileRequest q;
    q.MayDeleteSource = true;
    ASSERT_TRUE(ReadScoresFile(q));
    ExpectMessages(
        {"Is the event finished so the scores file may be DELETED from the front desk "
         "computer?"});
    EXPECT_EQ(c.kept, fs::exists(ScoresFile())) << c.answer << c.debug;
    EXPECT_TRUE(fs::exists(Copy()));
  }
  Program().DebugMode = false;
}

TEST_F(ScoreImportTest, TheLeaguesOptionsMakeTheRequest) {
  struct Case {
    int system;
    std::int32_t options;
    bool ignoreIds, nicknames;
  } const kCases[] = {
      {1, 0, false, false},
      {1, import_option::IgnoreIdNumbers, true, false},
      {1, lineup_option::Nicknames, false, true},
      {kAMFBossSystem, 0, true, false},
  };
  for (const Case& c : kCases) {
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(c.system);
    Rules().Set(rules::LeagueFlags7, c.options);
    const TScoresFileRequest q = LeagueScoresFileRequest(2);
    EXPECT_EQ(2, q.Shift);
    EXPECT_EQ(c.ignoreIds, q.IgnoreIds) << c.system << " " << c.options;
    EXPECT_EQ(c.nicknames, q.UseNicknames) << c.system << " " << c.options;
  }
}

TEST_F(ScoreImportTest, IdsOutsideTheLeagueAreReportedAsARange) {
  test::WriteTextLines(ScoresFile(),
                       {OwnHeader(), OwnScoreRecord({1, 1, 900, "A", "B", 'S', 150, 1, 1}),
                        OwnScoreRecord({1, 2, 950, "C", "D", 'S', 150, 1, 1})});
  ASSERT_TRUE(ReadScoresFile({}));
  ExpectMessages(
      {"Bowler ID numbers were found in the import which are out of the range of bowlers for "
       "this event.\r\n>>>---> Bad bowler ID range = 900 thru 950 <---<<<\r\nCorrupted files may "
       "have caused this serious error!"});
  EXPECT_EQ(2u, Records().size()) << "the lines are still listed";
}

TEST_F(ScoreImportTest, ForeignOrMissingFilesReadNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // empty: no file at all
  } const kCases[] = {
      {"no file", {}},
      {"another system's file", {"1,\"N\",xyz"}},
      {"another program's file", {"hello there", "15 1"}},
  };
  for (const Case& c : kCases) {
    std::error_code ec;
    fs::remove(ScoresFile(), ec);
    fs::remove(Copy(), ec);
    if (!c.lines.empty()) test::WriteTextLines(ScoresFile(), c.lines);
    EXPECT_FALSE(ReadScoresFile({})) << c.name;
    EXPECT_TRUE(ImportDetails().ImportData.empty()) << c.name;
    if (!c.lines.empty()) {
      const auto shown = messages.Take();
      ASSERT_EQ(1u, shown.size()) << c.name;
      EXPECT_EQ("The file\r\n" + Copy().string() +
                    "\r\nis damaged or too short and could not be read. It has been left as it is.",
                shown[0].Message)
          << c.name;
    }
    messages.Take();
  }
  // No scoring system: nothing is looked for.
  Program().LeagueDefaults.ScoringSystem = 0;
  fs::remove(Copy());
  test::WriteTextLines(ScoresFile(), {OwnHeader()});
  EXPECT_FALSE(ReadScoresFile({}));
  EXPECT_FALSE(fs::exists(Copy()));
}

TEST_F(ScoreImportTest, TheSavedListIsNamedByTheWeek) {
  EXPECT_EQ(fs::path("/l/LEAGUE__XX__wk005.S01"), SavedImportDataName("/l/LEAGUE__XX.S01", 5));
  EXPECT_EQ(fs::path("/l/A__wk123.S00"), SavedImportDataName("/l/A.S00", 123));
}

TEST_F(ScoreImportTest, HeadersOfEveryKind) {
  TFixedLine ak(248, ' ');
  ak.Put(1, AKMicroHeader());
  ak.Num(67, 3, 12);
  ak.Num(70, 1, 4);
  ak.Num(71, 1, 3);
  ak.Num(72, 2, 7);
  ak.Put(76, "04121318 5");
  ak.Put(89, "Y");
  ak.Put(94, "Y");
  ak.Put(160, "2410 521 7");
  ak.Put(105, "8");
  std::string processedOwn = OwnHeader();
  processedOwn.replace(89, 11, "Y2410 521 7");
  struct Case {
    std::string line;
    bool known;
    const char* kind;
    const char* league;
    int week, games;
    TDateTime night, processedAt;
  } const kCases[] = {
      {OwnHeader(), true, "Scores", "Monday Mixers", 5, 3, 38265 + 18.5 / 24, 0},
      {" 1" + OwnHeader().substr(2), true, "Export", "Monday Mixers", 5, 3, 38265 + 18.5 / 24, 0},
      {processedOwn, true, "Scores", "Monday Mixers", 5, 3, 38265 + 18.5 / 24,
       38265 + (21 * 60 + 7) / 1440.0},
      {ak.Str(), true, "AK Micro", "AK League", 7, 3, 38334 + (18 * 60 + 5) / 1440.0,
       38265 + (21 * 60 + 7) / 1440.0},
      {"1,\"N\",xyz", true, "AMF", "", 0, 0, 0, 0},
      {"* 10/05/04 21:07:00\tSystem\tSaved League\tWeek 5", true, "Pre-Processed", "Saved League",
       0, 0, 38265 + (21 * 60 + 7) / 1440.0, 0},
      {"* 10/05/04 9:07:30 PM\tSystem\tSaved League", true, "Pre-Processed", "Saved League", 0, 0,
       38265 + (21 * 60 + 7.5) / 1440.0, 0},
      {"* 13/45/04 21:07:00\tSystem\tSaved League", true, "Pre-Processed", "Saved League", 0, 0, 0,
       0},
      {"* 10/05/04 late\tSystem\tSaved League", true, "Pre-Processed", "Saved League", 0, 0, 0, 0},
      {"hello", false, "", "", 0, 0, 0, 0},
  };
  const fs::path path = folder.Path() / "header.txt";
  for (const Case& c : kCases) {
    test::WriteTextLines(path, {c.line, "99"});
    TScoreFileInfo info;
    EXPECT_EQ(c.known, ReadInterfaceFileHeader(path, info)) << c.line;
    EXPECT_EQ(c.kind, info.Kind) << c.line;
    EXPECT_EQ(c.league, info.LeagueName) << c.line;
    EXPECT_EQ(c.week, info.Week) << c.line;
    EXPECT_EQ(c.games, info.Games) << c.line;
    EXPECT_NEAR(c.night, info.Night, 1e-6) << c.line;
    EXPECT_EQ(c.processedAt != 0, info.Processed) << c.line;
    EXPECT_NEAR(c.processedAt, info.ProcessedAt, 1e-6) << c.line;
  }
  TScoreFileInfo info;
  EXPECT_FALSE(ReadInterfaceFileHeader(folder.Path() / "missing.txt", info));
}

TEST_F(ScoreImportTest, TheScoreSheetFieldAndTheSheetsReadBack) {
  TPlayerRec rec;
  InitPlayerRecord(rec);
  rec.Set(player::SheetNumber1, std::uint8_t{5});
  rec.Set(player::SheetNumber2, std::uint8_t{1});
  struct Ball {
    std::size_t frame, ball;
    std::int32_t word;
    std::uint8_t count;
    char shown;
  } const kBalls[] = {
      {1, 0, 0x8000 | 10, 10, 'J'},         // a strike
      {2, 0, 0x8000 | 0x4000 | 7, 7, 'W'},  // a split
      {2, 1, 0x8000 | 0x2000 | 1, 1, 'a'},  // edited
      {3, 0, 0x8800, 0, 'L'},               // a foul
      {3, 1, 0x900A, 10, 'K'},              // a strike by rule
      {10, 2, 0x8000, 0, '@'},              // a thrown ball taking nothing
  };
  for (const Ball& b : kBalls) {
    rec.Set(player::FrameBall(b.frame)[b.ball], b.word);
    rec.Set(player::FrameCount(b.frame)[b.ball], b.count);
  }
  const std::string field = ScoreSheetField(rec);
  ASSERT_EQ(24u, field.size());
  EXPECT_EQ("105J-WaLK" + std::string(14, '-') + "@", field);
  for (const Ball& b : kBalls) {
    std::int32_t word = 0;
    std::uint8_t count = 0;
    ScoreSheetBall(b.shown, word, count);
    EXPECT_EQ(b.word, word) << b.shown;
    if (b.shown != 'K' && b.shown != 'L') {
      EXPECT_EQ(b.count, count) << b.shown;
    }
  }

  // Saved lines of team 2, game 1 go to record 1 of the work team of their position.
  rec.Set(player::TeamNumber, std::int16_t{2});
  rec.Set(player::GameNumber, std::uint8_t{1});
  rec.Set(player::Slot, std::uint8_t{3});
  rec.Set(player::BowlerId, std::int32_t{ids[1][0]});
  rec.Set(player::GameCode, 'S');
  rec.Set(player::GameScore, std::int16_t{123});
  rec.Set(player::Lane, std::uint8_t{2});
  rec.Set(player::FullName, "Mary Q. Public");
  TPlayerRec other = rec;
  other.Set(player::GameNumber, std::uint8_t{2});
  const fs::path saved = folder.Path() / "saved.S00";
  test::WriteTextLines(
      saved, {"* x", "**", "*Team", ImportBowlerLine(rec, 9), ImportBowlerLine(other, 10)});
  InitPlayerRecord(BlockPlayer(3, 1));
  ASSERT_TRUE(ReadScoreSheets(saved, 2, 1));
  const TPlayerRec& got = BlockPlayer(3, 1);
  EXPECT_EQ("Mary", got.Get(player::FirstName));
  EXPECT_EQ("Q", got.Get(player::MiddleInitial));
  EXPECT_EQ("Public", got.Get(player::LastName));
  EXPECT_EQ(123, got.Get(player::GameScore));
  EXPECT_EQ(1, got.Get(player::GameNumber));
  EXPECT_EQ(5, got.Get(player::SheetNumber1));
  EXPECT_EQ(1, got.Get(player::SheetNumber2));
  for (const Ball& b : kBalls) EXPECT_EQ(b.word, got.Get(player::FrameBall(b.frame)[b.ball]));
  EXPECT_FALSE(ReadScoreSheets(folder.Path() / "none.S00", 2, 1));
}

// The sample game 183 (X, 7/, 9-, X, X, 81, 6/, X, 9/, X72) with its thrown zero written
// "-", in the frame columns of the program's own score line and of AK-Micro's.
TEST_F(ScoreImportTest, TheSampleGameReadsTheSameAtBothWidths) {
  struct Ball {
    int pins;  // -1: not thrown
  };
  const std::vector<std::vector<int>> frames = {{10, -1}, {7, 3}, {9, 0},   {10, -1}, {10, -1},
                                                {8, 1},   {6, 4}, {10, -1}, {9, 1},   {10, 7, 2}};
  const int running[] = {20, 39, 48, 76, 95, 104, 124, 144, 164, 183};
  // A thrown ball: its pin count in the first character ("-" for none), the thrown flag
  // in the second.
  auto ball = [](int pins) {
    if (pins < 0) return std::string("--");
    return std::string(1, pins == 0 ? '-' : static_cast<char>('0' + pins)) + '\x80';
  };
  for (const TFrameColumns& columns : {kOwnFrameColumns, kAKMicroFrameColumns}) {
    SCOPED_TRACE(columns.First);
    TFixedLine line(254);
    for (std::size_t f = 1; f <= 10; ++f) {
      const std::size_t at = columns.First + columns.Stride * (f - 1);
      std::string balls;
      for (std::size_t b = 0; b < 3; ++b)
        balls += ball(b < frames[f - 1].size() ? frames[f - 1][b] : -1);
      line.Put(at, balls);
      line.Num(at + 6, columns.ScoreWidth, running[f - 1]);
    }
    TPlayerRec rec;
    InitPlayerRecord(rec);
    ReadScoreFrames(line.Str(), columns, 'Y', rec);
    for (std::size_t f = 1; f <= 10; ++f) {
      EXPECT_EQ(running[f - 1], rec.Get(player::FrameScore(f))) << f;
      for (std::size_t b = 0; b < frames[f - 1].size(); ++b)
        EXPECT_EQ(std::max(frames[f - 1][b], 0), rec.Get(player::FrameCount(f)[b])) << f << b;
    }
    rec.Set(player::SheetNumber1, std::uint8_t{99});
    rec.Set(player::SheetNumber2, std::uint8_t{9});
    EXPECT_EQ("999J-GCI@J-J-HAFDJ-IAJGB", ScoreSheetField(rec));
  }
}

// A file cut mid-line is refused whole, with its name, before anything is listed or the
// front desk's file goes; one with CR-only line ends, or without trailing blanks, reads as
// the same night.
TEST_F(ScoreImportTest, ACutFileIsRefusedAndCROnlyLineEndsReadTheSame) {
  for (const TFormatNight& n : Nights()) {
    SCOPED_TRACE(n.name);
    const fs::path file = scores / n.file;
    test::WriteTextLines(file, n.lines);
    ASSERT_TRUE(ReadNight(n));
    const std::vector<std::string> whole = Records();
    ASSERT_FALSE(whole.empty());

    std::string text;
    for (const std::string& line : n.lines) text += line + "\r";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(ReadNight(n));
    EXPECT_EQ(whole, Records()) << "CR-only";
    messages.Take();

    // Lines whose trailing blanks the lanes left off are whole.
    std::vector<std::string> trimmed = n.lines;
    for (std::string& line : trimmed) line.erase(line.find_last_not_of(' ') + 1);
    test::WriteTextLines(file, trimmed);
    ASSERT_TRUE(ReadNight(n));
    EXPECT_EQ(whole, Records()) << "trimmed";
    messages.Take();

    // Cut in the middle of the last bowler's line.
    std::string cut;
    for (std::size_t i = 0; i + 1 < n.lines.size(); ++i) cut += n.lines[i] + "\r\n";
    const std::string& last = n.lines.back() == "99" ? n.lines[n.lines.size() - 2] : n.lines.back();
    if (n.lines.back() == "99") cut.resize(cut.size() - last.size() - 2);
    cut += last.substr(0, last.size() / 2);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << cut;
    messages.Answer(kResultYes);
    EXPECT_FALSE(ReadNight(n, true));
    const fs::path copy = ScoreImport().CopyName;
    ExpectMessages({"The file\r\n" + copy.string() +
                    "\r\nis damaged or too short and could not be read. It has been left as it "
                    "is."});
    messages.Take();
    EXPECT_TRUE(ImportDetails().ImportData.empty());
    EXPECT_TRUE(fs::exists(file)) << "the front desk's file stays";
    EXPECT_EQ(cut, test::ReadText(file));
    fs::remove(file);
  }
}

// The saved list of an import, cut short, is refused as a whole too.
TEST_F(ScoreImportTest, ASavedListCutShortIsRefused) {
  const TFormatNight n = Nights().front();
  test::WriteTextLines(scores / n.file, n.lines);
  ASSERT_TRUE(ReadNight(n));
  const fs::path saved = ScoreImport().SavedDataName;
  const std::string text = test::ReadText(saved);
  struct Case {
    const char* name;
    std::size_t keep;
  } const kCases[] = {{"mid-line", text.size() - 10},
                      {"without its last line end", text.size() - 2}};
  for (const Case& c : kCases) {
    const fs::path special = folder.Path() / "picked.S00";
    std::ofstream(special, std::ios::binary | std::ios::trunc) << text.substr(0, c.keep);
    TScoresFileRequest q;
    q.SpecialFile = special;
    EXPECT_FALSE(ReadScoresFile(q)) << c.name;
    ExpectMessages({"The file\r\n" + special.string() +
                    "\r\nis damaged or too short and could not be read. It has been left as it "
                    "is."});
    EXPECT_TRUE(ImportDetails().ImportData.empty()) << c.name;
  }
}

// The status shows the night the file was written for, in every format.
TEST_F(ScoreImportTest, TheFilesNightForEveryFormat) {
  for (const TFormatNight& n : Nights()) {
    SCOPED_TRACE(n.name);
    test::WriteTextLines(scores / n.file, n.lines);
    ASSERT_TRUE(ReadNight(n));
    const std::string want =
        n.night != nullptr ? std::string(n.night) : FormatDateTime("mmmm d, yyyy", GetWeekDate(5));
    EXPECT_EQ(want, FormatDateTime("mmmm d, yyyy", ScoreImport().Info.Night));
    fs::remove(scores / n.file);
  }
}

// Kept at the front desk (No to the question), a processed file reads as processed again.
TEST_F(ScoreImportTest, AKeptFileKeepsItsMark) {
  for (const TFormatNight& n : Nights()) {
    if (n.system == kAMFBossSystem) continue;  // its files go without a question
    SCOPED_TRACE(n.name);
    test::WriteTextLines(scores / n.file, n.lines);
    messages.Answer(kResultNo);
    ASSERT_TRUE(ReadNight(n, true));
    messages.Take();
    EXPECT_FALSE(ScoreImport().Info.Processed);
    ASSERT_TRUE(MarkScoresFileProcessed());
    ASSERT_TRUE(ReadNight(n));
    EXPECT_TRUE(ScoreImport().Info.Processed);
    fs::remove(scores / n.file);
  }
}

// The lanes' team name is taken only with the option on, and only from a team record: a
// bowler's line without a position renames nothing, in every format that sends teams.
TEST_F(ScoreImportTest, TeamNamesFromTheLanesInEveryFormat) {
  ASSERT_EQ(0, ReadTeamByNumber(1));
  const std::string before = CurrentTeam().Team.Get(team::Name);
  ASSERT_NE("Team One", before);
  for (const TFormatNight& n : Nights()) {
    if (n.system == kQubicaSystem) continue;  // no team records
    for (const bool accept : {false, true})
      for (const bool blankSlot : {false, true}) {
        SCOPED_TRACE(std::string(n.name) + (accept ? " accepted" : "") +
                     (blankSlot ? " blank slot" : ""));
        ASSERT_EQ(0, ReadTeamByNumber(1));
        CurrentTeam().Team.Set(team::Name, before);
        WriteTeamByNumber();
        std::vector<std::string> lines = n.lines;
        if (blankSlot) {
          // The team record gone, a bowler line without a position in its place.
          const int b = ids[0][1];
          for (std::string& line : lines) {
            if (n.system == 1 && line.substr(0, 2) == "14")
              line = OwnScoreRecord({1, 0, b, "Lisa", "Young", 'S', 160, 1, 1});
            if (n.system == kAKMicroSystem && line.substr(0, 2) == "14")
              line = test::AKMicroScoreRecord(1, 0, b, 160, 1);
          }
          if (n.system == kAMFBossSystem) {
            // Lines without the team's name send no team; the second has no position.
            lines[1] = AMFLine("LISA YOUNG", 1, 160);
            for (std::size_t i = 0; i < lines.size(); ++i)
              lines[i].replace(lines[i].find("\"1-Team One\",1,1,"), 18,
                               i == 1 ? "\"\",1,0," : "\"\",1,1,");
          }
        }
        test::WriteTextLines(scores / n.file, lines);
        ASSERT_TRUE(ReadNight(n));
        TImportStoreRequest q;
        q.AcceptTeamNames = accept;
        ASSERT_TRUE(StoreImportedScores(q));
        messages.Take();
        ASSERT_EQ(0, ReadTeamByNumber(1));
        EXPECT_EQ(accept && !blankSlot ? "Team One" : before, CurrentTeam().Team.Get(team::Name));
        fs::remove(scores / n.file);
      }
  }
}

// Read whole, a file that fits no team of the league is refused before the week's games
// are erased; a game no hand could enter is left out with an error, the others stored.
TEST_F(ScoreImportTest, NoTeamOfTheLeagueOrGamesOutOfRangeInEveryFormat) {
  FillNumberedBowlers(true);
  auto leagueFiles = [this] {
    test::LeagueFileSet files = test::ReadLeagueFiles(folder.Path() / "MONDAY");
    // The scoring system's copies beside the league are not league files.
    std::erase_if(files, [](const auto& f) { return f.first.find("__") != std::string::npos; });
    return files;
  };
  for (const TFormatNight& n : Nights(9)) {
    SCOPED_TRACE(n.name);
    test::WriteTextLines(scores / n.file, n.lines);
    ASSERT_TRUE(ReadNight(n));
    const test::LeagueFileSet before = leagueFiles();
    TImportStoreRequest q;
    q.Mode = 0;
    EXPECT_FALSE(StoreImportedScores(q));
    ExpectMessages({"The file\r\n" + ScoreImport().CopyName.string() +
                    "\r\nholds no scores for the teams, games and positions of this league. "
                    "Nothing was imported."});
    EXPECT_EQ(before, leagueFiles());
    fs::remove(scores / n.file);
  }
  for (const TFormatNight& n : Nights(1, 999)) {
    SCOPED_TRACE(n.name);
    test::WriteTextLines(scores / n.file, n.lines);
    ASSERT_TRUE(ReadNight(n));
    TImportStoreRequest q;
    q.Mode = 1;
    ASSERT_TRUE(StoreImportedScores(q));
    EXPECT_EQ(1, ImportCounters().Errors);
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
    EXPECT_EQ(test::kWeekScores[0][0][0], b.Get(bowler::GameScore[1]));
    ASSERT_EQ(0, read_any_bowler(ids[0][1], b));
    EXPECT_EQ(n.system == kQubicaSystem ? 140 : 160, b.Get(bowler::GameScore[1]));
    fs::remove(scores / n.file);
  }
}

// The line-up tells the lanes to answer in a lower-case name.
TEST_F(ScoreImportTest, AReplyFileInLowerCaseIsImported) {
  const TFormatNight n = Nights().front();
  test::WriteTextLines(scores / "MONDAY.s00", n.lines);
  ASSERT_TRUE(ReadNight(n));
  EXPECT_EQ(2u, Records().size() - 1);
  EXPECT_EQ(scores / "MONDAY.s00", ScoreImport().CurrentFile);
}

}  // namespace
}  // namespace nrx
