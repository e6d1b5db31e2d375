#include "foundation/text_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/locale_values.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

using namespace std::string_literals;

// Fresh United States locale values for every case.
class TextNumbers : public test::PortsTest {};

TEST_F(TextNumbers, BlankTestsTreatNulAsNeitherBlankNorText) {
  struct Case {
    std::string text;
    bool blank;
    bool nonBlank;
  };
  const Case cases[] = {
      {"", true, false},       {"   ", true, false}, {"\0\0"s, false, false},
      {" \0 "s, false, false}, {" a ", false, true}, {"\0x"s, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(c.blank, IsBlank(c.text));
    EXPECT_EQ(c.nonBlank, IsNonBlank(c.text));
  }
}

TEST_F(TextNumbers, TrimBlanksKeepsTabsWhereTrimTextDropsThem) {
  EXPECT_EQ("a b", TrimBlanks("  a b  "));
  EXPECT_EQ("", TrimBlanks("   "));
  EXPECT_EQ("\ta\t", TrimBlanks(" \ta\t "));
  EXPECT_EQ("a", TrimText(" \ta\t "));
}

TEST_F(TextNumbers, YesMeansExactlyOneOrOneLetter) {
  EXPECT_EQ('Y', BoolToYN(1));
  EXPECT_EQ('N', BoolToYN(2));
  EXPECT_EQ('N', BoolToYN(0));
  EXPECT_EQ("Yes", BoolToYesNo(1));
  EXPECT_EQ("No", BoolToYesNo(255));
  EXPECT_TRUE(IsYesText("y"));
  EXPECT_FALSE(IsYesText("Yes"));
  EXPECT_FALSE(IsYesText(""));
  EXPECT_TRUE(IsYesChar('Y'));
  EXPECT_FALSE(IsYesChar('N'));
}

TEST_F(TextNumbers, IntegerScansSkipSeparatorsStopEarlyAndWrapAtTheirBits) {
  struct Case {
    std::string text;
    std::int16_t shortValue;
    std::int32_t longValue;
    std::uint16_t wordValue;
  };
  const Case cases[] = {
      {"1,234", 1234, 1234, 1234},
      {"  12 34", 12, 12, 12},
      {"-7", -7, -7, 0},
      {"12-3", 12, 12, 12},
      {"-", 0, 0, 0},
      {"--5", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"", 0, 0, 0},
      {"1.5", 1, 1, 1},
      {"-,5", -5, -5, 0},
      {"32767", 32767, 32767, 32767},
      {"32768", 0, 32768, 32768},
      {"99999", 1695, 99999, 34463},
      {"40000", 7232, 40000, 40000},
      {"65536", 0, 65536, 0},
      {"-2147483647", -32767, -2147483647, 0},
      {"2,1,4,7,4,8,3,6,4,7", 32767, 2147483647, 65535},
      {"2147483648", 0, 0, 0},
      {"7x", 7, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.shortValue, StrToShortInt(c.text));
    EXPECT_EQ(c.longValue, StrToLongInt(c.text));
    EXPECT_EQ(c.wordValue, StrToWord(c.text));
  }
}

TEST_F(TextNumbers, FloatScanReadsTheLocaleDecimalSeparator) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"", 0.0},      {"12a", 12.0},         {",", 0.0},           {".5", 0.5},   {"-.5", -0.5},
      {"1.2.3", 1.2}, {"1,234.25", 1234.25}, {"  -3.75 x", -3.75}, {"1 .5", 1.0}, {"5-", 5.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(c.value, StrToFloatLoose(c.text));
  }
}

TEST_F(TextNumbers, ScansFollowOtherRegionalSeparators) {
  Locale().ThousandSeparator = '.';
  Locale().DecimalSeparator = ',';
  EXPECT_EQ(1234, StrToLongInt("1.234"));
  EXPECT_EQ(1, StrToLongInt("1,5"));
  EXPECT_DOUBLE_EQ(1234.5, StrToFloatLoose("1.234,5"));
}

