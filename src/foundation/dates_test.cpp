#include "foundation/dates.h"

#include <gtest/gtest.h>

#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

// Day numbers counted by hand from 30 Dec 1899.
constexpr std::int32_t k1Jan2004 = 37987;
constexpr std::int32_t k1May2004 = 38108;  // a Saturday
constexpr std::int32_t k15Jun1990 = 33039;
constexpr std::int32_t k14Jun2004 = 38152;
constexpr std::int32_t k15Jun2004 = 38153;
constexpr std::int32_t k25Dec2004 = 38346;  // a Saturday
constexpr std::int32_t k31Dec2200 = 109939;
constexpr std::int32_t k1Jan2201 = 109940;
constexpr std::int32_t k31Dec2999 = 401768;
constexpr std::int32_t k1Jan3000 = 401769;
constexpr std::int32_t k31Dec2303 = 147558;  // 1 Jan 2004 when counted from 1600

constexpr double Time(int h, int m) {
  return (h * 60 + m) / 1440.0;
}

using DatesTest = test::PortsTest;

TEST_F(DatesTest, DaysInMonthReadsTwoDigitYears) {
  struct Case {
    int month, year, days;
  } cases[] = {
      {2, 2000, 29}, {2, 1900, 28}, {2, 4, 29},   {2, 96, 29},   {2, 9, 28},
      {2, 10, 28},   {13, 2004, 0}, {0, 2004, 0}, {4, 2004, 30}, {12, 2004, 31},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.days, DaysInMonth(c.month, c.year)) << c.month << "/" << c.year;
}

