#include "controls/date_steps.h"

#include <chrono>

namespace nrx {

std::int32_t StepMonths(std::int32_t dayNumber, int months) {
  using namespace std::chrono;
  const year_month_day d = DayNumberToDate(dayNumber);
  const year_month ym = year_month(d.year(), d.month()) + std::chrono::months(months);
  const year_month_day_last last(ym.year(), month_day_last(ym.month()));
  const day dd = d.day() > last.day() ? last.day() : d.day();
  return DateToDayNumber(year_month_day(ym.year(), ym.month(), dd));
}

int PickDateResult(TDateTime before, TDateTime after, int dialogResult) {
  return DayNumberOf(before) == DayNumberOf(after) ? 2 : dialogResult;
}

}  // namespace nrx
