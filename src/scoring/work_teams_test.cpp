// The work teams: moving players between roster slots in all three places, and an
// imported game written into the bowler by import mode and score code.
#include "scoring/work_teams.h"

#include <gtest/gtest.h>

#include "compute/bowler_week.h"
#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/records/team_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_ops.h"
#include "scoring/recap_bridge.h"
#include "scoring/scoring_bridge.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

class WorkTeamsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("WORK");
    FillNumberedBowlers(false);
    ASSERT_EQ(0, ReadTeamBowlers(1, 1));
  }
};

TEST_F(WorkTeamsTest, MovingAPlayerShiftsTheOnesBetween) {
  // Five players in memory, each known by the number of the slot it starts in.
  for (int s = 1; s <= 5; ++s) {
    BlockPlayer(1, s).Set(player::BowlerId, std::int32_t{100 + s});
    BlockPlayer(1, s).Set(player::Slot, static_cast<std::uint8_t>(s));
    SlotBowler(1, s).Set(bowler::RosterPosition, static_cast<std::uint8_t>(s));
    SlotBowler(1, s).Set(bowler::ID, static_cast<std::int16_t>(100 + s));
    TeamSides()[1].Team.Set(team::RosterID[s], static_cast<std::int16_t>(100 + s));
    WorkTeams()[1].RosterIds[static_cast<std::size_t>(s)] = 100 + s;
  }
  MovePlayerSlot(3, 3);
  EXPECT_EQ(103, BlockPlayer(1, 3).Get(player::BowlerId));
  MovePlayerSlot(2, 5);
  const int want[6] = {0, 101, 105, 102, 103, 104};
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(want[s], BlockPlayer(1, s).Get(player::BowlerId)) << s;
    EXPECT_EQ(s, BlockPlayer(1, s).Get(player::Slot)) << s;
    EXPECT_EQ(want[s], SlotBowler(1, s).Get(bowler::ID)) << s;
    EXPECT_EQ(s, SlotBowler(1, s).Get(bowler::RosterPosition)) << s;
    EXPECT_EQ(want[s], TeamSides()[1].Team.Get(team::RosterID[s])) << s;
    EXPECT_EQ(want[s], WorkTeams()[1].RosterIds[static_cast<std::size_t>(s)]) << s;
  }
  MovePlayerSlot(5, 2);  // and back
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(100 + s, BlockPlayer(1, s).Get(player::BowlerId)) << s;
}

TEST_F(WorkTeamsTest, AnImportedGameByModeAndCode) {
  TBowlerRec& b = SlotBowler(1, 1);
  const std::int16_t absentee = ComputeAbsenteeScore(b.Get(bowler::CurrentGameAverage), 0, 1);
  const std::int16_t vacancy = Rules().Get(rules::VacancyScore[1]);
  ASSERT_NE(absentee, 99);
  ASSERT_NE(vacancy, 99);
  struct Case {
    const char* name;
    int mode;
    char storedCode;  // ' ' no game yet
    std::int16_t score;
    char code;
    int answer;  // 0: no question expected
    int result;
    std::int16_t storedAfter;
    char codeAfter;
    std::int16_t expected;  // what the line's average receives
  } const kCases[] = {
      {"keep", kImportKeep, 'S', 180, 'S', 0, kGameStored, 150, 'S', 0},
      {"keep, no game yet", kImportKeep, ' ', 180, 'S', 0, kGameStored, 180, 'S', 0},
      {"ask, same score", kImportAsk, 'S', 150, 'S', 0, kGameUnchanged, 150, 'S', 0},
      {"ask, same score, new code", kImportAsk, 'S', 150, 'D', 0, kGameStored, 150, 'D', 0},
      {"ask, declined", kImportAsk, 'S', 180, 'S', kResultNo, kGameUnchanged, 150, 'S', 0},
      {"ask, accepted", kImportAsk, 'S', 180, 'S', kResultYes, kGameStored, 180, 'S', 0},
      {"overwrite", 1, 'S', 180, 'S', 0, kGameStored, 180, 'S', 0},
      {"absent, its score", 1, ' ', absentee, 'A', 0, kGameStored, absentee, 'A', 0},
      {"absent, another score", 1, ' ', 99, 'A', 0, kAbsentNotAbsenteeScore, 99, 'I', absentee},
      {"vacant, another score", 1, ' ', 99, 'V', 0, kVacantNotVacancyScore, 99, 'Y', vacancy},
  };
  for (const Case& c : kCases) {
    b.Set(bowler::GameScore[2], static_cast<std::int16_t>(c.storedCode == ' ' ? 0 : 150));
    b.Set(bowler::GameCode[2], c.storedCode);
    TPlayerRec line;
    InitPlayerRecord(line);
    line.Set(player::FullName, "B11 Bowler");
    line.Set(player::Slot, std::uint8_t{1});
    line.Set(player::GameNumber, std::uint8_t{2});
    line.Set(player::GameScore, c.score);
    line.Set(player::GameCode, c.code);
    if (c.answer != 0) messages.Answer(c.answer);
    EXPECT_EQ(c.result, ApplyImportedGame(line, false, c.mode)) << c.name;
    if (c.answer != 0)
      ExpectMessages({"B11 Bowler game 2\r\nReplace 150 with imported score of 180 ?"});
    else
      ExpectNoMessages();
    EXPECT_EQ(c.storedAfter, b.Get(bowler::GameScore[2])) << c.name;
    EXPECT_EQ(c.codeAfter, b.Get(bowler::GameCode[2])) << c.name;
    EXPECT_EQ(c.expected, line.Get(player::Average)) << c.name;
  }
}

