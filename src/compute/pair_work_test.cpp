#include "compute/pair_work.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compute/bowler_week.h"
#include "compute/league_tables.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"
#include "support/computed_league_events.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

using Ids = std::vector<std::int16_t>;

// The small league of the team fixture with the real computation, its pairs on lanes
// 5 6 30 8 of a 24-lane center.
class PairWorkTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    InstallLeagueEvents(&computed);
    AddSmallTeams();
    Program().CenterLanes = 24;
    const std::uint8_t lanes[] = {0, 5, 6, 30, 8, 1, 2, 3, 4};
    for (std::size_t i = 1; i < std::size(lanes); ++i)
      OpenLeague().Rules.Set(rules::LaneTable[i], lanes[i]);
    ClearStandingsRows();
  }
  void TearDown() override {
    Program().CenterLanes = 0;
    TeamSides() = TTeamSides{};
    TeamFixture::TearDown();
  }
  static TTeamRec& Side(int side) { return TeamSides()[side].Team; }
  // A position is posted into its team when the slot's bowler carries that position.
  static std::vector<int> Posted(int side) {
    std::vector<int> posted;
    for (int p = 1; p <= 12; ++p)
      if (SlotBowler(side, p).Get(bowler::RosterPosition) == p) posted.push_back(p);
    return posted;
  }
  static std::vector<int> AllPositions() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }

  test::TComputedLeagueEvents computed;
};

TEST_F(PairWorkTest, ATeamReadWithItsBowlersPostsEveryPosition) {
  AddTeam(2, {3, 40, 4});
  ASSERT_EQ(0, ReadTeamRoster(2, 2));
  EXPECT_EQ(0, Side(2).Get(team::RosterID[2])) << "an ID beyond the league's bowlers";
  EXPECT_EQ(std::vector<int>{}, Posted(2)) << "the store's read posts nothing";

  ASSERT_EQ(0, ReadTeamBowlers(2, 2));
  EXPECT_EQ(0, Side(2).Get(team::RosterID[2]));
  EXPECT_EQ(4, SlotBowler(2, 3).Get(bowler::ID));
  EXPECT_EQ(2, SlotBowler(2, 3).Get(bowler::TeamNumber));
  EXPECT_EQ(AllPositions(), Posted(2));
  ExpectNoMessages();
}

TEST_F(PairWorkTest, TheComputedWritesPostTheStandingsRowThePlainOnesDoNot) {
  const auto row = [](int t) { return LeagueTables().Rows[static_cast<std::size_t>(t)]; };
  ASSERT_EQ(0, ReadTeam(1, 3));
  Side(1).Set(team::Division, std::uint8_t{1});
  ASSERT_EQ(0, WriteSideTeam(1, false));
  ASSERT_EQ(0, StoreTeamSlot(1));
  EXPECT_EQ(0, row(3).RecordNumber) << "the store posts nothing";

  const struct {
    const char* name;
    int (*write)(int side);
  } cases[] = {{"WriteTeam", WriteTeam},
               {"WriteTeamIfChanged", WriteTeamIfChanged},
               {"SaveTeamSlot", SaveTeamSlot},
               {"SaveRosterSlot", SaveRosterSlot},
               {"SaveTeamSlotIfChanged", SaveTeamSlotIfChanged}};
  for (const auto& c : cases) {
    ClearStandingsRows();
    ASSERT_EQ(0, ReadTeam(1, 3)) << c.name;
    ASSERT_EQ(0, c.write(1)) << c.name;
    EXPECT_EQ(3, row(3).RecordNumber) << c.name;
    EXPECT_EQ(1, row(3).Division) << c.name;
  }
  ExpectNoMessages();
}

