#include "weekly/week_change.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/score_entry_test_league.h"
#include "weekly/score_entry.h"
#include "weekly/week_archive.h"

namespace nrx {
namespace {

class WeekChangeTest : public test::ScoreLeagueTest {
 protected:
  void SetUp() override {
    test::ScoreLeagueTest::SetUp();
    SamePairsEveryWeek();
  }
  TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b)) << id;
    return b;
  }
  // Team t's bowler j as the league computes it on reading.
  std::int16_t ComputedAverage(int t, int j) {
    TeamSides().RecomputeOnRead = true;
    EXPECT_EQ(0, ReadTeamBowlers(1, t)) << "team " << t;
    TeamSides().RecomputeOnRead = false;
    return SlotBowler(1, j).Get(bowler::CurrentAverage);
  }
  std::vector<std::uint8_t> Archive(int week) {
    return Bytes(folder.Path() / ("SCORES.x" + std::to_string(week)));
  }
  static int I16(const std::vector<std::uint8_t>& f, std::size_t at) {
    return static_cast<std::int16_t>(f[at] | (f[at + 1] << 8));
  }
  static std::int32_t I32(const std::vector<std::uint8_t>& f, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, &f[at], 4);
    return v;
  }
  // The 256-byte record of the archive with kind `kind` whose int16/byte key at 1 is key.
  static std::size_t Find(const std::vector<std::uint8_t>& f, int kind, int key) {
    for (std::size_t at = 256; at + 256 <= f.size(); at += 256) {
      const int k = kind == 3 ? f[at + 1] : I16(f, at + 1);
      if (f[at] == kind && k == key) return at;
    }
    ADD_FAILURE() << "no kind " << kind << " record for " << key;
    return 0;
  }
  int Week() const { return OpenLeague().Rules.Get(rules::CurrentWeek); }
};

TEST(ArchiveWordTest, CodesTakeTheirFourBitNumber) {
  const struct {
    char code;
    int pins;
    std::uint16_t word;
  } cases[] = {{'S', 187, 0x1000 | 187}, {'A', 140, 0x2000 | 140},
               {'V', 120, 0x3000 | 120}, {'D', 0, 0x4000},
               {'I', 99, 0x5000 | 99},   {'Y', 130, 0x6000 | 130},
               {'P', 200, 0x7000 | 200}, {'X', 211, 0x8000 | 211},
               {'K', 45, 0x9000 | 45},   {' ', 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.word, ArchiveGameWord(c.code, c.pins)) << c.code;
    EXPECT_EQ(c.code, ArchiveGameCode(c.word)) << c.code;
    EXPECT_EQ(c.pins, ArchiveGamePins(c.word)) << c.code;
  }
}

TEST_F(WeekChangeTest, LeavingAWeekArchivesItAtItsOffsets) {
  EnterWeek(test::kWeekScores);
  const double stamp = OpenLeague().Rules.Get(rules::LeagueStartStamp);
  ASSERT_EQ(0, ChangeWeek(2));
  EXPECT_EQ(2, Week());

  const auto f = Archive(1);
  ASSERT_EQ(13u * 256u, f.size());  // header, 4 teams, 8 bowlers
  EXPECT_EQ(1, f[0]);
  EXPECT_EQ(8, I16(f, 1));
  EXPECT_EQ(4, I16(f, 3));
  EXPECT_EQ(13, I16(f, 16));
  EXPECT_EQ(OpenLeague().Weeks[1].Get(week::WeekDate), I32(f, 19));
  EXPECT_EQ(1, f[23]);
  double stored = 0;
  std::memcpy(&stored, &f[24], 8);
  EXPECT_EQ(stamp, stored);
  EXPECT_EQ(OpenLeague().Rules.Get(rules::LaneTable[1]), f[32]);
  EXPECT_EQ(OpenLeague().Weeks[1].Get(week::WeekDate), I32(f, 232));

  const std::size_t t = Find(f, 3, 2);
  EXPECT_EQ(ids[1][0], I16(f, t + 64));
  EXPECT_EQ(ids[1][1], I16(f, t + 66));
  const std::string name = OpenLeague().TeamNames[2];
  EXPECT_EQ(name.size(), f[t + 140]);
  EXPECT_EQ(name, std::string(f.begin() + t + 141, f.begin() + t + 141 + f[t + 140]));
  EXPECT_EQ(32765, I16(f, t + 177));

  const std::size_t b = Find(f, 2, ids[1][0]);
  for (int g = 0; g < 3; ++g)
    EXPECT_EQ(0x1000 | test::kWeekScores[1][0][g], I16(f, b + 3 + 2 * g)) << "game " << g + 1;
  EXPECT_EQ(0, I16(f, b + 3 + 2 * 3));
  EXPECT_EQ(32765, I16(f, b + 39));
  EXPECT_EQ(32765, I16(f, b + 51));
  EXPECT_EQ(2, f[b + 87]);

  // The week's games are carried into the next week's totals and leave the week.
  const TBowlerRec moved = Stored(ids[1][0]);
  EXPECT_EQ(3, moved.Get(bowler::InBlock(0, bowler_block::Games)));
  EXPECT_EQ(450, moved.Get(bowler::InBlock(0, bowler_block::Pins)));
  EXPECT_EQ(0, moved.Get(bowler::GameScore[1]));
  EXPECT_EQ(150, ComputedAverage(2, 1));
  EXPECT_EQ(160, ComputedAverage(1, 1));
  ExpectNoMessages();
}