TEST_F(WorkTeamsTest, AveragesFromTheImportedHandicap) {
  Rules().Set(rules::HdcpBase[1], std::int16_t{200});
  Rules().Set(rules::HdcpPercent[1], std::int16_t{80});
  struct Case {
    std::int16_t handicap, average;
  } const kCases[] = {{40, 150}, {41, 148}, {200, 200}, {0, 200}};
  for (const Case& c : kCases) {
    TPlayerRec line;
    InitPlayerRecord(line);
    line.Set(player::Slot, std::uint8_t{1});
    line.Set(player::GameNumber, std::uint8_t{1});
    line.Set(player::GameScore, std::int16_t{170});
    line.Set(player::GameCode, 'S');
    line.Set(player::Handicap, c.handicap);
    ApplyImportedGame(line, true, 1);
    EXPECT_EQ(c.average, SlotBowler(1, 1).Get(bowler::BookAverage)) << c.handicap;
  }
}

TEST_F(WorkTeamsTest, ATeamLoadedByNumberAndNamesFromTheLanes) {
  LoadScoringTeam(3, 2);
  const TWorkTeam& entry = WorkTeams()[2];
  EXPECT_EQ(3, entry.Number);
  EXPECT_EQ(ids[2][0], entry.RosterIds[1]);
  EXPECT_EQ(ids[2][1], entry.RosterIds[2]);
  EXPECT_EQ(0, entry.RosterIds[3]);
  EXPECT_EQ(30003, BlockPlayer(2, 0).Get(player::BowlerId));
  EXPECT_EQ(ids[2][1], BlockPlayer(2, 2).Get(player::BowlerId));

  // The lanes spell a bowler's name their own way; the league takes it.
  TPlayerRec& p = BlockPlayer(2, 2);
  p.Set(player::FirstName, "Johnny");
  p.Set(player::LastName, "Smithers");
  p.Set(player::Suffix, "JR");
  CopyPlayerNameToBowler(2, 2);
  TBowlerRec stored;
  ASSERT_EQ(0, read_any_bowler(ids[2][1], stored));
  EXPECT_EQ("Johnny", stored.Get(bowler::FirstName));
  EXPECT_EQ("Smithers", stored.Get(bowler::LastName));
  EXPECT_EQ("JR", stored.Get(bowler::Suffix));
  EXPECT_EQ("Smithers JR, Johnny", BowlerNameById(ids[2][1], true));

  // And a team name; a blank one changes nothing.
  TPlayerRec line;
  InitPlayerRecord(line);
  line.Set(player::TeamNumber, std::int16_t{3});
  line.Set(player::FullName, "Pin Pals");
  RenameImportedTeam(line);
  line.Set(player::FullName, "   ");
  RenameImportedTeam(line);
  ASSERT_EQ(0, ReadTeamByNumber(3));
  EXPECT_EQ("Pin Pals", CurrentTeam().Team.Get(team::Name));
}

