#include "league/files/week_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

constexpr std::int32_t kToday = 45000;  // 15 Mar 2023, a Wednesday
constexpr std::int32_t kShift = 109571;

void Put32(Bytes& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::int32_t Get32(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{b[at + i]} << (8 * i);
  return static_cast<std::int32_t>(v);
}

// One week of the older 412-byte layout with teams 1..teams in positions 1..teams.
void PutOldWeek(Bytes& file, int week, std::int32_t date, std::uint8_t pointsKind,
                std::uint8_t positionRound, int teams) {
  const std::size_t at = static_cast<std::size_t>(week) * 412;
  Put32(file, at + 0, date);
  file[at + 6] = pointsKind;
  file[at + 7] = positionRound;
  for (int k = 1; k <= teams; ++k) file[at + 9 + k] = static_cast<std::uint8_t>(k);
  file[at + 411] = static_cast<std::uint8_t>(teams);
}

class WeekFileTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    SetClock([] { return static_cast<TDateTime>(kToday) + 0.5; });
    OpenLeague().Rules.Clear();
    OpenLeague().Rules.Set(rules::NumTeams, std::uint16_t{8});
    OpenLeague().Rules.Set(rules::NumWeeks, std::int16_t{30});
    OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{1});
    OpenLeague().LeaguePath = dir.Path() / "league";
    Program().CenterLanes = 40;
    weekFile = dir.Path() / "league.nxl";
  }
  void TearDown() override {
    SetClock({});
    PortsTest::TearDown();
  }
  TWeekRec& Week(int w) { return OpenLeague().Weeks[static_cast<std::size_t>(w)]; }

  test::TempFolder dir;
  std::filesystem::path weekFile;
};

TEST(WeekRecord, FieldsAtTheirOffsets) {
  TWeekRec w;
  w.Set(week::WeekDate, std::int32_t{0x01020304});
  w.Set(week::WeekFlags, std::uint8_t{0x02});
  w.Set(week::WeekCenter, std::uint8_t{5});
  w.Set(week::PointsKind, std::uint8_t{2});
  w.Set(week::PositionRound, std::uint8_t{15});
  w.Set(week::RoundStartPosition, std::int8_t{-3});
  w.Set(week::Pairing[1], std::uint8_t{11});
  w.Set(week::Pairing[200], std::uint8_t{12});
  w.Set(week::TeamRecordOf[0], std::uint8_t{13});
  w.Set(week::TeamRecordOf[200], std::uint8_t{14});
  w.Set(week::WeekTeamCount, std::uint8_t{16});
  struct Case {
    std::size_t offset;
    std::uint8_t value;
  } cases[] = {{0, 0x04}, {3, 0x01}, {4, 0x02}, {5, 5},    {6, 2},    {7, 15},
               {8, 0xFD}, {10, 11},  {209, 12}, {210, 13}, {410, 14}, {411, 16}};
  for (const Case& c : cases) EXPECT_EQ(c.value, w.bytes[c.offset]) << "offset " << c.offset;
  EXPECT_EQ(448u, sizeof(TWeekRec));
}

TEST_F(WeekFileTest, NewTableCopiesWeekZeroIntoEveryWeek) {
  InitWeekTable(12);
  for (int w : {0, 1, 99}) {
    EXPECT_EQ(1, Week(w).Get(week::PointsKind)) << "week " << w;
    EXPECT_EQ(1, Week(w).Get(week::RoundStartPosition)) << "week " << w;
    EXPECT_EQ(12, Week(w).Get(week::WeekTeamCount)) << "week " << w;
    EXPECT_EQ(0, Week(w).Get(week::WeekDate)) << "week " << w;
    for (std::size_t t : {0u, 1u, 7u, 200u}) {
      EXPECT_EQ(t, Week(w).Get(week::Pairing[t])) << "week " << w << " position " << t;
      EXPECT_EQ(t, Week(w).Get(week::TeamRecordOf[t])) << "week " << w << " team " << t;
    }
  }
}

// Before any league is read (the program just started), every week of every team
// already names the team's own record, as a new table does.
TEST(WeekTable, TheLeagueBeforeAnyReadHoldsANewTable) {
  const auto fresh = std::make_unique<TOpenLeague>();
  for (std::size_t w = 0; w < fresh->Weeks.size(); ++w) {
    const TWeekRec& week = fresh->Weeks[w];
    EXPECT_EQ(NewWeekRecord(0).bytes, week.bytes) << "week " << w;
    for (std::size_t t : {1u, 7u, 200u})
      ASSERT_EQ(t, week.Get(week::TeamRecordOf[t])) << "week " << w << " team " << t;
  }
}

