#include "league/files/league_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/ini_file.h"
#include "league/records/rules_record.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

class LeagueSettingsFile : public test::LeagueTest {
 protected:
  std::filesystem::path IniPath() const { return folder.Path() / "MONDAY.ini"; }
  void PointAtLeague() {
    OpenLeague().Files.LeagueName = "MONDAY";
    OpenLeague().Files.Stem = folder.Path() / "MONDAY";
    OpenLeague().Files.SettingsFile = IniPath();
  }
};

TEST_F(LeagueSettingsFile, MissingFileIsCreatedWithFactoryValuesAndReadsBackEqual) {
  PointAtLeague();
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::AwardMailTo, std::uint8_t{4});
  r.Set(rules::YouthAwardMailTo, std::uint8_t{1});
  r.Set(rules::WebLeagueID, "OLD");
  EXPECT_EQ(zqRead_League_INIfile(), 0);
  ASSERT_TRUE(std::filesystem::exists(IniPath()));
  EXPECT_EQ(LeagueSettings().Scoring, TLeagueScoringSettings{});
  EXPECT_EQ(r.Get(rules::AwardMailTo), 0);
  EXPECT_EQ(r.Get(rules::YouthAwardMailTo), 5);
  EXPECT_EQ(r.Get(rules::WebLeagueID), "");

  // The factory values as stored, by section and key.
  TIniFile ini(IniPath());
  EXPECT_EQ(ini.ReadInteger("Award Reports", "YABA_MailTo", -1), 5);
  EXPECT_EQ(ini.ReadInteger("Automatic Scoring", "Frames Each Time Up", -1), 1);
  EXPECT_EQ(ini.ReadBool("Automatic Scoring", "Game Switch", false), true);
  EXPECT_EQ(ini.ReadBool("Automatic Scoring", "Blrmag End Game", true), false);
  EXPECT_EQ(ini.ValueExists("Import File", "Filename"), true);
  EXPECT_EQ(ini.ValueExists("Upload Standg", "League ID"), true);

  LeagueSettings().Scoring.PairMode = false;
  EXPECT_EQ(zqRead_League_INIfile(), 0);
  EXPECT_EQ(LeagueSettings().Scoring, TLeagueScoringSettings{});
  ExpectNoMessages();
}

TEST_F(LeagueSettingsFile, TheFilesValuesWinOverTheRulesRecord) {
  PointAtLeague();
  {
    TIniFile ini(IniPath());
    ini.WriteInteger("Award Reports", "YABA_MailTo", 3);
    ini.WriteString("Upload Standg", "League ID", "ABCDEFGHIJ");
    ini.WriteString("Automatic Scoring", "Bowler Message", std::string(300, 'm'));
    ini.WriteInteger("automatic scoring", "lane graphics", 258);
    ASSERT_EQ(ini.UpdateFile(), 0);
  }
  OpenLeague().Rules.Set(rules::YouthAwardMailTo, std::uint8_t{5});
  EXPECT_EQ(zqRead_League_INIfile(), 0);
  EXPECT_EQ(OpenLeague().Rules.Get(rules::YouthAwardMailTo), 3);
  EXPECT_EQ(OpenLeague().Rules.Get(rules::WebLeagueID), "ABCDEFG");
  EXPECT_EQ(LeagueSettings().Scoring.BowlerMessage, std::string(255, 'm'));
  EXPECT_EQ(LeagueSettings().Scoring.LaneGraphics, 2) << "integers are stored into bytes";
  ExpectNoMessages();
}

TEST_F(LeagueSettingsFile, WrittenValuesReadBack) {
  PointAtLeague();
  TLeagueScoringSettings s;
  s.ImportFileName = "C:\\SCORES\\MONDAY.TXT";
  s.FrontDeskMessage = "Lane 5 \xBD price";
  s.AnimationMood = 7;
  s.FramesEachTimeUp = 3;
  s.GameSwitch = false;
  s.BlrMsgEndNight = true;
  LeagueSettings().Scoring = s;
  OpenLeague().Rules.Set(rules::AwardMailTo, std::uint8_t{6});
  OpenLeague().Rules.Set(rules::WebLeagueID, "W123");
  ASSERT_EQ(zqWrite_League_INIfile(), 0);

  LeagueSettings().Scoring = TLeagueScoringSettings{};
  OpenLeague().Rules.Clear();
  EXPECT_EQ(zqRead_League_INIfile(), 0);
  EXPECT_EQ(LeagueSettings().Scoring, s);
  EXPECT_EQ(OpenLeague().Rules.Get(rules::AwardMailTo), 6);
  EXPECT_EQ(OpenLeague().Rules.Get(rules::WebLeagueID), "W123");
  ExpectNoMessages();
}

TEST_F(LeagueSettingsFile, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
  PointAtLeague();
  std::filesystem::create_directory(IniPath());
  OpenLeague().Rules.Set(rules::YouthAwardMailTo, std::uint8_t{2});
  LeagueSettings().Scoring.PairMode = false;
  EXPECT_EQ(zqRead_League_INIfile(), -1);
  ExpectMessages({"The file\r\n" + IniPath().string() +
                  "\r\nis damaged or too short and could not be read. It has been left as it is."});
  EXPECT_EQ(LeagueSettings().Scoring, TLeagueScoringSettings{});
  EXPECT_EQ(OpenLeague().Rules.Get(rules::YouthAwardMailTo), 2)
      << "the rules record keeps its copy";
  EXPECT_EQ(zqWrite_League_INIfile(), -1);
  EXPECT_TRUE(std::filesystem::is_directory(IniPath()));
}

}  // namespace
}  // namespace nrx
