// The names on the score-sheet page: the team list, the week shown and a sheet's caption.
#include "scoring/score_sheet_titles.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(ScoreSheetTitles, WeekTeamAndCaptionTexts) {
  const std::string week = SheetWeekLabel(3, 46279);  // Monday 14 September 2026
  EXPECT_EQ(week, "Week 3   September 14, 2026  Monday");
  EXPECT_EQ(SheetWeekLabel(12, 0), "Week 12   ");
  EXPECT_EQ(SheetTeamLine(5, 2, "Pin Pals      "), "Lane 5   2-Pin Pals");
  EXPECT_EQ(SheetCaption(5, 2, 1, week), "Lane 5  Team 2  Game 1 - " + week);
}

}  // namespace
}  // namespace nrx
