// The whole standing sheet in its default order, printed with the report styles the
// program delivers: its recorded items against reviewed texts and every page drawn with
// the report fonts against reviewed pictures, for the four-team league after its
// hand-worked week and for a league of 32 teams in five divisions.
#include <gtest/gtest.h>

#include <QImage>

#include <map>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/styles/factory_styles.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/standing/standing_sheet.h"
#include "support/golden_file.h"
#include "support/qt_image_compare.h"
#include "support/standing_sheet_fixture.h"

namespace nrx {
namespace {

class DeliveredStylesSheet : public test::StandingSheetFixture {
 protected:
  void SetUp() override {
    sheetMetrics = &measure;
    StandingSheetFixture::SetUp();
    ReportStyles().Styles = FactoryReportStyles();
  }

  // The sheet as a new league prints it: the default order and style choices.
  static void PrintSheet(const std::string& league) {
    NameSheetLeague(league);
    StoreStandingSetup(1);
    PrintStandingSheet(1, 0, 1, 1, 1, 0, 11);
  }

  static int PageCount() {
    const TRecordedReport& rec = PrintEngine().Recording;
    int pages = 0;
    while (pages + 1 < kMaxRecordedPages && rec.PageEnd(pages + 1) > rec.PageFirst(pages + 1))
      ++pages;
    return pages;
  }

  static void ExpectPagesMatch(const std::string& stem) {
    const int pages = PageCount();
    ASSERT_GE(pages, 1);
    for (int p = 1; p <= pages; ++p)
      EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(p, 1.0f),
                                           "reports/" + stem + "_page" + std::to_string(p) + ".png",
                                           test::PixelTolerance{64, 0.01}))
          << "page " << p;
  }

  // The texts of the recorded items of all pages, line by line (items of one Y together).
  static std::vector<std::vector<std::string>> Lines() {
    std::vector<std::vector<std::string>> out;
    for (int p = 1; p <= PageCount(); ++p)
      for (auto& [y, texts] : PageLines(p)) out.push_back(texts);
    return out;
  }

  TQtTextMetrics measure{96, 96};
};

TEST_F(DeliveredStylesSheet, FourTeamsAfterTheHandWorkedWeek) {
  CreateFourTeamLeague("Monday");
  FillNumberedBowlers(true);
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  OpenLeague().Rules.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(
                                                  OpenLeague().Rules.Get(rules::LeagueFlags1) | 1));
  PrintSheet("Monday Night Mixed");
  test::ExpectMatchesGolden(RecordedText(), "reports/delivered_styles_four_teams.txt");
  ExpectPagesMatch("delivered_styles_four_teams");

  // The standings: place, number, name, points won and lost (whole points and the
  // half-point mark), pins, and the sums of the bowlers' averages and next handicaps,
  // as worked out by hand.
  std::vector<std::string> rows;
  for (const std::vector<std::string>& texts : Lines()) {
    if (texts.size() < 7 || texts[2].rfind("Team ", 0) != 0 || texts[2] == "Team Name") continue;
    std::string row;
    for (const std::string& t : texts) row += (row.empty() ? "" : "|") + t;
    rows.push_back(row);
  }
  ASSERT_GE(rows.size(), 4u);
  auto points = [](std::int32_t hundredths) {
    return std::to_string(hundredths / 100) + (hundredths % 100 == 50 ? "|\xBD" : "");
  };
  for (const test::TWeekOutcome& o : test::kWeekOutcome) {
    int pins = 0;
    for (const auto& bowler : test::kWeekScores[o.team - 1])
      for (int game : bowler) pins += game;
    const std::string expected = std::to_string(o.place) + "|" + std::to_string(o.team) + "|Team " +
                                 std::to_string(o.team) + "|" + points(o.won) + "|" +
                                 points(o.lost) + "|" + std::to_string(pins) + "|" +
                                 std::to_string(o.averages[0] + o.averages[1]) + "|" +
                                 std::to_string(o.handicaps[0] + o.handicaps[1]);
    EXPECT_EQ(expected, rows[static_cast<std::size_t>(o.place - 1)]) << "team " << o.team;
  }
}

TEST_F(DeliveredStylesSheet, ThirtyTwoTeamsInFiveDivisions) {
  CreateDivisionsLeague("Divisions");
  PrintSheet("Tuesday Five Divisions");
  test::ExpectMatchesGolden(RecordedText(), "reports/delivered_styles_divisions.txt");
  ExpectPagesMatch("delivered_styles_divisions");
}

}  // namespace
}  // namespace nrx
