// A week's brackets played out with the league's own games: the set processed from its
// week file and the records, the shuffle screen's outcome on the week's flags, and the
// payout list with the entrants' accounts brought up to date.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "brackets/bracket_account.h"
#include "brackets/bracket_entrants.h"
#include "brackets/bracket_entries.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_registration.h"
#include "brackets/bracket_scoring.h"
#include "brackets/bracket_state.h"
#include "brackets/brackets_events.h"
#include "brackets/brackets_state.h"
#include "brackets/payout_list.h"
#include "brackets/shuffle_screen_port.h"
#include "brackets/shuffle_table.h"
#include "foundation/memo_store.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/team_sides.h"
#include "support/bracket_week_fixture.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/kill_points.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using namespace bracket_state;
namespace def_ = bracket_def;

using BracketWeekTest = test::BracketWeekFixture;

const std::vector<std::int16_t> kInOrder = {1, 2, 3, 4, 5, 6, 7, 8};

// Game 1: B11 150-140 B12, B21 200-130 B22, B31 120-160 B32, B41 175-150 B42;
// game 2: B11 160-100 B21, B32 160-125 B41; game 3: B11 170-160 B32.
TEST_F(BracketWeekTest, ASetIsPlayedOutWithTheWeeksGames) {
  Shuffled(2, {kInOrder, {1, 2, 3, 4, 5, 6, 7, 0}});
  EXPECT_EQ(17 * 400, ProcessBracketSet(1, 2));
  const auto& list = Brackets().SetBrackets[1];
  ASSERT_EQ(2u, list.size());
  const TBracketObject& first = list[0];
  EXPECT_EQ(kBracketFinished, first.Get(bracket_object::PlayStatus));
  EXPECT_EQ(Id(1, 1), first.Get(bracket_object::PlaceEntrant[1]));
  EXPECT_EQ(Id(3, 2), first.Get(bracket_object::PlaceEntrant[2]));
  EXPECT_EQ(1, first.Get(bracket_object::BracketNumber));
  EXPECT_EQ(2, list[1].Get(bracket_object::BracketNumber));
  EXPECT_EQ(1, first.Get(bracket_object::Week));
  EXPECT_EQ(2, first.Get(bracket_object::SetNumber));
  EXPECT_EQ(140, first.Get(bracket_object::SlotScore(1, 2)));
  // An empty slot is a bye.
  const TBracketObject& second = list[1];
  EXPECT_EQ(1, second.Get(bracket_object::ByeCount));
  EXPECT_EQ(kOpponentBye, second.Get(bracket_object::SlotEntrant(1, 8)));
  EXPECT_EQ(3500, second.Get(bracket_object::PlaceAmount[1]));
  const TBracketStateHeader& h = Brackets().Process.Header;
  EXPECT_EQ(800 + 700, h.Get(HouseTotal));
  EXPECT_EQ(4000 + 2000 + 3500 + 1700, h.Get(PayoutTotal));
  EXPECT_EQ(17 * 400, h.Get(TakeIn));
}

TEST_F(BracketWeekTest, AnAbsentBowlerScoresOneAndAMissingScoreWaits) {
  ASSERT_EQ(0, ReadTeamRoster(1, 2));
  for (std::size_t g = 1; g <= 3; ++g) {
    SlotBowler(1, 2).Set(bowler::GameScore[g], std::int16_t{0});
    SlotBowler(1, 2).Set(bowler::GameCode[g], 'A');
  }
  ASSERT_EQ(0, StoreTeamSlot(1));
  Shuffled(1, {kInOrder});
  ProcessBracketSet(1, 1);
  const TBracketObject& b = Brackets().SetBrackets[0][0];
  EXPECT_EQ(1, b.Get(bracket_object::SlotScore(1, 4)));
  EXPECT_EQ(kBracketFinished, b.Get(bracket_object::PlayStatus));

  ClearTeamGames(4);
  ProcessBracketSet(1, 1);
  const TBracketObject& waiting = Brackets().SetBrackets[0][0];
  EXPECT_EQ(0, waiting.Get(bracket_object::PlayStatus));  // game 1 of pair 4 waits
  EXPECT_EQ(0, waiting.Get(bracket_object::PlaceEntrant[1]));
  EXPECT_EQ(1u, Brackets().SetBrackets[0].size());
}

