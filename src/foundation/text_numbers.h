// Small stateless text and number helpers: blank tests, yes/no, the tolerant number
// scans users' typing goes through, and fixed-width number texts for screens, printed
// columns and export files. Nothing here fails or shows a message; a scan stops at the
// first character it does not accept. The scans read the separators through Locale().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

// Blank tests. A NUL is neither blank (IsBlank) nor non-blank (IsNonBlank).
bool IsNonBlank(std::string_view text);  // a character other than blank and NUL
bool IsBlank(std::string_view text);     // every character a blank; "" is blank

// Leading and trailing blanks and control characters removed.
std::string TrimText(std::string_view text);
// Leading and trailing blanks only removed (tabs and other characters kept).
std::string TrimBlanks(std::string_view text);

// Yes/no. A flag byte means yes only when it holds exactly 1.
bool IsYesChar(char c);                      // "Y" or "y"
bool IsYesText(std::string_view text);       // exactly "Y" or "y"
char BoolToYN(std::uint8_t flag);            // 'Y' / 'N'
std::string BoolToYesNo(std::uint8_t flag);  // "Yes" / "No"

// Number scans: leading blanks and thousand separators skipped, one leading minus
// (not for StrToWord), digits kept to 15, 31 or 16 bits after each digit, so an
// over-long number wraps.
std::int16_t StrToShortInt(std::string_view text);
std::int32_t StrToLongInt(std::string_view text);
std::uint16_t StrToWord(std::string_view text);
// As the scans, with the locale decimal separator; a second one ends the number.
double StrToFloatLoose(std::string_view text);

std::string IntToStrBlankZero(std::int32_t value);  // "" for 0
std::string IntToStrDashZero(std::int32_t value);   // "--" for 0

// The padded family: fixed-width texts; a value wider than the width is given whole.
std::string IntTo2Digits(std::int32_t value);       // modulo 100, "0" in front
std::string IntTo2DigitsSpace(std::int32_t value);  // modulo 100, blank in front
std::string IntTo3Digits(std::int32_t value);
std::string IntTo3DigitsSpace(std::int32_t value);
std::string IntTo4Digits(std::int32_t value);
std::string IntTo4DigitsSpace(std::int32_t value);
std::string IntTo5Digits(std::int32_t value);  // 0 gives five underscores
std::string IntTo5DigitsSpace(std::int32_t value);
std::string IntTo6DigitsSpace(std::int32_t value);
std::string IntTo7Digits(std::int32_t value);  // 0 gives seven underscores
std::string IntTo7DigitsSpace(std::int32_t value);
std::string IntTo8DigitsSpace(std::int32_t value);

// Small integer operations.
std::int32_t MaxInt2(std::int32_t a, std::int32_t b);
std::int32_t MinInt2(std::int32_t a, std::int32_t b);
double MaxFloat2(double a, double b);  // b when b > a, otherwise a
// low when value < low (tested first), high when value > high, otherwise value.
std::int32_t ClampInt(std::int32_t low, std::int32_t value, std::int32_t high);
// value when low <= value <= high, otherwise fallback.
std::int32_t InRangeOr(std::int32_t value, std::int32_t low, std::int32_t high,
                       std::int32_t fallback);
// The other lane of a pair: odd + 1, even - 1.
std::int32_t PairedLane(std::int32_t lane);
// Keeps a chosen item number within one bank of 40 numbers starting at base.
std::uint8_t MapIntoBankOf40(std::uint16_t selection, std::uint16_t base);
double IntToDouble(std::int32_t value);
float IntToSingle(std::int32_t value);
float WordToSingle(std::uint16_t value);

// A pair of numbers such as a bowler's national association ID: both above 0 when
// set, both 0 when not.
struct TTwoPartNumber {
  std::int32_t First = 0;
  std::int32_t Second = 0;
  bool operator==(const TTwoPartNumber&) const = default;
};

// "first-second" when both are above 0, else "". Padded: 5 and 7 digits, zero-filled.
std::string RangeText(TTwoPartNumber pair, bool padded);
// 0: read (a blank text gives 0-0); 1: rejected, pair left unchanged. The second
// number is read from at most 7 characters after the "-".
int ParseRangeText(std::string_view text, TTwoPartNumber& pair);

// "1 week", "3 weeks", "2 Teams", "0 vacancies", "2 classes."; a trailing
// . ; , ! ? or double quote of the noun stays behind the ending.
std::string CountWithNoun(std::int32_t count, std::string_view noun);

}  // namespace nrx
