#include "settings/program_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/font_set_file.h"
#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "league/records/report_defs.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// The settings that live with other subsystems, back to their defaults.
void ResetSettingPlaces() {
  ProgramSettings() = TProgramSettings{};
  FontGraphics().UseDefaultFonts = false;
  FontGraphics().InitialFonts = false;
  ReportDefs().DefaultBlackInkOnly = 0;
}

class ProgramSettingsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    ResetSettingPlaces();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("nrx_settings_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    Program().ProgramFolder = folder;
    Program().LeagueFolder = folder / "Leagues";
  }
  void TearDown() override {
    fs::remove_all(folder);
    ResetSettingPlaces();
    PortsTest::TearDown();
  }
  void WriteFile(const std::string& text) {
    std::ofstream(folder / "nrx2004.ini", std::ios::binary) << text;
  }
  std::string FileText() const {
    std::ifstream in(folder / "nrx2004.ini", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder;
};

TEST_F(ProgramSettingsTest, AMissingFileGivesTheDefaults) {
  // Whatever was in memory before, reading a missing file gives the defaults.
  Program().HintsOn = false;
  Program().PhoneMask = "x";
  Program().ExpertiseLevel = 3;
  ProgramSettings().KioskDuration = 5;
  ReadProgramSettings();
  EXPECT_FALSE(fs::exists(folder / "nrx2004.ini"));  // reading creates nothing

  const TProgramGlobals& g = Program();
  EXPECT_EQ("\\(999\\)999\\-9999;0;_", g.PhoneMask);
  EXPECT_EQ("", g.DefaultAreaCode);
  EXPECT_EQ(0, g.PrintAreaCode);
  EXPECT_EQ(1, g.ExpertiseLevel);
  EXPECT_TRUE(g.HintsOn);
  EXPECT_FALSE(g.SoundsOff);

  const TProgramSettings& s = ProgramSettings();
  EXPECT_FALSE(FontGraphics().UseDefaultFonts);
  EXPECT_FALSE(FontGraphics().InitialFonts);
  EXPECT_TRUE(s.TimeStamp);
  EXPECT_EQ(1, g.LeagueDefaults.BowlingType);
  EXPECT_EQ("t  dddd  mmm dd,yyyy", s.DateTimeFormat);
  EXPECT_EQ("unknown", g.LeagueDefaults.LaneCertification);
  EXPECT_FALSE(s.KioskExportEnabled);
  EXPECT_EQ(20, s.KioskMinutesBefore);
  EXPECT_EQ(30, s.KioskDuration);
  EXPECT_TRUE(s.KioskSendLaneAssignments);
  EXPECT_TRUE(s.EnableTextEffects);
  EXPECT_FALSE(g.LeagueDefaults.NeverDoColor);
  EXPECT_FALSE(s.A4Paper);
  EXPECT_EQ(0, s.LabelType);
  EXPECT_EQ(0, s.CardType);
  EXPECT_EQ(0, s.CouponType);
  EXPECT_EQ("Three Free Games of Bowling", s.CouponMessage);
  EXPECT_FALSE(s.CouponExpires);
  EXPECT_EQ("00/00/00", s.CouponExpDate);  // "00/00/00/" cut to its 8 characters
  EXPECT_EQ(2, s.SortColumn);
  EXPECT_FALSE(s.SortDescending);
  EXPECT_EQ(1, s.WhatToShow);
  EXPECT_EQ(folder / "Leagues", s.LastFolder);
  EXPECT_EQ(folder / "Leagues", s.SpecificFolder);
  EXPECT_EQ(0, s.FolderChoice);
  EXPECT_EQ(folder / "Backup", s.LastBackupDirectory);
}

TEST_F(ProgramSettingsTest, EveryValueWrittenReadsBack) {
  TProgramGlobals& g = Program();
  g.PhoneMask = "999-9999;0;_";
  g.DefaultAreaCode = "616";
  g.PrintAreaCode = 1;
  g.ExpertiseLevel = 3;
  g.HintsOn = false;
  g.SoundsOff = true;
  g.WindowColor = 0x00C0FFEE;

  TProgramSettings s;
  s.TimeStamp = false;
  s.LastBackupDirectory = "/media/usb stick/backups";
  s.DateTimeFormat = "dd/mm/yyyy hh:nn";
  s.ClipArtFolder = "/home/sec/Clip Art";
  s.CopyClipArt = true;
  s.StartInMyMenu = true;
  s.BackupReminder = true;
  s.MyMenu = {{5, 2}, {1, 13}, {9, 3}};
  s.KioskExportEnabled = true;
  s.KioskMinutesBefore = 5;
  s.KioskDuration = 90;
  s.KioskSendLaneAssignments = false;
  s.KioskDrives[0] = "/mnt/kiosk one";
  s.KioskDrives[5] = "/media/kiosk6";
  s.EnableTextEffects = false;
  s.A4Paper = true;
  s.LabelType = 3;
  s.CardType = 4;
  s.CouponType = 5;
  s.CouponMessage = "One free game \xBD price shoes";
  s.CouponExpires = true;
  s.CouponExpDate = "12/31/26";
  s.SortColumn = 10;
  s.SortDescending = true;
  s.WhatToShow = 3;
  s.LastFolder = "/srv/leagues/2024";
  s.SpecificFolder = "/srv/leagues/Tuesday Mixed";
  s.FolderChoice = 2;
  ProgramSettings() = s;
  TProgramGlobals::TLeagueDefaults d;
  d.BowlingType = 4;
  d.RecapType = 2;
  d.RecapSettings = 200;
  d.DefaultToBlack = true;
  d.UndashedIds = true;
  d.LaneCertification = "K-123";
  d.NeverDoColor = true;
  g.LeagueDefaults = d;
  FontGraphics().UseDefaultFonts = true;
  FontGraphics().InitialFonts = true;
  ReportDefs().DefaultBlackInkOnly = 1;
  ASSERT_EQ(0, WriteProgramSettings());

  test::ResetProgramState();
  ResetSettingPlaces();
  Program().ProgramFolder = folder;
  ReadProgramSettings();
  EXPECT_EQ(s, ProgramSettings());
  const TProgramGlobals::TLeagueDefaults& got = Program().LeagueDefaults;
  EXPECT_EQ(d.BowlingType, got.BowlingType);
  EXPECT_EQ(d.RecapType, got.RecapType);
  EXPECT_EQ(d.RecapSettings, got.RecapSettings);
  EXPECT_EQ(d.DefaultToBlack, got.DefaultToBlack);
  EXPECT_EQ(d.UndashedIds, got.UndashedIds);
  EXPECT_EQ(d.LaneCertification, got.LaneCertification);
  EXPECT_EQ(d.NeverDoColor, got.NeverDoColor);
  EXPECT_TRUE(FontGraphics().UseDefaultFonts);
  EXPECT_TRUE(FontGraphics().InitialFonts);
  EXPECT_EQ(1, ReportDefs().DefaultBlackInkOnly);
  EXPECT_EQ("999-9999;0;_", Program().PhoneMask);
  EXPECT_EQ("616", Program().DefaultAreaCode);
  EXPECT_EQ(1, Program().PrintAreaCode);
  EXPECT_EQ(3, Program().ExpertiseLevel);
  EXPECT_FALSE(Program().HintsOn);
  EXPECT_TRUE(Program().SoundsOff);
  EXPECT_EQ(0x00C0FFEE, Program().WindowColor);
}

TEST_F(ProgramSettingsTest, ReadsTheKeysWhereTheyStand) {
  WriteFile(
      "[program default]\r\nPhone Format=(999) 999-9999\r\nDefault Area Code=313\r\n"
      "Print Area Code=1\r\nDefault Bowling Type=2\r\nDefault Fonts=1\r\n"
      "Last Backup Directory=a:\\\r\n"
      "[Bowling Center]\r\nLane Certification=MI-0042\r\n"
      "[Kiosk]\r\nExport_Enabled=1\r\nMinutes_Before=15\r\nDuration=45\r\n"
      "Send Lane Assignments=0\r\n"
      "[Printing Options]\r\nA4 paper=1\r\nCoupon Message=Free shoes\r\nLabel Type=7\r\n"
      "[File Open]\r\nSort_By=5x\r\nWhat_To_Show=all\r\nSort_Order=1\r\n"
      "[Last File]\r\nLast Directory=/srv/leagues\r\nWhich_Directory=1\r\n");
  ReadProgramSettings();
  const TProgramSettings& s = ProgramSettings();
  EXPECT_EQ("(999) 999-9999", Program().PhoneMask);
  EXPECT_EQ("313", Program().DefaultAreaCode);
  EXPECT_EQ(1, Program().PrintAreaCode);
  EXPECT_EQ(2, Program().LeagueDefaults.BowlingType);
  EXPECT_TRUE(FontGraphics().UseDefaultFonts);
  EXPECT_EQ(fs::path("a:\\"), s.LastBackupDirectory);  // a stored value stays as it is
  EXPECT_EQ("MI-0042", Program().LeagueDefaults.LaneCertification);
  EXPECT_TRUE(s.KioskExportEnabled);
  EXPECT_EQ(15, s.KioskMinutesBefore);
  EXPECT_EQ(45, s.KioskDuration);
  EXPECT_FALSE(s.KioskSendLaneAssignments);
  EXPECT_TRUE(s.A4Paper);
  EXPECT_EQ("Free shoes", s.CouponMessage);
  EXPECT_EQ(7, s.LabelType);
  // The list settings are scanned as short integers: up to the first non-digit.
  EXPECT_EQ(5, s.SortColumn);
  EXPECT_EQ(0, s.WhatToShow);
  EXPECT_TRUE(s.SortDescending);
  EXPECT_EQ(fs::path("/srv/leagues"), s.LastFolder);
  EXPECT_EQ(folder / "Leagues", s.SpecificFolder);
  EXPECT_EQ(1, s.FolderChoice);
}

TEST_F(ProgramSettingsTest, TextsAreCutToTheirCapacities) {
  struct Case {
    const char* section;
    const char* key;
    std::string stored;
    std::string want;
    std::string (*get)();
  } cases[] = {
      {"Program Default", "Phone Format", "\\(999\\)999\\-9999;0;_+12345",
       "\\(999\\)999\\-9999;0;_+1234", [] { return Program().PhoneMask; }},
      {"Program Default", "Default Area Code", "61655", "616",
       [] { return Program().DefaultAreaCode; }},
      {"Program Default", "Date/Time Format", "t  dddd  mmmm dd, yyyy  hh:nn",
       "t  dddd  mmmm dd, yyyy  h", [] { return ProgramSettings().DateTimeFormat; }},
      {"Bowling Center", "Lane Certification", "ABCDEFGHIJKL", "ABCDEFGHIJ",
       [] { return Program().LeagueDefaults.LaneCertification; }},
      {"Printing Options", "Coupon Message", std::string(70, 'm'), std::string(60, 'm'),
       [] { return ProgramSettings().CouponMessage; }},
      {"Printing Options", "Coupon ExpDate", "12/31/2026", "12/31/20",
       [] { return ProgramSettings().CouponExpDate; }},
  };
  {
    TIniFile ini(folder / "nrx2004.ini");
    for (const Case& c : cases) ini.WriteString(c.section, c.key, c.stored);
    ASSERT_EQ(0, ini.UpdateFile());
  }
  ReadProgramSettings();
  for (const Case& c : cases) EXPECT_EQ(c.want, c.get()) << c.key;

  // Values set longer in memory are stored cut as well.
  Program().DefaultAreaCode = "31344";
  Program().LeagueDefaults.LaneCertification = "0123456789XYZ";
  ASSERT_EQ(0, WriteProgramSettings());
  TIniFile ini(folder / "nrx2004.ini");
  EXPECT_EQ("313", ini.ReadString("Program Default", "Default Area Code", ""));
  EXPECT_EQ("0123456789", ini.ReadString("Bowling Center", "Lane Certification", ""));
}

TEST_F(ProgramSettingsTest, MyMenuKeepsOnlyEntriesThatNameAPageButton) {
  struct Case {
    const char* name;
    const char* stored;
    std::vector<TMyMenuItem> want;
  } cases[] = {
      {"in order", "9:3,5:2, 1:13", {{9, 3}, {5, 2}, {1, 13}}},
      {"empty", "", {}},
      {"My Menu itself and pages past it", "10:1,11:2,0:1,4:1", {{4, 1}}},
      {"buttons past the page", "2:0,2:14,2:13", {{2, 13}}},
      {"repeats", "3:1,3:1,3:2", {{3, 1}, {3, 2}}},
      {"damaged entries", "3,x:1,3:1y,:,3:-1,,7:7", {{7, 7}}},
      {"past the capacity",
       "1:1,1:2,1:3,1:4,1:5,1:6,1:7,1:8,1:9,1:10,1:11,1:12,1:13,2:1",
       {{1, 1},
        {1, 2},
        {1, 3},
        {1, 4},
        {1, 5},
        {1, 6},
        {1, 7},
        {1, 8},
        {1, 9},
        {1, 10},
        {1, 11},
        {1, 12},
        {1, 13}}},
  };
  for (const Case& c : cases) {
    WriteFile(std::string("[Program Default]\nMy Menu=") + c.stored + "\n");
    ReadProgramSettings();
    EXPECT_EQ(c.want, ProgramSettings().MyMenu) << c.name;
  }
  ProgramSettings().MyMenu = {{5, 2}, {9, 3}};
  ASSERT_EQ(0, WriteProgramSettings());
  TIniFile ini(folder / "nrx2004.ini");
  EXPECT_EQ("5:2,9:3", ini.ReadString("Program Default", "My Menu", ""));
}

TEST_F(ProgramSettingsTest, AWriteKeepsOtherSectionsAndComments) {
  WriteFile(
      "; settings of my own\n\n[Firewall]\nConnect_via_Proxy=1\n; the proxy port\nProxy_Port=8080\n"
      "[Program Default]\nPhone Format=999-9999\nSomething Newer=keep me\n");
  ReadProgramSettings();
  Program().DefaultAreaCode = "616";
  Program().MasterPassword = "never-stored";
  ASSERT_EQ(0, WriteProgramSettings());

  std::string text = FileText();
  for (const char* kept : {"; settings of my own", "[Firewall]", "Connect_via_Proxy=1",
                           "; the proxy port", "Proxy_Port=8080", "Something Newer=keep me"})
    EXPECT_NE(std::string::npos, text.find(kept)) << kept << "\n" << text;
  EXPECT_EQ(std::string::npos, text.find("never-stored")) << text;
  TIniFile ini(folder / "nrx2004.ini");
  EXPECT_EQ("999-9999", ini.ReadString("Program Default", "Phone Format", ""));
  EXPECT_EQ("616", ini.ReadString("Program Default", "Default Area Code", ""));
}

TEST_F(ProgramSettingsTest, AFailedWriteIsReported) {
  Program().ProgramFolder = folder / "gone";
  EXPECT_EQ(-1, WriteProgramSettings());
}

}  // namespace
}  // namespace nrx