TEST_F(BracketWeekTest, NothingPlacedIsNothingProcessed) {
  EXPECT_EQ(0, ProcessBracketSet(1, 3));
  EXPECT_TRUE(Brackets().SetBrackets[2].empty());
  EXPECT_EQ(0, ProcessBracketSet(1, 9));
}

// A scripted shuffle screen: what it leaves in memory, and how it closes.
class TScriptedShuffleScreen : public TShuffleScreenPort {
 public:
  bool ShowBracketShuffle() override {
    TBracketStateHeader& h = Brackets().Process.Header;
    h.Set(Locked, LockedAfter);
    h.Set(BracketCount, std::uint16_t{7});
    return Ok;
  }
  bool Ok = false;
  std::uint8_t LockedAfter = 1;
};

TEST_F(BracketWeekTest, TheShuffleScreensOutcomeSetsTheWeeksFlags) {
  struct TCase {
    const char* Name;
    bool ShuffledBefore, Ok;
    std::uint8_t LockedAfter;
    bool ShuffledAfter;
  };
  const TCase cases[] = {
      {"OK marks the set shuffled", false, true, 1, true},
      {"a shuffle cancelled unsaved is not marked", false, false, 1, false},
      {"cancelled after re-opening registration", true, false, 0, false},
      {"cancelled with the set locked keeps it", true, false, 1, true},
  };
  TScriptedShuffleScreen screen;
  InstallShuffleScreenPort(&screen);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Shuffled(2, {kInOrder});
    SetShuffledFlag(1, 2, c.ShuffledBefore);
    SetEntriesChangedFlag(1, 2, true);
    screen.Ok = c.Ok;
    screen.LockedAfter = c.LockedAfter;
    EXPECT_EQ(c.Ok, ShuffleSetForWeek(1, 2));
    EXPECT_EQ(c.ShuffledAfter, IsSetShuffled(1, 2));
    EXPECT_EQ(!c.Ok, IsSetEntriesChanged(1, 2));
    // Cancelled, the state is the week file's again (a fresh one when not shuffled).
    EXPECT_EQ(c.Ok ? 7 : c.ShuffledBefore ? 1 : 0, Brackets().Process.Header.Get(BracketCount));
  }
  messages.Take();
}

