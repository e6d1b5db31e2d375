// The four-team league with three bracket sets of eight defined, and its bowlers placed
// into a set's brackets as a shuffle would leave them. Header-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "brackets/bracket_account.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_state.h"
#include "brackets/brackets_events.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_screen_port.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "support/four_team_league.h"

namespace nrx::test {

class BracketWeekFixture : public FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    InstallBracketsPort(&real);
    stem = folder.Path() / "MONDAY";
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(true);
    TBracketBlock& block = Brackets().Block;
    block.Header.Set(bracket_header::SetsInUse, std::uint8_t{3});
    for (int s = 1; s <= 3; ++s) {
      TBracketDef& d = block.Def(s);
      d.Set(bracket_def::Enabled, std::uint8_t{1});
      d.Set(bracket_def::StartGame, std::uint8_t{1});
      d.Set(bracket_def::PlacesPaid, std::uint8_t{2});
      d.Set(bracket_def::EntryFee, std::int32_t{100 * s + 200});
      const auto put = [&](int place, int byes, std::int32_t cents) {
        d.Set(bracket_def::PayoutTable[static_cast<std::size_t>(9 * place + byes)], cents);
      };
      put(0, 0, 800), put(1, 0, 4000), put(2, 0, 2000);
      put(0, 1, 700), put(1, 1, 3500), put(2, 1, 1700);
    }
  }
  void TearDown() override {
    InstallShuffleScreenPort(nullptr);
    FourTeamLeagueTest::TearDown();
  }

  // The league's eight bowlers as entrants 1..8 of set `set`, placed in `brackets`
  // (bracket b slot j holding entrant number placed[b][j]), saved and marked shuffled.
  void Shuffled(int set, const std::vector<std::vector<std::int16_t>>& placed) {
    TBracketState& s = Brackets().Process;
    s = TBracketState{};
    TBracketStateHeader& h = s.Header;
    h.Set(bracket_state::Definition, Brackets().Block.Def(set).bytes);
    h.Set(bracket_state::Week, std::uint8_t{1});
    h.Set(bracket_state::SetNumber, static_cast<std::uint8_t>(set));
    h.Set(bracket_state::Locked, std::uint8_t{1});
    h.Set(bracket_state::RegisteredCount, std::int16_t{8});
    for (std::size_t n = 1; n <= 8; ++n) {
      h.Set(bracket_state::EntrantId[n], std::int32_t{ids[(n - 1) / 2][(n - 1) % 2]});
      h.Set(bracket_state::EntrantEntries[n], std::uint8_t{1});
    }
    h.Set(bracket_state::BracketCount, static_cast<std::uint16_t>(placed.size()));
    h.Set(bracket_state::EntriesPlaced, static_cast<std::int32_t>(8 * placed.size()));
    h.Set(bracket_state::EntriesTotal, static_cast<std::int32_t>(8 * placed.size() + 1));
    for (std::size_t b = 0; b < placed.size(); ++b)
      for (std::size_t j = 0; j < placed[b].size(); ++j) s.Brackets[b][j] = placed[b][j];
    ASSERT_EQ(0, SaveWeekBracketFile(s, stem));
    SetShuffledFlag(1, set, true);
  }

  // Bowler `slot` of team `team` takes `entries` entries in set `set`.
  void Register(int team, int slot, int set, int entries) {
    ASSERT_EQ(0, ReadTeamRoster(1, team));
    TBracketAccount a = BowlerAccount(SlotBowler(1, slot));
    a.Set(bracket_account::Entries[static_cast<std::size_t>(set - 1)],
          static_cast<std::uint8_t>(entries));
    SetBowlerAccount(SlotBowler(1, slot), a);
    ASSERT_EQ(0, StoreTeamSlot(1));
  }
  // Every bowler takes one entry in each of `sets`.
  void RegisterAll(const std::vector<int>& sets) {
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j)
        for (const int s : sets) Register(t, j, s, 1);
  }

  std::int16_t Id(int team, int slot) const { return ids[team - 1][slot - 1]; }

  static TBracketAccount StoredAccount(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return BowlerAccount(b);
  }

  TBracketsEvents real;
  std::filesystem::path stem;
};

}  // namespace nrx::test
