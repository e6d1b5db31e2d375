// The program killed at every file write of a week change, a new bowler and a pair's
// scores: the league opens as it was before a change or as the change left it, never
// a mix, and doing the command again gives exactly the result of an uninterrupted run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "compute/pair_work.h"
#include "foundation/memo_store.h"
#include "foundation/save_guard.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/roster_editing.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/score_entry_test_league.h"
#include "weekly/score_entry.h"
#include "weekly/week_change.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, test::Bytes>;

class LeagueCrashTest : public test::ScoreLeagueTest {
 protected:
  void SetUp() override {
    test::ScoreLeagueTest::SetUp();
    SamePairsEveryWeek();
    pristine = folder.Path() / "pristine";
  }

  // Types team pair `pair`'s week and stores it with the recompute after it.
  static int EnterPair(int pair) {
    if (LoadScorePair(pair) != 0) return -1;
    for (int side = 1; side <= 2; ++side) {
      const int t = ScorePairTeam(pair, side);
      for (int j = 1; j <= 2; ++j)
        for (int g = 1; g <= 3; ++g)
          if (EnterScore(side, j, g, std::to_string(test::kWeekScores[t - 1][j - 1][g - 1])) != 0)
            return -1;
    }
    if (FinishScorePair() != 0) return -1;
    AfterScoreEntry();
    return 0;
  }

  // The league's files but its activity log, by name, with the copies of its settings
  // file a killed program may have left (".SCORES.ini.tmp...").
  Snapshot Files() const {
    Snapshot s;
    for (const auto& e : fs::directory_iterator(folder.Path())) {
      const std::string name = e.path().filename().string();
      if (e.is_regular_file() &&
          (name.rfind("SCORES.", 0) == 0 || name.rfind(".SCORES.", 0) == 0) &&
          e.path().extension() != ".duh")
        s[name] = test::ReadBytes(e.path());
    }
    return s;
  }

  // Keeps the closed league as the start of every run.
  void KeepPristine() {
    Close_League();
    ClearOpenLeague();
    fs::create_directories(pristine);
    for (const auto& [name, bytes] : Files()) test::WriteBytes(pristine / name, bytes);
  }

  // The pristine league's files, in place of what a run left.
  void LayPristine() {
    for (const auto& e : fs::directory_iterator(folder.Path()))
      if (e.is_regular_file()) fs::remove(e.path());
    for (const auto& e : fs::directory_iterator(pristine))
      fs::copy_file(e.path(), folder.Path() / e.path().filename());
  }

  // The pristine league, opened.
  void Restore() {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    LayPristine();
    ASSERT_EQ(0, Open_League(folder.Path(), "SCORES", false, false));
    messages.Take();
    // The child runs the command as this program: the files it holds open (and locked)
    // are closed first, as the child's own opens would otherwise meet this program's
    // locks.
    CloseLeagueFiles();
    CloseLeagueMemoFile();
  }

  void Reopen() {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    ASSERT_EQ(0, Open_League(folder.Path(), "SCORES", false, false));
  }

  // The files `command` leaves on the pristine league, closed after it; the pristine
  // league is then open again.
  Snapshot CleanRun(const std::function<int()>& command) {
    Restore();
    EXPECT_EQ(0, command());
    Close_League();
    ClearOpenLeague();
    Snapshot clean = Files();
    Restore();
    return clean;
  }

