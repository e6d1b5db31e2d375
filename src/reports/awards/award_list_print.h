// Award lists in report styles: the award sections of the standing sheet.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nrx {

// Groups are given as a set of group numbers (bit n for group n). Loads the awards (all
// weeks or the current week's), sorts them by bowler name and builds the filtered list
// for a later PrintAwardListSection; returns how many awards the list holds.
std::size_t PrepareAwardList(std::uint32_t groupNumbers, bool allWeeks);

void PrintAwardListSection(std::uint32_t groupNumbers, bool allInOne, bool fromWeek1,
                           bool includePrevious, bool brief, bool withAge);

}  // namespace nrx
