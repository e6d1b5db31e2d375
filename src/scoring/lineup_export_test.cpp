// The line-up export of a four-team league (lanes 1-4, one shift, three games) against
// files written by hand from the interface format's tables, and its parts: the field
// builder, the file names, the lane rotation, the bowler file and the dummy scores.
#include "scoring/lineup_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/file_names.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_settings.h"
#include "league/rosters/team_sides.h"
#include "scoring/akmicro_format.h"
#include "scoring/amf_boss_format.h"
#include "scoring/import_details.h"
#include "scoring/interface_format.h"
#include "scoring/lane_rotation.h"
#include "scoring/qubica_format.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "scoring/scoring_settings.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  const test::Bytes bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class LineupExportTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    saved_ = ScoringSettings();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    // Each team sends its two bowlers; the night is Tuesday 5 January 2027 at 7 pm.
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamBowlers(1, t));
      for (int j = 1; j <= 2; ++j) {
        TBowlerRec& b = SlotBowler(1, j);
        b.Set(bowler::CurrentAverage, static_cast<std::int16_t>(140 + 10 * t + j));
        b.Set(bowler::CurrentHandicap, static_cast<std::int16_t>(40 - 10 * t + j));
        TeamSides()[1].Team.Set(team::NextLineupID[static_cast<std::size_t>(j)], ids[t - 1][j - 1]);
      }
      ASSERT_EQ(0, SaveTeamSlot(1));
    }
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46392});
    Rules().Set(rules::BowlingTime, 19.0 / 24.0);
    Program().LeagueDefaults.ScoringSystem = 1;
    TScoringSettings& s = ScoringSettings();
    s = TScoringSettings{};
    lanes = folder.Path() / "lanes";
    scores = folder.Path() / "scores";
    fs::create_directories(lanes);
    fs::create_directories(scores);
    s.Export_Directory = lanes.string() + "/";
    s.Import_Directory = scores.string() + "/";
    s.Scoring_Version = "0004";
    s.Last_Length = 15;
    LeagueSettings().Scoring = TLeagueScoringSettings{};
    LineupRunOptions() = TLineupRunOptions{};
    LineupRunOptions().Random.seed(7);
    InterfaceFiles() = TInterfaceFiles{};
    ImportDetails() = TImportDetails{};
    LoadScoringSettings(0);
  }
  void TearDown() override {
    ScoringSettings() = saved_;
    FourTeamLeagueTest::TearDown();
  }
  TLineupExport Request() const {
    TLineupExport q;
    q.ExportFolder = lanes;
    return q;
  }
  // The golden with the places that differ from run to run filled in.
  std::vector<std::string> Golden(const std::string& name) const {
    std::string text = ReadAll(fs::path(NRX_TEST_DATA_DIR) / "scoring" / name);
    auto fill = [&text](const std::string& mark, const std::string& value) {
      for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
        text.replace(at, mark.size(), value);
    };
    fill("{PROGRAM}", Program().ProgramFileStem.string());
    fill("{LEAGUES}", OpenLeague().LeaguePath.parent_path().string());
    fill("{VERSION}", ProgramVersionText());
    return Lines(text);
  }

  TScoringSettings saved_;
  fs::path lanes, scores;
};

void ExpectLines(const std::vector<std::string>& want, const std::vector<std::string>& got,
                 const std::string& name) {
  ASSERT_EQ(want.size(), got.size()) << name;
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(want[i], got[i]) << name << " line " << i + 1;
}

TEST_F(LineupExportTest, TheFilesMatchTheHandWrittenOnes) {
  ASSERT_TRUE(WriteGenericExport(Request()));
  const std::vector<std::string> v4 = Lines(ReadAll(lanes / "MONDAY.r00"));
  ExpectLines(Golden("lineup_v4.r00"), v4, "version 4");
  EXPECT_EQ(200u, v4.at(0).size());
  ExpectLines(Golden("bowlers.b00"), Lines(ReadAll(lanes / "MONDAY.b00")), "bowler file");
  EXPECT_EQ(lanes / "MONDAY.r00", InterfaceFiles().Current);
  EXPECT_EQ(
      (std::vector<std::string>{"------------------------------", (lanes / "MONDAY.s00").string(),
                                (lanes / "MONDAY.r00").string(), (lanes / "MONDAY.b00").string()}),
      ImportDetails().Files);

  ScoringSettings().Scoring_Version = "3";
  ASSERT_TRUE(WriteGenericExport(Request()));
  const std::vector<std::string> v3 = Lines(ReadAll(lanes / "MONDAY.r00"));
  ExpectLines(Golden("lineup_v3.r00"), v3, "version 3");
  EXPECT_EQ(193u, v3.at(0).size());
  EXPECT_EQ('N', v3.at(0).back());
  // Nothing but the three files: the temporary ones are gone.
  int written = 0;
  for (const auto& e : fs::directory_iterator(lanes)) written += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(2, written);
}

