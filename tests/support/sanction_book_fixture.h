// The small team league with a few more bowlers (Cy Cole under "C", Moe Morgan under
// "M"), its Bowler Search list built and unsorted as the Bowlers Sanctioning screen keeps
// it, the league sanctioned by ABC and WIBC with sanction payments tracked, the money
// files of the treasury fixtures, the fee schedule loaded, and the screen's state fresh.
// Header-only, like the fixtures it extends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "compute/league_work.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/records/owner_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "sanctions/sanction_book.h"
#include "sanctions/sanction_work.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/team_fixture.h"
#include "treasury/fee_codes.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx::test {

class SanctionBookFixture : public TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    UseProgramFolders();
    SetDefaultOwnerRecord(OwnerRecord());
    events.OnCloseFinanceFiles = [] { CloseFinanceFiles(); };
    events.OnResetTreasuryFiles = [] { ResetTreasuryFiles(); };
    events.OnTreasurerHeaderLoaded = [](const std::filesystem::path& s) { CheckFeeCodeFiles(s); };
    ResetTreasuryFiles();
    OpenLeague().Rules.Set(rules::LeagueStartStamp, 45173.0);
    Treasury() = TTreasuryState{};
    ClearTreasuryHeader(Treasury().Header, true);
    Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{30});
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | 0x18));
    r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) | 0x04));
    AddSmallTeams();
    cole = AddBowler({"Cy", "Cole", 0, 1, ' '});
    morgan = AddBowler({"Moe", "Morgan", 0, 1, ' '});
    ASSERT_EQ(0, WriteLeagueRules());
    ASSERT_EQ(0, BuildAlphaList());
    BowlerSearchList().SetSorted(false);
    CurrentTeam() = TCurrentTeam{};
    SancBook() = TSancBookState{};
    SancWork() = TSancWork{};
    ASSERT_EQ(0, OpenSanctionFile(OpenLeague().Files.Stem, false));
    LoadSanctionFees();
  }
  void TearDown() override {
    SancBook() = TSancBookState{};
    SancWork() = TSancWork{};
    BowlerSearchList().SetSorted(true);
    ResetTreasuryFiles();
    TeamFixture::TearDown();
  }

  static constexpr int kTabA = 2;
  static constexpr int kTabB = 3;
  static constexpr int kTabC = 4;
  static constexpr int kTabM = 14;

  // The stored rules' bowler counter.
  std::int16_t StoredRulesNextBowlerID() const {
    const auto bytes = ReadBytes(LeagueFileName(".nxr"));
    return bytes.size() < 2 ? std::int16_t{-1}
                            : static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
  }
  // The schedule's amount k (0 national .. 6 discount 2) of association `assoc`.
  static void SetFee(int assoc, int k, std::int32_t cents) {
    TreasuryFiles().SanctionFees.Set(sanction_fees::Amount(assoc, k), cents);
  }
  // The bowler `id` in the work record with no lines, ABC chosen.
  static void WorkOn(std::int16_t id, int assoc = 1) {
    ReadSlotBowler(1, 0, id);
    SancWork().Lines = {};
    for (TSanctionRec& l : SancWork().Lines) ClearSanctionRec(l);
    ClearPendingSanctionTotals();
    SancWork().Assoc = kNoAssociation;
    if (assoc != kNoAssociation) ChooseSanctionAssociation(assoc);
  }

  std::int16_t cole = 0, morgan = 0;
};

// Kills `change` after each of its writes, each run from the league's files as they are
// now; after each kill the league's change is put back as an open does, and `outcome`
// says what the files hold: 0 nothing of the change, 1 all of it, -1 a mix. Both ends
// must be met.
inline void KillAtEveryWrite(const std::function<int()>& change,
                             const std::function<int(int)>& outcome) {
  namespace fs = std::filesystem;
  // No file stays open: a run writes through its own handles only.
  FlushSanctionFile();
  CloseLeagueFiles();
  CloseFinanceFiles();
  const fs::path dir = LeagueFileName(".nxb").parent_path();
  std::map<fs::path, test::Bytes> before;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) before[e.path()] = test::ReadBytes(e.path());
  int whole = 0, none = 0;
  const int kills = test::ForEachKillPoint(
      [&] {
        for (const auto& e : fs::directory_iterator(dir))
          if (e.is_regular_file() && !before.count(e.path())) fs::remove(e.path());
        for (const auto& [path, bytes] : before) test::WriteBytes(path, bytes);
      },
      change,
      [&](int n) {
        RecoverLeagueChange();
        const int o = outcome(n);
        none += o == 0;
        whole += o == 1;
        CloseLeagueFiles();
        CloseFinanceFiles();
      });
  EXPECT_GT(kills, 2);
  EXPECT_GT(none, 0);
  EXPECT_GT(whole, 0);
}

}  // namespace nrx::test
