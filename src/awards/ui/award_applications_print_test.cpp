// The men's association award applications as recorded items against reviewed reference
// files, and the filled pages as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "awards/award_print_list.h"
#include "awards/awards_state.h"
#include "forms/award_applications.h"
#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/award_forms_fixture.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

constexpr std::uint16_t kOmitPrevious = 0x0200;

class AbcApplicationsPrint : public test::AwardFormsTest<test::FourTeamLeagueTest> {
 protected:
  void SetUp() override {
    AwardFormsTest::SetUp();
    CreateFourTeamLeague("ABCMEN");
    FillBowlers([](int t, int j) { return "Last" + std::to_string(2 * t + j - 2); },
                [](int t, int j) { return "First" + std::to_string(2 * t + j - 2); }, false);
    StartPrinting();
    TLeagueRules& r = Rules();
    r.Set(rules::LeagueName, "Tuesday Men");
    r.Set(rules::MenSanctionNumber, "A1234");
    OpenLeague().Weeks[3].Set(week::WeekDate, DateToDayNumber(2024, 9, 24));
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
    b.Set(bowler::MiddleInitial, "Q");
    b.Set(bowler::IdNumber, "123456789");
    b.Set(bowler::NationalID1, std::int32_t{123});
    b.Set(bowler::NationalID2, std::int32_t{4567});
    b.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    ASSERT_EQ(0, WriteAnyBowler(ids[0][0], b));
  }

  // An award of category `category` for bowler `id`, in week 3.
  static void Award(int category, std::int16_t id, int kind, std::array<std::int16_t, 3> games,
                    std::uint8_t age = 40, bool previous = false) {
    Add({category, id, kind, games, age, previous});
  }
  static void Print(bool filled, int formChoice = 0, bool league = true) {
    PrintAbcAwardApplications(false, filled, formChoice, 11.0f, league);
  }
  // True when text `text` was recorded at (x, y).
  static bool DrawnAt(const std::string& text, const std::string& x, const std::string& y) {
    const auto items = test::RecordedFields();
    return std::any_of(items.begin(), items.end(),
                       [&](const auto& f) { return f[14] == text && f[5] == x && f[6] == y; });
  }
};

TEST_F(AbcApplicationsPrint, FourAchievementsAndAPerfectGameGivePagesOfThreeOneAndTheGame) {
  Award(2, ids[0][0], '@', {245, 230, 240});  // 700 series
  Award(2, ids[0][1], 'G', {180, 180, 180});  // triplicate
  Award(2, ids[1][0], '9', {201, 150, 140}, 0);
  Award(2, ids[1][1], 'J', {190, 150, 140});
  Award(2, ids[2][0], '?', {300, 200, 180});  // 300 game
  Award(1, ids[2][1], 5, {100, 100, 100});    // a youth award is none of these
  Print(true);
  ASSERT_EQ(3, PrintEngine().TotalPages);
  const std::string items = Items();
  EXPECT_EQ(3, Count(Page(1), "ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --"));
  EXPECT_EQ(1, Count(Page(2), "ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --"));
  EXPECT_EQ(1, Count(Page(3), "AWARD APPLICATION FOR : 300,299,298,900,800 and 11-in-a-Row."));
  EXPECT_EQ(0, Count(items, "NO ABC AWARDS TO PRINT"));
  EXPECT_EQ(0, Count(items, "Note: This report includes scores")) << "no heading on pages 2 on";
  // The shared paragraph style is left as the other reports expect it.
  EXPECT_EQ("Arial", PrintEngine().ParaStyle.Get(style::FontName));
  EXPECT_EQ(kBlue, PrintEngine().ParaStyle.Get(style::Color));
  EXPECT_EQ(0.5f, PrintEngine().ParaStyle.Get(style::X));
  test::ExpectReportMatchesGoldens("awards/abc_applications_filled",
                                   {{"_strips", 1}, {"_high_score", 3}});
}

