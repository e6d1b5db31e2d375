// The changes the award definitions editor makes to the definition table, each kept
// consistent with the rules of a definition: average limits that stay ordered, ages
// within a byte, progressive rows that fill from the left and never decrease, the pins
// of a spare, and adding and removing definitions of a group.
#pragma once

#include <cstdint>
#include <string>

#include "awards/award_records.h"

namespace nrx {

// The definition types of the type list, in list order.
inline constexpr std::uint8_t kAwardTypeKinds[] = {0x01, 0x02, 0x04, 0x12, 0x14, 0x08};

// The type list's entry for a kind: a triplicate bit wins, then progressive series,
// progressive game, series, game; else 0 (misc).
int AwardTypeIndex(std::uint8_t kind);
// Stores the type of list entry `index`; the progressive types also clear the upper
// average limit and make the basis a range.
void SetAwardType(TAwardDefRec& def, int index);

// The lower average limit as typed: when it is not below the upper limit, the upper
// limit becomes it plus 10.
void SetLowerAverageLimit(TAwardDefRec& def, std::uint16_t value);
// Leaving the upper limit box: 0 or less becomes the league's highest game score; then
// a lower limit above it is cleared.
void LeaveUpperAverageLimit(TAwardDefRec& def, int highestScore);
// Leaving the lower limit box: a limit above the highest game score is cleared; then an
// upper limit below it becomes it plus 10.
void LeaveLowerAverageLimit(TAwardDefRec& def, int highestScore);

// A typed age (a signed 16-bit number) as stored: negative 0, 256 and above 255.
std::uint8_t AgeLimit(std::int16_t typed);

// The bit of pin 1..10 in `pins`; 0 for any other pin.
std::uint16_t PinBit(int pin);
// Toggles the pin and marks the pins as picked.
void TogglePin(TAwardDefRec& def, int pin);

// Stores a value typed into the progressive table (row 0 averages, 1 scores; column
// 1..16), kept between its neighbours so the row fills without gaps.
void CommitProgressiveCell(TAwardDefRec& def, int row, int column, int value);

// The table position of the n-th definition (from 1) of the group; 0 when it has fewer.
int GroupDefinitionPosition(int group, int n);

// Adds a cleared definition to the group (groups above 3); its table position, or 0
// after "There can only be 31 awards in a single category".
int AddAwardDefinitionTo(int group);
// Removes the definition at the position; the only definition of the table becomes one
// cleared "Unused Award" with ID 1.
void DeleteAwardDefinitionAt(int position);

}  // namespace nrx
