#include "foundation/dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ctime>

#include "foundation/locale_values.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"

namespace nrx {
namespace {

using namespace std::chrono;

constexpr sys_days kOrigin = sys_days{year{1899} / December / 30};
constexpr std::int64_t kMsPerDay = 86'400'000;
// About 8000 years either side of the origin: far beyond any date the files hold, and
// well inside what the calendar types can count.
constexpr std::int64_t kMaxDays = 3'000'000;
// 1 Jan 1600 lies this many days before the origin.
constexpr std::int32_t kShiftFrom1600 = 109571;

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

struct TDateParts {
  year_month_day date;
  unsigned weekday = 0;  // 0 Sunday to 6 Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool hasTime = false;
};

// The whole value is rounded to the millisecond first, so 0.99999999 is the next day;
// a negative value counts its days back from the origin and its fraction is still the
// time of day.
TDateParts SplitValue(TDateTime value) {
  if (!std::isfinite(value)) value = 0;
  value = std::clamp(value, -double(kMaxDays), double(kMaxDays));
  const auto ms = static_cast<std::int64_t>(std::llround(value * double(kMsPerDay)));
  const std::int64_t wholeDays = ms / kMsPerDay;
  std::int64_t time = ms % kMsPerDay;
  if (time < 0) time = -time;
  TDateParts p;
  const sys_days day = kOrigin + days{wholeDays};
  p.date = year_month_day{day};
  p.weekday = weekday{day}.c_encoding();
  p.hasTime = time != 0;
  p.millisecond = int(time % 1000);
  time /= 1000;
  p.second = int(time % 60);
  time /= 60;
  p.minute = int(time % 60);
  p.hour = int(time / 60);
  return p;
}

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    char c = text[at + k];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != word[k]) return false;
  }
  return true;
}

bool IsUpperAscii(char c) {
  return c >= 'A' && c <= 'Z';
}

// An hour is shown on the 12-hour clock when the picture has a day-period marker.
bool HasDayPeriod(std::string_view picture) {
  char quote = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (StartsWithNoCase(picture, i, "am/pm") || StartsWithNoCase(picture, i, "a/p") ||
               StartsWithNoCase(picture, i, "ampm")) {
      return true;
    }
  }
  return false;
}

std::size_t RunLength(std::string_view picture, std::size_t at) {
  const char c = char(std::tolower(static_cast<unsigned char>(picture[at])));
  std::size_t n = 1;
  while (at + n < picture.size() && std::tolower(static_cast<unsigned char>(picture[at + n])) == c)
    ++n;
  return n;
}

std::string Number(int value, std::size_t width) {
  return width >= 2 ? fmt::format("{:0{}d}", value, width) : fmt::format("{}", value);
}

// Pictures may name other pictures (t, c, ddddd); a locale picture that named itself
// would loop, so nesting stops after a few levels.
constexpr int kMaxNesting = 3;

