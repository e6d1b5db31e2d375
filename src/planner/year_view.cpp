#include "planner/year_view.h"

#include <algorithm>

namespace nrx {

namespace {

TYearMonth MonthOf(std::int32_t dayNumber) {
  const auto ymd = DayNumberToDate(dayNumber);
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month()))};
}

}  // namespace

TYearMonth YearViewFirstMonth(const TPlannerSchedule& schedule) {
  const bool dated = !schedule.Weeks.empty() && schedule.Weeks.front().Date > 0;
  const TYearMonth a = MonthOf(dated ? schedule.Weeks.front().Date : DayNumberOf(Now()));
  const TYearMonth b =
      dated && schedule.Weeks.back().Date > 0 ? MonthOf(schedule.Weeks.back().Date) : a;
  int spanned = 12;
  if (b.Year == a.Year)
    spanned = b.Month - a.Month + 1;
  else if (b.Year > a.Year)
    spanned = 13 - a.Month + b.Month;
  spanned = std::min(spanned, 12);
  if (spanned >= 12) return a;
  return a.Month == 1 ? TYearMonth{a.Year - 1, 12} : TYearMonth{a.Year, a.Month - 1};
}

int YearViewIndex(TYearMonth first, std::int32_t dayNumber) {
  if (dayNumber <= 0) return 0;
  const TYearMonth m = MonthOf(dayNumber);
  // Counted in whole months, so that a date two or more years on is not taken for one
  // of the twelve.
  const long index = (static_cast<long>(m.Year) - first.Year) * 12 + m.Month - first.Month + 1;
  return index >= 1 && index <= 12 ? static_cast<int>(index) : 0;
}

TYearMonth YearViewMonth(TYearMonth first, int index) {
  const int k = first.Month - 1 + index - 1;
  return {first.Year + k / 12, k % 12 + 1};
}

}  // namespace nrx
