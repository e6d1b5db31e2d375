#include "foundation/text_numbers.h"

#include <cstdlib>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/locale_values.h"

namespace nrx {

namespace {

// The scan shared by the integer parses: `mask` keeps the low bits after each digit,
// done in 32-bit unsigned arithmetic so an over-long number wraps as it always has.
std::uint32_t ScanInteger(std::string_view text, std::uint32_t mask, bool acceptMinus,
                          bool& negative) {
  const char thousand = Locale().ThousandSeparator;
  std::uint32_t value = 0;
  bool started = false;
  negative = false;
  for (char c : text) {
    if (c == thousand) continue;
    if (c == ' ') {
      if (started) break;
      continue;
    }
    if (c == '-' && acceptMinus) {
      if (started) break;
      started = true;
      negative = true;
      continue;
    }
    if (c >= '0' && c <= '9') {
      started = true;
      value = (value * 10u + static_cast<std::uint32_t>(c - '0')) & mask;
      continue;
    }
    break;
  }
  return value;
}

std::string Digits(std::int32_t value) {
  return std::to_string(value);
}

// Digits of the absolute value; safe for the most negative value.
std::string AbsDigits(std::int32_t value) {
  return std::to_string(std::llabs(static_cast<long long>(value)));
}

// The plain text with `fill` in front up to `width` characters.
std::string PadLeft(std::string text, std::size_t width, char fill) {
  if (text.size() < width) text.insert(0, width - text.size(), fill);
  return text;
}

// Zero-padded: a negative value keeps its minus sign first and zeros after it, so the
// text stays `width` wide while it fits.
std::string ZeroPadded(std::int32_t value, std::size_t width) {
  if (value >= 0) return PadLeft(Digits(value), width, '0');
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return "-" + PadLeft(AbsDigits(value), width - 1, '0');
  NRX_GCC12_STRING_COPY_END;
}

std::string BlankPadded(std::int32_t value, std::size_t width) {
  return PadLeft(Digits(value), width, ' ');
}

// The two-digit members: modulo 100, the remainder keeping the value's sign.
std::string TwoDigits(std::int32_t value, char fill) {
  const std::int32_t r = value % 100;
  if (r >= 10) return Digits(r);
  return fill + Digits(r);  // 0 to 9, and negative remainders whatever their length
}

}  // namespace

bool IsNonBlank(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\0') return true;
  return false;
}

bool IsBlank(std::string_view text) {
  for (char c : text)
    if (c != ' ') return false;
  return true;
}

std::string TrimText(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return std::string(text.substr(begin, end - begin));
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

bool IsYesChar(char c) {
  return c == 'Y' || c == 'y';
}

bool IsYesText(std::string_view text) {
  return text.size() == 1 && IsYesChar(text[0]);
}

char BoolToYN(std::uint8_t flag) {
  return flag == 1 ? 'Y' : 'N';
}

std::string BoolToYesNo(std::uint8_t flag) {
  return flag == 1 ? "Yes" : "No";
}

std::int16_t StrToShortInt(std::string_view text) {
  bool negative = false;
  const auto v = static_cast<std::int32_t>(ScanInteger(text, 0x7FFFu, true, negative));
  return static_cast<std::int16_t>(negative ? -v : v);
}

std::int32_t StrToLongInt(std::string_view text) {
  bool negative = false;
  const auto v = static_cast<std::int32_t>(ScanInteger(text, 0x7FFFFFFFu, true, negative));
  return negative ? -v : v;
}

std::uint16_t StrToWord(std::string_view text) {
  bool negative = false;
  return static_cast<std::uint16_t>(ScanInteger(text, 0xFFFFu, false, negative));
}

double StrToFloatLoose(std::string_view text) {
  const char decimal = Locale().DecimalSeparator;
  const char thousand = Locale().ThousandSeparator;
  double accumulator = 0.0;
  double divisor = 1.0;
  double whole = 0.0;
  bool started = false;
  bool negative = false;
  bool fraction = false;
  for (char c : text) {
    if (c == decimal) {
      if (fraction) break;
      started = true;
      fraction = true;
      whole = accumulator;
      accumulator = 0.0;
      continue;
    }
    if (c == thousand) continue;
    if (c == ' ') {
      if (started) break;
      continue;
    }
    if (c == '-') {
      if (started) break;
      started = true;
      negative = true;
      continue;
    }
    if (c >= '0' && c <= '9') {
      accumulator = accumulator * 10.0 + (c - '0');
      started = true;
      if (fraction) divisor *= 10.0;
      continue;
    }
    break;
  }
  const double result = whole + accumulator / divisor;
  return negative ? -result : result;
}

std::string IntToStrBlankZero(std::int32_t value) {
  return value == 0 ? "" : Digits(value);
}

std::string IntToStrDashZero(std::int32_t value) {
  return value == 0 ? "--" : Digits(value);
}

std::string IntTo2Digits(std::int32_t value) {
  return TwoDigits(value, '0');
}
std::string IntTo2DigitsSpace(std::int32_t value) {
  return TwoDigits(value, ' ');
}
std::string IntTo3Digits(std::int32_t value) {
  return ZeroPadded(value, 3);
}
std::string IntTo3DigitsSpace(std::int32_t value) {
  return BlankPadded(value, 3);
}
std::string IntTo4Digits(std::int32_t value) {
  return ZeroPadded(value, 4);
}
std::string IntTo4DigitsSpace(std::int32_t value) {
  return BlankPadded(value, 4);
}
std::string IntTo5Digits(std::int32_t value) {
  return value == 0 ? "_____" : ZeroPadded(value, 5);
}
std::string IntTo5DigitsSpace(std::int32_t value) {
  return BlankPadded(value, 5);
}
std::string IntTo6DigitsSpace(std::int32_t value) {
  return BlankPadded(value, 6);
}
std::string IntTo7Digits(std::int32_t value) {
  return value == 0 ? "_______" : ZeroPadded(value, 7);
}
std::string IntTo7DigitsSpace(std::int32_t value) {
  return BlankPadded(value, 7);
}
std::string IntTo8DigitsSpace(std::int32_t value) {
  return BlankPadded(value, 8);
}

std::int32_t MaxInt2(std::int32_t a, std::int32_t b) {
  return a > b ? a : b;
}
std::int32_t MinInt2(std::int32_t a, std::int32_t b) {
  return a < b ? a : b;
}
double MaxFloat2(double a, double b) {
  return b > a ? b : a;
}

std::int32_t ClampInt(std::int32_t low, std::int32_t value, std::int32_t high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

std::int32_t InRangeOr(std::int32_t value, std::int32_t low, std::int32_t high,
                       std::int32_t fallback) {
  return low <= value && value <= high ? value : fallback;
}

std::int32_t PairedLane(std::int32_t lane) {
  return lane % 2 != 0 ? lane + 1 : lane - 1;
}

std::uint8_t MapIntoBankOf40(std::uint16_t selection, std::uint16_t base) {
  if (base == 1) {
    const bool kept = (selection >= 1 && selection <= 40) || (selection >= 81 && selection <= 120);
    return static_cast<std::uint8_t>(kept ? selection : 1);
  }
  if (selection == 0) return static_cast<std::uint8_t>(base);
  return static_cast<std::uint8_t>((selection - 1) % 40 + base);
}

double IntToDouble(std::int32_t value) {
  return static_cast<double>(value);
}
float IntToSingle(std::int32_t value) {
  return static_cast<float>(value);
}
float WordToSingle(std::uint16_t value) {
  return static_cast<float>(value);
}

std::string RangeText(TTwoPartNumber pair, bool padded) {
  if (pair.First <= 0 || pair.Second <= 0) return "";
  if (padded) return IntTo5Digits(pair.First) + "-" + IntTo7Digits(pair.Second);
  return Digits(pair.First) + "-" + Digits(pair.Second);
}

int ParseRangeText(std::string_view text, TTwoPartNumber& pair) {
  const std::string trimmed = TrimText(text);
  const std::string_view t = trimmed;

  const std::size_t dash = t.find('-');
  if (dash == std::string_view::npos) {
    if (!t.empty()) return 1;
    pair = {};
    return 0;
  }
  const std::int32_t first = StrToLongInt(t.substr(0, dash));
  const std::int32_t second = StrToLongInt(t.substr(dash + 1, 7));
  if (first < 1 || second < 1) return 1;
  pair = {first, second};
  return 0;
}

std::string CountWithNoun(std::int32_t count, std::string_view noun) {
  std::string mark;
  if (!noun.empty()) {
    const char last = noun.back();
    if (last == '.' || last == ';' || last == ',' || last == '!' || last == '?' || last == '"') {
      mark = std::string(1, last);
      noun.remove_suffix(1);
    }
  }
  std::string text = Digits(count) + " ";
  if (count == 1) return text + std::string(noun) + mark;
  if (noun == "vacancy") return text + "vacancies" + mark;

  const unsigned char last = noun.empty() ? 0 : static_cast<unsigned char>(noun.back());
  const char* ending = last == 's' ? "es" : last == 'S' ? "ES" : last < 'A' ? "S" : "s";
  return text + std::string(noun) + ending + mark;
}

}  // namespace nrx
