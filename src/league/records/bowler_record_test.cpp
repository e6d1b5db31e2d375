#include "league/records/bowler_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace nrx {
namespace {

// Little-endian bytes at a hand-written offset.
std::int64_t Raw(const TBowlerRec& b, std::size_t off, int width) {
  std::uint64_t v = 0;
  for (int i = 0; i < width; ++i)
    v |= std::uint64_t{b.bytes[off + static_cast<std::size_t>(i)]} << (8 * i);
  if (width < 8 && (v >> (8 * width - 1)) & 1) v |= ~std::uint64_t{0} << (8 * width);
  return static_cast<std::int64_t>(v);
}

template <class T>
struct TScalarCase {
  const char* name;
  At<T> field;
  std::size_t off;  // from the record layout
};

template <class T>
void CheckScalars(std::initializer_list<TScalarCase<T>> cases, T value) {
  for (const auto& c : cases) {
    TBowlerRec b;
    b.Set(c.field, value);
    EXPECT_EQ(value, static_cast<T>(Raw(b, c.off, sizeof(T)))) << c.name;
    // Nothing spills into the neighbours.
    if (c.off > 0) {
      EXPECT_EQ(0, b.bytes[c.off - 1]) << c.name;
    }
    if (c.off + sizeof(T) < TBowlerRec::Size) {
      EXPECT_EQ(0, b.bytes[c.off + sizeof(T)]) << c.name;
    }
  }
}

TEST(BowlerRecordLayout, Int16FieldsAtTheirOffsets) {
  using namespace bowler;
  CheckScalars<std::int16_t>(
      {
          {"ID", ID, 0},
          {"Opponent1", Opponent1, 38},
          {"Opponent2", Opponent2, 48},
          {"BookAverage", BookAverage, 388},
          {"BookAverageGames", BookAverageGames, 390},
          {"AlternateAverage", AlternateAverage, 392},
          {"AlternateAverageGames", AlternateAverageGames, 394},
          {"FirstNightAverage", FirstNightAverage, 397},
          {"EstablishedAverage", EstablishedAverage, 403},
          {"Average21", Average21, 405},
          {"EnteringWeekAverage", EnteringWeekAverage, 411},
          {"ProBonusSeries", ProBonusSeries, 418},
          {"CurrentAverage", CurrentAverage, 420},
          {"CurrentHandicap", CurrentHandicap, 422},
          {"GameHandicap game 1", GameHandicap[1], 1992},
          {"GameAverage game 6", GameAverage[6], 2018},
          {"GameScore game 6", GameScore[6], 2044},
          {"SetScores set 2 place 3", SetScores[5], 2138},
          {"AverageOverride game 1", AverageOverride[1], 2170},
          {"HandicapOverride game 1", HandicapOverride[1], 2182},
          {"PrebowlEntryAverage game 1", PrebowlEntryAverage[1], 2339},
          {"PendingDiffs handicap pins", PendingDiffs[4], 2372},
          {"GameHistory last", GameHistory[300], 3211},
          {"AverageBeforeHdcpGame", AverageBeforeHdcpGame, 3223},
          {"EffectiveBookAverage", EffectiveBookAverage, 3322},
          {"EffectiveAlternateAverage", EffectiveAlternateAverage, 3324},
          {"block 9 high game", InBlock(9, bowler_block::HighGame), 1534},
          {"block 12 over-average difference", InBlock(12, bowler_block::OverAverageDiff), 1864},
          {"block 0 high game of all games", InBlock(0, bowler_block::HighGameAll), 738},
          {"youth tournament 1 week 1 game 1", YouthQualifyingGames[0], 2558},
          {"youth tournament 2 week 2 game 3", YouthQualifyingGames[11], 2580},
          {"youth tournament 1 week 1 series", YouthQualifyingSeries[0], 2582},
          {"youth tournament 2 week 2 series", YouthQualifyingSeries[3], 2588},
          {"youth tournament 1 average", YouthAverage[0], 2590},
          {"youth tournament 2 average", YouthAverage[1], 2592},
          {"youth tournament 1 handicap", YouthHandicap[0], 2594},
          {"youth tournament 2 handicap", YouthHandicap[1], 2596},
          {"youth tournament 1 mark", YouthQualifierMark[0], 2602},
          {"youth tournament 2 mark", YouthQualifierMark[1], 2604},
      },
      std::int16_t{-12345});
}

// The pending entries embedded at 2232 (this week) and 2375 (next week).
TEST(BowlerRecordLayout, EmbeddedEntryFieldsAtTheirOffsets) {
  using namespace bowler;
  CheckScalars<std::int16_t>(
      {
          {"PrebowlEntryPinsWithSubs", PrebowlEntryPinsWithSubs, 2236},
          {"PrebowlEntryHdcpTotal", PrebowlEntryHdcpTotal, 2238},
          {"PrebowlEntryPinsWithHdcp", PrebowlEntryPinsWithHdcp, 2240},
          {"PrebowlEntryScore game 1", PrebowlEntryScore[1], 2251},
          {"PrebowlEntryScore game 6", PrebowlEntryScore[6], 2261},
          {"PrebowlEntryRunPinsWithSubs carried", PrebowlEntryRunPinsWithSubs[0], 2269},
          {"PrebowlEntryRunPins carried", PrebowlEntryRunPins[0], 2283},
          {"PrebowlEntryRunGames carried", PrebowlEntryRunGames[0], 2297},
          {"PrebowlEntryRunPinsWithHdcp carried", PrebowlEntryRunPinsWithHdcp[0], 2311},
          {"PrebowlEntryRunGamesWithSubs carried", PrebowlEntryRunGamesWithSubs[0], 2325},
          {"PrebowlEntryRunGamesWithSubs after game 6", PrebowlEntryRunGamesWithSubs[6], 2337},
          {"PrebowlEntryAverage game 6", PrebowlEntryAverage[6], 2349},
          {"PrebowlEntryHandicap game 1", PrebowlEntryHandicap[1], 2351},
          {"PrebowlEntryHandicap game 6", PrebowlEntryHandicap[6], 2361},
          {"PendingNextRunPins carried", PendingNextRunPins[0], 2426},
          {"PendingNextRunGames carried", PendingNextRunGames[0], 2440},
      },
      std::int16_t{-12345});
  CheckScalars<std::uint8_t>(
      {
          {"PrebowlEntryWeekSlot", PrebowlEntryWeekSlot, 2246},
          {"PrebowlEntryCode game 1", PrebowlEntryCode[1], 2263},
          {"PrebowlEntryCode game 6", PrebowlEntryCode[6], 2268},
      },
      std::uint8_t{0xA5});
}

TEST(BowlerRecordLayout, Int32FieldsAtTheirOffsets) {
  using namespace bowler;
  CheckScalars<std::int32_t>(
      {
          {"FyrBowlerNumber", FyrBowlerNumber, 2},
          {"Birthday", Birthday, 286},
          {"NationalID1", NationalID1, 367},
          {"NationalID2", NationalID2, 371},
          {"SecondNationalID1", SecondNationalID1, 379},
          {"SecondNationalID2", SecondNationalID2, 383},
          {"MemoLink", MemoLink, 442},
          {"SanctionChainHead", SanctionChainHead, 472},
          {"FeeChainHead", FeeChainHead, 476},
          {"weekly fees line paid", AccountLinePaid[2], 513},
          {"fines line owed", AccountLineOwed[7], 597},
          {"total line due", AccountLineDue[0], 489},
          {"PointsOverride unearned", PointsOverride[2], 2202},
          {"FineChainHead", FineChainHead, 3217},
          {"block 0 pins", InBlock(0, bowler_block::Pins), 699},
          {"block 0 games", InBlock(0, bowler_block::Games), 703},
          {"block 13 handicap pins", InBlock(13, bowler_block::HdcpPins), 1950},
      },
      std::int32_t{-987654321});
}

TEST(BowlerRecordLayout, ByteFieldsAtTheirOffsets) {
  using namespace bowler;
  CheckScalars<std::uint8_t>(
      {
          {"IsVacancyRecord", IsVacancyRecord, 35},
          {"TeamNumber", TeamNumber, 36},
          {"RosterPosition", RosterPosition, 37},
          {"Lane1", Lane1, 40},
          {"HomeTeam", HomeTeam, 42},
          {"ReturnPlace", ReturnPlace, 43},
          {"WeekTeam", WeekTeam, 44},
          {"TeamNumber2", TeamNumber2, 46},
          {"LineupPosition2", LineupPosition2, 47},
          {"Lane2", Lane2, 50},
          {"HomeTeam2", HomeTeam2, 52},
          {"ReturnPlace2", ReturnPlace2, 53},
          {"Division", Division, 56},
          {"MailingFlags", MailingFlags, 57},
          {"AgeNow", AgeNow, 298},
          {"AgeOnAgeDate", AgeOnAgeDate, 299},
          {"SchoolGrade", SchoolGrade, 301},
          {"BowlerOption", BowlerOption, 362},
          {"Hand", Hand, 363},
          {"Officer", Officer, 364},
          {"Captain", Captain, 365},
          {"SexClass", SexClass, 366},
          {"sanction flag N", SanctionFlags[3], 378},
          {"weekly fees line flag", AccountLineFlag[2], 512},
          {"fines line flag", AccountLineFlag[7], 592},
          {"PaysLastWeeksAhead", PaysLastWeeksAhead, 3213},
          {"PaysSpecialFee 1", PaysSpecialFee[0], 3214},
          {"PaysSpecialFee 3", PaysSpecialFee[2], 3216},
          {"AssociationSportFlags", AssociationSportFlags, 3221},
          {"PaidElsewhereFlags", PaidElsewhereFlags, 3222},
          {"NoAverageYet", NoAverageYet, 396},
          {"BowledStatus", BowledStatus, 434},
          {"WeeksBowledBefore", WeeksBowledBefore, 435},
          {"EnteringAverageMask", EnteringAverageMask, 440},
          {"UsesEnteringAverage", UsesEnteringAverage, 441},
          {"SeeMe", SeeMe, 466},
          {"AbsencesA", AbsencesA, 1987},
          {"AbsencesB", AbsencesB, 1988},
          {"MatchResultHdcp index 1", MatchResultHdcp[1], 2148},
          {"LeagueAwardEligible", LeagueAwardEligible, 2206},
          {"AssocAwardEligible", AssocAwardEligible, 2207},
          {"WeeksBowledAfter", WeeksBowledAfter, 2212},
          {"WeekSlot", WeekSlot, 2224},
          {"IsPrebowlEntry", IsPrebowlEntry, 2231},
          {"PendingDiffsSet", PendingDiffsSet, 2363},
          {"IsPendingNext", IsPendingNext, 2374},
          {"YouthFlags", YouthFlags, 2610},
          {"MatchResultScratch index 1", MatchResultScratch[1], 3225},
          {"block 9 game counter 3", InBlock(9, bowler_block::GameCounters[2]), 1589},
          {"block 9 300 games", InBlock(9, bowler_block::Games300Apart), 1601},
      },
      std::uint8_t{0xA5});
}

TEST(BowlerRecordLayout, LettersAndDatesAtTheirOffsets) {
  using namespace bowler;
  struct TCharCase {
    const char* name;
    At<char> field;
    std::size_t off;
  };
  for (const TCharCase& c : {TCharCase{"Status", Status, 41}, TCharCase{"Status2", Status2, 51},
                             TCharCase{"GameCode game 1", GameCode[1], 2090},
                             TCharCase{"GameCode game 6", GameCode[6], 2095}}) {
    TBowlerRec b;
    b.Set(c.field, 'Q');
    EXPECT_EQ('Q', b.bytes[c.off]) << c.name;
  }
  struct TDoubleCase {
    const char* name;
    At<double> field;
    std::size_t off;
  };
  for (const TDoubleCase& c : {TDoubleCase{"LastChanged", LastChanged, 27},
                               TDoubleCase{"BirthdayDateTime", BirthdayDateTime, 290}}) {
    TBowlerRec b;
    b.Set(c.field, 45366.75);
    double stored = 0;
    std::memcpy(&stored, b.bytes.data() + c.off, sizeof stored);  // the test host is little-endian
    EXPECT_EQ(45366.75, stored) << c.name;
  }
  TBowlerRec b;
  b.Set(CurrentAverageExact, 181.5f);
  b.Set(WinPercent, 66.5f);
  float average = 0, percent = 0;
  std::memcpy(&average, b.bytes.data() + 424, sizeof average);
  std::memcpy(&percent, b.bytes.data() + 2213, sizeof percent);
  EXPECT_EQ(181.5f, average);
  EXPECT_EQ(66.5f, percent);
}

TEST(BowlerRecordLayout, TextsAtTheirOffsetsCutToTheirCapacity) {
  using namespace bowler;
  struct TTextCase {
    const char* name;
    TextAt field;
    std::size_t off;
    std::size_t cap;
  };
  const TTextCase cases[] = {
      {"Initials", Initials, 58, 3},
      {"Company", Company, 62, 25},
      {"FirstName", FirstName, 88, 15},
      {"Nickname", Nickname, 104, 15},
      {"MiddleInitial", MiddleInitial, 120, 1},
      {"LastName", LastName, 122, 15},
      {"Suffix", Suffix, 138, 3},
      {"Street", Street, 142, 30},
      {"City", City, 173, 20},
      {"State", State, 194, 10},
      {"Zip", Zip, 205, 10},
      {"Country", Country, 216, 15},
      {"Email", Email, 232, 41},
      {"IdNumber", IdNumber, 274, 11},
      {"Phone", Phone, 302, 20},
      {"WorkPhone", WorkPhone, 323, 20},
      {"PhoneExt", PhoneExt, 344, 8},
      {"WorkPhoneExt", WorkPhoneExt, 353, 8},
      {"NabaId", NabaId, 3245, 15},
      {"GameText game 1", GameText[1], 2060, 4},
      {"GameText game 6", GameText[6], 2085, 4},
  };
  for (const TTextCase& c : cases) {
    TBowlerRec b;
    std::string text;
    for (std::size_t i = 0; i < c.cap + 5; ++i) text += static_cast<char>('a' + i % 26);
    b.Set(c.field, text);
    EXPECT_EQ(c.cap, b.bytes[c.off]) << c.name;
    EXPECT_EQ('a', b.bytes[c.off + 1]) << c.name;
    EXPECT_EQ(text[c.cap - 1], static_cast<char>(b.bytes[c.off + c.cap])) << c.name;
    if (c.off + c.cap + 1 < TBowlerRec::Size) {
      EXPECT_EQ(0, b.bytes[c.off + c.cap + 1]) << c.name;
    }
  }
}

TEST(BowlerRecordLayout, BlocksAndReservedAreas) {
  using namespace bowler;
  struct TAreaCase {
    const char* name;
    BytesAt area;
    std::size_t off;
    std::size_t len;
  };
  const TAreaCase cases[] = {
      {"block 0", Block(0), 657, 95},
      {"block 9", Block(9), 1512, 95},
      {"block 13", Block(13), 1892, 95},
      {"pre-bowl entry", PrebowlEntry, 2232, 131},
      {"next pending entry", PendingNext, 2375, 131},
      {"bracket data", BracketData, 2506, 52},
      {"reserved 3267", Reserved3267, 3267, 55},
      {"reserved 3326", Reserved3326, 3326, 2},
  };
  for (const TAreaCase& c : cases) {
    EXPECT_EQ(c.off, c.area.off) << c.name;
    EXPECT_EQ(c.len, c.area.len) << c.name;
  }
}

}  // namespace
}  // namespace nrx
