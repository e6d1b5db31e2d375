#include "league/files/team_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/file_lock_state.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/rosters/name_index.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

using test::ReadBytes;

class TeamFileTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    AddSmallTeams();
  }
  TTeamRec& Side(int side) { return TeamSides()[side].Team; }
};

TEST_F(TeamFileTest, TeamNumbersOutsideTheTeamsUseTheirOwnRecords) {
  // Record 201 holds whatever team numbers outside 0..200 stand for.
  TTeamRec overflow;
  ClearTeam(overflow);
  overflow.Set(team::RecordNumber, std::int16_t{201});
  overflow.Set(team::Name, "Overflow");
  ASSERT_EQ(0, RecFileWrite(OpenLeague().Files.Teams, overflow.data(), 201, 1));

  struct TCase {
    int team;
    bool byNumber;
    const char* name;
    int recordNumber;
  } const cases[] = {
      {0, false, "Team 0", 0}, {201, false, "Overflow", 201}, {-1, false, "Overflow", 201},
      {0, true, "Team 0", 0},  {201, true, "Team 0", 0},      {-1, true, "Team 0", 0},
      {3, false, "Team 3", 3}, {3, true, "Team 3", 3},
  };
  for (const TCase& c : cases) {
    const std::string what = (c.byNumber ? "by number " : "side ") + std::to_string(c.team);
    const int result = c.byNumber ? ReadTeamByNumber(c.team) : ReadTeam(1, c.team);
    const TTeamRec& t = c.byNumber ? CurrentTeam().Team : Side(1);
    EXPECT_EQ(0, result) << what;
    EXPECT_EQ(c.name, t.Get(team::Name)) << what;
    EXPECT_EQ(c.recordNumber, t.Get(team::RecordNumber)) << what;
    EXPECT_EQ(c.team, t.Get(team::TeamNumber)) << what;
    if (c.team == 0) {
      EXPECT_EQ("Team 0", t.Get(team::ShortName)) << what;
    }
  }
  ExpectNoMessages();
}

