// The youth tournament's league worksheet as recorded items against reviewed reference
// files, and one filled page as drawn.
#include <gtest/gtest.h>

#include <string>

#include "awards/youth_list.h"
#include "awards/youth_settings.h"
#include "foundation/dates.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/awards/youth_worksheet.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/report_goldens.h"
#include "support/youth_league_fixture.h"

namespace nrx {
namespace {

class YouthWorksheetPrint : public test::YouthLeagueTest {
 protected:
  void SetUp() override {
    YouthLeagueTest::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&measure, &printer, &log);
    TLeagueRules& r = Rules();
    r.Set(rules::LeagueName, "Saturday Juniors");
    r.Set(rules::CenterName, "Maple Lanes");
    for (int w = 1; w <= 10; ++w)
      OpenLeague().Weeks[static_cast<std::size_t>(w)].Set(
          week::WeekDate, DateToDayNumber(2024, 9, 7 + 7 * (w - 1)));
    SetYouthAdvancementFeeCents(3, 1250);
    // Amy was born on 3 March 2010; the others' birthdays are unknown.
    TBowlerRec amy;
    ASSERT_EQ(0, read_any_bowler(Amy(), amy));
    amy.Set(bowler::Birthday, DateToDayNumber(2010, 3, 3));
    amy.Set(bowler::AgeOnAgeDate, std::uint8_t{14});
    ASSERT_EQ(0, WriteAnyBowler(Amy(), amy));
  }
  void TearDown() override {
    ResetPrintEngine();
    YouthLeagueTest::TearDown();
  }
  static std::string Items() { return test::RecordedItems(); }
  static void Print(bool filled, TWorksheetChoice choice) {
    PrintYouthChampionshipForm(false, filled, true, 11.0f, choice);
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(YouthWorksheetPrint, AFilledRequestWithNoPeriodPrintsOneBlankWorksheet) {
  Print(true, {false, false, 0});
  EXPECT_EQ(1, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(Items(), "reports/youth_worksheet_blank.txt");
}

TEST_F(YouthWorksheetPrint, AnIncompleteTournamentAddressWarnsAndTheFormStillPrints) {
  Rules().Set(rules::YouthTournamentMailTo, std::uint8_t{3});
  SetYouthOffice(3, "Tournament Director", "");
  Print(true, {false, false, 0});
  EXPECT_EQ(1, PrintEngine().TotalPages);
  ExpectMessages(
      {"Either you failed to enter your association address, the return address or you failed "
       "to indicate which address to use (if YABA).\r\nGo to bowler maintenance, Sanctioning or "
       "YABA screen to fill in the required addresses."});
  // The blank form names no league, so it needs no address.
  PrintYouthChampionshipForm(false, false, false, 11.0f, {});
  EXPECT_EQ(1, PrintEngine().TotalPages);
  ExpectNoMessages();
}

TEST_F(YouthWorksheetPrint, AFilledDivisionShowsItsBowlersAndTheFeesInCents) {
  // Cora accepted: one advancer at 12.50.
  YouthEntry(EntryOf(Cora())).YouthFlags |= kYouthAccepted[0];
  Print(true, {true, false, 3});
  EXPECT_EQ(1, PrintEngine().TotalPages);
  const std::string items = Items();
  test::ExpectMatchesGolden(items, "reports/youth_worksheet_division.txt");
  EXPECT_NE(std::string::npos, items.find("___/___/___"));  // Cora's unknown birthday
  EXPECT_NE(std::string::npos, items.find("age 14"));
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "reports/youth_worksheet_division.png",
                                       test::PixelTolerance{64, 0.01}));
}

TEST_F(YouthWorksheetPrint, TheTenthBowlerOfADivisionStartsASecondPageNumberedFrom10) {
  // Eight more girls of 12 and up with handicap, repeating the league's bowlers.
  for (int i = 0; i < 8; ++i) {
    const std::int16_t id = ids[i / 2][i % 2];
    Add(id, 2, 13, {static_cast<std::int16_t>(300 + i), 0, 0, 0}, 0x01, 10, 120);
  }
  Print(true, {true, false, 3});
  EXPECT_EQ(2, PrintEngine().TotalPages);
  test::ExpectMatchesGolden(Items(), "reports/youth_worksheet_two_pages.txt");
}

TEST_F(YouthWorksheetPrint, OnlyTheSecondQualifyingWeekGivesThatDateAlone) {
  Rules().Set(rules::YouthQualifyingWeeks[0], std::uint8_t{0});
  Print(true, {true, true, 5});
  const std::string items = Items();
  EXPECT_NE(std::string::npos,
            items.find(FormatShortDate(DateToDayNumber(2024, 10, 12)) + " only"));
}

}  // namespace
}  // namespace nrx
