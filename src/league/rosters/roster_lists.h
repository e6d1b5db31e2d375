// Small roster services: a team's division, deleting a bowler so that its ID can be
// reused, the 12-entry ID lists and the rebuilt order of a team's roster.
#pragma once

#include <array>
#include <cstdint>

namespace nrx {

using TIdList = std::array<std::int16_t, 12>;  // entry 1 at index 0; 0 = empty

// Adds `id` in the first empty entry; nothing for 0, an ID already listed, or a full
// list.
void AddToIdList(TIdList& list, std::int16_t id);
// The 1-based position of `id`; 0 when it is absent or 0.
int IndexInIdList(const TIdList& list, std::int16_t id);

// The division of the team in side `side`: 0 becomes 1, and with automatic division
// assignment on, the division whose range of team numbers holds the team's number.
void AssignTeamDivision(int side);

// Turns the slot's bowler into a deleted record under the same ID (status "Q", first
// name "DELETED"), takes every office it held away and writes it. The result is
// WriteSlotBowler's.
int DeleteBowlerRecord(int side, int slot);

// Rebuilds the roster of the team in side `side` in the order `ordered` (entries 1..12;
// index 0 unused): the bowlers who bowled this week (side 1's slots) keep their places
// relative to the order, the rest follow.
void ApplyRosterOrder(int side, const std::array<std::int16_t, 13>& ordered);

}  // namespace nrx
