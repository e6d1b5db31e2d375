// The season schedule in memory (OpenLeague().Weeks) and in <league>.nxl: 100 week
// records read and written in one call each, with the older 412-byte layout converted
// on reading; and the tables derived from it in the rules record (lanes, squads).
#pragma once

#include <cstdint>
#include <filesystem>

#include "league/records/rules_record.h"

namespace nrx {

// One entry of the rules record's squad table: the lane position the squad starts at,
// its lanes, its start time, name and day of the week.
namespace squad {
constexpr std::size_t kEntrySize = 32;
constexpr std::size_t kCount = 11;
inline At<std::uint8_t> Number(std::size_t i) {
  return {rules::Squads.off + i * kEntrySize};
}
inline At<std::uint8_t> LanesUsed(std::size_t i) {
  return {rules::Squads.off + i * kEntrySize + 1};
}
inline At<double> StartTime(std::size_t i) {
  return {rules::Squads.off + i * kEntrySize + 2};
}
inline TextAt Name(std::size_t i) {
  return {rules::Squads.off + i * kEntrySize + 10, 20};
}
inline At<std::uint8_t> DayOfWeek(std::size_t i) {
  return {rules::Squads.off + i * kEntrySize + 31};
}
}  // namespace squad

// Week 0 pairs every position with its own team; the other weeks are copies of it.
void InitWeekTable(int numTeams);

// Loads the week file. 0 on success; otherwise the record-file status, with the table
// reset. noRewrite leaves an older file as it is and skips the pairing check.
std::int16_t Read_Lanes(const std::filesystem::path& fileName, bool noRewrite);
// Stores weeks 0..99 in <league>.nxl; 0 on success.
std::int16_t WriteLanes();

// Rebuilds the rules record's lane table from the first lane.
void BuildLaneTable(int firstLane);
// Rebuilds the rules record's squad entries from the lane table.
void BuildSquadTable();

// Makes every team of the week stand exactly once in its pairing positions, telling
// the user about each correction. A week outside 0..99 is taken as 1.
void VerifyWeekPairings(int week);

}  // namespace nrx