TEST_F(WorkTeamsTest, PlayersOnAndOffTeamsInsideTheCommandsChange) {
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
  b.Set(bowler::HomeTeam, std::uint8_t{4});
  ASSERT_EQ(0, WriteAnyBowler(ids[0][0], b));
  struct Check {
    std::int16_t id;
    int team, want;
  } const kChecks[] = {{ids[0][0], 4, 0}, {ids[0][0], 2, 9}, {ids[1][0], 3, 0}};
  for (const Check& c : kChecks) EXPECT_EQ(c.want, CheckBowlerForTeam(c.id, c.team)) << c.team;

  TLeagueChange change;
  TPlayerRec moved;
  FillPlayerFromBowlerId(ids[1][0], moved, false);
  EXPECT_EQ(kRosterLoaned, MovePlayerToTeam(moved, 3)) << "a bowler of another team is loaned";
  EXPECT_EQ(3, moved.Get(player::TeamNumber));
  EXPECT_EQ('L', moved.Get(player::RosterStatus));
  TPlayerRec removed;
  FillPlayerFromBowlerId(ids[2][1], removed, false);
  EXPECT_EQ(kRosterDone, RemovePlayerFromTeam(removed));
  EXPECT_EQ(0, removed.Get(player::BowlerId)) << "the record is cleared";
  ASSERT_EQ(0, change.Commit());

  ASSERT_EQ(0, read_any_bowler(ids[1][0], b));
  EXPECT_EQ(3, b.Get(bowler::TeamNumber));
  ASSERT_EQ(0, read_any_bowler(ids[2][1], b));
  EXPECT_EQ(0, b.Get(bowler::TeamNumber));
  EXPECT_EQ('S', b.Get(bowler::Status));
  // The team file lost the removed bowler and took the loaned one: no older copy of the
  // team was written back over the roster routines' work.
  ASSERT_EQ(0, ReadTeamByNumber(3));
  bool removedListed = false, movedListed = false;
  for (int slot = 1; slot <= 12; ++slot) {
    removedListed |= CurrentTeam().Team.Get(team::RosterID[slot]) == ids[2][1];
    movedListed |= CurrentTeam().Team.Get(team::RosterID[slot]) == ids[1][0];
  }
  EXPECT_FALSE(removedListed);
  EXPECT_TRUE(movedListed);
}

TEST_F(WorkTeamsTest, AWorkTeamStoredBack) {
  LoadScoringTeam(2, 1);
  TWorkTeam& entry = WorkTeams()[1];
  entry.Name = "Lane Renamed";
  std::swap(entry.RosterIds[1], entry.RosterIds[2]);
  const std::array<std::int16_t, 13> order{};
  TLeagueChange change;
  ASSERT_EQ(0, SaveScoringTeam(1, order, true, false));
  ASSERT_EQ(0, change.Commit());
  ASSERT_EQ(0, ReadTeamByNumber(2));
  EXPECT_EQ(ids[1][1], CurrentTeam().Team.Get(team::RosterID[1]));
  EXPECT_EQ(ids[1][0], CurrentTeam().Team.Get(team::RosterID[2]));
  EXPECT_NE("Lane Renamed", CurrentTeam().Team.Get(team::Name)) << "names only when accepted";
  TLeagueChange again;
  ASSERT_EQ(0, SaveScoringTeam(1, order, true, true));
  ASSERT_EQ(0, again.Commit());
  ASSERT_EQ(0, ReadTeamByNumber(2));
  EXPECT_EQ("Lane Renamed", CurrentTeam().Team.Get(team::Name));
}

}  // namespace
}  // namespace nrx
