#include "internet/system_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "internet/zip_archive.h"
#include "internet/zip_test_tools.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class SystemFilesTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = dir.Path() / "program";
    fs::create_directories(Program().ProgramFolder);
    CreateProgramFolders();
  }
  test::TempFolder dir;
};

TEST_F(SystemFilesTest, BackupAndRestoreKeepPathsUnderTheProgramFolder) {
  const fs::path base = Program().ProgramFolder;
  const fs::path def = Program().SystemFolder / "nrx2k4.def";
  std::ofstream(base / "nrx2k4.ini") << "settings";
  std::ofstream(def) << "definitions";
  std::ofstream(base / "league.lg1") << "not a system file";
  const fs::path archive = dir.Path() / "nrx2004system.zip";
  ASSERT_EQ(BackupSystemFilesTo(archive), 0);
  ExpectMessages({"Successfully backed up system files."});

  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
  EXPECT_EQ(listing.Names, (std::vector<std::string>{
                               "nrx2k4.ini", def.lexically_relative(base).generic_string()}));

  std::ofstream(def) << "changed since";
  fs::remove(base / "nrx2k4.ini");
  EXPECT_EQ(RestoreSystemFilesFrom(archive), 0);
  ExpectMessages({"Successfully restored system files."});
  EXPECT_EQ(test::ReadWholeFile(def), "definitions");
  EXPECT_EQ(test::ReadWholeFile(base / "nrx2k4.ini"), "settings");
}

TEST_F(SystemFilesTest, RestoreOutcomes) {
  // An archive with an entry that would climb out of the program folder.
  const fs::path outside = dir.Write("nrx2k4.ini", "outside");
  const fs::path archive = dir.Path() / "mixed.zip";
  test::WriteRawArchive(archive, {{"nrx2k4.ini", "inside"}, {"../nrx2k4.ini", "escaped"}});
  EXPECT_EQ(RestoreSystemFilesFrom(archive), 527);
  ExpectMessages({"Successful, but some files were skipped."});
  EXPECT_EQ(test::ReadWholeFile(outside), "outside");
  EXPECT_EQ(test::ReadWholeFile(Program().ProgramFolder / "nrx2k4.ini"), "inside");

  EXPECT_EQ(RestoreSystemFilesFrom(dir.Write("broken.zip", "not an archive")), -1);
  ExpectMessages({"There was an error processing your archive. Please try again"});
}

}  // namespace
}  // namespace nrx