TEST_F(LineupExportTest, HeaderOptionsAndMessages) {
  using namespace lineup_option;
  struct Case {
    std::int32_t options;
    std::size_t pos;
    const char* want;
  } const kCases[] = {
      {0, 163, "----------"},
      {Strike369, 163, "--X--X--X-"},
      {EightPin, 161, "8"},
      {NinePin, 161, "9"},
      {SpeedBowling, 173, "Y"},
      {SpeedBowling, 161, "0"},
      {SplitsAsStrikes, 162, "Y"},
      {FoulLights, 149, "Y"},
      {AutoStart | FoulLights, 141, "Y"},
  };
  for (const Case& c : kCases) {
    TLineupExport q = Request();
    q.Options = c.options;
    ASSERT_TRUE(WriteGenericExport(q));
    const std::string header = Lines(ReadAll(lanes / "MONDAY.r00")).at(0);
    EXPECT_EQ(c.want, header.substr(c.pos - 1, std::string_view(c.want).size()))
        << std::hex << c.options;
  }
  // Messages go out only when there are some.
  LeagueSettings().Scoring.FrontDeskMessage = "Lane 7 is slow";
  LeagueSettings().Scoring.BowlerMessage = "Good luck";
  LeagueSettings().Scoring.BlrMsgGame1 = true;
  ASSERT_TRUE(WriteGenericExport(Request()));
  const std::vector<std::string> lines = Lines(ReadAll(lanes / "MONDAY.r00"));
  EXPECT_EQ("21 Lane 7 is slow", lines.at(5));
  EXPECT_EQ("22 Y000NNYN\tGood luck", lines.at(6));
  EXPECT_EQ(" 4", lines.at(7).substr(0, 2));
}

