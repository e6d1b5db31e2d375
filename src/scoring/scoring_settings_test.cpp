// The scoring settings: the file's keys, its defaults and version, the one store the
// league code reads, each system's defaults and the options a system cannot do.
#include "scoring/scoring_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "support/golden_file.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class ScoringSettingsTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    UseProgramFolders();
    saved_ = Program();
    ScoringSettings() = TScoringSettings{};
    Program().ScoringSettingsFolder.clear();
    Program().LeagueDefaults.ScoringSystem = 0;
  }
  void TearDown() override {
    Program() = saved_;
    ScoringSettings() = TScoringSettings{};
    LeagueTest::TearDown();
  }
  fs::path IniPath() const { return Program().SystemFolder / "automatic_scoring.ini"; }
  void WriteFile(const std::string& text) const {
    std::ofstream(IniPath(), std::ios::binary) << text;
  }
  static std::string Text(const fs::path& p) {
    const auto bytes = Bytes(p);
    return std::string(bytes.begin(), bytes.end());
  }

  TProgramGlobals saved_;
};

TEST_F(ScoringSettingsTest, AMissingFileGivesTheFixedDefaultsAndTheSystemsFolders) {
  Program().LeagueDefaults.ScoringSystem = 3;
  TScoringSettings& s = ScoringSettings();
  s.Foul_Lights = "Y";
  s.Max_Players = 11;
  ReadScoringIni(IniPath());
  EXPECT_FALSE(fs::exists(IniPath())) << "reading writes no file that was not there";
  EXPECT_EQ("N", s.Foul_Lights);
  EXPECT_EQ("1", s.Xpin_No_Tap);
  EXPECT_EQ("0", s.Splits);
  EXPECT_EQ("1", s.Auto_Strike);
  EXPECT_EQ("Y", s.EditInfo);
  EXPECT_EQ("Y", s.DeleteOK);
  EXPECT_EQ("Y", s.Score_Sheet);
  EXPECT_EQ(5, s.Max_Players);
  EXPECT_TRUE(s.Empty_as_Vacant);
  EXPECT_TRUE(s.IgnoreZero);
  EXPECT_TRUE(s.Allow_Add_Delete);
  EXPECT_EQ(4, s.Name_Format);
  EXPECT_EQ("3", s.Scoring_Version);
  const std::string secy = Program().ProgramFolder.string() + "/secy/";
  EXPECT_EQ(secy, s.Export_Directory);
  EXPECT_EQ(secy, s.Import_Directory);
  EXPECT_EQ(15, s.First_Length);
  EXPECT_EQ(0, s.Last_Length);
  // The league code's copies come from the same values.
  EXPECT_EQ(IniPath(), Program().LeagueDefaults.ScoringSettingsFile);
  EXPECT_EQ(fs::path(secy), Program().ScoringFolders.Export);
  EXPECT_FALSE(Program().Limit8CharNames) << "the file's fixed default";
}

TEST_F(ScoringSettingsTest, AFileWithoutAVersionIsRewrittenAtOnceWithEveryKey) {
  WriteFile("[Lanes]\nFoul_Lights=Yes\n[Features]\nPractice Time=45\nPractice Type=Min\n");
  ScoringSettings().Practice_Time = 7;
  ReadScoringIni(IniPath());
  EXPECT_EQ("Y", ScoringSettings().Foul_Lights) << "a flag keeps its first character";
  EXPECT_EQ(7, ScoringSettings().Practice_Time) << "the practice time is never read";
  EXPECT_EQ("", ScoringSettings().Practice_Type);
  const TIniFile ini(IniPath());
  EXPECT_EQ(1, ini.ReadInteger("INI Version", "Version", 0));
  EXPECT_EQ("Y", ini.ReadString("Lanes", "Foul_Lights", ""));
  EXPECT_EQ("1", ini.ReadString("Consoles", "Allow Add/Delete", ""));
  EXPECT_EQ("0", ini.ReadString("Play", "No Hegative HDCP", ""));
  EXPECT_EQ("7", ini.ReadString("Features", "Practice Time", ""));

  // A file of version 1 is read and left as it is.
  WriteFile("[INI Version]\nVersion=1\n");
  ReadScoringIni(IniPath());
  EXPECT_EQ("[INI Version]\nVersion=1\n", Text(IniPath()));
}

