// The treasurer report, its cash receipts and funds summary, the worksheet and the
// season's pay envelope summary as the preview shows them, on the small league whose
// week 5 went in through the weekly fees working set: recorded items against reviewed
// reference files, pages drawn with the report fonts, and the edge cases by content.
#include <gtest/gtest.h>

#include <string>

#include "compute/pair_work.h"
#include "foundation/style_file.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/styles/factory_styles.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/style_fields.h"
#include "reports/treasury/cash_receipts.h"
#include "reports/treasury/fee_worksheet.h"
#include "reports/treasury/treasurer_report.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/report_goldens.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/fee_entry.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {
namespace {

constexpr std::uint8_t kEnvelope = 8, kReceipts = 16, kFunds = 32;

class TreasurerReportPrint : public test::WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 46383.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log);
    // The report styles count as read: the roster and list sections print with none.
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    Rules().Set(rules::LeagueName, "Monday Mixers");
    Rules().Set(rules::NumTeams, std::uint16_t{4});
    Treasury().Header.Set(treasury::ReportOptions,
                          static_cast<std::uint8_t>(kEnvelope | kReceipts | kFunds));
  }
  void TearDown() override {
    ResetPrintEngine();
    SetClock({});
    WeeklyFeesFixture::TearDown();
  }
  static void Pay(int row, const char* code, const char* amount) {
    TypeBowlerCell(row, kColCode, code);
    ASSERT_EQ(0, ValidateBowlerCell());
    TypeBowlerCell(row, kColPaid, amount);
    ASSERT_EQ(0, ValidateBowlerCell());
  }
  // Week 5: team 1 pays in full, team 2 one fee and a part, teams 3 and 4 nothing.
  void EnterWeek() {
    Show(1);
    Pay(1, "R", "10.00");
    Pay(2, "R", "10.00");
    ASSERT_EQ(0, SaveTeamMoney());
    Show(2);
    Pay(1, "R", "10.00");
    Pay(2, "R", "5.00");
    ASSERT_EQ(0, SaveTeamMoney());
    ASSERT_EQ(0, FlushWeekFeesLine(S().Work.Pending, -1));
  }
  static std::string Items() { return test::RecordedItems(); }
  // A report open for a section printed on its own.
  static void StartSection() {
    PrintEngine().PrnPrepareRecording();
    PrintEngine().PrnStartReport(false, true, "Section", 11, 8.5f, "", "", 0, true, false, 0, false,
                                 3, false, true);
  }
  static bool Has(const std::string& text) { return Items().find(text) != std::string::npos; }
  // The recorded item lines holding `text`.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& line : PrintEngine().Recording.Items)
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
  static void ExpectReport(const std::string& name,
                           std::initializer_list<std::pair<std::string, int>> pages) {
    test::ExpectReportMatchesGoldens("treasury/" + name, pages);
  }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

TEST_F(TreasurerReportPrint, TheWeeksEnvelopesReceiptsAndFundsEachOnAPage) {
  EnterWeek();
  PrintTreasurerReport(false, kTreasurerWeek);
  EXPECT_EQ(3, PrintEngine().TotalPages);
  ExpectReport("treasurer_report_week", {{"_envelopes", 1}, {"_receipts", 2}, {"_funds", 3}});
  ExpectNoMessages();
}

TEST_F(TreasurerReportPrint, TheYearToDateReportSumsTheSeason) {
  EnterWeek();
  PrintTreasurerReportToWeek(false, kTreasurerWeek);
  EXPECT_TRUE(Has("Treasurer Report - YTD"));
  ExpectReport("treasurer_report_ytd", {{"_envelopes", 1}, {"_receipts", 2}});
  ExpectNoMessages();
}

