#include "foundation/win1252.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(Win1252, RoundTripsEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(all, Utf8ToWin1252(Win1252ToUtf8(all)));
}

TEST(Win1252, ConvertsSymbolsBeyondAsciiBothWays) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  } cases[] = {
      {"12\xBD", "12\xC2\xBD"},  // one half
      {"\xAE", "\xC2\xAE"},      // registered sign
      {"\x86", "\xE2\x80\xA0"},  // dagger
      {"\x80", "\xE2\x82\xAC"},  // euro sign
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.utf8, Win1252ToUtf8(c.cp1252)) << c.utf8;
    EXPECT_EQ(c.cp1252, Utf8ToWin1252(c.utf8)) << c.utf8;
  }
}

TEST(Win1252, UnmappableCharacterBecomesQuestionMark) {
  EXPECT_EQ("a?b", Utf8ToWin1252("a\xE4\xB8\xAD"
                                 "b"));  // a CJK character
}

}  // namespace
}  // namespace nrx
