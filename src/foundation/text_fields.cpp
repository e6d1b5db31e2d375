#include "foundation/text_fields.h"

#include <algorithm>
#include <stdexcept>

namespace nrx {

namespace {

bool IsBlankOrControl(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}
bool IsPrintable(char c) {
  return c >= ' ' && c <= '~';
}
bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Cut(std::string_view text, std::size_t maxLength) {
  return std::string(text.substr(0, maxLength));
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return "";
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

std::string SplitAt(std::string& line, std::size_t maxLength, std::string_view separator) {
  const std::size_t at = separator.empty() ? std::string::npos : line.find(separator);
  if (at == std::string::npos) {
    std::string part = std::move(line);
    line.clear();
    return part;
  }
  std::string part = line.substr(0, at);
  line = Cut(std::string_view(line).substr(at + separator.size()), maxLength);
  return part;
}

std::string NextCsv(std::string& line) {
  std::string field;
  if (line.empty()) return field;
  if (line[0] == '"') {
    const std::size_t close = line.find('"', 1);
    if (close == std::string::npos) {
      // An unclosed quote takes the rest of the line rather than losing it.
      field = line.substr(1);
      line.clear();
    } else {
      field = line.substr(1, close - 1);
      line.erase(0, std::min(line.size(), close + 2));  // the closing quote and its comma
    }
  } else {
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) {
      field = std::move(line);
      line.clear();
    } else {
      field = line.substr(0, comma);
      line.erase(0, comma + 1);
    }
  }
  return TrimText(field);
}

// UpperCleanText and its relatives: blanks trimmed, then letters, digits and "@"
// kept; each run of blanks and underscores (characters dropped inside it do not end
// it) becomes `runText`, or is dropped when runText is 0.
std::string CleanText(std::string_view text, bool upper, bool underscoreInRun, char runText) {
  const std::string trimmed = TrimBlanks(text);
  std::string out;
  bool inRun = false;
  for (char c : trimmed) {
    if (c == ' ' || (underscoreInRun && c == '_')) {
      if (!inRun && runText != 0) out += runText;
      inRun = true;
    } else if (IsAsciiLetter(c) || IsDigit(c) || c == '@') {
      out += upper ? UpperAscii(c) : c;
      inRun = false;
    }
  }
  return out;
}

void CheckField(std::span<const std::uint8_t> field, std::size_t size) {
  if (field.size() < size) throw std::out_of_range("field shorter than its width");
}

std::string FieldText(std::span<const std::uint8_t> field, std::size_t count) {
  CheckField(field, count);
  return std::string(reinterpret_cast<const char*>(field.data()), count);
}

void WriteFirst(std::span<std::uint8_t> field, std::string_view text, std::size_t count) {
  CheckField(field, count);
  std::copy_n(text.begin(), count, field.begin());
}

}  // namespace

std::string SplitAtSemicolon(std::string& line, std::size_t maxLength) {
  return SplitAt(line, maxLength, ";");
}

std::string SplitAtTab(std::string& line, std::size_t maxLength) {
  return SplitAt(line, maxLength, "\t");
}

std::string SplitAtSeparator(std::string& line, std::size_t maxLength, std::string_view separator) {
  return SplitAt(line, maxLength, separator);
}

std::string TextBeforeTab(std::string_view line) {
  return std::string(line.substr(0, line.find('\t')));
}

std::string NextCsvFieldStr(std::string& line, std::size_t maxLength) {
  std::string field = NextCsv(line);
  line = Cut(line, maxLength);
  return field;
}

std::string NextCsvField(std::string& line) {
  return NextCsv(line);
}

std::string CsvQuoteField(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  out += "\",";
  return out;
}

std::string FilterPrintable(std::string& text, std::size_t maxLength, bool writeBack, int mode) {
  std::string out;
  for (char c : text) {
    if (IsPrintable(c))
      out += c;
    else if (mode == 0)
      break;
    else if (mode != 1)
      out += '?';
  }
  out = Cut(out, maxLength);
  if (writeBack) text = out;
  return out;
}

bool SanitizeText(std::string& text, std::size_t maxLength) {
  if (text.size() > maxLength) text = "size error";
  bool replaced = false;
  for (char& c : text) {
    if (!IsPrintable(c) || c == '"') {
      c = '?';
      replaced = true;
    }
  }
  text = Cut(TrimText(text), maxLength);
  return replaced;
}

std::string LeadingPrintable(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsPrintable(text[n]) && text[n] != '?') ++n;
  return std::string(text.substr(0, n));
}