TEST_F(LineupExportTest, FileNamesAndTheStem) {
  struct Case {
    const char* league;
    bool limit8;
    char kind;
    int shift;
    const char* want;
  } const kCases[] = {
      {"TUESDAY_NIGHT_MIXED_LEAG", false, 'r', 0, "TUESDAY_NIGHT_MIXED_.r00"},
      {"TUESDAY_NIGHT_MIXED_LEAG", true, 'r', 0, "TUESDAY_.r00"},
      {"MONDAY", false, 'b', 0, "MONDAY.b00"},
      {"MONDAY", false, 'r', 2, "MONDAY.r02"},
      {"MONDAY", false, 'S', 102, "MONDAY.S02"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(c.want, InterfaceStem(c.league, c.limit8) + ShiftExtension(c.kind, c.shift));
}

TEST_F(LineupExportTest, VacanciesAndTheBowlerFile) {
  // B11 a vacancy, B12 named BOWLER, B21 quit, B22 not of the league.
  ASSERT_EQ(0, ReadTeamBowlers(1, 1));
  SlotBowler(1, 1).Set(bowler::FirstName, "Vacant");
  SlotBowler(1, 1).Set(bowler::LastName, "");
  SlotBowler(1, 2).Set(bowler::FirstName, "BOWLER");
  ASSERT_EQ(0, SaveTeamSlot(1));
  ASSERT_EQ(0, ReadTeamBowlers(1, 2));
  SlotBowler(1, 1).Set(bowler::Status, 'Q');
  SlotBowler(1, 2).Set(bowler::Status, 'X');
  ASSERT_EQ(0, SaveTeamSlot(1));
  ASSERT_TRUE(WriteGenericExport(Request()));
  const std::vector<std::string> lineup = Lines(ReadAll(lanes / "MONDAY.r00"));
  EXPECT_EQ('V', lineup.at(6).at(120)) << lineup.at(6);
  EXPECT_EQ(' ', lineup.at(7).at(120));
  const std::vector<std::string> listed = Lines(ReadAll(lanes / "MONDAY.b00"));
  ASSERT_EQ(4u + 2u, listed.size());
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ("B" + std::to_string(31 + 10 * (i / 2) + i % 2), listed[i].substr(28, 3));
}

TEST_F(LineupExportTest, AShiftWiderThanTheCenterIsCut) {
  Program().CenterLanes = 2;
  ASSERT_TRUE(WriteGenericExport(Request()));
  const std::vector<std::string> lines = Lines(ReadAll(lanes / "MONDAY.r00"));
  EXPECT_EQ("  1  2  2", lines.at(0).substr(100, 9));
  int teams = 0;
  for (const std::string& line : lines) teams += line.rfind(" 4", 0) == 0 ? 1 : 0;
  EXPECT_EQ(2, teams);
}

TEST_F(LineupExportTest, TheDummyScoresReadBack) {
  TLineupExport q = Request();
  q.Dummy = true;
  ASSERT_TRUE(WriteGenericExport(q));
  EXPECT_FALSE(fs::exists(lanes / "MONDAY.b00")) << "no bowler file in the dummy mode";
  std::mt19937 random(7);
  std::uniform_int_distribution<int> spread(0, 9);
  const std::vector<std::string> lines = Lines(ReadAll(scores / "MONDAY.S00"));
  ASSERT_EQ("11", lines.at(0).substr(0, 2));
  ASSERT_EQ("12", lines.at(1).substr(0, 2));
  std::size_t at = 5;  // after the information records
  for (int team = 1; team <= 4; ++team)
    for (int game = 1; game <= 3; ++game) {
      const TScoreTeamLine t = ReadTeamRecord(lines.at(at++));
      EXPECT_EQ(team, t.Number);
      EXPECT_EQ(game, t.Game);
      EXPECT_EQ(team, t.FirstLane);
      for (int slot = 1; slot <= 2; ++slot) {
        TPlayerRec p;
        ASSERT_TRUE(ReadScoreLine(lines.at(at++), {'Y', true}, p));
        EXPECT_EQ(ids[team - 1][slot - 1], p.Get(player::BowlerId));
        EXPECT_EQ(team, p.Get(player::TeamNumber));
        EXPECT_EQ(game, p.Get(player::GameNumber));
        EXPECT_EQ(slot, p.Get(player::Slot));
        EXPECT_EQ('S', p.Get(player::GameCode));
        EXPECT_EQ(120 + slot + game + spread(random) - 5, p.Get(player::GameScore));
        EXPECT_EQ(team, p.Get(player::Lane));
        EXPECT_EQ(3, p.Get(player::FrameCount(3)[0]));
        EXPECT_EQ(7, p.Get(player::FrameCount(3)[1]));
        EXPECT_EQ(10, p.Get(player::FrameCount(3)[2]));
        EXPECT_EQ(0x8000 | 3, p.Get(player::FrameBall(3)[0]));
      }
    }
  EXPECT_EQ("99", lines.at(at));

  // A score line without a lane takes its team's lane of the week.
  std::string line = lines.at(6);
  line.replace(231, 3, "   ");
  TPlayerRec p;
  ASSERT_TRUE(ReadScoreLine(line, {'Y', true}, p));
  EXPECT_EQ(1, p.Get(player::Lane));
}

// The writer only answers false: the export's caller says "Error:  Export Failed" once,
// with the shift when there are several.
TEST_F(LineupExportTest, AFailedWriteLeavesNoFileAndAnswersFalse) {
  fs::remove_all(lanes);
  EXPECT_FALSE(WriteGenericExport(Request()));
  for (const auto& said : messages.Take()) EXPECT_NE("Error:  Export Failed", said.Message);
  EXPECT_FALSE(fs::exists(lanes));

  // Declining to replace the file keeps it as it was.
  fs::create_directories(lanes);
  std::ofstream(lanes / "MONDAY.r00") << "old";
  TLineupExport q = Request();
  q.Interactive = true;
  messages.Answer(kResultNo);
  EXPECT_FALSE(WriteGenericExport(q));
  ExpectMessages({"The file \"" + (lanes / "MONDAY.r00").string() +
                  "\" exists\r\nDo you wish to over-write it?"});
  EXPECT_EQ("old", ReadAll(lanes / "MONDAY.r00"));
}

TEST(InterfaceFields, TheLineBuilderKeepsEachFieldToItsWidth) {
  struct Case {
    std::size_t width;
    std::int32_t value;
    const char* want;
  } const kNumbers[] = {{4, 0, "   0"}, {4, -5, "  -5"}, {4, 12345, "1234"}, {2, 123, "23"},
                        {2, 7, " 7"},   {1, 12, "1"},    {8, 42, "      42"}};
  for (const Case& c : kNumbers) {
    TFixedLine line(c.width + 2, '.');
    line.Num(2, c.width, c.value);
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    EXPECT_EQ("." + std::string(c.want) + ".", line.Str()) << c.value;
    NRX_GCC12_STRING_COPY_END;
  }
  TFixedLine line(12, '.');
  line.Text(2, 6, "  Ann\tLee Smith ");
  line.YN(9, true);
  line.Num(11, 4, 9999);  // past the end: cut
  EXPECT_EQ(".Ann Le.Y.99", line.Str());
  EXPECT_EQ(123, FieldNumber(" 1,23x", 1, 6));
  EXPECT_EQ(-7, FieldNumber("  -7", 1, 4));
  EXPECT_EQ(0, FieldNumber("ab", 5, 4)) << "a field past the line reads 0";
  EXPECT_EQ("Ann", FieldText(std::string("Ann\0zz  ", 8), 1, 8));
}

TEST(InterfaceFields, BallsAndScoreLines) {
  EXPECT_EQ(0, BallWord('-', '-')) << "no ball";
  EXPECT_EQ(0, BallWord('a', 'A')) << "not thrown";
  EXPECT_EQ(0x8000 | 0x3FF, BallWord(static_cast<char>(0xFF), static_cast<char>(0x87)));
  EXPECT_EQ(0x8000 | 0x800 | 5, BallWord(static_cast<char>(5), static_cast<char>(0x88)));

  // A line of game 2 bowled by pins left standing: frame 1 a 7-2 (pins 1-7 down, then
  // 8 and 9), frame 2 no balls at all.
  TFixedLine line(254);
  line.Put(1, "15");
  line.Num(3, 8, 3);
  line.Num(13, 8, 17);
  line.Text(29, 16, "JOHN");
  line.Text(46, 16, "SMITH");
  line.Put(65, "F");
  line.Put(122, "S");
  line.Num(123, 4, 0);
  line.Num(127, 2, 2);
  const std::string firstBall{static_cast<char>(0x80), static_cast<char>(0x87)};   // 8-10 up
  const std::string secondBall{static_cast<char>(0x80), static_cast<char>(0x84)};  // 10 up
  line.Put(129, firstBall + secondBall + "--");
  line.Put(139, "------");
  line.Num(229, 2, 99);
  line.Put(231, "9");
  line.Put(235, "b");
  TPlayerRec p;
  ASSERT_TRUE(ReadScoreLine(line.Str(), {'P', true}, p));
  EXPECT_EQ(7, p.Get(player::FrameCount(1)[0]));
  EXPECT_EQ(2, p.Get(player::FrameCount(1)[1]));
  EXPECT_EQ(0, p.Get(player::FrameBall(1)[2]));
  EXPECT_EQ(0, p.Get(player::FrameBall(2)[0]));
  EXPECT_EQ('W', p.Get(player::SexLetter));
  EXPECT_EQ(' ', p.Get(player::GameCode)) << "a zero game with IgnoreZero";
  EXPECT_EQ(1, p.Get(player::Bumpers));
  EXPECT_EQ("SMITH", p.Get(player::LastName));

  // Still in frame 5: no score yet.
  line.Num(123, 4, 88);
  line.Num(229, 2, 5);
  line.Put(231, "1");
  ASSERT_TRUE(ReadScoreLine(line.Str(), {'Y', false}, p));
  EXPECT_EQ(0, p.Get(player::GameScore));
  ASSERT_TRUE(ReadScoreLine(line.Str(), {'N', false}, p));
  EXPECT_EQ(88, p.Get(player::GameScore));
  EXPECT_EQ('S', p.Get(player::GameCode));
  line.Num(127, 2, 0);
  EXPECT_FALSE(ReadScoreLine(line.Str(), {'N', false}, p)) << "game 0 is no game";
}

TEST(LaneRotation, WhereATeamBowlsEachGame) {
  std::array<std::uint8_t, 201> table{};
  for (std::size_t p = 1; p <= 8; ++p) table[p] = static_cast<std::uint8_t>(p);
  struct Case {
    int kind, every, games, lane, second;
    bool swap;
    std::vector<int> want;  // the lanes bowled, the rest of the list being 0
  } const kCases[] = {
      {1, 1, 3, 1, 0, false, {1, 3, 5}},    {2, 1, 3, 1, 0, false, {1, 7, 5}},
      {0, 1, 3, 1, 0, false, {1, 1, 1}},    {0, 1, 4, 1, 6, false, {1, 1, 6, 6}},
      {1, 1, 3, 1, 0, true, {1, 4, 5}},  // each move to the pair's other lane
      {1, 2, 4, 3, 0, false, {3, 3, 5, 5}}, {5, 1, 3, 1, 0, false, {1, 2, 3}},
      {6, 1, 3, 1, 0, false, {1, 8, 7}},    {3, 1, 3, 1, 0, false, {1, 3, 1}},
      {3, 1, 3, 6, 0, false, {6, 8, 6}},
  };
  for (const Case& c : kCases) {
    const std::vector<int> lanes =
        RotationLanes(table, 8, c.lane, c.second, c.games, {c.kind, c.every, 1, c.swap});
    const std::string name = "kind " + std::to_string(c.kind) + " lane " + std::to_string(c.lane);
    ASSERT_GE(lanes.size(), c.want.size()) << name;
    EXPECT_LE(lanes.size(), 15u) << name;
    EXPECT_GE(lanes.size(), 14u) << name;
    for (std::size_t i = 0; i < lanes.size(); ++i)
      EXPECT_EQ(i < c.want.size() ? c.want[i] : 0, lanes[i]) << name << " game " << i + 1;
  }
}

TEST(LaneRotation, TheOlderPerGameTeamOrder) {
  struct Case {
    int kind;
    std::vector<int> game2;
  } const kCases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8}}, {1, {7, 8, 1, 2, 3, 4, 5, 6}}, {2, {3, 4, 5, 6, 7, 8, 1, 2}},
      {3, {3, 4, 1, 2, 7, 8, 5, 6}}, {5, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : kCases) {
    std::vector<int> teams{1, 2, 3, 4, 5, 6, 7, 8};
    const TLaneMovement m{c.kind, 1, 1, false};
    LegacyMovement(teams, 1, m);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), teams) << "game 1 stays, kind " << c.kind;
    LegacyMovement(teams, 2, m);
    EXPECT_EQ(c.game2, teams) << "kind " << c.kind;
  }
}

