// The line codes of a team block, by entries per lane, bowlers per team and the
// multiple-entries switch.
#include "scoring/recap_data.h"

#include <gtest/gtest.h>

#include <string>

namespace nrx {
namespace {

struct LinesCase {
  const char* name;
  int teamsPerLane;  // positions sharing lane 5
  int bowlers;
  bool handicap;
  bool multiple;
  const char* codes;  // lines 1..12, codes separated by blanks
};

std::string Codes(const TRecapData& d) {
  std::string out;
  for (std::size_t line = 1; line <= 12; ++line) {
    if (line > 1) out += ' ';
    out += std::to_string(d.LineCodes[line]);
  }
  return out;
}

TEST(RecapEntryLines, CodesByEntriesAndBowlers) {
  const LinesCase cases[] = {
      {"one entry a lane", 1, 4, false, false, "1 1 1 1 0 0 0 0 0 0 0 0"},
      {"bowlers capped at twelve", 1, 15, false, false, "1 1 1 1 1 1 1 1 1 1 1 1"},
      {"no bowlers count as one", 1, 0, false, false, "1 0 0 0 0 0 0 0 0 0 0 0"},
      {"multiple: entries in groups", 3, 3, false, true, "1 1 1 2 2 2 3 3 3 0 0 0"},
      {"multiple: stops at line 12", 5, 3, false, true, "1 1 1 2 2 2 3 3 3 4 4 4"},
      {"two entries, one bowler, handicap", 2, 1, true, false, "1 21 31 41 0 0 12 2 0 0 0 0"},
      {"two entries, two bowlers, scratch", 2, 2, false, false, "1 1 31 41 0 12 2 2 0 0 0 0"},
      {"two entries, three bowlers, handicap", 2, 3, true, false, "1 1 1 21 51 2 2 2 0 0 0 0"},
      {"two entries, three bowlers, scratch", 2, 3, false, false, "1 1 1 31 41 2 2 2 0 0 0 0"},
      {"two entries, six bowlers", 2, 6, false, false, "1 1 1 1 1 1 2 2 0 0 0 0"},
      {"three entries, three bowlers", 3, 3, false, false, "1 1 1 21 12 2 2 2 0 0 0 0"},
      {"three entries, two bowlers", 3, 2, false, false, "1 1 12 2 2 13 3 3 0 0 0 0"},
      {"three entries, one bowler", 3, 1, false, false, "1 0 0 2 0 0 0 3 0 0 0 0"},
      {"four entries, two bowlers", 4, 2, false, false, "1 1 2 2 3 3 4 4 0 0 0 0"},
      {"four entries, one bowler", 4, 1, false, false, "1 0 2 0 3 0 4 0 0 0 0 0"},
      {"five entries, one bowler", 5, 1, false, false, "1 0 2 0 3 0 4 5 0 0 0 0"},
  };
  for (const LinesCase& c : cases) {
    TRecapData d;
    d.NumTeams = 8;
    for (std::size_t pos = 1; pos <= 8; ++pos)
      d.LaneTable[pos] =
          static_cast<std::uint8_t>(pos <= static_cast<std::size_t>(c.teamsPerLane) ? 5 : 10 + pos);
    d.BowlersPerTeam = static_cast<std::uint8_t>(c.bowlers);
    d.HandicapLeague = c.handicap;
    AssignRecapEntryLines(d, c.multiple);
    EXPECT_EQ(c.teamsPerLane, d.EntriesPerLane) << c.name;
    EXPECT_EQ(c.codes, Codes(d)) << c.name;
  }
}

TEST(RecapEntryLines, LanesOfPositionsBeyondTheTeamsAreNotCounted) {
  TRecapData d;
  d.NumTeams = 2;
  d.LaneTable[1] = 1;
  d.LaneTable[2] = 2;
  d.LaneTable[3] = 1;  // a position past the squad's teams
  d.BowlersPerTeam = 3;
  AssignRecapEntryLines(d, false);
  EXPECT_EQ(1, d.EntriesPerLane);
}

TEST(RecapSampleTeam, HeaderOfEachSampleTeam) {
  TRecapData d;
  MakeSampleRecapTeam(d, 2);
  const TRecapTeamHeader& t = d.Teams[2];
  EXPECT_EQ(2, t.Number);
  EXPECT_EQ(321, t.Handicap);
  EXPECT_EQ(432, t.SecondValue);
  EXPECT_EQ(654, t.Average);
  EXPECT_EQ(2, t.Lane);
  EXPECT_EQ(1002, t.Identifier);
  EXPECT_EQ(0, d.Teams[1].Number);
}

}  // namespace
}  // namespace nrx
