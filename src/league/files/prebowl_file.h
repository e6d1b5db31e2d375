// Scores bowled ahead of (pre-bowl) or after (make-up) the week they count for: the
// stored 32-byte records of <league>.nxp and the 131-byte pending entries held in
// memory and embedded in the bowler records.
#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/record_image.h"

namespace nrx {

// Record 0 of <league>.nxp.
namespace prebowl_header {
inline constexpr At<std::int16_t> RecordCount{0};
}

// Records 1..RecordCount.
namespace prebowl {
inline constexpr At<std::int16_t> BowlerID{0};
inline constexpr At<std::uint8_t> EntryWeek{2};
inline constexpr At<std::uint8_t> TargetWeek{3};  // 0 = empty entry
// Pins in bits 0..11, code in bits 12..15 (0 none, 1 S, 2 A, 3 V, 4 D, 5 I, 6 Y, 7 P, 8 X).
inline constexpr ArrayAt<std::uint16_t> Games{4, 6};
inline constexpr At<std::int16_t> TotalB{16};
inline constexpr At<std::int16_t> TotalC{18};
inline constexpr At<std::int16_t> TotalA{20};
inline constexpr At<std::int16_t> TotalE{22};
inline constexpr At<std::int16_t> TotalD{24};
inline constexpr At<std::uint8_t> Count14{26};
inline constexpr At<std::uint8_t> AbsencesAtEntry{27};
inline constexpr At<std::uint8_t> Absences2AtEntry{28};
}  // namespace prebowl

struct TPreBowlRec : RecordImage<32> {};

// The layout of a pending entry, the one declaration the store and the computation
// use. It is part of the bowlers file (embedded there twice), so its offsets stay as
// they are. The running blocks A..E hold, at [0], the totals carried into the entry and
// at [g] those after game g.
namespace pending {
inline constexpr At<std::int16_t> BowlerID{0};
inline constexpr At<std::uint8_t> EntryWeek{2};
inline constexpr At<std::uint8_t> TargetWeek{3};  // 0 = empty
inline constexpr At<std::int16_t> PinsWithSubs{4};
inline constexpr At<std::int16_t> HandicapTotal{6};
inline constexpr At<std::int16_t> PinsWithHandicap{8};
inline constexpr At<std::int16_t> BowlerEntering{10};  // the bowler's entering average
inline constexpr At<std::uint8_t> AbsencesA{12};
inline constexpr At<std::uint8_t> AbsencesB{13};
inline constexpr At<std::uint8_t> PresenceCount{14};  // weeks bowled before the entry
inline constexpr At<std::uint8_t> WeeksAfter{15};     // and with it
inline constexpr At<std::int16_t> FirstNightAverage{16};
inline constexpr At<std::uint8_t> EntryKind{18};  // 0 nothing, 1 entered, 2 bowled
inline constexpr ArrayAt<std::int16_t> Pins{19, 6};
inline constexpr ArrayAt<std::uint8_t> CodeLetters{31, 6};       // ' ' none, or S A V D I Y P X
inline constexpr ArrayAt<std::int16_t> RunPinsWithSubs{37, 7};   // block A
inline constexpr ArrayAt<std::int16_t> RunPins{51, 7};           // block B: S games
inline constexpr ArrayAt<std::int16_t> RunGames{65, 7};          // block C: S games
inline constexpr ArrayAt<std::int16_t> RunPinsWithHdcp{79, 7};   // block D
inline constexpr ArrayAt<std::int16_t> RunGamesWithSubs{93, 7};  // block E
inline constexpr ArrayAt<std::int16_t> GameAverage{107, 6};      // game g at [g - 1]
inline constexpr ArrayAt<std::int16_t> GameHandicap{119, 6};
}  // namespace pending

struct TPendingEntry : RecordImage<131> {};

// OpenLeague().Pending holds the entries of the loaded week in order (entry k of the
// list is Pending[k - 1]); these are the list's other two counters.
struct TPendingCounters {
  std::int16_t PendingFileCount = 0;  // the header count of the last file read
  std::uint8_t PendingMarker = 0;     // used by the pre-bowl screen
};

TPendingCounters& PendingCounters();

// All zeros with six blank code letters.
void ClearPendingEntry(TPendingEntry& entry);
// Empties the list and its counters.
void ClearPendingList();
void ClearPreBowlRec(TPreBowlRec& record);

// Games are packed with a four-bit code (S 1 .. X 8); a letter outside the set stores
// the pins only. Only the first value of each block is stored.
void EntryToPreBowlRec(const TPendingEntry& entry, TPreBowlRec& record);
void PreBowlRecToEntry(TPendingEntry& entry, const TPreBowlRec& record);

// <league>.nxp and the temporary <league>.$$$ the list is saved through.
std::filesystem::path PreBowlFilePath();
std::filesystem::path PreBowlTempPath();

// Stores the list of the current week and keeps the stored records of the other weeks:
// the file holds the records of earlier weeks, the list, then the records of later
// weeks. It is written to <league>.$$$ and renamed over <league>.nxp. 0 on success,
// -1 on failure (the old file then stays as it was).
int SavePrebowlList();

}  // namespace nrx