// The scoring systems with formats of their own, on the same league: Tuesday 5 January
// 2027 at 7 pm, the files written at 6:05 pm.
class OwnFormatExportTest : public LineupExportTest {
 protected:
  void SetUp() override {
    LineupExportTest::SetUp();
    SetClock([] { return DateToDayNumber(2027, 1, 5) + (18 * 60 + 5) / 1440.0; });
  }
  void TearDown() override {
    SetClock({});
    LineupExportTest::TearDown();
  }
  // After the league's scoring settings are loaded.
  void UseSystem(int system) {
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(system);
    RecapData().Scoring.Code = "abc";
  }
  // Team `t` sends these bowlers, in this order.
  void SetLineup(int t, const std::vector<std::int16_t>& bowlers) {
    ASSERT_EQ(0, ReadTeamBowlers(1, t));
    for (std::size_t j = 1; j <= 12; ++j)
      TeamSides()[1].Team.Set(team::NextLineupID[static_cast<int>(j)],
                              j <= bowlers.size() ? bowlers[j - 1] : std::int16_t{0});
    ASSERT_EQ(0, SaveTeamSlot(1));
  }
  // Team 1 sends all eight bowlers of the league.
  void EightOnTeamOne(std::uint16_t perTeam) {
    Rules().Set(rules::BowlersPerTeam, perTeam);
    SetLineup(1, {ids[0][0], ids[0][1], ids[1][0], ids[1][1], ids[2][0], ids[2][1], ids[3][0],
                  ids[3][1]});
    LoadScoringSettings(0);
  }
};