  // Kills `command` at each of its writes. After each kill the league opens without a
  // word of damage; when `done()` says the command is not in the league, it is done
  // again; closed, the league is byte for byte what an uninterrupted run leaves. With
  // `everyOutcome` some kills must find the command done and some not.
  // The league is opened once: each run, and each check after it, is a child of this
  // program as that open left it, and only the files are laid out again.
  void KillEverywhere(const std::function<int()>& command, const std::function<bool()>& done,
                      bool everyOutcome = true) {
    Snapshot clean;
    ASSERT_NO_FATAL_FAILURE(clean = CleanRun(command));
    ASSERT_EQ(std::vector<std::string>{}, test::OpenFilesIn(folder.Path()));

    int undone = 0, kept = 0;
    const int kills = test::ForEachKillPoint(
        [&] { LayPristine(); },
        [&] {
          const int rc = command();
          if (rc != 0)
            for (const auto& m : messages.Shown())
              std::fprintf(stderr, "in the child: %s\n", m.Message.c_str());
          return rc;
        },
        [&](int n) {
          const int outcome = test::RunInChild([&] {
            SCOPED_TRACE("killed after write " + std::to_string(n));
            Reopen();
            for (const auto& m : messages.Take())
              EXPECT_EQ(m.Message,
                        "The league's last change was interrupted before it was finished, so "
                        "the league has been put back as it was before that change.");
            EXPECT_FALSE(fs::exists(folder.Path() / "SCORES.jnl"));
            const bool wasDone = done();
            if (!wasDone) {
              EXPECT_EQ(0, command());
            }
            Close_League();
            ClearOpenLeague();
            messages.Take();
            EXPECT_EQ(Files(), clean);
            return wasDone ? 1 : 2;
          });
          kept += outcome == 1;
          undone += outcome == 2;
        });
    EXPECT_GT(kills, 5);
    if (everyOutcome) {
      EXPECT_GT(undone, 0);
    }
    EXPECT_GT(kept, 0);
  }

  fs::path pristine;
};

TEST_F(LeagueCrashTest, AWeekChangeKilledAnywhereIsDoneOnceOrNotAtAll) {
  ASSERT_EQ(0, EnterPair(1));
  ASSERT_EQ(0, EnterPair(2));
  KeepPristine();
  KillEverywhere([] { return ChangeWeek(2); },
                 [] { return OpenLeague().Rules.Get(rules::CurrentWeek) == 2; });
}

TEST_F(LeagueCrashTest, ANewBowlerKilledAnywhereIsOnItsRosterOrNowhere) {
  KeepPristine();
  auto onRoster = [] {
    for (int id = 1; id < OpenLeague().Rules.Get(rules::NextBowlerID); ++id) {
      TBowlerRec b;
      if (read_any_bowler(static_cast<std::int16_t>(id), b) == 0 &&
          b.Get(bowler::LastName) == "Newcomer")
        return true;
    }
    return false;
  };
  KillEverywhere(
      [] {
        if (ReadTeamBowlers(1, 3) != 0) return -1;
        const int rc = AddNewRosterBowler(1, SplitTypedName("Newcomer, Nell"), 2);
        return rc > 0 ? 0 : -1;
      },
      onRoster);
}

// Each typed game is stored with its bowler's line at once: a kill leaves the games
// typed so far, whole lines each, and typing the pair again gives the clean result.
TEST_F(LeagueCrashTest, APairsScoresKilledAnywhereKeepWholeLinesAndCanBeTypedAgain) {
  ASSERT_EQ(0, EnterPair(2));
  KeepPristine();
  KillEverywhere([] { return EnterPair(1); },
                 [] {
                   TeamSides() = TTeamSides{};
                   for (int t = 1; t <= 2; ++t) {
                     if (ReadTeamBowlers(1, t) != 0) return false;
                     for (int j = 1; j <= 2; ++j)
                       for (std::size_t g = 1; g <= 3; ++g)
                         if (SlotBowler(1, j).Get(bowler::GameScore[g]) !=
                             test::kWeekScores[t - 1][j - 1][g - 1])
                           return false;
                   }
                   return true;
                 });
}