// The summary entry of a bowler follows the computation's writes; the store's own
// leave it as it was (excluded after the reset).
TEST_F(PairWorkTest, TheComputedBowlerWritesRebuildTheSummaryEntryThePlainOnesDoNot) {
  const std::int16_t id = ids[0];  // on team 1
  const auto excluded = [id] {
    return LeagueTables().Summary[static_cast<std::size_t>(id)].Excluded;
  };
  using TWrite = int (*)(int side, int slot);
  for (TWrite write : {WriteSlotBowler, WriteSlotBowlerIfChanged, SaveSlotBowler}) {
    ASSERT_EQ(0, ReadSlotBowler(1, 1, id));
    ASSERT_EQ(0, write(1, 1));
    EXPECT_EQ(1, excluded()) << "the store computes nothing";
  }
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  ASSERT_EQ(0, StoreTeamSlot(1));
  EXPECT_EQ(1, excluded()) << "the store computes nothing";

  const struct {
    const char* name;
    TWrite write;
  } bowlerWrites[] = {{"WriteBowler", WriteBowler},
                      {"WriteBowlerIfChanged", WriteBowlerIfChanged},
                      {"SaveBowler", SaveBowler}};
  for (const auto& c : bowlerWrites) {
    ClearStandingsRows();
    ASSERT_EQ(0, ReadSlotBowler(1, 1, id)) << c.name;
    ASSERT_EQ(0, c.write(1, 1)) << c.name;
    EXPECT_EQ(0, excluded()) << c.name;
  }
  for (auto save : {SaveTeamSlot, SaveRosterSlot, SaveTeamSlotIfChanged}) {
    ClearStandingsRows();
    ASSERT_EQ(0, ReadTeamRoster(1, 1));
    ASSERT_EQ(0, save(1));
    EXPECT_EQ(0, excluded());
    EXPECT_EQ(0, LeagueTables().Summary[static_cast<std::size_t>(ids[1])].Excluded);
  }
  ExpectNoMessages();
}

TEST_F(PairWorkTest, FailedIndexEntriesClearTheSlotKeepingItsId) {
  ASSERT_EQ(0, ReadSlotBowler(1, 1, 2));
  SlotBowler(1, 1).Set(bowler::ID, std::int16_t{1200});  // no summary entry for it
  EXPECT_FALSE(RefreshBowlerIndexEntries(1, 1));
  EXPECT_EQ(1200, SlotBowler(1, 1).Get(bowler::ID));
  EXPECT_EQ("", SlotBowler(1, 1).Get(bowler::LastName));
}

