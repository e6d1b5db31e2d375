// The league's bracket definitions as they are stored: one block of 18 records of 512
// bytes (the header, the sixteen sets, a reserved record carried through unchanged).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_image.h"

namespace nrx {

// Only sets 1..8 are ever offered, counted, shuffled or processed.
inline constexpr int BracketSetCount = 8;
inline constexpr int kBracketDefinitions = 16;
inline constexpr std::size_t kBracketRecSize = 512;

namespace bracket_header {
inline constexpr At<std::uint8_t> FormatLevel{0};  // non-zero: record 17 is read on load
inline constexpr At<std::uint8_t> DefinitionCount{1};
inline constexpr At<std::uint8_t> RegistrationSortOrder{107};
inline constexpr At<std::uint8_t> HasSinglesSets{108};
inline constexpr At<std::uint8_t> HasTeamSets{109};
inline constexpr At<std::uint8_t> HasDoublesSets{110};
inline constexpr At<std::uint8_t> SetsInUse{111};
// Index w - 1 for week w (1..99); bit s - 1 for set s.
inline constexpr ArrayAt<std::uint16_t> ShuffledFlags{112, 99};
inline constexpr ArrayAt<std::uint16_t> EntriesChangedFlags{312, 99};
}  // namespace bracket_header

namespace bracket_def {
inline constexpr At<std::uint8_t> StateMarker{0};  // 0 here, 1 in a week file's copy
inline constexpr At<std::uint8_t> Style{1};        // 0 standard, 1 4-to-1, 2 thirds, 3 custom
inline constexpr At<std::uint8_t> Games{2};
inline constexpr At<std::uint8_t> StartGame{3};
inline constexpr At<std::uint8_t> Handicapped{4};
inline constexpr TextAt Title{5, 30};
inline constexpr At<std::uint16_t> MaxBrackets{36};
inline constexpr ArrayAt<std::uint8_t> FieldSize{38, 8};
inline constexpr At<std::uint8_t> TieRule{46};
inline constexpr At<std::uint8_t> EntryKind{47};  // 0 singles, 1 doubles, 2 teams
inline constexpr At<std::uint8_t> PlacesPaid{48};
inline constexpr At<std::int32_t> EntryFee{49};
inline constexpr ArrayAt<std::uint8_t> PlacesPaidByByes{53, 9};
// Row r (0 house profit, 1..8 places), column b (byes 0..8): index 9r + b.
inline constexpr ArrayAt<std::int32_t> PayoutTable{62, 81};
inline constexpr At<std::uint8_t> ByesAllowed{386};
inline constexpr At<std::uint8_t> Enabled{387};
inline constexpr At<std::uint8_t> MaxEntriesPerBowler{388};
inline constexpr At<std::uint8_t> TeamBracket{389};
inline constexpr At<std::uint8_t> DivisionOnly{390};
inline constexpr At<std::uint8_t> SexOnly{391};
inline constexpr At<std::uint8_t> EliminatorStyle{474};
inline constexpr BytesAt Tail{475, 37};
}  // namespace bracket_def

struct TBracketHeader : RecordImage<kBracketRecSize> {};
struct TBracketDef : RecordImage<kBracketRecSize> {};

struct TBracketBlock {
  TBracketHeader Header;
  std::array<TBracketDef, kBracketDefinitions> Defs;  // Defs[s - 1] is set s
  RecordImage<kBracketRecSize> Reserved;              // record 17, carried through

  TBracketDef& Def(int set) { return Defs.at(static_cast<std::size_t>(set - 1)); }
  const TBracketDef& Def(int set) const { return Defs.at(static_cast<std::size_t>(set - 1)); }
  std::uint8_t* data() { return Header.bytes.data(); }
  const std::uint8_t* data() const { return Header.bytes.data(); }
};
static_assert(sizeof(TBracketBlock) == 9216, "the block is stored as its bytes");

// The file the league keeps under `path` whatever the case of its name, else `path`.
std::filesystem::path BracketPath(const std::filesystem::path& path);

void ResetBracketFile(TBracketBlock& block);
// Title "Bracket <n>", or "Bracket Not Named" for n <= 0.
void ResetBracketDefinition(TBracketDef& def, int set);
// The standard two-entrant layout under `title`; fields it does not name are kept.
void ResetBracketDefinitionNamed(TBracketDef& def, const std::string& title);
// Brings the field sizes in line with Style and Games; FieldSize[0].
int NormaliseFieldSizes(TBracketDef& def);
// The three Has...Sets bytes from sets 1..BracketSetCount.
void RecomputeSetKinds(TBracketBlock& block);

}  // namespace nrx
