#include "foundation/money.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/locale_values.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"

namespace nrx {
namespace {

// The places of the currency unit. Amounts are read and written with the same places,
// so a shown amount reads back as itself; a locale outside 0 to 5 places counts cents.
int CurrencyPlaces() {
  const int d = Locale().CurrencyDecimals;
  return d >= 0 && d <= 5 ? d : 2;
}

std::int64_t PowerOfTen(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::string MoneyText(std::int32_t amount, bool withSymbol, bool trimZeroFraction) {
  std::int64_t a = amount;
  const bool negative = a < 0;
  if (negative) a = -a;
  const int d = CurrencyPlaces();
  const std::int64_t divisor = PowerOfTen(d);
  const std::int64_t fraction = a % divisor;
  std::string out = withSymbol ? Locale().CurrencySymbol : std::string();
  if (negative) out += '-';
  out += std::to_string(a / divisor);
  if (d == 0 || (trimZeroFraction && fraction == 0)) return out;
  out += Locale().DecimalSeparator;
  const auto f = static_cast<std::int32_t>(fraction);
  switch (d) {
    case 1:
      out += std::to_string(f);
      break;
    case 2:
      out += IntTo2Digits(f);
      break;
    case 3:
      out += IntTo3Digits(f);
      break;
    default:
      out += fmt::format("{:0{}d}", f, d);
      break;
  }
  return out;
}

// ---- Number pictures ----

// A rounded absolute value as decimal digits: whole without leading zeros ("" for
// less than 1), fraction with exactly the places asked for.
struct TDecimalDigits {
  std::string whole;
  std::string fraction;
  bool IsZero() const {
    return whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  }
};

// Works from the 15 significant digits a double holds, so 0.15 rounds as the 0.15
// the user sees; halves go away from zero.
TDecimalDigits RoundDecimal(double a, int places) {
  if (!std::isfinite(a)) a = 0;
  const std::string m = fmt::format("{:.14e}", a);
  std::string digits = m.substr(0, 1) + m.substr(2, 14);
  int pointAt = std::stoi(m.substr(m.find('e') + 1)) + 1;
  if (pointAt <= 0) {
    digits.insert(0, std::size_t(1 - pointAt), '0');
    pointAt = 1;
  }
  const std::size_t keep = std::size_t(pointAt + places);
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  const bool up = digits.size() > keep && digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    std::size_t k = keep;
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(0, 1, '1');
      ++pointAt;
    } else {
      ++digits[k - 1];
    }
  }
  TDecimalDigits out;
  out.whole = digits.substr(0, std::size_t(pointAt));
  out.whole.erase(0, std::min(out.whole.find_first_not_of('0'), out.whole.size()));
  out.fraction = digits.substr(std::size_t(pointAt));
  return out;
}

struct TPictureToken {
  enum Kind { Zero, Hash, Point, Literal } kind;
  std::string text;
};

struct TSection {
  std::vector<TPictureToken> tokens;
  int wholePlaces = 0;
  int minWhole = 0;        // whole digits always shown
  int places = 0;          // fraction places
  int requiredPlaces = 0;  // fraction digits always shown
  bool grouping = false;
};

TSection ParseSection(std::string_view picture) {
  TSection s;
  bool afterPoint = false;
  int firstZero = -1;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c == '"' || c == '\'') {
      std::size_t close = picture.find(c, i + 1);
      if (close == std::string_view::npos) close = picture.size();
      s.tokens.push_back(
          {TPictureToken::Literal, std::string(picture.substr(i + 1, close - i - 1))});
      i = close;
    } else if (c == '0' || c == '#') {
      s.tokens.push_back({c == '0' ? TPictureToken::Zero : TPictureToken::Hash, {}});
      if (afterPoint) {
        ++s.places;
        if (c == '0') s.requiredPlaces = s.places;
      } else {
        if (c == '0' && firstZero < 0) firstZero = s.wholePlaces;
        ++s.wholePlaces;
      }
    } else if (c == '.') {
      if (!afterPoint) s.tokens.push_back({TPictureToken::Point, {}});
      afterPoint = true;
    } else if (c == ',') {
      if (!afterPoint) s.grouping = true;
    } else {
      s.tokens.push_back({TPictureToken::Literal, std::string(1, c)});
    }
  }
  if (firstZero >= 0) s.minWhole = s.wholePlaces - firstZero;
  return s;
}

