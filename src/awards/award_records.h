// The two stored records of the awards: an earned award (the league's .AW3 file) and an
// award definition (the program's definition files). Both are their stored bytes.
#pragma once

#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

// One earned award, 64 bytes.
namespace award {
inline constexpr At<std::int32_t> Kind{0};  // built-in kind, or the definition's ID
inline constexpr At<std::uint8_t> Week{4};
inline constexpr At<std::int16_t> Bowler{5};
inline constexpr At<std::uint8_t> Age{7};
// Above 0 the definition's ID; below 0 a built-in award (its negated ordering key).
inline constexpr At<std::int32_t> Definition{8};
inline constexpr At<std::int16_t> Score{12};
inline constexpr At<std::int16_t> Average{14};
inline constexpr At<std::uint8_t> PreviouslyEarned{16};
inline constexpr ArrayAt<std::int16_t> Games{17, 3};
inline constexpr BytesAt Reserved23{23, 6};
inline constexpr At<std::uint8_t> GameSet{29};    // 1 games 1-3, 2 games 4-6 (by hand)
inline constexpr At<std::uint8_t> GameInSet{30};  // 1..3 a game, 4 series, 5 set, 0 none
inline constexpr BytesAt Reserved31{31, 6};
inline constexpr At<double> Date{37};  // the week's date-time; 0 when assigned by hand
inline constexpr At<std::uint8_t> Group{45};
inline constexpr At<std::uint8_t> Manual{46};
inline constexpr BytesAt Reserved47{47, 4};
inline constexpr At<std::uint8_t> GameNumber{51};  // the last sort key
inline constexpr BytesAt Reserved52{52, 12};
}  // namespace award

struct TAwardRec : RecordImage<64> {};

// One award definition, 256 bytes. Position 0 of the table is the header record, which
// reuses a few fields for program-wide settings (award_header).
namespace award_def {
inline constexpr At<std::int32_t> Id{0};
inline constexpr TextAt Description{4, 30};
inline constexpr At<std::uint8_t> Frequency{35};    // 0 season, 1 league, 2 every score
inline constexpr At<std::uint8_t> Association{36};  // 0 any, 1 ABC, 2 WIBC, 3 YABA, 4 NABA
inline constexpr At<std::uint8_t> Kind{37};         // 0x01 misc, 0x02 game, 0x04 series, ...
inline constexpr At<std::uint8_t> Basis{38};        // 0 exact, 1 range, 2 pins over average
inline constexpr At<std::int16_t> Increment{39};
inline constexpr ArrayAt<std::int16_t> Averages{41, 17};
inline constexpr ArrayAt<std::int16_t> Scores{75, 17};
inline constexpr At<std::uint8_t> WhichGame{109};
inline constexpr At<std::int16_t> MinGames{110};
inline constexpr At<std::uint8_t> BookAverage{112};
inline constexpr At<std::uint8_t> Sexes{113};  // bit n: sex class n
inline constexpr At<std::uint8_t> MaxAge{114};
inline constexpr At<std::int16_t> MaxScore{115};
inline constexpr At<std::uint16_t> Points{117};
inline constexpr At<std::int16_t> Group{119};  // 1..10; -1 in the header
inline constexpr At<std::uint8_t> MinAge{121};
inline constexpr At<std::int32_t> Bit{122};  // one of 2^0 .. 2^30 within the group
inline constexpr At<std::uint8_t> Games{126};
inline constexpr At<std::uint8_t> AgeBasis{127};  // 0 current age, 1 age as of August 1
inline constexpr At<std::uint8_t> Category{128};
inline constexpr At<std::uint16_t> Pins{129};
inline constexpr BytesAt Reserved131{131, 125};

// Bits of `Pins` set once a pin has been picked, and on every save of a user group.
inline constexpr std::uint16_t kPinsPicked = 0x4040;
}  // namespace award_def

namespace award_header {
inline constexpr At<std::int32_t> NextAwardId{0};
inline constexpr At<std::uint8_t> PressSheetStandings{114};
inline constexpr At<std::int16_t> Carried115{115};
inline constexpr At<std::int16_t> Carried117{117};
inline constexpr At<std::uint8_t> PressSheetLastWeekAwards{121};
inline constexpr At<std::int32_t> PressSheetStandingsKind{122};  // 0 stored: read as 47
}  // namespace award_header

struct TAwardDefRec : RecordImage<256> {};

}  // namespace nrx
