// A pair's team results and points: each game of a side's line-up totalled and checked
// for a legal line-up, the team handicap applied, every game, the series and the high
// game decided against the opponent (with the bye and forfeit rules), team and
// individual points awarded and the team's totals blocks rebuilt. Works in place on
// the two team sides (TeamSides()), with the rules of OpenLeague() and the point
// tables of RulesDerived(). Sides are 1 and 2; "team" arguments are a side's team.
#pragma once

#include <cstdint>

#include "compute/result_codes.h"

namespace nrx {

// Computes the side's games of the opponent block that starts at `firstGame` (1: block
// 1; any later game: block 2) and rebuilds the points of both sides.
void ComputeTeamMatch(int side, int firstGame);

// Copies the computed bowler of slot 1..12 into the team's per-position tables.
void PostTeamGames(int side, int slot);

// The opponent's number, the pro-am fields and the points of the unused games cleared.
void ResetTeamPoints(int side);

// Points of game 1..6 by its handicap and scratch results.
void AwardGamePoints(int side, int game);
// Adds the series points of `code` into the series entries; with `countHalves` the
// week block's series won and lost too.
void AwardSeriesPoints(int side, std::uint8_t code, std::int32_t value, bool countHalves);
// The points of the contest at handicap result `index` straight into the week entries.
void AwardResultPoints(int side, int index, std::int16_t value);
// The higher of two high games wins the contest at handicap result `index`.
void CompareHighGames(int side, int opponent, std::int16_t value, int index,
                      std::int16_t opponentValue);
// Decides the series (or a block series) at result `index` of `games` games.
void ComputeSeriesResult(int side, int opponent, std::int16_t scratch, int games, int index,
                         std::int16_t opponentHdcpSeries, std::int16_t hdcpSeries,
                         std::int16_t opponentScratch);
// Sets the team's "PRO" bowler and that bowler's handicap series (0 when none).
void FindProBowler(int side);
// Fills the week block from the week's totals, then the part, season and report blocks.
void AccumulateTeamTotals(int side, int part);

}  // namespace nrx