void AppendFormatted(std::string& out, std::string_view picture, const TDateParts& p, int nesting) {
  if (nesting > kMaxNesting) return;
  const bool twelveHour = HasDayPeriod(picture);
  const int y = int(p.date.year());
  const unsigned mo = unsigned(p.date.month());
  const unsigned d = unsigned(p.date.day());
  bool afterHour = false;
  std::size_t i = 0;
  while (i < picture.size()) {
    const char c = picture[i];
    const char lc = char(std::tolower(static_cast<unsigned char>(c)));
    std::size_t n = 1;
    bool hour = false;
    switch (lc) {
      case '"':
      case '\'': {
        std::size_t close = picture.find(c, i + 1);
        if (close == std::string_view::npos) close = picture.size();
        out.append(picture.substr(i + 1, close - i - 1));
        n = close - i + 1;
        break;
      }
      case 'd':
        n = RunLength(picture, i);
        if (n <= 2)
          out += Number(int(d), n);
        else if (n == 3)
          out.append(kDayNames[p.weekday], 3);
        else if (n == 4)
          out += kDayNames[p.weekday];
        else
          AppendFormatted(out, Program().ShortDateFormat, p, nesting + 1);
        break;
      case 'm':
        n = RunLength(picture, i);
        if (afterHour && n <= 2)
          out += Number(p.minute, n);
        else if (n <= 2)
          out += Number(int(mo), n);
        else if (n == 3)
          out.append(kMonthNames[mo - 1], 3);
        else
          out += kMonthNames[mo - 1];
        break;
      case 'y':
        n = RunLength(picture, i);
        out += n <= 2 ? Number(((y % 100) + 100) % 100, 2) : Number(y, 4);
        break;
      case 'h': {
        n = RunLength(picture, i);
        int h = p.hour;
        if (twelveHour) {
          h %= 12;
          if (h == 0) h = 12;
        }
        out += Number(h, n);
        hour = true;
        break;
      }
      case 'n':
        n = RunLength(picture, i);
        out += Number(p.minute, n);
        break;
      case 's':
        n = RunLength(picture, i);
        out += Number(p.second, n);
        break;
      case 'z':
        n = RunLength(picture, i);
        out += Number(p.millisecond, n >= 3 ? 3 : 1);
        break;
      case 't':
        n = RunLength(picture, i);
        AppendFormatted(out, n == 1 ? Locale().ShortTimeFormat : Locale().LongTimeFormat, p,
                        nesting + 1);
        break;
      case 'c':
        AppendFormatted(out, Program().ShortDateFormat, p, nesting + 1);
        if (p.hasTime) {
          out += ' ';
          AppendFormatted(out, Locale().LongTimeFormat, p, nesting + 1);
        }
        break;
      case 'a': {
        const bool pm = p.hour >= 12;
        if (StartsWithNoCase(picture, i, "am/pm")) {
          out += IsUpperAscii(c) ? (pm ? "PM" : "AM") : (pm ? "pm" : "am");
          n = 5;
        } else if (StartsWithNoCase(picture, i, "a/p")) {
          out += IsUpperAscii(c) ? (pm ? 'P' : 'A') : (pm ? 'p' : 'a');
          n = 3;
        } else if (StartsWithNoCase(picture, i, "ampm")) {
          out += pm ? Locale().TimePmString : Locale().TimeAmString;
          n = 4;
        } else {
          out += c;
        }
        break;
      }
      case '/':
        out += Locale().DateSeparator;
        break;
      case ':':
        out += Locale().TimeSeparator;
        break;
      default:
        out += c;
        break;
    }
    // Separators between an hour and its minutes keep the m a minute.
    if (hour)
      afterHour = true;
    else if (std::isalpha(static_cast<unsigned char>(lc)))
      afterHour = false;
    i += n;
  }
}

bool MonthFirst() {
  const std::string& f = Program().ShortDateFormat;
  return !f.empty() && (f[0] == 'm' || f[0] == 'M');
}

std::string NoDateFields(int fields) {
  std::string out = "____";
  for (int k = 1; k < fields; ++k) {
    out += Locale().DateSeparator;
    out += "____";
  }
  return out;
}

std::int16_t AgeAt(const year_month_day& at, const year_month_day& birth) {
  int age = int(at.year()) - int(birth.year());
  if (age < 0 || age > 255) return 0;
  if (at.month() < birth.month() || (at.month() == birth.month() && at.day() < birth.day()))
    age = std::max(0, age - 1);
  return std::int16_t(age);
}

bool IsNoDate(TDateTime value) {
  return std::trunc(value) == 0;
}

std::function<TDateTime()>& InstalledClock() {
  static std::function<TDateTime()> clock;
  return clock;
}

TDateTime SystemNow() {
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::int32_t day =
      DateToDayNumber(local.tm_year + 1900, unsigned(local.tm_mon + 1), unsigned(local.tm_mday));
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  return day + (seconds + double(ms) / 1000.0) / 86400.0;
}

}  // namespace

year_month_day DayNumberToDate(std::int32_t dayNumber) {
  return year_month_day{kOrigin + days{std::clamp<std::int64_t>(dayNumber, -kMaxDays, kMaxDays)}};
}

std::int32_t DayNumberOf(TDateTime value) {
  if (!std::isfinite(value) || std::fabs(value) > double(kMaxDays)) return 0;
  return static_cast<std::int32_t>(std::floor(value));
}

std::int32_t DateToDayNumber(year_month_day date) {
  return std::int32_t((sys_days{date} - kOrigin).count());
}

std::int32_t DateToDayNumber(int y, unsigned m, unsigned d) {
  return DateToDayNumber(year{y} / month{m} / day{d});
}

std::string FormatDateTime(std::string_view picture, TDateTime value) {
  std::string out;
  AppendFormatted(out, picture, SplitValue(value), 0);
  return out;
}

std::int32_t DaysInMonth(std::int32_t m, std::int32_t y) {
  if (y < 100) {
    y += 1900;
    if (y < 1910) y += 100;
  }
  if (m < 1 || m > 12) return 0;
  if (m == 2) return year{y}.is_leap() ? 29 : 28;
  if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
  return 31;
}

bool IsValidDate(std::int16_t d, std::int16_t m, std::int16_t y) {
  int fullYear = y;
  if (fullYear >= 1 && fullYear <= 99) fullYear += 1900;
  return d >= 1 && fullYear >= 1600 && fullYear <= 3999 && m >= 1 && m <= 12 &&
         d <= DaysInMonth(m, fullYear);
}