TEST_F(ScoringSettingsTest, AllowAddDeleteIsReadWhereItIsWritten) {
  struct {
    const char* file;
    bool allowed;
  } const cases[] = {
      {"[Consoles]\nAllow Add/Delete=0\n", false},
      {"[Consoles]\nAllow Add/Delete=0\n[Features]\nAllow Add/Delete=1\n", false},
      {"[Features]\nAllow Add/Delete=0\n", false},  // files of older versions
      {"[Consoles]\nAllow Add/Delete=1\n[Features]\nAllow Add/Delete=0\n", true},
      {"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(std::string(c.file) + "[INI Version]\nVersion=1\n");
    ScoringSettings().Allow_Add_Delete = !c.allowed;
    ReadScoringIni(IniPath());
    EXPECT_EQ(c.allowed, ScoringSettings().Allow_Add_Delete);
  }
  // Switched off, it stays off over a restart.
  ScoringSettings().Allow_Add_Delete = false;
  ASSERT_EQ(0, WriteScoringIni(IniPath()));
  ScoringSettings() = TScoringSettings{};
  ReadScoringIni(IniPath());
  EXPECT_FALSE(ScoringSettings().Allow_Add_Delete);
}

TEST_F(ScoringSettingsTest, HandEditedNumbersStayInRange) {
  WriteFile(
      "[Consoles]\nName_Format=77\nFirst_Length=9999\nLast_Length=-3\nMax_Players=many\n"
      "[INI Version]\nVersion=1\n");
  ReadScoringIni(IniPath());
  const TScoringSettings& s = ScoringSettings();
  EXPECT_EQ(4, s.Name_Format);
  EXPECT_EQ(15, s.First_Length) << "the system's default stays";
  EXPECT_EQ(15, s.Last_Length);
  EXPECT_EQ(5, s.Max_Players);
}

TEST_F(ScoringSettingsTest, TheWrittenFileMatchesItsGolden) {
  SelectScoringSystem(8);
  TScoringSettings& s = ScoringSettings();
  s.Practice_Time = 10;
  s.Practice_Type = "Min";
  s.Shared_Name = "\\\\DESK\\league";
  s.Boiwler_Message = true;
  s.DebugFormLeft = 120;
  // The system's own folders lie under the temporary program folder.
  s.Export_Directory = "/srv/nrx2004/input/";
  s.Import_Directory = "/srv/nrx2004/output/";
  ASSERT_EQ(0, WriteScoringIni(IniPath()));
  test::ExpectMatchesGolden(Text(IniPath()), "scoring/automatic_scoring.ini");
}

TEST_F(ScoringSettingsTest, TheFileIsFoundWithoutRegardToCase) {
  EXPECT_EQ(IniPath(), ScoringIniPath()) << "the name it is made with when missing";
  WriteFile("");
  fs::rename(IniPath(), Program().SystemFolder / "Automatic_Scoring.INI");
  EXPECT_EQ(Program().SystemFolder / "Automatic_Scoring.INI", ScoringIniPath());
  Program().ScoringSettingsFolder = folder.Path() / "shared";
  EXPECT_EQ(folder.Path() / "shared" / "automatic_scoring.ini", ScoringIniPath());
}

struct TDefaultsCase {
  int from, to;
  const char* exportFolder;
  const char* importFolder;
  int first, last, format;
  const char* version;
  bool limit8;
  int maxPlayers;
  const char* movelanes;
  const char* noTap;
  const char* scoreSheet;
};

TEST_F(ScoringSettingsTest, EachSystemsDefaults) {
  // Folders under the program folder.
  const TDefaultsCase cases[] = {
      {0, 6, "mendesim/", "mendesex/", 15, 15, 3, "3", false, 5, "N", "N", "N"},
      // Row 1 names no version, limit or player count: system 3's stay.
      {3, 1, "secy/", "secy/", 15, 0, 0, "3", true, 6, "N", "N", "N"},
      {0, 2, "Central/", "Central/", 26, 0, 1, "3", true, 6, "N", "N", "N"},
      {0, 3, "secy/", "secy/", 15, 0, 0, "3", true, 6, "Y", "1", "N"},
      {0, 5, "viking2001/league/", "viking2001/league/", 30, 0, 2, "3", false, 8, "Y", "1", "P"},
      {0, 8, "input/", "output/", 30, 0, 2, "3", false, 8, "N", "N", "Y"},
      {4, 11, "secy/", "secy/", 21, 0, 0, "4", true, 6, "Y", "1", "N"},
      {0, 12, "Brunswick/League/", "Brunswick/League/", 26, 0, 1, "4", false, 6, "Y", "1", "P"},
      {0, 15, "joystick/leagues/", "joystick/leagues/", 15, 15, 3, "4", false, 5, "N", "N", "N"},
      {0, 16, "cm2/connectivity/orv/", "cm2/connectivity/orv/", 15, 15, 3, "4", false, 6, "Y", "1",
       "P"},
  };
  const std::string programFolder = Program().ProgramFolder.string() + "/";
  for (const TDefaultsCase& c : cases) {
    SCOPED_TRACE("system " + std::to_string(c.from) + " to " + std::to_string(c.to));
    ScoringSettings() = TScoringSettings{};
    SelectScoringSystem(c.from);
    SelectScoringSystem(c.to);
    const TScoringSettings& s = ScoringSettings();
    EXPECT_EQ(programFolder + c.exportFolder, s.Export_Directory);
    EXPECT_EQ(programFolder + c.importFolder, s.Import_Directory);
    EXPECT_TRUE(fs::is_directory(s.Export_Directory)) << "made when missing";
    EXPECT_TRUE(fs::is_directory(s.Import_Directory));
    EXPECT_EQ(c.first, s.First_Length);
    EXPECT_EQ(c.last, s.Last_Length);
    EXPECT_EQ(c.format, s.Name_Format);
    EXPECT_EQ(c.version, s.Scoring_Version);
    EXPECT_EQ(c.limit8, s.Limit_8_char);
    EXPECT_EQ(c.maxPlayers, s.Max_Players);
    EXPECT_EQ(c.movelanes, s.Movelanes);
    EXPECT_EQ(c.noTap, s.Xpin_No_Tap);
    EXPECT_EQ(c.scoreSheet, s.Score_Sheet);
    EXPECT_EQ(ScoringSystemTable()[static_cast<std::size_t>(c.to)].Name, s.Scoring_System);
  }
  // Off, and a number without a system, work in the program folder.
  for (int system : {0, 14, 40}) {
    SelectScoringSystem(system);
    EXPECT_EQ(programFolder, ScoringSettings().Export_Directory) << system;
    EXPECT_EQ(programFolder, ScoringSettings().Import_Directory) << system;
  }
  // The league code looks after exchange files only while a system is selected.
  EXPECT_EQ(fs::path(programFolder), Program().ScoringFolders.Export);
  SelectScoringSystem(0);
  EXPECT_TRUE(Program().ScoringFolders.Export.empty());
  EXPECT_TRUE(Program().ScoringFolders.Import.empty());
  EXPECT_EQ("Conquerer", ScoringSystemTable()[11].Code);
  EXPECT_EQ("Conqueror by Qubica", ScoringSystemTable()[11].Name);
  EXPECT_EQ(programFolder + "Gameware/",
            (SelectScoringSystem(10), ScoringSettings().Front_Desk_Name));
}

TEST_F(ScoringSettingsTest, TheChosenSystemIsKeptAcrossARestart) {
  SelectScoringSystem(3);
  ASSERT_EQ(0, WriteScoringIni(IniPath()));
  // A new run: the program's values and settings start afresh and are read back the
  // way the start-up reads them.
  Program().LeagueDefaults.ScoringSystem = 0;
  ScoringSettings() = TScoringSettings{};
  SetDefaultOwnerRecord(OwnerRecord());
  ASSERT_EQ(0, LoadOwnerRecord());
  ReadScoringIni(IniPath());
  EXPECT_EQ(3, Program().LeagueDefaults.ScoringSystem);
  EXPECT_EQ("Qubica Automatic Scoring", ScoringSettings().Scoring_System);
  EXPECT_FALSE(Program().ScoringFolders.Export.empty()) << "the export stays on";
}

TEST_F(ScoringSettingsTest, OptionsTheSystemCannotDoAreSwitchedOff) {
  TScoringSettings& s = ScoringSettings();
  s.Auto_Strike = "1";    // keeps 0x8
  s.Splits = "2";         // keeps 0x80
  s.Speed_Bowling = "Y";  // keeps 0x1000
  s.Xpin_No_Tap = "0";    // clears 0x6000
  s.Foul_Lights = "N";    // clears 0x800
  s.Auto_Print = "Y";     // keeps 0x100
  s.Auto_Start = "Y";     // keeps 0x2
  s.SameLane = "N";       // clears 0x4
  s.Practice = "Y";
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::LeagueFlags7,
        std::int32_t{0x2000 | 0x1000 | 0x800 | 0x100 | 0x80 | 0x8 | 0x4 | 0x2});
  r.Set(rules::ScoringOptionByte, std::uint8_t{3});
  ApplyScoringOptionFlags();
  EXPECT_EQ(r.Get(rules::LeagueFlags7), 0x1000 | 0x100 | 0x80 | 0x8 | 0x2);
  EXPECT_EQ(r.Get(rules::ScoringOptionByte), 3);

  // The fixed defaults: only Strike 3-6-9 (and "N" as No-Tap, which is no "0") stay.
  s = TScoringSettings{};
  s.Xpin_No_Tap = "N";
  r.Set(rules::LeagueFlags7, std::int32_t{0x7FFF});
  ApplyScoringOptionFlags();
  EXPECT_EQ(r.Get(rules::LeagueFlags7), 0x7FFF & ~(0x80 | 0x1000 | 0x800 | 0x100 | 0x2 | 0x4));
  EXPECT_EQ(r.Get(rules::ScoringOptionByte), 0);
}

// What a new league copies from the settings follows them after every read and write.
TEST_F(ScoringSettingsTest, ANewLeagueTakesThePracticeTimeAndTheAddDeleteSwitch) {
  struct Case {
    int practice;
    bool allow;
    std::uint8_t optionByte;
  } const kCases[] = {{0x1234, false, 0x34}, {15, true, 15}, {0, true, 0}};
  for (const Case& c : kCases) {
    ScoringSettings().Practice_Time = c.practice;
    ScoringSettings().Allow_Add_Delete = c.allow;
    ASSERT_EQ(0, WriteScoringIni(IniPath()));
    EXPECT_EQ(c.optionByte, Program().LeagueDefaults.ScoringOptionByte) << c.practice;
    EXPECT_EQ(c.allow, Program().LeagueDefaults.ScoringFlag17) << c.practice;
    Program().LeagueDefaults.ScoringFlag17 = !c.allow;
    ReadScoringIni(IniPath());  // the practice time is not read back; the switch is
    EXPECT_EQ(c.allow, Program().LeagueDefaults.ScoringFlag17) << c.practice;
    EXPECT_EQ(c.optionByte, Program().LeagueDefaults.ScoringOptionByte) << c.practice;
  }
}

}  // namespace
}  // namespace nrx
