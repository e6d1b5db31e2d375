// Texts that come from outside or go outside: splitting lines at tabs, semicolons and
// commas, cleaning texts of unwanted characters, edit masks, and fixed-width character
// fields of the exchange records. Nothing here reports; bad input gives its best text.
//
// A "maximum length" argument cuts the stored text to its first that many characters.
// Positions count from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/text_numbers.h"

namespace nrx {

// Splitting. Each returns the part before the first separator and leaves the line
// holding what follows it (cut to the maximum length); without a separator it returns
// the whole line and leaves the line empty.
std::string SplitAtSemicolon(std::string& line, std::size_t maxLength);
std::string SplitAtTab(std::string& line, std::size_t maxLength);
std::string SplitAtSeparator(std::string& line, std::size_t maxLength, std::string_view separator);
// The part before the first tab, or the whole line.
std::string TextBeforeTab(std::string_view line);

// The next comma-separated field, trimmed; a quoted field may hold commas (not double
// quotes, and a doubled quote is not read as one); an unclosed quote takes the rest.
std::string NextCsvFieldStr(std::string& line, std::size_t maxLength);
std::string NextCsvField(std::string& line);
// "\"" + text with each double quote doubled + "\",".
std::string CsvQuoteField(std::string_view text);

// Cleaning and comparing.
// Copies characters blank to "~"; any other: mode 0 stops there, mode 1 drops it,
// other modes write "?". With writeBack the text becomes the result, cut to maxLength.
std::string FilterPrintable(std::string& text, std::size_t maxLength, bool writeBack, int mode);
// Replaces characters outside blank.."~" and double quotes by "?", trims, cuts to
// maxLength; a text longer than maxLength becomes "size error". True when a character
// was replaced.
bool SanitizeText(std::string& text, std::size_t maxLength);
// The leading run of characters blank to "~", "?" excluded.
std::string LeadingPrintable(std::string_view text);
// Blanks, digits, "@" and letters kept (lower case made upper), the rest dropped.
std::string UpperCleanText(std::string_view text);
std::string UpperCleanTextNoBlanks(std::string_view text);
// Digits, "@" and letters kept; each run of blanks and underscores becomes one "_"
// (one blank for CollapseBlanks); the rest dropped.
std::string UnderscoreText(std::string_view text);
std::string CollapseBlanks(std::string_view text);
// One blank between words, a blank after each "." and "," and none before them.
std::string NormalizeSpacing(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);
// Each without trailing blanks, A-Z case ignored: negative when second sorts before
// first, 0 when equal, positive otherwise.
int CompareTrimmedText(std::string_view first, std::string_view second);
// Removes count characters from position and returns them; the text keeps the rest,
// cut to maxLength.
std::string CutText(std::string& text, std::size_t maxLength, std::size_t position,
                    std::size_t count);
std::string ReplaceChar(std::string_view text, char oldChar, char newChar);

// Edit masks: a layout up to the first ";" where letters and digits are input places,
// "\" is dropped, other characters are literals (the phone mask "\(999\)999\-9999;0;_").
// The layout as the user sees it: no backslashes or underscores, trimmed.
std::string MaskTemplateText(std::string_view mask);
// The raw text poured into the input places, "_" where it runs out or holds a blank.
std::string FormatWithMask(std::string_view mask, std::string_view raw);
// The other way: the characters of a masked text that stand in the input places ("_"
// a blank), without trailing blanks: "(555)123-4567" gives "5551234567".
std::string MaskInputText(std::string_view mask, std::string_view shown);

// Fields of n + 1 characters (highest index n) that a text fills or ends with a NUL.
// The span must hold at least n + 1 bytes.
void StrToFixedZero(std::span<std::uint8_t> field, std::size_t n, std::string_view text);
void StrToFixedBlank(std::span<std::uint8_t> field, std::size_t n, std::string_view text);
std::string FixedToStr(std::span<const std::uint8_t> field, std::size_t n, std::size_t maxLength);
std::string ArrayToStr(std::span<const std::uint8_t> field, std::size_t n);
std::int16_t FixedToShortInt(std::span<const std::uint8_t> field, std::size_t n);

// Fields of exactly n blank-padded characters. The span must hold at least n bytes.
void StrToField(std::span<std::uint8_t> field, std::string_view text, std::size_t n);
// At most mostChars (never more than n) characters of the trimmed text.
void StrToFieldMax(std::span<std::uint8_t> field, std::string_view text, std::size_t mostChars,
                   std::size_t n);
char IntToField1(std::int32_t value);
std::string IntToField2(std::int32_t value);  // two characters
std::string IntToField4(std::int32_t value);  // four characters
// The first 3, 5, 6 or 8 characters of the blank-padded text, into the field.
void IntToField3(std::int32_t value, std::span<std::uint8_t> field);
void IntToField5(std::int32_t value, std::span<std::uint8_t> field);
void IntToField6(std::int32_t value, std::span<std::uint8_t> field);
void IntToField8(std::int32_t value, std::span<std::uint8_t> field);
// StrToLongInt of the first 2, 3, 4, 6 or 8 characters.
std::int32_t FieldToInt2(std::span<const std::uint8_t> field);
std::int32_t FieldToInt3(std::span<const std::uint8_t> field);
std::int32_t FieldToInt4(std::span<const std::uint8_t> field);
std::int32_t FieldToInt6(std::span<const std::uint8_t> field);
std::int32_t FieldToInt8(std::span<const std::uint8_t> field);
// The two-character code of an item of the scoring export's choice list; "NN" for
// an unknown item.
std::string TypeToField2(std::int32_t item);

}  // namespace nrx
