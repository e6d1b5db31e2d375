#include "internet/league_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/file_names.h"
#include "foundation/program_globals.h"
#include "internet/zip_archive.h"
#include "internet/zip_test_tools.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "support/four_team_league.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::vector<std::string>& masks) {
  std::string joined;
  for (const std::string& m : masks) joined += (joined.empty() ? "" : ";") + m;
  return joined;
}

// A league folder with the files of league ALLEY (scoring code "XX") and its
// neighbours that a backup must leave out.
class LeagueBackupTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    SetDefaultOwnerRecord(OwnerRecord());
    OwnerRecord().Set(owner::FirstName, "Pat");
    OwnerRecord().Set(owner::LastName, "Lane");
    OwnerRecord().Set(owner::Organisation, "Strike Hall");
    for (const char* name : {"ALLEY.LG1", "alley.tms", "ALLEY__XX.S01", "ALLEY__s1.txt",
                             "ALLEY___one.dat", "ALLEY.zip", "ALLEY.UUE", "ALLEY.jnl",
                             "ALLEY__YY.S01", "ALLEYS.LG1", "OTHER.LG1", "_scratch.tmp"})
      league.Write(name, name);
    Program().CurrentFolder = league.Path();
  }
  void TearDown() override {
    SetDefaultOwnerRecord(OwnerRecord());
    PortsTest::TearDown();
  }

  std::string Masks() const { return Join(LeagueBackupMasks("ALLEY", "XX")); }

  test::TempFolder league;
  test::TempFolder elsewhere;
};

TEST_F(LeagueBackupTest, CommentNamesProgramVersionAndOwner) {
  const std::string version = ProgramVersionText();
  EXPECT_EQ(BackupComment(), "Backup from NRX2004b[" + version +
                                 "] by Pat Lane c/o Strike Hall   &&NRX2004b," + version + "&&");
  EXPECT_EQ(KioskBackupComment(),
            "Backup from NRX2004b[" + version + "] by Pat Lane c/o Strike Hall");
}

TEST_F(LeagueBackupTest, ArchiveHoldsExactlyTheLeaguesFilesAndLeavesTheRest) {
  const fs::path scratchElsewhere = elsewhere.Write("_keep.txt");
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), LeagueBackupArchiveName("ALLEY", 7),
                               elsewhere.Path()),
            0);
  ExpectNoMessages();
  const fs::path archive = elsewhere.Path() / "ALLEY__Data_thru_Wk_7.zip";
  EXPECT_EQ(Program().LastOutputFile, archive);

  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"ALLEY.LG1", "alley.tms", "ALLEY__XX.S01",
                                                     "ALLEY__s1.txt", "ALLEY___one.dat"}));
  EXPECT_EQ(listing.Comment, BackupComment());
  std::string out;
  ASSERT_EQ(test::RunCommand("unzip -z " + archive.string(), &out), 0) << out;
  EXPECT_NE(out.find(BackupComment()), std::string::npos) << out;

  // Old archives and the journal stay where they are; scratch files go only at home.
  for (const char* kept : {"ALLEY.zip", "ALLEY.UUE", "ALLEY.jnl"})
    EXPECT_TRUE(fs::exists(league.Path() / kept)) << kept;
  EXPECT_FALSE(fs::exists(league.Path() / "_scratch.tmp"));
  EXPECT_TRUE(fs::exists(scratchElsewhere));
}

TEST_F(LeagueBackupTest, EmptyDestinationIsTheLeagueFolderAndTheNewArchiveIsNotPackedAgain) {
  const std::string name = LeagueBackupArchiveName("ALLEY", 7);
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), name, {}), 0);
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), name, {}), 0);
  EXPECT_EQ(Program().LastOutputFile, league.Path() / (name + ".zip"));
  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(league.Path() / (name + ".zip"), listing, error)) << error;
  EXPECT_EQ(listing.Names.size(), 5u);
}

TEST_F(LeagueBackupTest, PasswordArchiveNeedsThePassword) {
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), "pack", elsewhere.Path(), "web"), 0);
  const std::string seven = "7zz t " + (elsewhere.Path() / "pack.zip").string();
  std::string out;
  EXPECT_NE(test::RunCommand(seven + " -pother", &out), 0) << out;
  EXPECT_EQ(test::RunCommand(seven + " -pweb", &out), 0) << out;
}

TEST_F(LeagueBackupTest, NoArchiveIsNamedWhenNoneWasWritten) {
  Program().LastOutputFile = "/earlier/export.txt";
  // Nothing to pack: no archive, no message.
  EXPECT_EQ(BackupFilesQuietly(league.Path(), "NOSUCH.*", "none", elsewhere.Path()), -1);
  ExpectNoMessages();
  EXPECT_TRUE(Program().LastOutputFile.empty());
  EXPECT_FALSE(fs::exists(elsewhere.Path() / "none.zip"));

  // A destination that cannot be written: the error, and still nothing named.
  Program().LastOutputFile = "/earlier/export.txt";
  EXPECT_EQ(BackupFilesQuietly(league.Path(), Masks(), "lost", elsewhere.Path() / "missing"), -1);
  ExpectMessages({"There was an error processing your archive. Please try again"});
  EXPECT_TRUE(Program().LastOutputFile.empty());
}

}  // namespace
}  // namespace nrx

namespace nrx {
namespace {

class AttachLeagueTest : public test::FourTeamLeagueTest {};

TEST_F(AttachLeagueTest, TheOpenLeagueIsPackedAndOpenedAgain) {
  std::filesystem::path zip;
  EXPECT_FALSE(zqAttach(zip)) << "no league open";
  EXPECT_TRUE(zip.empty());

  CreateFourTeamLeague("ATTACH");
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{7});
  ASSERT_TRUE(zqAttach(zip));
  EXPECT_EQ(zip, folder.Path() / "ATTACH__Data_thru_Wk_7.zip");
  EXPECT_EQ(Program().LastOutputFile, zip);
  EXPECT_EQ(OpenLeague().Files.LeagueName, "ATTACH");
  EXPECT_EQ(Rules().Get(rules::CurrentWeek), 7);

  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(zip, listing, error)) << error;
  for (const char* ext : {".nxr", ".nxt", ".nxb", ".nxl"})
    EXPECT_NE(std::find(listing.Names.begin(), listing.Names.end(), std::string("ATTACH") + ext),
              listing.Names.end())
        << ext;
  for (const std::string& name : listing.Names) EXPECT_EQ(name.rfind("ATTACH", 0), 0u) << name;
}

}  // namespace
}  // namespace nrx
