#include "league/files/league_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "foundation/program_globals.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

using LeagueFiles = test::LeagueTest;

// No league is open while the name is blank or "nothing" in any case, blanks aside.
TEST_F(LeagueFiles, NoLeagueIsOpenUnderABlankOrNothingName) {
  const struct {
    const char* name;
    bool none;
  } cases[] = {{"", true},          {"   ", true},         {"nothing", true},
               {"NOTHING", true},   {"  NoThInG  ", true}, {"nothings", false},
               {"no thing", false}, {"Tuesday", false},    {"nothin", false},
               {" x ", false}};
  const std::string kept = OpenLeague().Files.LeagueName;
  for (const auto& c : cases) {
    OpenLeague().Files.LeagueName = c.name;
    EXPECT_EQ(c.none, NoLeagueOpen()) << '"' << c.name << '"';
  }
  OpenLeague().Files.LeagueName = kept;
}

TEST_F(LeagueFiles, PreparingSetsUpTheFileSet) {
  Program().ProgramFolder = folder.Path();
  ASSERT_EQ(PrepareLeagueFiles(folder.Path(), "MON.DAY"), 0);
  const TLeagueFileSet& f = OpenLeague().Files;
  const struct {
    const TRecordFile& file;
    std::uint16_t size;
    const char* name;
  } cases[] = {{f.Rules, 8192, "MON.DAY.nxr"},
               {f.Teams, 3072, "MON.DAY.nxt"},
               {f.Bowlers, 3328, "MON.DAY.nxb"},
               {f.Weeks, 412, "MON.DAY.nxl"},
               {f.PreBowl, 32, "MON.DAY.nxp"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.file.RecSize, c.size) << c.name;
    EXPECT_EQ(c.file.Path, folder.Path() / c.name);
    EXPECT_EQ(c.file.IsOpen, 0) << c.name;
  }
  EXPECT_EQ(f.SettingsFile, folder.Path() / "MON.DAY.ini");
  EXPECT_EQ(Program().CrossReferenceFile, folder.Path() / "MON.DAY.xrf");
  ResetLeagueFileNames();
  EXPECT_EQ(Program().CrossReferenceFile, folder.Path() / "Cross_References.txt");
  ExpectNoMessages();
}

TEST_F(LeagueFiles, AReadOnlyWeekFileRefusesTheLeagueAtTheFourthCheck) {
  for (const char* ext : {".nxr", ".nxt", ".nxb", ".nxl"})
    folder.Write(std::string("MONDAY") + ext);
  const std::filesystem::path weeks = folder.Path() / "MONDAY.nxl";
  ASSERT_EQ(::chmod(weeks.c_str(), 0444), 0);
  EXPECT_EQ(PrepareLeagueFiles(folder.Path(), "MONDAY"), -99);
  ExpectMessages({"Data cannot be saved and will be lost.\r\n" + weeks.string() +
                      "\r\nis on a CD or is a Read-Only file. You must correct this in order for "
                      "this program to run properly.",
                  "Unable to open league due to read-only files or the league is on aCD"});
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "MONDAY.str"))
      << "the memo file is not opened";
}

TEST_F(LeagueFiles, DataForASupportMail) {
  std::filesystem::path dir = "x";
  std::string masks = "y";
  EXPECT_FALSE(zqDataOpened(dir, masks));
  EXPECT_EQ(dir, std::filesystem::path());
  EXPECT_EQ(masks, "");

  Program().LeagueDefaults.ScoringSystem = 3;
  ASSERT_EQ(Prepare("MONDAY"), 0);
  EXPECT_TRUE(zqDataOpened(dir, masks));
  EXPECT_EQ(dir, folder.Path());
  EXPECT_EQ(masks, "MONDAY.*;MONDAY__Qubica.S*");
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