TEST_F(OwnFormatExportTest, EachSystemWritesTheFilesOfItsOwnForm) {
  struct Case {
    int system;
    std::map<std::string, std::string> files;  // written -> golden
  } const kCases[] = {
      {kQubicaScoring, {{"MONDAY.r00", "qubica.r00"}, {"MONDAY.B00", "qubica.B00"}}},
      {kAKMicroScoring,
       {{"01051900.01R", "akmicro.01R"},
        {"01051900.01D", "akmicro.01D"},
        {"01051900.01B", "akmicro.01B"}}},
      {kAMFBossScoring, {{"abc00001.BIF", "amf_boss.BIF"}}},
      {1, {{"MONDAY.r00", "lineup_v4.r00"}, {"MONDAY.b00", "bowlers.b00"}}},
  };
  for (const Case& c : kCases) {
    fs::remove_all(lanes);
    fs::create_directories(lanes);
    ImportDetails() = TImportDetails{};
    UseSystem(c.system);
    ASSERT_TRUE(WriteLineupExport(Request())) << c.system;
    std::size_t written = 0;
    for (const auto& e : fs::directory_iterator(lanes)) {
      const std::string name = e.path().filename().string();
      ASSERT_EQ(1u, c.files.count(name)) << "system " << c.system << " wrote " << name;
      ExpectLines(Golden(c.files.at(name)), Lines(ReadAll(e.path())), name);
      EXPECT_NE(
          ImportDetails().Files.end(),
          std::find(ImportDetails().Files.begin(), ImportDetails().Files.end(), e.path().string()))
          << name << " is shown in the import details";
      ++written;
    }
    EXPECT_EQ(c.files.size(), written) << c.system;
  }
}