TEST_F(TeamFileTest, TheWeeksOrderTableSaysWhichRecordHoldsATeam) {
  // Week 1 keeps team 3 in record 4 and team 4 in record 3.
  TWeekRec& w = OpenLeague().Weeks[1];
  w.Set(week::TeamRecordOf[3], std::uint8_t{4});
  w.Set(week::TeamRecordOf[4], std::uint8_t{3});
  ASSERT_EQ(0, ReadTeam(1, 3));
  EXPECT_EQ("Team 4", Side(1).Get(team::Name));
  EXPECT_EQ(4, Side(1).Get(team::RecordNumber));
  EXPECT_EQ(3, Side(1).Get(team::TeamNumber));

  struct TCase {
    const char* name;
    int (*lookup)(int, int);
    int argument;
    int week;
    int expected;
  } const cases[] = {
      {"index of record 4", TeamOrderIndex, 4, 1, 3},
      {"index of record 9", TeamOrderIndex, 9, 1, 9},
      {"index of an unused record", TeamOrderIndex, 250, 1, 0},
      {"position of record 3", TeamOrderPosition, 3, 1, 4},
      {"position beyond the week's teams", TeamOrderPosition, 9, 1, 0},
      {"record at place 3", TeamAtOrderPosition, 3, 1, 4},
      {"record beyond the week's teams", TeamAtOrderPosition, 5, 1, 0},
      {"week 2 keeps the plain order", TeamAtOrderPosition, 3, 2, 3},
      {"week outside the table", TeamOrderIndex, 3, 101, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.expected, c.lookup(c.argument, c.week)) << c.name;
  ExpectNoMessages();
}

TEST_F(TeamFileTest, ATeamBeyondTheEndOfTheFileIsMadeNew) {
  struct TCase {
    int leagueTeams;
    int vacancies;
  } const cases[] = {{4, 0}, {6, 4}};
  for (const TCase& c : cases) {
    const std::string what = std::to_string(c.leagueTeams) + " teams";
    OpenLeague().Rules.Set(rules::NumTeams, static_cast<std::uint16_t>(c.leagueTeams));
    const int next = OpenLeague().Rules.Get(rules::NextBowlerID);
    std::filesystem::resize_file(TeamsFile(), 5 * TTeamRec::Size);

    EXPECT_EQ(0, ReadTeam(2, 6)) << what;
    ExpectMessages({"Error reading team! -1\r\nTeam number: 6  reordered to: 6"});
    const TTeamRec stored = StoredTeam(6);
    EXPECT_EQ("Team 6", stored.Get(team::Name)) << what;
    EXPECT_EQ(6, stored.Get(team::TeamNumber)) << what;
    EXPECT_EQ(6, stored.Get(team::RecordNumber)) << what;
    for (int p = 1; p <= 4; ++p) {
      const std::int16_t id = stored.Get(team::RosterID[p]);
      EXPECT_EQ(p <= c.vacancies ? next + p - 1 : 0, id) << what << " position " << p;
      EXPECT_EQ(id, stored.Get(team::Lineup1ID[p])) << what << " position " << p;
      if (id > 0) {
        EXPECT_EQ("VACANT", StoredBowler(id).Get(bowler::FirstName)) << what;
      }
    }
    EXPECT_EQ(stored, Side(2)) << what;
  }
}

TEST_F(TeamFileTest, AMissingTeamsFileIsMadeWithTheTeam) {
  CloseLeagueFiles();
  std::filesystem::remove(TeamsFile());
  EXPECT_EQ(0, ReadTeam(1, 7));
  ExpectMessages({"Error opening team data file: -1"});
  EXPECT_EQ("Team 7", StoredTeam(7).Get(team::Name));
  EXPECT_EQ(8u * TTeamRec::Size, std::filesystem::file_size(TeamsFile()));
}

// A stored team that cannot be read is reported and never replaced: not by a new
// team, and not by writing back what the side or the current team then holds.
TEST_F(TeamFileTest, ADamagedTeamRecordIsReportedAndNeverOverwritten) {
  std::filesystem::resize_file(TeamsFile(), 4 * TTeamRec::Size + 100);
  const auto before = ReadBytes(TeamsFile());

  EXPECT_EQ(-1, ReadTeam(1, 4));
  ExpectMessages({"Error reading team! -1\r\nTeam number: 4  reordered to: 4"});
  EXPECT_EQ(-1, Side(1).Get(team::RecordNumber));
  EXPECT_EQ(-1, WriteSideTeam(1, false));

  EXPECT_EQ(-1, ReadTeamByNumber(4));
  ExpectMessages({"Error reading Team! -1\r\nTeam number: 4  reordered to: 4"});
  EXPECT_EQ(-1, WriteTeamByNumber());

  EXPECT_EQ(before, ReadBytes(TeamsFile()));
  ExpectNoMessages();
}

TEST_F(TeamFileTest, WritingTakesTheRecordNumberForAMissingTeamNumber) {
  ASSERT_EQ(0, ReadTeam(1, 2));
  Side(1).Set(team::TeamNumber, std::int16_t{-1});
  Side(1).Set(team::Name, "  Strikers  ");
  EXPECT_EQ(0, WriteSideTeam(1, false));
  EXPECT_EQ(2, StoredTeam(2).Get(team::TeamNumber));
  EXPECT_EQ("Strikers", TeamNameTable()[2]);
}

TEST_F(TeamFileTest, ASideOutsideTheTeamRecordsIsClearedNotWritten) {
  const auto before = ReadBytes(TeamsFile());
  for (std::int16_t r : {std::int16_t{-1}, std::int16_t{201}}) {
    ASSERT_EQ(0, ReadTeam(1, 2));
    Side(1).Set(team::RecordNumber, r);
    EXPECT_EQ(-1, WriteSideTeam(1, false)) << "record " << r;
    EXPECT_EQ("Empty Team", Side(1).Get(team::Name)) << "record " << r;
  }
  EXPECT_EQ(before, ReadBytes(TeamsFile()));
}

TEST_F(TeamFileTest, ReadingAndWritingUnchangedKeepsEveryByte) {
  // One pass settles what reading derives (roster positions, openings), the next
  // must change nothing.
  for (int pass = 0; pass < 2; ++pass) {
    const auto teams = ReadBytes(TeamsFile());
    const auto bowlers = ReadBytes(BowlersFile());
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamRoster(1, t));
      ASSERT_EQ(0, StoreTeamSlot(1));
    }
    if (pass == 1) {
      EXPECT_EQ(teams, ReadBytes(TeamsFile()));
      EXPECT_EQ(bowlers, ReadBytes(BowlersFile()));
    }
  }
  EXPECT_EQ(2800 % 256, StoredTeam(3).bytes[2800]);
  ExpectNoMessages();
}