TEST_F(TreasurerReportPrint, TheLastWeeksColumnSaysWeekForOneAndWeeksForMore) {
  for (const auto& [weeks, last, under] :
       {std::tuple{1, "Last 1", "Week"}, std::tuple{3, "Last 3", "Weeks"}}) {
    Treasury().Header.Set(treasury::LastWeeksPrepaid, static_cast<std::uint8_t>(weeks));
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    PrintTreasurerReport(false, kTreasurerWeek);
    EXPECT_EQ(1u, Lines(std::string("\t") + last + "\t").size()) << weeks;
    EXPECT_EQ(1u, Lines(std::string("\t") + under + "\t").size()) << weeks;
  }
}

TEST_F(TreasurerReportPrint, ARefundIsNegativeForTheWeekAndBlankToDate) {
  Show(1);
  Pay(1, "R", "10.00");
  ASSERT_EQ(0, SaveTeamMoney());
  ASSERT_EQ(0, FlushWeekFeesLine(S().Work.Pending, -1));
  // The week after, the fee is paid back.
  StoreBowlerPay(ids[0], 1, kTreasurerWeek + 1, 0, -kRegularFee);
  StartSection();
  PrintPayEnvelope(kTreasurerWeek + 1);
  EXPECT_FALSE(Lines("$-10.00").empty()) << Items();
  StartSection();
  PrintPayEnvelopeToWeek(kTreasurerWeek + 1);
  EXPECT_TRUE(Lines("$-10.00").empty()) << Items();
}

TEST_F(TreasurerReportPrint, SanctionFeesOfBowlersOnNoTeamGetARowOfTheirOwn) {
  Treasury().Header.Set(treasury::SanctionMoneyTracking, std::uint8_t{1});
  TreasuryFiles().Summary[kTreasurerWeek].Set(summary::SanctionCollected, 2500);
  StartSection();
  PrintPayEnvelope(kTreasurerWeek);
  const auto row = Lines("Sanction Fees from  Bowlers Not on a Team");
  ASSERT_EQ(1u, row.size()) << Items();
  // The row's figure and the column's total.
  EXPECT_EQ(2u, Lines("$25.00").size()) << Items();
}

// A weekly fee line of four Regular bowlers, one with the senior discount.
TPaymentRec FeeLine(int week) {
  TPaymentRec p;
  ClearJournalRec(p);
  p.Set(payment::Week, static_cast<std::int8_t>(week));
  p.Set(payment::Type, payment::kWeeklyFee);
  p.Set(payment::Lineage[6], std::int16_t{4});
  p.Set(payment::Lineage[7], std::int16_t{1});
  p.Set(payment::FeesApplied, 3800);
  p.Set(payment::Income, 3800);
  p.Set(payment::Items[0], 3800);
  p.Set(payment::Items[1], 3800);
  return p;
}

TEST_F(TreasurerReportPrint, DiscountedBowlersAreARowOfTheirOwnAtTheLowerFee) {
  TPaymentRec p = FeeLine(kTreasurerWeek);
  ASSERT_GT(AddJournalLine(p), 0);
  StartSection();
  PrintCashReceipts(kTreasurerWeek);
  const auto regular = Lines("\tRegular Fees\t");
  const auto senior = Lines("Regular Fees, Senior");
  ASSERT_EQ(1u, regular.size()) << Items();
  ASSERT_EQ(1u, senior.size()) << Items();
  EXPECT_TRUE(Has("\t3\t") && Has("$10.00") && Has("$30.00")) << Items();
  EXPECT_TRUE(Has("\t1\t") && Has("$8.00")) << Items();
  EXPECT_EQ(1u, Lines("$38.00").size() >= 1 ? 1u : 0u) << "money due 38.00\n" << Items();
}