TEST_F(OwnFormatExportTest, QubicaHeaderForAShiftAndTheSixSlotsOfALaneLine) {
  UseSystem(kQubicaScoring);
  TLineupExport q = Request();
  q.Shift = 2;
  ASSERT_TRUE(WriteLineupExport(q));
  const std::vector<std::string> lines = Lines(ReadAll(lanes / "MONDAY.r02"));
  ASSERT_EQ(5u, lines.size());
  EXPECT_EQ("(2) The Name of the lea2_", lines[0].substr(10, 25));
  EXPECT_EQ("MONDAY.S02", lines[0].substr(80, 10));
  EXPECT_TRUE(fs::exists(lanes / "MONDAY.B02"));
  for (const std::string& line : lines) EXPECT_EQ(254u, line.size());

  // Of eight bowlers sent the first six are on the line, in slot order.
  EightOnTeamOne(8);
  ASSERT_TRUE(WriteLineupExport(Request()));
  const std::string team1 = Lines(ReadAll(lanes / "MONDAY.r00")).at(1);
  for (std::size_t slot = 0; slot < 6; ++slot) {
    const int id = ids[slot / 2][slot % 2];
    EXPECT_EQ(IntTo3Digits(id), team1.substr(27 + 31 * slot + 28, 3)) << "slot " << slot + 1;
  }
  EXPECT_EQ("03", team1.substr(213, 2)) << "the lane list follows the sixth slot";
}

TEST_F(OwnFormatExportTest, QubicaListsVacanciesAfterTheBowlers) {
  // B11 a vacancy, B12 named BOWLER, B21 quit.
  ASSERT_EQ(0, ReadTeamBowlers(1, 1));
  SlotBowler(1, 1).Set(bowler::FirstName, "Vacant");
  SlotBowler(1, 1).Set(bowler::LastName, "");
  SlotBowler(1, 2).Set(bowler::FirstName, "BOWLER");
  ASSERT_EQ(0, SaveTeamSlot(1));
  ASSERT_EQ(0, ReadTeamBowlers(1, 2));
  SlotBowler(1, 1).Set(bowler::Status, 'Q');
  ASSERT_EQ(0, SaveTeamSlot(1));
  UseSystem(kQubicaScoring);
  ASSERT_TRUE(WriteLineupExport(Request()));
  const std::vector<std::string> listed = Lines(ReadAll(lanes / "MONDAY.B00"));
  ASSERT_EQ(7u, listed.size());
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ("99", listed[i].substr(3, 2)) << listed[i];
  EXPECT_EQ("01Vacant               ", listed[5].substr(3, 23));
  EXPECT_EQ("01BOWLER Bowler        ", listed[6].substr(3, 23));
  for (const std::string& line : listed) EXPECT_EQ(33u, line.size());
  const std::string team1 = Lines(ReadAll(lanes / "MONDAY.r00")).at(1);
  EXPECT_EQ("Vacant               072V120", team1.substr(27, 28));
}

TEST(QubicaBowlerField, NamesAndNumbersKeepTheirWidths) {
  struct Case {
    const char* first;
    const char* last;
    const char* nickname;
    bool bumpers;
    std::int32_t id, handicap;
    bool nicknames;
    const char* want;
  } const kCases[] = {
      {"Ann", "Lee", "", false, 17, 12, false, "Ann Lee              012 150017"},
      {"Ann", "Lee", "Annie", false, 17, 12, true, "Annie Lee            012 150017"},
      {"Ann", "Lee", "", true, 17, 12, false, "Ann Lee/K            012 150017"},
      {"Alexandra", "Montgomery-Smith", "", true, 17, 12, false, "Alexandra Montgomer/K012 150017"},
      {"Alexandra", "Montgomery-Smith", "", false, 17, 12, false,
       "Alexandra Montgomery-012 150017"},
      {"", "", "", false, 17, 12, false, "?                    012 150017"},
      {"Vacant", "", "", false, 17, 12, false, "Vacant               012V150017"},
      {"Ann", "Lee", "", false, 1234, 12, false, "Ann Lee              012 150   "},
      {"Ann", "Lee", "", false, 17, -9999, false, "Ann Lee                  150017"},
  };
  for (const Case& c : kCases) {
    TPlayerRec p;
    InitPlayerRecord(p);
    p.Set(player::FirstName, c.first);
    p.Set(player::LastName, c.last);
    p.Set(player::Nickname, c.nickname);
    p.Set(player::Bumpers, std::uint8_t{c.bumpers});
    p.Set(player::BowlerId, c.id);
    p.Set(player::Handicap, static_cast<std::int16_t>(c.handicap));
    p.Set(player::Average, std::int16_t{150});
    EXPECT_EQ(c.want, QubicaBowlerField(p, c.nicknames)) << c.first << " " << c.id;
  }
}

