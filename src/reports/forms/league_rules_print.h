// The open league's bylaws written out from its settings: every sentence chosen and
// filled in from the rules record, the week table and the prize fund.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace nrx {

// The kinds of prize a prize-choice code ranks, first to last, for codes 0 to 10
// (1 scratch game, 2 handicap game, 3 scratch series, 4 handicap series; code 0 gives
// every prize and ranks none).
inline constexpr int kPrizeChoiceCodes = 11;
extern const std::array<std::array<std::uint8_t, 4>, kPrizeChoiceCodes> PrizePriorityTable;

// Prints the league rules into the recording and shows the preview; the preview's result.
int PrintLeagueRules();

// What a season or weekly prize winner may receive; a code the table does not hold
// prints nothing.
void PrintPrizeChoice(int code, std::string_view kind, std::string_view subject, bool scratchPrizes,
                      bool handicapPrizes);
// Prize kind `position` (1..4) of `code`, when the league awards that kind.
void PrintPrizePriorityLine(int position, int code, bool scratchPrizes, bool handicapPrizes);
// One row of the sanction dues (table 1) or weekly bowler fees (table 2).
void PrintFeeTableRow(int row, int table);

}  // namespace nrx
