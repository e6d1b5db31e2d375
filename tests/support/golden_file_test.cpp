#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace nrx::test {
namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GoldenFile : public ::testing::Test {
 protected:
  GoldenPlaces Places(bool accept = false) const {
    return {folder_.Path() / "golden", folder_.Path() / "build" / "golden-actual", accept};
  }
  std::filesystem::path ActualFile(const std::string& name) const {
    return folder_.Path() / "build" / "golden-actual" / (name + ".actual");
  }
  TempFolder folder_;
};

TEST_F(GoldenFile, MismatchShowsNumberedLinesAndWritesTheActualText) {
  folder_.Write("golden/sheets/week.txt", "head\none\ntwo\nthree\nfour\nfive\nsix\ntail\n");
  const std::string actual = "head\none\ntwo\nthree\nFOUR\nfive\nsix\ntail\n";

  ::testing::AssertionResult r = MatchesGolden(actual, "sheets/week.txt", Places());

  ASSERT_FALSE(r);
  const std::string m = r.message();
  EXPECT_NE(m.find("@@ golden line 5, actual line 5 @@\n"
                   "  2 2 | one\n"
                   "  3 3 | two\n"
                   "  4 4 | three\n"
                   "- 5   | four\n"
                   "+   5 | FOUR\n"
                   "  6 6 | five\n"
                   "  7 7 | six\n"
                   "  8 8 | tail\n"),
            std::string::npos)
      << m;
  EXPECT_NE(m.find(ActualFile("sheets/week.txt").string()), std::string::npos) << m;
  EXPECT_NE(m.find("NRX_ACCEPT_GOLDEN=1"), std::string::npos) << m;
  EXPECT_EQ(actual, Read(ActualFile("sheets/week.txt")));
  EXPECT_EQ("head\none\ntwo\nthree\nfour\nfive\nsix\ntail\n",
            Read(folder_.Path() / "golden/sheets/week.txt"));
}

TEST_F(GoldenFile, MatchPassesAndRemovesAStaleActualFile) {
  folder_.Write("golden/a.txt", "same\n");
  folder_.Write("build/golden-actual/a.txt.actual", "old run\n");

  EXPECT_TRUE(MatchesGolden("same\n", "a.txt", Places()));
  EXPECT_FALSE(std::filesystem::exists(ActualFile("a.txt")));
}

TEST_F(GoldenFile, MissingGoldenFileFailsAndIsNotMadeUp) {
  ::testing::AssertionResult r = MatchesGolden("new text\n", "new.txt", Places());

  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("is missing"), std::string::npos) << r.message();
  EXPECT_EQ("new text\n", Read(ActualFile("new.txt")));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "golden/new.txt"));
}

TEST_F(GoldenFile, AcceptingWritesTheGoldenFileAndPasses) {
  folder_.Write("golden/r.txt", "before\n");
  folder_.Write("build/golden-actual/r.txt.actual", "before\n");

  ::testing::AssertionResult changed = MatchesGolden("after\n", "r.txt", Places(true));
  ::testing::AssertionResult created = MatchesGolden("made\n", "sub/n.txt", Places(true));

  EXPECT_TRUE(changed);
  EXPECT_NE(std::string(changed.message()).find("accepted"), std::string::npos);
  EXPECT_TRUE(created);
  EXPECT_EQ("after\n", Read(folder_.Path() / "golden/r.txt"));
  EXPECT_EQ("made\n", Read(folder_.Path() / "golden/sub/n.txt"));
  EXPECT_FALSE(std::filesystem::exists(ActualFile("r.txt")));
  EXPECT_TRUE(MatchesGolden("after\n", "r.txt", Places()));
}

TEST(GoldenAcceptance, OnlyTheExplicitValueAccepts) {
  const struct {
    const char* value;  // nullptr: not set
    bool accept;
  } cases[] = {{"1", true}, {nullptr, false}, {"", false}, {"0", false}, {"yes", false}};
  for (const auto& c : cases) {
    if (c.value)
      setenv("NRX_ACCEPT_GOLDEN", c.value, 1);
    else
      unsetenv("NRX_ACCEPT_GOLDEN");
    EXPECT_EQ(c.accept, GoldenPlaces::FromEnvironment().accept) << (c.value ? c.value : "unset");
  }
  unsetenv("NRX_ACCEPT_GOLDEN");
}

TEST(GoldenDiff, ShowsWhatALineByLineViewWouldHide) {
  const struct {
    const char* expected;
    const char* actual;
    const char* shows;
  } cases[] = {
      {"a\nb\n", "a\nb", "the golden file ends with a newline, the actual text does not"},
      {"a\nb", "a\nb\n", "the actual text ends with a newline, the golden file does not"},
      {"a\nb\n", "a\nb\r\n", "+   2 | b\\r\n"},
      {"x\t12\xBD\n", "x\t12.5\n", "- 1   | x\\t12\\xBD\n"},
      {"a\n", "a\nextra\n", "+   2 | extra\n"},
      {"", "first\n", "+   1 | first\n"},
  };
  for (const auto& c : cases) {
    const std::string d = NumberedDiff(c.expected, c.actual);
    EXPECT_NE(d.find(c.shows), std::string::npos) << c.shows << "\nin\n" << d;
  }
  EXPECT_EQ("", NumberedDiff("same\nlines\n", "same\nlines\n"));
}

TEST(GoldenDiff, LongDifferencesAreCappedOnBothSides) {
  std::string expected, actual;
  for (int i = 0; i < 200; ++i) {
    expected += "old " + std::to_string(i) + "\n";
    actual += "new " + std::to_string(i) + "\n";
  }
  const std::string d = NumberedDiff(expected, actual, 3, 20);

  EXPECT_NE(d.find("-   1     | old 0\n"), std::string::npos) << d;
  EXPECT_NE(d.find("+       1 | new 0\n"), std::string::npos) << d;
  EXPECT_EQ(std::string::npos, d.find("old 10\n")) << d;
  EXPECT_NE(d.find("... 380 more differing lines not shown"), std::string::npos) << d;
}

}  // namespace
}  // namespace nrx::test
