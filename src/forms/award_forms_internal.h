// Helpers the award application printers of this folder share.
#pragma once

#include <cstdint>
#include <string>

#include "forms/award_applications.h"

namespace nrx {

// The number right-aligned in `width` characters, padded with `fill`; 0 for a negative one.
std::string Padded(long value, int width, char fill = '0');
// "mmddyyyy" of a day number; empty for none.
std::string MonthDayYear(std::int32_t day);
// The day number of week `week` of the open league; 0 outside the week table.
std::int32_t WeekDay(int week);
const TAwardItems& EarnedAwards(const TAwardApplicationSources& sources);
TAwardPrintList& PrintListOf(const TAwardApplicationSources& sources);

inline constexpr std::uint8_t kBlackInkBit = 0x01;  // of the rules' print byte

}  // namespace nrx
