// The league's bracket file (".nxz" beside its other files) and the per-week flags of
// its header.
#pragma once

#include <cstdint>
#include <filesystem>

#include "brackets/bracket_block.h"

namespace nrx {

std::filesystem::path BracketFileName(const std::filesystem::path& stem);

// True when the file was read whole; false when it was created with defaults, a
// definition had to be reset or the file could not be read (reported, then kept as it
// is and never saved over).
bool LoadBrackets(const std::filesystem::path& stem, TBracketBlock& block);
// True when the block was written, or when the file could not be read at open (it is
// then kept as it is); false when a write failed (reported).
bool SaveBrackets(const std::filesystem::path& stem, TBracketBlock& block);

// Program().BracketsDefined: whether any of sets 1..BracketSetCount is enabled.
void UpdateBracketsDefinedFlag();
// The entry fee of set `item` (1..16) in cents; 0 for any other item.
std::int32_t BracketEntryFee(int item);

// A week <= 0 means the league's current week. Weeks outside 1..99 and sets outside
// 1..16 have no flag.
void SetShuffledFlag(int week, int set, bool on);
void SetEntriesChangedFlag(int week, int set, bool on);
bool IsSetShuffled(int week, int set);
bool IsSetEntriesChanged(int week, int set);

// The open league's current week (low byte of the rules' current week).
std::uint8_t BracketCurrentWeek();
void SetBracketCurrentWeek(int week);

}  // namespace nrx
