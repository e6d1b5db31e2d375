// Reading the AK-Micro lane record, written by hand after the format's columns.
#include "scoring/akmicro_format.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(AKMicroTeamRecord, EachFieldFromItsOwnColumns) {
  TFixedLine line(126);
  line.Put(1, "14");
  line.Text(3, 42, "Pin Pals");
  line.Num(46, 3, 12);
  line.Num(49, 6, 123456);
  line.Num(55, 4, 87);
  line.Num(59, 4, 812);
  line.Num(63, 3, 7);
  line.Num(66, 15, 999);  // the lane list is not the team's
  line.Num(81, 1, 2);
  line.Num(82, 4, 4321);
  const TScoreTeamLine t = ReadAKMicroTeamRecord(line.Str());
  EXPECT_EQ("Pin Pals", t.Name);
  EXPECT_EQ(12, t.Number);
  EXPECT_EQ(123456, t.SecondNumber);
  EXPECT_EQ(87, t.Handicap);
  EXPECT_EQ(812, t.Average);
  EXPECT_EQ(7, t.FirstLane);
  EXPECT_EQ(2, t.Game);
  EXPECT_EQ(4321, t.Extra);

  // A short or foreign line reads what it holds and 0 for the rest.
  const TScoreTeamLine shortLine = ReadAKMicroTeamRecord("14Pin Pals");
  EXPECT_EQ("Pin Pals", shortLine.Name);
  EXPECT_EQ(0, shortLine.Number);
  EXPECT_EQ(0, shortLine.Game);
  const TScoreTeamLine foreign = ReadAKMicroTeamRecord(std::string(130, 'x'));
  EXPECT_EQ(0, foreign.Handicap);
  EXPECT_EQ(0, foreign.Extra);
}

}  // namespace
}  // namespace nrx
