#include "foundation/text_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/scripted_messages.h"

namespace nrx {
namespace {

using namespace std::string_literals;

// Fresh United States locale values for every case (the field readers scan numbers).
class TextFields : public test::PortsTest {};

// A field image with a guard byte after it, so a write past the field shows.
template <std::size_t N>
struct Field {
  std::array<std::uint8_t, N + 1> bytes;
  Field() { bytes.fill('#'); }
  std::span<std::uint8_t> span() { return {bytes.data(), N}; }
  std::string text() const { return std::string(bytes.begin(), bytes.end() - 1); }
  char guard() const { return static_cast<char>(bytes[N]); }
};

TEST_F(TextFields, SplittingLeavesTheRestInTheLine) {
  struct Case {
    std::string separator;  // ";" and "\t" go through their own routines
    std::string line;
    std::size_t maxLength;
    std::string part;
    std::string rest;
  };
  const Case cases[] = {
      {";", "a;b;c", 255, "a", "b;c"},
      {";", "abc", 255, "abc", ""},
      {";", "ab;", 255, "ab", ""},
      {";", "a;bcdef", 3, "a", "bcd"},
      {";", "a;" + std::string(254, 'x'), 255, "a", std::string(254, 'x')},
      {"\t", "x\ty\tz", 255, "x", "y\tz"},
      {".", "4.2.3", 255, "4", "2.3"},
      {"<>", "a<>b<>c", 255, "a", "b<>c"},
      {"", "abc", 255, "abc", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.line + "\" at \"" + c.separator + "\"");
    std::string line = c.line;
    std::string part;
    if (c.separator == ";")
      part = SplitAtSemicolon(line, c.maxLength);
    else if (c.separator == "\t")
      part = SplitAtTab(line, c.maxLength);
    else
      part = SplitAtSeparator(line, c.maxLength, c.separator);
    EXPECT_EQ(c.part, part);
    EXPECT_EQ(c.rest, line);
  }
  EXPECT_EQ("ab", TextBeforeTab("ab\tcd"));
  EXPECT_EQ("abcd", TextBeforeTab("abcd"));
}

TEST_F(TextFields, CsvFields) {
  struct Case {
    std::string line;
    std::string field;
    std::string rest;
  };
  const Case cases[] = {
      {"\"Smith, John\",x", "Smith, John", "x"},
      {"\"\",x", "", "x"},
      {" a , b", "a", " b"},
      {"abc", "abc", ""},
      {"", "", ""},
      {"\"last\"", "last", ""},
      {"\" padded \",1", "padded", "1"},
      {"\"unclosed, text", "unclosed, text", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string line = c.line;
    EXPECT_EQ(c.field, NextCsvFieldStr(line, 255));
    EXPECT_EQ(c.rest, line);
    std::string longLine = c.line;
    EXPECT_EQ(c.field, NextCsvField(longLine));
    EXPECT_EQ(c.rest, longLine);
  }

  std::string line = "12,\"Smith, John\",  300 ,";
  std::vector<std::string> fields;
  while (!line.empty()) fields.push_back(NextCsvField(line));
  EXPECT_EQ((std::vector<std::string>{"12", "Smith, John", "300"}), fields);

  EXPECT_EQ("\"say \"\"hi\"\"\",", CsvQuoteField("say \"hi\""));
  EXPECT_EQ("\"\",", CsvQuoteField(""));
}

TEST_F(TextFields, FilterPrintableModes) {
  struct Case {
    int mode;
    bool writeBack;
    std::size_t maxLength;
    std::string result;
  };
  const Case cases[] = {
      {0, true, 255, "ab"}, {1, true, 255, "abcd"},  {2, true, 255, "ab?cd"},
      {7, true, 3, "ab?"},  {1, false, 255, "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " max " << c.maxLength);
    std::string text = "ab\tcd";
    EXPECT_EQ(c.result, FilterPrintable(text, c.maxLength, c.writeBack, c.mode));
    EXPECT_EQ(c.writeBack ? c.result : "ab\tcd", text);
  }
  std::string name = "Caf\xE9 League";
  FilterPrintable(name, 40, true, 2);
  EXPECT_EQ("Caf? League", name);
}

TEST_F(TextFields, SanitizeText) {
  struct Case {
    std::string text;
    std::size_t maxLength;
    std::string result;
    bool replaced;
  };
  const Case cases[] = {
      {"12345678901", 10, "size error", false},
      {"1234567890", 10, "1234567890", false},
      {"abcd", 3, "siz", false},
      {"a\tb\"c", 20, "a?b?c", true},
      {"  x  ", 20, "x", false},
      {"x\x7F", 20, "x?", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    std::string text = c.text;
    EXPECT_EQ(c.replaced, SanitizeText(text, c.maxLength));
    EXPECT_EQ(c.result, text);
  }
  EXPECT_EQ("abc", LeadingPrintable("abc?def"));
  EXPECT_EQ("ab", LeadingPrintable("ab\tc"));
}

TEST_F(TextFields, CleanedTexts) {
  using Fn = std::string (*)(std::string_view);
  struct Case {
    const char* name;
    Fn fn;
    std::string text;
    std::string result;
  };
  const Case cases[] = {
      {"UpperCleanText", UpperCleanText, "o'Brien", "OBRIEN"},
      {"UpperCleanText", UpperCleanText, "  Mary Ann  ", "MARY ANN"},
      {"UpperCleanText", UpperCleanText, "a@b.com_1", "A@BCOM1"},
      {"UpperCleanTextNoBlanks", UpperCleanTextNoBlanks, " Mary Ann ", "MARYANN"},
      {"UnderscoreText", UnderscoreText, "Big - League", "Big_League"},
      {"UnderscoreText", UnderscoreText, "a__ b", "a_b"},
      {"UnderscoreText", UnderscoreText, "x!y 2", "xy_2"},
      {"CollapseBlanks", CollapseBlanks, "Big - League", "Big League"},
      {"CollapseBlanks", CollapseBlanks, "a_b   c", "a b c"},
      {"NormalizeSpacing", NormalizeSpacing, "Smith , John", "Smith, John"},
      {"NormalizeSpacing", NormalizeSpacing, "a.b", "a. b"},
      {"NormalizeSpacing", NormalizeSpacing, "  a   b  ", "a b"},
      {"NormalizeSpacing", NormalizeSpacing, "a.,b", "a., b"},
      {"NormalizeSpacing", NormalizeSpacing, "Jr.", "Jr."},
      {"NormalizeSpacing", NormalizeSpacing, ".abc", ". abc"},
      {"TrimTrailingBlanks", TrimTrailingBlanks, " ab  ", " ab"},
      {"TrimTrailingBlanks", TrimTrailingBlanks, "   ", ""},
      {"TrimText", TrimText, "\t a b \r\n", "a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of \"" + c.text + "\"");
    EXPECT_EQ(c.result, c.fn(c.text));
  }
}

TEST_F(TextFields, CompareTrimmedTextOrdersSecondAgainstFirst) {
  struct Case {
    std::string first, second;
    int sign;
  };
  const Case cases[] = {
      {"abc", "ABC  ", 0}, {"b", "a", -1}, {"a", "b", 1},
      {"ab", "a", -1},     {"a", "ab", 1}, {"", "  ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.first + "\" vs \"" + c.second + "\"");
    const int r = CompareTrimmedText(c.first, c.second);
    EXPECT_EQ(c.sign, (r > 0) - (r < 0));
  }
}

TEST_F(TextFields, CutTextKeepsWhatIsAroundThePiece) {
  struct Case {
    std::size_t maxLength, position, count;
    std::string piece, rest;
  };
  const Case cases[] = {
      {255, 2, 2, "cd", "abef"},
      {255, 4, 9, "ef", "abcd"},
      {255, 6, 1, "", "abcdef"},
      {3, 0, 1, "a", "bcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << "," << c.count);
    std::string text = "abcdef";
    EXPECT_EQ(c.piece, CutText(text, c.maxLength, c.position, c.count));
    EXPECT_EQ(c.rest, text);
  }
  EXPECT_EQ("a-b-c", ReplaceChar("a b c", ' ', '-'));
}

TEST_F(TextFields, EditMasks) {
  const std::string phone = "\\(999\\)999\\-9999;0;_";
  struct Case {
    std::string mask, raw, result;
  };
  const Case cases[] = {
      {phone, "5551234567", "(555)123-4567"},
      {phone, "", "(___)___-____"},
      {phone, "555 12\0"s, "(555)_12-____"},
      {phone, "1234567890123", "(123)456-7890"},
      {"99/99;0;_", "1231", "12/31"},
      {"!999", "12", "!12_"},
      {"\\A-99", "xyz", "x-yz"},
      {" 99 ", "12", "12"},
      {"9\x01"
       "9",
       "12", "1?2"},
      {"99\"9", "123", "12?3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.mask + "\" with \"" + c.raw + "\"");
    EXPECT_EQ(c.result, FormatWithMask(c.mask, c.raw));
  }
  EXPECT_EQ("(999)999-9999", MaskTemplateText(phone));
  EXPECT_EQ("9", MaskTemplateText(" __9;0"));
  // What an edit shows, back to the raw text FormatWithMask takes.
  const struct {
    const char* shown;
    const char* raw;
  } back[] = {{"(555)123-4567", "5551234567"},
              {"(555)12_-____", "55512"},
              {"(___)___-____", ""},
              {"(555)", "555"}};
  for (const auto& b : back) {
    EXPECT_EQ(b.raw, MaskInputText(phone, b.shown)) << b.shown;
    EXPECT_EQ(b.raw, MaskInputText(phone, FormatWithMask(phone, b.raw))) << b.shown;
  }
}

TEST_F(TextFields, FixedFieldsOfNPlusOneCharacters) {
  Field<5> f;  // n = 4
  StrToFixedZero(f.span(), 4, "  abcde ");
  EXPECT_EQ("abcde", f.text());  // exactly n + 1: no NUL
  EXPECT_EQ('#', f.guard());
  EXPECT_EQ("abcde", FixedToStr(f.span(), 4, 255));
  EXPECT_EQ("abc", FixedToStr(f.span(), 4, 3));

  StrToFixedZero(f.span(), 4, "ab");
  EXPECT_EQ("ab\0\0\0"s, f.text());
  EXPECT_EQ("ab", FixedToStr(f.span(), 4, 255));

  StrToFixedZero(f.span(), 4, "abcdefgh");
  EXPECT_EQ("abcde", f.text());
  EXPECT_EQ('#', f.guard());

  StrToFixedBlank(f.span(), 4, "a\tb");
  EXPECT_EQ("a b  ", f.text());

  const std::array<std::uint8_t, 5> number = {' ', '4', '2', 0, '9'};
  EXPECT_EQ(42, FixedToShortInt(number, 4));
  EXPECT_EQ("42", ArrayToStr(number, 4));

  EXPECT_THROW(StrToFixedZero(f.span(), 5, "x"), std::out_of_range);
}

TEST_F(TextFields, BlankPaddedFields) {
  Field<5> f;
  StrToField(f.span(), " ab ", 5);
  EXPECT_EQ("ab   ", f.text());
  StrToField(f.span(), "abcdefg", 5);
  EXPECT_EQ("abcde", f.text());
  EXPECT_EQ('#', f.guard());

  StrToFieldMax(f.span(), "abcd", 2, 5);
  EXPECT_EQ("ab   ", f.text());
  StrToFieldMax(f.span(),
                "a\x01"
                "bcdefg",
                9, 5);  // never past the field
  EXPECT_EQ("a bcd", f.text());
  EXPECT_EQ('#', f.guard());
}

TEST_F(TextFields, NumbersInFields) {
  EXPECT_EQ('7', IntToField1(75));
  EXPECT_EQ('-', IntToField1(-5));
  EXPECT_EQ(" 5", IntToField2(5));
  EXPECT_EQ("23", IntToField2(123));
  EXPECT_EQ("1234", IntToField4(12345));
  EXPECT_EQ("  -5", IntToField4(-5));

  using Fn = void (*)(std::int32_t, std::span<std::uint8_t>);
  struct Case {
    const char* name;
    Fn fn;
    std::int32_t value;
    std::string text;  // the first characters of an 8-character field of "#"
  };
  const Case cases[] = {
      {"IntToField3", IntToField3, 1234, "123#####"},
      {"IntToField3", IntToField3, 7, "  7#####"},
      {"IntToField5", IntToField5, 42, "   42###"},
      {"IntToField6", IntToField6, -42, "   -42##"},
      {"IntToField8", IntToField8, 123456789, "12345678"},
      {"IntToField8", IntToField8, 0, "       0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.value));
    Field<8> f;
    c.fn(c.value, f.span());
    EXPECT_EQ(c.text, f.text());
  }

  const std::string digits = "12345678";
  const std::span<const std::uint8_t> field(reinterpret_cast<const std::uint8_t*>(digits.data()),
                                            digits.size());
  EXPECT_EQ(12, FieldToInt2(field));
  EXPECT_EQ(123, FieldToInt3(field));
  EXPECT_EQ(1234, FieldToInt4(field));
  EXPECT_EQ(123456, FieldToInt6(field));
  EXPECT_EQ(12345678, FieldToInt8(field));
  const std::array<std::uint8_t, 4> padded = {' ', '-', '7', ' '};
  EXPECT_EQ(-7, FieldToInt4(padded));
  EXPECT_THROW(FieldToInt8(padded), std::out_of_range);
}

TEST_F(TextFields, TypeToField2Codes) {
  const std::string codes[] = {"NN", "YY", "A1", "A2", "A3", "A5", "A9", " 1",
                               " 2", " 3", " 5", "10", "15", "20", "30", "NN"};
  for (int item = 0; item <= 15; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(codes[item], TypeToField2(item));
  }
  EXPECT_EQ("NN", TypeToField2(-1));
}

}  // namespace
}  // namespace nrx