TEST_F(TextNumbers, FixedWidthTexts) {
  using Fn = std::string (*)(std::int32_t);
  struct Case {
    const char* name;
    Fn fn;
    std::int32_t value;
    std::string text;
  };
  const Case cases[] = {
      {"BlankZero", IntToStrBlankZero, 0, ""},
      {"BlankZero", IntToStrBlankZero, -12, "-12"},
      {"DashZero", IntToStrDashZero, 0, "--"},
      {"DashZero", IntToStrDashZero, 7, "7"},
      {"2Digits", IntTo2Digits, 0, "00"},
      {"2Digits", IntTo2Digits, 7, "07"},
      {"2Digits", IntTo2Digits, 123, "23"},
      {"2Digits", IntTo2Digits, 100, "00"},
      {"2Digits", IntTo2Digits, -5, "0-5"},
      {"2Digits", IntTo2Digits, -145, "0-45"},
      {"2DigitsSpace", IntTo2DigitsSpace, 0, " 0"},
      {"2DigitsSpace", IntTo2DigitsSpace, 5, " 5"},
      {"2DigitsSpace", IntTo2DigitsSpace, 200, " 0"},
      {"2DigitsSpace", IntTo2DigitsSpace, -5, " -5"},
      {"3Digits", IntTo3Digits, 0, "000"},
      {"3Digits", IntTo3Digits, 7, "007"},
      {"3Digits", IntTo3Digits, 42, "042"},
      {"3Digits", IntTo3Digits, 100, "100"},
      {"3Digits", IntTo3Digits, 1234, "1234"},
      {"3Digits", IntTo3Digits, -7, "-07"},
      {"3Digits", IntTo3Digits, -42, "-42"},
      {"3Digits", IntTo3Digits, -123, "-123"},
      {"3DigitsSpace", IntTo3DigitsSpace, 0, "  0"},
      {"3DigitsSpace", IntTo3DigitsSpace, 42, " 42"},
      {"3DigitsSpace", IntTo3DigitsSpace, -5, " -5"},
      {"3DigitsSpace", IntTo3DigitsSpace, -42, "-42"},
      {"4Digits", IntTo4Digits, 0, "0000"},
      {"4Digits", IntTo4Digits, 42, "0042"},
      {"4Digits", IntTo4Digits, -5, "-005"},
      {"4Digits", IntTo4Digits, -123, "-123"},
      {"4DigitsSpace", IntTo4DigitsSpace, 0, "   0"},
      {"4DigitsSpace", IntTo4DigitsSpace, 5, "   5"},
      {"4DigitsSpace", IntTo4DigitsSpace, 12345, "12345"},
      {"4DigitsSpace", IntTo4DigitsSpace, -5, "  -5"},
      {"4DigitsSpace", IntTo4DigitsSpace, -123, "-123"},
      {"5Digits", IntTo5Digits, 0, "_____"},
      {"5Digits", IntTo5Digits, 123, "00123"},
      {"5Digits", IntTo5Digits, -12, "-0012"},
      {"5DigitsSpace", IntTo5DigitsSpace, 0, "    0"},
      {"5DigitsSpace", IntTo5DigitsSpace, -12, "  -12"},
      {"6DigitsSpace", IntTo6DigitsSpace, 0, "     0"},
      {"6DigitsSpace", IntTo6DigitsSpace, 1234567, "1234567"},
      {"7Digits", IntTo7Digits, 0, "_______"},
      {"7Digits", IntTo7Digits, 45, "0000045"},
      {"7DigitsSpace", IntTo7DigitsSpace, 0, "      0"},
      {"8DigitsSpace", IntTo8DigitsSpace, 0, "       0"},
      {"8DigitsSpace", IntTo8DigitsSpace, -2147483647 - 1, "-2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.value));
    EXPECT_EQ(c.text, c.fn(c.value));
  }
}

TEST_F(TextNumbers, SmallIntegerOperations) {
  struct Clamp {
    std::int32_t low, value, high, result;
  };
  for (const Clamp& c :
       {Clamp{1, 0, 5, 1}, Clamp{1, 9, 5, 5}, Clamp{1, 3, 5, 3}, Clamp{5, 3, 1, 5}}) {
    SCOPED_TRACE(testing::Message()
                 << "ClampInt(" << c.low << ", " << c.value << ", " << c.high << ")");
    EXPECT_EQ(c.result, ClampInt(c.low, c.value, c.high));
  }
  EXPECT_EQ(4, InRangeOr(4, 1, 4, -1));
  EXPECT_EQ(-1, InRangeOr(5, 1, 4, -1));
  EXPECT_EQ(2, PairedLane(1));
  EXPECT_EQ(1, PairedLane(2));
  EXPECT_EQ(12, PairedLane(11));
  EXPECT_EQ(2.5, MaxFloat2(2.5, 1.0));
  EXPECT_EQ(9, MaxInt2(-3, 9));
  EXPECT_EQ(-3, MinInt2(-3, 9));
}

TEST_F(TextNumbers, MapIntoBankOf40) {
  struct Case {
    std::uint16_t selection, base;
    std::uint8_t result;
  };
  const Case cases[] = {
      {45, 41, 45}, {1, 41, 41},   {0, 41, 41}, {50, 1, 1}, {40, 1, 40},
      {81, 1, 81},  {120, 1, 120}, {121, 1, 1}, {0, 1, 1},  {80, 81, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.selection << ", " << c.base << ")");
    EXPECT_EQ(c.result, MapIntoBankOf40(c.selection, c.base));
  }
}

TEST_F(TextNumbers, RangeTextNeedsBothNumbers) {
  struct Case {
    TTwoPartNumber pair;
    bool padded;
    std::string text;
  };
  const Case cases[] = {
      {{123, 45}, true, "00123-0000045"},
      {{123, 45}, false, "123-45"},
      {{0, 45}, false, ""},
      {{12, -1}, true, ""},
      {{1234567, 12345678}, true, "1234567-12345678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, RangeText(c.pair, c.padded));
  }
}

TEST_F(TextNumbers, ParseRangeTextLeavesThePairAloneWhenRejected) {
  struct Case {
    std::string text;
    int status;
    TTwoPartNumber pair;  // what a pair holding (7, 8) becomes
  };
  const Case cases[] = {
      {"   ", 0, {0, 0}},
      {"", 0, {0, 0}},
      {"12", 1, {7, 8}},
      {"0-5", 1, {7, 8}},
      {"5-0", 1, {7, 8}},
      {"-5", 1, {7, 8}},
      {" 123-45 ", 0, {123, 45}},
      {"12-123456789", 0, {12, 1234567}},
      {"00123-0000045", 0, {123, 45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TTwoPartNumber pair{7, 8};
    EXPECT_EQ(c.status, ParseRangeText(c.text, pair));
    EXPECT_EQ(c.pair, pair);
  }
}

TEST_F(TextNumbers, CountWithNoun) {
  struct Case {
    std::int32_t count;
    std::string noun;
    std::string text;
  };
  const Case cases[] = {
      {1, "week", "1 week"},
      {3, "week", "3 weeks"},
      {2, "Team", "2 Teams"},
      {0, "vacancy", "0 vacancies"},
      {1, "vacancy", "1 vacancy"},
      {2, "vacancy.", "2 vacancies."},
      {2, "class", "2 classes"},
      {2, "BUS", "2 BUSES"},
      {-1, "game!", "-1 games!"},
      {2, "Game 3", "2 Game 3S"},
      {2, ".", "2 S."},
      {1, "pin?", "1 pin?"},
      {2, "bowler\"", "2 bowlers\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, CountWithNoun(c.count, c.noun));
  }
}

}  // namespace
}  // namespace nrx
