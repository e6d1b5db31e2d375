#include "compute/league_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "compute/bowler_week.h"
#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/prebowl_file.h"
#include "league/files/team_file.h"
#include "league/rosters/name_index.h"
#include "league/rosters/prebowl_list.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"
#include "support/computed_league_events.h"
#include "support/team_fixture.h"

namespace nrx {
namespace {

constexpr const char* kEraseQuestion = "This will erase all of this week' scores.\r\nContinue?";

// The small league of the team fixture with the real computation.
class LeagueWorkTest : public test::TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    InstallLeagueEvents(&computed);
    AddSmallTeams();
  }
  void TearDown() override {
    TeamSides() = TTeamSides{};
    TeamFixture::TearDown();
  }
  // Changes the stored record of bowler `id`.
  template <class F>
  static void Change(std::int16_t id, F change) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static std::int16_t WeekSeries(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b)) << id;
    return b.Get(bowler::InBlock(9, bowler_block::ScratchSeriesAll));
  }
  // Gives the bowler three games of 200, computed and stored.
  static void Bowl600(std::int16_t id) {
    ASSERT_EQ(0, ReadBowler(1, 13, id));
    TBowlerRec& b = SlotBowler(1, 13);
    for (std::size_t g = 1; g <= 3; ++g) {
      b.Set(bowler::GameScore[g], std::int16_t{200});
      b.Set(bowler::GameCode[g], 'S');
    }
    ProcessBowlerWeek(b);
    ASSERT_EQ(0, WriteBowler(1, 13));
    ASSERT_EQ(600, WeekSeries(id));
  }

  test::TComputedLeagueEvents computed;
};

using Ids = std::vector<std::int16_t>;

// The build at the open gives every listed bowler its summary entry; the store's own
// build lists them and computes nothing.
TEST_F(LeagueWorkTest, TheAlphaListBuildGivesEveryBowlerItsSummaryEntry) {
  Change(ids[3], [](TBowlerRec& b) { b.Set(bowler::Status, 'Q'); });
  const auto excluded = [](std::int16_t id) {
    return LeagueTables().Summary[static_cast<std::size_t>(id)].Excluded;
  };
  ClearStandingsRows();
  ASSERT_EQ(0, BuildAlphaListAsStored());
  for (std::int16_t id : ids) EXPECT_EQ(1, excluded(id)) << id;
  EXPECT_EQ("Smith", NameIndexEntry(ids[0])->LastName);

  ClearStandingsRows();
  ASSERT_EQ(0, BuildAlphaList());
  for (std::int16_t id : ids) EXPECT_EQ(id == ids[3] ? 1 : 0, excluded(id)) << id;
  EXPECT_EQ(1, LeagueTables().Summary[static_cast<std::size_t>(ids[0])].Division);
  ExpectNoMessages();
}

TEST_F(LeagueWorkTest, ARemovedRosterBowlerIsRecomputedOffTheTeam) {
  OpenLeague().Rules.Set(rules::GamesPerWeek, std::uint16_t{3});
  Bowl600(ids[2]);
  ASSERT_EQ(0, ReadTeamBowlers(1, 2));
  ASSERT_EQ(ids[2], SlotBowler(1, 1).Get(bowler::ID));
  RemoveRosterBowler(1);
  const TBowlerRec b = StoredBowler(ids[2]);
  EXPECT_EQ(0, b.Get(bowler::TeamNumber));
  EXPECT_EQ(0, b.Get(bowler::GameScore[2]));
  EXPECT_EQ(0, WeekSeries(ids[2])) << "its week computed without the erased games";
  EXPECT_EQ(0, TeamSides()[1].Team.Get(team::RosterID[1]));
  EXPECT_EQ(0, SlotBowler(1, 1).Get(bowler::ID));
  ExpectNoMessages();
}

TEST_F(LeagueWorkTest, RemovingARosterPositionEmptiesItsSlot) {
  LoanBowlerOne(0x82);
  struct TCase {
    int team;
    int position;
    std::int16_t id;
    int endsOnTeam;
    char letter;
  } const cases[] = {
      {2, 1, 3, 0, 'S'},  // a regular leaves the team
      {3, 3, 1, 1, 'P'},  // a loaned bowler goes home, to position 2
  };
  for (const TCase& c : cases) {
    ASSERT_EQ(0, ReadTeamRoster(1, c.team));
    RemoveRosterBowler(c.position);
    EXPECT_EQ(0, TeamSides()[1].Team.Get(team::RosterID[c.position])) << c.id;
    EXPECT_EQ(0, SlotBowler(1, c.position).Get(bowler::ID)) << c.id;
    const TBowlerRec b = StoredBowler(c.id);
    EXPECT_EQ(c.endsOnTeam, b.Get(bowler::TeamNumber)) << c.id;
    EXPECT_EQ(c.letter, b.Get(bowler::Status)) << c.id;
  }
  EXPECT_EQ((Ids{2, 1}), Roster(1));
  EXPECT_EQ(Ids{}, LoanedOut(1));
  ExpectNoMessages();
}

