#include "reports/awards/award_list_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/style_file.h"
#include "league/records/report_defs.h"
#include "print/engine/print_engine.h"
#include "print/styles/report_style.h"
#include "print/styles/style_report.h"
#include "reports/style_fields.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/golden_file.h"
#include "support/hand_awards_fixture.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

// Answers the preview from a queue (0 once it is empty) and counts the showings.
class ScriptedPreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override {
    ++shown;
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  std::vector<int> answers;
  int shown = 0;
};

constexpr int kAwardStyle = 20;
constexpr std::uint32_t kLocalGroups = 0x3C0;  // groups 6 to 9
constexpr std::uint32_t kPressSheet = 1u << 5;

class AwardListPrintTest : public test::HandAwardsTest {
 protected:
  void SetUp() override {
    HandAwardsTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&metrics, &printer, &log, &preview);
    StyleReport() = TStyleReport{};
    LeagueStyleFields() = TLeagueStyleFields{};
    InstallLeagueStyleFields();
    // Name, award, the three games and the series, the award's score.
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    TReportStyle& s = ReportStyles().Styles[kAwardStyle - 1];
    const std::uint8_t items[] = {1, 66, 67, 68};
    for (std::size_t i = 0; i < std::size(items); ++i) s.Set(report_style::Items[i], items[i]);
    s.Set(report_style::Across, std::int16_t{1});
    for (int d : {13, 14})
      ReportDefs().Defs[static_cast<std::size_t>(d)].Set(report_def::FirstStyle,
                                                         std::uint8_t{kAwardStyle});
    WriteAwards({
        {1, ids[0][0], 6, kSplitId, 160},
        {1, ids[1][0], 7, kCleanId, 200},
        {2, ids[1][1], 1, -60, 610},
        {3, ids[0][1], 6, kSplitId, 170, true},
        {3, ids[2][0], 7, kCleanId, 210},
        {3, ids[3][0], 5, kSplitId, 230},
    });
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    ResetPrintEngine();
    HandAwardsTest::TearDown();
  }

  static std::string Items() { return test::RecordedItems(); }
  static bool Printed(const std::string& text) { return Items().find(text) != std::string::npos; }

  test::FakePaintDevice metrics{96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  ScriptedPreview preview;
};

TEST_F(AwardListPrintTest, WeekByWeekListsHeadEachWeekWithAwardsAndItsDate) {
  PrintAwardList(kLocalGroups, true, true, false);
  EXPECT_TRUE(Printed("Week 1")) << Items();
  EXPECT_FALSE(Printed("Week 2")) << "week 2 has no local awards";
  EXPECT_TRUE(Printed("Week 3"));
  EXPECT_TRUE(Printed("Sep. 4"));
  EXPECT_TRUE(Printed("Sep. 18"));
  test::ExpectMatchesGolden(Items(), "awards/award_list_weeks.txt");
}

TEST_F(AwardListPrintTest, TheCurrentWeekAloneHasNoWeekHeading) {
  PrintAwardList(kLocalGroups, false, true, false);
  EXPECT_FALSE(Printed("Week 3")) << Items();
  EXPECT_TRUE(Printed("Split Converted (Center Awards) (previously earned)"));
  EXPECT_TRUE(Printed("Clean Game (Local Awards)"));
}

TEST_F(AwardListPrintTest, PreviouslyEarnedAwardsAreLeftOutWhenAsked) {
  PrintAwardList(kLocalGroups, false, false, false);
  EXPECT_FALSE(Printed("previously earned")) << Items();
  EXPECT_TRUE(Printed("Clean Game (Local Awards)"));
  test::ExpectMatchesGolden(Items(), "awards/award_list_current.txt");
}

TEST_F(AwardListPrintTest, PressSheetAddsLastWeeksAssociationAwardsAfterWeekOne) {
  Awards().PressSheetLastWeekAwards = 1;
  PrintAwardList(kPressSheet, false, false, false);
  EXPECT_TRUE(Printed("For Immediate Release")) << Items();
  EXPECT_TRUE(Printed("Association Awards Earned Last Week"));
  EXPECT_TRUE(Printed("600 High Series Recognition (ABC Awards)"));  // week 2's
  test::ExpectMatchesGolden(Items(), "awards/press_sheet.txt");
  // Last week's awards were read into a list of their own: this week's stay loaded.
  const tAwardList& list = Awards().AwardList;
  ASSERT_GT(list.Count(), 0);
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(3, list.GetAward(i)->Rec().Get(award::Week));
}

TEST_F(AwardListPrintTest, PressSheetOfWeekOneHasNoLastWeekAwards) {
  Awards().PressSheetLastWeekAwards = 1;
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{1});
  PrintAwardList(kPressSheet, false, false, false);
  EXPECT_TRUE(Printed("For Immediate Release")) << Items();
  EXPECT_FALSE(Printed("Association Awards Earned Last Week"));
}

TEST_F(AwardListPrintTest, APreviewAnsweringAbove200BuildsTheReportAgain) {
  preview.answers = {201, 0};
  PrintAwardList(kLocalGroups, false, true, false);
  EXPECT_EQ(2, preview.shown);
  EXPECT_TRUE(Printed("Clean Game (Local Awards)")) << "the second build has the rows too";
}

TEST_F(AwardListPrintTest, StandingSheetSectionsPrintThePreparedGroups) {
  EXPECT_EQ(2u, PrepareAwardList(kLocalGroups, false));
  PrintEngine().PrnStartReport(false, true, "Sheet", 11, 8.5f, "", "---", 0, true, false, 0, false,
                               1, false, true);
  ReportStyles().Styles[108] = ReportStyles().Styles[kAwardStyle - 1];  // style 109
  PrintAwardListSection(kLocalGroups, true, false, true, false, false);
  EXPECT_TRUE(Printed("Clean Game (Local Awards)")) << Items();
  EXPECT_FALSE(Printed("(ABC Awards)"));
}

}  // namespace
}  // namespace nrx
