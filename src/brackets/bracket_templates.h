// The program-wide libraries of the bracket designer: favourite bracket types (shape
// and options, no money) and standard payout methods (fee, places and payout table),
// kept in BracketTemplate.br2 and BracketTemplate.br1 of the bracket templates folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "brackets/bracket_block.h"
#include "foundation/record_image.h"

namespace nrx {

inline constexpr std::size_t kPayoutMethodSize = 512;
inline constexpr std::size_t kBracketTypeSize = 128;

namespace payout_method {
inline constexpr At<std::int32_t> EntryFee{0};
inline constexpr At<std::int32_t> PlacesPaid{4};
inline constexpr TextAt Description{8, 50};
inline constexpr At<std::int32_t> BracketSize{59};
// Row r (0 house profit, 1..8 places), column b (byes 0..8): index 9r + b.
inline constexpr ArrayAt<std::int32_t> PayoutTable{63, 81};
inline constexpr BytesAt PayoutBytes{63, 324};
}  // namespace payout_method

namespace bracket_type {
inline constexpr At<std::uint8_t> Games{0};
inline constexpr ArrayAt<std::uint8_t> FieldSize{1, 8};
inline constexpr TextAt Description{9, 30};
inline constexpr At<std::uint8_t> Handicapped{40};
inline constexpr At<std::uint8_t> TieRule{41};
inline constexpr At<std::uint8_t> EntryKind{42};
inline constexpr At<std::uint8_t> MaxBrackets{43};
inline constexpr At<std::uint8_t> MaxEntriesPerBowler{44};
inline constexpr At<std::uint8_t> ByesAllowed{45};
}  // namespace bracket_type

// One payout method; a new one is empty for brackets of 8.
struct tPayoutSaveObject : RecordImage<kPayoutMethodSize> {
  tPayoutSaveObject() { Set(payout_method::BracketSize, std::int32_t{8}); }
};
struct tBracketObject : RecordImage<kBracketTypeSize> {};

// A template list as the designer holds it. `Unreadable`: the file exists but could
// not be read, so the list is empty and the file is kept until the list changes.
template <class T>
struct TTemplateList {
  std::vector<T> Items;
  bool Unreadable = false;
};
using TBracketTypeList = TTemplateList<tBracketObject>;
using TPayoutTemplateList = TTemplateList<tPayoutSaveObject>;

std::filesystem::path BracketTypesFile();     // BracketTemplate.br2
std::filesystem::path PayoutTemplatesFile();  // BracketTemplate.br1

// Reads the file's whole records into the list (a missing file leaves the list as it
// is; one that cannot be read leaves it empty, silently), then calls `refresh`.
void LoadBracketTypes(TBracketTypeList& list, const std::function<void()>& refresh);
void LoadPayoutTemplates(TPayoutTemplateList& list, const std::function<void()>& refresh);
// Replaces the file with the list (all of it or, on a failure, the old file, said).
// True when written.
bool SaveBracketTypes(const TBracketTypeList& list);
bool SavePayoutTemplates(const TPayoutTemplateList& list);
// The designer's close: the payout methods are written, unless the file could not be
// read and the list is still empty.
bool SavePayoutTemplatesAtClose(const TPayoutTemplateList& list);

void CaptureBracketType(const TBracketDef& def, tBracketObject& type);
// Shape, title and options from the type; Style becomes 3 (custom counts). Start game,
// money and restrictions stay.
void ApplyBracketType(const tBracketObject& type, TBracketDef& def);
void CapturePayoutTemplate(const TBracketDef& def, tPayoutSaveObject& method);
// Fee, places paid (for every bye count but none) and the payout table.
void ApplyPayoutTemplate(const tPayoutSaveObject& method, TBracketDef& def);
// Same fee, places paid and table; description and bracket size do not count.
bool SamePayoutSettings(const tPayoutSaveObject& a, const tPayoutSaveObject& b);
bool SameBracketType(const tBracketObject& a, const tBracketObject& b);

}  // namespace nrx
