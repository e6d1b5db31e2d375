// Award eligibility over the order lists and the selection of the top entries of a
// high-score category for the report sections: the not-eligible marks, the tie rules
// of places, the league's award priorities and the high-average and most-improved
// exclusions.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace nrx {

inline constexpr int kHighScoreListLength = 100;

// Team numbers or bowler IDs from position 1 (0 = empty), a companion value per
// entry for the report section, and the column and sex filter the list was filled by.
struct THighScoreResultList {
  std::array<std::int16_t, kHighScoreListLength + 1> IDs{};
  std::array<std::int16_t, kHighScoreListLength + 1> Values{};
  std::uint8_t Column = 0;
  std::uint8_t Sex = 0;
};

using THighScoreResultLists = std::array<THighScoreResultList, 4>;

THighScoreResultLists& HighScoreResultLists();
// Whether the lists of a column keep the score that placed each entry (the game and
// series columns and the pins over average); the others keep 0.
bool HighScoreColumnHasValue(int column);

// The four columns (1 SG, 2 HG, 3 SS, 4 HS) of award-priority setting 0..10; all 0
// for setting 0 or an unknown one.
std::array<int, 4> AwardPriorityColumns(int setting);

// Every not-eligible mark from the keys and each entry's league-award eligibility.
void ResetAwardEligibility();

// The entries holding `place` in `column`, with every entry tied with them (at most
// 50); division 0 and sex 0 take all. Tie rule 0 shares places (1, 1, 2), 1 occupies
// them (1, 1, 3).
std::vector<int> FindTeamsAtPlace(int place, int column, int division);
std::vector<int> FindBowlersAtPlace(int place, int column, int division, int sex);

// Winners of `places` places in each priority column become not eligible in the
// columns the setting pairs with it.
void MarkTeamAwardPriority(int places, int setting, int tieRule, int division);
void MarkBowlerAwardPriority(int places, int setting, int tieRule, int division, int sex);
// The season priority, then the weekly priority.
void ApplyTeamAwardPriority(int places, int division);
void ApplyBowlerAwardPriority(int places, int division, int sex);

void ExcludeHighAverageBowler(int division, int sex);
void ExcludeMostImprovedBowler(int division, int sex);
// The n-th bowler eligible in `column` that passes the filters; -1 when none.
int FindNthEligibleBowler(int column, int n, int division, int sex);

// Fills high-score list k with column colk (-1 empties it, 0 leaves it). Returns the
// longest list's length.
int SelectHighScoreEntries(int count, int division, int sex, int col1, int col2, int col3, int col4,
                           bool teams, std::uint8_t applyPriority, bool acceptPermanentSubs,
                           bool acceptTemporarySubs, bool acceptRegulars);

}  // namespace nrx