std::string FormatSection(const TSection& s, double absValue) {
  const TDecimalDigits rounded = RoundDecimal(absValue, s.places);
  std::string whole = rounded.whole;
  if (int(whole.size()) < s.minWhole) whole.insert(0, std::size_t(s.minWhole) - whole.size(), '0');
  std::string fraction = rounded.fraction;
  while (int(fraction.size()) > s.requiredPlaces && fraction.back() == '0') fraction.pop_back();

  std::string out;
  const int length = int(whole.size());
  auto emitWhole = [&](int from, int to) {
    for (int j = from; j < to; ++j) {
      out += whole[std::size_t(j)];
      if (s.grouping && j < length - 1 && (length - 1 - j) % 3 == 0)
        out += Locale().ThousandSeparator;
    }
  };
  const int offset = length - s.wholePlaces;  // digits beyond the places go to the first
  int wholeIndex = 0;
  std::size_t fractionIndex = 0;
  bool afterPoint = false;
  for (const TPictureToken& t : s.tokens) {
    switch (t.kind) {
      case TPictureToken::Literal:
        out += t.text;
        break;
      case TPictureToken::Point:
        if (s.wholePlaces == 0) emitWhole(0, length);
        if (!fraction.empty()) out += Locale().DecimalSeparator;
        afterPoint = true;
        break;
      case TPictureToken::Zero:
      case TPictureToken::Hash:
        if (afterPoint) {
          if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
          ++fractionIndex;
        } else {
          const int j = wholeIndex + offset;
          if (wholeIndex == 0 && offset > 0) emitWhole(0, offset);
          if (j >= 0) emitWhole(j, j + 1);
          ++wholeIndex;
        }
        break;
    }
  }
  return out;
}

std::vector<std::string_view> SplitSections(std::string_view picture) {
  std::vector<std::string_view> sections;
  char quote = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(picture.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(picture.substr(start));
  return sections;
}

}  // namespace

std::int32_t RoundToInt32(double v) {
  // The default rounding mode sends halves to the even neighbour.
  if (std::isnan(v)) return 0;
  v = std::nearbyint(v);
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  if (v < lo) return std::numeric_limits<std::int32_t>::min();
  if (v > hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

std::string CentsToMoney(std::int32_t amount) {
  return MoneyText(amount, true, false);
}

std::string CentsToMoneyBlankZero(std::int32_t amount) {
  return amount == 0 ? std::string() : CentsToMoney(amount);
}

std::string CentsToMoneyTrim(std::int32_t amount) {
  return MoneyText(amount, true, true);
}

std::string CentsToDecimal(std::int32_t amount) {
  return MoneyText(amount, false, false);
}

std::string CentsToDecimalBlankZero(std::int32_t amount) {
  return amount == 0 ? std::string() : CentsToDecimal(amount);
}

namespace {

std::string WithoutCurrencySymbol(std::string_view text) {
  std::string rest(text);
  const std::string symbol = UpperCaseText(Locale().CurrencySymbol);
  if (!symbol.empty()) {
    for (;;) {
      const std::size_t at = UpperCaseText(rest).find(symbol);
      if (at == std::string::npos) break;
      rest.erase(at, symbol.size());
    }
  }
  return rest;
}

}  // namespace

std::int32_t MoneyToCents(std::string_view text) {
  return RoundToInt32(StrToFloatLoose(WithoutCurrencySymbol(text)) *
                      double(PowerOfTen(CurrencyPlaces())));
}

std::optional<std::int32_t> TypedMoneyToCents(std::string_view text) {
  const std::string rest = WithoutCurrencySymbol(text);
  const TLocaleValues& l = Locale();
  std::size_t first = rest.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const std::size_t last = rest.find_last_not_of(' ');
  if (rest[first] == '-') ++first;
  bool digit = false, separator = false;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = rest[i];
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == l.DecimalSeparator && !separator)
      separator = true;
    else if (c != l.ThousandSeparator || separator)
      return std::nullopt;
  }
  if (!digit) return std::nullopt;
  return MoneyToCents(rest);
}

std::int32_t TextToHundredths(std::string_view text) {
  return RoundToInt32(StrToFloatLoose(text) * 100.0);
}

