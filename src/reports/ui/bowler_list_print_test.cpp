// A bowler list in which one bowler carries a pre-bowled entry: that bowler's row is
// followed by a row of its own with the entry's average, against a reviewed text and page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/records/report_defs.h"
#include "print/ui/report_fonts.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "support/computed_league_events.h"
#include "support/list_reports_fixture.h"
#include "support/report_goldens.h"
#include "support/results_league.h"

namespace nrx {
namespace {

class BowlerListPrintTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
  }

  test::TComputedLeagueEvents computed;
};

TEST_F(BowlerListPrintTest, ABowlerWithAPreBowledEntryGetsARowWithItsAverage) {
  // Name, pins, games, average and the handicap average.
  MakeStyle(1, {1, 16, 17, 22, 86});
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ids[0][1], b));
  b.Set(bowler::IsPrebowlEntry, std::uint8_t{1});
  b.Set(bowler::PrebowlEntryCode[1], std::uint8_t{'S'});
  b.Set(bowler::PrebowlEntryScore[1], std::int16_t{180});
  b.Set(bowler::PrebowlEntryCode[2], std::uint8_t{'S'});
  b.Set(bowler::PrebowlEntryScore[2], std::int16_t{200});
  ASSERT_EQ(0, WriteAnyBowler(ids[0][1], b));
  TReportDef& d = ReportDefs().Defs[6];
  d = FactoryReportDef(6, 0);
  d.Set(report_def::FirstStyle, std::uint8_t{1});
  TQtTextMetrics qt{96, 96};
  PrintEngine().SetTextMetrics(&qt);
  PrintLeagueListReport(6, false, true, kReportFromReportsScreen, 1, 0, 11.0f);

  const std::vector<TRecItem> items = RecordedItems();
  const auto at = [&](const std::string& text) {
    return std::find_if(items.begin(), items.end(),
                        [&](const TRecItem& i) { return i.Text == text; }) -
           items.begin();
  };
  const long end = static_cast<long>(items.size());
  const std::string note = "has Prebowl/MakeUp. True Avg-->";
  ASSERT_LT(at("Bo Baker"), end);
  ASSERT_LT(at(note), end);
  EXPECT_EQ(1, std::count_if(items.begin(), items.end(),
                             [&](const TRecItem& i) { return i.Text == note; }))
      << "only the bowler with the entry";
  // The note comes after the bowler's own row, before the next bowler's name.
  const auto next = std::find_if(items.begin() + at("Bo Baker") + 1, items.end(),
                                 [&](const TRecItem& i) { return i.Y > items[at("Bo Baker")].Y; });
  ASSERT_NE(items.end(), next);
  EXPECT_EQ(note, next->Text);
  const TRecItem& average = next[2];
  EXPECT_EQ("xxxx", next[1].Text);
  EXPECT_EQ("190", average.Text);
  for (const TRecItem& i : {next[0], next[1], next[2]}) {
    EXPECT_EQ(RGB(0, 0, 128), i.Color) << i.Text;
    EXPECT_EQ(next->Y, i.Y) << i.Text;
  }
  EXPECT_EQ("LN", next[0].AlignRule);
  EXPECT_EQ("CN", next[1].AlignRule);
  EXPECT_EQ("CN", next[2].AlignRule);
  EXPECT_NE(RGB(0, 0, 128), items[at("Bo Baker")].Color) << "the bowler's own row as before";

  test::ExpectReportMatchesGoldens("reports/bowler_list_prebowl_row", {{"_page1", 1}});
  PrintEngine().SetTextMetrics(&measure);
}

}  // namespace
}  // namespace nrx