// A week change killed half-way, its journal then cut short: the league is refused by
// name and left as the kill left it, never half put back.
TEST_F(LeagueCrashTest, AWeekChangeWhoseJournalLostItsTailIsRefusedByName) {
  ASSERT_EQ(0, EnterPair(1));
  ASSERT_EQ(0, EnterPair(2));
  KeepPristine();
  Restore();
  ASSERT_EQ(1, test::RunKilledAfter(12, [] { return ChangeWeek(2); }));
  const fs::path journal = folder.Path() / "SCORES.jnl";
  ASSERT_TRUE(fs::exists(journal));
  fs::resize_file(journal, fs::file_size(journal) - 5);
  const Snapshot left = Files();
  ClearOpenLeague();
  TeamSides() = TTeamSides{};
  EXPECT_NE(0, Open_League(folder.Path(), "SCORES", false, false));
  ExpectMessages({std::string(kLeagueJournalUnusable) + "\r\n" + journal.string()});
  EXPECT_EQ(Files(), left);
}

// A week change killed in the middle of a rewrite of its journal's count: the league
// reopens as it was before the change, and the change done again gives the clean result.
TEST_F(LeagueCrashTest, AWeekChangeWhoseJournalCountIsTornReopensAsBefore) {
  ASSERT_EQ(0, EnterPair(1));
  ASSERT_EQ(0, EnterPair(2));
  KeepPristine();
  auto command = [] { return ChangeWeek(2); };
  const Snapshot clean = CleanRun(command);
  const int writes = test::ForEachKillPoint([&] { LayPristine(); }, command, [](int) {});
  ASSERT_GT(writes, 5);
  const int torn =
      test::ForEachTornJournalCount([&] { LayPristine(); }, command,
                                    [&](int n) {
                                      test::RunInChild([&] {
                                        SCOPED_TRACE("torn at write " + std::to_string(n));
                                        Reopen();
                                        ExpectMessages({std::string(kLeaguePutBack)});
                                        EXPECT_NE(2, OpenLeague().Rules.Get(rules::CurrentWeek));
                                        EXPECT_EQ(0, ChangeWeek(2));
                                        Close_League();
                                        ClearOpenLeague();
                                        messages.Take();
                                        EXPECT_EQ(Files(), clean);
                                        return 0;
                                      });
                                    },
                                    writes, {1, 4, 7});
  EXPECT_GT(torn, 0);
}

// The close writes the rules, lanes and settings files: killed anywhere, the league opens
// whole, and no half-made copy of its settings file is left beside it.
TEST_F(LeagueCrashTest, ACloseKilledAnywhereLeavesNoHalfMadeSettingsFile) {
  ASSERT_EQ(0, EnterPair(1));
  KeepPristine();
  KillEverywhere(
      [] {
        Close_League();
        return 0;
      },
      [] { return true; }, false);
}

// A disk that fills at a command's first write: the command fails, and the close after it
// saves no counter the command raised in memory, so the league opens as it did before.
TEST_F(LeagueCrashTest, ACommandFailedOnAFullDiskLeavesALeagueThatOpensAsBefore) {
  ASSERT_EQ(0, EnterPair(1));
  ASSERT_EQ(0, EnterPair(2));
  KeepPristine();
  // The league opened and closed with no command between.
  Restore();
  Close_League();
  ClearOpenLeague();
  const Snapshot before = Files();
  const struct {
    const char* what;
    std::function<int()> command;
  } cases[] = {
      {"a new bowler",
       [] {
         if (ReadTeamBowlers(1, 3) != 0) return -1;
         return AddNewRosterBowler(1, SplitTypedName("Newcomer, Nell"), 2) > 0 ? 0 : -1;
       }},
      {"a week change", [] { return ChangeWeek(2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Restore();
    const int failed = test::RunInChild([&] {
      int rc = 0;
      {
        // The journal is the first file the command writes; 64 bytes cannot hold it.
        test::TFullDisk full(64);
        rc = c.command();
      }  // room again for the close
      Close_League();
      return rc < 0 ? 1 : 0;
    });
    EXPECT_EQ(1, failed) << "the command did not fail on the full disk";
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    messages.Take();
    EXPECT_EQ(0, Open_League(folder.Path(), "SCORES", false, false));
    ExpectNoMessages();
    Close_League();
    ClearOpenLeague();
    messages.Take();
    EXPECT_TRUE(Files() == before) << "the league's files changed";
  }
}

}  // namespace
}  // namespace nrx
