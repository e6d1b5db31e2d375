// Reviewed reference files ("golden files") for printed output: a test compares what
// the program produced with the file under tests/golden/. On a difference the failure
// shows the first differing lines with their numbers and the produced text is written
// to <build>/golden-actual/, so it can be inspected or copied. A golden file changes
// only when someone runs the tests with NRX_ACCEPT_GOLDEN=1, and a missing golden file
// is a failure, so CI never makes one up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace nrx::test {

// Where golden files are read and produced files written, and whether a run accepts
// what it produced. Tests of the helpers point these at a temporary folder.
struct GoldenPlaces {
  std::filesystem::path goldenDir;  // relative golden paths start here
  std::filesystem::path actualDir;  // produced files go here on a difference
  bool accept = false;

  // tests/golden/ in the source tree, golden-actual/ in the build tree, and acceptance
  // when (and only when) the environment holds NRX_ACCEPT_GOLDEN=1.
  static GoldenPlaces FromEnvironment();

  std::filesystem::path Golden(const std::filesystem::path& golden) const;
  // The file beside the build that holds the produced output of a golden file:
  // its path below the golden folder with `suffix` appended.
  std::filesystem::path Actual(const std::filesystem::path& golden, std::string_view suffix) const;
};

// The last line of every failure: how a reviewed change becomes the golden file.
inline constexpr const char* kAcceptGoldenHint =
    "review it, then run the test with NRX_ACCEPT_GOLDEN=1 to make it the golden file";

// Writes bytes to a file, its folders made as needed; false when it cannot.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// The steps every golden comparison shares: acceptance, a missing golden file, the
// produced output written beside the build on a difference and removed on a match.
struct GoldenCheck {
  const char* golden;  // how messages name the golden file ("golden file")
  const char* actual;  // and the produced output ("actual text")
  const char* suffix;  // appended to the golden file's name for the produced output
  std::function<bool(const std::filesystem::path&)> write;  // writes the produced output
  // Reads the golden file: nothing when it is missing or unreadable, else what differs
  // (empty when nothing does).
  std::function<std::optional<std::string>(const std::filesystem::path&)> differences;
};
::testing::AssertionResult CheckGolden(const std::filesystem::path& golden,
                                       const GoldenPlaces& places, const GoldenCheck& check);

// The text against the golden file, byte for byte. With acceptance on, the golden
// file is (re)written instead and the result is a success that says so.
::testing::AssertionResult MatchesGolden(
    std::string_view actual, const std::filesystem::path& golden,
    const GoldenPlaces& places = GoldenPlaces::FromEnvironment());

// The same as a non-fatal expectation reported at the caller's line.
void ExpectMatchesGolden(std::string_view actual, const std::filesystem::path& golden,
                         std::source_location where = std::source_location::current());

// A numbered unified-style listing of the first differing lines of two texts, with
// `context` equal lines around them and at most `maxLines` differing lines shown.
// Empty when the texts are equal.
std::string NumberedDiff(std::string_view expected, std::string_view actual, int context = 3,
                         int maxLines = 20);

}  // namespace nrx::test
