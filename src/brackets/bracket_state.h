// One bracket set's week: the stored state header, the brackets behind it, and the
// shuffle's working memory (never stored).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "brackets/bracket_block.h"
#include "foundation/record_image.h"

namespace nrx {

inline constexpr int kMaxBrackets = 1000;
inline constexpr int kMaxStateEntrants = 1000;
inline constexpr int kBracketSlots = 64;
inline constexpr std::size_t kStateHeaderSize = 6144;
inline constexpr std::size_t kWeekRecSize = 128;
inline constexpr int kStateHeaderRecords = 48;

namespace bracket_state {
inline constexpr BytesAt Definition{0, 512};
inline constexpr At<std::uint8_t> Week{512};
inline constexpr At<std::uint8_t> SetNumber{513};
inline constexpr At<std::uint8_t> Locked{516};
inline constexpr At<std::uint8_t> ShuffledBefore{518};
inline constexpr At<std::uint8_t> ShuffledNow{519};
inline constexpr At<std::uint8_t> NoByes{521};
inline constexpr At<std::int32_t> FillBrackets{522};
inline constexpr At<std::int32_t> MaxBrackets{530};
inline constexpr At<std::int32_t> BracketSize{534};
inline constexpr At<std::uint8_t> IgnoreGame2{538};
inline constexpr At<std::uint8_t> ByeFill{539};
inline constexpr At<std::int32_t> GroupSize{540};
inline constexpr At<std::int32_t> GroupsPerBracket{544};
inline constexpr At<std::int32_t> Game2GroupSize{548};
inline constexpr At<std::int32_t> Game2Span{552};
inline constexpr At<std::int32_t> Tries{556};
inline constexpr At<std::uint8_t> StopRequested{560};
inline constexpr At<std::uint8_t> Strategy{561};
inline constexpr At<std::uint8_t> ConflictPolicy{562};
inline constexpr At<std::uint8_t> LowSlotsFirst{563};
inline constexpr At<std::uint16_t> BracketCount{564};
inline constexpr At<std::uint16_t> LastBracketFill{566};
inline constexpr At<std::uint16_t> NeededToFill{568};
inline constexpr At<std::int32_t> EntriesPlaced{570};
inline constexpr At<std::int32_t> EntriesTotal{574};
inline constexpr At<std::int32_t> MinBracketsNeeded{578};
inline constexpr At<std::int32_t> EntrantCount{582};
inline constexpr At<std::int32_t> OpenPositions{586};
inline constexpr At<std::int32_t> RefundsDue{590};
inline constexpr At<std::int32_t> MostEntries{594};
inline constexpr At<std::int32_t> Levels{598};
inline constexpr At<std::int32_t> FullBrackets{602};
inline constexpr At<std::int32_t> Remainder{606};
inline constexpr At<std::int32_t> EntriesProcessed{610};
inline constexpr At<std::int32_t> Byes{614};
inline constexpr At<std::int32_t> Rating{618};
inline constexpr At<std::uint8_t> Done{622};
inline constexpr At<std::int32_t> TryNumber{623};
inline constexpr At<std::int32_t> Game1Conflicts{627};
inline constexpr At<std::int32_t> Game2Conflicts{631};
inline constexpr At<std::int32_t> Step{635};
inline constexpr At<std::uint16_t> Cursor{639};
inline constexpr At<double> ShuffledAt{641};
inline constexpr At<double> TimeLeft{649};
inline constexpr At<double> Elapsed{657};
inline constexpr At<std::uint8_t> EndReason{665};
// Refund k (0..63): the entrant ID and the count of its entries not placed.
inline constexpr ArrayAt<std::uint16_t> RefundEntrant{666, 64, 4};
inline constexpr ArrayAt<std::uint8_t> RefundEntries{668, 64, 4};
inline constexpr At<std::int16_t> RegisteredCount{922};
inline constexpr ArrayAt<std::int32_t> EntrantId{924, 1001};  // index = entrant number
inline constexpr ArrayAt<std::uint8_t> EntrantEntries{4928, 1001};
inline constexpr ArrayAt<std::int16_t> BracketsByOpenSlots{5929, 65};
inline constexpr At<std::int32_t> HouseTotal{6059};
inline constexpr At<std::int32_t> PayoutTotal{6063};
inline constexpr At<std::int32_t> TakeIn{6067};
inline constexpr At<std::uint8_t> MostRepeats{6071};
inline constexpr At<std::uint8_t> MostRepeatsEntries{6072};
inline constexpr At<std::uint8_t> MostPairMeetings{6073};
inline constexpr At<std::uint8_t> MostPairMeetingsEntries{6074};
inline constexpr BytesAt Marker{6140, 4};
}  // namespace bracket_state

struct TBracketStateHeader : RecordImage<kStateHeaderSize> {};

// Slot k (1..64) of a bracket is element k - 1: an entrant number, 0 an empty slot.
using TBracketSlots = std::array<std::int16_t, kBracketSlots>;

struct TBracketState {
  TBracketStateHeader Header;
  std::array<TBracketSlots, kMaxBrackets> Brackets{};  // Brackets[b - 1] is bracket b
  // The shuffle's working memory.
  std::array<std::uint8_t, kMaxBrackets + 1> FilledSlots{};
  std::array<std::int16_t, kBracketSlots + 1> SlotUse{};
  std::array<std::uint8_t, kMaxStateEntrants + 1> Entered{};
  std::array<std::uint8_t, kMaxStateEntrants + 1> ToPlace{};
  std::array<std::uint16_t, kMaxStateEntrants + 1> Order{};
};

// The league base path, a dot, the week as two digits and the set's letter (A for set 1).
std::filesystem::path WeekBracketFileName(const std::filesystem::path& stem, int week, int set);

// Reads the week file into `state`, only when it is whole; then the working and undo
// copies take `state` (also when nothing was read). 0 read; -1 missing or damaged.
int LoadWeekBracketFile(TBracketState& state, int week, int set, const std::filesystem::path& stem);
// Writes the state header and its BracketCount brackets. 0 written.
int SaveWeekBracketFile(TBracketState& state, const std::filesystem::path& stem);

}  // namespace nrx