TEST_F(WeekFileTest, OlderLayoutIsConvertedWithTheDateRulesAndRewritten) {
  Bytes old(100 * 412, 0);
  for (int w = 0; w < 100; ++w) PutOldWeek(old, w, kToday + 7 * w, 1, 0, 8);
  // 300 years ahead and 300 years back are pulled to this century; dates near today stay.
  PutOldWeek(old, 1, kToday + 10 + kShift, 7, 20, 8);
  PutOldWeek(old, 2, kToday - 10 - kShift, 200, 3, 8);
  PutOldWeek(old, 3, kToday + 700, 3, 0, 8);
  PutOldWeek(old, 4, kToday - 700, 0, 0, 8);
  test::WriteBytes(weekFile, old);

  EXPECT_EQ(0, Read_Lanes(weekFile, false));

  struct Case {
    int week;
    std::int32_t date;
    int pointsKind, positionRound;
  } cases[] = {{1, kToday + 10, 1, 1},  // points kind 7 and position round 20 repaired
               {2, kToday - 10, 1, 3},  // 200 is negative as a signed byte
               {3, kToday + 700, 3, 0},
               {4, kToday - 700, 0, 0},
               {99, kToday + 7 * 99, 1, 0}};
  const Bytes stored = test::ReadBytes(weekFile);
  ASSERT_EQ(44800u, stored.size());
  for (const Case& c : cases) {
    EXPECT_EQ(c.date, Week(c.week).Get(week::WeekDate)) << "week " << c.week;
    EXPECT_EQ(c.pointsKind, Week(c.week).Get(week::PointsKind)) << "week " << c.week;
    EXPECT_EQ(c.positionRound, Week(c.week).Get(week::PositionRound)) << "week " << c.week;
    const std::size_t at = static_cast<std::size_t>(c.week) * 448;
    EXPECT_EQ(c.date, Get32(stored, at)) << "stored week " << c.week;
    EXPECT_EQ(c.pointsKind, stored[at + 6]) << "stored week " << c.week;
    EXPECT_EQ(8, stored[at + 411]) << "stored week " << c.week;
    EXPECT_EQ(5, stored[at + 9 + 5]) << "stored week " << c.week;
  }
}

TEST_F(WeekFileTest, NoRewriteLeavesTheOlderFileAsItIs) {
  Bytes old(100 * 412, 0);
  for (int w = 0; w < 100; ++w) PutOldWeek(old, w, kToday + kShift, 1, 0, 8);
  test::WriteBytes(weekFile, old);
  EXPECT_EQ(0, Read_Lanes(weekFile, true));
  EXPECT_EQ(kToday, Week(50).Get(week::WeekDate));
  EXPECT_EQ(old, test::ReadBytes(weekFile));
}

TEST_F(WeekFileTest, ShortOlderFileLoadsOnlyWhenItHoldsAWeekPerTeam) {
  struct Case {
    int teams;
    bool loads;
  } cases[] = {{8, true}, {12, false}};
  for (const Case& c : cases) {
    Bytes old(10 * 412, 0);
    for (int w = 0; w < 10; ++w) PutOldWeek(old, w, kToday + w, 1, 0, c.teams);
    test::WriteBytes(weekFile, old);
    OpenLeague().Rules.Set(rules::NumTeams, static_cast<std::uint16_t>(c.teams));
    const int status = Read_Lanes(weekFile, true);
    EXPECT_EQ(c.loads, status == 0) << c.teams << " teams";
    EXPECT_EQ(c.loads ? kToday + 9 : 0, Week(9).Get(week::WeekDate)) << c.teams << " teams";
    EXPECT_EQ(c.teams, Week(9).Get(week::WeekTeamCount)) << c.teams << " teams";
    EXPECT_EQ(old, test::ReadBytes(weekFile)) << c.teams << " teams";
  }
}

TEST_F(WeekFileTest, StoredTableReadsAndWritesBackByteForByte) {
  Bytes file(44800);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (int w = 0; w < 100; ++w) {
    const std::size_t at = static_cast<std::size_t>(w) * 448;
    file[at + 7] = 2;    // a valid position round
    file[at + 411] = 0;  // no teams to check
  }
  test::WriteBytes(weekFile, file);
  EXPECT_EQ(0, Read_Lanes(weekFile, false));
  EXPECT_EQ(0, WriteLanes());
  EXPECT_EQ(file, test::ReadBytes(weekFile));
}

TEST_F(WeekFileTest, DamagedFileIsReportedAndKept) {
  const Bytes damaged(1000, 0x5A);
  test::WriteBytes(weekFile, damaged);
  EXPECT_NE(0, Read_Lanes(weekFile, false));
  ExpectMessages({"The file\r\n" + weekFile.string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it "
                  "is."});
  EXPECT_EQ(damaged, test::ReadBytes(weekFile));
  EXPECT_EQ(8, Week(1).Get(week::WeekTeamCount));  // the table was reset
}

TEST_F(WeekFileTest, MissingFileResetsTheTable) {
  Week(3).Set(week::WeekDate, std::int32_t{123});
  EXPECT_NE(0, Read_Lanes(weekFile, false));
  EXPECT_EQ(0, Week(3).Get(week::WeekDate));
  EXPECT_FALSE(std::filesystem::exists(weekFile));
}

