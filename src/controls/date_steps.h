// Steps of the date picker's buttons: a month or a year forward or back, keeping the
// day of the month where the new month has it, else its last day.
#pragma once

#include <cstdint>

#include "foundation/dates.h"

namespace nrx {

// The day number `months` months away (negative: back); 12 months make a year step.
std::int32_t StepMonths(std::int32_t dayNumber, int months);

// The result of PickDate: 2 when the whole day did not change, else the dialog's result.
int PickDateResult(TDateTime before, TDateTime after, int dialogResult);

}  // namespace nrx
