// The sanction payment inspector's tables: a bowler's raw sanction lines field by field
// and the three sets of sanction totals, as texts for the window to show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "treasury/sanction_records.h"

namespace nrx {

inline constexpr int kInspectorLineColumns = 19;
inline constexpr int kInspectorSummaryColumns = 22;

const std::array<const char*, kInspectorLineColumns>& InspectorLineHeadings();
const std::array<const char*, kInspectorSummaryColumns>& InspectorSummaryHeadings();

// Slot `slot` of the work lines: its number and fields (a line without a code shows no
// numbers, money columns stay blank at 0).
std::vector<std::string> InspectorLineRow(const TSanctionRec& line, int slot);

// Row 1 "Temporary" (the pending totals and sport), 2 "Sanctions" (the screen's), 3
// "Header" (the treasury header's, no sport) for association `assoc` (0 all, 1..4).
std::vector<std::string> InspectorSummaryRow(int row, int assoc);

// "TempSport = " with the pending sport amount of `assoc` (0 all, 1..4), or "SportSumm = "
// with the screen's: the sport money the close deposits beside the received totals.
std::string InspectorSportText(bool screen, int assoc);

// "Bowler's ID: " and "First Line is " of the work bowler; 0 for none chosen.
std::string InspectorIdText();
std::string InspectorFirstLineText();
// The work bowler's name: with its nickname in quotes when the league shows nicknames
// and it has one, else with the middle initial and the suffix.
std::string InspectorNameText();

}  // namespace nrx
