#include "foundation/drive_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class DriveTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ClearDriveRoots();
  }
  void TearDown() override {
    ClearDriveRoots();
    SetMountTableFile({});
    PortsTest::TearDown();
  }
  test::TempFolder folder;
};

TEST_F(DriveTest, OnlyLettersGivenAFolderAreDrives) {
  SetDriveRoot('e', folder.Path());
  EXPECT_TRUE(IsDriveReady('E'));
  EXPECT_TRUE(IsDriveReady('e'));
  EXPECT_FALSE(IsDriveReady('F'));
  EXPECT_FALSE(IsDriveReady('1'));
  EXPECT_GT(GetDriveFreeSpace(5), 0);
  EXPECT_EQ(-1, GetDriveFreeSpace(6));
  EXPECT_EQ(-1, GetDriveFreeSpace(27));
  EXPECT_GT(GetDriveFreeSpace(0), 0);
  EXPECT_FALSE(DiskMissingInDrive('A'));
}

TEST_F(DriveTest, WriteTestsLeaveNoFileBehind) {
  SetDriveRoot('E', folder.Path());
  SetDriveRoot('G', folder.Path() / "unplugged");
  EXPECT_FALSE(IsDriveWriteProtected('E'));
  EXPECT_FALSE(DriveIsReadOnly(5));
  EXPECT_TRUE(IsDriveWriteProtected('G'));
  EXPECT_TRUE(DriveIsReadOnly(7));
  EXPECT_TRUE(IsDriveWriteProtected('H'));
  EXPECT_TRUE(fs::is_empty(folder.Path()));
  // A file of the test's name that was there already stays.
  folder.Write("tmp.tmp", "mine");
  EXPECT_FALSE(DriveIsReadOnly(5));
  EXPECT_TRUE(fs::exists(folder.Path() / "tmp.tmp"));
  ExpectNoMessages();
}

TEST_F(DriveTest, AWriteProtectedDiskIsRetriedUntilCancelled) {
  SetDriveRoot('E', folder.Path());
  EXPECT_TRUE(AskInsertDisk('e', "Insert the backup disk", true));
  EXPECT_TRUE(AskInsertDisk('q', "Insert the backup disk", false));
  ExpectNoMessages();
  messages.Answer(kResultRetry);
  messages.Answer(kResultCancel);
  EXPECT_FALSE(AskInsertDisk('q', "Insert the backup disk", true));
  ExpectMessages(
      {"Error: The disk Q: is write-protected.", "Error: The disk Q: is write-protected."});
}

TEST_F(DriveTest, NetworkPathFollowsTheKindOfDrive) {
  for (const char* sub : {"usb", "net/sub", "disk", "ram"})
    fs::create_directories(folder.Path() / sub);
  const std::string root = folder.Path().string();
  const fs::path table = folder.Write("mounts",
                                      "/dev/sda1 / ext4 rw 0 0\n"
                                      "/dev/sdb1 " +
                                          root +
                                          "/usb vfat rw 0 0\n"
                                          "//Server/Share " +
                                          root +
                                          "/net cifs rw 0 0\n"
                                          "none " +
                                          root + "/ram tmpfs rw 0 0\n");
  SetMountTableFile(table);
  SetDriveRoot('E', folder.Path() / "usb");
  SetDriveRoot('N', folder.Path() / "net" / "sub");
  SetDriveRoot('D', folder.Path() / "disk");
  SetDriveRoot('R', folder.Path() / "ram");
  const struct {
    char letter;
    const char* network;
    const char* remote;
  } cases[] = {
      {'E', "", ""},
      {'n', "//server/share/sub", "//server/share/sub"},
      {'N', "//SERVER/SHARE/SUB", "//SERVER/SHARE/SUB"},
      {'d', "D:", ""},
      {'R', "", ""},
      {'X', "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.network, GetNetworkPath(c.letter)) << c.letter;
    EXPECT_EQ(c.remote, GetRemoteDrivePath(c.letter)) << c.letter;
  }
}

}  // namespace
}  // namespace nrx