// The program killed right after a shuffle was accepted, or after an entry unlocked a
// shuffled set, before the close: the league reopens with the set as it was left, and
// the shuffled week file is the one the sheets were printed from.
TEST_F(BracketWeekTest, AnAcceptedShuffleOrAnUnlockOutlivesAKillBeforeTheClose) {
  class TPlacingScreen : public TShuffleScreenPort {
   public:
    bool ShowBracketShuffle() override {
      TBracketState& s = Brackets().Process;
      s.Header.Set(Locked, std::uint8_t{1});
      s.Header.Set(BracketCount, std::uint16_t{1});
      s.Header.Set(EntriesPlaced, std::int32_t{8});
      for (std::size_t j = 0; j < 8; ++j) s.Brackets[0][j] = kInOrder[7 - j];
      return true;
    }
  } screen;
  InstallShuffleScreenPort(&screen);
  RegisterAll({2});
  auto reopen = [&] {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
    messages.Take();
  };
  Close_League();
  reopen();
  CloseLeagueFiles();
  CloseLeagueMemoFile();
  auto killedAfter = [](const std::function<void()>& command) {
    return test::RunKilledAfter(0, [&] {
      command();
      ::kill(::getpid(), SIGKILL);
      return 0;
    });
  };

  ASSERT_EQ(1, killedAfter([] { ShuffleSetForWeek(1, 2); }));
  reopen();
  EXPECT_TRUE(IsSetShuffled(1, 2));
  const fs::path week = WeekBracketFileName(stem, 1, 2);
  const test::Bytes printed = test::ReadBytes(week);
  ASSERT_EQ(0, ReadBracket(1, 2));
  EXPECT_EQ(1, Brackets().Process.Header.Get(BracketCount));
  EXPECT_EQ(kInOrder[7], Brackets().Process.Brackets[0][0]);
  EXPECT_EQ(printed, test::ReadBytes(week)) << "the shuffled week file was written over";

  CloseLeagueFiles();
  CloseLeagueMemoFile();
  ASSERT_EQ(1, killedAfter([this] {
              messages.Answer(kResultYes);
              Brackets().Process.Header.Set(OpenPositions, std::int32_t{5});
              TBowlerRec b;
              ASSERT_EQ(0, read_any_bowler(Id(1, 1), b));
              EnterBracketEntries(b, 2, "2");
            }));
  reopen();
  EXPECT_FALSE(IsSetShuffled(1, 2));
  EXPECT_TRUE(IsSetEntriesChanged(1, 2));
  EXPECT_EQ(2, StoredAccount(Id(1, 1)).Get(bracket_account::Entries[1]));
}

// A week file whose entrant the league cannot hold, or with more entries than the set
// allows, is not read, and its entries never reach the accounts; a bracket file of
// impossible definitions is refused by name, and no week file is written on its word.
TEST_F(BracketWeekTest, DamagedBracketFilesAreRefusedAndWriteNothing) {
  Brackets().Block.Def(2).Set(def_::MaxEntriesPerBowler, std::uint8_t{4});
  const struct {
    const char* what;
    std::size_t at;
    std::int32_t value;
    std::size_t width;
  } cases[] = {
      {"entries beyond the set's limit", EntrantEntries[1].off, 255, 1},
      {"an entrant no league holds", EntrantId[1].off, 0x7FFFFFFF, 4},
      {"a team past the last", EntrantId[2].off, kTeamEntrantBase + 201, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shuffled(2, {kInOrder});
    const fs::path week = WeekBracketFileName(stem, 1, 2);
    test::Bytes bytes = test::ReadBytes(week);
    for (std::size_t i = 0; i < c.width; ++i)
      bytes[c.at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.value) >> (8 * i));
    test::WriteBytes(week, bytes);
    EXPECT_EQ(-1, LoadWeekBracketFile(Brackets().Process, 1, 2, stem));
    const int before = StoredAccount(Id(1, 1)).Get(bracket_account::Entries[1]);
    ASSERT_EQ(0, StoreBracketEntries(stem));
    EXPECT_EQ(before, StoredAccount(Id(1, 1)).Get(bracket_account::Entries[1]));
    EXPECT_EQ(bytes, test::ReadBytes(week));
  }

  Shuffled(2, {kInOrder});
  const fs::path week = WeekBracketFileName(stem, 1, 2);
  const test::Bytes good = test::ReadBytes(week);
  test::Bytes junk(sizeof(TBracketBlock));
  std::uint32_t x = 99;
  for (auto& b : junk) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 16);
  test::WriteBytes(BracketFileName(stem), junk);
  messages.Take();
  EXPECT_FALSE(LoadBrackets(stem, Brackets().Block));
  ExpectMessages({"The file\r\n" + BracketFileName(stem).string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it "
                  "is."});
  ReadBracket(1, 2);
  EXPECT_TRUE(SaveBrackets(stem, Brackets().Block));
  messages.Take();
  EXPECT_EQ(good, test::ReadBytes(week));
  EXPECT_EQ(junk, test::ReadBytes(BracketFileName(stem)));
}

