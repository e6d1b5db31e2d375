#include "foundation/text_case.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(TextCaseTest, Windows1252LettersChangeCase) {
  struct Case {
    const char* lower;
    const char* upper;
  } cases[] = {
      {"friday 7-pin", "FRIDAY 7-PIN"},
      {"\xE0\xE9\xF1\xFE", "\xC0\xC9\xD1\xDE"},  // a grave, e acute, n tilde, thorn
      {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},  // s caron, oe, z caron, y diaeresis
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.upper, UpperCaseText(c.lower)) << c.lower;
    EXPECT_EQ(c.lower, LowerCaseText(c.upper)) << c.upper;
  }
  // Signs and letters without a single-byte partner stay as they are: divide,
  // multiply, sharp s, micro sign.
  for (const char* same : {"\xF7", "\xD7", "\xDF", "\xB5", "@[`{"}) {
    EXPECT_EQ(same, UpperCaseText(same)) << same;
    EXPECT_EQ(same, LowerCaseText(same)) << same;
  }
}

// Comparing with an upper-case word gives what comparing the upper-cased copy gives.
TEST(TextCaseTest, UpperCaseEqualsIsTheUpperCasedCopyCompared) {
  const char* const texts[] = {"vacant", "Vacant", "VACANT",    "vacan",     "vacants", "",
                               "vAcAnT", "v4cant", "\xE9t\xE9", "\xC9T\xC9", "\xFF",    "\xDF"};
  const char* const words[] = {"VACANT", "", "\xC9T\xC9", "\x9F", "\xDF", "VACANTS"};
  for (const char* text : texts)
    for (const char* word : words)
      EXPECT_EQ(UpperCaseText(text) == word, UpperCaseEquals(text, word)) << text << " / " << word;
  EXPECT_TRUE(UpperCaseEquals("vacant", "VACANT"));
  EXPECT_FALSE(UpperCaseEquals("vacant", "vacant")) << "the word is upper-case";
  EXPECT_FALSE(UpperCaseEquals("vacan", "VACANT"));
}

}  // namespace
}  // namespace nrx
