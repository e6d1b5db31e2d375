#include "league/lifecycle/league_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

class LeagueAccessTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    passwords.Reset();
    SetPasswordPort(&passwords);
    LeagueOpenState() = TLeagueOpenState{};
    UseProgramFolders();
    Program().CurrentFolder = folder.Path();
  }
  void TearDown() override {
    ClearOpenLeague();
    SetPasswordPort(nullptr);
    LeagueTest::TearDown();
  }

  // A closed league "MONDAY" of four teams with this password.
  void MakeLeague(const std::string& password) {
    ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", true, false));
    OpenLeague().Rules.Set(rules::LeaguePassword, password);
    OpenLeague().Rules.Set(rules::PasswordHint, "the usual");
    Create_League();
    CloseLeagueAndReset();
    Program().CurrentFolder = folder.Path();
  }

  test::ScriptedPasswords passwords;
};

TEST_F(LeagueAccessTest, WeekDatesReadAsTheyArePrinted) {
  OpenLeague().Weeks[3].Set(week::WeekDate, DateToDayNumber(2004, 3, 4));
  std::string text;
  FormatWeekDate(3, text);
  EXPECT_EQ("March 4, 2004", text);
  EXPECT_EQ(DateToDayNumber(2004, 3, 4), GetWeekDate(3));
  EXPECT_EQ(0, GetWeekDate(101));
}

TEST_F(LeagueAccessTest, VerifyingAPassword) {
  const struct {
    const char* name;
    std::string password;
    std::vector<std::string> typed;
    bool ask;
    int result;
    std::size_t shown;
  } cases[] = {
      {"blank password", "", {}, true, 0, 0},
      {"not asked", "SECRET", {}, false, 0, 0},
      {"right", "SECRET", {"secret"}, true, 0, 0},
      {"refused, debug mode too", "SECRET", {"a", "b", "c"}, true, -1, 3},
  };
  for (const auto& c : cases) {
    Program().DebugMode = false;
    MakeLeague(c.password);
    Program().DebugMode = true;  // never lets a refusal through
    for (const std::string& t : c.typed) passwords.Enter(t);
    EXPECT_EQ(c.result, VerifyLeaguePassword("MONDAY", c.ask)) << c.name;
    EXPECT_EQ(c.shown, messages.Take().size()) << c.name;
    EXPECT_EQ(0u, passwords.UnusedAnswers()) << c.name;
  }
  EXPECT_EQ(1, VerifyLeaguePassword("TUESDAY", true)) << "no such league";
}

TEST_F(LeagueAccessTest, SupportMailReopensTheLeagueItClosed) {
  std::vector<int> shown;
  const std::filesystem::path archive = folder.Path() / "MONDAY__Data_thru_Wk_3.zip";
  events.OnShowSupportLeagueScreen = [&](int mode) {
    shown.push_back(mode);
    EXPECT_TRUE(NoLeagueOpen() || LeagueOpenState().LeagueClosedFlag) << "closed while shown";
    std::ofstream(archive) << "PK";
    Program().LastOutputFile = archive;
  };
  std::filesystem::path zip;
  EXPECT_TRUE(ChooseLeagueForSupport(zip));
  EXPECT_EQ(archive, zip);
  EXPECT_EQ(std::vector<int>{6}, shown);
  EXPECT_TRUE(NoLeagueOpen()) << "nothing reopened";

  MakeLeague("SECRET");
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  Program().CurrentFolder = Program().ProgramFolder;
  EXPECT_TRUE(ChooseLeagueForSupport(zip));
  EXPECT_EQ(archive, zip);
  EXPECT_EQ((std::vector<int>{6, 6}), shown);
  EXPECT_TRUE(LeagueOpenState().LeagueOpen);
  EXPECT_EQ(folder.Path() / "MONDAY", OpenLeague().LeaguePath);
  EXPECT_EQ(folder.Path(), Program().CurrentFolder);
  EXPECT_EQ(0u, passwords.Asked().size()) << "no password asked";
}

TEST_F(LeagueAccessTest, ASupportPickThatMadeNoArchiveNamesNone) {
  const std::filesystem::path earlier = folder.Path() / "earlier.txt";
  std::ofstream(earlier) << "an earlier export";
  const struct {
    const char* what;
    std::filesystem::path named;
  } cases[] = {{"cancelled", {}}, {"named but not made", folder.Path() / "MONDAY.zip"}};
  for (const auto& c : cases) {
    Program().LastOutputFile = earlier;
    events.OnShowSupportLeagueScreen = [&](int) {
      if (!c.named.empty()) Program().LastOutputFile = c.named;
    };
    std::filesystem::path zip = "left.zip";
    EXPECT_FALSE(ChooseLeagueForSupport(zip)) << c.what;
    EXPECT_TRUE(zip.empty()) << c.what;
  }
}

TEST_F(LeagueAccessTest, RecomputeNowForcesOnlyWhenAsked) {
  int runs = 0;
  events.OnComputeLeagueWeek = [&] { ++runs; };
  MakeLeague("");
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  runs = 0;
  RecomputeLeagueNow(false);
  EXPECT_EQ(0, runs) << "not marked changed";
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueNow(false);
  EXPECT_EQ(2, runs) << "marked changed: the first pass runs twice";
  RecomputeLeagueNow(true);
  EXPECT_EQ(4, runs);
}

}  // namespace
}  // namespace nrx
