#include "internet/kiosk_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "foundation/drive_checks.h"
#include "internet/zip_archive.h"
#include "league/records/owner_record.h"
#include "settings/program_settings.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Archives(const fs::path& folder) {
  std::vector<fs::path> found;
  if (fs::is_directory(folder))
    for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path());
  return found;
}

// Network drives N (a kiosk with the short folder form) and P (the long form) and a
// fixed drive M with an update folder that is no kiosk.
class KioskCopyTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    const std::string root = dir.Path().string();
    SetMountTableFile(dir.Write("mounts", "/dev/sda1 / ext4 rw 0 0\n//k1/share " + root +
                                              "/n cifs rw 0 0\n//k2/share " + root +
                                              "/p nfs rw 0 0\n"));
    for (const char* sub : {"n/update", "p/kioskorv/update", "m/update"})
      fs::create_directories(dir.Path() / sub);
    source = dir.Write("league/MONDAY.TXT", "lanes");
    work = dir.Path() / "newstuff";
  }
  void TearDown() override {
    ClearDriveRoots();
    SetMountTableFile({});
    PortsTest::TearDown();
  }
  test::TempFolder dir;
  fs::path source, work;
};

TEST_F(KioskCopyTest, BothFolderFormsAreServedAndCounted) {
  // The letters as the program settings map them to mounted folders.
  SetDefaultOwnerRecord(OwnerRecord());
  OwnerRecord().Set(owner::FirstName, "Jos\xE9");
  TProgramSettings& s = ProgramSettings();
  s.KioskDrives = {dir.Path() / "m", dir.Path() / "n", {}, dir.Path() / "p", {}, {}};
  ApplyKioskDrives();
  s.KioskDrives = TProgramSettings{}.KioskDrives;
  EXPECT_EQ(CopyFilesToKiosks(source.string(), work, 'D'), 2);
  ExpectNoMessages();
  const auto shortForm = Archives(dir.Path() / "n" / "update");
  const auto longForm = Archives(dir.Path() / "p" / "kioskorv" / "update");
  ASSERT_EQ(shortForm.size(), 1u);
  ASSERT_EQ(longForm.size(), 1u);
  EXPECT_TRUE(Archives(dir.Path() / "m" / "update").empty());
  EXPECT_EQ(shortForm[0].filename().string().front(), 'D');
  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(longForm[0], listing, error)) << error;
  EXPECT_EQ(listing.Names, std::vector<std::string>{"MONDAY.TXT"});
  EXPECT_EQ(listing.Comment.find("   &&"), std::string::npos);
  EXPECT_EQ(listing.Comment.rfind("Backup from NRX2004b[", 0), 0u);
  EXPECT_NE(listing.Comment.find(" by Jos\xE9 "), std::string::npos);
  // Packed once: every kiosk gets the same archive.
  EXPECT_EQ(shortForm[0].filename(), longForm[0].filename());
  EXPECT_EQ(Archives(work).size(), 1u);
  SetDefaultOwnerRecord(OwnerRecord());
}

TEST_F(KioskCopyTest, AFailedPackingServesNoKiosk) {
  SetDriveRoot('N', dir.Path() / "n");
  work = dir.Write("newstuff", "a file, no folder");
  EXPECT_EQ(CopyFilesToKiosks(source.string(), work, 'B'), 0);
  ExpectMessages({"There was an error processing the kiosk files."});
  EXPECT_TRUE(Archives(dir.Path() / "n" / "update").empty());
}

TEST_F(KioskCopyTest, NoKioskFoundIsToldForThirtySeconds) {
  SetDriveRoot('M', dir.Path() / "m");
  EXPECT_EQ(CopyFilesToKiosks(source.string(), work, 'B'), 0);
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message,
            "No Kiosks were found!\r\n\r\nCheck your network connections, drive mappings and "
            "be sure the kiosks are turned on.\r\nOr turn off \"Update Kiosks\" in SETUP.");
  EXPECT_EQ(shown[0].Seconds, 30);
}

TEST_F(KioskCopyTest, TidyKeepsFilesYoungerThanAWeek) {
  const fs::path fresh = dir.Write("newstuff/B_fresh.zip");
  const fs::path old = dir.Write("newstuff/B_old.zip");
  const fs::path shortName = dir.Write("newstuff/a.z");
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(fresh, now - std::chrono::hours(24 * 6));
  fs::last_write_time(old, now - std::chrono::hours(24 * 8));
  fs::last_write_time(shortName, now - std::chrono::hours(24 * 30));
  SetDriveRoot('N', dir.Path() / "n");
  EXPECT_EQ(CopyFilesToKiosks(source.string(), work, 'B'), 1);
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(shortName)) << "names of 4 characters or less are kept";
}

}  // namespace
}  // namespace nrx