TEST_F(BracketWeekTest, ThePayoutListGivesWinningsAndRefundsPerEntrantAndSet) {
  Shuffled(3, {kInOrder});
  TBracketStateHeader& h3 = Brackets().Process.Header;
  h3.Set(EntriesPlaced, std::int32_t{0});
  h3.Set(RefundEntrant[0], static_cast<std::uint16_t>(Id(1, 1)));
  h3.Set(RefundEntries[0], std::uint8_t{1});
  h3.Set(RefundEntrant[1], std::uint16_t{0});  // entrant 0: nothing
  h3.Set(RefundEntries[1], std::uint8_t{2});
  ASSERT_EQ(0, SaveWeekBracketFile(Brackets().Process, stem));
  Shuffled(2, {kInOrder, {1, 2, 3, 4, 5, 6, 7, 0}});

  // B11's account: two entries of set 2, paid, and an extra amount.
  ASSERT_EQ(0, ReadTeamRoster(1, 1));
  TBracketAccount a = BowlerAccount(SlotBowler(1, 1));
  a.Set(bracket_account::Entries[1], std::uint8_t{2});
  a.Set(bracket_account::AmountPaid, std::int32_t{1000});
  a.Set(bracket_account::ExtraCount1, std::uint8_t{1});
  a.Set(bracket_account::ExtraAmount, std::int32_t{250});
  SetBowlerAccount(SlotBowler(1, 1), a);
  ASSERT_EQ(0, StoreTeamSlot(1));

  Brackets().Payouts.PayoutSortKey = 4;  // by payout
  ASSERT_EQ(0, BuildPayoutList(1));
  const auto& list = Brackets().Payouts.List;
  ASSERT_EQ(2u, list.size());
  const tPayoutObject& winner = list[0];
  EXPECT_EQ(Id(1, 1), winner.EntrantId);
  EXPECT_EQ("B11", winner.FirstName);
  EXPECT_EQ("Bowler", winner.LastName);
  EXPECT_EQ(2, winner.PlacesBySet[2]);
  EXPECT_EQ(2, winner.PlacesBySet[0]);
  for (std::size_t s = 0; s <= 16; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(s == 0 || s == 2 ? 4000 + 3500 : -1, winner.WinningsBySet[s]);
    EXPECT_EQ(s == 0 || s == 3 ? 500 : -1, winner.RefundsBySet[s]);
  }
  const tPayoutObject& second = list[1];
  EXPECT_EQ(Id(3, 2), second.EntrantId);
  EXPECT_EQ(2000 + 1700, second.WinningsBySet[0]);
  EXPECT_EQ(0, second.RefundsBySet[0]);

  const TPayoutState& pay = Brackets().Payouts;
  EXPECT_EQ(11200, pay.BracketWinningsTotals[0]);
  EXPECT_EQ(11200, pay.BracketWinningsTotals[2]);
  EXPECT_EQ(0, pay.BracketWinningsTotals[3]);
  EXPECT_EQ(500, pay.BracketRefundsTotals[3]);
  EXPECT_EQ(500, pay.BracketRefundsTotals[0]);
  EXPECT_EQ(1500, pay.BracketHouseTotals[2]);
  EXPECT_EQ(1500, pay.BracketHouseTotals[0]);

  // The accounts in the records.
  const TBracketAccount stored = StoredAccount(Id(1, 1));
  EXPECT_EQ(7500, stored.Get(bracket_account::Winnings));
  EXPECT_EQ(500, stored.Get(bracket_account::Refunds));
  EXPECT_EQ(800, winner.FeesDue);
  EXPECT_EQ(500 + 1000 + 7500 - 800, winner.Balance);
  EXPECT_EQ(3700, StoredAccount(Id(3, 2)).Get(bracket_account::Winnings));

  // The payout list's balance leaves an extra amount out.
  a.Set(bracket_account::AccountEntrantId, static_cast<std::uint16_t>(Id(1, 1)));
  TBracketAccount computed = a;
  ComputeBracketAccount(computed);
  ApplyPayoutTotals(a);
  EXPECT_EQ(7500, a.Get(bracket_account::Winnings));
  EXPECT_EQ(500 + 1000 + 7500 - 800, a.Get(bracket_account::Balance));
  EXPECT_EQ(250, computed.Get(bracket_account::Balance) - (1000 - 800));
  ExpectNoMessages();
}

