// The fields of a report style and the vocabulary of style-driven reports: the style
// items (1 to 191, each a column group with its heading and data fields) and the
// groups of field codes (1 to 252) by the record a field's text needs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/style_file.h"

namespace nrx {

namespace report_style {
inline constexpr ArrayAt<std::uint8_t> Items{0, 16};
inline constexpr At<std::int16_t> Pitch{16};
inline constexpr At<std::int16_t> LineWidth{18};
inline constexpr At<std::int16_t> Across{20};
inline constexpr At<std::uint8_t> Fitted{22};
inline constexpr At<std::uint8_t> ColumnOptions{23};
inline constexpr At<std::int16_t> LeftMargin{24};
inline constexpr At<std::uint8_t> Cleared{26};
inline constexpr At<std::int32_t> ChangedDate{27};
inline constexpr TextAt Title{31, 32};

inline constexpr int kItemSlots = 16;
// Column option bits.
inline constexpr std::uint8_t kDataLarge = 2;
inline constexpr std::uint8_t kHeadingsLarge = 4;
inline constexpr std::uint8_t kNarrow = 8;
}  // namespace report_style

// Number kinds of a field.
inline constexpr std::uint8_t kKindText = 0;
inline constexpr std::uint8_t kKindRight = 64;
inline constexpr std::uint8_t kKindWhole = 65;
inline constexpr std::uint8_t kKindOneDecimal = 67;
inline constexpr std::uint8_t kKindTwoDecimals = 68;

// How an item's heading is made: as written, or built when the report starts.
enum TStyleHeading : std::uint8_t {
  kHeadText,
  kHeadScoreLevel,  // a score level of the league followed by "'s"
  kHeadSeasonPart,  // the ordinal of the season part over the written heading
  kHeadGameNumber,  // two blanks, "-", the game number, "-"
  kHeadOrderName,   // the name of the report order (over "Team" where written)
  kHeadMatches,     // "Matches" in a match-play league, else the written top heading
};

struct TStyleField {
  std::int16_t Code;
  float Width;  // characters
  std::uint8_t Kind;
};

struct TStyleItem {
  std::int16_t Code;
  const char* Name;  // the item list's name where the program itself names the item
  TStyleHeading Heading;
  const char* Top;
  const char* Bottom;
  float HeadingWidth;  // characters
  bool LeftHeading;
  int FieldCount;
  std::array<TStyleField, 7> Fields;
};

// The item of a code; codes the table does not define get the heading "undefined"
// over the code number, width 6 and no fields.
const TStyleItem& StyleItem(int code);
// True for the codes the table defines.
bool StyleItemDefined(int code);

enum class TFieldGroup { None, Team, Bowler, Fee };
TFieldGroup FieldCodeGroup(int code);
// The award codes read the row's entry of the filtered award list (they are also
// bowler codes).
bool IsAwardFieldCode(int code);

// The item codes of a style in print order: up to the first 0, at least item 1.
std::array<std::uint8_t, report_style::kItemSlots> StyleItemCodes(const TReportStyle& style,
                                                                  int& count);

}  // namespace nrx
