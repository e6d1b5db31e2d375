#include "internet/winlabs_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "internet/data_export.h"
#include "internet/zip_test_tools.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/league_fixture.h"
#include "support/scripted_file_opener.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& key) {
  std::vector<std::string> found;
  for (const std::string& l : lines)
    if (l.rfind(key, 0) == 0) found.push_back(l);
  return found;
}

// An ABC and WIBC league of playing strength 5: Ann (1) complete with 300 pins in 2
// games, VACANT (2) its secretary, Bob (3) without games; Ann holds the other offices.
class WinLabsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueName, " Monday Mixed ");
    r.Set(rules::LastWeekDate, 45173.0 + 210);
    r.Set(rules::BowlingTime, 19.0 / 24);
    r.Set(rules::LeagueFlags1, std::uint8_t{0x08 | 0x10});
    r.Set(rules::MenSanctionNumber, "12345");
    r.Set(rules::PlayingStrength, std::uint8_t{5});
    for (auto office : {rules::PresidentID, rules::TreasurerID, rules::DelegateID})
      r.Set(office, std::int16_t{1});
    r.Set(rules::SecretaryID, std::int16_t{2});
    Add("Ann", 300, 2);
    Add("VACANT", 0, 0);
    Add("Bob", 0, 0);
    exportPath = folder.Path() / "WinLabs__MONDAY.txt";
  }

  static void Add(const std::string& first, std::int32_t pins, std::int32_t games) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, "Lee");
    b.Set(bowler::SexClass, std::uint8_t{2});
    b.Set(bowler::Street, "1 Main St");
    b.Set(bowler::City, "Troy");
    b.Set(bowler::State, "NY");
    b.Set(bowler::Zip, "12180");
    b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    b.Set(bowler::InBlock(0, bowler_block::Pins), pins);  // the season carried
    b.Set(bowler::InBlock(0, bowler_block::Games), games);
    EXPECT_EQ(0, WriteSlotBowler(1, 0));
  }

  void ExpectFailed() {
    EXPECT_EQ(ExportWinLabsTo(exportPath, kNow), -1);
    ExpectMessages(
        {"Export FAILED!.\nYou must view the error log and must correct\n         --- "
         "EVERYTHING ---\nlisted in order to generate a WinLabs export file."});
    EXPECT_FALSE(fs::exists(exportPath));
    EXPECT_EQ(opener.opened, std::vector<fs::path>{WinLabsLogPath()});
  }

  fs::path exportPath;
  test::ScriptedFileOpener opener;
};

TEST_F(WinLabsTest, CompleteLeagueIsExported) {
  ASSERT_EQ(ExportWinLabsTo(exportPath, kNow), 0);
  ExpectMessages(
      {"WinLabs data file named:\n" + exportPath.string() + "\nhas been successfully generated."});
  EXPECT_TRUE(opener.opened.empty());
  const auto lines = Lines(test::ReadWholeFile(exportPath));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "1:WinLABS League Header");
  EXPECT_EQ(lines[1], "2:20240315 1800");
  for (const char* want :
       {"400:MONDAY", "404:Monday Mixed", "410:2023-24", "414:20230904", "418:Monday",
        "420:07:00 pm", "428:ABC/WIBC", "430:No", "440:5", "444:20230904"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
  EXPECT_EQ(Starting(lines, "432:"), std::vector<std::string>{"432:A12345"});
  // The vacant secretary is a bowler and a member, with no statistics.
  EXPECT_EQ(Starting(lines, "1000:"), (std::vector<std::string>{"1000:1", "1000:2", "1000:3"}));
  EXPECT_EQ(Starting(lines, "804:"), (std::vector<std::string>{"804:1", "804:2", "804:3"}));
  EXPECT_EQ(Starting(lines, "604:"), (std::vector<std::string>{"604:1", "604:3"}));
  EXPECT_EQ(Starting(lines, "614:"), (std::vector<std::string>{"614:150", "614:0"}));
  EXPECT_EQ(Starting(lines, "506:"), (std::vector<std::string>{"506:President", "506:Secretary",
                                                               "506:Treasurer", "506:Delegate"}));
  EXPECT_EQ(lines.back(), "");
  const auto log = Lines(test::ReadWholeFile(WinLabsLogPath()));
  EXPECT_EQ(log.back(), "There are 0 items which need your attention");
}

TEST_F(WinLabsTest, MissingItemsFailTheExportAndOpenTheLog) {
  struct Case {
    const char* what;
    void (*spoil)();
    const char* flagged;
  };
  const Case cases[] = {
      {"no association", [] { OpenLeague().Rules.Set(rules::LeagueFlags1, std::uint8_t{0}); },
       " >>>----> 428: Failed to indicate sanctioning association"},
      {"one missing ZIP code",
       [] {
         ASSERT_EQ(0, ReadSlotBowler(1, 0, 3));
         SlotBowler(1, 0).Set(bowler::Zip, "");
         ASSERT_EQ(0, WriteSlotBowler(1, 0));
       },
       " >>>----> 3 Bob Lee: Missing zip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    opener.opened.clear();
    ExpectFailed();
    const auto log = Lines(test::ReadWholeFile(WinLabsLogPath()));
    EXPECT_NE(std::find(log.begin(), log.end(), c.flagged), log.end());
    EXPECT_EQ(log.back(), "There are 1 items which need your attention");
    OpenLeague().Rules.Set(rules::LeagueFlags1, std::uint8_t{0x08 | 0x10});
  }
}

TEST_F(WinLabsTest, TheCommandProposesTheLeaguesFileInItsFolder) {
  Program().CurrentFolder = folder.Path();
  test::ScriptedFileDialogs dialogs;
  dialogs.Cancel();
  EXPECT_EQ(ExportWinLabs(), -1);
  ExpectNoMessages();
  const TFileDialogRequest& asked = dialogs.requests.at(0);
  EXPECT_EQ(asked.Title, "Select WinLabs Destination Directory");
  EXPECT_EQ(asked.Filter, "WINLABS file|*.txt");
  EXPECT_EQ(asked.FileName, "WinLabs__" + OpenLeague().Files.Stem.filename().string() + ".txt");
  EXPECT_EQ(asked.Folder, folder.Path());

  dialogs.Choose(exportPath);
  EXPECT_EQ(ExportWinLabs(), 0);
  messages.Take();
  EXPECT_TRUE(fs::exists(exportPath));
  EXPECT_EQ(Program().LastOutputFile, exportPath);
}

}  // namespace
}  // namespace nrx
