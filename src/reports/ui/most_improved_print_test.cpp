// The most improved averages report with the delivered styles: its rows ranked by the
// gain over each bowler's established average, those without one left out, against a
// reviewed text and page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/bowler_summary.h"
#include "compute/standings_ranking.h"
#include "league/files/bowler_file.h"
#include "league/records/report_defs.h"
#include "league/rosters/name_index.h"
#include "print/styles/factory_styles.h"
#include "print/ui/report_fonts.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "support/computed_league_events.h"
#include "support/list_reports_fixture.h"
#include "support/report_goldens.h"
#include "support/results_league.h"

namespace nrx {
namespace {

class MostImprovedPrintTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    ReportStyles().Styles = FactoryReportStyles();
  }

  // The bowler of team t, slot j: 12 games at `pins` and the established average.
  void Set(int t, int j, std::int32_t pins, std::int16_t established) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[t - 1][j - 1], b));
    for (std::size_t block : {std::size_t{11}, std::size_t{12}}) {
      b.Set(bowler::InBlock(block, bowler_block::Pins), pins);
      b.Set(bowler::InBlock(block, bowler_block::Games), 12);
    }
    b.Set(bowler::CurrentAverageExact, static_cast<float>(pins) / 12.0f);
    b.Set(bowler::EstablishedAverage, established);
    ASSERT_EQ(0, WriteAnyBowler(ids[t - 1][j - 1], b));
    SetNameIndexEntry(b);
    RefreshBowlerSummary(b);
  }

  test::TComputedLeagueEvents computed;
};

TEST_F(MostImprovedPrintTest, RanksTheGainsOverTheEstablishedAverages) {
  Set(1, 1, 12 * 183, 188);  // dropped five pins
  Set(1, 2, 12 * 160, 150);
  Set(2, 1, 12 * 171, 170);
  Set(2, 2, 12 * 140, 0);  // short of the games that establish an average
  Set(3, 1, 12 * 200, 190);
  Set(3, 2, 12 * 150, 0);
  Set(4, 1, 12 * 166, 168);
  Set(4, 2, 12 * 152, 0);
  // The ranking as the week's computation leaves it (its established averages are
  // those of the records set here, not recomputed from a season of games).
  SortBowlerColumn(10, false);
  TReportDef& d = ReportDefs().Defs[7];
  d = FactoryReportDef(7, 0);
  TQtTextMetrics qt{96, 96};
  PrintEngine().SetTextMetrics(&qt);
  PrintLeagueListReport(7, false, true, kReportFromReportsScreen, 1, 0, 11.0f);
  test::ExpectReportMatchesGoldens("reports/most_improved_averages", {{"_page1", 1}});
  PrintEngine().SetTextMetrics(&measure);
}

}  // namespace
}  // namespace nrx
