#include "foundation/money.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "foundation/locale_values.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using MoneyTest = test::PortsTest;

TEST_F(MoneyTest, AmountsAsText) {
  struct Case {
    int decimals;
    const char* symbol;
    char point;
    std::int32_t amount;
    const char* money;
    const char* trimmed;
    const char* decimal;
  } cases[] = {
      {2, "$", '.', 5, "$0.05", "$0.05", "0.05"},
      {2, "$", '.', -1234, "$-12.34", "$-12.34", "-12.34"},
      {2, "$", '.', 100, "$1.00", "$1", "1.00"},
      {2, "$", '.', 1200, "$12.00", "$12", "12.00"},
      {2, "$", '.', 1205, "$12.05", "$12.05", "12.05"},
      {2, "$", '.', -1, "$-0.01", "$-0.01", "-0.01"},
      {2, "$", '.', 0, "$0.00", "$0", "0.00"},
      {2, "$", '.', std::numeric_limits<std::int32_t>::min(), "$-21474836.48", "$-21474836.48",
       "-21474836.48"},
      {0, "$", '.', 1234, "$1234", "$1234", "1234"},
      {1, "$", '.', 1234, "$123.4", "$123.4", "123.4"},
      {3, "$", '.', 1234, "$1.234", "$1.234", "1.234"},
      {3, "$", '.', 5, "$0.005", "$0.005", "0.005"},
      {3, "$", '.', -3000, "$-3.000", "$-3", "-3.000"},
      {5, "$", '.', 123456, "$1.23456", "$1.23456", "1.23456"},
      {2, "kr", ',', 995, "kr9,95", "kr9,95", "9,95"},
      {7, "$", '.', 150, "$1.50", "$1.50", "1.50"},  // unusual places count cents
  };
  for (const Case& c : cases) {
    Locale().CurrencyDecimals = c.decimals;
    Locale().CurrencySymbol = c.symbol;
    Locale().DecimalSeparator = c.point;
    const std::string name = std::to_string(c.amount) + " with " + std::to_string(c.decimals);
    EXPECT_EQ(c.money, CentsToMoney(c.amount)) << name;
    EXPECT_EQ(c.trimmed, CentsToMoneyTrim(c.amount)) << name;
    EXPECT_EQ(c.decimal, CentsToDecimal(c.amount)) << name;
    EXPECT_EQ(c.amount == 0 ? "" : c.money, CentsToMoneyBlankZero(c.amount)) << name;
    EXPECT_EQ(c.amount == 0 ? "" : c.decimal, CentsToDecimalBlankZero(c.amount)) << name;
  }
}

TEST_F(MoneyTest, TypedAmountsReadBack) {
  struct Case {
    int decimals;
    const char* symbol;
    const char* text;
    std::int32_t cents;
  } cases[] = {
      {2, "$", "$1,234.56", 123456},
      {2, "$", "1.005", 100},  // just below 100.5 in a double
      {2, "$", "", 0},
      {2, "$", "abc", 0},
      {2, "$", "-$5.25", -525},
      {2, "$", "$-5.25", -525},
      {2, "$", " $ 12 ", 1200},
      {2, "kr", "KR 12.50", 1250},
      {2, "kr", "12kR", 1200},
      {2, "ab", "aabb1", 100},  // removing one symbol can join another
      {0, "$", "2.5", 2},       // halves to the even neighbour
      {0, "$", "3.5", 4},
      {3, "$", "1.2345678", 1235},
      {7, "$", "1.5", 150},
      {2, "$", "99999999999", std::numeric_limits<std::int32_t>::max()},
  };
  for (const Case& c : cases) {
    Locale().CurrencyDecimals = c.decimals;
    Locale().CurrencySymbol = c.symbol;
    EXPECT_EQ(c.cents, MoneyToCents(c.text)) << '"' << c.text << "\" with " << c.decimals;
  }
}

// What a money field takes as an amount, and what it refuses as none.
TEST_F(MoneyTest, TypedAmountsOrNone) {
  using Cents = std::optional<std::int32_t>;
  struct Case {
    char point, thousands;
    const char* text;
    Cents cents;
  } cases[] = {
      {'.', ',', "$1,234.56", 123456},
      {'.', ',', "  ", 0},
      {'.', ',', "-$5.25", -525},
      {'.', ',', " $ 12 ", 1200},
      {'.', ',', ".5", 50},
      {'.', ',', "99999999999", std::numeric_limits<std::int32_t>::max()},
      {'.', ',', "abc", std::nullopt},
      {'.', ',', "15.0o", std::nullopt},
      {'.', ',', "1.2.3", std::nullopt},
      {'.', ',', "5-", std::nullopt},
      {'.', ',', "--5", std::nullopt},
      {'.', ',', "- 5", std::nullopt},
      {'.', ',', "1 000", std::nullopt},
      {'.', ',', "1.000,5", std::nullopt},
      {'.', ',', "-", std::nullopt},
      {'.', ',', "$", 0},
      {',', '.', "1.234,56", 123456},
      {',', '.', "1,5", 150},
      {',', '.', "1,2,3", std::nullopt},
  };
  for (const Case& c : cases) {
    Locale().DecimalSeparator = c.point;
    Locale().ThousandSeparator = c.thousands;
    EXPECT_EQ(c.cents, TypedMoneyToCents(c.text)) << '"' << c.text << '"';
  }
}

