#include "internet/lane_message.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "internet/zip_test_tools.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

// The fixture's four teams bowl week 1 on Tuesday 10/05/2004 at 19:00: positions 1-4
// hold teams 3, 1, 4, 2 on lanes 7-10.
class LaneMessageTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueName, "Tuesday \"Early\" Mixed");
    r.Set(rules::BowlingTime, 19.0 / 24);
    OpenLeague().Weeks[1].Set(week::WeekDate, DateToDayNumber(2004, 10, 5));
    const int teams[] = {3, 1, 4, 2};
    for (std::size_t p = 1; p <= 4; ++p) {
      OpenLeague().Weeks[1].Set(week::Pairing[p], static_cast<std::uint8_t>(teams[p - 1]));
      r.Set(rules::LaneTable[p], static_cast<std::uint8_t>(6 + p));
    }
    for (int t = 1; t <= 4; ++t)
      OpenLeague().TeamNames[static_cast<std::size_t>(t)] = "Team " + std::to_string(t);
  }
};

TEST_F(LaneMessageTest, FirstLineTellsWhenAndHowLongToShow) {
  struct Case {
    int before, duration;
    const char* line;
  };
  for (const Case& c :
       {Case{0, 0, "10/05/2004;18:30;40;Tuesday"}, Case{20, 30, "10/05/2004;18:40;30;Tuesday"},
        Case{-5, -1, "10/05/2004;18:30;40;Tuesday"},
        Case{1200, 0, "10/05/2004;23:00;1210;Tuesday"}}) {
    const auto path = folder.Path() / "MONDAY.TXT";
    ASSERT_EQ(WriteLaneMessage(path, c.before, c.duration), 0);
    const std::string text = test::ReadWholeFile(path);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.line) << c.before << " " << c.duration;
  }
}

TEST_F(LaneMessageTest, WholeMessageListsEveryPositionWithItsLane) {
  const auto path = folder.Path() / "MONDAY.TXT";
  ASSERT_EQ(WriteLaneMessage(path, 20, 30), 0);
  EXPECT_EQ(Program().LastOutputFile, path);
  EXPECT_EQ(test::ReadWholeFile(path),
            "10/05/2004;18:40;30;Tuesday\r\n"
            "Begin Message\r\n"
            "-\r\n"
            "Tuesday \"Early\" Mixed --- 7:00 PM~$000000FF\r\n"
            "-\r\n"
            "Lane\tTeam\r\n"
            "  7\tTeam 3~$00FF0000\r\n"
            "  8\tTeam 1~$00FF0000\r\n"
            "  9\tTeam 4~$00FF0000\r\n"
            " 10\tTeam 2~$00FF0000\r\n");
}

TEST_F(LaneMessageTest, UnwritablePlaceNamesNoFile) {
  Program().LastOutputFile = "/earlier.txt";
  EXPECT_EQ(WriteLaneMessage(folder.Path() / "missing" / "MONDAY.TXT", 0, 0), -1);
  EXPECT_TRUE(Program().LastOutputFile.empty());
}

}  // namespace
}  // namespace nrx
