#include "league/lifecycle/new_league_cleanup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& file) {
  std::ofstream(file) << "x";
}

// Only the files of that league made since it was started go: not its older files, not
// another league's whose name begins alike or holds a dot.
TEST(NewLeagueCleanup, RemovesOnlyTheFilesTheNewLeagueMade) {
  test::TempFolder folder;
  const fs::path f = folder.Path();
  for (const char* name : {"NIGHT.x3", "NIGHTLY.nxr", "NIGHT.B.nxr", "NIGHT"}) Touch(f / name);
  const std::set<std::string> before = LeagueFilesPresent(f, "NIGHT");
  EXPECT_EQ((std::set<std::string>{"NIGHT.x3"}), before);
  for (const char* name : {"NIGHT.nxr", "night.NXT", "NIGHT.ini"}) Touch(f / name);
  fs::create_directory(f / "NIGHT.dir");

  EXPECT_EQ(3, RemoveLeagueFilesMadeSince(f, "NIGHT", before));
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(f)) left.insert(e.path().filename().string());
  EXPECT_EQ((std::set<std::string>{"NIGHT.x3", "NIGHTLY.nxr", "NIGHT.B.nxr", "NIGHT", "NIGHT.dir"}),
            left);
  EXPECT_EQ(0, RemoveLeagueFilesMadeSince(f / "missing", "NIGHT", {}));
}

}  // namespace
}  // namespace nrx
