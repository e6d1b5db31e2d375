// The lists that read the earned awards, drawn with the report fonts: a list split by
// award category and the award list report 18, against reviewed texts and pages.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/styles/factory_styles.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/awards/award_list_print.h"
#include "reports/lists/bowler_list.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "reports/standing/report_heading.h"
#include "support/golden_file.h"
#include "support/hand_awards_fixture.h"
#include "support/list_reports_fixture.h"
#include "support/qt_image_compare.h"

namespace nrx {
namespace {

class AwardListsPrint : public test::ListReportsTest<test::HandAwardsTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    PrintEngine().SetTextMetrics(&qt);
    MakeStyle(1, {1, 12});
    MakeStyle(20, {1, 66});
    ReportDefs().Defs[18].Set(report_def::FirstStyle, std::uint8_t{20});
    WriteAwards({
        {1, ids[0][0], 6, kSplitId, 160},
        {1, ids[1][0], 7, kCleanId, 200},
        {2, ids[1][1], 1, -60, 610},
        {3, ids[2][0], 7, kCleanId, 210},
        {3, ids[3][1], 1, -60, 620},
        {3, ids[0][1], 2, -60, 630},
    });
  }

  static void ExpectPageMatches(const std::string& stem) {
    EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f), "reports/" + stem + ".png",
                                         test::PixelTolerance{64, 0.01}));
  }

  TQtTextMetrics qt{96, 96};
};

TEST_F(AwardListsPrint, AListByAwardCategory) {
  StartReport("Award Winners");
  PrintEngine().PrnPageHeader();
  BuildBowlerList(0, 5, 1, false, false, false, 0, 4, "Award Winners", 0);
  PrintEngine().PrnCloseReportPreview(false, 0);
  test::ExpectMatchesGolden(RecordedText(), "reports/award_category_list.txt");
  ExpectPageMatches("award_category_list_page1");
}

TEST_F(AwardListsPrint, TheAwardListReport) {
  PrintLeagueListReport(18, false, true, kReportFromReportsScreen, 1, 0, 11.0f);
  test::ExpectMatchesGolden(RecordedText(), "reports/award_list_report_18.txt");
  ExpectPageMatches("award_list_report_18_page1");
}

// The award list reports of the reports page start with the page header (league, night,
// center), then their title; a week without local awards still gets its headed page.
TEST_F(AwardListsPrint, AwardListsAreHeadedByTheLeaguesPageHeader) {
  TLeagueReportHeading heading(PrintEngine());
  PrintEngine().SetReportHeading(&heading);
  ReportDefs().Defs[14].Set(report_def::FirstStyle, std::uint8_t{20});
  PrintAwardList(kAssociationAwardGroups, false, false, false);
  test::ExpectMatchesGolden(RecordedText(), "reports/award_list_report_13.txt");
  ExpectPageMatches("award_list_report_13_page1");

  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{2});
  PrintAwardList(960, false, false, false);
  const std::vector<std::string> texts = RecordedTexts();
  const auto printed = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(printed(TrimText(OpenLeague().Rules.Get(rules::LeagueName))));
  EXPECT_TRUE(printed("Award List"));
  EXPECT_TRUE(printed("Award Received"));
  EXPECT_FALSE(printed("600 High Series Recognition (WIBC Awards)"));
  PrintEngine().SetReportHeading(nullptr);
}

// The factory award styles, the widest with the bowler's team and age: an award earned
// before prints whole, its mark included, with its games and score in their columns.
TEST_F(AwardListsPrint, AnAwardEarnedBeforePrintsWholeInTheFactoryAwardStyles) {
  ReportStyles().Styles = FactoryReportStyles();
  WriteAwards({
      {3, ids[0][1], 6, kSplitId, 170, true},
      {3, ids[2][0], 7, kCleanId, 210},
      {3, ids[3][1], 1, -60, 620, true},
  });
  ReportDefs().Defs[14].Set(report_def::FirstStyle, std::uint8_t{107});
  PrintAwardList(0x3C0 | kAssociationAwardGroups, false, true, false);
  test::ExpectMatchesGolden(RecordedText(), "reports/award_list_previously_earned.txt");
  ExpectPageMatches("award_list_previously_earned_page1");
}

}  // namespace
}  // namespace nrx