std::string UpperCleanText(std::string_view text) {
  return CleanText(text, true, false, ' ');
}

std::string UpperCleanTextNoBlanks(std::string_view text) {
  return CleanText(text, true, false, 0);
}

std::string UnderscoreText(std::string_view text) {
  return CleanText(text, false, true, '_');
}

std::string CollapseBlanks(std::string_view text) {
  return CleanText(text, false, true, ' ');
}

std::string NormalizeSpacing(std::string_view text) {
  std::string out;
  bool afterBlank = true;
  for (char c : text) {
    if (c == ' ') {
      if (!afterBlank) out += ' ';
      afterBlank = true;
    } else if (c == '.' || c == ',') {
      if (afterBlank && !out.empty() && out.back() == ' ') out.pop_back();  // none before it
      out += c;
      out += ' ';
      afterBlank = true;
    } else {
      out += c;
      afterBlank = false;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string TrimTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

int CompareTrimmedText(std::string_view first, std::string_view second) {
  const std::string a = TrimTrailingBlanks(first);
  const std::string b = TrimTrailingBlanks(second);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(UpperAscii(a[i]));
    const auto cb = static_cast<unsigned char>(UpperAscii(b[i]));
    if (ca != cb) return cb < ca ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return b.size() < a.size() ? -1 : 1;
}

std::string CutText(std::string& text, std::size_t maxLength, std::size_t position,
                    std::size_t count) {
  std::string piece;
  if (position < text.size()) {
    piece = text.substr(position, count);
    text.erase(position, count);
  }
  text = Cut(text, maxLength);
  return piece;
}

std::string ReplaceChar(std::string_view text, char oldChar, char newChar) {
  std::string out(text);
  std::replace(out.begin(), out.end(), oldChar, newChar);
  return out;
}

std::string MaskTemplateText(std::string_view mask) {
  std::string out;
  for (char c : mask.substr(0, mask.find(';')))
    if (c != '\\' && c != '_') out += c;
  return TrimText(out);
}

std::string FormatWithMask(std::string_view mask, std::string_view raw) {
  std::string layout(mask);
  SanitizeText(layout, 255);
  layout.resize(std::min(layout.size(), layout.find(';')));
  std::string out;
  std::size_t next = 0;
  for (char c : layout) {
    if (c == '\\') continue;
    if (IsAsciiLetter(c) || IsDigit(c)) {
      char r = next < raw.size() ? raw[next++] : '_';
      if (r == ' ' || r == '\0') r = '_';
      out += r;
    } else {
      out += c;
    }
  }
  return TrimText(out);
}

std::string MaskInputText(std::string_view mask, std::string_view shown) {
  std::string layout(mask);
  SanitizeText(layout, 255);
  layout.resize(std::min(layout.size(), layout.find(';')));
  std::string out;
  std::size_t at = 0;
  for (char c : layout) {
    if (c == '\\') continue;
    if (at >= shown.size()) break;
    const char s = shown[at++];
    if (IsAsciiLetter(c) || IsDigit(c)) out += s == '_' ? ' ' : s;
  }
  return TrimTrailingBlanks(out);
}

void StrToFixedZero(std::span<std::uint8_t> field, std::size_t n, std::string_view text) {
  CheckField(field, n + 1);
  const std::string t = Cut(TrimText(text), n + 1);
  std::fill_n(field.begin(), n + 1, std::uint8_t{0});
  std::copy(t.begin(), t.end(), field.begin());
}

void StrToFixedBlank(std::span<std::uint8_t> field, std::size_t n, std::string_view text) {
  CheckField(field, n + 1);
  const std::string t = Cut(TrimText(text), n + 1);
  std::fill_n(field.begin(), n + 1, std::uint8_t{' '});
  for (std::size_t i = 0; i < t.size(); ++i)
    field[i] = IsBlankOrControl(t[i]) ? std::uint8_t{' '} : static_cast<std::uint8_t>(t[i]);
}

std::string FixedToStr(std::span<const std::uint8_t> field, std::size_t n, std::size_t maxLength) {
  const std::string all = FieldText(field, n + 1);
  return Cut(TrimText(all.substr(0, all.find('\0'))), maxLength);
}

std::string ArrayToStr(std::span<const std::uint8_t> field, std::size_t n) {
  return FixedToStr(field, n, 255);
}

std::int16_t FixedToShortInt(std::span<const std::uint8_t> field, std::size_t n) {
  return StrToShortInt(FixedToStr(field, n, 255));
}

void StrToField(std::span<std::uint8_t> field, std::string_view text, std::size_t n) {
  CheckField(field, n);
  const std::string t = Cut(TrimText(text), n);
  std::fill_n(field.begin(), n, std::uint8_t{' '});
  std::copy(t.begin(), t.end(), field.begin());
}

void StrToFieldMax(std::span<std::uint8_t> field, std::string_view text, std::size_t mostChars,
                   std::size_t n) {
  CheckField(field, n);
  const std::string t = Cut(TrimText(text), std::min(mostChars, n));
  std::fill_n(field.begin(), n, std::uint8_t{' '});
  for (std::size_t i = 0; i < t.size(); ++i)
    if (!IsBlankOrControl(t[i])) field[i] = static_cast<std::uint8_t>(t[i]);
}

char IntToField1(std::int32_t value) {
  return std::to_string(value)[0];
}

std::string IntToField2(std::int32_t value) {
  return IntTo2DigitsSpace(value).substr(0, 2);
}

std::string IntToField4(std::int32_t value) {
  return IntTo4DigitsSpace(value).substr(0, 4);
}

void IntToField3(std::int32_t value, std::span<std::uint8_t> field) {
  WriteFirst(field, IntTo3DigitsSpace(value), 3);
}

void IntToField5(std::int32_t value, std::span<std::uint8_t> field) {
  WriteFirst(field, IntTo5DigitsSpace(value), 5);
}

void IntToField6(std::int32_t value, std::span<std::uint8_t> field) {
  WriteFirst(field, IntTo6DigitsSpace(value), 6);
}

void IntToField8(std::int32_t value, std::span<std::uint8_t> field) {
  WriteFirst(field, IntTo8DigitsSpace(value), 8);
}

std::int32_t FieldToInt2(std::span<const std::uint8_t> field) {
  return StrToLongInt(FieldText(field, 2));
}
std::int32_t FieldToInt3(std::span<const std::uint8_t> field) {
  return StrToLongInt(FieldText(field, 3));
}
std::int32_t FieldToInt4(std::span<const std::uint8_t> field) {
  return StrToLongInt(FieldText(field, 4));
}
std::int32_t FieldToInt6(std::span<const std::uint8_t> field) {
  return StrToLongInt(FieldText(field, 6));
}
std::int32_t FieldToInt8(std::span<const std::uint8_t> field) {
  return StrToLongInt(FieldText(field, 8));
}

std::string TypeToField2(std::int32_t item) {
  static constexpr const char* kCodes[] = {"YY", "A1", "A2", "A3", "A5", "A9", " 1",
                                           " 2", " 3", " 5", "10", "15", "20", "30"};
  if (item < 1 || item > 14) return "NN";
  return kCodes[item - 1];
}

}  // namespace nrx
