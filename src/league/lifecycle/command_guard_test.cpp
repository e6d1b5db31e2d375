#include "league/lifecycle/command_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "support/file_bytes.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

using CommandGuardTest = test::LeagueFixture;

TEST_F(CommandGuardTest, AFaultIsReportedAndTheLeagueDroppedWithoutSaving) {
  const fs::path damaged = LeagueFileName(".nxt");
  struct Case {
    const char* what;
    std::function<void()> fault;
    std::string detail;
  };
  const Case cases[] = {
      {"an index from a file", [] { throw std::out_of_range("team side is 1 or 2"); },
       "A file held a value the program cannot use (team side is 1 or 2)."},
      {"a file system error",
       [&] {
         throw fs::filesystem_error("file_size", damaged,
                                    std::make_error_code(std::errc::io_error));
       },
       "The file " + damaged.string() + " could not be used: Input/output error"},
      {"a size from a file", [] { throw std::bad_alloc(); },
       "Not enough memory for what a file asked for; the file may be damaged."},
      {"something else", [] { throw 42; }, "An unknown error."},
  };
  AddSmallLeague();
  const fs::path bowlersFile = BowlersFile();
  const auto bowlers = test::ReadBytes(bowlersFile);
  const fs::path stem = OpenLeague().Files.Stem;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(0, Prepare());
    EXPECT_EQ(-7, RunCommandGuarded("The command \"Enter Scores\"", -7, [&] {
      c.fault();
      return 0;
    }));
    ExpectMessages({"The command \"Enter Scores\" was stopped by an error:\r\n" + c.detail +
                    "\r\nThe league " + stem.string() +
                    " has been closed without saving. Open it again to go on."});
    EXPECT_TRUE(NoLeagueOpen());
    Close_League();
    EXPECT_EQ(bowlers, test::ReadBytes(bowlersFile));
    // A close of the league still open would have written its rules.
    EXPECT_FALSE(fs::exists(fs::path(stem.string() + ".nxr")));
  }
}

TEST_F(CommandGuardTest, ACommandThatEndsWellKeepsItsResultAndTheLeague) {
  EXPECT_EQ(3, RunCommandGuarded("The command \"Enter Scores\"", -7, [] { return 3; }));
  EXPECT_FALSE(NoLeagueOpen());
  ClearOpenLeague();
  EXPECT_EQ(-7, RunCommandGuarded("The command \"Enter Scores\"", -7,
                                  []() -> int { throw std::out_of_range("a game is 1 to 6"); }));
  // With no league open there is none to close.
  ExpectMessages(
      {"The command \"Enter Scores\" was stopped by an error:\r\nA file held a value "
       "the program cannot use (a game is 1 to 6)."});
}

}  // namespace
}  // namespace nrx
