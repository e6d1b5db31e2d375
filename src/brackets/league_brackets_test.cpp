// The brackets with a league: kept with it through create, open and close, and the
// week's entries stored back into its records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "brackets/bracket_account.h"
#include "brackets/bracket_file.h"
#include "brackets/bracket_state.h"
#include "brackets/bracket_templates.h"
#include "brackets/brackets_events.h"
#include "brackets/brackets_state.h"
#include "foundation/memo_store.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/kill_points.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using namespace bracket_state;

class LeagueBracketsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    InstallBracketsPort(&real);
    stem = folder.Path() / "MONDAY";
    CreateFourTeamLeague("MONDAY");
  }

  // Opens the league afresh, as a program started again would.
  void Reopen() {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    EXPECT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  }

  // Set 2 of week 1 registered: bowler `bowler` with 3 entries, team 2 with 2, and a bye.
  void RegisterWeekOne(std::int16_t bowlerId) {
    TBracketState& s = Brackets().Process;
    s = TBracketState{};
    s.Header.Set(Week, std::uint8_t{1});
    s.Header.Set(SetNumber, std::uint8_t{2});
    s.Header.Set(RegisteredCount, std::int16_t{3});
    s.Header.Set(EntrantId[1], std::int32_t{bowlerId});
    s.Header.Set(EntrantEntries[1], std::uint8_t{3});
    s.Header.Set(EntrantId[2], std::int32_t{30002});
    s.Header.Set(EntrantEntries[2], std::uint8_t{2});
    s.Header.Set(EntrantId[3], std::int32_t{65535});
    s.Header.Set(EntrantEntries[3], std::uint8_t{1});
    ASSERT_EQ(0, SaveWeekBracketFile(s, stem));
  }

  static int BowlerEntries(std::int16_t id, int set) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return BowlerAccount(b).Get(bracket_account::Entries[static_cast<std::size_t>(set - 1)]);
  }
  static int TeamEntries(int team, int set) {
    EXPECT_EQ(0, ReadTeamByNumber(team));
    return TeamAccount(CurrentTeam().Team)
        .Get(bracket_account::Entries[static_cast<std::size_t>(set - 1)]);
  }

  TBracketsEvents real;
  fs::path stem;
};

// The designer's favourite types and payout methods a case saves stay in its own folder:
// none is there when it starts, and what it keeps is found there again.
TEST_F(LeagueBracketsTest, BracketTemplatesAreKeptInTheCasesOwnFolder) {
  TBracketTypeList types;
  TPayoutTemplateList methods;
  LoadBracketTypes(types, [] {});
  LoadPayoutTemplates(methods, [] {});
  EXPECT_TRUE(types.Items.empty());
  EXPECT_TRUE(methods.Items.empty());
  types.Items.emplace_back();
  methods.Items.emplace_back();
  ASSERT_TRUE(SaveBracketTypes(types));
  ASSERT_TRUE(SavePayoutTemplates(methods));
  for (const fs::path& kept : {BracketTypesFile(), PayoutTemplatesFile()}) {
    EXPECT_TRUE(fs::exists(kept)) << kept;
    const fs::path within = kept.lexically_relative(folder.Path());
    EXPECT_FALSE(within.empty() || *within.begin() == "..") << kept;
  }
  LoadBracketTypes(types, [] {});
  EXPECT_EQ(1u, types.Items.size());
}

TEST_F(LeagueBracketsTest, CreatingOpeningAndClosingResetLoadAndSaveTheBracketFile) {
  const fs::path file = folder.Path() / "MONDAY.nxz";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(9216u, fs::file_size(file));
  EXPECT_EQ("Bracket 3", Brackets().Block.Def(3).Get(bracket_def::Title));

  Brackets().Block.Def(3).Set(bracket_def::Title, "Scratch");
  Brackets().Block.Def(3).Set(bracket_def::Enabled, std::uint8_t{1});
  Close_League();
  ClearOpenLeague();
  ResetBracketFile(Brackets().Block);
  Program().BracketsDefined = false;

  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  EXPECT_EQ("Scratch", Brackets().Block.Def(3).Get(bracket_def::Title));
  EXPECT_TRUE(Program().BracketsDefined);

  // A new league starts from the defaults, whatever the last one held.
  Close_League();
  ClearOpenLeague();
  CreateFourTeamLeague("TUESDAY");
  EXPECT_EQ("Bracket 3", Brackets().Block.Def(3).Get(bracket_def::Title));
  EXPECT_FALSE(Program().BracketsDefined);
  ExpectNoMessages();
}

