// The standing sheet's opening items, lane assignments and team rosters on one page,
// measured and drawn with the report fonts, against reviewed reference files.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "compute/pair_work.h"
#include "foundation/font_set_file.h"
#include "foundation/style_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/team_rosters.h"
#include "support/golden_file.h"
#include "support/league_print_fixture.h"
#include "support/qt_image_compare.h"

namespace nrx {
namespace {

class SheetSectionsPage : public test::LeaguePrintTest {
 protected:
  void SetUp() override {
    LeaguePrintTest::SetUp();
    engine().SetTextMetrics(&measure);
    engine().ApplyFontSet(FontGraphics().LeagueSet.Get(font_graphics::StyleTable));
    CreateFourTeamLeague("Monday");
    FillNumberedBowlers(false);
  }

  TQtTextMetrics measure{96, 96};
};

TEST_F(SheetSectionsPage, ItemsLineUpOnThePage) {
  TLeagueRules& r = Rules();
  r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(0x18));
  r.Set(rules::MenSanctionNumber, "12345");
  r.Set(rules::LaneCertification, "LC-77");
  r.Set(rules::MenLeagueIdCode, "A11");
  r.Set(rules::WomenLeagueIdCode, "W22");
  r.Set(rules::NextWeek, std::uint8_t{2});
  r.Set(rules::RosterFlags, std::uint8_t{0x0A});
  for (std::size_t i = 1; i <= 4; ++i)
    r.Set(rules::LaneTable[i], static_cast<std::uint8_t>(i + 10));
  for (int w = 1; w <= 10; ++w) {
    TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    week.Set(week::WeekDate, 46272 + 7 * (w - 1));
    week.Set(week::PointsKind, static_cast<std::uint8_t>(w == 3 ? 2 : 1));
    for (std::size_t k = 1; k <= 4; ++k)
      week.Set(week::Pairing[k],
               static_cast<std::uint8_t>((k + static_cast<std::size_t>(w)) % 4 + 1));
  }
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeam(1, t));
    TeamSides()[1].Team.Set(team::NextLane, static_cast<std::uint8_t>(10 + t));
    ASSERT_EQ(0, WriteTeam(1));
  }
  std::ofstream(OpenLeague().LeaguePath.string() + ".nm1", std::ios::binary)
      << "Welcome back, bowlers!\r\nThe banquet is on May 2nd at the Strike Lanes hall; tickets "
         "are on sale at the desk.\r\n\x1A";

  TPrintEngine& e = PrintEngine();
  e.PrnStartReport(false, true, "Standing Sheet", 0, 0, "", "---", 0, true, false, 1, false, 1,
                   false, true);
  PrintSanctionLine();
  PrintMessageBox(1);
  PrintLaneGrid(2, 3, true);
  PrintTeamRostersSection(1, 0, 4, 0, 0, 1, false, true, false, false, "", false, true);
  e.PrnCloseReportPreview(false, 'B');

  std::string items;
  for (const std::string& line : e.Recording.Items) items += line + "\n";
  test::ExpectMatchesGolden(items, "reports/sheet_sections.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "reports/sheet_sections_page.png",
                                       test::PixelTolerance{64, 0.01}));
}

}  // namespace
}  // namespace nrx