// The recompute's save leaves out a record whose bytes the disk already holds; every
// change, the reader's own repairs included, still reaches the disk.
TEST_F(TeamFileTest, SavingOnlyChangedRecordsStillWritesEveryChange) {
  // The same with a read cache alive, as the recompute reads: the side then knows the
  // kept bytes by their version.
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "with a read cache" : "without");
    std::optional<TRecordReadCache> cache;
    if (cached) cache.emplace();
    // Values new to each round, so that each round changes the records again.
    const auto score = static_cast<std::int16_t>(cached ? 188 : 187);
    const std::string renamed = cached ? "Renamed again" : "Renamed";
    for (int t = 1; t <= 4; ++t) {  // settle what reading derives
      ASSERT_EQ(0, ReadTeamRoster(1, t));
      ASSERT_EQ(0, StoreTeamSlot(1));
    }
    const std::uint64_t before = TeamSides().Writes;
    ASSERT_EQ(0, ReadTeamRoster(1, 2));
    ASSERT_EQ(0, StoreTeamSlotIfChanged(1));
    EXPECT_EQ(before, TeamSides().Writes) << "nothing changed";

    // A changed bowler and the changed team are written, the other bowler is not.
    ASSERT_EQ(0, ReadTeamRoster(1, 2));
    const std::int16_t changed = Side(1).Get(team::RosterID[1]);
    SlotBowler(1, 1).Set(bowler::GameScore[1], score);
    Side(1).Set(team::Name, renamed);
    ASSERT_EQ(0, StoreTeamSlotIfChanged(1));
    EXPECT_EQ(before + 2, TeamSides().Writes);
    EXPECT_EQ(score, StoredBowler(changed).Get(bowler::GameScore[1]));
    EXPECT_EQ(renamed, StoredTeam(2).Get(team::Name));

    // Records written another way after this side read them: the side's unchanged bytes
    // are written over them, as a plain save does.
    ASSERT_EQ(0, ReadTeamRoster(1, 3));
    const std::string name = Side(1).Get(team::Name);
    const std::int16_t id = Side(1).Get(team::RosterID[2]);
    ASSERT_EQ(0, ReadTeam(2, 3));
    Side(2).Set(team::Name, renamed + " other");
    ASSERT_EQ(0, WriteSideTeam(2, false));
    TBowlerRec other = StoredBowler(id);
    other.Set(bowler::GameScore[2], static_cast<std::int16_t>(score - 88));
    ASSERT_EQ(0, WriteAnyBowler(id, other));
    ASSERT_EQ(0, StoreTeamSlotIfChanged(1));
    EXPECT_EQ(name, StoredTeam(3).Get(team::Name));
    EXPECT_EQ(SlotBowler(1, 2).Get(bowler::GameScore[2]),
              StoredBowler(id).Get(bowler::GameScore[2]));

    // A record the read repaired in memory differs from the disk: written.
    TTeamRec raw = StoredTeam(4);
    raw.Set(team::Division, std::uint8_t{0});
    ASSERT_EQ(0, RecFileWrite(OpenLeague().Files.Teams, raw.data(), 4, 1));
    ASSERT_EQ(0, ReadTeam(1, 4));
    ASSERT_EQ(0, WriteSideTeam(1, true));
    EXPECT_EQ(1, StoredTeam(4).Get(team::Division));
  }
  // Read while a cache lived and saved once it is gone: the side can no longer tell, so
  // its bytes are written, and they are the ones the disk holds.
  {
    TRecordReadCache cache;
    ASSERT_EQ(0, ReadTeamRoster(1, 2));
  }
  const TTeamRec team = StoredTeam(2);
  const std::uint64_t before = TeamSides().Writes;
  ASSERT_EQ(0, StoreTeamSlotIfChanged(1));
  EXPECT_LT(before, TeamSides().Writes);
  EXPECT_EQ(team.bytes, StoredTeam(2).bytes);
  ExpectNoMessages();
}

