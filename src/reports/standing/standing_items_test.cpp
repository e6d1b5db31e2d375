#include "reports/standing/standing_items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace nrx {
namespace {

TEST(StandingItems, CodesNameTheirItemsAndPanels) {
  struct Case {
    int code;
    const char* name;
    TItemPanel panel;
  } cases[] = {
      {1, "Sanction & Lane Certification", TItemPanel::None},
      {4, "Main Message Box", TItemPanel::Message},
      {5, "Team Standings", TItemPanel::TeamStandings},
      {7, "Season High Scores", TItemPanel::Places},
      {9, "Team Rosters", TItemPanel::Rosters},
      {10, "Temporary Substitutes", TItemPanel::BowlerList},
      {11, "--- Items below NOT printed", TItemPanel::None},
      {15, "High match Points", TItemPanel::Places},
      {19, "Match Point List of Bowlers", TItemPanel::BowlerList},
      {20, "Awards Earned", TItemPanel::Awards},
      {23, "Insert Extra Space", TItemPanel::None},
      {24, "Start a New Page", TItemPanel::None},
      {27, "Press Sheet Scores", TItemPanel::PressSheet},
      {30, "Third Message Box", TItemPanel::Message},
      {31, "(reserved 31)", TItemPanel::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.name), StandingItem(c.code).Name) << "code " << c.code;
    EXPECT_EQ(c.panel, StandingItem(c.code).Panel) << "code " << c.code;
  }
  for (int code : {0, 32, -1})
    EXPECT_EQ('-', StandingItem(code).Name[0]) << "code " << code << " is the line of dashes";
}

TEST(StandingItems, PreviewSwitchesOfTheSetupScreen) {
  const std::set<int> preview = {1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
  const std::set<int> sample = {5, 9, 10, 17, 18, 19};
  for (int code = 1; code <= kStandingItemCount; ++code) {
    EXPECT_EQ(preview.count(code) == 1, StandingItem(code).Preview) << "code " << code;
    EXPECT_EQ(sample.count(code) == 1, StandingItem(code).SampleData) << "code " << code;
  }
}

TEST(StandingItems, PageFileNamesGoBesideTheLeague) {
  struct Case {
    const char* league;
    int week, layout;
    const char* file;
  } cases[] = {
      {"/leagues/Monday.nxr", 7, 1, "/leagues/Monday__ss071.sss"},
      {"/leagues/Monday.nxr", 12, 3, "/leagues/Monday__ss123.sss"},
      {"/leagues/Monday.nxr", 100, 2, "/leagues/Monday__ss002.sss"},  // week mod 100
      {"/leagues/Tue Mixed.nxr", 9, 2, "/leagues/Tue Mixed__ss092.sss"},
      {"Monday", 31, 1, "Monday__ss311.sss"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::filesystem::path(c.file), StandingPageFileName(c.league, c.week, c.layout))
        << c.league << " week " << c.week << " layout " << c.layout;
}

}  // namespace
}  // namespace nrx