TEST_F(AbcApplicationsPrint, TheSportSetHasTwoStripsAPageAndItsOwnHighScoreForm) {
  Rules().Set(rules::LeagueFlags5, std::uint8_t{0x02});
  ASSERT_TRUE(IsSportLeague());
  Award(2, ids[0][0], '@', {245, 230, 240}, 40, true);
  Award(2, ids[0][1], 'G', {180, 180, 180});
  Award(2, ids[1][0], '9', {201, 150, 140});
  Award(2, ids[2][0], '?', {300, 200, 180});
  PrintAbcSportAwardApplications(false, true, 0, 11.0f, true);
  ASSERT_EQ(3, PrintEngine().TotalPages);
  EXPECT_EQ(2, Count(Page(1), "ABC SPECIAL ACHIEVEMENT SPORT AWARDS APPLICATIONS"));
  EXPECT_EQ(1, Count(Page(2), "ABC SPECIAL ACHIEVEMENT SPORT AWARDS APPLICATIONS"));
  EXPECT_EQ(1, Count(Page(3), "SPORT AWARD CHOICE"));
  EXPECT_EQ(1, Count(Page(3), "300 Game Crystal Bowling Pin"));
  EXPECT_EQ(0, Count(Items(), "ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --"));
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "awards/abc_sport_applications_strips.png",
                                       test::PixelTolerance{64, 0.01}));
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(3, 1.0f),
                                       "awards/abc_sport_applications_high_score.png",
                                       test::PixelTolerance{64, 0.01}));
}

