// An entrant's bracket money: a 52-byte block inside every bowler record
// (bowler::BracketData) and every team record (team::BracketData).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/record_image.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"

namespace nrx {

namespace bracket_account {
inline constexpr ArrayAt<std::uint8_t> Entries{0, 16};  // Entries[s - 1]: entries in set s
inline constexpr At<std::uint16_t> AccountFlags{16};
inline constexpr At<std::uint8_t> ExtraCount1{18};
inline constexpr At<std::uint8_t> ExtraCount2{19};
inline constexpr At<std::int32_t> ExtraAmount{20};
inline constexpr At<std::uint16_t> AccountEntrantId{24};
inline constexpr At<std::int32_t> Refunds{28};
inline constexpr At<std::int32_t> FeesDue{32};
inline constexpr At<std::int32_t> AmountPaid{36};
inline constexpr At<std::int32_t> Balance{40};
inline constexpr At<std::int32_t> Winnings{44};
inline constexpr At<std::int32_t> AmountPaidOut{48};

inline constexpr std::uint16_t kExtrasFlag = 0x8000;
inline constexpr std::uint16_t kEnteredFlag = 0x4000;
inline constexpr std::uint16_t kActiveFlag = 0x0800;
}  // namespace bracket_account

struct TBracketAccount : RecordImage<52> {};

void ClearBlock52(TBracketAccount& account);

// Money is summed in 64 bits and stored in 32: a sum beyond them is held at the limit.
inline std::int32_t ClampToInt32(std::int64_t cents) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      cents, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

TBracketAccount BowlerAccount(const TBowlerRec& bowler);
void SetBowlerAccount(TBowlerRec& bowler, const TBracketAccount& account);
TBracketAccount TeamAccount(const TTeamRec& team);
void SetTeamAccount(TTeamRec& team, const TBracketAccount& account);

}  // namespace nrx