TEST_F(OwnFormatExportTest, AKMicroNamesItsFilesByTheNightAndShift) {
  EXPECT_EQ("12132030.01R", AKMicroLineupName(DateToDayNumber(2026, 12, 13) + 18.5 / 24, 2, 1));
  EXPECT_EQ("12131830.12R", AKMicroLineupName(DateToDayNumber(2026, 12, 13) + 18.5 / 24, 0, 12));
  EXPECT_EQ("01050700.01R", AKMicroLineupName(DateToDayNumber(2027, 1, 5) + 7.0 / 24, 1, 1));

  // Shift 2 of a night at 18:30 on December 13, six games moving right two at a time.
  UseSystem(kAKMicroScoring);
  OpenLeague().Weeks[1].Set(week::WeekDate, DateToDayNumber(2026, 12, 13));
  Rules().Set(rules::BowlingTime, 18.5 / 24.0);
  Rules().Set(rules::GamesPerWeek, std::uint16_t{6});
  LoadScoringSettings(0);
  TLineupExport q = Request();
  q.Shift = 2;
  q.Movement = {1, 2, 1, false};
  ASSERT_TRUE(WriteLineupExport(q));
  for (const char* name : {"12132030.01R", "12132030.01D", "12132030.01B"})
    EXPECT_TRUE(fs::exists(lanes / name)) << name;
  const std::vector<std::string> lines = Lines(ReadAll(lanes / "12132030.01R"));
  EXPECT_EQ("MONDAY.s02  ", lines.at(0).substr(54, 12));
  EXPECT_EQ("MONDAY.s02" + std::string(40, ' '), lines.at(0).substr(187, 50));
  EXPECT_EQ("26121318", lines.at(0).substr(75, 8));
  EXPECT_EQ(" 4Team 1", lines.at(9).substr(0, 8)) << "after the rules and the game orders";
  EXPECT_EQ("  1  1  3  3  1  1", lines.at(9).substr(62, 18)) << "each lane for two games";
  EXPECT_EQ("  1  1  3  3  1  1  0  0  0  0  0  0", lines.at(9).substr(86, 36));
  EXPECT_EQ("Dec 13, '26", Lines(ReadAll(lanes / "12132030.01D")).at(1));
}

TEST_F(OwnFormatExportTest, AKMicroDummyScoresReadBack) {
  UseSystem(kAKMicroScoring);
  TLineupExport q = Request();
  q.Dummy = true;
  ASSERT_TRUE(WriteLineupExport(q));
  EXPECT_FALSE(fs::exists(lanes / "01051900.01B")) << "no bowler file in the dummy mode";
  const std::vector<std::string> lines = Lines(ReadAll(scores / "MONDAY.S00"));
  ASSERT_EQ("110001", lines.at(0).substr(0, 6));
  EXPECT_EQ("12", lines.at(1).substr(0, 2));
  std::size_t at = 2;
  for (int team = 1; team <= 4; ++team)
    for (int game = 1; game <= 3; ++game) {
      const TScoreTeamLine t = ReadAKMicroTeamRecord(lines.at(at++));
      EXPECT_EQ(team, t.Number);
      EXPECT_EQ(game, t.Game);
      for (int slot = 1; slot <= 2; ++slot) {
        TBadIdRange bad;
        TPlayerRec p;
        ASSERT_TRUE(ReadAKMicroLine(lines.at(at++), {'Y', true}, false, bad, p));
        EXPECT_EQ(ids[team - 1][slot - 1], p.Get(player::BowlerId));
        EXPECT_EQ(slot, p.Get(player::Slot));
        EXPECT_EQ(game, p.Get(player::GameNumber));
        EXPECT_EQ('S', p.Get(player::GameCode));
        EXPECT_EQ(120 + slot + game, p.Get(player::GameScore));
        EXPECT_EQ(team, p.Get(player::Lane));
        EXPECT_EQ("Bowler", p.Get(player::LastName));
      }
    }
  EXPECT_EQ("99", lines.at(at));
}

