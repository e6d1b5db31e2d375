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
// Week w (1..99) complete: every team has enough bowlers charged.
inline constexpr ArrayAt<std::uint8_t> WeekComplete{1, 99};
inline constexpr std::size_t BowlersChargedOff = 100;  // 100 week rows of 100 team bytes
inline constexpr std::size_t FineHeadsOff = 10100;     // 100 int32 fine chain heads
inline constexpr At<std::uint8_t> HighestNumTeams{10500};
inline constexpr At<std::uint8_t> HighestNumWeeks{10501};
inline constexpr At<std::uint8_t> HighestBowlersPerTeam{10502};
inline constexpr At<std::uint8_t> TreasurerWeek{10503};  // 0 = treasurer files not loaded
inline constexpr BytesAt SanctionEntries{10504, 5 * 70};
inline constexpr ArrayAt<std::uint8_t> WeekDone{10854, 100};
inline constexpr At<std::int32_t> TeamTransactionCount{10954};
inline constexpr At<std::int32_t> BowlerTransactionCount{10958};
inline constexpr At<std::int32_t> SponsorFeeAmount{10962};
inline constexpr At<std::uint8_t> SponsorFeeDueWeek{10966};
inline constexpr At<std::uint8_t> SponsorFeeFundLine{10967};
inline constexpr At<std::int32_t> ExpectedOtherIncome{10968};
inline constexpr At<std::int32_t> AdjustedOtherIncome{10972};
inline constexpr At<std::int32_t> JournalCount{10976};
inline constexpr At<std::int32_t> FineCount{10980};
inline constexpr TextArrayAt FundNames{10984, 13, 20};
inline constexpr BytesAt TeamFeeSlot(int k) {
  return {11257 + 20 * std::size_t(k), 20};
}  // 0..2
inline constexpr BytesAt BowlerFeeSlot(int k) {
  return {11317 + 20 * std::size_t(k), 20};
}
inline constexpr At<std::uint8_t> VacancyGraceWeeks{11377};
inline constexpr At<std::uint8_t> LastWeeksPrepaid{11378};  // L
inline constexpr At<std::uint8_t> LastWeeksDueWeek{11379};
inline constexpr At<std::uint8_t> LastWeeksOptional{11380};
inline constexpr At<std::uint8_t> SanctionMoneyTracking{11381};
inline constexpr At<double> LeagueStartStamp{11382};  // the league start the files belong to
inline constexpr At<std::uint8_t> ReportOptions{11390};
// The point-money settings of team points and of match points; the last byte of each
// tells that it was initialised.
inline constexpr BytesAt TeamPointMoney{11391, 14};
inline constexpr BytesAt MatchPointMoney{11405, 14};
inline constexpr std::size_t PointMoneyInitialised = 13;  // within either block
}  // namespace treasury

// The fields of a one-time fee slot (in the header and in the fee templates).
namespace fee_slot {
inline constexpr At<std::int32_t> Amount{0};  // cents; 0 = not used
inline constexpr TextAt Description{4, 12};
inline constexpr At<std::uint8_t> DueWeek{17};
inline constexpr At<std::uint8_t> Optional{18};
inline constexpr At<std::uint8_t> FundLine{19};
}  // namespace fee_slot

struct TTreasuryHeader : RecordImage<12822> {};

inline constexpr std::size_t kFeeSlotSize = 20;
inline constexpr std::size_t kTreasuryEntrySize = 14;
inline constexpr std::size_t kSanctionEntrySize = 70;

// The header with the treasury's three payment tables.
struct TTreasuryState {
  TTreasuryHeader Header;
  // Bowlers charged by week 0..99 and team (team t at t - 1).
  std::array<std::array<std::uint8_t, 200>, 100> BowlersCharged{};
  std::array<std::int32_t, 200> TeamFineHeads{};  // team t at t - 1
  std::array<std::uint8_t, 200> TeamTable{};      // held in memory only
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
// The treasury closes its files first and checks what it keeps beside the header after
// (through the league events).
bool LoadTreasurerHeader(const std::filesystem::path& leaguePath);
// Writes records 0 and 1 of <leaguePath>.thr from Treasury(); 0 on success.
int WriteTreasuryHeader(const std::filesystem::path& leaguePath);
// Loads the header and accepts it only when it belongs to this start of the league.
bool CheckTreasuryFiles(const std::filesystem::path& leaguePath, bool newStart);

}  // namespace nrx
