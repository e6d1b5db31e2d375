#include "foundation/folder_picker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "support/scripted_folder_picker.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class SelectDirectoryTest : public test::PortsTest {
 protected:
  test::ScriptedFolderPicker picker;
};

TEST_F(SelectDirectoryTest, EmptyFolderOpensAtTheProgramFolder) {
  Program().ProgramFolder = "/opt/nrx/";
  picker.Choose("/home/league/exports");
  fs::path folder;
  EXPECT_TRUE(SelectDirectory("Export Folder", folder));
  EXPECT_EQ(fs::path("/home/league/exports/"), folder);
  ASSERT_EQ(1u, picker.requests.size());
  EXPECT_EQ("Export Folder", picker.requests[0].Caption);
  EXPECT_EQ(fs::path("/opt/nrx/"), picker.requests[0].Folder);
  EXPECT_EQ("/opt/nrx", picker.requests[0].PreviousLabel);
}

TEST_F(SelectDirectoryTest, ConfirmedFolderHasExactlyOneTrailingSeparator) {
  const struct {
    const char* chosen;
    const char* result;
  } kCases[] = {
      {"/", "/"},
      {"/data", "/data/"},
      {"/data//", "/data/"},
      {"C:\\", "C:\\"},
  };
  for (const auto& c : kCases) {
    picker.Choose(c.chosen);
    fs::path folder = "/start/";
    EXPECT_TRUE(SelectDirectory("Pick", folder)) << c.chosen;
    EXPECT_EQ(fs::path(c.result), folder) << c.chosen;
  }
}

TEST_F(SelectDirectoryTest, CancellingLeavesTheFolderAsItWas) {
  picker.Cancel();
  fs::path folder = "/home/league/";
  EXPECT_FALSE(SelectDirectory("Pick", folder));
  EXPECT_EQ(fs::path("/home/league/"), folder);
  EXPECT_EQ("/home/league", picker.requests.at(0).PreviousLabel);
}

TEST(WithoutTrailingSeparatorTest, KeepsRoots) {
  const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      {"/home/league/", "/home/league"},
      {"C:\\Leagues\\", "C:\\Leagues"},
      {"C:\\", "C:\\"},
      {"/", "/"},
      {"/home/league", "/home/league"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.out, WithoutTrailingSeparator(c.in)) << c.in;
}

TEST(FilesMatchingMaskTest, TakesEachPatternOfTheMask) {
  test::TempFolder folder;
  for (const char* name : {"a.txt", "B.R00", "c.b00", "d.str", "e.nxr", "notes"})
    folder.Write(name);
  std::filesystem::create_directories(folder.Path() / "sub.txt");
  const struct {
    const char* mask;
    std::vector<std::string> names;
  } kCases[] = {
      {"*.txt;*.r00;*.s00;*.b00,*.str", {"B.R00", "a.txt", "c.b00", "d.str"}},
      {"*.*", {"B.R00", "a.txt", "c.b00", "d.str", "e.nxr", "notes"}},
      {"", {"B.R00", "a.txt", "c.b00", "d.str", "e.nxr", "notes"}},
      {"*.nxr", {"e.nxr"}},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(c.names, FilesMatchingMask(folder.Path(), c.mask)) << c.mask;
}

}  // namespace
}  // namespace nrx
