// Dates and times as the league files hold them: day numbers (days since 30 Dec 1899,
// 0 = no date) and date-time values (the same count as a double, the fraction the time
// of day), turned into the short texts of screens, sheets and export files.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace nrx {

using TDateTime = double;

// The day numbers of the league files: whole days from 30 Dec 1899.
std::chrono::year_month_day DayNumberToDate(std::int32_t dayNumber);
// The day of a date-time value (its whole days, rounded down); 0 for a value no
// calendar holds (not a number, or further than 3 million days from the origin), as a
// damaged file may bring.
std::int32_t DayNumberOf(TDateTime value);
std::int32_t DateToDayNumber(std::chrono::year_month_day date);
std::int32_t DateToDayNumber(int year, unsigned month, unsigned day);

// Formats a date-time value by a picture: d dd ddd dddd, m mm mmm mmmm, yy yyyy,
// h hh, n nn, s ss, z zzz, am/pm a/p ampm, t (short time), tt (long time), c, "/" the
// locale date separator, ":" the locale time separator, text in quotes as it stands.
// An m right after an hour means minutes.
std::string FormatDateTime(std::string_view picture, TDateTime value);

// Days of a month, 0 outside 1 to 12; a year below 100 reads 0-9 as 2000-2009 and
// 10-99 as 1910-1999.
std::int32_t DaysInMonth(std::int32_t month, std::int32_t year);

// The three form a date in the years 1600 to 3999; years 1 to 99 read as 1901-1999.
bool IsValidDate(std::int16_t day, std::int16_t month, std::int16_t year);

// Splits a stored day number (0 or less gives zeros). A day number in the year 3000 or
// later is cleared to 0 and the outputs are left as they were.
void DecodeDateParts(std::int32_t& dayNumber, std::int16_t& year, std::int16_t& month,
                     std::int16_t& day);

// The day number by the picture; one that decodes after 2200 was counted from
// 1 Jan 1600 and is moved back 109571 days first.
std::string FormatDateText(std::int32_t dayNumber, std::string_view format);

// Two-digit fields in the program's date order; underscore fields for no date.
std::string FormatShortDate(std::int32_t dayNumber);
std::string FormatMonthDay(std::int32_t dayNumber);

// The value by the picture, or "___/___/___" for no date (100.0 or less); while the
// compact export format is in progress, six digits ("000000" for no date).
std::string DateToText(std::string_view format, TDateTime value);

// Calendar weeks begin on Sunday; the week that holds the 1st is week 1.
std::int32_t WeekOfMonth(TDateTime date);
// 0 for a month outside 1 to 12.
std::int32_t WeeksInMonth(std::int32_t month, std::int32_t year);

std::int32_t TimeToMinutes(TDateTime value);
// Past midnight when the end is earlier than the start.
std::int32_t MinutesBetween(TDateTime start, TDateTime end);
// "Midnight", "Noon" or the time by the locale's short time format.
std::string MinutesToTimeText(std::int32_t minutes);

// Ages in whole years at two dates; both 0 without a birth date or first date, and the
// second equal to the first without a second date.
void AgeAtDates(std::int16_t& age1, std::int16_t& age2, TDateTime firstDate, TDateTime secondDate,
                TDateTime birthDate);

// The local date and time now. Tests install a fixed clock; an empty function puts the
// system clock back.
TDateTime Now();
void SetClock(std::function<TDateTime()> clock);

}  // namespace nrx
