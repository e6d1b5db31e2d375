#include "foundation/activity_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class ActivityLogTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    // 25 December 2004, 2:05 PM.
    SetClock([] { return DateToDayNumber(2004, 12, 25) + (14 * 60 + 5) / 1440.0; });
    league = dir / "MONDAY";
  }
  void TearDown() override {
    SetClock({});
    PortsTest::TearDown();
  }
  std::string Log() const {
    std::ifstream in(dir / "MONDAY.duh", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  long Lines() const {
    const std::string log = Log();
    return std::count(log.begin(), log.end(), '\n');
  }

  test::TempFolder temp;
  const fs::path dir = temp.Path();
  fs::path league;  // the open league's path, as the league layer passes it
};

TEST_F(ActivityLogTest, TheFirstEntryCreatesTheLogWithItsHeader) {
  struct Case {
    const char* name;
    const char* dateFormat;
    const char* stamp;
  };
  const Case cases[] = {
      {"month first", "mm/dd/yyyy", "12/25/2004 2:05 PM"},
      {"day first", "dd/mm/yyyy", "25/12/2004 2:05 PM"},
  };
  for (const Case& c : cases) {
    fs::remove(dir / "MONDAY.duh");
    Program().ShortDateFormat = c.dateFormat;
    const std::string stamp = c.stamp;
    const std::string header =
        stamp + "  Log file created\r\nFilename: MONDAY\r\nLocation: " + dir.string() + "\r\n";

    EXPECT_TRUE(AppendLeagueLog(league, "Automatic scoring setup screen UNLOCKED!!!")) << c.name;
    EXPECT_EQ(header + stamp + "  Automatic scoring setup screen UNLOCKED!!!\r\n", Log()) << c.name;
    EXPECT_FALSE(AppendLeagueLog(league, "Second")) << c.name;
    EXPECT_EQ(header + stamp + "  Automatic scoring setup screen UNLOCKED!!!\r\n" + stamp +
                  "  Second\r\n",
              Log())
        << c.name;
  }
}

TEST_F(ActivityLogTest, EntriesAndHeaderLinesKeepTheirShape) {
  // A blank entry on a new log writes the header only.
  EXPECT_TRUE(AppendLeagueLog(league, "   "));
  EXPECT_EQ(3, Lines());
  EXPECT_FALSE(AppendLeagueLog(league, ""));
  EXPECT_EQ(3, Lines());

  // An entry is one line, whatever it holds.
  EXPECT_FALSE(AppendLeagueLog(league, "two\r\nlines"));
  const std::string log = Log();
  EXPECT_EQ("12/25/2004 2:05 PM  two  lines\r\n", log.substr(log.rfind("12/25/2004")));

  // The Filename and Location lines hold at most 90 characters.
  const fs::path deep = dir / std::string(100, 'f');
  fs::create_directory(deep);
  league = deep / "TUESDAY";
  EXPECT_TRUE(AppendLeagueLog(league, ""));
  std::ifstream in(deep / "TUESDAY.duh", std::ios::binary);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  EXPECT_EQ("Filename: TUESDAY\r", line);
  std::getline(in, line);
  EXPECT_EQ(("Location: " + deep.string()).substr(0, 90) + "\r", line);
}

TEST_F(ActivityLogTest, NothingIsWrittenWithNoLeagueOpen) {
  league.clear();
  EXPECT_FALSE(AppendLeagueLog(league, "entry"));
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace nrx
