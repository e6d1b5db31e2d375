#include "league/lifecycle/brackets_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "foundation/program_globals.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

TEST(BracketsPortTest, AnEntryWithNothingInstalledThrowsNamingIt) {
  InstallBracketsPort(nullptr);
  const auto message = [](auto call) {
    try {
      call();
    } catch (const std::logic_error& e) {
      return std::string(e.what());
    }
    return std::string("nothing thrown");
  };
  EXPECT_EQ("brackets: LoadBrackets called with nothing installed",
            message([] { BracketsPort().LoadBrackets("x"); }));
  EXPECT_EQ("brackets: SaveBrackets called with nothing installed",
            message([] { BracketsPort().SaveBrackets("x"); }));
  EXPECT_EQ("brackets: ResetBracketFile called with nothing installed",
            message([] { BracketsPort().ResetBracketFile(); }));
  EXPECT_EQ("brackets: StoreBracketEntries called with nothing installed",
            message([] { BracketsPort().StoreBracketEntries(); }));
}

class LeagueBracketCallsTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetPasswordPort(&passwords);
    LeagueOpenState() = TLeagueOpenState{};
    UseProgramFolders();
    stem = folder.Path() / "MONDAY";
  }
  void TearDown() override {
    ClearOpenLeague();
    SetPasswordPort(nullptr);
    LeagueTest::TearDown();
  }
  void CreateLeague() {
    ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", true, false));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, std::uint16_t{4});
    r.Set(rules::BowlersPerTeam, std::uint16_t{4});
    r.Set(rules::NumWeeks, std::int16_t{30});
    Create_League();
  }

  test::ScriptedPasswords passwords;
  fs::path stem;
};

TEST_F(LeagueBracketCallsTest, CreateOpenAndCloseResetLoadAndSaveTheBrackets) {
  std::vector<std::string> calls;
  brackets.OnLoadBrackets = [&](const fs::path& p) {
    calls.push_back("load " + p.filename().string());
    return true;
  };
  brackets.OnSaveBrackets = [&](const fs::path& p) {
    // The close's change is still open: the brackets are part of it.
    calls.push_back("save " + p.filename().string() +
                    (fs::exists(folder.Path() / "MONDAY.jnl") ? " in the change" : ""));
    return true;
  };
  CreateLeague();
  EXPECT_EQ(1, brackets.Resets);
  Close_League();
  EXPECT_TRUE(LeagueOpenState().LeagueClosedFlag);
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  EXPECT_EQ((std::vector<std::string>{"load MONDAY", "save MONDAY in the change",
                                      "save MONDAY in the change", "load MONDAY"}),
            calls);
  EXPECT_EQ(1, brackets.Resets);
  ExpectNoMessages();
}

TEST_F(LeagueBracketCallsTest, ABracketSaveThatFailsFailsTheClose) {
  CreateLeague();
  brackets.OnSaveBrackets = [](const fs::path&) { return false; };
  Close_League();
  EXPECT_FALSE(LeagueOpenState().LeagueClosedFlag);
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