TEST_F(AbcApplicationsPrint, WithEveryAwardIssuedBeforeAndOmittedOnlyTheMessagePrints) {
  Rules().Set(rules::LeagueFlags3, kOmitPrevious);
  Award(2, ids[0][0], '@', {245, 230, 240}, 40, true);
  Award(2, ids[2][0], '?', {300, 200, 180}, 40, true);
  Print(true);
  EXPECT_EQ(1, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(Items(), "awards/abc_applications_none.txt");
}

TEST_F(AbcApplicationsPrint, AWeekWithoutMenAwardsAfterTheYouthListGivesOnlyTheMessage) {
  Award(1, ids[0][0], 5, {100, 100, 100}, 12);
  CollectYabaApplicationAwards();
  ASSERT_GT(AwardPrintList().Count, 0);
  Print(true);
  const std::string items = Items();
  EXPECT_EQ(1, Count(items, "NO ABC AWARDS TO PRINT"));
  EXPECT_EQ(0, Count(items, "APPLICATION"));
  EXPECT_EQ(0, AwardPrintList().Count);
}

TEST_F(AbcApplicationsPrint, TheStripShowsTheNameAgeAndMarkOfItsAward) {
  const struct {
    int kind;
    std::size_t bowler;
    std::uint8_t age;
    const char* name;  // the rule field's value
    bool ageShown;
    const char *markX, *markY;  // 700 series: column 1, row 5; triplicate: column 3, row 1
  } cases[] = {
      {'@', 0, 40, " Last1,  First1  Q.", true, "0.575", "2.19"},
      {'G', 1, 0, " Last2,  First2", false, "6.075", "1.65"},
  };
  for (const auto& c : cases) {
    Awards() = TAwardsState{};
    Award(2, ids[0][c.bowler], c.kind, {245, 230, 240}, c.age);
    Print(true);
    const std::string items = Items();
    EXPECT_NE(std::string::npos, items.find("\t" + std::string(c.name) + "\t")) << c.name;
    EXPECT_EQ(std::string::npos, items.find(std::string(c.name) + ".\t")) << c.name;
    EXPECT_EQ(c.ageShown ? 1 : 0, Count(items, "\t 40\t")) << c.name;
    EXPECT_TRUE(DrawnAt("M", c.markX, c.markY)) << c.name;
  }
}

TEST_F(AbcApplicationsPrint, TheHighScoreFormRightAlignsTheGamesAndWarnsOfMissingSanctionData) {
  const struct {
    std::size_t bowler;
    bool warned;  // Last1 is a member with national IDs; Last3 is neither
  } cases[] = {{0, false}, {1, true}};
  for (const auto& c : cases) {
    Awards() = TAwardsState{};
    Award(2, ids[0][c.bowler], '?', {79, 300, 180});
    Print(true);
    // " 79" in the three boxes of game 1 (from X 2.5, 0.2 each): the blank records nothing.
    EXPECT_FALSE(DrawnAt("7", "2.5", "4.888")) << c.bowler;
    EXPECT_TRUE(DrawnAt("7", "2.7", "4.888")) << c.bowler;
    EXPECT_TRUE(DrawnAt("9", "2.9", "4.888")) << c.bowler;
    EXPECT_EQ(c.warned ? 1 : 0, Count(Items(), "Attention League Secretary:")) << c.bowler;
    EXPECT_EQ(c.warned ? 1 : 0, Count(Items(), "YOU MUST MANUALLY WRITE IN THAT INFORMATION!"));
  }
}

TEST_F(AbcApplicationsPrint, TheHighScoreFormCarriesTheAverageAndGamesEnteringTheNight) {
  // After the night the bowler averages 218; the award was earned on 190
  // over 6 games, as the strips print it.
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
  b.Set(bowler::InBlock(0, bowler_block::Games), std::int32_t{6});
  b.Set(bowler::CurrentAverage, std::int16_t{218});
  ASSERT_EQ(0, WriteAnyBowler(ids[0][0], b));
  test::TTestAward award{2, ids[0][0], '?', {300, 200, 180}};
  award.Average = 190;
  Add(award);
  Print(true);
  // The average's three boxes from X 6.0 and the games' from 6.9, 0.2 each.
  EXPECT_TRUE(DrawnAt("1", "6.0", "4.888"));
  EXPECT_TRUE(DrawnAt("9", "6.2", "4.888"));
  EXPECT_TRUE(DrawnAt("0", "6.4", "4.888"));
  EXPECT_TRUE(DrawnAt("6", "7.3", "4.888"));
}

TEST_F(AbcApplicationsPrint, TheLanesAreThoseOfThePairTheTeamBowledOn) {
  TLeagueRules& r = Rules();
  for (std::size_t p = 1; p <= 8; ++p) r.Set(rules::LaneTable[p], std::uint8_t(100 + p));
  TWeekRec& w = OpenLeague().Weeks[3];
  for (std::size_t p = 1; p <= 128; ++p) w.Set(week::Pairing[p], std::uint8_t{0});
  const struct {
    std::size_t position;
    const char* first;
    const char* second;
  } cases[] = {{6, "05", "06"}, {5, "05", "06"}, {1, "01", "02"}, {0, "", ""}};
  for (const auto& c : cases) {
    for (std::size_t p = 1; p <= 128; ++p) w.Set(week::Pairing[p], std::uint8_t{0});
    if (c.position > 0) w.Set(week::Pairing[c.position], std::uint8_t{3});
    std::string first = "x", second = "x";
    FindAwardLanes(3, 3, first, second);
    EXPECT_EQ(c.first, first) << c.position;
    EXPECT_EQ(c.second, second) << c.position;
  }
}

TEST_F(AbcApplicationsPrint, AnAwardPastPosition500IsStillPrinted) {
  for (int i = 0; i < 600; ++i) Award(1, ids[3][0], 5, {100, 100, 100}, 12);
  Award(2, ids[0][0], 'G', {180, 180, 180});
  Print(true);
  EXPECT_EQ(1, Count(Items(), "ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --"));
  EXPECT_EQ(0, Count(Items(), "NO ABC AWARDS TO PRINT"));
}

TEST_F(AbcApplicationsPrint, BlankFormsShowNoBowlerDataAndTheLeagueBlockOnlyWhenAsked) {
  Print(false, 0, false);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(test::GoldenItems(), "awards/abc_applications_blank.txt");
  EXPECT_EQ(std::string::npos, Items().find("MAPLE LANES"));
  Print(false, 2, true);
  EXPECT_EQ(1, PrintEngine().TotalPages);
  EXPECT_NE(std::string::npos, Items().find("MAPLE LANES"));
  EXPECT_EQ(std::string::npos, Items().find("Last1"));
  EXPECT_EQ(std::string::npos, Items().find("Attention League Secretary:"));
}

TEST_F(AbcApplicationsPrint, TheBlankTeamScoreFormHasEveryBoxAndCircleEmpty) {
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.PrnStartReport(true, true, "Team Score Application", 11.0f, 8.5f, "", "", 0, true, false, 0,
                   false, 3, false, true);
  PrintTeamScoreApplication(false);
  e.PrnCloseReport(false, false, 2);
  EXPECT_EQ(1, e.TotalPages);
  // Nothing in the data colour and no filled circle.
  for (const auto& f : test::RecordedFields()) {
    EXPECT_NE("16711680", f[2]) << f[14];
    EXPECT_NE("Z", f[14]);
  }
  EXPECT_EQ(std::string::npos, Items().find("MAPLE LANES"));
  test::ExpectReportMatchesGoldens("awards/team_score_application", {{"", 1}});
}

TEST_F(AbcApplicationsPrint, FormsReducedTo95PercentScaleTheirPositions) {
  const struct {
    float scale;
    const char* slot3;  // the third strip's title
  } cases[] = {{1.0f, "6.705"}, {0.95f, "6.37"}};
  for (const auto& c : cases) {
    PrintEngine().FormScale = c.scale;
    Print(false, 1);
    std::vector<std::string> tops;
    for (const auto& f : test::RecordedFields())
      if (f[14] == "ABC SPECIAL ACHIEVEMENT AWARDS APPLICATIONS --") tops.push_back(f[6]);
    ASSERT_EQ(3u, tops.size()) << c.scale;
    EXPECT_EQ(c.slot3, tops[2]) << c.scale;
  }
  // The texts shrink at least as much as the distances between them, so that the
  // two-line labels ("Association / Number") keep clear of the next ones.
  std::vector<std::vector<std::string>> sizes[2];
  for (int k = 0; k < 2; ++k) {
    PrintEngine().FormScale = k == 0 ? 1.0f : 0.95f;
    Print(false, 2);
    sizes[k] = test::RecordedFields();
  }
  ASSERT_EQ(sizes[0].size(), sizes[1].size());
  for (std::size_t i = 0; i < sizes[0].size(); ++i) {
    const std::string& text = sizes[0][i][14];
    // Rules and pictures have no font; the program's "Printed by" mark keeps its size.
    if (sizes[0][i][3].empty() || text.find_first_not_of(' ') == std::string::npos ||
        text.rfind("LL", 0) == 0 || text == "Printed by:" || text == "NRX-2004" ||
        text.rfind("ver. ", 0) == 0)
      continue;
    EXPECT_LE(std::stof(sizes[1][i][3]), 0.95f * std::stof(sizes[0][i][3]) + 0.001f) << text;
  }
}

TEST_F(AbcApplicationsPrint, TheLogoIsFoundInTheSystemFolderWhateverTheCaseOfItsName) {
  const std::filesystem::path logo = Program().SystemFolder / "abc_LOGOEGL.bmp";
  std::filesystem::remove(Program().SystemFolder / "ABC_logoegl.BMP");
  std::filesystem::copy_file(
      std::filesystem::path(NRX_TEST_DATA_DIR) / "../../src/app/system_files/ABC_logoegl.BMP",
      logo);
  Print(false, 2);
  EXPECT_EQ(1, Count(Items(), "LLPIX" + logo.string()));
}

TEST_F(AbcApplicationsPrint, BlackInkLeavesNoColouredItem) {
  Rules().Set(rules::PrintBlack, std::uint8_t{0x01});
  Award(2, ids[0][0], '@', {245, 230, 240});
  Award(2, ids[2][0], '?', {300, 200, 180});
  Print(true);
  for (const std::string& item : PrintEngine().Recording.Items) {
    // The third field is the colour, empty when it repeats the item before.
    const auto second = item.find('\t', item.find('\t') + 1);
    const auto third = item.find('\t', second + 1);
    const std::string field = item.substr(second + 1, third - second - 1);
    if (field.empty()) continue;
    const long c = std::stol(field);
    EXPECT_TRUE((c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF)) << item;
  }
}

}  // namespace
}  // namespace nrx
