// The bowler's week: the average and handicap used for each game, the substitute
// scores of absent, dummy and vacancy games, this week's statistics block (block 9),
// the running totals, the game history and the automatic division. All rules come from
// OpenLeague().Rules; all arithmetic is integer, truncating toward zero.
#pragma once

#include <cstdint>
#include <string_view>

#include "league/records/bowler_record.h"

namespace nrx {

// The handicap of an average by the bowler's class: a percentage of the distance
// below the base (or, above it, the negative percentage), capped by the maximum.
std::int16_t ComputeBowlerHandicap(const TBowlerRec& bowler, std::int16_t average);

// The score of an absent game: the average (the class vacancy score when there is
// none) less the class pins and percent, less the step reduction for repeated
// absences. Never negative.
std::int16_t ComputeAbsenteeScore(std::int16_t average, std::uint8_t absences,
                                  std::uint8_t sexClass);

// The average used for game 1..6 (std::out_of_range otherwise). Updates the record's
// no-average flag, entering-average mask, 21-game average, book-games average and the
// average override of the game, as every caller expects.
std::int16_t ComputeGameAverage(int side, int slot, int game);
std::int16_t ComputeGameAverage(TBowlerRec& bowler, int game);

// Recomputes the bowler's week in place from the totals carried into the week
// (block 0) and the entered scores and codes; an empty slot (ID below 1) is left alone.
// Allocates nothing.
void ProcessBowlerWeek(int side, int slot);
void ProcessBowlerWeek(TBowlerRec& bowler);

// The running totals after game 0..7 as full 32-bit counts: the stored running fields
// hold 16 bits, so the part carried into the week comes from block 0.
std::int32_t RunningPinsTotal(const TBowlerRec& bowler, int game);
std::int32_t RunningGamesTotal(const TBowlerRec& bowler, int game);

// The first name equals `word` (upper-case ASCII letters) whatever its case; no copy.
bool BowlerFirstNameIs(const TBowlerRec& bowler, std::string_view word);

// The entering average: the effective alternate average when the league prefers it
// and the bowler has one, else the effective book average.
std::int16_t EnteringAverage(const TBowlerRec& bowler);

}  // namespace nrx