TEST_F(MoneyTest, TextToHundredths) {
  struct Case {
    const char* text;
    std::int32_t hundredths;
  } cases[] = {{"189.25", 18925}, {".5", 50}, {"-.5", -50}, {"12,345.678", 1234568}, {"x", 0}};
  for (const Case& c : cases) EXPECT_EQ(c.hundredths, TextToHundredths(c.text)) << c.text;
}

TEST_F(MoneyTest, HalvesAndHundredthsAsText) {
  struct Halves {
    std::int32_t v;
    const char* text;
  } halves[] = {{7, "3.5"}, {-3, "-1.5"}, {0, "0.0"}, {1, "0.5"}, {-1, "-0.5"}, {40, "20.0"}};
  for (const Halves& c : halves) EXPECT_EQ(c.text, HalvesToText(c.v)) << c.v;

  struct Hundredths {
    std::int32_t v;
    std::uint8_t digits;
    const char* text;
  } hundredths[] = {
      {18925, 1, "189.2"}, {18999, 1, "189.9"}, {18925, 2, "189.25"}, {18925, 0, "189"},
      {18925, 3, "189"},   {-5, 2, "-0.05"},    {-5, 1, "-0.0"},      {-5, 0, "-0"},
      {7, 2, "0.07"},      {0, 2, "0.00"},
  };
  for (const Hundredths& c : hundredths)
    EXPECT_EQ(c.text, HundredthsToText(c.v, c.digits)) << c.v << " digits " << int(c.digits);

  EXPECT_EQ("--", HundredthsToTextZeroAs(0, 2, "--"));
  EXPECT_EQ("0.05", HundredthsToTextZeroAs(5, 2, "--"));
}

TEST_F(MoneyTest, NumberPictures) {
  struct Case {
    const char* picture;
    std::int32_t hundredths;
    const char* text;
  } cases[] = {
      {"#0.0", 18925, "189.3"},  // halves away from zero
      {"#0.0", -18925, "-189.3"},
      {"#0.0", 15, "0.2"},
      {"#0.0", -4, "0.0"},  // rounds to zero: no minus sign
      {"#0.0", 0, "0.0"},
      {"#0.0;;#", 0, ""},
      {"#0.0;;#", 250, "2.5"},
      {"#0.0;;0.0", 0, "0.0"},
      {"#0.0;;#0.0", -250, "-2.5"},
      {"0.#", 100, "1"},
      {"0.#", 125, "1.3"},
      {"#0.#", 0, "0"},
      {"#0.#", 99999, "1000"},
      {"#", 0, ""},
      {"000", 500, "005"},
      {"#,##0.00", 123456789, "1,234,567.89"},
      {"#,##0", 99900, "999"},
      {"0.0;(0.0)", -250, "(2.5)"},
      {"'avg' 0.0", 18925, "avg 189.3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, FormatHundredths(c.picture, c.hundredths))
        << c.picture << " " << c.hundredths;

  Locale().DecimalSeparator = ',';
  Locale().ThousandSeparator = '.';
  EXPECT_EQ("1.234,5", FormatHundredths("#,##0.0", 123450));
}

TEST_F(MoneyTest, NormalizeDecimal) {
  struct Case {
    const char* text;
    int width, decimals;
    const char* result;
  } cases[] = {
      {"1,234.5", 8, 2, " 1234.50"},
      {"abc", 0, 2, "0.00"},
      {"0.5", 0, 2, "0.50"},
      {"12-", 0, 0, "-12"},
      {"007", 3, 0, "  7"},
      {"", 5, 2, " 0.00"},
      {"1234567.891", 6, 2, "567.89"},  // leading digits cut off
      {"1.2.3", 0, 2, "1.20"},
      {"1.23456", 0, 5, "1.23456"},
      {"1.23456", 0, 2, "1.23"},
      {"1.2", 0, 5, "1.2000"},  // the typed digit and three filling zeros
      {"  12 34", 0, 0, "12"},
      {"--5", 0, 0, "-0"},
      {"-0.05", 0, 1, "-0.0"},
      {"1.999", 0, 2, "1.99"},  // cut, not rounded
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.result, NormalizeDecimal(c.text, c.width, c.decimals))
        << '"' << c.text << "\" " << c.width << " " << c.decimals;
}

TEST_F(MoneyTest, FitNumberTextAndTrimNumberText) {
  struct Fit {
    const char* text;
    int width, flags;
    std::size_t maxLength;
    const char* result;
  } fits[] = {
      {"12.5", 6, 4 | 0x40, 30, " 12.50"}, {"12.5", 6, 4, 30, "12.50 "},
      {"12.5", 3, 0, 30, "12."},           {"  7.9 ", 4, 1 | 0x40, 30, "   7"},
      {"12.5", 6, 2, 30, "12    "},        {"1.5", 8, 7 | 0x40, 30, "  1.5000"},
      {"123456", 8, 0, 4, "1234    "},
  };
  for (const Fit& c : fits)
    EXPECT_EQ(c.result, FitNumberText(c.text, c.width, c.flags, c.maxLength))
        << '"' << c.text << "\" " << c.width << " " << c.flags;

  struct Trim {
    const char* text;
    int kind;
    const char* result;
  } trims[] = {{" 12.50 ", 1, "12"}, {"12.50", 65, "12"}, {" 12.50", 2, "12.50"}, {"12", 1, "12"}};
  for (const Trim& c : trims)
    EXPECT_EQ(c.result, TrimNumberText(c.text, 0, c.kind)) << '"' << c.text << "\" " << c.kind;
}

}  // namespace
}  // namespace nrx
