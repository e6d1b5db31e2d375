// One league bowler as stored in <league>.nxb: record n holds bowler n. 3328 bytes,
// little-endian, fields at odd offsets; bytes no field names are kept as read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

struct TBowlerRec : RecordImage<3328> {};

// The highest bowler ID a league's in-memory tables have an entry for (IDs 0..1000).
inline constexpr int kMaxBowlerID = 1000;

// Fields of a 95-byte statistics block, relative to the block's start. A record holds
// 14 blocks: 0 the totals carried into the week, 1..8 the season's parts, 9 this week,
// 10 the part to date, 11 the season, 12 the report block, 13 spare.
namespace bowler_block {
inline constexpr At<std::int32_t> PointsWon{0};  // hundredths of a point
inline constexpr At<std::int32_t> PointsLost{4};
inline constexpr At<std::int32_t> PointsUnearned{8};
inline constexpr At<std::uint8_t> Byte12{12};  // taken from the points block in block 12
inline constexpr At<std::uint8_t> Byte13{13};
inline constexpr At<std::int16_t> Value14{14};  // 14..20: added up across blocks
inline constexpr At<std::int16_t> Value16{16};
inline constexpr At<std::int16_t> Value18{18};
inline constexpr At<std::int16_t> Value20{20};
inline constexpr At<std::int16_t> HighGame{22};       // eligible games
inline constexpr At<std::int16_t> ScratchSeries{24};  // eligible games
inline constexpr At<std::int16_t> HighHdcpGame{26};
inline constexpr At<std::int16_t> HdcpSeries{28};
inline constexpr At<std::int16_t> Highest30{30};  // 30..36: the larger kept across blocks
inline constexpr At<std::int16_t> Highest32{32};
inline constexpr At<std::int16_t> Highest34{34};
inline constexpr At<std::int16_t> Highest36{36};
inline constexpr BytesAt Reserved38{38, 4};
inline constexpr At<std::int32_t> Pins{42};  // S and X games
inline constexpr At<std::int32_t> Games{46};
inline constexpr At<std::int32_t> PinsWithSubs{50};
inline constexpr At<std::int32_t> GamesWithSubs{54};
inline constexpr At<std::int32_t> HdcpPins{58};
inline constexpr At<std::uint8_t> Byte62{62};
// Score triple of the game furthest over its average: score, average, difference
// (-32000 when there is none).
inline constexpr At<std::int16_t> OverAverageScore{63};
inline constexpr At<std::int16_t> OverAverageAverage{65};
inline constexpr At<std::int16_t> OverAverageDiff{67};
// Score triple of the week: entered scores, game averages, difference (-32760 when
// no score was entered).
inline constexpr At<std::int16_t> WeekScoreSum{69};
inline constexpr At<std::int16_t> WeekAverageSum{71};
inline constexpr At<std::int16_t> WeekOverAverage{73};
inline constexpr ArrayAt<std::uint8_t> GameCounters{75, 3};    // by game threshold 1..3
inline constexpr ArrayAt<std::uint8_t> SeriesCounters{78, 3};  // by series threshold 1..3
inline constexpr At<std::int16_t> HighGameAll{81};
inline constexpr At<std::int16_t> ScratchSeriesAll{83};
inline constexpr At<std::int16_t> Highest85{85};
inline constexpr At<std::int16_t> HdcpSeriesAll{87};
inline constexpr At<std::uint8_t> Games300Apart{89};
inline constexpr BytesAt Reserved90{90, 5};
}  // namespace bowler_block