TEST_F(LeagueBracketsTest, TheWeeksEntriesGoIntoTheBowlerAndTeamRecords) {
  FillNumberedBowlers(false);
  RegisterWeekOne(ids[0][1]);
  SetShuffledFlag(1, 1, true);  // set 1 has no week file: it is not shuffled after all
  SetEntriesChangedFlag(1, 1, true);
  SetShuffledFlag(1, 2, true);
  ASSERT_EQ(0, BracketsPort().StoreBracketEntries());
  EXPECT_EQ(3, BowlerEntries(ids[0][1], 2));
  EXPECT_EQ(0, BowlerEntries(ids[0][0], 2));
  EXPECT_EQ(2, TeamEntries(2, 2));
  EXPECT_EQ(0, TeamEntries(2, 1));
  EXPECT_FALSE(IsSetShuffled(1, 1));
  EXPECT_FALSE(IsSetEntriesChanged(1, 1));
  EXPECT_TRUE(IsSetShuffled(1, 2));
  ExpectNoMessages();
}

// Killed at any write of the store, the league opens with all of the week's entries or
// with none of them.
TEST_F(LeagueBracketsTest, AStoreKilledAnywhereLeavesAllEntriesOrNone) {
  FillNumberedBowlers(false);
  const std::int16_t id = ids[0][1];
  RegisterWeekOne(id);
  Close_League();
  ClearOpenLeague();
  const test::LeagueFileSet pristine = test::ReadLeagueFiles(stem);
  Reopen();
  CloseLeagueFiles();
  CloseLeagueMemoFile();
  int before = 0, after = 0;
  const int kills = test::ForEachKillPoint(
      [&] { test::LayLeagueFiles(stem, pristine); },
      [] { return BracketsPort().StoreBracketEntries(); },
      [&](int n) {
        const int outcome = test::RunInChild([&] {
          SCOPED_TRACE("killed after write " + std::to_string(n));
          Reopen();
          messages.Take();
          const int bowler = BowlerEntries(id, 2), team = TeamEntries(2, 2);
          EXPECT_TRUE((bowler == 0 && team == 0) || (bowler == 3 && team == 2))
              << bowler << " " << team;
          return bowler == 3 ? 1 : 2;
        });
        after += outcome == 1;
        before += outcome == 2;
      });
  EXPECT_GT(kills, 1);
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0) << kills << " kill points";
  test::LayLeagueFiles(stem, pristine);
}

// A close killed at any of its writes: the league opens with the definitions its bracket
// file holds once the interrupted change is put back.
TEST_F(LeagueBracketsTest, ACloseKilledAnywhereOpensWithTheBracketFileAsItIs) {
  Brackets().Block.Def(3).Set(bracket_def::Title, "Before");
  Close_League();
  ClearOpenLeague();
  const test::LeagueFileSet pristine = test::ReadLeagueFiles(stem);
  Reopen();
  CloseLeagueFiles();
  CloseLeagueMemoFile();
  int kills = 0;
  test::ForEachKillPoint([&] { test::LayLeagueFiles(stem, pristine); },
                         [] {
                           Brackets().Block.Def(3).Set(bracket_def::Title, "After");
                           Close_League();
                           return 0;
                         },
                         [&](int n) {
                           ++kills;
                           test::RunInChild([&] {
                             SCOPED_TRACE("killed after write " + std::to_string(n));
                             Reopen();
                             messages.Take();
                             const test::Bytes file = test::ReadBytes(folder.Path() / "MONDAY.nxz");
                             const std::string stored(
                                 file.begin() + 512 * 3 + 6,
                                 file.begin() + 512 * 3 + 6 + file[512 * 3 + 5]);
                             EXPECT_EQ(stored, Brackets().Block.Def(3).Get(bracket_def::Title));
                             return 0;
                           });
                         });
  EXPECT_GT(kills, 1);
  test::LayLeagueFiles(stem, pristine);
}

}  // namespace
}  // namespace nrx