std::string HalvesToText(std::int32_t halves) {
  std::int64_t v = halves;
  std::string out = v < 0 ? "-" : "";
  if (v < 0) v = -v;
  out += std::to_string(v / 2);
  out += Locale().DecimalSeparator;
  out += v % 2 != 0 ? '5' : '0';
  return out;
}

std::string HundredthsToText(std::int32_t hundredths, std::uint8_t digits) {
  std::int64_t v = hundredths;
  std::string out = v < 0 ? "-" : "";
  if (v < 0) v = -v;
  out += std::to_string(v / 100);
  const auto rest = static_cast<std::int32_t>(v % 100);
  if (digits == 1) {
    out += Locale().DecimalSeparator;
    out += char('0' + rest / 10);
  } else if (digits == 2) {
    out += Locale().DecimalSeparator;
    out += IntTo2Digits(rest);
  }
  return out;
}

std::string HundredthsToTextZeroAs(std::int32_t hundredths, std::uint8_t digits,
                                   std::string_view zeroText) {
  return hundredths == 0 ? std::string(zeroText) : HundredthsToText(hundredths, digits);
}

std::string FormatNumberPicture(std::string_view picture, double value) {
  const std::vector<std::string_view> sections = SplitSections(picture);
  const TSection positive = ParseSection(sections[0]);
  const double a = std::fabs(value);
  // Zero and sign are judged on the value as the first section shows it, so a small
  // negative value never prints as "-0.0".
  if (RoundDecimal(a, positive.places).IsZero()) {
    if (sections.size() >= 3 && !sections[2].empty())
      return FormatSection(ParseSection(sections[2]), 0);
    return FormatSection(positive, 0);
  }
  if (value < 0) {
    if (sections.size() >= 2 && !sections[1].empty())
      return FormatSection(ParseSection(sections[1]), a);
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    return "-" + FormatSection(positive, a);
    NRX_GCC12_STRING_COPY_END;
  }
  return FormatSection(positive, a);
}

std::string FormatHundredths(std::string_view picture, std::int32_t hundredths) {
  return FormatNumberPicture(picture, hundredths / 100.0);
}

std::string NormalizeDecimal(std::string_view text, int width, int decimals) {
  const char point = Locale().DecimalSeparator;
  std::string whole;
  std::string current;
  bool started = false;
  bool negative = false;
  bool separatorSeen = false;
  if (text.empty()) {
    whole = "0";
    current = std::string(1, point) + "000";
    separatorSeen = true;
  }
  for (const char c : text) {
    if (c == point) {
      if (separatorSeen) break;
      started = separatorSeen = true;
      whole = current;
      current = std::string(1, point);
    } else if (c == Locale().ThousandSeparator) {
      continue;
    } else if (c == ' ') {
      if (started) break;
    } else if (c == '-') {
      if (negative) break;
      negative = started = true;
    } else if (c == '0') {
      if (started) current += c;
    } else if (c >= '1' && c <= '9') {
      started = true;
      current += c;
    } else {
      break;
    }
  }
  if (!separatorSeen) {
    whole = current;
    current = std::string(1, point) + "000";
  }
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (whole.empty()) whole = "0";
  NRX_GCC12_STRING_COPY_END;
  if (negative) whole.insert(0, 1, '-');

  std::string out(std::size_t(std::max(width, 0)), ' ');
  out += whole;
  if (decimals > 0) out += (current + "000").substr(0, std::size_t(decimals) + 1);
  if (width > 0 && out.size() > std::size_t(width)) out.erase(0, out.size() - std::size_t(width));
  return out;
}

std::string FitNumberText(std::string_view text, int width, int flags, std::size_t maxLength) {
  std::string out = TrimText(text).substr(0, maxLength);
  if ((flags & 7) != 0) out = NormalizeDecimal(out, 0, (flags & 7) - 2).substr(0, maxLength);
  const std::size_t w = std::size_t(std::max(width, 0));
  if (out.size() < w) {
    if ((flags & 0x40) != 0)
      out.insert(0, w - out.size(), ' ');
    else
      out.append(w - out.size(), ' ');
  }
  if (out.size() > w) out.resize(w);
  return out;
}

std::string TrimNumberText(std::string_view text, int /*width*/, int kind) {
  std::string out = TrimText(text);
  if (kind == 1 || kind == 65) out = out.substr(0, out.find(Locale().DecimalSeparator));
  return out;
}

}  // namespace nrx
