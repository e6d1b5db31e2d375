// The weekly ordering of teams and bowlers: the team order lists with each team's
// places, the bowler order lists, the birthday list and its marks. Everything is
// rebuilt in memory from the standings rows and the bowler summary table.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace nrx {

inline constexpr std::int16_t kNoBirthdayKey = 999;
inline constexpr std::int16_t kBirthdayFillerKey = 9999;

// Keys and bowler IDs side by side; IDs[0] holds the count, positions count + 1..1000
// hold the filler key and ID 0.
struct TBirthdayList {
  std::array<std::int16_t, 1001> Keys{};
  std::array<std::int16_t, 1001> IDs{};
};

// Positions into the sorted birthday list, -1 when none. A window that runs over New
// Year starts in December and ends in January, so WindowEnd lies before WindowStart;
// BirthdayWindowIDs walks it either way.
struct TBirthdayMarks {
  std::int32_t SeasonStart = -1;
  std::int32_t CurrentWeek = -1;
  std::int32_t SeasonEnd = -1;
  std::int32_t WindowStart = -1;
  std::int32_t WindowEnd = -1;
};

struct TRankingTables {
  TBirthdayList BirthdayList;
  TBirthdayMarks BirthdayMarks;
};

TRankingTables& RankingTables();

// Month x 31 + day of a day number; kNoBirthdayKey for 0 or below.
std::int16_t BirthdayKey(std::int32_t dayNumber);

// Orders team list c - 1 (c = 1..10) over positions 1..NumTeams.
void SortTeamColumn(int c, bool byPercentage);
// Orders every team list and writes each team's places by columns 9 and 10.
void RankTeamStandings(bool byPercentage);

// Orders bowler list c - 1 (c = 1..15), or the birthday list for c = 16.
void SortBowlerColumn(int c, bool byPercentage);
// Builds and orders the bowler lists and the birthday list, and finds the marks.
void RankBowlerLists(bool byPercentage);

void FindSeasonBirthdayMarks();
void FindUpcomingBirthdays();
// The bowlers of the birthday window in calendar order from its start.
std::vector<std::int16_t> BirthdayWindowIDs();

}  // namespace nrx