// While the read cache lives, a bowler read again takes the week worked out from the same
// record under the same rules; whatever changed either works it out again, and every
// read gives the week a fresh working out gives.
TEST_F(PairWorkTest, ARereadBowlersWeekIsWorkedOutAgainOnlyWhenItsRecordOrTheRulesChanged) {
  TeamSides().RecomputeOnRead = true;
  const std::int16_t id = ids[2];
  // The week as worked out from the stored record, by the calls of a read.
  const auto fresh = [id] {
    EXPECT_EQ(0, ReadSlotBowler(2, 13, id));
    ProcessBowlerWeek(2, 13);
    RefreshBowlerIndexEntries(2, 13);
    DeriveEffectiveAverages(SlotBowler(2, 13));
    return SlotBowler(2, 13);
  };
  std::int16_t score = 150;
  const struct {
    const char* name;
    bool cached;
    std::function<void()> between;
    bool again;
  } cases[] = {
      {"nothing between", true, [] {}, false},
      {"another bowler written", true,
       [&] {
         ASSERT_EQ(0, ReadBowler(1, 2, ids[3]));
         SlotBowler(1, 2).Set(bowler::GameScore[1], ++score);
         ASSERT_EQ(0, WriteBowler(1, 2));
       },
       false},
      {"the record written", true,
       [&] {
         SlotBowler(1, 1).Set(bowler::GameScore[1], ++score);
         ASSERT_EQ(0, WriteBowler(1, 1));
       },
       true},
      // The record read afresh holds the same bytes: the week is the same.
      {"the file forgotten", true, [] { RecFileForget(OpenLeague().Files.Bowlers.Path); }, false},
      {"the change rolled back", true, [] { RecFilesRolledBack(); }, false},
      {"a rule changed", true,
       [] {
         Rules().Set(rules::HdcpPercent[0],
                     static_cast<std::int16_t>(Rules().Get(rules::HdcpPercent[0]) + 5));
       },
       true},
      {"the passes' marks and counts set", true,
       [] {
         Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
         Rules().Set(rules::ResultsPassMark, std::uint8_t{1});
         Rules().Set(rules::LeagueCounters[4],
                     static_cast<std::int16_t>(Rules().Get(rules::LeagueCounters[4]) + 12));
         Rules().Set(rules::ScoresEnteredCopy, std::uint8_t{1});
         Rules().Set(rules::PairingProblem, rules::kPairingProblemSet);
       },
       false},
      {"a byte just before the marks changed", true,
       [] { Rules().bytes[rules::ResultsPassMark.off - 1] ^= 0x01; }, true},
      {"a byte just after the counts changed", true,
       [] { Rules().bytes[rules::LeagueCounters.off + 2 * rules::LeagueCounters.count] ^= 0x01; },
       true},
      {"no read cache", false, [] {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<TRecordReadCache> cache;
    if (c.cached) cache.emplace();
    ASSERT_EQ(0, ReadBowler(1, 1, id));
    c.between();
    const std::uint64_t before = ReadWeeksWorkedOut();
    ASSERT_EQ(0, ReadBowler(1, 1, id));
    EXPECT_EQ(before + (c.again ? 1 : 0), ReadWeeksWorkedOut());
    EXPECT_EQ(fresh().bytes, SlotBowler(1, 1).bytes);
  }
  ExpectNoMessages();
}

// The weeks worked out in one recompute are taken by the next one while the bowlers'
// records and the rules are as they were.
TEST_F(PairWorkTest, AWeekWorkedOutInOneRecomputeIsTakenByTheNext) {
  TeamSides().RecomputeOnRead = true;
  const std::int16_t id = ids[1];
  const auto readInACache = [&] {
    TRecordReadCache cache;
    const std::uint64_t before = ReadWeeksWorkedOut();
    EXPECT_EQ(0, ReadBowler(1, 1, id));
    return ReadWeeksWorkedOut() - before;
  };
  readInACache();
  const TBowlerRec first = SlotBowler(1, 1);
  EXPECT_EQ(0u, readInACache()) << "the same record";
  EXPECT_EQ(first.bytes, SlotBowler(1, 1).bytes);

  SlotBowler(1, 1).Set(bowler::GameScore[2], std::int16_t{201});
  ASSERT_EQ(0, WriteBowler(1, 1));
  EXPECT_EQ(1u, readInACache()) << "the record changed between the two";
  const TBowlerRec changed = SlotBowler(1, 1);
  TeamSides().RecomputeOnRead = false;
  ASSERT_EQ(0, ReadBowler(2, 1, id));
  ProcessBowlerWeek(2, 1);
  RefreshBowlerIndexEntries(2, 1);
  DeriveEffectiveAverages(SlotBowler(2, 1));
  EXPECT_EQ(SlotBowler(2, 1).bytes, changed.bytes) << "as a fresh working out";
  ExpectNoMessages();
}

// The reads of one team's bowlers compare the rules once while every week is the one
// kept, and again after each week worked out (the work may set a rule); they give what
// reads with nothing kept give.
TEST_F(PairWorkTest, ATeamsBowlersReadTogetherCompareTheRulesOnceUnlessAWeekIsWorkedOut) {
  TeamSides().RecomputeOnRead = true;
  const Ids roster{ids[0], ids[1], ids[2], ids[3]};
  AddTeam(3, roster);
  const auto slots = [&] {
    std::vector<std::vector<std::uint8_t>> read;
    for (int p = 1; p <= static_cast<int>(roster.size()); ++p)
      read.emplace_back(SlotBowler(1, p).bytes.begin(), SlotBowler(1, p).bytes.end());
    return read;
  };
  std::int16_t score = 150;
  const struct {
    const char* name;
    std::function<void()> between;
    std::uint64_t compared, worked;
  } cases[] = {
      {"nothing between", [] {}, 1, 0},
      {"the second bowler's record written",
       [&] {
         ASSERT_EQ(0, ReadBowler(2, 1, roster[1]));
         SlotBowler(2, 1).Set(bowler::GameScore[1], ++score);
         ASSERT_EQ(0, WriteBowler(2, 1));
       },
       2, 1},
      {"a rule changed",
       [] {
         Rules().Set(rules::HdcpPercent[0],
                     static_cast<std::int16_t>(Rules().Get(rules::HdcpPercent[0]) + 5));
       },
       4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::uint8_t>> kept;
    {
      TRecordReadCache cache;
      ASSERT_EQ(0, ReadTeamBowlers(1, 3));
      c.between();
      const std::uint64_t compared = ReadRulesCompared();
      const std::uint64_t worked = ReadWeeksWorkedOut();
      ASSERT_EQ(0, ReadTeamBowlers(1, 3));
      EXPECT_EQ(c.compared, ReadRulesCompared() - compared);
      EXPECT_EQ(c.worked, ReadWeeksWorkedOut() - worked);
      kept = slots();
    }
    ASSERT_EQ(0, ReadTeamBowlers(1, 3));
    EXPECT_EQ(slots(), kept);
  }
  ExpectNoMessages();
}

// A bowler a pass only looks at is what a whole read gives, index entries and all; a
// read finished in this cache from the record as it stands is taken without a copy, and
// the slot ends holding the last bowler as whole reads leave it.
TEST_F(PairWorkTest, ALookedAtBowlerIsWhatAWholeReadGives) {
  TeamSides().RecomputeOnRead = true;
  const std::int16_t id = ids[2];
  const std::int16_t last = ids[3];
  // The entries a read rebuilds, spoilt so that a look that leaves them shows.
  const auto spoil = [id] {
    NameIndex().Entries[static_cast<std::size_t>(id)].LastName = "SPOILT";
    LeagueTables().Summary[static_cast<std::size_t>(id)].Division = 99;
  };
  const auto entries = [id] {
    return std::make_pair(NameIndex().Entries[static_cast<std::size_t>(id)].LastName,
                          LeagueTables().Summary[static_cast<std::size_t>(id)].Division);
  };
  std::int16_t score = 150;
  const struct {
    const char* name;
    std::function<void()> between;
    bool known;
  } cases[] = {
      {"nothing between", [] {}, true},
      {"another bowler written",
       [&] {
         ASSERT_EQ(0, ReadBowler(2, 2, ids[1]));
         SlotBowler(2, 2).Set(bowler::GameScore[1], ++score);
         ASSERT_EQ(0, WriteBowler(2, 2));
       },
       true},
      {"the record written",
       [&] {
         SlotBowler(1, 1).Set(bowler::GameScore[1], ++score);
         ASSERT_EQ(0, WriteBowler(1, 1));
       },
       false},
      {"the file forgotten", [] { RecFileForget(OpenLeague().Files.Bowlers.Path); }, false},
      {"a rule changed",
       [] {
         Rules().Set(rules::HdcpPercent[0],
                     static_cast<std::int16_t>(Rules().Get(rules::HdcpPercent[0]) + 5));
       },
       false},
      {"the award run's count set",
       [] {
         Rules().Set(rules::NoSexBowlers,
                     static_cast<std::int16_t>(Rules().Get(rules::NoSexBowlers) + 3));
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stored as a recompute stores them, so that a read leaves the bytes stored.
    for (const std::int16_t who : {id, last}) {
      ASSERT_EQ(0, ReadBowler(2, 1, who));
      ASSERT_EQ(0, WriteBowler(2, 1));
    }
    TBowlerRec looked;
    std::pair<std::string, std::uint8_t> lookedEntries;
    TBowlerRec lastLooked;
    {
      TRecordReadCache cache;
      ASSERT_EQ(0, ReadBowler(1, 1, id));
      ASSERT_EQ(0, ReadBowler(1, 2, last));
      c.between();
      spoil();
      {
        TBowlerLookRun look(1, 3);
        const TBowlerRec& got = look.Look(id);
        EXPECT_EQ(c.known, &got != &SlotBowler(1, 3)) << "taken without a copy";
        looked = got;
        lookedEntries = entries();
        lastLooked = look.Look(last);
      }
      EXPECT_EQ(lastLooked.bytes, SlotBowler(1, 3).bytes) << "the slot as the reads leave it";
      // A read in the same cache copies what it knows, and rebuilds the entries all the same.
      spoil();
      ASSERT_EQ(0, ReadBowler(2, 12, id));
      EXPECT_EQ(looked.bytes, SlotBowler(2, 12).bytes);
      EXPECT_EQ(lookedEntries, entries());
    }
    spoil();
    ASSERT_EQ(0, ReadBowler(2, 13, id));
    EXPECT_EQ(SlotBowler(2, 13).bytes, looked.bytes);
    EXPECT_EQ(entries(), lookedEntries);
    ASSERT_EQ(0, ReadBowler(2, 13, last));
    EXPECT_EQ(SlotBowler(2, 13).bytes, lastLooked.bytes);
  }
  ExpectNoMessages();
}

// A record stored under another bowler's ID is reported at every read of it, a look too.
TEST_F(PairWorkTest, ALookAtARecordStoredUnderAnotherIdReportsItAsAReadDoes) {
  TeamSides().RecomputeOnRead = true;
  const std::int16_t id = ids[2];
  TBowlerRec stored;
  ASSERT_EQ(0, read_any_bowler(id, stored));
  stored.Set(bowler::ID, ids[3]);
  ASSERT_EQ(0, RecFileWrite(OpenLeague().Files.Bowlers, stored.data(), id, 1));
  const std::string wrong = "wrong bowler ID in record: " + std::to_string(id);
  TRecordReadCache cache;
  ASSERT_EQ(0, ReadBowler(1, 1, id));
  ExpectMessages({wrong});
  {
    TBowlerLookRun look(1, 1);
    EXPECT_EQ(id, look.Look(id).Get(bowler::ID));
    ExpectMessages({wrong});
  }
  ExpectNoMessages();
}

TEST_F(PairWorkTest, AllTeamNamesAreReadAndPosted) {
  AddTeam(3, {ids[4]});
  CurrentTeam().Team.Set(team::Name, " Pin Pals");
  ASSERT_EQ(0, WriteTeamByNumber());
  ResetTeamNameTable();
  ASSERT_EQ(0, ReadAllTeamNames());
  EXPECT_EQ(" Pin Pals", TeamNameTable()[3]);  // as stored, not trimmed
  EXPECT_EQ("Team 4", TeamNameTable()[4]);
  for (int t = 1; t <= 4; ++t)
    EXPECT_EQ(t, LeagueTables().Rows[static_cast<std::size_t>(t)].RecordNumber) << t;
  EXPECT_EQ(0, LeagueTables().Rows[5].RecordNumber) << "past the league's teams";
}

TEST_F(PairWorkTest, AStoredLineupIsReadBackInItsOrderAndPosted) {
  ASSERT_EQ(0, ReadTeamBowlers(1, 2));
  TTeamRec& t = Side(1);
  t.Set(team::RosterID[1], ids[3]);
  t.Set(team::RosterID[2], ids[2]);
  ASSERT_EQ(0, StoreWeekLineup(2, 1));
  t.Set(team::RosterID[1], std::int16_t{0});
  for (int p = 1; p <= 12; ++p) SlotBowler(1, p).Set(bowler::RosterPosition, std::uint8_t{0});
  ReadLineupBowlers(2, 1);
  EXPECT_EQ(ids[3], t.Get(team::RosterID[1]));
  EXPECT_EQ(ids[3], SlotBowler(1, 1).Get(bowler::ID));
  EXPECT_EQ(ids[2], SlotBowler(1, 2).Get(bowler::ID));
  EXPECT_EQ(AllPositions(), Posted(1));
  ExpectNoMessages();
}

TEST_F(PairWorkTest, APairIsLoadedComputedAndStored) {
  struct TCase {
    int firstGame;
    int block;
  } const cases[] = {{1, 1}, {4, 2}};
  for (const TCase& c : cases) {
    PairGameSums() = TPairGameSums{};
    ASSERT_EQ(0, LoadWeekPair(2, c.firstGame)) << c.firstGame;
    EXPECT_EQ(AllPositions(), Posted(1)) << c.firstGame;
    EXPECT_EQ(AllPositions(), Posted(2)) << c.firstGame;
    const TTeamRec three = StoredTeam(3);
    const TTeamRec four = StoredTeam(4);
    EXPECT_EQ(Side(1), three) << c.firstGame << ": the computed side is stored";
    EXPECT_EQ(Side(2), four) << c.firstGame;
    EXPECT_EQ(24, three.Get(team::BlockLane[c.block])) << c.firstGame;  // 30 on 24 lanes
    EXPECT_EQ(4, three.Get(team::BlockOpponent[c.block])) << c.firstGame;
    EXPECT_EQ(8, four.Get(team::BlockLane[c.block])) << c.firstGame;
    EXPECT_EQ(3, four.Get(team::BlockOpponent[c.block])) << c.firstGame;
    for (int g = 1; g <= 3; ++g) {
      const auto row = static_cast<std::size_t>(g);
      EXPECT_EQ(three.Get(team::AverageSum[g]) + four.Get(team::AverageSum[g]),
                PairGameSums().Average[row][2])
          << c.firstGame << " game " << g;
      EXPECT_EQ(three.Get(team::ScratchScore[g]) + four.Get(team::ScratchScore[g]),
                PairGameSums().Scratch[row][2])
          << c.firstGame << " game " << g;
    }
    EXPECT_EQ(0, PairGameSums().Scratch[1][1]) << c.firstGame;
    EXPECT_EQ(4, LeagueTables().Rows[4].RecordNumber) << "the stored teams' rows posted";
  }
  EXPECT_EQ(-1, LoadWeekPair(0, 1));
  EXPECT_EQ(-1, LoadWeekPair(101, 1));
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
