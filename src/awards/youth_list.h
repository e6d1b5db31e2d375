// The youth tournament qualifying list: while the weekly award run walks the bowlers,
// each youth bowler's series of the tournaments' qualifying weeks is taken into the
// bowler record with a tournament average and handicap, the bowler gets a list entry,
// and after the walk each tournament's list is ranked into six divisions and the best
// of each division are marked as qualifiers. The list lives in the award work table.
#pragma once

#include <cstdint>

#include "league/records/bowler_record.h"
#include "league/rosters/award_work_table.h"

namespace nrx {

inline constexpr int kYouthListCapacity = 1000;

// The youth flags of the bowler record and the list.
inline constexpr std::uint8_t kYouthHandicap[2] = {0x01, 0x02};
inline constexpr std::uint8_t kYouthDeclined[2] = {0x04, 0x08};
inline constexpr std::uint8_t kYouthAccepted[2] = {0x10, 0x20};
inline constexpr std::uint8_t kNotYouth = 3;

// Tournament t (1, 2) average and handicap of the bowler, stored in the record.
void ComputeHandicap(TBowlerRec& bowler, int t);
// Clears the games and series of qualifying week w (1, 2) of tournament t; for week 1
// also the tournament's average and handicap.
void ClearQualifyingWeek(TBowlerRec& bowler, int t, int w);
// Stores the week's games as qualifying week w of tournament t, or clears it when the
// week was pre- or post-bowled and the league does not count such weeks.
void TakeQualifyingWeek(TBowlerRec& bowler, int t, int w);
// The run's step for one youth bowler: the qualifying weeks by the current week, then
// the bowler's list entry (the last one overwritten when the list is full).
void TakeYouthQualifying(TBowlerRec& bowler);
// Divisions and sort keys of the bowler's entry (searched from the end).
void ComputeYouthEntry(std::int16_t bowlerID);
// Sorts the list for tournament t, counts its divisions into the rules record and
// marks the qualifiers.
void RankYouthList(int t);

// Entry n (1..Count) of the list.
TAwardWorkEntry& YouthEntry(int n);
int YouthListCount();
void ClearYouthList();

}  // namespace nrx