TEST_F(OwnFormatExportTest, AMFBossLinesPlaceholdersAndTheEventFiles) {
  // Five a team, team 1 sending eight, team 2 none.
  EightOnTeamOne(5);
  SetLineup(2, {});
  UseSystem(kAMFBossScoring);
  ASSERT_TRUE(WriteLineupExport(Request()));
  const std::vector<std::string> lines = Lines(ReadAll(lanes / "abc00001.BIF"));
  ASSERT_EQ(5u + 1u + 2u + 2u + 1u, lines.size());
  EXPECT_EQ("", lines.back());
  std::vector<int> teams;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kAMFBossLineLength);
    TPlayerRec p;
    TScoreTeamLine t;
    TScoreFileInfo info;
    const bool named = ReadAMFBossLine(lines[i], p, t, info);
    teams.push_back(t.Number);
    if (i == 5) {
      // The team without bowlers: one nameless line for game 1 on its lane.
      EXPECT_FALSE(named);
      EXPECT_EQ(0u, lines[i].rfind("0,1,\"\",32702,2,0,\"N\",", 0)) << lines[i];
      EXPECT_NE(std::string::npos, lines[i].find(",\"2-Team 2\",2,1,3,0,0,0,")) << lines[i];
      EXPECT_NE(std::string::npos, lines[i].find("\",0,1,0,\"\",\"N  1  1  4 2027  1  56:05 PM\""));
      continue;
    }
    ASSERT_TRUE(named) << lines[i];
    EXPECT_EQ(static_cast<int>(i < 5 ? i + 1 : i % 2 + 1), p.Get(player::Slot)) << i;
    EXPECT_EQ("The Name of the league", info.LeagueName);
    EXPECT_EQ(1, info.Week);
    EXPECT_EQ(2027, info.Year);
  }
  EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1, 0, 3, 3, 4, 4}), teams);

  // Long names give way before the processed mark does.
  Rules().Set(rules::LeagueName, std::string(42, 'L'));
  ASSERT_EQ(0, ReadTeamBowlers(1, 3));
  TeamSides()[1].Team.Set(team::Name, std::string(40, 'T'));
  ASSERT_EQ(0, SaveTeamSlot(1));
  ASSERT_TRUE(WriteLineupExport(Request()));
  std::string text = ReadAll(lanes / "abc00001.BIF");
  for (const std::string& line : Lines(text)) EXPECT_LE(line.size(), kAMFBossLineLength) << line;
  std::string third = Lines(text).at(6);
  ASSERT_TRUE(MarkAMFBossFileProcessed(third)) << third;

  // The scores of the event come back in files named by its code.
  fs::copy_file(lanes / "abc00001.BIF", scores / "abc00001.bif");
  fs::copy_file(lanes / "abc00001.BIF", scores / "abc_lanes2.bif");
  fs::copy_file(lanes / "abc00001.BIF", scores / "xyz00001.bif");
  EXPECT_EQ(2, MergeTextFiles(scores / AMFBossScoresPattern("abc"), scores / "merged.txt", false));
  EXPECT_EQ("xy00001.BIF", AMFBossLineupName("X/../Y")) << "letters and digits only";
}

TEST_F(OwnFormatExportTest, AMFBossDummyScoresReadBack) {
  UseSystem(kAMFBossScoring);
  TLineupExport q = Request();
  q.Dummy = true;
  ASSERT_TRUE(WriteLineupExport(q));
  EXPECT_FALSE(fs::exists(lanes / "abc00001.BIF"));
  const std::vector<std::string> lines = Lines(ReadAll(scores / "abc00001.BIF"));
  // Every slot up to the bowlers per team, bowler or not, for each game.
  ASSERT_EQ(4u * 3u * 2u + 1u, lines.size());
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    TPlayerRec p;
    TScoreTeamLine t;
    TScoreFileInfo info;
    ASSERT_TRUE(ReadAMFBossLine(lines[i], p, t, info)) << lines[i];
    const int team = static_cast<int>(i / 6 + 1);
    EXPECT_EQ(team, t.Number);
    EXPECT_EQ(static_cast<int>(i % 6 / 2 + 1), p.Get(player::GameNumber));
    EXPECT_EQ(ids[team - 1][i % 2], p.Get(player::BowlerId));
    EXPECT_EQ('S', p.Get(player::GameCode));
    EXPECT_GE(p.Get(player::GameScore), 110);
    EXPECT_LE(p.Get(player::GameScore), 129);
  }
}

TEST_F(OwnFormatExportTest, AFormatWriterThatFailsAnswersFalse) {
  for (int system : {kQubicaScoring, kAKMicroScoring, kAMFBossScoring}) {
    UseSystem(system);
    fs::remove_all(lanes);
    EXPECT_FALSE(WriteLineupExport(Request())) << system;
    for (const auto& said : messages.Take())
      EXPECT_NE("Error:  Export Failed", said.Message) << system << ": the caller's to say";
  }
}

}  // namespace
}  // namespace nrx
