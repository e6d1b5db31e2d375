// The Stats page of the results screen over the four-team league, counted by the awards'
// statistics pass: the figures below are worked out by hand from the league's week.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "awards/award_definitions.h"
#include "awards/award_events.h"
#include "awards/delivered_awards.h"
#include "compute/computation_events.h"
#include "compute/ui/results_screen.h"
#include "foundation/ui/qt_text.h"
#include "league/ui/bowler_search_screen.h"
#include "print/engine/print_engine.h"
#include "support/fake_paint_device.h"
#include "support/file_bytes.h"
#include "support/results_league.h"
#include "support/screen_helpers.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

class TStatisticsEvents final : public TComputationEvents,
                                public TAwardEvents,
                                public test::TTestBowlerDatabaseEvents,
                                public test::TTestOtherEvents,
                                public test::TTestWeekArchiveEvents,
                                public TLeagueEvents {};

class WeekStatisticsPageTest : public test::ResultsLeagueTest {
 protected:
  void SetUp() override {
    ResultsLeagueTest::SetUp();
    InstallLeagueEvents(&events);
    // The results screen finds the week's awards with the program's definitions.
    test::WriteBytes(AssociationAwardFile(), DeliveredAssociationAwardFile());
    BuildLeague();
  }
  void TearDown() override {
    ReleaseResultsScreen();
    ReleaseBowlerSearchWindow();
    ResultsLeagueTest::TearDown();
  }

  TStatisticsEvents events;
};

// The week (book average 150 for all, no games before it, so each start average is 150
// and the new average the week's):
//   160: 150 160 170   140: 140 140 140   150: 200 100 150   150: 130 150 170
//   150: 120 180 150   160: 160 160 160   150: 175 125 150   150: 150 150 150
// 24 games of 3630 pins: 151.25 a game; 9 games over by 185 pins, 7 under by 155:
// 30 / 24 = 1.25 a game. Two bowlers up by 10, one down by 10; the league average
// goes from 150 to 1210 / 8 = 151.25. Series 480 twice, 420 once, 450 five times.
// Games: 100 and 120 in the 100s, 125 to 140 five in the 125s, fourteen in the 150s,
// 175 and 180 in the 175s, one 200. Nobody is left-handed.
TEST_F(WeekStatisticsPageTest, TheStatsPageShowsTheWeekCountedByHand) {
  TfrmResults& form = ResultsScreen();
  form.show();
  auto* list = test::Ctl<QListWidget>(&form, "ListBox1");
  for (int i = 0; i < 4 && form.Page() != 8; ++i) QTest::keyClick(list, Qt::Key_PageDown);
  ASSERT_EQ(8, form.Page());
  auto* box = test::Ctl<QComboBox>(&form, "cbStats");
  ASSERT_TRUE(box->isVisible());
  QTest::keyClick(box, Qt::Key_Down);  // "Right/Left hand"
  ASSERT_EQ(1, box->currentIndex());

  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(FromQString(list->item(i)->text()));
  const std::vector<std::string> expected = {
      "How many people bowled\t8$8$0$",
      "Number of games bowled\t24$24$0$",
      "Actual average of week's scores\t151.25#151.25#0.00#",
      "How many games above average\t9$9$0$",
      "How many games below average\t7$7$0$",
      "Pins above/below average per game\t1.25#1.25#0.00#",
      "How many people raised average\t2$2$--$",
      "        by this amount\t10.00#10.00#0.00#",
      "how many people went down\t1$1$--$",
      "        by this amount\t-10.00#-10.00#0.00#",
      "\t",
      "League average before bowling\t150.00#150.00#0.00#",
      "League average after bowling\t151.25#151.25#0.00#",
      "Change in league average\t1.25#1.25#0.00#",
      "\t",
  };
  ASSERT_GE(lines.size(), expected.size() + 18 + 11);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], lines[i]) << i;
  auto line = [&lines](const std::string& label) {
    for (const std::string& l : lines)
      if (l.rfind(label + "\t", 0) == 0) return l;
    return std::string("no line ") + label;
  };
  EXPECT_EQ("475s\t2$2$--$", line("475s"));
  EXPECT_EQ("450s\t5$5$--$", line("450s"));
  EXPECT_EQ("400s\t1$1$--$", line("400s"));
  EXPECT_EQ("500s\t--$--$--$", line("500s"));
  EXPECT_EQ("200s\t1$1$--$", line("200s"));
  EXPECT_EQ("175s\t2$2$--$", line("175s"));
  EXPECT_EQ("150s\t14$14$--$", line("150s"));
  EXPECT_EQ("125s\t5$5$--$", line("125s"));
  EXPECT_EQ("100s\t2$2$--$", line("100s"));
  EXPECT_EQ("below 100\t--$--$--$", line("below 100"));
  form.hide();
  ExpectNoMessages();
}

// The page's print button prints the statistics (with the lane graphs) into the preview.
TEST_F(WeekStatisticsPageTest, ThePrintButtonPrintsTheStatsPage) {
  struct Preview final : IReportPreview {
    int ShowReportPreview(char code) override {
      shown = code;
      return 0;
    }
    char shown = 0;
  } preview;
  ResetPrintEngine();
  test::FakePaintDevice measure{96};
  PrintEngine().SetTextMetrics(&measure);
  PrintEngine().SetReportPreview(&preview);
  TfrmResults& form = ResultsScreen();
  form.show();
  auto* print = test::Ctl<QPushButton>(&form, "btnPrintAwards");
  EXPECT_FALSE(print->isVisible()) << "not on the Team page";
  auto* list = test::Ctl<QListWidget>(&form, "ListBox1");
  for (int i = 0; i < 4 && form.Page() != 8; ++i) QTest::keyClick(list, Qt::Key_PageDown);
  ASSERT_EQ(8, form.Page());
  ASSERT_TRUE(print->isVisible());
  EXPECT_EQ("Print Stats", print->text());
  QTest::mouseClick(print, Qt::LeftButton);
  form.hide();
  EXPECT_EQ(3, preview.shown);
  TRecordFields reader;
  std::vector<std::string> texts;
  for (const std::string& line : PrintEngine().Recording.Items) {
    TRecItem item;
    DecodeRecItem(line, reader, item);
    texts.push_back(item.Text);
  }
  for (const char* text :
       {"This Week's Statistics", "How many people bowled", "Team Average vs Ave of Scores"})
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), text)) << text;
  ResetPrintEngine();
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