TEST_F(TreasurerReportPrint, AWithdrawalLowersTheNetReceipts) {
  TPaymentRec p = FeeLine(kTreasurerWeek);
  ASSERT_GT(AddJournalLine(p), 0);
  auto net = [&] {
    StartSection();
    PrintCashReceipts(kTreasurerWeek);
    const auto& items = PrintEngine().Recording.Items;
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
      if (items[i].find("NET RECEIPTS") != std::string::npos) return items[i + 1];
    return std::string();
  };
  const std::string before = net();
  EXPECT_NE(std::string::npos, before.find("$38.00")) << before;
  TPaymentRec w;
  ClearJournalRec(w);
  w.Set(payment::Week, static_cast<std::int8_t>(kTreasurerWeek));
  w.Set(payment::Type, payment::kWithdrawal);
  w.Set(payment::Payment, 5000);
  w.Set(payment::Items[0], -5000);
  w.Set(payment::Items[13], -5000);
  ASSERT_GT(AddJournalLine(w), 0);
  const std::string after = net();
  EXPECT_NE(std::string::npos, after.find("$-12.00")) << after;
  EXPECT_FALSE(Lines("Other Withdrawals").empty());
}

TEST_F(TreasurerReportPrint, WeekOneHasNoPreviousBalanceHeading) {
  StartSection();
  PrintFundsSummary(1);
  EXPECT_TRUE(Lines("\tPrevious\t").empty()) << Items();
  StartSection();
  PrintFundsSummary(2);
  EXPECT_EQ(1u, Lines("\tPrevious\t").size()) << Items();
}

TEST_F(TreasurerReportPrint, TheBlankWorksheetLeavesEveryFigureButTheBalanceToThePen) {
  EnterWeek();
  Show(1);
  PrintWorksheet(kTreasurerWeek + 1, 0, false);
  ExpectReport("worksheet_blank", {{"_page", 1}});
  // Team 2's second bowler owes 5.00 from week 5: the bowler's and the team's arrears.
  EXPECT_EQ(2u, Lines("$5.00").size()) << Items();
}

TEST_F(TreasurerReportPrint, ThePaymentsWorksheetShowsTheWeeksFigures) {
  EnterWeek();
  Show(1);
  PrintWorksheet(kTreasurerWeek, 0, true);
  ExpectReport("worksheet_payments", {{"_page", 1}});
  EXPECT_EQ(1, S().Entry) << "the shown team is loaded again";
}

TEST_F(TreasurerReportPrint, TheWorksheetsFiveColumnsStandWhereTheFormHasThem) {
  Show(1);
  PrintWorksheet(kTreasurerWeek, 0, false);
  for (const char* x : {"\t2.15\t", "\t2.8\t", "\t3.45\t", "\t4.2\t", "\t4.95\t"})
    EXPECT_FALSE(Lines(x).empty()) << x << "\n" << Items();
  EXPECT_TRUE(Lines("\t5.6\t").empty()) << Items();
}

TEST_F(TreasurerReportPrint, ASeasonOf33WeeksEndsWithTheBlockOfItsLastThreeWeeks) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{33});
  EnterWeek();
  Show(1);
  PrintPayEnvelopeSummary();
  EXPECT_FALSE(Lines("\tWeek 31\t").empty()) << Items();
  EXPECT_FALSE(Lines("\tWeek 33\t").empty()) << Items();
  EXPECT_TRUE(Lines("\tWeek 34\t").empty()) << Items();
  // The last block once for each of the four teams.
  EXPECT_EQ(4u, Lines("\tWeek 31\t").size());
}

// The envelopes of an earlier week, the teams saved in the working set's report mode as
// the Print button does: the arrears are that week's, not the treasurer's week's.
TEST_F(TreasurerReportPrint, AnEarlierWeeksEnvelopesShowThatWeeksArrears) {
  EnterWeek();
  StartSection();
  PrintPayEnvelope(kTreasurerWeek);
  ASSERT_EQ(2u, Lines("$5.00").size()) << "team 2 and the total owe 5.00 in week 5";
  S().Work.ShownWeek = kTreasurerWeek - 1;
  BeginReportWeek(kTreasurerWeek - 1);
  for (int e = 1; e <= 4; ++e) ASSERT_EQ(0, ReloadTeamAt(e));
  ASSERT_EQ(0, SaveTeamMoney());
  StartSection();
  PrintPayEnvelope(kTreasurerWeek - 1);
  EndReportWeek();
  EXPECT_TRUE(Lines("$5.00").empty()) << Items();
  ExpectNoMessages();
}

