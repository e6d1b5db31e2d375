// Every input kept beside the fuzz targets, replayed through its target in the ordinary
// builds: the seeds (valid files) and each input that once crashed a reader or tripped
// a sanitizer. Reaching the end of each one without a crash, an exception or a
// sanitizer report is the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz_league.h"
#include "fuzz_targets.h"

namespace nrx::fuzz {
namespace {

namespace fs = std::filesystem;

struct TTarget {
  const char* Reader;
  void (*Body)(const std::uint8_t*, std::size_t);
};

void PrintTo(const TTarget& t, std::ostream* os) {
  *os << t.Reader;
}

const TTarget kTargets[] = {
    {"rules", FuzzRulesFile},
    {"teams", FuzzTeamsFile},
    {"bowlers", FuzzBowlersFile},
    {"week", FuzzWeekFile},
    {"prebowl", FuzzPrebowlFile},
    {"archive", FuzzArchiveFile},
    {"settings", FuzzSettingsFile},
    {"memo", FuzzMemoFile},
    {"oldleague", FuzzOldLeague},
    {"awards", FuzzAwardsFile},
    {"award_definitions", FuzzAwardDefinitionFiles},
    {"scores", FuzzScoresFile},
    {"notes", FuzzNotesFile},
    {"bracket_definitions", FuzzBracketDefinitions},
    {"bracket_week", FuzzBracketWeekFile},
    {"sanctions", FuzzSanctionFile},
    {"restore", FuzzRestoreArchive},
};

std::vector<fs::path> KeptInputs(const std::string& kind, const std::string& reader) {
  std::vector<fs::path> files;
  const fs::path dir = fs::path(NRX_FUZZ_INPUTS_DIR) / kind / reader;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

void Replay(const TTarget& t, const fs::path& file) {
  SCOPED_TRACE(file.string());
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  EXPECT_NO_THROW(t.Body(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

class FuzzKeptInputs : public ::testing::TestWithParam<TTarget> {};

TEST_P(FuzzKeptInputs, AreReadWithoutHarm) {
  const TTarget& t = GetParam();
  const std::vector<fs::path> seeds = KeptInputs("corpus", t.Reader);
  // A target without seeds would fuzz from nothing and this test would pass vacuously.
  ASSERT_FALSE(seeds.empty()) << "no seed inputs for " << t.Reader;
  for (const fs::path& f : seeds) Replay(t, f);
  for (const fs::path& f : KeptInputs("regressions", t.Reader)) Replay(t, f);
  // The empty file is the first thing a damaged disk gives.
  Replay(t, fs::path("/dev/null"));
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzKeptInputs, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<TTarget>& target) {
                           return std::string(target.param.Reader);
                         });

}  // namespace
}  // namespace nrx::fuzz