TEST_F(WeekChangeTest, GoingBackAndForthReturnsEachWeekAsItWas) {
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));

  ASSERT_EQ(0, ChangeWeek(1));
  EXPECT_EQ(1, Week());
  const TBowlerRec back = Stored(ids[0][0]);
  EXPECT_EQ(150, back.Get(bowler::GameScore[1]));
  EXPECT_EQ('S', back.Get(bowler::GameCode[1]));
  EXPECT_EQ(0, back.Get(bowler::InBlock(0, bowler_block::Games)));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "SCORES.x2"));

  ASSERT_EQ(0, ChangeWeek(2));
  const TBowlerRec again = Stored(ids[0][0]);
  EXPECT_EQ(3, again.Get(bowler::InBlock(0, bowler_block::Games)));
  EXPECT_EQ(480, again.Get(bowler::InBlock(0, bowler_block::Pins)));
  EXPECT_EQ(0, again.Get(bowler::GameScore[1]));
  ExpectNoMessages();
}

TEST_F(WeekChangeTest, ReadingAWeekBackStoresItsBracketEntries) {
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));
  brackets.Stores = 0;
  ASSERT_EQ(0, ReadWeekArchive(0, 1));
  EXPECT_EQ(1, brackets.Stores);
  // A store that fails fails the read, and so the command around it.
  brackets.OnStoreBracketEntries = [] { return -1; };
  EXPECT_EQ(-1, ReadWeekArchive(0, 1));
  ExpectNoMessages();
}

TEST_F(WeekChangeTest, RefusalsChangeNothing) {
  ASSERT_EQ(-1, ChangeWeek(11));
  ExpectMessages({"Please pick a week from 1 to 10."});
  EXPECT_EQ(1, Week());

  ASSERT_EQ(0, ChangeWeek(3));
  std::filesystem::remove(folder.Path() / "SCORES.x2");
  ASSERT_EQ(-1, ChangeWeek(2));
  ExpectMessages({"Week 2 has no archive to go back to, so the league stays in week 3."});
  EXPECT_EQ(3, Week());

  // An archive of another season is not read.
  OpenLeague().Rules.Set(rules::LeagueStartStamp, 1.5);
  ASSERT_EQ(-1, ReadWeekArchive(0, 1));
  ExpectMessages(
      {"The week archive SCORES.x1 belongs to another league or season and was not "
       "read."});
  EXPECT_EQ(1, ReadWeekArchive(0, 9));
}

// Week 2's archive cut short: going back to week 2 is refused by name and leaves every
// file of the league as it was, rather than carrying half the week back.
TEST_F(WeekChangeTest, AnArchiveCutShortIsRefusedWhole) {
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(3));
  const std::vector<std::uint8_t> whole = Archive(2);
  ASSERT_EQ(13u * 256, whole.size());  // the header, 4 teams, 8 bowlers
  const struct {
    std::size_t size;
    const char* why;
  } cases[] = {
      {whole.size() - 100, "its header names 13 records, the file holds 12"},
      {7 * 256, "its header names 13 records, the file holds 7"},
      {256, "its header names 13 records, the file holds 1"},
      {100, "100 bytes, too short for its header"},
      {0, "0 bytes, too short for its header"},
  };
  const std::filesystem::path x2 = folder.Path() / "SCORES.x2";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    test::WriteBytes(x2, {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.size)});
    const test::LeagueFileSet before = test::ReadLeagueFiles(folder.Path() / "SCORES");
    ASSERT_EQ(-1, ChangeWeek(2));
    ExpectMessages(
        {"The week archive SCORES.x2 is damaged (" + std::string(c.why) + ") and was not read."});
    EXPECT_EQ(3, Week());
    EXPECT_EQ(before, test::ReadLeagueFiles(folder.Path() / "SCORES"));
  }
}

// Going forward again over a damaged archive is refused too: the week would stand
// without its scores, and leaving it would write the empty week over the archive.
TEST_F(WeekChangeTest, GoingForwardOverADamagedArchiveChangesNothing) {
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(3));
  ASSERT_EQ(0, ChangeWeek(1));
  const std::filesystem::path x2 = folder.Path() / "SCORES.x2";
  test::WriteBytes(x2, std::vector<std::uint8_t>(100, 0));
  for (const int target : {2, 3}) {
    SCOPED_TRACE(target);
    const test::LeagueFileSet before = test::ReadLeagueFiles(folder.Path() / "SCORES");
    ASSERT_EQ(-1, ChangeWeek(target));
    ExpectMessages(
        {"The week archive SCORES.x2 is damaged (100 bytes, too short for its header) "
         "and was not read."});
    EXPECT_EQ(1, Week());
    EXPECT_EQ(before, test::ReadLeagueFiles(folder.Path() / "SCORES"));
  }
}

