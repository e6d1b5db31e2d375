// The bytes a league night leaves behind: a new league, a week of scores, a corrected
// score, the change of week, a second week of scores and the close, through the score
// entry and week cycle routines. Every file of the league's folder is compared byte for
// byte with the reviewed set under tests/golden/league/night_files/, so a change in
// how the store, the computation or the week cycle read and write shows as a changed
// byte at an offset of a named file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/golden_file.h"
#include "support/score_entry_test_league.h"
#include "weekly/score_entry.h"
#include "weekly/week_change.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// Week 2's games, another set so that the running totals move.
constexpr int kSecondWeek[4][2][3] = {{{180, 150, 140}, {150, 160, 130}},
                                      {{170, 190, 120}, {140, 150, 160}},
                                      {{110, 200, 160}, {150, 170, 150}},
                                      {{160, 140, 180}, {130, 140, 150}}};

std::string WholeFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where two files first differ, or nothing when they are equal.
std::optional<std::string> FirstDifference(const std::string& want, const std::string& got) {
  if (want == got) return std::string();
  const auto at = static_cast<std::size_t>(
      std::mismatch(want.begin(),
                    want.begin() + static_cast<std::ptrdiff_t>(std::min(want.size(), got.size())),
                    got.begin())
          .first -
      want.begin());
  std::string text = "sizes " + std::to_string(want.size()) + " and " + std::to_string(got.size()) +
                     ", first difference at byte " + std::to_string(at);
  if (at < want.size() && at < got.size())
    text += ": golden " + std::to_string(static_cast<unsigned char>(want[at])) + ", produced " +
            std::to_string(static_cast<unsigned char>(got[at]));
  return text;
}

::testing::AssertionResult MatchesGoldenBytes(const std::string& produced, const fs::path& golden) {
  const test::GoldenPlaces places = test::GoldenPlaces::FromEnvironment();
  const test::GoldenCheck check{
      "golden file", "produced file", "",
      [&](const fs::path& to) { return test::WriteWholeFile(to, produced); },
      [&](const fs::path& from) -> std::optional<std::string> {
        std::error_code ec;
        if (!fs::exists(from, ec)) return std::nullopt;
        return FirstDifference(WholeFile(from), produced);
      }};
  return test::CheckGolden(golden, places, check);
}

using LeagueNightFilesTest = test::ScoreLeagueTest;

TEST_F(LeagueNightFilesTest, ALeagueNightLeavesTheReviewedBytes) {
  SamePairsEveryWeek();
  EnterWeek(test::kWeekScores);
  // A correction: team 3's first bowler's second game, typed again after the week was
  // finished.
  ASSERT_EQ(0, LoadScorePair(2));
  const int side = ScorePairTeam(2, 1) == 3 ? 1 : 2;
  ASSERT_EQ(0, EnterScore(side, 1, 2, "158"));
  ASSERT_EQ(0, FinishScorePair());
  AfterScoreEntry();
  ASSERT_EQ(0, ChangeWeek(2));
  EnterWeek(kSecondWeek);
  Close_League();
  ExpectNoMessages();

  // Every file the night left, and no file the golden set does not have.
  std::set<std::string> produced;
  for (const auto& e : fs::directory_iterator(folder.Path()))
    if (e.is_regular_file()) produced.insert(e.path().filename().string());
  const fs::path set = "league/night_files";
  const test::GoldenPlaces places = test::GoldenPlaces::FromEnvironment();
  if (!places.accept) {
    std::set<std::string> golden;
    // The folder's own .gitattributes keeps git from touching the bytes.
    for (const auto& e : fs::directory_iterator(places.Golden(set)))
      if (e.path().filename().string().front() != '.') golden.insert(e.path().filename().string());
    EXPECT_EQ(golden, produced);
  }
  for (const std::string& name : produced)
    EXPECT_TRUE(MatchesGoldenBytes(WholeFile(folder.Path() / name), set / name)) << name;
}

}  // namespace
}  // namespace nrx
