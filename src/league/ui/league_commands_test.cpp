// Closing the league from the menu: saved and closed, then backed up when the user asked
// to be reminded.
#include "league/ui/league_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "settings/program_settings.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class CloseLeagueTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    events.OnBackupLeague = [this](const fs::path& f, const std::string& stem, int week,
                                   bool mail) {
      backups.push_back(f.string() + "|" + stem + "|" + std::to_string(week) +
                        (mail ? "|mail" : "") +
                        (OpenLeague().LeaguePath.empty() ? "" : "|while open"));
      return 0;
    };
  }
  void TearDown() override {
    ProgramSettings() = TProgramSettings{};
    FourTeamLeagueTest::TearDown();
  }
  std::vector<std::string> backups;
};

TEST_F(CloseLeagueTest, TheBackupFollowsTheSavedCloseOnlyWithTheReminderOn) {
  for (const bool reminder : {false, true}) {
    backups.clear();
    CreateFourTeamLeague("TUESDAY");
    ProgramSettings().BackupReminder = reminder;
    CloseLeagueWithBackup();
    EXPECT_TRUE(LeagueOpenState().LeagueClosedFlag);
    EXPECT_TRUE(OpenLeague().LeaguePath.empty());
    const std::vector<std::string> want =
        reminder ? std::vector<std::string>{folder.Path().string() + "|TUESDAY|1"}
                 : std::vector<std::string>{};
    EXPECT_EQ(want, backups) << reminder;
  }
  // Nothing open: nothing to back up.
  ProgramSettings().BackupReminder = true;
  backups.clear();
  CloseLeagueWithBackup();
  EXPECT_TRUE(backups.empty());
}

}  // namespace
}  // namespace nrx