TEST_F(DatesTest, IsValidDateKeepsToTheYears1600To3999) {
  struct Case {
    std::int16_t d, m, y;
    bool valid;
  } cases[] = {
      {29, 2, 1900, false}, {29, 2, 2000, true},  {31, 4, 2004, false}, {1, 1, 1599, false},
      {31, 12, 3999, true}, {1, 1, 4000, false},  {1, 1, 4, true},      {0, 1, 2004, false},
      {29, 2, 4, true},     {1, 13, 2004, false}, {1, 1, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.valid, IsValidDate(c.d, c.m, c.y)) << c.d << "/" << c.m << "/" << c.y;
}

TEST_F(DatesTest, DecodeDatePartsClearsDatesFromTheYear3000) {
  struct Case {
    std::int32_t dayNumber, keptNumber;
    std::int16_t y, m, d;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {-5, -5, 0, 0, 0},
      {k25Dec2004, k25Dec2004, 2004, 12, 25},
      {k31Dec2999, k31Dec2999, 2999, 12, 31},
      {k1Jan3000, 0, 7, 7, 7},  // outputs left as they were
  };
  for (const Case& c : cases) {
    std::int32_t n = c.dayNumber;
    std::int16_t y = 7, m = 7, d = 7;
    DecodeDateParts(n, y, m, d);
    EXPECT_EQ(c.keptNumber, n) << c.dayNumber;
    EXPECT_EQ(c.y, y) << c.dayNumber;
    EXPECT_EQ(c.m, m) << c.dayNumber;
    EXPECT_EQ(c.d, d) << c.dayNumber;
  }
}

TEST_F(DatesTest, ShortDatesFollowTheProgramDateOrder) {
  struct Case {
    const char* format;
    char separator;
    std::int32_t dayNumber;
    const char* shortDate;
    const char* monthDay;
  } cases[] = {
      {"mm/dd/yyyy", '/', k25Dec2004, "12/25/04", "12/25"},
      {"dd/mm/yyyy", '/', k25Dec2004, "25/12/04", "25/12"},
      {"MM/dd/yyyy", '.', k1Jan2004, "01.01.04", "01.01"},
      {"dd/mm/yyyy", '-', k1May2004, "01-05-04", "01-05"},
      {"mm/dd/yyyy", '/', 0, "____/____/____", "____/____"},
      {"dd/mm/yyyy", '.', 0, "____.____.____", "____.____"},
  };
  for (const Case& c : cases) {
    Program().ShortDateFormat = c.format;
    Locale().DateSeparator = c.separator;
    EXPECT_EQ(c.shortDate, FormatShortDate(c.dayNumber)) << c.format << " " << c.dayNumber;
    EXPECT_EQ(c.monthDay, FormatMonthDay(c.dayNumber)) << c.format << " " << c.dayNumber;
  }
}

TEST_F(DatesTest, FormatDateTextMovesDatesAfter2200Back) {
  struct Case {
    std::int32_t dayNumber;
    const char* text;
  } cases[] = {
      {k31Dec2303, "01/01/2004"},
      {k31Dec2200, "12/31/2200"},
      {k1Jan2201, "01/03/1901"},
      {k25Dec2004, "12/25/2004"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, FormatDateText(c.dayNumber, "mm/dd/yyyy")) << c.dayNumber;
}

TEST_F(DatesTest, DateToTextPlaceholdersAndCompactStyle) {
  struct Case {
    std::uint8_t exportFormat;
    double value;
    const char* text;
  } cases[] = {
      {0, 100.0, "___/___/___"},
      {0, 101.0, "04/10/1900"},
      {0, 0.0, "___/___/___"},
      {4, 100.0, "000000"},
      {4, k25Dec2004 + 0.75, "122520"},  // characters 1-2, 4-5 and
                                         // 7-8
      {3, k25Dec2004, "12/25/2004"},
  };
  for (const Case& c : cases) {
    Program().ExportFormat = c.exportFormat;
    EXPECT_EQ(c.text, DateToText("mm/dd/yyyy", c.value)) << c.value << " " << int(c.exportFormat);
  }
}

TEST_F(DatesTest, PictureLetters) {
  const double evening = k25Dec2004 + Time(19, 5) + 9 / 86400.0;
  const double morning = k1Jan2004 + Time(0, 7);
  struct Case {
    const char* picture;
    double value;
    const char* text;
  } cases[] = {
      {"dddd, mmmm d, yyyy", evening, "Saturday, December 25, 2004"},
      {"ddd dd-mmm-yy", morning, "Thu 01-Jan-04"},
      {"m/d/yy", morning, "1/1/04"},
      {"d/m/yyyy", evening, "25/12/2004"},
      {"hh:mm:ss", evening, "19:05:09"},  // m after an hour is minutes
      {"h:nn am/pm", evening, "7:05 pm"},
      {"h:nn AM/PM", morning, "12:07 AM"},
      {"h:nn a/p", evening, "7:05 p"},
      {"h:nn ampm", evening, "7:05 PM"},
      {"t", morning, "12:07 AM"},
      {"'day' d \"of\" mmm", evening, "day 25 of Dec"},
  };
  Locale().ShortTimeFormat = "h:nn ampm";
  for (const Case& c : cases) EXPECT_EQ(c.text, FormatDateTime(c.picture, c.value)) << c.picture;

  // "/" and ":" are the locale separators, not the picture's own characters.
  Locale().DateSeparator = '.';
  Locale().TimeSeparator = '-';
  EXPECT_EQ("2004.01.01 0-07", FormatDateTime("yyyy/mm/dd h:nn", morning));
}

TEST_F(DatesTest, WeeksOfTheMonthBeginOnSunday) {
  EXPECT_EQ(1, WeekOfMonth(k1May2004));
  EXPECT_EQ(2, WeekOfMonth(k1May2004 + 1));
  EXPECT_EQ(2, WeekOfMonth(k1May2004 + 7.5));
  EXPECT_EQ(6, WeekOfMonth(k1May2004 + 30));
  struct Case {
    int month, year, weeks;
  } cases[] = {{5, 2004, 6}, {2, 2009, 4}, {12, 2004, 5}, {2, 2004, 5}, {0, 2004, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(c.weeks, WeeksInMonth(c.month, c.year)) << c.month << "/" << c.year;
}

TEST_F(DatesTest, MinutesBetweenPassesMidnight) {
  struct Case {
    double start, end;
    int minutes;
  } cases[] = {
      {Time(23, 30), Time(0, 15), 45},
      {Time(0, 15), Time(23, 30), 1395},
      {Time(18, 0), Time(18, 0), 0},
      {k1May2004 + Time(23, 30), k1May2004 + 1 + Time(0, 15), 45},
  };
  for (const Case& c : cases) EXPECT_EQ(c.minutes, MinutesBetween(c.start, c.end)) << c.minutes;
  EXPECT_EQ(1440 + 90, TimeToMinutes(1 + Time(1, 30)));
}

TEST_F(DatesTest, MinutesToTimeTextNamesMidnightAndNoon) {
  struct Case {
    int minutes;
    const char* text;
  } cases[] = {
      {0, "Midnight"},   {1440, "Midnight"}, {720, "Noon"},
      {721, "12:01 PM"}, {90, "1:30 AM"},    {1439, "11:59 PM"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, MinutesToTimeText(c.minutes)) << c.minutes;
}

TEST_F(DatesTest, AgesInWholeYears) {
  struct Case {
    double first, second, birth;
    int age1, age2;
  } cases[] = {
      {k14Jun2004, 0, k15Jun1990, 13, 13},
      {k15Jun2004, 0, k15Jun1990, 14, 14},
      {k14Jun2004, k15Jun2004, k15Jun1990, 13, 14},
      {k15Jun1990, 0, k15Jun2004, 0, 0},  // born after the first date
      {k1May2004, 0, k15Jun2004, 0, 0},   // same year, before the birthday
      {0, k15Jun2004, k15Jun1990, 0, 0},  // no first date
      {k15Jun2004, k15Jun2004, 0, 0, 0},  // no birth date
      {k15Jun2004, k15Jun1990 - 1, k15Jun1990, 14, 0},
  };
  for (const Case& c : cases) {
    std::int16_t a1 = -1, a2 = -1;
    AgeAtDates(a1, a2, c.first, c.second, c.birth);
    EXPECT_EQ(c.age1, a1) << c.first << " " << c.second << " " << c.birth;
    EXPECT_EQ(c.age2, a2) << c.first << " " << c.second << " " << c.birth;
  }
}

}  // namespace
}  // namespace nrx
