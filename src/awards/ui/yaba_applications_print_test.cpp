// The youth association's emblems and pins application as recorded items against
// reviewed reference files, and its first page as drawn.
#include <gtest/gtest.h>

#include <string>

#include "awards/award_print_list.h"
#include "awards/awards_state.h"
#include "forms/award_applications.h"
#include "foundation/dates.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/officer_texts.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/award_forms_fixture.h"
#include "support/fake_paint_device.h"
#include "support/golden_file.h"
#include "support/recorded_items.h"
#include "support/report_goldens.h"
#include "support/youth_league_fixture.h"

namespace nrx {
namespace {

class YabaApplicationsPrint : public test::AwardFormsTest<test::YouthLeagueTest> {
 protected:
  void SetUp() override {
    AwardFormsTest::SetUp();
    StartPrinting();
    TLeagueRules& r = Rules();
    r.Set(rules::LeagueName, "Saturday Juniors");
    r.Set(rules::YouthAwardMailTo, std::uint8_t{kMailCenter});
    r.Set(rules::CurrentWeek, std::int16_t{5});
    OpenLeague().Weeks[5].Set(week::WeekDate, DateToDayNumber(2024, 10, 5));
  }

  // A youth award of `kind` for bowler `id`, listed for printing.
  static void Award(std::int16_t id, int kind, std::array<std::int16_t, 3> games,
                    std::uint8_t earnedBy) {
    const std::int16_t at = Add({1, id, kind, games, 13, false, earnedBy, 5, 120});
    AwardPrintList().Values[static_cast<std::size_t>(AwardPrintList().Count++)] = at;
  }
  static void Print(bool filled) {
    PrintYabaAwardApplications(false, filled, AwardPrintList().Count, 11.0f, true);
  }
  static int Count(const std::string& what) { return AwardFormsTest::Count(Items(), what); }
};

TEST_F(YabaApplicationsPrint, SeventeenEmblemsGivePagesOfSixteenAndOneEachWithItsTally) {
  for (int n = 0; n < 17; ++n)
    Award(Amy(), 2 + n % 11, {static_cast<std::int16_t>(80 + 20 * (n % 11)), 90, 95}, 1);
  Print(true);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  EXPECT_EQ(0, Count("Note: This report includes scores")) << "no heading on page 2";
  EXPECT_EQ(2, Count("Application for YABA Awards Emblems and Pins") / 2);
  EXPECT_EQ(2, Count("Total Awards Requested: "));
  test::ExpectReportMatchesGoldens("awards/yaba_applications_emblems", {{"", 1}});
}

TEST_F(YabaApplicationsPrint, TheScoreThatEarnedTheAwardPrintsLargeAndRed) {
  Award(Amy(), 21, {200, 190, 210}, 4);  // a 600 series: the total
  Print(true);
  const std::string items = Items();
  EXPECT_NE(std::string::npos, items.find("\t255\t12\t1\t"));  // red, 12 point, bold
  EXPECT_NE(std::string::npos, items.find("\t600\t"));
  EXPECT_EQ(1, Count("\t255\t12\t1\t"));
}

TEST_F(YabaApplicationsPrint, TheLeagueLineNamesTheFirstAndLastLaneOfItsTeams) {
  TLeagueRules& r = Rules();
  r.Set(rules::NumTeams, std::uint16_t{6});
  for (std::size_t p = 1; p <= 6; ++p) r.Set(rules::LaneTable[p], std::uint8_t(6 + p));
  Award(Amy(), 5, {140, 100, 100}, 1);
  Print(true);
  EXPECT_EQ(1, Count("Saturday Juniors     Lanes 7 - 12"));
}

TEST_F(YabaApplicationsPrint, NoListedAwardPrintsTheMessageAndAHighScoreGoesOnItsOwnForm) {
  Print(true);
  EXPECT_EQ(1, Count("NO YABA AWARDS TO PRINT"));
  Award(Amy(), 8, {200, 100, 100}, 1);
  Award(Ben(), 28, {300, 100, 100}, 1);  // a 300 game
  Print(true);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  EXPECT_EQ(0, Count("NO YABA AWARDS TO PRINT"));
  EXPECT_EQ(1,
            Count("AWARD APPLICATION FOR: 300, 299, 298, 11-in-a-Row, 900, 800 and 700 (girls)."));
}

TEST_F(YabaApplicationsPrint, TheBlankFormHasTheBlanksTheEmptyGridAndABlankHighScoreForm) {
  PrintYabaAwardApplications(false, false, 0, 11.0f, false);
  EXPECT_EQ(2, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(test::GoldenItems(), "awards/yaba_applications_blank.txt");
  EXPECT_EQ(1, Count("League Name_______________________________          Lanes____"));
  EXPECT_EQ(0, Count("Total Awards Requested: "));
  EXPECT_EQ(0, Count("Saturday Juniors"));
}

}  // namespace
}  // namespace nrx
