#include "internet/system_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "internet/league_backup.h"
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

TEST_F(SystemFilesTest, TheBackupAndRestoreScreensAskForTheArchiveAndReport) {
  test::ScriptedFileDialogs dialogs;
  const fs::path base = Program().ProgramFolder;
  const fs::path backups = base / "Backup";
  std::ofstream(base / "nrx2k4.ini") << "settings";
  Program().CurrentFolder = dir.Path();
  const fs::path archive = dir.Path() / "saved.zip";

  // No floppy with room: the program's backup folder, after the hard-drive reminder.
  dialogs.Cancel();
  EXPECT_EQ(BackupSystemFiles(), 0);
  ExpectMessages({kHardDriveReminder});
  dialogs.Choose(archive);
  ASSERT_EQ(BackupSystemFiles(), 0);
  ExpectMessages({kHardDriveReminder, "Successfully backed up system files."});
  ASSERT_EQ(dialogs.requests.size(), 2u);
  const TFileDialogRequest& save = dialogs.requests[1];
  EXPECT_TRUE(save.Save);
  EXPECT_EQ(save.Title, "Select Backup Directory");
  EXPECT_EQ(save.Filter, "ZIP backup file|*.zip");
  EXPECT_EQ(save.FileName, "nrx2004system.zip");
  EXPECT_EQ(save.Folder, backups);
  EXPECT_TRUE(fs::exists(archive));

  // The backup folder is the league folder: the floppy question, then the dialog there.
  Program().CurrentFolder = backups;
  messages.Answer(kResultOk);  // Continue: anything but Retry
  dialogs.Cancel();
  EXPECT_EQ(BackupSystemFiles(), 0);
  const auto asked = messages.Take();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Flags, kBtnRetry | kBtnContinue);
  EXPECT_EQ(dialogs.requests.back().Folder, backups);

  std::ofstream(base / "nrx2k4.ini") << "changed";
  dialogs.Choose(archive);
  ASSERT_EQ(RestoreSystemFiles(), 0);
  ExpectMessages({"Successfully restored system files."});
  const TFileDialogRequest& open = dialogs.requests.back();
  EXPECT_FALSE(open.Save);
  EXPECT_EQ(open.Title, "Select System Files to Restore");
  EXPECT_EQ(open.Filter, "ZIP Files|*.zip");
  EXPECT_EQ(open.Folder, backups);  // the league folder, with no drive A
  EXPECT_EQ(test::ReadWholeFile(base / "nrx2k4.ini"), "settings");
  dialogs.Cancel();
  EXPECT_EQ(RestoreSystemFiles(), 0);
  ExpectNoMessages();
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

  // An entry that unpacks to 2 GiB is refused before a byte of the archive is written.
  const fs::path bomb = dir.Path() / "bomb.zip";
  test::WriteRawArchive(bomb, {{"nrx2k4.new", "first"}, {"nrx2k4.big", std::string(1 << 20, 'x')}});
  test::PatchCentralEntry(bomb, "nrx2k4.big", 24, 0x80000000u);
  EXPECT_EQ(RestoreSystemFilesFrom(bomb), -1);
  ExpectMessages({"There was an error processing your archive. Please try again"});
  EXPECT_FALSE(fs::exists(Program().ProgramFolder / "nrx2k4.new"));
  EXPECT_FALSE(fs::exists(Program().ProgramFolder / "nrx2k4.big"));
}

}  // namespace
}  // namespace nrx