TEST_F(WeekFileTest, WritingCountsSpecialWeeksWithinTheSeason) {
  InitWeekTable(8);
  OpenLeague().Rules.Set(rules::NumWeeks, std::int16_t{3});
  Week(2).Set(week::PositionRound, std::uint8_t{1});
  Week(5).Set(week::PositionRound, std::uint8_t{4});
  Week(3).Set(week::WeekDate, std::int32_t{kToday + 14});
  EXPECT_EQ(0, WriteLanes());
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::NumSpecialWeeks));
  EXPECT_EQ(kToday + 14, OpenLeague().Rules.Get(rules::LastWeekDate));
  EXPECT_EQ(44800u, test::ReadBytes(weekFile).size());
}

TEST_F(WeekFileTest, LaneTableWrapsFromTheLastLane) {
  BuildLaneTable(40);
  const int want[] = {39, 40, 1, 2, 3};
  for (std::size_t i = 0; i < std::size(want); ++i)
    EXPECT_EQ(want[i], OpenLeague().Rules.Get(rules::LaneTable[i + 1])) << "position " << i + 1;
}

TEST_F(WeekFileTest, SecondRoundUsesTheLanesOfTheFirst) {
  OpenLeague().Rules.Set(rules::OpponentsPerWeek, std::uint8_t{2});
  BuildLaneTable(5);
  for (std::size_t j = 1; j <= 8; ++j)
    EXPECT_EQ(OpenLeague().Rules.Get(rules::LaneTable[j]),
              OpenLeague().Rules.Get(rules::LaneTable[8 + j]))
        << "position " << j;
}

TEST_F(WeekFileTest, SquadStartsWhereTheLanesWrap) {
  TLeagueRules& r = OpenLeague().Rules;
  Program().CenterLanes = 6;
  r.Set(rules::StartDate, static_cast<double>(kToday));
  r.Set(rules::BowlingTime, 0.75);
  BuildLaneTable(1);  // lanes 1..6, then 1 again at position 7
  BuildSquadTable();
  const std::size_t base = rules::Squads.off;
  EXPECT_EQ(2, r.Get(rules::NumSquads));
  struct Case {
    std::size_t entry;
    int number, lanesUsed;
  } cases[] = {{0, 1, 6}, {1, 1, 6}, {2, 7, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.number, r.bytes[base + 32 * c.entry]) << "entry " << c.entry;
    EXPECT_EQ(c.lanesUsed, r.bytes[base + 32 * c.entry + 1]) << "entry " << c.entry;
    EXPECT_EQ(4, r.bytes[base + 32 * c.entry + 31]) << "entry " << c.entry;  // Wednesday
  }
  EXPECT_EQ("Squad 1", r.Get(TextAt{base + 10, 20}));
  EXPECT_DOUBLE_EQ(0.75 + 1.0 / 12.0, r.Get(At<double>{base + 64 + 2}));
}

// Also built for a league's header in the league list, from rules nobody repaired.
TEST_F(WeekFileTest, SquadsOfMoreTeamsThanALeagueHoldsStopAtTheLastPosition) {
  TLeagueRules& r = OpenLeague().Rules;
  Program().CenterLanes = 255;
  BuildLaneTable(1);
  r.Set(rules::NumTeams, std::uint16_t{200});
  BuildSquadTable();
  const std::uint8_t squads = r.Get(rules::NumSquads);
  r.Set(rules::NumTeams, std::uint16_t{65535});
  EXPECT_NO_THROW(BuildSquadTable());
  EXPECT_EQ(squads, r.Get(rules::NumSquads));
}

TEST_F(WeekFileTest, PairingsAreRepairedSoEachTeamStandsOnce) {
  InitWeekTable(6);
  TWeekRec& w = Week(4);
  const std::uint8_t positions[] = {0, 1, 1, 9, 0, 3, 6};  // 1 twice, 9 too high, 2 4 5 missing
  for (std::size_t k = 1; k < std::size(positions); ++k) w.Set(week::Pairing[k], positions[k]);
  VerifyWeekPairings(4);
  ExpectMessages({"Team #2 is missing from week 4's lane assignments.",
                  "Team #4 is missing from week 4's lane assignments.",
                  "Team #5 is missing from week 4's lane assignments.",
                  " ** Corrections were made ** But you must verify the lane assignments to "
                  "insure results are correct!!!"});
  const int want[] = {1, 2, 4, 5, 3, 6};
  for (std::size_t k = 0; k < std::size(want); ++k)
    EXPECT_EQ(want[k], w.Get(week::Pairing[k + 1])) << "position " << k + 1;

  VerifyWeekPairings(4);  // nothing left to correct
  ExpectNoMessages();
}

TEST_F(WeekFileTest, PairingCheckOfAWeekOutOfRangeTakesWeekOne) {
  InitWeekTable(2);
  Week(1).Set(week::Pairing[1], std::uint8_t{2});
  Week(1).Set(week::Pairing[2], std::uint8_t{2});
  VerifyWeekPairings(100);
  ExpectMessages({"Team #1 is missing from week 1's lane assignments.",
                  " ** Corrections were made ** But you must verify the lane assignments to "
                  "insure results are correct!!!"});
  EXPECT_EQ(2, Week(1).Get(week::Pairing[1]));
  EXPECT_EQ(1, Week(1).Get(week::Pairing[2]));
}

}  // namespace
}  // namespace nrx
