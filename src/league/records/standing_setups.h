// The standing setups: three named copies of the standing sheet's options kept in the
// rules record (by default the printed sheet, the web sheet and the press sheet), each
// with its own check word, and the template files that carry one setup to other
// leagues.
#pragma once

#include <cstdint>
#include <filesystem>

#include "foundation/record_image.h"

namespace nrx {

// A setup's 128 bytes (at rules offset 2836 + 128 N) and its title area (4646 + 128 N).
namespace standing_setup {
inline constexpr At<std::uint8_t> Stored{0};  // 1 once the setup has been stored
// Position 0 (carried, never printed), then the item order of positions 1..31.
inline constexpr ArrayAt<std::uint8_t> ItemOrder{1, 32};
inline constexpr At<std::uint8_t> NextWeekDate{33};
inline constexpr At<std::uint16_t> Flags{34};
inline constexpr At<std::int16_t> PaperLength{36};
inline constexpr At<std::uint8_t> StandingsStyle{39};
inline constexpr At<std::uint8_t> MostImprovedPlaces{44};
inline constexpr At<std::uint8_t> RosterOrder{49};
inline constexpr At<std::uint8_t> RosterHeading{50};
inline constexpr At<std::uint8_t> AlphaListStyle{51};
inline constexpr At<std::uint8_t> RosterFlags{56};
inline constexpr At<std::uint8_t> SeasonTeamDown{62};
inline constexpr At<std::uint16_t> Flags2{63};
inline constexpr TextAt Name{65, 31};
inline constexpr At<std::uint8_t> PressPlaces{99};
inline constexpr At<std::uint8_t> StandingsTopTeams{101};
inline constexpr At<std::int16_t> PressGameAbove{102};
inline constexpr At<std::int16_t> PressSeriesAbove{104};
inline constexpr At<std::uint8_t> PressDown{110};
inline constexpr At<std::uint8_t> SeasonOverAvgPlaces{111};
inline constexpr At<std::uint8_t> WeeklyOverAvgPlaces{112};
inline constexpr BytesAt Zero{113, 13};
inline constexpr At<std::uint16_t> CheckWord{126};  // Checksum16 over bytes 0..125

inline constexpr std::size_t kSize = 128;
inline constexpr std::size_t SetupOffset(int n) {
  return 2836 + kSize * std::size_t(n);
}
inline constexpr std::size_t TitleOffset(int n) {
  return 4646 + kSize * std::size_t(n);
}
}  // namespace standing_setup

struct TStandingSetup : RecordImage<128> {};

// N outside 1..3 means 1 in all of these.
void StoreStandingSetup(int n);
void StoreAllStandingSetups();
void LoadStandingSetup(int n);
// Setup N to or from record 0 of a template file. The save writes a new file renamed
// over the old one. 0 on success, -1 on failure (reported).
int SaveStandingTemplate(int n, const std::filesystem::path& fileName);
int LoadStandingTemplate(int n, const std::filesystem::path& fileName);

// Which setup (1..3) a standing-sheet kind uses.
int ResolveStandingKind(int kind);

// Setup N as it stands in the open league's rules record.
TStandingSetup GetStandingSetup(int n);
void PutStandingSetup(int n, const TStandingSetup& setup);

}  // namespace nrx