namespace bowler {
inline constexpr At<std::int16_t> ID{0};               // -1 not yet written; below 1 an empty slot
inline constexpr At<std::int32_t> FyrBowlerNumber{2};  // 0 = not linked
inline constexpr BytesAt Reserved6{6, 21};
inline constexpr At<double> LastChanged{27};  // date-time of the last personal change
inline constexpr At<std::uint8_t> IsVacancyRecord{35};
// First group: this week's team.
inline constexpr At<std::uint8_t> TeamNumber{36};  // 0 = none
inline constexpr At<std::uint8_t> RosterPosition{37};
inline constexpr At<std::int16_t> Opponent1{38};
inline constexpr At<std::uint8_t> Lane1{40};
inline constexpr At<char> Status{41};            // ' ' S P T L Q X V
inline constexpr At<std::uint8_t> HomeTeam{42};  // of a loaned bowler; 0 not loaned
// Low 4 bits the roster position to return to; bit 7 a permanent substitute there.
inline constexpr At<std::uint8_t> ReturnPlace{43};
inline constexpr At<std::uint8_t> WeekTeam{44};
inline constexpr At<std::uint8_t> Unused45{45};
// Second group, laid out like the first.
inline constexpr At<std::uint8_t> TeamNumber2{46};
inline constexpr At<std::uint8_t> LineupPosition2{47};
inline constexpr At<std::int16_t> Opponent2{48};
inline constexpr At<std::uint8_t> Lane2{50};
inline constexpr At<char> Status2{51};
inline constexpr At<std::uint8_t> HomeTeam2{52};
inline constexpr At<std::uint8_t> ReturnPlace2{53};
inline constexpr BytesAt Unused54{54, 2};
inline constexpr At<std::uint8_t> Division{56};
inline constexpr At<std::uint8_t> MailingFlags{57};  // bit 0 label, bit 1 e-mail
inline constexpr TextAt Initials{58, 3};
inline constexpr TextAt Company{62, 25};
inline constexpr TextAt FirstName{88, 15};  // "DELETED": the ID may be reused
inline constexpr TextAt Nickname{104, 15};
inline constexpr TextAt MiddleInitial{120, 1};
inline constexpr TextAt LastName{122, 15};
inline constexpr TextAt Suffix{138, 3};
inline constexpr TextAt Street{142, 30};
inline constexpr TextAt City{173, 20};
inline constexpr TextAt State{194, 10};
inline constexpr TextAt Zip{205, 10};
inline constexpr TextAt Country{216, 15};
inline constexpr TextAt Email{232, 41};
inline constexpr TextAt IdNumber{274, 11};
inline constexpr At<std::int32_t> Birthday{286};  // day number, 0 unknown
inline constexpr At<double> BirthdayDateTime{290};
inline constexpr At<std::uint8_t> AgeNow{298};        // on the current week's date
inline constexpr At<std::uint8_t> AgeOnAgeDate{299};  // on the league's age date
inline constexpr At<std::uint8_t> Byte300{300};       // cleared with the birthday
inline constexpr At<std::uint8_t> SchoolGrade{301};   // 13 = kindergarten
inline constexpr TextAt Phone{302, 20};
inline constexpr TextAt WorkPhone{323, 20};
inline constexpr TextAt PhoneExt{344, 8};
inline constexpr TextAt WorkPhoneExt{353, 8};
inline constexpr At<std::uint8_t> BowlerOption{362};  // defaults to LeagueFlags2 bit 1
inline constexpr At<std::uint8_t> Hand{363};          // 0 unknown, 1 right, 2 left
inline constexpr At<std::uint8_t> Officer{364};
inline constexpr At<std::uint8_t> Captain{365};
inline constexpr At<std::uint8_t> SexClass{366};  // 0 unknown, 1 man, 2 woman, 3 boy, 4 girl
inline constexpr At<std::int32_t> NationalID1{367};
inline constexpr At<std::int32_t> NationalID2{371};
inline constexpr ArrayAt<std::uint8_t> SanctionFlags{375, 4};  // A, W, Y, N

// Statistics.
inline constexpr At<std::int32_t> SecondNationalID1{379};  // the second ID pair
inline constexpr At<std::int32_t> SecondNationalID2{383};
inline constexpr BytesAt Unused387{387, 1};
inline constexpr At<std::int16_t> BookAverage{388};
inline constexpr At<std::int16_t> BookAverageGames{390};
inline constexpr At<std::int16_t> AlternateAverage{392};
inline constexpr At<std::int16_t> AlternateAverageGames{394};
inline constexpr At<std::uint8_t> NoAverageYet{396};
inline constexpr At<std::int16_t> FirstNightAverage{397};
inline constexpr BytesAt Unused399{399, 4};
inline constexpr At<std::int16_t> EstablishedAverage{403};
inline constexpr At<std::int16_t> Average21{405};
inline constexpr At<std::int16_t> BookGamesAverage{407};
inline constexpr At<std::int16_t> CurrentGameAverage{409};
inline constexpr At<std::int16_t> EnteringWeekAverage{411};
inline constexpr BytesAt Unused413{413, 4};
inline constexpr At<std::uint8_t> DropLimitRaised{417};
inline constexpr At<std::int16_t> ProBonusSeries{418};
inline constexpr At<std::int16_t> CurrentAverage{420};
inline constexpr At<std::int16_t> CurrentHandicap{422};
inline constexpr At<float> CurrentAverageExact{424};
inline constexpr ArrayAt<std::int16_t> AwardFlagWords{428, 3};
inline constexpr At<std::uint8_t> BowledStatus{434};  // 0 nothing, 1 not bowled, 2 bowled
inline constexpr At<std::uint8_t> WeeksBowledBefore{435};
inline constexpr ArrayAt<std::int16_t> AwardValues{436, 2};  // a game and a series value
inline constexpr At<std::uint8_t> EnteringAverageMask{440};
inline constexpr At<std::uint8_t> UsesEnteringAverage{441};
inline constexpr At<std::int32_t> MemoLink{442};  // 0 = no note
inline constexpr BytesAt Unused446{446, 20};
inline constexpr At<std::uint8_t> SeeMe{466};
inline constexpr BytesAt Unused467{467, 5};
// The money chains (0 = none) and the 11 account summary lines at 480 + 16i, in cents:
// line 0 the total of lines 1..10; 1 sanction fees, 2 weekly fees, 3..5 special bowler
// fees 1..3, 6 the last weeks (paid: fund to date), 7 fines. Owed above 0: in arrears.
inline constexpr At<std::int32_t> SanctionChainHead{472};
inline constexpr At<std::int32_t> FeeChainHead{476};
inline constexpr ArrayAt<std::uint8_t> AccountLineFlag{480, 11, 16};
inline constexpr ArrayAt<std::int32_t> AccountLinePaid{481, 11, 16};
inline constexpr ArrayAt<std::int32_t> AccountLineOwed{485, 11, 16};
inline constexpr ArrayAt<std::int32_t> AccountLineDue{489, 11, 16};
inline constexpr At<std::uint8_t> Unused656{656};
inline constexpr BytesAt StatsBlocks{657, 14 * 95};  // blocks 0..13 (bowler_block)
inline constexpr At<std::uint8_t> AbsencesA{1987};
inline constexpr At<std::uint8_t> AbsencesB{1988};
inline constexpr At<std::uint8_t> AverageBlended{1989};
// Per-game tables index the game 1..6; entry 0 as noted.
inline constexpr ArrayAt<std::int16_t> GameHandicap{1990, 8};  // 0 a copy of game 1
inline constexpr ArrayAt<std::int16_t> GameAverage{2006, 8};   // 0 a copy of game 1
inline constexpr BytesAt Unused2022{2022, 10};
inline constexpr ArrayAt<std::int16_t> GameScore{2032, 7};  // 0 unused
inline constexpr BytesAt Unused2046{2046, 14};
inline constexpr TextArrayAt GameText{2055, 7, 4, 5};  // 1..6 at 2060; 0 lies in Unused2046
inline constexpr ArrayAt<char> GameCode{2089, 7};      // 1..6 at 2090; 0 is GameText[6]'s end
inline constexpr ArrayAt<std::uint16_t> RunningPins{2096, 8};
inline constexpr ArrayAt<std::uint16_t> RunningGames{2112, 8};
inline constexpr ArrayAt<std::int16_t> SetScores{2128, 6};  // set s, place j: 3(s-1) + j-1
inline constexpr ArrayAt<std::int16_t> SetTotals{2140, 2};
inline constexpr ArrayAt<std::int16_t> MatchBlockSeries{2144, 2};
inline constexpr ArrayAt<std::uint8_t> MatchResultHdcp{2147, 17};  // index 1..16
inline constexpr ArrayAt<std::int16_t> RetroHighs{2164, 2};
inline constexpr ArrayAt<std::int16_t> AverageOverride{2168, 7};   // 32765 = none
inline constexpr ArrayAt<std::int16_t> HandicapOverride{2180, 7};  // 1..6 at 2182
inline constexpr ArrayAt<std::int32_t> PointsOverride{2194, 3};    // won, lost, unearned
inline constexpr At<std::uint8_t> LeagueAwardEligible{2206};
inline constexpr At<std::uint8_t> AssocAwardEligible{2207};
inline constexpr BytesAt Unused2208{2208, 4};
inline constexpr At<std::uint8_t> WeeksBowledAfter{2212};
inline constexpr At<float> WinPercent{2213};
inline constexpr At<std::uint8_t> BowledPendingCount{2217};
inline constexpr At<std::int16_t> LastPendingIndex{2218};
inline constexpr ArrayAt<std::int16_t> AwardValuesMax{2220, 2};
inline constexpr At<std::uint8_t> WeekSlot{2224};
inline constexpr ArrayAt<std::int16_t> AwardFlagWordsClosed{2225, 3};
inline constexpr At<std::uint8_t> IsPrebowlEntry{2231};
inline constexpr BytesAt PrebowlEntry{2232, 131};  // a TPendingEntry
// Fields of that entry where the computation reads them in place.
inline constexpr At<std::int16_t> PrebowlEntryPinsWithSubs{2236};
inline constexpr At<std::int16_t> PrebowlEntryHdcpTotal{2238};
inline constexpr At<std::int16_t> PrebowlEntryPinsWithHdcp{2240};
inline constexpr At<std::uint8_t> PrebowlEntryWeekSlot{2246};       // the entry's history slot
inline constexpr ArrayAt<std::int16_t> PrebowlEntryScore{2249, 7};  // game g at 2249 + 2g
inline constexpr ArrayAt<std::uint8_t> PrebowlEntryCode{2262, 7};   // game g at 2262 + g
// The entry's running totals: [0] carried in, [i] after game i.
inline constexpr ArrayAt<std::int16_t> PrebowlEntryRunPinsWithSubs{2269, 7};
inline constexpr ArrayAt<std::int16_t> PrebowlEntryRunPins{2283, 7};  // S games
inline constexpr ArrayAt<std::int16_t> PrebowlEntryRunGames{2297, 7};
inline constexpr ArrayAt<std::int16_t> PrebowlEntryRunPinsWithHdcp{2311, 7};
inline constexpr ArrayAt<std::int16_t> PrebowlEntryRunGamesWithSubs{2325, 7};
inline constexpr ArrayAt<std::int16_t> PrebowlEntryAverage{2337, 7};   // game g at 2337 + 2g
inline constexpr ArrayAt<std::int16_t> PrebowlEntryHandicap{2349, 7};  // game g at 2349 + 2g
inline constexpr At<std::uint8_t> PendingDiffsSet{2363};
// Pins, games, pins with substitutes, games with substitutes, handicap pins.
inline constexpr ArrayAt<std::int16_t> PendingDiffs{2364, 5};
inline constexpr At<std::uint8_t> IsPendingNext{2374};
inline constexpr BytesAt PendingNext{2375, 131};                     // a TPendingEntry
inline constexpr ArrayAt<std::int16_t> PendingNextRunPins{2426, 7};  // S games; [0] carried in
inline constexpr ArrayAt<std::int16_t> PendingNextRunGames{2440, 7};
inline constexpr BytesAt BracketData{2506, 52};
// The youth tournaments t = 1, 2, each with qualifying weeks w = 1, 2: the three games
// of a qualifying week at 6(t-1) + 3(w-1) + j (j = 0..2), its series at 2(t-1) + (w-1);
// per tournament the average, handicap and qualifier mark at t-1.
inline constexpr ArrayAt<std::int16_t> YouthQualifyingGames{2558, 12};
inline constexpr ArrayAt<std::int16_t> YouthQualifyingSeries{2582, 4};
inline constexpr ArrayAt<std::int16_t> YouthAverage{2590, 2};
inline constexpr ArrayAt<std::int16_t> YouthHandicap{2594, 2};
inline constexpr ArrayAt<std::int16_t> Unused2598{2598, 2};
inline constexpr ArrayAt<std::int16_t> YouthQualifierMark{2602, 2};
inline constexpr At<std::int16_t> Aux2606{2606};
inline constexpr At<std::int16_t> Aux2608{2608};
// 0x01/0x02 handicap division of tournament 1/2, 0x04/0x08 declined, 0x10/0x20
// accepted; 3 for a bowler who is no youth bowler (and after a clear).
inline constexpr At<std::uint8_t> YouthFlags{2610};
inline constexpr ArrayAt<std::int16_t> GameHistory{2611, 301};
inline constexpr At<std::uint8_t> PaysLastWeeksAhead{3213};
inline constexpr ArrayAt<std::uint8_t> PaysSpecialFee{3214, 3};  // fees 1..3 at 0..2
inline constexpr At<std::int32_t> FineChainHead{3217};           // 0 = none
// 0x01/0x02/0x04 ABC/WIBC/YABA Sport, 0x10 ABC lifetime, 0x20 WIBC permanent.
inline constexpr At<std::uint8_t> AssociationSportFlags{3221};
// 0x01/0x02/0x04 ABC/WIBC/YABA paid in another league, 0x08/0x10/0x20 through another
// association.
inline constexpr At<std::uint8_t> PaidElsewhereFlags{3222};
inline constexpr At<std::int16_t> AverageBeforeHdcpGame{3223};
inline constexpr ArrayAt<std::uint8_t> MatchResultScratch{3224, 17};  // index 1..16
inline constexpr BytesAt Unused3241{3241, 4};

inline constexpr TextAt NabaId{3245, 15};
inline constexpr BytesAt Reserved3261{3261, 6};
inline constexpr BytesAt Reserved3267{3267, 55};                    // zeroed on clear
inline constexpr At<std::int16_t> EffectiveBookAverage{3322};       // derived on read
inline constexpr At<std::int16_t> EffectiveAlternateAverage{3324};  // derived on read
inline constexpr BytesAt Reserved3326{3326, 2};

inline constexpr std::size_t kBlockBase = 657;
inline constexpr std::size_t kBlockSize = 95;
inline constexpr std::size_t kBlockCount = 14;

// The whole block k, and a block field of block k.
constexpr BytesAt Block(std::size_t k) {
  return BytesAt{kBlockBase + kBlockSize * k, kBlockSize};
}
template <class T>
constexpr At<T> InBlock(std::size_t k, At<T> field) {
  return At<T>{kBlockBase + kBlockSize * k + field.off};
}
template <class T>
constexpr ArrayAt<T> InBlock(std::size_t k, ArrayAt<T> field) {
  return ArrayAt<T>{kBlockBase + kBlockSize * k + field.off, field.count, field.stride};
}
}  // namespace bowler

}  // namespace nrx
