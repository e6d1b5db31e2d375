// Money, averages and points are integers everywhere: money in the smallest unit of
// the locale's currency (Locale().CurrencyDecimals places), averages in hundredths,
// half points in halves. These turn them into display text, read typed text back,
// and reshape typed decimal numbers into report columns. Nothing here reports: a text
// that is not a number reads as 0 (TypedMoneyToCents tells it apart).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nrx {

// Nearest integer, halves to the even neighbour, held to the 32-bit range (NaN is 0).
std::int32_t RoundToInt32(double value);

// Currency symbol, "-" when negative, the whole part, the decimal separator and the
// fraction digits: $-12.34.
std::string CentsToMoney(std::int32_t amount);
std::string CentsToMoneyBlankZero(std::int32_t amount);  // "" for 0
std::string CentsToMoneyTrim(std::int32_t amount);       // $12, not $12.00
std::string CentsToDecimal(std::int32_t amount);         // no currency symbol
std::string CentsToDecimalBlankZero(std::int32_t amount);

// The currency symbol (any letter case) and thousand separators are ignored; the
// number is rounded to the currency unit, halves to the even neighbour.
std::int32_t MoneyToCents(std::string_view text);
// A typed amount as MoneyToCents reads it (held to the 32-bit range), or nothing when
// the text is not one: anything but blanks, the currency symbol, a leading minus,
// digits, thousand separators and one decimal separator, or no digit at all. Blank is 0.
std::optional<std::int32_t> TypedMoneyToCents(std::string_view text);
std::int32_t TextToHundredths(std::string_view text);

// 7 gives 3.5, -3 gives -1.5.
std::string HalvesToText(std::int32_t halves);
// digits 1: the tenths digit (cut, not rounded); 2: two digits; other: the whole part.
std::string HundredthsToText(std::int32_t hundredths, std::uint8_t digits);
std::string HundredthsToTextZeroAs(std::int32_t hundredths, std::uint8_t digits,
                                   std::string_view zeroText);

// A number by a picture: "0" a digit always shown, "#" a digit shown when significant,
// "." the decimal separator, "," thousand separators, quoted text as it stands; up to
// three ";"-separated sections for positive, negative and zero values, an empty one
// falling back to the first. Rounded to the picture's places, halves away from zero.
std::string FormatNumberPicture(std::string_view picture, double value);
// The hundredths as a value by a picture ("#0.0", "#0.0;;#", ...).
std::string FormatHundredths(std::string_view picture, std::int32_t hundredths);

// A typed number rewritten with a fixed number of decimals (cut, not rounded) and
// right-aligned in width characters, losing leading characters that do not fit;
// width 0 neither pads nor cuts. No thousand separators are written.
std::string NormalizeDecimal(std::string_view text, int width, int decimals);
// Fits a value into a report column: flags & 7 (when not 0) rewrites it with
// (flags & 7) - 2 decimals; flags & 0x40 right-aligns it. Cut to width when longer.
std::string FitNumberText(std::string_view text, int width, int flags, std::size_t maxLength);
// Trimmed; kinds 1 and 65 (integer columns) cut it before the decimal separator.
std::string TrimNumberText(std::string_view text, int width, int kind);

}  // namespace nrx