TEST_F(WeekChangeTest, RestartKeepsRostersAndClearsTheSeason) {
  // A new season stands where the league stood before its first scores.
  std::int32_t freshPoints[4] = {};
  std::int16_t freshAverage[4] = {};
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeam(1, t));
    freshPoints[t - 1] =
        TeamSides()[1].Team.Get(team::InBlock(teamblock::Season, teamblock::PointsWon));
    freshAverage[t - 1] = ComputedAverage(t, 1);
  }
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));
  OpenLeague().Rules.Set(rules::LeagueStartStamp, 1.0);
  // The old season's money goes too, after the new start is set; the sanctions stay.
  std::vector<std::string> resets;
  computed.OnResetFinanceFiles = [&](const std::filesystem::path& stem, bool sanctions,
                                     bool associations) {
    resets.push_back(stem.filename().string() + (sanctions ? " sanctions" : "") +
                     (associations ? " associations" : "") + " at " +
                     std::to_string(OpenLeague().Rules.Get(rules::LeagueStartStamp)));
    return 0;
  };
  ASSERT_EQ(0, RestartLeague());
  EXPECT_EQ(std::vector<std::string>{"SCORES at " + std::to_string(kNow)}, resets);
  EXPECT_EQ(1, Week());
  EXPECT_EQ(kNow, OpenLeague().Rules.Get(rules::LeagueStartStamp));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SCORES.x1"));
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeam(1, t));
    EXPECT_EQ(ids[t - 1][0], TeamSides()[1].Team.Get(team::RosterID[1])) << "team " << t;
    EXPECT_EQ(ids[t - 1][1], TeamSides()[1].Team.Get(team::RosterID[2])) << "team " << t;
    EXPECT_EQ(freshPoints[t - 1],
              TeamSides()[1].Team.Get(team::InBlock(teamblock::Season, teamblock::PointsWon)))
        << "team " << t;
    const TBowlerRec b = Stored(ids[t - 1][0]);
    EXPECT_EQ(0, b.Get(bowler::InBlock(0, bowler_block::Games))) << "team " << t;
    EXPECT_EQ(freshAverage[t - 1], ComputedAverage(t, 1)) << "team " << t;
    EXPECT_EQ(0, b.Get(bowler::GameScore[1])) << "team " << t;
    EXPECT_EQ(t, b.Get(bowler::TeamNumber));
  }
  ExpectNoMessages();
}

TEST_F(WeekChangeTest, AReopenedLeagueFindsItsWeekAndArchives) {
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));
  Close_League();
  ClearOpenLeague();
  ASSERT_EQ(0, Open_League(folder.Path(), "SCORES", false, false));
  EXPECT_EQ(2, Week());
  ASSERT_EQ(0, ChangeWeek(1));
  EXPECT_EQ(160, Stored(ids[0][0]).Get(bowler::GameScore[2]));
  ExpectNoMessages();
}

// A week not yet bowled is computed as forfeited by both teams of every pair, but the
// standings leave it out until its scores are in, also when the league is read again.
// Moving past it without scores makes the forfeits count.
TEST_F(WeekChangeTest, AWeekNotYetBowledCountsInTheStandingsOnlyOnceBowledOrPassed) {
  OpenLeague().Rules.Set(rules::LegalLineup, std::uint16_t{2});
  EnterWeek(test::kWeekScores);
  ASSERT_EQ(0, ChangeWeek(2));
  ASSERT_EQ(2, Week());
  const auto expectRows = [](const char* when, int weeks, std::int32_t forfeited) {
    for (const test::TWeekOutcome& w : test::kWeekOutcome) {
      const TStandingRow& row = LeagueTables().Rows[static_cast<std::size_t>(w.team)];
      EXPECT_EQ(weeks * w.won, row.PeriodPointsWon) << when << " team " << w.team;
      EXPECT_EQ(weeks * w.lost + forfeited, row.PeriodPointsLost) << when << " team " << w.team;
      EXPECT_EQ(w.place, row.PlaceByColumn10) << when << " team " << w.team;
    }
  };
  expectRows("week 2 not bowled", 1, 0);
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::ScoresEntered));
  ASSERT_EQ(0, ReadTeam(1, 1));
  for (int g : {1, 2, 3, 7})
    EXPECT_EQ(3, TeamSides()[1].Team.Get(team::HdcpResult[g])) << "game " << g;

  Close_League();
  ClearOpenLeague();
  LeagueTables() = TLeagueTables{};
  ASSERT_EQ(0, Open_League(folder.Path(), "SCORES", false, false));
  expectRows("reopened", 1, 0);

  // The same week bowled again: its real results count.
  EnterWeek(test::kWeekScores);
  expectRows("week 2 bowled", 2, 0);

  // Week 3 passed without scores: its four points are lost by every team in week 4.
  ASSERT_EQ(0, ChangeWeek(3));
  expectRows("week 3 not bowled", 2, 0);
  ASSERT_EQ(0, ChangeWeek(4));
  expectRows("week 3 passed", 2, 400);
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