TEST_F(TeamFileTest, SavingASideClosesUpTheRoster) {
  while (OpenLeague().Rules.Get(rules::NextBowlerID) <= 12) AddBowler({"Extra", "Bowler", 1});
  AddTeam(1, {0, 12, 0, 7});
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  SlotBowler(1, 4).Set(bowler::Captain, std::uint8_t{1});
  ASSERT_EQ(0, StoreTeamSlot(1));

  const TTeamRec stored = StoredTeam(1);
  const std::int16_t expected[] = {12, 7, 0, 0};
  for (int p = 1; p <= 4; ++p)
    EXPECT_EQ(expected[p - 1], stored.Get(team::RosterID[p])) << "position " << p;
  EXPECT_EQ(7, stored.Get(team::CaptainID));
  EXPECT_EQ(1, StoredBowler(12).Get(bowler::RosterPosition));
  EXPECT_EQ(2, StoredBowler(7).Get(bowler::RosterPosition));
}

TEST_F(TeamFileTest, ReadingBowlersDropsIdsBeyondTheLeaguesBowlers) {
  AddTeam(2, {3, 40, 4});
  ASSERT_EQ(0, ReadTeamRoster(2, 2));
  EXPECT_EQ(0, Side(2).Get(team::RosterID[2]));
  EXPECT_EQ(4, SlotBowler(2, 3).Get(bowler::ID));
  EXPECT_EQ(2, SlotBowler(2, 3).Get(bowler::TeamNumber));
  ExpectNoMessages();
}

TEST_F(TeamFileTest, ADrawTeamTakesItsSourceTeamsScores) {
  AddTeam(2, {ids[2], ids[3]});
  CurrentTeam().Team.Set(team::GameScore(1, 1), std::int16_t{187});
  CurrentTeam().Team.Set(team::GameCode(1, 1), 'S');
  CurrentTeam().Team.Set(team::ScratchScore[1], std::int16_t{712});
  CurrentTeam().Team.Set(team::GameFlags[2], std::uint8_t{4});
  ASSERT_EQ(0, WriteTeamByNumber());
  AddTeam(4, {ids[6], ids[7]});
  CurrentTeam().Team.Set(team::Kind, 'D');
  CurrentTeam().Team.Set(team::DrawSource[1], std::uint8_t{2});
  ASSERT_EQ(0, WriteTeamByNumber());

  ASSERT_EQ(0, ReadTeam(1, 4));
  const TTeamRec& t = Side(1);
  for (int p = 1; p <= 12; ++p) EXPECT_EQ(0, t.Get(team::RosterID[p])) << "position " << p;
  EXPECT_EQ(187, t.Get(team::GameScore(1, 1)));
  EXPECT_EQ('S', t.Get(team::GameCode(1, 1)));
  EXPECT_EQ(712, t.Get(team::ScratchScore[1]));
  EXPECT_EQ(4, t.Get(team::GameFlags[2]));
  for (int i : {6, 7}) {
    const TBowlerRec b = StoredBowler(ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(0, b.Get(bowler::TeamNumber)) << "bowler " << i;
    EXPECT_EQ('S', b.Get(bowler::Status)) << "bowler " << i;
    EXPECT_EQ('S', b.Get(bowler::Status2)) << "bowler " << i;
  }
  ExpectNoMessages();
}

TEST_F(TeamFileTest, AllTeamNamesAreReadPostingNothing) {
  AddTeam(3, {ids[4]});
  CurrentTeam().Team.Set(team::Name, " Pin Pals");
  ASSERT_EQ(0, WriteTeamByNumber());
  ResetTeamNameTable();
  ASSERT_EQ(0, ReadTeamNameTable());
  EXPECT_EQ(" Pin Pals", TeamNameTable()[3]);  // as stored, not trimmed
  EXPECT_EQ("Team 4", TeamNameTable()[4]);
  EXPECT_EQ("Team 5", TeamNameTable()[5]);
}

// The league's make-up limits: 4 per team, men and women at most 3 each, at least 1
// of each and 2 in all.
TEST(TeamOpenings, CountedFromTheLeaguesMakeUpLimits) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Clear();
  r.Set(rules::BowlersPerTeamCopy, std::uint8_t{4});
  r.Set(rules::TeamMinTotal, std::uint8_t{2});
  for (std::size_t c : {0u, 1u}) {
    r.Set(rules::TeamMaxPerClass[c], std::uint8_t{3});
    r.Set(rules::TeamMinPerClass[c], std::uint8_t{1});
  }
  struct TCase {
    const char* name;
    std::vector<int> classes;  // one roster bowler per entry; -1 a vacancy
    int placesOpen, minimumsTotal, minimumsWomen, overLimits, counted;
    bool open;
  } const cases[] = {
      {"three men", {1, 1, 1}, 1, 1, 1, 0, 3, true},
      {"four men", {1, 1, 1, 1}, 1, 1, 1, 1, 4, true},
      {"man and three women", {1, 2, 2, 2}, 0, 0, 0, 0, 4, false},
      {"vacancy and unknown class", {-1, 0, 1}, 3, 1, 1, 0, 1, true},
  };
  for (const TCase& c : cases) {
    ClearNameIndex();
    TTeamRec t;
    ClearTeam(t);
    for (std::size_t i = 0; i < c.classes.size(); ++i) {
      TBowlerRec b;
      b.Set(bowler::ID, static_cast<std::int16_t>(i + 1));
      b.Set(bowler::FirstName, c.classes[i] < 0 ? "Vacant" : "Pat");
      b.Set(bowler::SexClass, static_cast<std::uint8_t>(c.classes[i] < 0 ? 1 : c.classes[i]));
      SetNameIndexEntry(b);
      t.Set(team::RosterID[static_cast<int>(i) + 1], static_cast<std::int16_t>(i + 1));
    }
    EXPECT_EQ(c.open, CountTeamOpenings(t)) << c.name;
    EXPECT_EQ(c.placesOpen, t.Get(team::PlacesOpen)) << c.name;
    EXPECT_EQ(c.minimumsTotal, t.Get(team::MinimumsLeft[0])) << c.name;
    EXPECT_EQ(c.minimumsWomen, t.Get(team::MinimumsLeft[2])) << c.name;
    EXPECT_EQ(c.overLimits, t.Get(team::OverClassLimits)) << c.name;
    EXPECT_EQ(c.counted, t.Get(team::CountedBowlers)) << c.name;
    EXPECT_EQ(c.open ? 255 : 0, t.Get(team::HasOpenings)) << c.name;
  }
  r.Clear();
  ClearNameIndex();
}

