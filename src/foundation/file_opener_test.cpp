#include "foundation/file_opener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/scripted_file_opener.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

TEST(FileOpenerTest, ThePathReachesTheOpenerWholeAsOneArgument) {
  test::ScriptedFileOpener opener;
  const fs::path odd = "/tmp/league logs/a b.LOG; rm -rf ~ & \"x\"";
  OpenInNotepad(odd);
  OpenInNotepad({});
  EXPECT_EQ(std::vector<fs::path>{odd}, opener.opened);
}

TEST(FileOpenerTest, ALinkReachesTheOpenerWholeAndApartFromFiles) {
  test::ScriptedFileOpener opener;
  const std::string link = "https://example.org/a b?x=1&y=\"2\"";
  OpenLinkWithDesktop(link);
  OpenLinkWithDesktop({});
  EXPECT_EQ(std::vector<std::string>{link}, opener.links);
  EXPECT_TRUE(opener.opened.empty());
}

}  // namespace
}  // namespace nrx
