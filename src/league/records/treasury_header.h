// The treasury header file <league>.thr: two records of 12822 bytes that tie the money
// files to one start of one league and keep the fund and fee names and the treasury's
// payment tables between sessions.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "foundation/record_image.h"

namespace nrx {

namespace treasury {
inline constexpr std::size_t PTableOff = 100;    // 100 rows of 100 bytes in each record
inline constexpr std::size_t QTableOff = 10100;  // 100 int32 in each record
inline constexpr At<std::uint8_t> HighestNumTeams{10500};
inline constexpr At<std::uint8_t> HighestNumWeeks{10501};
inline constexpr At<std::uint8_t> HighestBowlersPerTeam{10502};
inline constexpr At<std::uint8_t> LastCheckedWeek{10503};
inline constexpr TextArrayAt FundNames{10984, 13, 20};
inline constexpr BytesAt TeamFeeSlot(int k) {
  return {11257 + 20 * std::size_t(k), 20};
}  // 0..2
inline constexpr BytesAt BowlerFeeSlot(int k) {
  return {11317 + 20 * std::size_t(k), 20};
}
inline constexpr At<std::uint8_t> SanctionMoneyTracking{11381};
inline constexpr At<double> LeagueStartStamp{11382};  // the league start the files belong to
inline constexpr BytesAt Entry1{11391, 14};
inline constexpr BytesAt Entry2{11405, 14};
}  // namespace treasury

struct TTreasuryHeader : RecordImage<12822> {};

inline constexpr std::size_t kFeeSlotSize = 20;
inline constexpr std::size_t kTreasuryEntrySize = 14;
inline constexpr std::size_t kSanctionEntrySize = 70;

// The header with the treasury's three payment tables.
struct TTreasuryState {
  TTreasuryHeader Header;
  std::array<std::array<std::uint8_t, 200>, 100> P{};
  std::array<std::int32_t, 200> Q{};
  std::array<std::uint8_t, 200> R{};  // held in memory only
};

TTreasuryState& Treasury();

// 0 "", 1 "Lineage" .. 12 "General Funds"; any other n "".
std::string FundName(int n);
// Zeroes the 20-byte slot and names it prefix + " Fee #" + n (at most 12 characters).
void InitFeeSlot(std::span<std::uint8_t> slot, int n, const std::string& prefix);
// The "none" entry.
void ClearTreasuryEntry(std::span<std::uint8_t> entry);
void ClearSanctionEntry(std::span<std::uint8_t> entry);

// A new header: fee slots, fund names, the league's start date and "none" entries; with
// clearTables the payment tables are zeroed too.
void ClearTreasuryHeader(TTreasuryHeader& header, bool clearTables);

// Reads <leaguePath>.thr into Treasury(); a missing file is created with a new header.
// False when the file cannot be used (reported; a file that is there is never replaced).
bool LoadTreasurerHeader(const std::filesystem::path& leaguePath);
// Writes records 0 and 1 of <leaguePath>.thr from Treasury(); 0 on success.
int WriteTreasuryHeader(const std::filesystem::path& leaguePath);
// Loads the header and accepts it only when it belongs to this start of the league.
bool CheckTreasuryFiles(const std::filesystem::path& leaguePath, bool newStart);

}  // namespace nrx