TEST(TeamClear, DefaultsOfAnEmptyTeam) {
  TTeamRec t;
  t.bytes.fill(0x5A);
  ClearTeam(t);
  EXPECT_EQ(-1, t.Get(team::RecordNumber));
  EXPECT_EQ(-1, t.Get(team::TeamNumber));
  EXPECT_EQ(' ', t.Get(team::Kind));
  EXPECT_EQ("Empty Team", t.Get(team::Name));
  EXPECT_EQ("Team xxx", t.Get(team::ShortName));
  EXPECT_EQ(1, t.Get(team::Division));
  EXPECT_EQ(' ', t.Get(team::RosterLetter[12]));
  EXPECT_EQ(' ', t.Get(team::NextLineupLetter[1]));
  EXPECT_EQ(' ', t.Get(team::GameCode(12, 7)));
  EXPECT_EQ(-32000, t.Get(team::InBlock(teamblock::Report, teamblock::Triple2[2])));
  EXPECT_EQ(32765, t.Get(team::OverridePointsLost));
  EXPECT_EQ(0, t.Get(team::RosterID[1]));
  EXPECT_EQ(0, t.Get(team::Lineup1Letter[1]));
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

// Another copy of the program holding the teams file for writing.
TEST_F(TeamFileTest, ALockedLeagueIsClosedAndNothingIsWritten) {
  CloseLeagueFiles();
  TRecordFile other;
  RecFileInit(other, kTeamRecSize, TeamsFile());
  ASSERT_EQ(0, RecFileOpen(other));
  const auto before = ReadBytes(TeamsFile());

  EXPECT_EQ(-99, ReadTeam(1, 2));
  EXPECT_EQ(1, FileLockState().LeagueLocked);
  EXPECT_EQ(0, OpenLeague().Files.Teams.IsOpen);
  EXPECT_EQ(-99, WriteTeamByNumber());
  const std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_EQ(2u, shown.size());
  for (const TDialogRequest& m : shown)
    EXPECT_EQ(0u, m.Message.find("Sharing violation: Access to the file ")) << m.Message;
  EXPECT_EQ(before, ReadBytes(TeamsFile()));
  RecFileClose(other);
  FileLockState().LeagueLocked = 0;
}

}  // namespace
}  // namespace nrx
