// One team of the league as stored in <league>.nxt: 3072 bytes, little-endian. The
// record number of a team is not its team number: each week's team order table says
// which record holds which team that week.
//
// Positions (p = 1..12), games (g = 1..7, 7 the series) and blocks are numbered as the
// league's tables number them, so team::RosterID[p] is position p and
// team::GameScore(p, g) the score of position p in game g. Bytes no field names are
// kept as read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "foundation/record_image.h"

namespace nrx {

struct TTeamRec : RecordImage<3072> {};

// Roster positions 1..kRosterSlots; they are also a side's bowler slots 1..12.
inline constexpr int kRosterSlots = 12;

// A run of scalars numbered first..last: entry i at off + i * stride. The base is
// where entry 0 would stand, so the offsets read as the file layout gives them.
template <class T>
struct NumberedAt {
  std::size_t off;
  int first;
  int last;
  std::size_t stride = sizeof(T);
  constexpr At<T> operator[](int i) const {
    if (i < first || i > last) throw std::out_of_range("entry outside the field");
    return At<T>{off + static_cast<std::size_t>(i) * stride};
  }
};

// A table of positions 1..12 by games 1..7: entry (p, g) at off + rowStride * p +
// sizeof(T) * g.
template <class T>
struct PositionGameAt {
  std::size_t off;
  std::size_t rowStride;
  constexpr At<T> operator()(int p, int g) const {
    if (p < 1 || p > 12 || g < 1 || g > 7) throw std::out_of_range("entry outside the table");
    return At<T>{off + rowStride * static_cast<std::size_t>(p) +
                 sizeof(T) * static_cast<std::size_t>(g)};
  }
};

// The 91-byte totals block, 14 of them at 62 + 91 k: k = 1..8 the split parts, 9 this
// week, 10 the current part to date, 11 the season, 12 the report block; 0 the totals
// carried into the week, 13 spare.
namespace teamblock {
inline constexpr std::size_t Size = 91;
inline constexpr int Carried = 0;
inline constexpr int Week = 9;
inline constexpr int PartToDate = 10;
inline constexpr int Season = 11;
inline constexpr int Report = 12;

inline constexpr At<std::int32_t> PointsWon{0};  // hundredths of a point
inline constexpr At<std::int32_t> PointsLost{4};
inline constexpr At<std::int32_t> PointsUnearned{8};
inline constexpr At<std::uint8_t> Place{12};
inline constexpr At<std::uint8_t> Place2{13};      // report block only
inline constexpr At<std::int16_t> GamesWon{14};    // in half games
inline constexpr At<std::int16_t> GamesLost{16};   // in half games
inline constexpr At<std::int16_t> SeriesWon{18};   // in halves
inline constexpr At<std::int16_t> SeriesLost{20};  // in halves
inline constexpr At<std::int16_t> HighScratchGame{22};
inline constexpr At<std::int16_t> ScratchSeries{24};
inline constexpr At<std::int16_t> HighHdcpGame{26};
inline constexpr At<std::int16_t> HdcpSeries{28};
inline constexpr At<std::int16_t> ScratchSeries13{30};  // games 1-3
inline constexpr At<std::int16_t> ScratchSeries46{32};  // games 4-6
inline constexpr At<std::int16_t> HdcpSeries13{34};
inline constexpr At<std::int16_t> HdcpSeries46{36};
inline constexpr BytesAt Unwritten38{38, 4};
inline constexpr At<std::int32_t> Pins{42};  // pins of bowled games
inline constexpr At<std::int32_t> GamesBowled{46};
inline constexpr At<std::int32_t> ScratchPins{50};
inline constexpr At<std::int32_t> CountedPositions{54};
inline constexpr At<std::int32_t> HdcpPins{58};
inline constexpr At<std::uint8_t> Division{62};
// Score triples: score, average, difference (-32000 when empty).
inline constexpr ArrayAt<std::int16_t> Triple1{63, 3};
inline constexpr ArrayAt<std::int16_t> Triple2{69, 3};
inline constexpr BytesAt Unwritten75{75, 2};
inline constexpr At<std::int16_t> MatchesWon{77};   // by points, in halves
inline constexpr At<std::int16_t> MatchesLost{79};  // by points, in halves
inline constexpr BytesAt Unwritten81{81, 10};
}  // namespace teamblock

namespace team {
inline constexpr std::size_t BlocksOffset = 62;
inline constexpr int NoOverride = 32765;

inline constexpr At<std::int16_t> RecordNumber{0};  // -1 in a cleared record
inline constexpr At<char> Kind{2};                  // ' ' normal, 'B' bye, 'D' DRAW
inline constexpr At<std::uint8_t> Byte3{3};
inline constexpr TextAt Name{4, 30};
inline constexpr At<std::uint8_t> Division{35};
inline constexpr At<std::int16_t> ProBowlerID{36};  // this week's "PRO" bowler
inline constexpr At<std::int16_t> ProHdcpSeries{38};
inline constexpr At<std::uint8_t> WeekByte40{40};
inline constexpr At<std::int16_t> TeamNumber{41};  // -1 in a cleared record
inline constexpr At<std::int16_t> CaptainID{43};
// Class openings (CountTeamOpenings): index 0 in total, 1..4 the sex classes.
inline constexpr At<std::uint8_t> OverClassLimits{45};
inline constexpr ArrayAt<std::uint8_t> PlacesLeft{46, 5};
inline constexpr ArrayAt<std::uint8_t> MinimumsLeft{51, 5};
inline constexpr At<std::uint8_t> PlacesOpen{56};
inline constexpr At<std::uint8_t> CountedBowlers{57};
inline constexpr At<std::uint8_t> HasOpenings{58};  // 255 when places are open
inline constexpr BytesAt Blocks{62, 14 * 91};
inline constexpr At<std::uint8_t> AnyNotPrebowl{1336};
inline constexpr At<std::uint8_t> FullLineupEveryGame{1337};
// Opponent blocks 1 and 2 of the week (written by pair loading).
inline constexpr NumberedAt<std::uint8_t> BlockLane{1337, 1, 2};
inline constexpr NumberedAt<std::uint8_t> BlockOpponent{1339, 1, 2};
// The roster, which is also the week's line-up of the computation.
inline constexpr NumberedAt<std::int16_t> RosterID{1340, 1, 12, 2};
inline constexpr NumberedAt<char> RosterLetter{1365, 1, 12};
inline constexpr NumberedAt<std::uint8_t> PrebowlEntry{1377, 1, 12};
// This team's bowlers on loan to other teams, packed from entry 1.
inline constexpr NumberedAt<std::int16_t> LoanedOut{1388, 1, 12, 2};
// Per position and game; entry 7 the series (averages, handicaps: their totals; scores:
// pins including substitute scores; codes: the summary code).
inline constexpr PositionGameAt<std::int16_t> GameAverage{1398, 14};
inline constexpr PositionGameAt<std::int16_t> GameHandicap{1566, 14};
inline constexpr PositionGameAt<std::int16_t> GameScore{1734, 14};
inline constexpr BytesAt ScoreTable{1750, 168};
// The team whose scores a DRAW team takes, by week 0..99 (0 none).
inline constexpr ArrayAt<std::uint8_t> DrawSource{1922, 100};
inline constexpr PositionGameAt<char> GameCode{2015, 7};
inline constexpr BytesAt CodeTable{2023, 84};
// Per-game totals, games 1..7 (7 the series).
inline constexpr NumberedAt<std::int16_t> AverageSum{2105, 1, 7, 2};      // counted bowlers
inline constexpr NumberedAt<std::int16_t> HandicapSum{2119, 1, 7, 2};     // counted bowlers
inline constexpr NumberedAt<std::int16_t> BowledPins{2133, 1, 7, 2};      // S, I, K (V, Y)
inline constexpr NumberedAt<std::int16_t> SubstitutePins{2147, 1, 7, 2};  // A, D (V, Y)
inline constexpr NumberedAt<std::int16_t> ScratchScore{2161, 1, 7, 2};
inline constexpr NumberedAt<std::int16_t> TeamHandicap{2175, 1, 7, 2};
inline constexpr NumberedAt<std::int16_t> HdcpScore{2189, 1, 7, 2};
inline constexpr NumberedAt<std::int16_t> RegularsBowled{2203, 1, 7, 2};
inline constexpr NumberedAt<std::int16_t> SubstitutesCounted{2217, 1, 7, 2};
inline constexpr NumberedAt<std::int16_t> OthersBowled{2231, 1, 7, 2};
inline constexpr NumberedAt<std::int16_t> CountedPositions{2245, 1, 7, 2};
// Bits in game_flags.h; entry 0 the OR of all games, 7 the series.
inline constexpr NumberedAt<std::uint8_t> GameFlags{2261, 0, 7};
inline constexpr NumberedAt<std::int16_t> HdcpBeforePair{2283, 1, 7, 2};
// Team points by game 1..6, 7 the series, 8 the week.
inline constexpr NumberedAt<std::int32_t> PointsWon{2295, 1, 8, 4};
inline constexpr NumberedAt<std::int32_t> PointsLost{2327, 1, 8, 4};
inline constexpr NumberedAt<std::int32_t> PointsUnearned{2359, 1, 8, 4};
// Result codes 0..9; see the computation. Handicap entry 16 is scratch entry 0.
inline constexpr NumberedAt<std::uint8_t> HdcpResult{2394, 1, 16};
inline constexpr NumberedAt<std::uint8_t> ScratchResult{2410, 0, 16};
inline constexpr NumberedAt<std::int32_t> MatchPointsWon{2423, 1, 8, 4};
inline constexpr NumberedAt<std::int32_t> MatchPointsLost{2455, 1, 8, 4};
inline constexpr NumberedAt<std::int32_t> MatchPointsUnearned{2487, 1, 8, 4};
inline constexpr NumberedAt<std::int32_t> WeekPointsWonByGame{2519, 1, 8, 4};  // 8 the week
inline constexpr At<std::int32_t> WeekPointsWon{2551};
inline constexpr At<std::int32_t> WeekPointsLost{2555};
inline constexpr At<std::int32_t> WeekPointsUnearned{2559};
// The two per-week line-up copies: 1 for games 1-2, 2 for games 3-4.
inline constexpr NumberedAt<std::int16_t> Lineup1ID{2561, 1, 12, 2};
inline constexpr NumberedAt<std::int16_t> Lineup2ID{2585, 1, 12, 2};
inline constexpr NumberedAt<char> Lineup1Letter{2610, 1, 12};
inline constexpr NumberedAt<char> Lineup2Letter{2622, 1, 12};
// Per opponent block 1..2.
inline constexpr NumberedAt<std::int16_t> BlockHighScratchGame{2633, 1, 2, 2};
inline constexpr NumberedAt<std::int16_t> BlockHighHdcpGame{2637, 1, 2, 2};
inline constexpr NumberedAt<std::int16_t> BlockAverageSum{2641, 1, 2, 2};
inline constexpr NumberedAt<std::int16_t> BlockScratchSeries{2645, 1, 2, 2};
inline constexpr NumberedAt<std::int16_t> BlockHdcpSeries{2649, 1, 2, 2};
// Next week's line-up in bowling order and its figures (the week computation).
inline constexpr NumberedAt<std::int16_t> NextLineupID{2653, 1, 12, 2};
inline constexpr NumberedAt<char> NextLineupLetter{2678, 1, 12};
inline constexpr At<std::int16_t> NextAverage{2691};
inline constexpr At<std::int16_t> NextHandicapSum{2693};
inline constexpr At<std::int16_t> NextTeamHandicap{2695};
inline constexpr At<std::uint8_t> NextOpponent{2697};
inline constexpr At<std::uint8_t> NextLane{2698};
inline constexpr At<std::uint8_t> SeasonPlace{2699};
// Overrides of the week's points; NoOverride when none.
inline constexpr At<std::int32_t> OverridePointsWon{2700};
inline constexpr At<std::int32_t> OverridePointsLost{2704};
inline constexpr At<std::int32_t> OverridePointsUnearned{2708};
// Forced result of game 1..6, 7 the series: 1 won, 2 lost, 4 tie, 0 none.
inline constexpr NumberedAt<std::uint8_t> ForcedResult{2711, 1, 16};
// The money fields: a word the finance reset clears with the account lines, the 11
// account summary lines at 2733 + 16i (as the bowler's: flag, paid, owed, due in cents;
// 0 the total, 2 weekly fees, 3..5 special team fees 1..3, 6 the sponsor fee, 7 fines)
// and the head of the team's fee transaction chain (0 = none).
inline constexpr At<std::int32_t> AccountReserve{2729};
inline constexpr ArrayAt<std::uint8_t> AccountLineFlag{2733, 11, 16};
inline constexpr ArrayAt<std::int32_t> AccountLinePaid{2734, 11, 16};
inline constexpr ArrayAt<std::int32_t> AccountLineOwed{2738, 11, 16};
inline constexpr ArrayAt<std::int32_t> AccountLineDue{2742, 11, 16};
inline constexpr At<std::int32_t> FeeChainHead{2909};
inline constexpr BytesAt BracketData{2913, 52};  // the team's bracket account
inline constexpr TextAt ShortName{3061, 8};
inline constexpr At<std::int16_t> Word3070{3070};

// A field of totals block k.
template <class T>
constexpr At<T> InBlock(int k, At<T> field) {
  if (k < 0 || k > 13) throw std::out_of_range("no such team block");
  return At<T>{BlocksOffset + teamblock::Size * static_cast<std::size_t>(k) + field.off};
}
constexpr BytesAt Block(int k) {
  if (k < 0 || k > 13) throw std::out_of_range("no such team block");
  return BytesAt{BlocksOffset + teamblock::Size * static_cast<std::size_t>(k), teamblock::Size};
}
// Line-up copy k (1 or 2).
constexpr NumberedAt<std::int16_t> LineupID(int k) {
  return k == 1 ? Lineup1ID : Lineup2ID;
}
constexpr NumberedAt<char> LineupLetter(int k) {
  return k == 1 ? Lineup1Letter : Lineup2Letter;
}
}  // namespace team

}  // namespace nrx