// Killed at any write, the payout list leaves the accounts of all its entrants brought up
// to date or none of them.
TEST_F(BracketWeekTest, APayoutListKilledAnywhereUpdatesAllAccountsOrNone) {
  Shuffled(2, {kInOrder});
  Close_League();
  ClearOpenLeague();
  const test::LeagueFileSet pristine = test::ReadLeagueFiles(stem);
  const auto reopen = [&] {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  };
  reopen();
  CloseLeagueFiles();
  CloseLeagueMemoFile();
  int before = 0, after = 0;
  const int kills = test::ForEachKillPoint(
      [&] { test::LayLeagueFiles(stem, pristine); },
      [&] {
        reopen();
        return BuildPayoutList(1);
      },
      [&](int n) {
        const int outcome = test::RunInChild([&] {
          SCOPED_TRACE("killed after write " + std::to_string(n));
          reopen();
          messages.Take();
          const int first = StoredAccount(Id(1, 1)).Get(bracket_account::Winnings);
          const int second = StoredAccount(Id(3, 2)).Get(bracket_account::Winnings);
          EXPECT_TRUE((first == 0 && second == 0) || (first == 4000 && second == 2000))
              << first << " " << second;
          return first == 0 ? 2 : 1;
        });
        after += outcome == 1;
        before += outcome == 2;
      });
  EXPECT_GT(kills, 1);
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0) << kills << " kill points";
  test::LayLeagueFiles(stem, pristine);
}

TEST(PayoutOrderTest, EverySortKeyOrdersTheList) {
  const auto make = [](const char* first, const char* last, int lane, int won, int refunded,
                       std::size_t set) {
    tPayoutObject o;
    o.FirstName = first;
    o.LastName = last;
    o.Lane = static_cast<std::int16_t>(lane);
    o.WinningsBySet[0] = won;
    o.RefundsBySet[0] = refunded;
    if (won > 0) o.WinningsBySet[set] = won;
    if (refunded > 0) o.RefundsBySet[set] = refunded;
    return o;
  };
  const std::vector<tPayoutObject> objects = {make("Ann", "smith", 3, 500, 0, 1),
                                              make("Bob", "Adams", 1, 0, 700, 2),
                                              make("Al", "SMITH", 2, 500, 0, 1)};
  struct TCase {
    int Key;
    std::string Order;
  };
  const TCase cases[] = {{0, "Bob Al Ann"},  {1, "Bob Al Ann"}, {2, "Bob Ann Al"},
                         {3, "Bob Ann Al"},  {4, "Ann Al Bob"}, {5, "Bob Ann Al"},
                         {6, "Ann Al Bob"},  {7, "Bob Ann Al"}, {23, "Bob Ann Al"},
                         {38, "Bob Al Ann"}, {-1, "Bob Al Ann"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Key);
    Brackets().Payouts.PayoutSortKey = c.Key;
    std::vector<tPayoutObject> list = objects;
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return ComparePayouts(a, b) < 0; });
    std::string order;
    for (const auto& o : list) order += (order.empty() ? "" : " ") + o.FirstName;
    EXPECT_EQ(c.Order, order);
  }
  Brackets().Payouts.PayoutSortKey = 2;
  EXPECT_EQ(0, ComparePayouts(objects[0], objects[2]));  // names equal but for case
  Brackets().Payouts.PayoutSortKey = 0;
}

}  // namespace
}  // namespace nrx