// A week whose team order names a team record past the report's work records: the team
// prints from record 0 and the rest of the week as it is.
TEST_F(TreasurerReportPrint, ADamagedTeamIndexOfTheWeekPrintsBlanksForThatTeam) {
  EnterWeek();
  OpenLeague().Weeks[kTreasurerWeek].Set(week::TeamRecordOf[2], std::uint8_t{250});
  StartSection();
  PrintPayEnvelope(kTreasurerWeek);
  EXPECT_TRUE(Lines("$15.00").empty()) << Items();
  EXPECT_EQ(4u, Lines("$20.00").size()) << "team 1's fees and total, and the totals\n" << Items();
  ExpectNoMessages();
}

TEST_F(TreasurerReportPrint, EnvelopesForAnotherWeekLeaveBothCurrentWeeksAsTheyWere) {
  EnterWeek();
  S().Work.ShownWeek = 3;
  Show(2);
  PrintTeamPayEnvelopes();
  EXPECT_EQ(6, Rules().Get(rules::CurrentWeek));
  EXPECT_EQ(kTreasurerWeek, Treasury().Header.Get(treasury::TreasurerWeek));
  EXPECT_FALSE(S().ReportMode);
  EXPECT_FALSE(S().Printing);
  EXPECT_EQ(2, S().Entry) << "the shown team is loaded again";
  EXPECT_EQ(3, S().Work.ShownWeek);
}

// The money fields of a style give a bowler's week as the money records hold it, read
// once for each bowler of the rows.
TEST_F(TreasurerReportPrint, TheMoneyFieldsReadTheBowlersWeek) {
  EnterWeek();
  LeagueStyleFields() = TLeagueStyleFields{};
  InstallLeagueStyleFields();
  StyleReport() = TStyleReport{};
  Rules().Set(rules::CurrentWeek, std::int16_t{kTreasurerWeek});
  StyleReport().RowBowlers[0] = ids[3];  // team 2's second bowler: 5.00 of 10.00 paid
  StyleReport().RowBowlers[1] = ids[0];  // team 1's first: paid in full
  const struct {
    int code, row;
    const char* text;
  } cases[] = {
      {230, 1, "0.00"},  {231, 1, "0.00"}, {232, 1, "10.00"}, {233, 1, "5.00"}, {234, 1, "0.00"},
      {235, 1, "10.00"}, {236, 1, "5.00"}, {237, 1, "5.00"},  {238, 1, "0.00"}, {243, 1, "5.00"},
      {233, 2, "10.00"}, {237, 2, "0.00"}, {243, 2, "0.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.text, StyleFieldText(c.code, c.row)) << c.code << " row " << c.row;
  EXPECT_EQ(2, LeagueStyleFields().MoneyReads) << "one read a bowler";
  SetStyleFieldSource(nullptr);
  Rules().Set(rules::CurrentWeek, std::int16_t{6});
}

// The pay envelope report lists each bowler's money of the week with the delivered
// style: what was due, what was paid, what is still owed and the credit left.
TEST_F(TreasurerReportPrint, TheTeamPayEnvelopeShowsTheWeeksMoney) {
  EnterWeek();
  // The envelopes list the line-ups of the week, the rosters as they stand.
  for (int t = 1; t <= 4; ++t) {
    ASSERT_EQ(0, ReadTeam(1, t));
    TTeamRec& team = TeamSides()[1].Team;
    for (int p = 1; p <= 2; ++p) team.Set(team::NextLineupID[p], team.Get(team::RosterID[p]));
    ASSERT_EQ(0, WriteTeam(1));
  }
  ReportStyles().Styles = FactoryReportStyles();
  LeagueStyleFields() = TLeagueStyleFields{};
  InstallLeagueStyleFields();
  S().Work.ShownWeek = kTreasurerWeek;
  PrintTeamPayEnvelopes();
  SetStyleFieldSource(nullptr);
  ExpectReport("team_pay_envelope", {{"_page1", 1}, {"_page2", 2}});
}

}  // namespace
}  // namespace nrx
