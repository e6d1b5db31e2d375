// The brief list of leagues as the preview shows it: its recorded items and its first
// page, measured and drawn with the report fonts, against reviewed reference files;
// the spacing of the rows and the scoring code column.
#include "league/ui/league_list_print.h"

#include <gtest/gtest.h>

#include "foundation/program_globals.h"
#include "league/files/lane_schedule.h"
#include "league/files/week_file.h"
#include "print/engine/recorded_format.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

struct TRow {
  const char* File;
  const char* Title;
  const char* Day;
  const char* Time;
  const char* Lanes;
  const char* Code;
};

// Twelve leagues, sorted by file name: the four-team league and its neighbours.
constexpr TRow kRows[] = {
    {"fourteam.nxr", "Four Team League", " Tue ", "7:00 PM", "1-4", "A1"},
    {"friday.nxr", "Friday Mixers", " Fri ", "6:30 PM", "1-16", "zzz"},
    {"golden.nxr", "Golden Age Seniors", " Mon ", "9:30 AM", "5-20", "12"},
    {"kings.nxr", "Kings and Queens", " Sun ", "5:00 PM", "1-24", "K7"},
    {"ladies.nxr", "Tuesday Ladies", " Tue ", "9:00 AM", "1-12", " 9"},
    {"majors.nxr", "Majors Youth", " Sat ", "10:00 AM", "1-8", "Y3"},
    {"nightowl.nxr", "Night Owls", " Thu ", "9:15 PM", "9-24", ""},
    {"pinheads.nxr", "Pinheads Trio", " Wed ", "7:00 PM", "1-10", "P2"},
    {"rollers.nxr", "Holy Rollers", " Sun ", "1:00 PM", "11-20", "R1"},
    {"strikers.nxr", "Strike Force", " Mon ", "7:00 PM", "1-20", "S9"},
    {"twilight.nxr", "Twilight Doubles", " Wed ", "6:00 PM", "1-24", "T1"},
    {"workers.nxr", "Industrial Workers", " Thu ", "6:45 PM", "13-24", "W5"},
};

class LeagueListPrint : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    // The report's font set file of its own, never one another test is writing.
    saved = Program();
    Program().SystemFolder = dir.Path();
    Program().FontGraphicsStem = dir.Path() / "nrx2k4";
    engine().SetTextMetrics(&measure);
    Program().LeagueDefaults.ScoringSystem = 8;
    state.SortColumn = 0;
    state.WhatToShow = 0;
    for (const TRow& r : kRows) {
      TLeagueListEntry e;
      e.Fields[kListKey] = r.File;
      e.Fields[kListFile] = r.File;
      e.Fields[kListTitle] = r.Title;
      e.Fields[kListDay] = r.Day;
      e.Fields[kListTime] = r.Time;
      e.Fields[kListLanes] = r.Lanes;
      e.Fields[kListAccessed] = "12/20/2026";
      e.Fields[kListStarts] = "09/01/2026";
      e.Fields[kListEnds] = "04/27/2027";
      e.Fields[kListCode] = r.Code;
      list.Add(e);
    }
  }
  void TearDown() override {
    Program() = saved;
    PrintEngineTest::TearDown();
  }
  test::TempFolder dir;
  TProgramGlobals saved;

  // The texts of the recorded items, in order.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const TRecItem& item : test::DecodedItems()) texts.push_back(item.Text);
    return texts;
  }
  static float YOf(const std::string& text) {
    for (const TRecItem& item : test::DecodedItems())
      if (item.Text == text) return item.Y;
    ADD_FAILURE() << text << " is not printed";
    return 0;
  }

  TQtTextMetrics measure{96, 96};
  TLeagueList list;
  TLeagueListState state;
};

TEST_F(LeagueListPrint, BriefListMatchesTheReviewedPage) {
  PrintLeagueList(list, state);
  test::ExpectMatchesGolden(test::RecordedItems(), "league/brief_league_list.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "league/brief_league_list_page.png",
                                       test::PixelTolerance{64, 0.01}));
}

TEST_F(LeagueListPrint, EveryFifthRowIsFollowedByAGap) {
  PrintLeagueList(list, state);
  const float step = YOf("Friday Mixers") - YOf("Four Team League");
  ASSERT_GT(step, 0.0f);
  // Rows 2 to 5 follow at one line each; rows 6 and 11 come half a line later.
  EXPECT_NEAR(YOf("Tuesday Ladies") - YOf("Four Team League"), 4 * step, 0.02);
  EXPECT_NEAR(YOf("Majors Youth") - YOf("Tuesday Ladies"), 1.5 * step, 0.02);
  EXPECT_NEAR(YOf("Industrial Workers") - YOf("Majors Youth"), 6.5 * step, 0.02);
}

TEST_F(LeagueListPrint, OnlyLetterCodesOfTheCodeSystemPrint) {
  PrintLeagueList(list, state);
  const std::vector<std::string> texts = Texts();
  auto printed = [&texts](const char* t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(printed("ID Code"));
  EXPECT_TRUE(printed("A1"));
  EXPECT_TRUE(printed("K7"));
  EXPECT_FALSE(printed("zzz"));
  EXPECT_FALSE(printed("12"));
  EXPECT_FALSE(printed(" 9"));

  Program().LeagueDefaults.ScoringSystem = 2;
  PrintLeagueList(list, state);
  const std::vector<std::string> other = Texts();
  EXPECT_EQ(other.end(), std::find(other.begin(), other.end(), "ID Code"));
  EXPECT_EQ(other.end(), std::find(other.begin(), other.end(), "A1"));
}

// The four-team league on its Tuesday evening, drawn on the schedule's lane chart.
class LeagueSchedulePrint : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    test::StartPrintEngine(&measure, &printer, &log);
    CreateFourTeamLeague("fourteam");
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::StartDate, 46266.0);      // Tuesday 1 September 2026
    r.Set(rules::BowlingTime, 19.0 / 24);  // 7:00 PM
    r.Set(rules::EndingTime, 21.5 / 24);   // 9:30 PM
    for (std::size_t t = 1; t <= 4; ++t)
      r.Set(rules::LaneTable[t], static_cast<std::uint8_t>(t + 2));
    // As the rules editor stores a new first night: the weeks take their dates from it.
    CheckWeekDates();
    ASSERT_EQ(0, WriteLanes());
    ASSERT_EQ(0, WriteLeagueRules());
    ClearOpenLeague();
    TLeagueList filled;
    state.SortColumn = 2;
    state.WhatToShow = 0;
    FillLeagueListFromFolder(filled, state, folder.Path(),
                             LeagueFolderListing(folder.Path(), "*.nxr"), kNow);
    ASSERT_EQ(1, filled.Count());
    TLeagueListEntry entry = filled.Stored(0);
    entry.Fields[kListAccessed] = "03/15/2024";  // the file's own time would change every run
    list.Add(entry);
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  TLeagueList list;
  TLeagueListState state;
};

TEST_F(LeagueSchedulePrint, ScheduleChartMatchesTheReviewedPage) {
  PrintLeagueSchedule(list, state, {});
  EXPECT_EQ(7, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(test::RecordedItems(), "league/league_schedule.txt");
  // Tuesday's page holds the league.
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(3, 1.0f),
                                       "league/league_schedule_page.png",
                                       test::PixelTolerance{64, 0.01}));
}

}  // namespace
}  // namespace nrx
