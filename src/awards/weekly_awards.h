// The weekly award run: after a week's scores every bowler of the open league is
// examined for the association awards, the youth emblems and the user groups' awards
// earned in the current week. The run first drops what an earlier run of the same week
// found and starts each bowler from the award state the week began with, so running it
// again changes nothing. It also fills the week's high-score tables per sex class, the
// youth qualifying list and the league statistics. A run of the same week under the same
// rules (the one after every recompute) takes a bowler whose record reads as the run
// before read it from that run (Awards().RunMemo) instead of working it out again.
#pragma once

#include <cstdint>

#include "league/records/bowler_record.h"

namespace nrx {

// Award types of a record: 0 none, 1 a game, 2 a series.
inline constexpr int kAwardTypeGame = 1;
inline constexpr int kAwardTypeSeries = 2;

// The run over the league's bowlers in the current week, ending with the award file
// saved. 0, or -1 when the league's files could not be kept (reported).
int FindWeeklyAwards();

// Records one built-in award of `kind` for the bowler in the slot (team side `side`).
void AddAward(int side, int slot, int kind, int score, int average, int awardType, int set,
              int gameInSet, int mask);
// Appends the award record for the bowler in the slot: built from the last award item
// when `definitionId` is -1, else for that user definition.
void RecordDefinitionAward(int side, int slot, int score, int average, int awardType, int set,
                           int gameInSet, std::int32_t definitionId);
// Sets the association flags for the bowler; true when any applies.
bool FindBowlerAssociations(const TBowlerRec& bowler);

// Offers a score to the week's high-game or high-series table of the sex class.
void OfferHighGame(int sexClass, int score, std::int16_t bowlerID);
void OfferHighSeries(int sexClass, int score, std::int16_t bowlerID);

// The run's per-bowler average (the pins and games before the week, else the entering
// average, else the exact average), truncated.
int RunAverage(const TBowlerRec& bowler);

}  // namespace nrx
