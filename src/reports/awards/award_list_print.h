// Award lists in report styles: one printed row per earned award, framed by week, as a
// report of its own (the award list, a group's list, the press sheet "For Immediate
// Release") or as the award sections of the standing sheet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

namespace nrx {

// The award report's groups, as group positions; the award rows are built from them.
// The print dialog sets them itself; the entries below turn their group numbers into
// positions.
std::set<int>& AwardReportGroups();

// The report definition whose options an award report prints with: 13 when every
// position is one of the association groups 1..3, else 14.
int AwardReportNumber(const std::set<int>& positions);

// The rows of the award report's groups: every week at once (allInOne), or week by week
// from week 1 (fromWeek1) or the current week alone, each week headed when more than one
// is printed. Previously earned awards are left out unless includePrevious. Style 0
// takes the style of the current report definition.
void PrintAwardListBlock(bool allInOne, bool fromWeek1, bool includePrevious, int style);

// A whole award report (output 0 printed, 1 previewed; a preview answering above 200
// builds it again). Group 0 is the general "Award List"; group 5 is the press sheet.
void PrintAwardListReport(int output, bool allInOne, bool fromWeek1, bool includePrevious,
                          int group, float pageHeight);

// Groups are given as a set of group numbers (bit n for group n). Loads the awards (all
// weeks or the current week's), sorts them and previews the award report of the groups.
void PrintAwardList(std::uint32_t groupNumbers, bool allWeeks, bool includePrevious, bool allInOne);

// Loads the awards (all weeks or the current week's), sorts them by bowler name and
// builds the filtered list for a later PrintAwardListSection; returns how many awards
// the list holds.
std::size_t PrepareAwardList(std::uint32_t groupNumbers, bool allWeeks);

// An award section of the standing sheet in one of four built-in styles, chosen by the
// two switches (brief, withAge).
void PrintAwardListSection(std::uint32_t groupNumbers, bool allInOne, bool fromWeek1,
                           bool includePrevious, bool brief, bool withAge);

}  // namespace nrx
