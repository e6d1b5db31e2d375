#include "league/records/rules_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/file_lock_state.h"
#include "foundation/program_globals.h"
#include "league/records/rules_derived.h"
#include "league/records/treasury_header.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

using test::LeagueTest;

// Fields at the offsets of the file layout: each case writes a value through the
// field into a record of 0xAA and expects exactly these bytes at the offset, with the
// bytes on either side untouched.
struct FieldCase {
  const char* name;
  std::size_t offset;
  std::function<void(TLeagueRules&)> set;
  std::vector<std::uint8_t> bytes;
};

TEST(RulesRecord, FieldsSitAtTheirOffsets) {
  const FieldCase cases[] = {
      {"NextBowlerID",
       0,
       [](TLeagueRules& r) { r.Set(rules::NextBowlerID, std::int16_t{0x0102}); },
       {0x02, 0x01}},
      {"SexClassSwitch girls",
       7,
       [](TLeagueRules& r) { r.Set(rules::SexClassSwitch[3], std::uint8_t{1}); },
       {1}},
      {"SingleSexClass",
       13,
       [](TLeagueRules& r) { r.Set(rules::SingleSexClass, std::uint8_t{2}); },
       {2}},
      {"VersionLowest",
       65,
       [](TLeagueRules& r) { r.Set(rules::VersionLowest, std::uint16_t{1503}); },
       {0xDF, 0x05}},
      {"ResultsPassMark",
       68,
       [](TLeagueRules& r) { r.Set(rules::ResultsPassMark, std::uint8_t{7}); },
       {7}},
      {"PairingProblem",
       3350,
       [](TLeagueRules& r) { r.Set(rules::PairingProblem, rules::kPairingProblemSet); },
       {255}},
      {"NeedsRecompute",
       69,
       [](TLeagueRules& r) { r.Set(rules::NeedsRecompute, std::uint8_t{255}); },
       {255}},
      {"CenterName",
       295,
       [](TLeagueRules& r) { r.Set(rules::CenterName, "Lanes"); },
       {5, 'L', 'a', 'n', 'e', 's'}},
      {"center city",
       388,
       [](TLeagueRules& r) { r.Set(InAddress(rules::CenterAddress, address::City), "X"); },
       {1, 'X'}},
      {"LeagueName",
       729,
       [](TLeagueRules& r) { r.Set(rules::LeagueName, "Mon"); },
       {3, 'M', 'o', 'n'}},
      {"StartDate",
       770,
       [](TLeagueRules& r) { r.Set(rules::StartDate, 1.0); },
       {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"NumWeeks",
       819,
       [](TLeagueRules& r) { r.Set(rules::NumWeeks, std::int16_t{-2}); },
       {0xFE, 0xFF}},
      {"NumTeams",
       823,
       [](TLeagueRules& r) { r.Set(rules::NumTeams, std::uint16_t{12}); },
       {12, 0}},
      {"GamesPerWeek",
       836,
       [](TLeagueRules& r) { r.Set(rules::GamesPerWeek, std::uint16_t{3}); },
       {3, 0}},
      {"LeagueFlags3",
       848,
       [](TLeagueRules& r) { r.Set(rules::LeagueFlags3, std::uint16_t{0x1001}); },
       {0x01, 0x10}},
      {"TeamMinTotal",
       861,
       [](TLeagueRules& r) { r.Set(rules::TeamMinTotal, std::uint8_t{2}); },
       {2}},
      {"TeamMinPerClass women",
       863,
       [](TLeagueRules& r) { r.Set(rules::TeamMinPerClass[1], std::uint8_t{1}); },
       {1}},
      {"BowlersPerTeamCopy",
       866,
       [](TLeagueRules& r) { r.Set(rules::BowlersPerTeamCopy, std::uint8_t{4}); },
       {4}},
      {"TeamMaxPerClass men",
       867,
       [](TLeagueRules& r) { r.Set(rules::TeamMaxPerClass[0], std::uint8_t{3}); },
       {3}},
      {"LeagueCounters 4",
       880,
       [](TLeagueRules& r) { r.Set(rules::LeagueCounters[4], std::int16_t{7}); },
       {7, 0}},
      {"LaneTable 200",
       1082,
       [](TLeagueRules& r) { r.Set(rules::LaneTable[200], std::uint8_t{9}); },
       {9}},
      {"squad 1 name", 1126, [](TLeagueRules& r) { r.Set(rules::SquadNames[1], "A"); }, {1, 'A'}},
      {"YouthAdvancementFee 2",
       5275,
       [](TLeagueRules& r) { r.Set(rules::YouthAdvancementFee[1], 12.5f); },
       {0x00, 0x00, 0x48, 0x41}},
      {"YouthTournamentMailTo",
       5351,
       [](TLeagueRules& r) { r.Set(rules::YouthTournamentMailTo, std::uint8_t{3}); },
       {3}},
      {"YouthAwardMailTo",
       1449,
       [](TLeagueRules& r) { r.Set(rules::YouthAwardMailTo, std::uint8_t{5}); },
       {5}},
      {"LaneCertification",
       1496,
       [](TLeagueRules& r) { r.Set(rules::LaneCertification, "unknown"); },
       {7, 'u', 'n', 'k', 'n', 'o', 'w', 'n'}},
      {"TeamDivisionNames 2",
       1630,
       [](TLeagueRules& r) { r.Set(rules::TeamDivisionNames[2], "D"); },
       {1, 'D'}},
      {"BowlerDivisionNames 0",
       1870,
       [](TLeagueRules& r) { r.Set(rules::BowlerDivisionNames[0], "D"); },
       {1, 'D'}},
      {"DivisionRanges pair 1 high",
       2132,
       [](TLeagueRules& r) { r.Set(rules::DivisionRanges[3], std::int16_t{300}); },
       {0x2C, 0x01}},
      {"DivisionAdmission k 1 class 4",
       2203,
       [](TLeagueRules& r) { r.Set(rules::DivisionAdmission[9], std::uint8_t{1}); },
       {1}},
      {"SplitStartWeeks part 8",
       2292,
       [](TLeagueRules& r) { r.Set(rules::SplitStartWeeks[7], std::uint8_t{25}); },
       {25}},
      {"HdcpBase class 2",
       2428,
       [](TLeagueRules& r) { r.Set(rules::HdcpBase[2], std::int16_t{200}); },
       {200, 0}},
      {"AbsenteePercent class 4",
       2497,
       [](TLeagueRules& r) { r.Set(rules::AbsenteePercent[4], std::int16_t{-1}); },
       {0xFF, 0xFF}},
      {"GamePoints series",
       2555,
       [](TLeagueRules& r) { r.Set(rules::GamePoints[7], std::int16_t{2}); },
       {2, 0}},
      {"PetersonRanges last",
       2841,
       [](TLeagueRules& r) { r.Set(rules::PetersonRanges[119], std::int16_t{1}); },
       {1, 0}},
      {"ColumnOrder 31",
       2958,
       [](TLeagueRules& r) { r.Set(rules::ColumnOrder[31], std::uint8_t{31}); },
       {31}},
      {"RecapMessage",
       3419,
       [](TLeagueRules& r) { r.Set(rules::RecapMessage, "Hi"); },
       {2, 'H', 'i'}},
      {"RecapPageMeasure2",
       3508,
       [](TLeagueRules& r) { SetReal48(r, rules::RecapPageMeasure2, 1.0); },
       {0x81, 0, 0, 0, 0, 0}},
      {"TeamMaxAverage",
       3723,
       [](TLeagueRules& r) { r.Set(rules::TeamMaxAverage, std::int16_t{9999}); },
       {0x0F, 0x27}},
      {"LeagueFlags6",
       3725,
       [](TLeagueRules& r) { r.Set(rules::LeagueFlags6, std::uint16_t{0xC9}); },
       {0xC9, 0}},
      {"WebLeagueID",
       3742,
       [](TLeagueRules& r) { r.Set(rules::WebLeagueID, "ABCDEFGHIJ"); },
       {7, 'A', 'B', 'C', 'D', 'E', 'F', 'G'}},
      {"SeniorDiscount",
       3871,
       [](TLeagueRules& r) { SetReal48(r, rules::SeniorDiscount, -1.0); },
       {0x81, 0, 0, 0, 0, 0x80}},
      {"TotalDues of the other association",
       3967,
       [](TLeagueRules& r) { SetReal48(r, rules::TotalDues(3), 1.0); },
       {0x81, 0, 0, 0, 0, 0}},
      {"StateDues of the WIBC",
       3889,
       [](TLeagueRules& r) { SetReal48(r, rules::StateDues(1), 1.0); },
       {0x81, 0, 0, 0, 0, 0}},
      {"TeamFeeAmount1",
       3994,
       [](TLeagueRules& r) { SetReal48(r, rules::TeamFeeAmount1, 0.5); },
       {0x80, 0, 0, 0, 0, 0}},
      {"TeamFeeWeek1",
       4000,
       [](TLeagueRules& r) { r.Set(rules::TeamFeeWeek1, std::uint8_t{7}); },
       {7}},
      {"FeeName2", 4001, [](TLeagueRules& r) { r.Set(rules::FeeName2, "F"); }, {1, 'F'}},
      {"TeamFeeAmount2",
       4022,
       [](TLeagueRules& r) { SetReal48(r, rules::TeamFeeAmount2, 1.0); },
       {0x81, 0, 0, 0, 0, 0}},
      {"TeamFeeWeek2",
       4028,
       [](TLeagueRules& r) { r.Set(rules::TeamFeeWeek2, std::uint8_t{9}); },
       {9}},
      {"WeeklyFee vacancy, optional fee 2",
       4433,
       [](TLeagueRules& r) { SetReal48(r, rules::WeeklyFee(4, 60), 1.0); },
       {0x81, 0, 0, 0, 0, 0}},
      {"SpecialFeeAmount",
       4639,
       [](TLeagueRules& r) { SetReal48(r, rules::SpecialFeeAmount, 0.5); },
       {0x80, 0, 0, 0, 0, 0}},
      {"LeaguePassword",
       5221,
       [](TLeagueRules& r) { r.Set(rules::LeaguePassword, "pw"); },
       {2, 'p', 'w'}},
      {"ScoringOptionByte",
       5266,
       [](TLeagueRules& r) { r.Set(rules::ScoringOptionByte, std::uint8_t{4}); },
       {4}},
      {"LeagueFlags7",
       5267,
       [](TLeagueRules& r) { r.Set(rules::LeagueFlags7, std::int32_t{0x20000}); },
       {0, 0, 2, 0}},
      {"CenterNames 16",
       5862,
       [](TLeagueRules& r) { r.Set(rules::CenterNames[16], "C"); },
       {1, 'C'}},
      {"Table5917 entry 20",
       5955,
       [](TLeagueRules& r) { r.Set(rules::Table5917[19], std::int16_t{875}); },
       {0x6B, 0x03}},
      {"BowlerPinsBlockIndex",
       5977,
       [](TLeagueRules& r) { r.Set(rules::BowlerPinsBlockIndex, 11); },
       {11, 0, 0, 0}},
      {"FundNames 12", 6350, [](TLeagueRules& r) { r.Set(rules::FundNames[12], "G"); }, {1, 'G'}},
      {"MatchScratchPointsUsed",
       7983,
       [](TLeagueRules& r) { r.Set(rules::MatchScratchPointsUsed, std::uint8_t{1}); },
       {1}},
      {"ByeTeamName",
       8112,
       [](TLeagueRules& r) { r.Set(rules::ByeTeamName, "BYE"); },
       {3, 'B', 'Y', 'E'}},
      {"MatchScratchPoints series",
       8147,
       [](TLeagueRules& r) { r.Set(rules::MatchScratchPoints[7], std::int16_t{1}); },
       {1, 0}},
      {"TreasuryOptions",
       4445,
       [](TLeagueRules& r) { r.Set(rules::TreasuryOptions, std::uint8_t{0x21}); },
       {0x21}},
      {"FeeRemindersShown",
       4468,
       [](TLeagueRules& r) { r.Set(rules::FeeRemindersShown, std::uint8_t{0x81}); },
       {0x81}},
      {"LineagePaidFor",
       4469,
       [](TLeagueRules& r) { r.Set(rules::LineagePaidFor, std::uint8_t{2}); },
       {2}},
      {"VacancyGraceWeeks",
       4615,
       [](TLeagueRules& r) { r.Set(rules::VacancyGraceWeeks, std::uint8_t{3}); },
       {3}},
      {"PrepaidByWeek",
       4617,
       [](TLeagueRules& r) { r.Set(rules::PrepaidByWeek, std::uint8_t{9}); },
       {9}},
      {"SanctionMoneyTracking",
       4645,
       [](TLeagueRules& r) { r.Set(rules::SanctionMoneyTracking, std::uint8_t{4}); },
       {4}},
      {"PrepaidLastWeeksOptional",
       5198,
       [](TLeagueRules& r) { r.Set(rules::PrepaidLastWeeksOptional, std::uint8_t{1}); },
       {1}},
      {"PrizeSmallestDenomination",
       5262,
       [](TLeagueRules& r) { r.Set(rules::PrizeSmallestDenomination, std::uint8_t{8}); },
       {8}},
      {"PrizeMinimumQuantity",
       5263,
       [](TLeagueRules& r) { r.Set(rules::PrizeMinimumQuantity, std::uint8_t{1}); },
       {1}},
      {"FeeSetupMarks week 0",
       5998,
       [](TLeagueRules& r) { r.Set(rules::FeeSetupMarks[0], std::uint8_t{0x3F}); },
       {0x3F}},
      {"FeeSetupMarks week 99",
       6097,
       [](TLeagueRules& r) { r.Set(rules::FeeSetupMarks[99], std::uint8_t{0x24}); },
       {0x24}},
      {"LeagueStartStamp",
       8182,
       [](TLeagueRules& r) { r.Set(rules::LeagueStartStamp, 2.0); },
       {0, 0, 0, 0, 0, 0, 0, 0x40}},
      {"CheckWord",
       8190,
       [](TLeagueRules& r) { r.Set(rules::CheckWord, std::uint16_t{0xBEEF}); },
       {0xEF, 0xBE}},
  };
  for (const FieldCase& c : cases) {
    TLeagueRules r;
    r.bytes.fill(0xAA);
    c.set(r);
    for (std::size_t i = 0; i < c.bytes.size(); ++i)
      EXPECT_EQ(r.bytes[c.offset + i], c.bytes[i]) << c.name << " byte " << i;
    if (c.offset > 0) {
      EXPECT_EQ(r.bytes[c.offset - 1], 0xAA) << c.name << " before";
    }
    if (c.offset + c.bytes.size() < r.bytes.size()) {
      EXPECT_EQ(r.bytes[c.offset + c.bytes.size()], 0xAA) << c.name << " after";
    }
  }
}

TEST(RulesRecord, Checksum16) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> data;
    std::uint16_t sum;
  } cases[] = {
      {"no bytes", {}, 0},
      {"a b c", {97, 98, 99}, 582},
      {"eight 0xFF: no overflow yet", std::vector<std::uint8_t>(8, 0xFF), 43690},
      {"nine 0xFF: overflow", std::vector<std::uint8_t>(9, 0xFF), 21674},
      {"ten 0xFF: the carry of 11 goes in before the doubling", std::vector<std::uint8_t>(10, 0xFF),
       43200},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Checksum16(c.data.data(), static_cast<std::uint16_t>(c.data.size())), c.sum)
        << c.name;
}

