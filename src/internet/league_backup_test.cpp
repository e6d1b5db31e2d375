#include "internet/league_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/file_names.h"
#include "foundation/program_globals.h"
#include "foundation/win1252.h"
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
    for (const char* name :
         {"ALLEY.LG1", "alley.tms", "ALLEY__XX.S01", "ALLEY__XX__wk003.S00", "ALLEY__s1.txt",
          "ALLEY___one.dat", "ALLEY.zip", "ALLEY.UUE", "ALLEY.jnl", "ALLEY__YY.S01",
          "ALLEY__YY__wk003.S00", "ALLEYS.LG1", "OTHER.LG1", "_scratch.tmp",
          // what killed runs leave on the way to a file
          "~ALLEY.LG1.tmp", "ALLEY.LG1.new", "ALLEY__XX__wk004.S00.tmp", "ALLEY.jnl.new1x"})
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
  EXPECT_EQ(listing.Names,
            (std::vector<std::string>{"ALLEY.LG1", "alley.tms", "ALLEY__XX.S01",
                                      "ALLEY__XX__wk003.S00", "ALLEY__s1.txt", "ALLEY___one.dat"}));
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

TEST_F(LeagueBackupTest, AccentedOwnerNamesAreStoredAsUtf8AndReadBackAsWritten) {
  struct Owner {
    const char *first, *last, *organisation;
  };
  // Windows-1252, as the owner record holds them.
  const Owner owners[] = {{"Jos\xE9", "Pe\xF1\x61", "Caf\xE9 Lanes"},
                          {"J\xFCrgen", "M\xFCller", "\xC6r\xF8 Bowl \x80 \xBD"}};
  for (const Owner& o : owners) {
    SCOPED_TRACE(o.organisation);
    OwnerRecord().Set(owner::FirstName, o.first);
    OwnerRecord().Set(owner::LastName, o.last);
    OwnerRecord().Set(owner::Organisation, o.organisation);
    for (const char* password : {"", "web"}) {
      ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), "owner", elsewhere.Path(), password), 0);
      ExpectNoMessages();
      const fs::path archive = elsewhere.Path() / "owner.zip";
      TZipListing listing;
      std::string error;
      ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
      EXPECT_EQ(listing.Comment, BackupComment());
      std::string out;
      ASSERT_EQ(test::RunCommand("unzip -z " + archive.string(), &out), 0) << out;
      EXPECT_NE(out.find(Win1252ToUtf8(BackupComment())), std::string::npos) << out;
      EXPECT_NE(out.find("   &&NRX2004b," + ProgramVersionText() + "&&"), std::string::npos);
      // And it unpacks as the restore unpacks it.
      test::TempFolder into;
      TUnzipResult result;
      EXPECT_EQ(ExtractZipArchive(archive, into.Path(), password, nullptr, result, error), 0)
          << error;
      EXPECT_EQ(test::ReadWholeFile(into.Path() / "ALLEY.LG1"), "ALLEY.LG1");
    }
  }
}

TEST_F(LeagueBackupTest, TheCredentialsFileStaysInOwnBackupsOnlyAndIsRestoredOwnerOnly) {
  league.Write("ALLEY.credentials", "password=secret");
  const struct {
    TBackupUse use;
    bool kept;
  } uses[] = {{TBackupUse::Kept, true}, {TBackupUse::Sent, false}};
  for (const auto& u : uses) {
    ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), "use", elsewhere.Path(), {}, u.use), 0);
    TZipListing listing;
    std::string error;
    ASSERT_TRUE(ListZipArchive(elsewhere.Path() / "use.zip", listing, error)) << error;
    EXPECT_EQ(std::count(listing.Names.begin(), listing.Names.end(), "ALLEY.credentials"),
              u.kept ? 1 : 0);
    EXPECT_EQ(listing.Names.size(), u.kept ? 7u : 6u);
  }
  // The league mailed from the league file screen.
  Program().ProgramFolder = elsewhere.Path();
  ASSERT_EQ(BackupLeague(league.Path(), "ALLEY", 2, true), 0);
  TZipListing mailed;
  std::string error;
  ASSERT_TRUE(ListZipArchive(Program().LastOutputFile, mailed, error)) << error;
  EXPECT_FALSE(mailed.Names.empty());
  EXPECT_EQ(std::count(mailed.Names.begin(), mailed.Names.end(), "ALLEY.credentials"), 0);

  // Put back from the user's own backup: for its owner's eyes only.
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), "use", elsewhere.Path()), 0);
  test::TempFolder into;
  TUnzipResult result;
  ASSERT_EQ(
      ExtractZipArchive(elsewhere.Path() / "use.zip", into.Path(), {}, nullptr, result, error), 0)
      << error;
  EXPECT_EQ(fs::status(into.Path() / "ALLEY.credentials").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(test::ReadWholeFile(into.Path() / "ALLEY.credentials"), "password=secret");
}

TEST_F(LeagueBackupTest, EmptyDestinationIsTheLeagueFolderAndTheNewArchiveIsNotPackedAgain) {
  const std::string name = LeagueBackupArchiveName("ALLEY", 7);
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), name, {}), 0);
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), name, {}), 0);
  EXPECT_EQ(Program().LastOutputFile, league.Path() / (name + ".zip"));
  TZipListing listing;
  std::string error;
  ASSERT_TRUE(ListZipArchive(league.Path() / (name + ".zip"), listing, error)) << error;
  EXPECT_EQ(listing.Names.size(), 6u);
}

TEST_F(LeagueBackupTest, TheNextBackupRemovesWhatAKilledOneLeftOfItsArchive) {
  const fs::path left = elsewhere.Write("~ALLEY.zip.tmp", "half");
  const fs::path packing = elsewhere.Write("~ALLEY.zip.tmp.Xy12Ab", "half");  // libzip's own
  const fs::path other = elsewhere.Write("~OTHER.zip.tmp", "another archive's");
  ASSERT_EQ(BackupFilesQuietly(league.Path(), Masks(), "ALLEY", elsewhere.Path()), 0);
  EXPECT_FALSE(fs::exists(left));
  EXPECT_FALSE(fs::exists(packing));
  EXPECT_TRUE(fs::exists(other));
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
  // A restore killed while it wrote a file of the league: the next open removes it.
  const fs::path left = folder.Write("~ATTACH.nxt.tmp", "half");
  ASSERT_TRUE(zqAttach(zip));
  EXPECT_FALSE(fs::exists(left));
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