void DecodeDateParts(std::int32_t& dayNumber, std::int16_t& y, std::int16_t& m, std::int16_t& d) {
  int dy = 0;
  int dm = 0;
  int dd = 0;
  if (dayNumber > 0) {
    const year_month_day date = DayNumberToDate(dayNumber);
    dy = int(date.year());
    dm = int(unsigned(date.month()));
    dd = int(unsigned(date.day()));
  }
  if (dy >= 3000) {
    dayNumber = 0;
    return;
  }
  y = std::int16_t(dy);
  m = std::int16_t(dm);
  d = std::int16_t(dd);
}

std::string FormatDateText(std::int32_t dayNumber, std::string_view format) {
  if (int(DayNumberToDate(dayNumber).year()) > 2200) dayNumber -= kShiftFrom1600;
  return FormatDateTime(format, dayNumber);
}

std::string FormatShortDate(std::int32_t dayNumber) {
  if (dayNumber == 0) return NoDateFields(3);
  const year_month_day date = DayNumberToDate(dayNumber);
  const std::string m = IntTo2Digits(std::int32_t(unsigned(date.month())));
  const std::string d = IntTo2Digits(std::int32_t(unsigned(date.day())));
  const std::string y = IntTo2Digits(int(date.year()) % 100);
  const char sep = Locale().DateSeparator;
  return MonthFirst() ? m + sep + d + sep + y : d + sep + m + sep + y;
}

std::string FormatMonthDay(std::int32_t dayNumber) {
  if (dayNumber == 0) return NoDateFields(2);
  const year_month_day date = DayNumberToDate(dayNumber);
  const std::string m = IntTo2Digits(std::int32_t(unsigned(date.month())));
  const std::string d = IntTo2Digits(std::int32_t(unsigned(date.day())));
  const char sep = Locale().DateSeparator;
  return MonthFirst() ? m + sep + d : d + sep + m;
}

std::string DateToText(std::string_view format, TDateTime value) {
  const bool compact = Program().ExportFormat == 4;
  if (!(value > 100.0)) return compact ? "000000" : "___/___/___";
  std::string text = FormatDateTime(format, value);
  if (!compact) return text;
  std::string six;
  for (std::size_t at : {0, 1, 3, 4, 6, 7})
    if (at < text.size()) six += text[at];
  return six;
}

std::int32_t WeekOfMonth(TDateTime date) {
  const year_month_day ymd = SplitValue(date).date;
  const unsigned first = weekday{sys_days{ymd.year() / ymd.month() / 1}}.c_encoding() + 1;
  const std::int32_t k = std::int32_t(unsigned(ymd.day()) + first - 1);
  return k / 7 + (k % 7 != 0 ? 1 : 0);
}

std::int32_t WeeksInMonth(std::int32_t m, std::int32_t y) {
  if (m < 1 || m > 12) return 0;
  const year_month_day last{year{y} / month{unsigned(m)} / std::chrono::last};
  return WeekOfMonth(DateToDayNumber(last));
}

std::int32_t TimeToMinutes(TDateTime value) {
  return RoundToInt32(value * 1440.0);
}

std::int32_t MinutesBetween(TDateTime start, TDateTime end) {
  const std::int64_t span = std::int64_t(TimeToMinutes(end)) - TimeToMinutes(start);
  return std::int32_t(span < 0 ? span + 1440 : span);
}

std::string MinutesToTimeText(std::int32_t minutes) {
  const double t = minutes / 1440.0;
  const double fraction = t - std::trunc(t);
  if (fraction == 0.0) return "Midnight";
  if (fraction == 0.5) return "Noon";
  return FormatDateTime(Locale().ShortTimeFormat, t);
}

void AgeAtDates(std::int16_t& age1, std::int16_t& age2, TDateTime firstDate, TDateTime secondDate,
                TDateTime birthDate) {
  if (IsNoDate(birthDate) || IsNoDate(firstDate)) {
    age1 = 0;
    age2 = 0;
    return;
  }
  const year_month_day birth = SplitValue(birthDate).date;
  age1 = AgeAt(SplitValue(firstDate).date, birth);
  age2 = IsNoDate(secondDate) ? age1 : AgeAt(SplitValue(secondDate).date, birth);
}

TDateTime Now() {
  const auto& clock = InstalledClock();
  return clock ? clock() : SystemNow();
}

void SetClock(std::function<TDateTime()> clock) {
  InstalledClock() = std::move(clock);
}

}  // namespace nrx
