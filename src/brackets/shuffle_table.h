// The shuffle's table: the registrations of a set turned into sorted entrants, entry
// levels, brackets, byes and refunds, and the random source of the shuffle.
#pragma once

#include <cstdint>
#include <functional>

#include "brackets/bracket_state.h"

namespace nrx {

// The largest fill count a shuffle takes: a state holds 1000 brackets.
inline constexpr int kMaxFillBrackets = kMaxBrackets;

// Where the shuffle's generator takes its seed each time it is reseeded; the clock
// when none is set (tests set a fixed one).
void SetBracketSeedSource(std::function<std::uint32_t()> source);
void ReseedBracketRandom();
// 0..n-1 (0 when n < 1).
int BracketRandom(int n);

// A step for walking n items that does not divide n, else 1.
int RandomStride(int n);

// Builds the table of set `set` in week `week` from the registration list, with no
// byes (`noByes`) or filling exactly `fill` brackets. 0; -1 when the fill count is
// outside 0..1000 (nothing changed).
int BuildShuffleTable(bool noByes, int fill, int week, TBracketState& state, int set);

// Makes the process state current for set `set` and week `week`: the definition, the
// registrations and the table, then the week file when the set is shuffled (a missing
// or damaged one is said and the set unshuffled), else a fresh week file. 0, or -1
// when the fresh week file could not be written (reported).
int ReadBracket(int week, int set);

}  // namespace nrx