TEST(RulesRecord, RepairPermutation) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> entries;  // entries 1.. (the byte before them is 77)
    int count;
    std::vector<std::uint8_t> expected;  // entries 1..31
  } cases[] = {
      {"repeats, too large and zero fill from the left",
       {5,  5,  40, 0,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
       31,
       {5,  1,  2,  4,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
      {"a new league's column order",
       {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
        14, 15, 16, 17, 18, 19, 20, 21, 21, 21, 22, 22, 22},
       31,
       {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
        17, 18, 19, 20, 21, 23, 24, 22, 25, 26, 27, 28, 29, 30, 31}},
      {"a short count still fills 31 entries", {31, 30}, 2, {31, 30, 1,  2,  3,  4,  5,  6,
                                                             7,  8,  9,  10, 11, 12, 13, 14,
                                                             15, 16, 17, 18, 19, 20, 21, 22,
                                                             23, 24, 25, 26, 27, 28, 29}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> table(32, 0);
    table[0] = 77;
    std::copy(c.entries.begin(), c.entries.end(), table.begin() + 1);
    RepairPermutation(table.data(), c.count);
    EXPECT_EQ(table[0], 77) << c.name;
    EXPECT_EQ(std::vector<std::uint8_t>(table.begin() + 1, table.end()), c.expected) << c.name;
  }
}

TEST(RulesRecord, SeasonFromTheMonthOfTheStartDate) {
  const int seasons[13] = {0, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 1};
  for (unsigned m = 1; m <= 12; ++m) {
    TLeagueRules r;
    r.Set(rules::StartDate, static_cast<double>(DateToDayNumber(2024, m, 20)) + 0.5);
    DeriveSeason(r);
    EXPECT_EQ(r.Get(rules::Season), seasons[m]) << "month " << m;
  }
}

using RulesDefaults = LeagueTest;

TEST_F(RulesDefaults, EveryListedDefault) {
  auto& s = Program().LeagueDefaults;
  s.BowlingType = 3;
  s.LaneCertification = "C-123";
  s.RecapType = 2;
  s.RecapSettings = 9;
  s.DefaultToBlack = true;
  s.ScoringOptionByte = 6;
  s.ScoringFlag17 = true;
  TLeagueRules r;
  r.bytes.fill(0x55);
  SetDefaultLeagueRules(r);

  const struct {
    const char* name;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"NextBowlerID", 0, {0, 0}},
      {"CurrentWeek", 2, {1, 0}},
      {"SexClassSwitch, NumSexClasses, SexClassList, SingleSexClass",
       4,
       {1, 1, 1, 1, 4, 1, 2, 3, 4, 0}},
      {"versions", 59, {0xDF, 0x05, 0xDF, 0x05, 0xDF, 0x05, 0xDF, 0x05}},
      {"LeagueName", 729, {22,  'T', 'h', 'e', ' ', 'N', 'a', 'm', 'e', ' ', 'o', 'f',
                           ' ', 't', 'h', 'e', ' ', 'l', 'e', 'a', 'g', 'u', 'e'}},
      {"OpponentsPerWeek, Season (spring), BowlingType", 802, {1, 2, 3}},
      {"NumWeeks", 819, {0, 0}},
      {"NumTeams, HighestTeamNumber, HighestTeamRecord", 823, {4, 0, 4, 0, 4, 0}},
      {"GamesPerWeek, MaxScore", 836, {3, 0, 0x2C, 0x01}},
      {"Option841, NextWeek, ProMinimumScore", 841, {1, 1, 200, 0}},
      {"LeagueFlags1, LeagueFlags2", 846, {0xB9, 0x0C}},
      {"LeagueFlags5, PlannerBirthdays", 851, {0x08, 1}},
      {"Option856, Option857Marker", 856, {1, 127}},
      {"LaneTable 0..2", 882, {0, 1, 2}},
      {"LaneTable 200", 1082, {200}},
      {"NumSquads", 1083, {1}},
      {"squad 10 name", 1094 + 320, {8, 'S', 'q', 'u', 'a', 'd', ' ', '1', '0'}},
      {"AwardMailTo, YouthAwardMailTo", 1448, {0, 5}},
      {"LaneCertification", 1496, {5, 'C', '-', '1', '2', '3'}},
      {"AwardProgram", 1507, {1}},
      {"NumTeamDivisions, NumBowlerDivisions, DivisionFlags", 1577, {1, 0, 1, 0, 63}},
      {"TeamDivisionNames 1", 1598, {9, 'D', 'i', 'v', 'i', 's', 'i', 'o', 'n', '1'}},
      {"BowlerDivisionNames 16",
       1870 + 240,
       {10, 'D', 'i', 'v', 'i', 's', 'i', 'o', 'n', '1', '6'}},
      {"DivisionRanges pair 16", 2126 + 64, {0, 0, 0x2C, 0x01}},
      {"DivisionAdmission group 16", 2194 + 80, {0, 1, 1, 1, 1}},
      {"SplitParts .. SplitStartWeeks .. SplitFlags",
       2280,
       {1, 0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"HdcpPercent", 2414, {90, 0, 90, 0, 90, 0, 90, 0, 90, 0}},
      {"HdcpBase class 4", 2432, {200, 0}},
      {"HdcpMax class 0", 2444, {0xE7, 0x03}},
      {"ClassByte2454", 2454, {3, 3, 3, 3, 3}},
      {"VacancyScore class 1, DummyScore class 1, AbsenteePins class 1", 2461, {120, 0}},
      {"DummyScore class 0", 2469, {150, 0}},
      {"AbsenteePins class 4", 2487, {10, 0}},
      {"SameHdcpAllClasses", 2499, {1}},
      {"AverageDropLimitGames", 2505, {0xE7, 0x03}},
      {"BookMethod", 2509, {2}},
      {"TeamHdcpMethod, TeamHdcpPercent", 2523, {1, 90, 0}},
      {"TeamHdcpMax", 2530, {0x0F, 0x27}},
      {"TeamByPercent", 2539, {255}},
      {"ClassStartAverage class 0", 2588, {120, 0}},
      {"TeamTieRule", 2845, {1}},
      {"match pins", 2871, {10, 0, 10, 0, 10, 0, 10, 0}},
      {"AbsentEarns, AbsentWinRule", 2883, {1, 2}},
      {"HdcpScoresFromGame", 2889, {1, 0}},
      {"BowlerHdcpAwards, BowlerScratchAwards", 2897, {255, 255}},
      {"EstablishGames", 2901, {21, 0}},
      {"ZeroHdcpIncluded", 2906, {255}},
      {"BowlerTieRule .. TeamZeroHdcp", 2909, {1, 255, 255, 1, 255}},
      {"CurrentStandingSetup, ColumnOrder 0..2", 2926, {1, 0, 1, 2}},
      // 0, 1..20, 21, 21, 21, 22, 22, 22, made a permutation when the setups are stored.
      {"ColumnOrder 20..31", 2947, {20, 21, 23, 24, 22, 25, 26, 27, 28, 29, 30, 31}},
      {"standing setup 1 stored with the column order", 2964, {1, 0, 1, 2}},
      {"standing setup 3 stored", 3220, {1}},
      {"standing setup 2 title", 4902, {0}},
      {"SheetFlags bit 2 from Default to Black", 2960, {0x04, 0}},
      {"SheetPaperLength, SheetOptions 3350..3355", 3348, {11, 0, 0, 41, 3, 3, 3, 3}},
      {"SheetOptions 3360..3362", 3360, {2, 0, 2}},
      {"SheetOptions 3369, 3370", 3369, {15, 82}},
      {"SheetOptions 3376..3378", 3376, {3, 3, 75}},
      {"StyleBytes 3394..3404", 3394, {7, 7, 5, 5, 5, 7, 5, 5, 7, 5, 7}},
      {"StyleBytes 3410", 3410, {7}},
      {"Option3411 .. Option3414", 3411, {80, 30, 32, 9}},
      {"Option3417, Option3418", 3417, {2, 1}},
      {"RecapType, RecapSettings", 3515, {2, 9}},
      {"TeamMaxAverage, LeagueFlags6", 3723, {0x0F, 0x27, 0xC9, 0}},
      {"GameCountThresholds", 3727, {175, 0, 200, 0, 225, 0}},
      {"SeriesCountThresholds", 3734, {0x26, 0x02, 0x58, 0x02, 0x8A, 0x02}},
      {"Option3754", 3754, {1}},
      {"Option3783", 3783, {1, 1}},
      {"ScoringOptions3845, ScoringCode", 3845, {77, 0, 1, 1, 1, 'z', 'z', 'z'}},
      {"FeeName1", 3973, {11, 'S', 'p', 'o', 'n', 's', 'o', 'r', ' ', 'F', 'e', 'e'}},
      {"FeeName2", 4001, {12, 'O', 'p', 't', 'i', 'o', 'n', 'a', 'l', ' ', 'F', 'e', 'e'}},
      {"HighAverageGames, ScoringOptionByte, LeagueFlags7", 5265, {21, 6, 0, 0, 2, 0}},
      {"PrintBlack, YouthAwardOffice", 5349, {1, 2}},
      {"YouthQualifierRatio", 5360, {5, 5, 5, 5, 5, 5}},
      {"CenterNames 0",
       5366,
       {16, 'B', 'o', 'w', 'l', 'i', 'n', 'g', ' ', 'C', 'e', 'n', 't', 'e', 'r', ' ', '0'}},
      {"Table5895 first, last", 5895, {100, 0}},
      {"Table5895 last", 5913, {0x45, 0x01}},
      {"Table5917 first", 5917, {0x90, 0x01}},
      {"block selectors from SplitFlags 1", 5957, {11, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0,
                                                   11, 0, 0, 0, 11, 0, 0, 0, 11, 0, 0, 0}},
      {"FundNames 1", 6098 + 21, {7, 'L', 'i', 'n', 'e', 'a', 'g', 'e'}},
      {"FundNames 12",
       6098 + 252,
       {13, 'G', 'e', 'n', 'e', 'r', 'a', 'l', ' ', 'F', 'u', 'n', 'd', 's'}},
      {"fee slot 1 name (slot byte 4)", 6371 + 4, {7, ' ', 'F', 'e', 'e', ' ', '#', '1'}},
      {"fee slot 6 name", 6371 + 100 + 4, {7, ' ', 'F', 'e', 'e', ' ', '#', '3'}},
      {"ByeTeamName", 8112, {3, 'B', 'Y', 'E'}},
  };
  for (const auto& c : cases)
    for (std::size_t i = 0; i < c.bytes.size(); ++i)
      EXPECT_EQ(r.bytes[c.offset + i], c.bytes[i]) << c.name << " byte " << i;

  EXPECT_EQ(r.Get(rules::StartDate), kNow);
  EXPECT_EQ(r.Get(rules::LeagueStartStamp), kNow);
  EXPECT_EQ(r.Get(rules::CreationStamp), kNow);
  EXPECT_EQ(r.Get(rules::LastWeekDate), kNow + 7);
  EXPECT_EQ(r.bytes[100], 0) << "unnamed bytes are zero";
  EXPECT_EQ(TeamNameTable()[0], "Team 0");
  EXPECT_EQ(TeamNameTable()[200], "Team 200");
}

TEST_F(RulesDefaults, PrintBlackFollowsEitherColourSetting) {
  const struct {
    bool black, never;
    std::uint8_t printBlack, sheetBit;
  } cases[] = {{false, false, 0, 0}, {true, false, 1, 4}, {false, true, 1, 0}};
  for (const auto& c : cases) {
    Program().LeagueDefaults.DefaultToBlack = c.black;
    Program().LeagueDefaults.NeverDoColor = c.never;
    TLeagueRules r;
    SetDefaultLeagueRules(r);
    EXPECT_EQ(r.Get(rules::PrintBlack), c.printBlack) << c.black << c.never;
    EXPECT_EQ(r.Get(rules::SheetFlags) & 4, c.sheetBit) << c.black << c.never;
  }
}

// Reading and writing the rules file of a league in a temporary folder.
class RulesFile : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    ASSERT_EQ(Prepare(), 0);
    SetDefaultLeagueRules(OpenLeague().Rules);
  }
  std::filesystem::path RulesPath() const { return folder.Path() / "MONDAY.nxr"; }

  // Writes the record with a fresh check word, as the program does.
  void Store(const std::function<void(TLeagueRules&)>& change) {
    SetDefaultLeagueRules(OpenLeague().Rules);
    change(OpenLeague().Rules);
    ASSERT_EQ(WriteLeagueRules(), 0);
  }
};

TEST_F(RulesFile, NewLeagueReadsBackWithOnlyTheListedRepairs) {
  ASSERT_EQ(WriteLeagueRules(), 0);
  std::vector<std::uint8_t> written = Bytes(RulesPath());
  ASSERT_EQ(written.size(), 8192u);
  EXPECT_EQ(written[8190] | written[8191] << 8, Checksum16(written.data(), 8190));

  TLeagueRules read;
  EXPECT_EQ(Read_Rules(read), 0);
  ExpectNoMessages();
  std::set<std::size_t> changed;
  for (std::size_t i = 0; i < 8192; ++i)
    if (read.bytes[i] != written[i]) changed.insert(i);
  // NumWeeks 0 becomes 10.
  std::set<std::size_t> repaired = {819};
  EXPECT_EQ(changed, repaired);
  EXPECT_EQ(read.Get(rules::NumWeeks), 10);
}

TEST_F(RulesFile, UnnamedBytesSurviveAWriteAndARead) {
  const std::size_t unnamed[] = {14, 57, 1854, 3877, 4445, 5998, 7000, 8006};
  Store([&](TLeagueRules& r) {
    for (std::size_t off : unnamed) r.bytes[off] = static_cast<std::uint8_t>((off & 0x7F) | 1);
  });
  TLeagueRules read;
  ASSERT_EQ(Read_Rules(read), 0);
  for (std::size_t off : unnamed) EXPECT_EQ(read.bytes[off], (off & 0x7F) | 1) << off;
}

TEST_F(RulesFile, ABadCheckWordRefusesTheLeague) {
  const struct {
    const char* name;
    std::size_t offset;
  } cases[] = {
      {"check word itself", 8190}, {"a byte of the body", 4000}, {"the last checked byte", 8189}};
  for (const auto& c : cases) {
    FileLockState().LeagueLocked = 0;
    ASSERT_EQ(WriteLeagueRules(), 0);
    std::vector<std::uint8_t> bytes = Bytes(RulesPath());
    bytes[c.offset] ^= 0x01;
    Put(RulesPath(), bytes);

    TLeagueRules read;
    EXPECT_EQ(Read_Rules(read), -99) << c.name;
    std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_EQ(shown[0].Message, "CRC error reading the league rules file:  0") << c.name;
    EXPECT_EQ(shown[0].Kind, kKindSevereProblem) << c.name;
    EXPECT_EQ(shown[0].Flags, 256u) << c.name;
    EXPECT_EQ(FileLockState().LeagueLocked, 1) << c.name;
    EXPECT_EQ(OpenLeague().Files.Rules.IsOpen, 0) << c.name;
    EXPECT_EQ(read.bytes[c.offset], bytes[c.offset])
        << c.name << ": the record holds what was read";
    EXPECT_EQ(Bytes(RulesPath()), bytes) << c.name << ": the file is left as it is";
  }
}

TEST_F(RulesFile, UnreadableFilesAreReportedAndLeftAlone) {
  // Missing: nothing is created.
  TLeagueRules read;
  EXPECT_EQ(Read_Rules(read), -99);
  ExpectMessages({"Unknown error attempting to open league rules file:  -1"});
  EXPECT_FALSE(std::filesystem::exists(RulesPath()));
  EXPECT_EQ(FileLockState().LeagueLocked, 1);

  // Short: reported, and kept.
  FileLockState().LeagueLocked = 0;
  std::vector<std::uint8_t> shortFile(100, 7);
  Put(RulesPath(), shortFile);
  EXPECT_EQ(Read_Rules(read), -99);
  ExpectMessages({"Unknown error attempting to read the league rules file:  -1"});
  EXPECT_EQ(Bytes(RulesPath()), shortFile);
}

TEST_F(RulesFile, NoLeagueOrALockedLeague) {
  ASSERT_EQ(WriteLeagueRules(), 0);
  TLeagueRules read;
  OpenLeague().Files.LeagueName = " NoThInG";
  EXPECT_EQ(Read_Rules(read), -1);
  OpenLeague().Files.LeagueName = "  ";
  EXPECT_EQ(Read_Rules(read), -1);
  OpenLeague().Files.LeagueName = "MONDAY";
  FileLockState().LeagueLocked = 1;
  EXPECT_EQ(Read_Rules(read), -99);
  ExpectNoMessages();
}

TEST_F(RulesFile, WritingNeverEmptiesAFileItCannotOpen) {
  std::filesystem::create_directory(RulesPath());
  // The record files count a file they cannot open as held elsewhere.
  EXPECT_EQ(WriteLeagueRules(), -99);
  EXPECT_FALSE(messages.Take().empty()) << "the record files report the failure";
  EXPECT_TRUE(std::filesystem::is_directory(RulesPath()));
}

struct RepairCase {
  const char* name;
  std::function<void(TLeagueRules&)> store;
  std::function<void(const TLeagueRules&)> check;
};

TEST_F(RulesFile, OutOfRangeValuesAreRepairedOnReading) {
  const RepairCase cases[] = {
      {"NextBowlerID above 1000",
       [](TLeagueRules& r) { r.Set(rules::NextBowlerID, std::int16_t{1200}); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::NextBowlerID), 1000); }},
      {"NextBowlerID of a full league",
       [](TLeagueRules& r) { r.Set(rules::NextBowlerID, std::int16_t{1000}); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::NextBowlerID), 1000); }},
      {"NumWeeks 0 with CurrentWeek 11",
       [](TLeagueRules& r) { r.Set(rules::CurrentWeek, std::int16_t{11}); },
       [](const TLeagueRules& r) {
         EXPECT_EQ(r.Get(rules::NumWeeks), 10);
         EXPECT_EQ(r.Get(rules::CurrentWeek), 1);
       }},
      {"NumWeeks 100",
       [](TLeagueRules& r) {
         r.Set(rules::NumWeeks, std::int16_t{100});
         r.Set(rules::CurrentWeek, std::int16_t{10});
       },
       [](const TLeagueRules& r) {
         EXPECT_EQ(r.Get(rules::NumWeeks), 10);
         EXPECT_EQ(r.Get(rules::CurrentWeek), 10);
       }},
      {"CurrentWeek above NumWeeks",
       [](TLeagueRules& r) {
         r.Set(rules::NumWeeks, std::int16_t{30});
         r.Set(rules::CurrentWeek, std::int16_t{31});
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::CurrentWeek), 1); }},
      {"OpponentsPerWeek 2 with one game",
       [](TLeagueRules& r) {
         r.Set(rules::OpponentsPerWeek, std::uint8_t{2});
         r.Set(rules::GamesPerWeek, std::uint16_t{1});
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::OpponentsPerWeek), 1); }},
      {"OpponentsPerWeek 2 with four games stays",
       [](TLeagueRules& r) {
         r.Set(rules::OpponentsPerWeek, std::uint8_t{2});
         r.Set(rules::GamesPerWeek, std::uint16_t{4});
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::OpponentsPerWeek), 2); }},
      {"TeamTieRule keeps bit 0",
       [](TLeagueRules& r) { r.Set(rules::TeamTieRule, std::uint8_t{6}); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::TeamTieRule), 0); }},
      {"part 1 starts in week 1",
       [](TLeagueRules& r) { r.Set(rules::SplitStartWeeks[0], std::uint8_t{4}); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::SplitStartWeeks[0]), 1); }},
      {"TeamMaxAverage equal to TeamMinAverage",
       [](TLeagueRules& r) {
         r.Set(rules::TeamMinAverage, std::int16_t{700});
         r.Set(rules::TeamMaxAverage, std::int16_t{700});
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::TeamMaxAverage), 9999); }},
      {"TeamMaxAverage 0", [](TLeagueRules& r) { r.Set(rules::TeamMaxAverage, std::int16_t{0}); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::TeamMaxAverage), 9999); }},
      {"TeamMaxAverage above TeamMinAverage stays",
       [](TLeagueRules& r) {
         r.Set(rules::TeamMinAverage, std::int16_t{700});
         r.Set(rules::TeamMaxAverage, std::int16_t{701});
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::TeamMaxAverage), 701); }},
      {"LeagueStartStamp 0 and CreationStamp 0",
       [](TLeagueRules& r) {
         r.Set(rules::LeagueStartStamp, 0.0);
         r.Set(rules::CreationStamp, 0.0);
       },
       [](const TLeagueRules& r) {
         EXPECT_EQ(r.Get(rules::LeagueStartStamp), kNow);
         EXPECT_EQ(r.Get(rules::CreationStamp), kNow);
       }},
      {"CreationStamp 0 takes LeagueStartStamp",
       [](TLeagueRules& r) {
         r.Set(rules::LeagueStartStamp, 40000.0);
         r.Set(rules::CreationStamp, 0.0);
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::CreationStamp), 40000.0); }},
      {"bye name of two characters", [](TLeagueRules& r) { r.Set(rules::ByeTeamName, "BY"); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::ByeTeamName), "BYE"); }},
      {"bye name length byte 21",
       [](TLeagueRules& r) {
         r.Set(rules::ByeTeamName, "OFF WEEK");
         r.bytes[8112] = 21;
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::ByeTeamName), "BYE"); }},
      {"bye name of twenty characters stays",
       [](TLeagueRules& r) { r.Set(rules::ByeTeamName, "ABCDEFGHIJKLMNOPQRST"); },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::ByeTeamName), "ABCDEFGHIJKLMNOPQRST"); }},
      {"BookMethod 1 clears BookGames",
       [](TLeagueRules& r) {
         r.Set(rules::BookMethod, std::uint8_t{1});
         r.Set(rules::BookGames, std::int16_t{9});
         r.Set(rules::BookWeeks, std::uint8_t{3});
       },
       [](const TLeagueRules& r) {
         EXPECT_EQ(r.Get(rules::BookGames), 0);
         EXPECT_EQ(r.Get(rules::BookWeeks), 3);
       }},
      {"BookMethod 0 clears BookWeeks",
       [](TLeagueRules& r) {
         r.Set(rules::BookMethod, std::uint8_t{0});
         r.Set(rules::BookGames, std::int16_t{9});
         r.Set(rules::BookWeeks, std::uint8_t{3});
       },
       [](const TLeagueRules& r) {
         EXPECT_EQ(r.Get(rules::BookGames), 9);
         EXPECT_EQ(r.Get(rules::BookWeeks), 0);
       }},
      {"season derived from StartDate",
       [](TLeagueRules& r) {
         r.Set(rules::StartDate, static_cast<double>(DateToDayNumber(2024, 9, 4)));
         r.Set(rules::Season, std::uint8_t{5});
       },
       [](const TLeagueRules& r) { EXPECT_EQ(r.Get(rules::Season), 4); }},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.store);
    TLeagueRules read;
    ASSERT_EQ(Read_Rules(read), 0);
    c.check(read);
  }
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
