// The league's lists that read the earned awards: the association-awards order, lists
// split by award category, and the award list reports run by number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/records/report_defs.h"
#include "print/engine/print_engine.h"
#include "reports/lists/bowler_list.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "support/counting_preview.h"
#include "support/hand_awards_fixture.h"
#include "support/list_reports_fixture.h"

namespace nrx {
namespace {

constexpr int kNameStyle = 1;
constexpr int kAwardStyle = 20;

class AwardListsTest : public test::ListReportsTest<test::HandAwardsTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    PrintEngine().SetReportPreview(&preview);
    MakeStyle(kNameStyle, {1});
    MakeStyle(kAwardStyle, {1, 66});
    for (int d : {13, 14, 18})
      ReportDefs().Defs[static_cast<std::size_t>(d)].Set(report_def::FirstStyle,
                                                         std::uint8_t{kAwardStyle});
    WriteAwards({
        {1, ids[0][0], 6, kSplitId, 160},
        {1, ids[1][0], 7, kCleanId, 200},
        {2, ids[1][1], 1, -60, 610},
        {3, ids[2][0], 7, kCleanId, 210},
        {3, ids[3][0], 5, kSplitId, 230},
        {3, ids[3][1], 1, -60, 620},
    });
  }
  void TearDown() override {
    PrintEngine().SetReportPreview(nullptr);
    ListReportsTest::TearDown();
  }

  // The recorded texts that are bowlers' names or section titles.
  static std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const std::string& t : RecordedTexts())
      if (t.find("Bowler") != std::string::npos || t.find("Awards") != std::string::npos)
        out.push_back(t);
    return out;
  }

  test::CountingPreview preview;
};

TEST_F(AwardListsTest, TheAssociationAwardsOrderListsTheirWinnersAlphabetically) {
  StartReport("Winners");
  BuildBowlerList(17, 5, kNameStyle, false, false, false, 0, 0, "", 0);
  EXPECT_EQ((std::vector<std::string>{"B22 Bowler", "B42 Bowler"}), Listed());
}

TEST_F(AwardListsTest, ListsByAwardCategoryHaveASectionForEachGroupWithWinners) {
  StartReport("Winners");
  BuildBowlerList(0, 5, kNameStyle, false, false, false, 0, 4, "", 0);
  const std::vector<std::string> expected = {"ABC Awards",    "B22 Bowler", "B42 Bowler",
                                             "Center Awards", "B11 Bowler", "Local Awards",
                                             "B21 Bowler",    "B31 Bowler"};
  EXPECT_EQ(expected, Listed()) << "the press sheet's group is no category of its own";
}

TEST_F(AwardListsTest, TheAwardReportsPrintTheirGroupsAwards) {
  RunLeagueReport(13, kReportFromReportsScreen);
  EXPECT_EQ(1, preview.shown);
  std::string text = RecordedText();
  EXPECT_NE(std::string::npos, text.find("(ABC Awards)")) << text;
  EXPECT_EQ(std::string::npos, text.find("(Local Awards)"));

  RunLeagueReport(14, kReportFromReportsScreen);
  EXPECT_EQ(2, preview.shown);
  text = RecordedText();
  EXPECT_NE(std::string::npos, text.find("Clean Game (Local Awards)")) << text;
  EXPECT_EQ(std::string::npos, text.find("(ABC Awards)"));

  // Report 18 lists this week's association awards inside its own report.
  EXPECT_EQ(0, PrintLeagueListReport(18, true, true, kReportFromReportsScreen, 1, 0, 11.0f));
  EXPECT_EQ(3, preview.shown);
  text = RecordedText();
  EXPECT_NE(std::string::npos, text.find("(ABC Awards)")) << text;
  EXPECT_NE(std::string::npos, text.find("B42 Bowler"));
  EXPECT_EQ(std::string::npos, text.find("B22 Bowler")) << "week 2's award is not this week's";
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