TEST_F(LeagueWorkTest, ClearTeamRostersTakesEveryBowlerOffEveryTeam) {
  for (int t = 5; t <= 24; ++t) AddTeam(t, {});
  // A team past the league's count is visited too.
  const std::int16_t extra = AddBowler({"Gus", "Late", 22, 1, ' '});
  AddTeam(22, {extra});
  const std::string question =
      "This will remove all bowlers \r\nfrom all team rosters.\r\nAre you sure you want to do "
      "this?";

  messages.Answer(kResultNo);
  ClearTeamRosters();
  ExpectMessages({question});
  EXPECT_EQ(ids[0], StoredTeam(1).Get(team::RosterID[1]));

  messages.Answer(kResultYes);
  ClearTeamRosters();
  ExpectMessages({question, "All team rosters are cleared"});
  for (int t : {1, 2, 3, 4, 22})
    for (int p = 1; p <= 12; ++p) EXPECT_EQ(0, StoredTeam(t).Get(team::RosterID[p])) << t;
  for (std::int16_t id : ids) EXPECT_EQ(0, StoredBowler(id).Get(bowler::TeamNumber)) << id;
  EXPECT_EQ(0, StoredBowler(extra).Get(bowler::TeamNumber));
  EXPECT_EQ("Bud", StoredBowler(ids[2]).Get(bowler::FirstName));
}

TEST_F(LeagueWorkTest, ErasesTheWeeksScoresOfEveryBowler) {
  OpenLeague().Rules.Set(rules::GamesPerWeek, std::uint16_t{3});
  for (std::int16_t id : ids) Bowl600(id);
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{0});

  EXPECT_TRUE(EraseThisWeeksScores(true));
  ExpectNoMessages();
  for (std::int16_t id : ids) {
    const TBowlerRec b = StoredBowler(id);
    for (std::size_t g = 1; g <= 6; ++g) {
      EXPECT_EQ(0, b.Get(bowler::GameScore[g])) << id << " game " << g;
      EXPECT_EQ(' ', b.Get(bowler::GameCode[g])) << id << " game " << g;
    }
    EXPECT_EQ(0, WeekSeries(id)) << id << ": computed after its scores were erased";
  }
  EXPECT_EQ(255, OpenLeague().Rules.Get(rules::NeedsRecompute));
}

TEST_F(LeagueWorkTest, EraseAsksFirst) {
  Change(ids[0], [](TBowlerRec& b) { b.Set(bowler::GameScore[1], std::int16_t{200}); });
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{0});
  messages.Answer(kResultNo);

  EXPECT_FALSE(EraseThisWeeksScores(false));

  const std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(kEraseQuestion, shown[0].Message);
  EXPECT_EQ(kKindQuestion, shown[0].Kind);
  EXPECT_EQ(kBtnYes | kBtnNo, shown[0].Flags);
  EXPECT_EQ(200, StoredBowler(ids[0]).Get(bowler::GameScore[1]));
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));
}

// The pending list's entries reach their bowlers computed: the store alone attaches
// them as they are stored.
TEST_F(LeagueWorkTest, APendingEntryIsComputedForItsBowler) {
  OpenLeague().LeaguePath = folder.Path() / "MONDAY";
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{2});
  // Header count 1, then bowler ids[0]'s entry of week 2 for week 2: an S game of 150.
  std::vector<std::uint8_t> bytes(64, 0);
  bytes[0] = 1;
  bytes[32] = static_cast<std::uint8_t>(ids[0]);
  bytes[34] = 2;
  bytes[35] = 2;
  bytes[36] = static_cast<std::uint8_t>((0x1000 + 150) & 0xFF);
  bytes[37] = static_cast<std::uint8_t>((0x1000 + 150) >> 8);
  const auto attached = [&](bool computedList) {
    Put(PreBowlFilePath(), bytes);
    EXPECT_TRUE(computedList ? LoadPrebowlList(2, false) : LoadPrebowlListAsStored(2, false));
    TPendingEntry e;
    const TBowlerRec b = StoredBowler(ids[0]);
    EXPECT_EQ(1, b.Get(bowler::IsPrebowlEntry));
    const auto slot = b.Get(bowler::PrebowlEntry);
    std::copy(slot.begin(), slot.end(), e.bytes.begin());
    return e;
  };
  const TPendingEntry stored = attached(false);
  EXPECT_EQ(150, stored.Get(pending::Pins[0]));
  EXPECT_EQ(0, stored.Get(pending::RunGames[1])) << "as stored";
  const TPendingEntry computedEntry = attached(true);
  EXPECT_EQ(computedEntry.Get(pending::RunGames[0]) + 1, computedEntry.Get(pending::RunGames[1]));
  EXPECT_EQ(computedEntry.Get(pending::RunPins[0]) + 150, computedEntry.Get(pending::RunPins[1]));
  EXPECT_EQ(2, computedEntry.Get(pending::EntryKind)) << "bowled";
  OpenLeague().Pending.clear();
}

}  // namespace
}  // namespace nrx
