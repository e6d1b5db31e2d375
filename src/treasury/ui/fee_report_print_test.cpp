// The fee report, the prizes report and the point money winners as the preview shows
// them: their recorded items and one page of each, measured and drawn with the report
// fonts, against reviewed reference files.
#include <gtest/gtest.h>

#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/report_goldens.h"
#include "support/treasury_fixture.h"
#include "treasury/fee_budget.h"
#include "treasury/fee_report.h"
#include "treasury/fee_slots.h"
#include "treasury/prize_fund.h"

namespace nrx {
namespace {

class FeeReportPrint : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log);

    TLeagueRules& r = Rules();
    r.Set(rules::LeagueName, "Monday Mixers");
    r.Set(rules::NumTeams, std::uint16_t{10});
    r.Set(rules::VacancyGraceWeeks, std::uint8_t{2});
    TTreasuryHeader& h = Treasury().Header;
    h.Set(treasury::HighestBowlersPerTeam, std::uint8_t{4});
    h.Set(treasury::SponsorFeeAmount, 5000);
    h.Set(treasury::SponsorFeeDueWeek, std::uint8_t{3});
    const BytesAt slot = treasury::TeamFeeSlot(0);
    h.Set(SlotField(slot, fee_slot::Amount), 2500);
    h.Set(SlotField(slot, fee_slot::DueWeek), std::uint8_t{4});
    h.Set(SlotField(slot, fee_slot::Optional), std::uint8_t{0});
    h.Set(SlotField(slot, fee_slot::FundLine), std::uint8_t{7});

    ResetFeeCodes(codes, 10);
    // Regular 12.00 (2.00 lineage, 1.00 prize fund, 9.00 general funds), substitute 10.00
    // on lineage and general funds, a 1.00 senior discount on lineage.
    Set(1, {{0, 1200}, {1, 200}, {3, 100}, {12, 900}});
    Set(4, {{0, 1000}, {1, 200}, {12, 800}});
    Set(5, {{0, 100}, {1, 100}});
    ComputeOneTimeFeeIncome();

    InitPrizeFund(PrizeFund());
    TPrizeFundRec& f = PrizeFund();
    AddPrize(f, "League Champions", 3);
    AddPrize(f, "High Game", 1);
    const std::int32_t cash[] = {10300, 6000, 3000, 1999};
    for (int row = 1; row <= 4; ++row) {
      f.Set(prize_row::Cash(row), cash[row - 1]);
      SplitPrizeCash(f, row, 4, 5);
    }
    SetTrophyFlag(f, 1, TTrophy::EachBowler, true, 4);
    f.Set(prize_row::TrophyBudget(1), 8000);
    CountTrophies(f, 1, 4);
    SetTrophyFlag(f, 4, TTrophy::Individual, true, 4);
    ComputePrizeTotals(f, 360000, 20000);
    ASSERT_EQ(0, SavePrizeFund());
  }
  void TearDown() override {
    ResetPrintEngine();
    SetClock({});
    TreasuryFixture::TearDown();
  }
  void Set(int code, std::initializer_list<std::pair<int, std::int32_t>> lines) {
    for (const auto& [k, v] : lines)
      codes[static_cast<std::size_t>(code)].Set(fee_code::Amount[static_cast<std::size_t>(k)], v);
  }
  static std::string Items() { return test::RecordedItems(); }
  // The recorded items, and the pages named (file suffix, page number) as drawn.
  static void ExpectReport(const std::string& name,
                           std::initializer_list<std::pair<std::string, int>> pages) {
    test::ExpectReportMatchesGoldens("treasury/" + name, pages);
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
  TFeeCodeSet codes{};
};

TEST_F(FeeReportPrint, FeesDiscountsPrizesAndTheBudgetInTheirSections) {
  PrintFeeReport(codes, false);
  ExpectReport("fee_report", {{"_page", 1}, {"_budget_page", 2}});
}

TEST_F(FeeReportPrint, LongSectionsStartNewPagesBeforeTheDiscountsAndTheBudget) {
  // Sanction fees with two associations, every fund line paid, sixteen places.
  TLeagueRules& r = Rules();
  r.Set(rules::LeagueFlags2, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags2) | 0x04));
  r.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | 0x08 | 0x10));
  r.Set(rules::PrepaidLastWeeks, std::uint8_t{2});
  r.Set(rules::PrepaidByWeek, std::uint8_t{20});
  for (int k = 1; k <= 12; ++k) Set(1, {{k, 100}});
  Set(1, {{0, 1200}});
  for (int k = 0; k < 12; ++k) AddPrize(PrizeFund(), "Place prize", 1);
  ComputePrizeTotals(PrizeFund(), 360000, 20000);
  ASSERT_EQ(0, SavePrizeFund());  // the report reads the prize file
  PrintFeeReport(codes, false);
  test::ExpectMatchesGolden(Items(), "treasury/fee_report_long.txt");
  // Sanction fees and weekly fees; the discounts; the prizes; the budget.
  EXPECT_EQ(4, PrintEngine().TotalPages);
}

TEST_F(FeeReportPrint, ThePrizesReportListsEveryPlaceWithItsBillsAndCoins) {
  PrintPrizesReport(false);
  ExpectReport("prizes_report", {{"_page", 1}});
}

TEST_F(FeeReportPrint, TheWinnersAreNumberedInGroupsOfFive) {
  std::vector<TPointMoneyLine> lines;
  const char* teams[] = {"Strikers", "Spare Us", "Gutter Gang",
                         "Pin Pals", "Ten Pins", "Alley Cats"};
  std::int64_t points = 12'350;
  for (const char* t : teams) {
    lines.push_back(PointMoneyLine(t, points, 150, 1200));
    points -= 1'075;
  }
  SortPointMoneyLines(lines);
  PrintPointMoneyWinners(lines, true, false);
  ExpectReport("point_money_winners", {{"_page", 1}});
}

}  // namespace
}  // namespace nrx
