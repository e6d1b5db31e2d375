// Recap sheets of the four-team league as the preview records and draws them: the items
// of the first page and the page itself against reviewed reference files, for the
// plain-paper forms, the laser form and the association team form.
#include <gtest/gtest.h>

#include <string>

#include "compute/pair_work.h"
#include "print/engine/print_engine.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/recap/recap_run.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

class RecapPages : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&measure, &printer, &log);
    CreateFourTeamLeague("RECAP");
    FillNumberedBowlers(false);
    TLeagueRules& r = OpenLeague().Rules;
    for (std::size_t pos = 1; pos <= 4; ++pos)
      r.Set(rules::LaneTable[pos], static_cast<std::uint8_t>(pos + 10));
    r.Set(rules::NextWeek, std::uint8_t{1});
    r.Set(rules::LeagueName, "Tuesday Night Mixed");
    r.Set(rules::RecapMessage, "Bring your dues");
    OpenLeague().Weeks[1].Set(week::WeekDate, std::int32_t{46392});  // 5 Jan 2027
    // The next line-ups and averages as the week's computation leaves them.
    for (int t = 1; t <= 4; ++t) {
      ASSERT_EQ(0, ReadTeamBowlers(1, t));
      TTeamRec& team = TeamSides()[1].Team;
      for (int j = 1; j <= 2; ++j) {
        team.Set(team::NextLineupID[j], ids[t - 1][j - 1]);
        SlotBowler(1, j).Set(bowler::CurrentAverage, static_cast<std::int16_t>(140 + 10 * j));
      }
      team.Set(team::NextAverage, std::int16_t{290});
      ASSERT_EQ(0, SaveTeamSlot(1));
    }
  }
  void TearDown() override {
    ResetPrintEngine();
    FourTeamLeagueTest::TearDown();
  }

  void Check(int kind, const std::string& name) {
    LoadScoringSettings(1);
    RecapData().RecapFormKind = static_cast<std::uint8_t>(kind);
    TRecapRunChoice choice;
    choice.ShowPreview = false;
    RunRecapSheets(TRecapOutput::Preview, choice);
    test::ExpectMatchesGolden(test::RecordedItems(), "reports/" + name + ".txt");
    EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f), "reports/" + name + ".png",
                                         test::PixelTolerance{64, 0.01}))
        << name;
  }

  TQtTextMetrics measure{96, 96};
  TReportLogLines log;
  test::FakePaintDevice printer{300};
};

TEST_F(RecapPages, PlainHalfPage) {
  Check(0, "recap_kind0_plain_half_page");
}
// A handicap league's half page: the handicap, the total handicap in the column the
// games leave over, each headed, and the averages clear of the rules.
TEST_F(RecapPages, PlainHalfPageOfAHandicapLeague) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | 1));
  Check(0, "recap_kind0_handicap_half_page");
}
TEST_F(RecapPages, PlainFullPage) {
  Check(2, "recap_kind2_plain_full_page");
}
TEST_F(RecapPages, LaserForm) {
  Check(5, "recap_kind5_laser_form");
}
TEST_F(RecapPages, AssociationTeamForm) {
  Check(6, "recap_kind6_team_form");
}

}  // namespace
}  // namespace nrx
