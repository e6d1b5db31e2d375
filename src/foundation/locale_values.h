// The regional settings the text, money and date helpers read. The program fills
// them from the desktop's locale at start; tests fix them to United States values.
#pragma once

#include <string>

namespace nrx {

struct TLocaleValues {
  char ThousandSeparator = ',';
  char DecimalSeparator = '.';
  std::string CurrencySymbol = "$";
  int CurrencyDecimals = 2;
  char DateSeparator = '/';
  char TimeSeparator = ':';
  // Picture strings in the d/m/y, h/n/s letters of the date helpers.
  std::string ShortDateFormat = "M/d/yyyy";
  std::string ShortTimeFormat = "h:mm AMPM";
  std::string LongTimeFormat = "h:mm:ss AMPM";
  std::string TimeAmString = "AM";
  std::string TimePmString = "PM";
};

// The values of a United States desktop.
TLocaleValues UsLocaleValues();

TLocaleValues& Locale();

// The program's short date format: month first when the locale's short date format has
// M as its first or second letter, else day first.
std::string ProgramShortDateFormat();

}  // namespace nrx
