// The treasurer's money lists as recorded items against reviewed reference files, with
// a page of each as drawn, on a league whose five weeks of fees went in through the
// weekly fees working set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/records/treasury_header.h"
#include "league/rosters/name_index.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/page_pictures.h"
#include "print/ui/report_fonts.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/money_print.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/file_bytes.h"
#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/qt_image_compare.h"
#include "support/report_goldens.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/fee_entry.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {
namespace {

// One recorded item with the fields the delta compression left out filled in.
struct TItem {
  std::string Text, X, Y;
  int Page = 1;
};

std::vector<TItem> DecodedItems() {
  std::vector<TItem> out;
  std::vector<std::string> last(16);
  int page = 1;
  for (const std::string& line : PrintEngine().Recording.Items) {
    std::vector<std::string> f;
    std::stringstream s(line);
    for (std::string field; std::getline(s, field, '\t');) f.push_back(field);
    if (f.size() < 15) {
      // A page break: the next page's first item carries every field again.
      ++page;
      std::fill(last.begin(), last.end(), "");
      continue;
    }
    for (std::size_t i = 0; i < 14 && i < f.size(); ++i)
      if (!f[i].empty()) last[i] = f[i];
    out.push_back({f[14], last[5], last[6], page});
  }
  return out;
}

std::vector<std::string> Texts() {
  std::vector<std::string> t;
  for (const TItem& i : DecodedItems()) t.push_back(i.Text);
  return t;
}

// The texts (no rules) of the line that holds the item `first`, in the order recorded.
std::vector<std::string> RowOf(const std::string& first) {
  const std::vector<TItem> items = DecodedItems();
  const auto at =
      std::find_if(items.begin(), items.end(), [&](const TItem& i) { return i.Text == first; });
  if (at == items.end()) return {"<" + first + " not printed>"};
  std::vector<std::string> row;
  for (const TItem& i : items)
    if (i.Y == at->Y && i.Page == at->Page && i.Text.rfind("LL", 0) != 0) row.push_back(i.Text);
  return row;
}

int IndexOf(const std::string& text) {
  const std::vector<std::string> t = Texts();
  const auto at = std::find(t.begin(), t.end(), text);
  return at == t.end() ? -1 : static_cast<int>(at - t.begin());
}

class MoneyListsPrint : public test::WeeklyFeesFixture {
 protected:
  using TPay = std::tuple<const char*, const char*, const char*, const char*>;  // code, paid,
                                                                                // method, check
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    ProgramSettings() = TProgramSettings{};
    SetClock([] { return 45210.0 + 20.5 / 24.0; });
    test::StartPrintEngine(&measure, &printer, &log);
    Rules().Set(rules::LeagueName, "Monday Mixers");
    Rules().Set(rules::NumTeams, std::uint16_t{4});
    Treasury().Header.Set(treasury::HighestNumTeams, std::uint8_t{4});
    EnterFiveWeeks();
    messages.Reset();
  }
  void TearDown() override {
    ResetPrintEngine();
    SetClock({});
    WeeklyFeesFixture::TearDown();
  }

  // Weeks 1 to 5 typed into the weekly fees screen's grids team by team: John pays only
  // 5.00 of week 5, Mary 30.00 in week 5, Bud pays week 5 by check 1234, Ann by "other",
  // Carl nothing in week 5, Dora is a substitute, Fay pays week 5 by credit card.
  void EnterFiveWeeks() {
    for (int w = 1; w <= 5; ++w) {
      const bool last = w == 5;
      const std::vector<std::vector<TPay>> teams = {
          {{"R", last ? "5.00" : "10.00", "", ""}, {"R", last ? "30.00" : "10.00", "", ""}},
          {{"R", "10.00", last ? "CH" : "", last ? "1234" : ""},
           {"R", "10.00", last ? "O" : "", ""}},
          {{"R", last ? "0.00" : "10.00", "", ""}, {"S", "8.00", "", ""}},
          {{"R", "10.00", "", ""}, {"R", "10.00", last ? "CC" : "", ""}},
      };
      S().Work.ShownWeek = w;
      for (int t = 1; t <= 4; ++t) {
        Show(t);
        for (int row = 1; row <= 2; ++row) {
          const auto& [code, paid, method, check] =
              teams[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(row - 1)];
          Type(row, kColCode, code);
          if (*paid) Type(row, kColPaid, paid);
          if (*method) Type(row, kColMethod, method);
          if (*check) Type(row, kColCheck, check);
        }
        ASSERT_EQ(0, SaveTeamMoney()) << "team " << t << " week " << w;
      }
      ASSERT_EQ(0, FlushWeekFeesLine(S().Work.Pending, -1)) << "week " << w;
    }
    S().Work.ShownWeek = kTreasurerWeek;
  }
  static void Type(int row, int col, const char* text) {
    TypeBowlerCell(row, col, text);
    ASSERT_EQ(0, ValidateBowlerCell()) << text;
  }

  static void Start(const std::string& title) {
    money_print::StartMoneyReport(title);
    PrintEngine().PrnHalfLine();
  }
  static void Finish() { PrintEngine().PrnCloseReportPreview(false, 0x42); }
  static std::string Items() { return test::RecordedItems(); }
  static void ExpectReport(const std::string& name, int pages = 1) {
    test::ExpectMatchesGolden(test::RecordedItems(), "reports/" + name + ".txt");
    for (int page = 1; page <= pages; ++page)
      EXPECT_TRUE(test::MatchesGoldenImage(
          RenderPreviewPage(page, 1.0f),
          "reports/" + name + (page == 1 ? std::string() : "_" + std::to_string(page)) + ".png",
          test::PixelTolerance{64, 0.01}))
          << name << " page " << page;
  }

  static TBowlerRec Bowler(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b;
  }
  static void Keep(std::int16_t id, TBowlerRec& b) { ASSERT_EQ(0, WriteAnyBowler(id, b)); }

  TQtTextMetrics measure{96, 96};
  test::FakePaintDevice printer{300};
  TReportLogLines log;
};

// ---- Fees due.

TEST_F(MoneyListsPrint, FeesDueShowsArrearsTheWeeksFeeAndWhatIsDue) {
  // Next week's Regular fee is 12.00.
  TFeeCodeSet& next = TreasuryFiles().FeeCodesByWeek[kTreasurerWeek + 1];
  next[1].Set(fee_code::Amount[0], 1200);
  next[1].Set(fee_code::Amount[1], 1200);
  Start("Fees Due");
  for (int t = 1; t <= 4; ++t) PrintTeamFeesDue(t, true, true);
  Finish();
  ExpectReport("fees_due");
  const std::string blank = "_______";
  EXPECT_EQ((std::vector<std::string>{"John Smith", "$5.00", "$12.00", "$17.00", blank}),
            RowOf("John Smith"))
      << "5.00 short last week";
  EXPECT_EQ((std::vector<std::string>{"Mary Jones", blank, "$12.00", blank, blank}),
            RowOf("Mary Jones"))
      << "a credit of 20.00 covers the fee";
  EXPECT_EQ(blank, RowOf("Dora Baker").at(2)) << "a substitute pays no bowling fee";
  const std::vector<std::string> t = Texts();
  EXPECT_EQ(4, std::count(t.begin(), t.end(), "Fees Due Week 6"));
  ExpectNoMessages();
}

TEST_F(MoneyListsPrint, FeesDueHiddenAmountsAndTheLastWeek) {
  Start("Fees Due");
  PrintTeamFeesDue(1, false, false);
  const std::vector<std::string> row = RowOf("John Smith");
  EXPECT_EQ(5u, row.size());
  for (std::size_t i = 1; i < row.size(); ++i) EXPECT_EQ("_______", row[i]) << "cell " << i;
  EXPECT_EQ(-1, IndexOf("Fees Due Week 6")) << "no headings asked for";
  EXPECT_NE(-1, IndexOf("1-Team 1"));

  const std::size_t before = PrintEngine().Recording.Items.size();
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{kTreasurerWeek});
  PrintTeamFeesDue(1, true, true);
  EXPECT_EQ(before, PrintEngine().Recording.Items.size())
      << "nothing is due after the last week set up";
}

// ---- Arrears.

class ArrearsPrint : public MoneyListsPrint {
 protected:
  void SetUp() override {
    MoneyListsPrint::SetUp();
    // Two substitutes of no team owe 7.50: Gus, and Zed with the same last name as John.
    for (const char* first : {"Zed", "Gus"}) {
      const std::int16_t id = AddBowler({first, "Smith", 0, 1, 'T'});
      TBowlerRec b = Bowler(id);
      for (std::size_t line : {std::size_t{0}, std::size_t{2}}) {
        b.Set(bowler::AccountLineOwed[line], 750);
        b.Set(bowler::AccountLineDue[line], 750);
      }
      Keep(id, b);
    }
  }
};

TEST_F(ArrearsPrint, BowlersByTeamWithTheSubstitutesOfNoTeam) {
  Start("Arrears Reports");
  PrintBowlersInArrears(true);
  Finish();
  ExpectReport("arrears_bowlers_by_team");
  EXPECT_NE(-1, IndexOf("Bowlers in Arrears for Week 5"));
  EXPECT_EQ(-1, IndexOf("Mary Jones")) << "in credit";
  EXPECT_EQ("$5.00", RowOf("John Smith").back());
  EXPECT_EQ("$10.00", RowOf("Carl Young").back());
  EXPECT_LT(IndexOf("Substitute Bowlers"), IndexOf("Gus Smith"));
  EXPECT_LT(IndexOf("Carl Young"), IndexOf("Substitute Bowlers"));
  EXPECT_NE(-1, IndexOf("NOTE: Lane assignments are for week 7"));
}

TEST_F(ArrearsPrint, BowlersAlphabeticallyByLastThenFirstName) {
  Start("Arrears Reports");
  PrintBowlersInArrears(false);
  Finish();
  ExpectReport("arrears_bowlers_alphabetical");
  EXPECT_LT(IndexOf("Gus Smith"), IndexOf("John Smith"));
  EXPECT_LT(IndexOf("John Smith"), IndexOf("Zed Smith"));
  EXPECT_LT(IndexOf("Zed Smith"), IndexOf("Carl Young"));
}

TEST_F(MoneyListsPrint, WhenNobodyOwesOnlyTheTitleAndHeadingsPrint) {
  for (const std::int16_t id : ids) {
    TBowlerRec b = Bowler(id);
    b.Set(bowler::AccountLineOwed[0], 0);
    Keep(id, b);
  }
  Start("Arrears Reports");
  PrintBowlersInArrears(false);
  EXPECT_NE(-1, IndexOf("Bowlers in Arrears for Week 5"));
  EXPECT_EQ(-1, IndexOf("John Smith"));
  EXPECT_EQ(-1, IndexOf("Carl Young"));
  EXPECT_NE(-1, IndexOf("Arrears"));
}

// While a report has moved the treasurer's week the lists read that week's lines from the
// working set, not the records' own.
TEST_F(ArrearsPrint, AnotherWeeksListReadsTheWorkingSetsLines) {
  TAccountLines lines{};
  lines[5] = 0xD2;  // line 0 owed: 1234 cents
  lines[6] = 0x04;
  S().ReportMode = true;
  S().ReportBowlerLines[ids[1]] = lines;
  S().ReportBowlerLines[ids[0]] = TAccountLines{};
  Start("Arrears Reports");
  PrintBowlersInArrears(false);
  S().ReportMode = false;
  EXPECT_EQ("$12.34", RowOf("Mary Jones").back());
  EXPECT_EQ(-1, IndexOf("John Smith")) << "owes nothing in that week";
}

TEST_F(ArrearsPrint, TeamsInArrears) {
  Start("Arrears Reports");
  PrintTeamsInArrears();
  Finish();
  ExpectReport("arrears_teams");
  EXPECT_NE(-1, IndexOf("Teams in Arrears for Week 5"));
}

// ---- Payment histories.

TEST_F(MoneyListsPrint, ActivityHistorySentencesFollowTheWeeksRunningSums) {
  const std::int16_t hal = AddBowler({"Hal", "Hist", 0, 1, ' '});
  StoreBowlerPay(hal, 1, 3, 1200, 0, ' ', 0, kStart + 14);
  StoreBowlerPay(hal, 1, 3, -200, 0, ' ', 0, kStart + 14);
  StoreBowlerPay(hal, 1, 4, 0, 1200, ' ', 0, kStart + 21);
  StoreBowlerPay(hal, 1, 4, 0, -1200, ' ', 0, kStart + 22);
  Start("Bowler Payment History");
  PrintBowlerActivityHistory(hal, -1, "Hal Hist");
  Finish();
  const std::vector<std::string> t = Texts();
  const auto has = [&](const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  };
  EXPECT_TRUE(has("$12.00 charged for weekly fees."));
  EXPECT_TRUE(has("Weekly fees due changed to $10.00."));
  EXPECT_TRUE(has("$12.00 paid for weekly fees."));
  EXPECT_TRUE(has("$12.00 weekly fees refunded."));
  EXPECT_LT(IndexOf("$12.00 charged for weekly fees."),
            IndexOf("Weekly fees due changed to $10.00."));
}

TEST_F(MoneyListsPrint, TeamAndBowlerHistoriesOfTheWorkingSet) {
  Start("Team & Bowler Payment Historys");
  PrintTeamActivityHistory(1);
  PrintEngine().PrnStartNewPage(true);
  PrintBowlerActivityHistory(ids[0], 1, "John Smith");
  PrintEngine().PrnStartNewPage(true);
  Show(1);
  PrintTeamPaymentTable(1, kTreasurerWeek, true);
  PrintBowlerPaymentTable(1, kTreasurerWeek, true);
  Finish();
  ExpectReport("payment_histories", 3);
  EXPECT_NE(-1, IndexOf("Payment History for John Smith on Team 1"));
  EXPECT_NE(-1, IndexOf("$5.00 paid for weekly fees."));
}

TEST_F(MoneyListsPrint, ALongTeamHistoryFillsTheRightColumnBeforeANewPage) {
  ASSERT_EQ(0, ReadTeam(1, 3));
  for (int i = 0; i < 40; ++i) {
    TTeamPayRec p;
    ClearTeamTransaction(p);
    p.Set(team_pay::TeamNumber, std::uint16_t{3});
    p.Set(team_pay::Week, static_cast<std::uint8_t>(6 + i));
    p.Set(team_pay::FineLevied, 100);
    ASSERT_GT(AppendTeamTransaction(p, 0), 0);
  }
  Start("Team Payment History");
  PrintTeamActivityHistory(3);
  Finish();
  ExpectReport("team_history_two_columns");
  bool right = false;
  for (const TItem& i : DecodedItems())
    if (i.Page == 1 && i.Text == "$1.00 charged for fine." && std::stof(i.X) > 4.0f) right = true;
  EXPECT_TRUE(right) << "the right column of page 1 is used";
  EXPECT_EQ(2, PrintEngine().TotalPages);
}

// A second branch from the first record of a bowler's chain no longer counts: it is
// hidden and not printed.
TEST_F(MoneyListsPrint, ASecondBranchOfABowlersChainIsHidden) {
  const std::int16_t hal = AddBowler({"Hal", "Hist", 0, 1, ' '});
  StoreBowlerPay(hal, 1, 1, 1000, 0);
  StoreBowlerPay(hal, 1, 2, 1100, 0);
  StoreBowlerPay(hal, 1, 3, 1300, 0);
  const std::int32_t first = Bowler(hal).Get(bowler::FeeChainHead);
  TBowlerPayRec a, b, c;
  ReadBowlerTransaction(a, first);
  const std::int32_t second = a.Get(bowler_pay::Next);
  ReadBowlerTransaction(b, second);
  const std::int32_t third = b.Get(bowler_pay::Next);
  b.Set(bowler_pay::Next, 0);
  ASSERT_EQ(second, WriteBowlerTransaction(b, second));
  ReadBowlerTransaction(c, third);
  c.Set(bowler_pay::Previous, first);
  ASSERT_EQ(third, WriteBowlerTransaction(c, third));
  Start("Bowler Payment History");
  PrintBowlerActivityHistory(hal, -1, "Hal Hist");
  EXPECT_NE(-1, IndexOf("$11.00 charged for weekly fees."));
  EXPECT_EQ(-1, IndexOf("$13.00 charged for weekly fees."));
  ReadBowlerTransaction(c, third);
  EXPECT_EQ(-hal, c.Get(bowler_pay::BowlerID));
}

TEST_F(MoneyListsPrint, AHiddenBowlersPaymentsBelongToNobody) {
  HideBowlerPayments(ids[0]);
  const std::int32_t count = Treasury().Header.Get(treasury::BowlerTransactionCount);
  int hidden = 0, others = 0;
  for (std::int32_t n = 1; n <= count; ++n) {
    TBowlerPayRec t;
    ReadBowlerTransaction(t, n);
    if (t.Get(bowler_pay::BowlerID) == -ids[0]) ++hidden;
    if (t.Get(bowler_pay::BowlerID) == ids[0]) ++others;
  }
  EXPECT_GE(hidden, 5);
  EXPECT_EQ(0, others);
}

TEST_F(MoneyListsPrint, AnOffChainTeamTransactionIsMarkedDeletedAndNotPrintedAgain) {
  TTeamPayRec stray;
  ClearTeamTransaction(stray);
  stray.Set(team_pay::TeamNumber, std::uint16_t{1});
  stray.Set(team_pay::Week, std::uint8_t{3});
  stray.Set(team_pay::FineLevied, 300);
  const std::int32_t n = Treasury().Header.Get(treasury::TeamTransactionCount) + 1;
  stray.Set(team_pay::Number, n);
  Treasury().Header.Set(treasury::TeamTransactionCount, n);
  ASSERT_EQ(n, WriteTeamTransaction(stray, n));
  Start("Team Payment History");
  PrintTeamActivityHistory(1);
  EXPECT_EQ(-1, IndexOf("$3.00 charged for fine."));
  TTeamPayRec back;
  ReadTeamTransaction(back, n);
  EXPECT_EQ(1, back.Get(team_pay::Deleted));
}

// ---- Bank deposit.

class BankDepositPrint : public MoneyListsPrint {
 protected:
  void SetUp() override {
    MoneyListsPrint::SetUp();
    // Mary paid 25.00 of sanction fees in cash in week 5.
    TSanctionRec header, line;
    ClearSanctionRec(header);
    header.Set(sanction::HeaderCount, 1);
    ClearSanctionRec(line);
    line.Set(sanction::Num, 1);
    line.Set(sanction::BowlerID, std::int32_t{ids[1]});
    line.Set(sanction::Credit, std::uint8_t{2});
    line.Set(sanction::Week, std::uint8_t{5});
    line.Set(sanction::PayType, std::uint8_t{1});
    line.Set(sanction::AmountReceived, 2500);
    std::vector<std::uint8_t> bytes(header.bytes.begin(), header.bytes.end());
    bytes.insert(bytes.end(), line.bytes.begin(), line.bytes.end());
    test::WriteBytes(File(".sn2"), bytes);
    ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
    TBowlerRec mary = Bowler(ids[1]);
    mary.Set(bowler::SanctionChainHead, 1);
    Keep(ids[1], mary);
  }
};

TEST_F(BankDepositPrint, CashByCategoryChecksOnceAndOtherMethodsNowhere) {
  PrintBankDeposit(5, true, true);
  ExpectReport("bank_deposit");
  EXPECT_EQ((std::vector<std::string>{"Weekly Fees", "$53.00"}), RowOf("Weekly Fees"));
  EXPECT_EQ((std::vector<std::string>{"Sanctions", "$25.00"}), RowOf("Sanctions"));
  const std::vector<std::string> check = RowOf("Adams, Bud");
  EXPECT_EQ((std::vector<std::string>{"Adams, Bud", "2", "1234", "$10.00"}), check);
  EXPECT_EQ((std::vector<std::string>{"Total Income", "$98.00"}), RowOf("Total Income"))
      << "53.00 + 25.00 cash, 10.00 by check, 10.00 by card; Ann's other payment nowhere";
}

// The screen's shown team stays in side 1, where a save of its money writes its summaries.
TEST_F(BankDepositPrint, TheShownTeamStaysWhereTheScreenKeepsIt) {
  Show(2);
  PrintBankDeposit(5, true, true);
  EXPECT_EQ("Team 2", TeamSides()[1].Team.Get(team::Name));
  ASSERT_EQ(0, SaveTeamMoney());
  ASSERT_EQ(0, ReadTeam(1, 4));
  EXPECT_EQ("Team 4", TeamSides()[1].Team.Get(team::Name));
  ExpectNoMessages();
}

TEST_F(BankDepositPrint, WithoutTheOptionsAndWithoutPayments) {
  PrintBankDeposit(5, false, false);
  EXPECT_EQ(-1, IndexOf("Sanctions"));
  EXPECT_EQ((std::vector<std::string>{"Total Income", "$73.00"}), RowOf("Total Income"));
  PrintBankDeposit(7, true, true);
  EXPECT_NE(-1, IndexOf("No Cash Received"));
  EXPECT_EQ(-1, IndexOf("Total Income"));
}

// ---- Sanction reports.

class SanctionPrint : public MoneyListsPrint {
 protected:
  void SetUp() override {
    MoneyListsPrint::SetUp();
    // John: ABC (lifetime) and WIBC, 25.00 due and paid on 1 Sep 2023; Ed: a line, nothing
    // due or paid; Fay (P on team 4) ABC through another association.
    TSanctionRec header, line;
    ClearSanctionRec(header);
    header.Set(sanction::HeaderCount, 2);
    std::vector<std::uint8_t> bytes(header.bytes.begin(), header.bytes.end());
    for (int n = 1; n <= 2; ++n) {
      ClearSanctionRec(line);
      line.Set(sanction::Num, n);
      line.Set(sanction::BowlerID, std::int32_t{ids[n == 1 ? 0 : 6]});
      line.Set(sanction::Assoc, std::uint8_t{1});
      line.Set(sanction::ItemPaid, static_cast<std::uint8_t>(n == 1 ? 1 : 0));
      line.Set(sanction::Date, kStartDay - 3);
      bytes.insert(bytes.end(), line.bytes.begin(), line.bytes.end());
    }
    test::WriteBytes(File(".sn2"), bytes);
    ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
    TBowlerRec john = Bowler(ids[0]);
    john.Set(bowler::SanctionChainHead, 1);
    john.Set(bowler::NationalID1, 1234);
    john.Set(bowler::NationalID2, 56789);
    john.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    john.Set(bowler::SanctionFlags[1], std::uint8_t{1});
    john.Set(bowler::AssociationSportFlags, std::uint8_t{0x10});
    john.Set(bowler::AccountLineDue[1], 2500);
    john.Set(bowler::AccountLinePaid[1], 2500);
    Keep(ids[0], john);
    TBowlerRec ed = Bowler(ids[6]);
    ed.Set(bowler::SanctionChainHead, 2);
    ed.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    Keep(ids[6], ed);
    TBowlerRec fay = Bowler(ids[7]);
    fay.Set(bowler::SanctionFlags[0], std::uint8_t{1});
    fay.Set(bowler::PaidElsewhereFlags, std::uint8_t{0x08});
    Keep(ids[7], fay);
  }
};

TEST_F(SanctionPrint, WorksheetTeamByTeamThenTheSubstitutes) {
  Start("Sanction Fees Worksheet");
  PrintSanctionWorksheet(true, true, true);
  Finish();
  ExpectReport("sanction_worksheet");
  const std::vector<std::string> t = Texts();
  EXPECT_EQ(2, std::count(t.begin(), t.end(), "Fay Quinn")) << "with team 4 and as a substitute";
  EXPECT_LT(IndexOf("Substitutes"),
            static_cast<int>(t.rend() - std::find(t.rbegin(), t.rend(), "Fay Quinn")) - 1);
  EXPECT_EQ("A", RowOf("Ed O'Neil").at(RowOf("Ed O'Neil").size() - 2))
      << "nothing due, nothing paid";
  const std::vector<std::string> mary = RowOf("Mary Jones");
  EXPECT_NE(std::find(mary.begin(), mary.end(), "__/__/__"), mary.end()) << "no sanction lines";
  const std::vector<std::string> john = RowOf("John Smith");
  EXPECT_NE(std::find(john.begin(), john.end(), "1234-56789"), john.end());
  EXPECT_NE(std::find(john.begin(), john.end(), "$25.00"), john.end());
}

TEST_F(SanctionPrint, InformationARowPerMembership) {
  PrintBowlerSanctionInfo();
  ExpectReport("sanction_information");
  EXPECT_EQ(
      (std::vector<std::string>{std::to_string(ids[0]), "John Smith", "1", "ABC", "LifeTime"}),
      RowOf("John Smith"));
  EXPECT_EQ((std::vector<std::string>{"WIBC", "National Member"}), RowOf("WIBC"));
  EXPECT_EQ("Other Assoc", RowOf("Fay Quinn").back());
}

// ---- Sanction records.

class SanctionRecordsPrint : public SanctionPrint {
 protected:
  void SetUp() override {
    SanctionPrint::SetUp();
    // Team 3 is the bye; Tim a temporary substitute on no team; Xena off the league with
    // a line. John owes 3.25, Ed is 2.00 in credit, Xena paid in full.
    ASSERT_EQ(0, ReadTeam(1, 3));
    TeamSides()[1].Team.Set(team::Name, "BYE");
    ASSERT_EQ(0, WriteSideTeam(1, false));
    tim = AddBowler({"Tim", "Temp", 0, 1, 'T'});
    xena = AddBowler({"Xena", "Gone", 0, 2, 'X'});
    TSanctionRec header, line;
    ClearSanctionRec(header);
    header.Set(sanction::HeaderCount, 3);
    std::vector<std::uint8_t> bytes(header.bytes.begin(), header.bytes.end());
    const std::int16_t owners[3] = {ids[0], ids[6], xena};
    const std::int32_t due[3] = {2500, 1000, 1500}, paid[3] = {2175, 1200, 1500};
    for (int n = 1; n <= 3; ++n) {
      const auto k = static_cast<std::size_t>(n - 1);
      ClearSanctionRec(line);
      line.Set(sanction::Num, n);
      line.Set(sanction::Code, "NAT");
      line.Set(sanction::BowlerID, std::int32_t{owners[k]});
      line.Set(sanction::Assoc, std::uint8_t{1});
      line.Set(sanction::Credit, std::uint8_t{1});
      line.Set(sanction::AmountDue, due[k]);
      line.Set(sanction::AmountReceived, paid[k]);
      bytes.insert(bytes.end(), line.bytes.begin(), line.bytes.end());
    }
    test::WriteBytes(File(".sn2"), bytes);
    ASSERT_EQ(0, OpenSanctionFile(Stem(), false));
    TBowlerRec x = Bowler(xena);
    x.Set(bowler::SanctionChainHead, 3);
    Keep(xena, x);
  }
  // The page an item is printed on; 0 when not printed.
  static int PageOf(const std::string& text) {
    int page = 0;
    for (const std::string& t : Texts()) {
      if (t == "Sanction Records") ++page;  // the title every page starts with
      if (t == text) return page;
    }
    return 0;
  }
  std::int16_t tim = 0, xena = 0;
};

TEST_F(SanctionRecordsPrint, ByTeamAPagePerTeamButTheByeThenSubstitutesAndOthers) {
  PrintSanctionRecordsByTeam();
  ExpectReport("sanction_records_by_team", 5);
  EXPECT_EQ(0, PageOf("Sanctions for BYE"));
  EXPECT_EQ(0, PageOf("Carl Young")) << "on the bye's roster";
  EXPECT_EQ(1, PageOf("Sanctions for Team 1"));
  EXPECT_EQ(3, PageOf("Sanctions for Team 4"));
  EXPECT_EQ(4, PageOf("Sanctions for Substitutes"));
  EXPECT_EQ(4, PageOf("Tim Temp"));
  EXPECT_EQ(5, PageOf("Sanctions for Non-League Bowlers"));
  EXPECT_EQ(5, PageOf("Xena Gone"));
  EXPECT_EQ((std::vector<std::string>{"John Smith", "1234-56789", "ABC, WIBC", "$25.00", "$21.75",
                                      "$3.25"}),
            RowOf("John Smith"));
  EXPECT_EQ(IndexOf("Ed O'Neil") + 4, IndexOf("$2.00 cr"))
      << "after name, ID, sanctions, due, paid";
  EXPECT_EQ(1, PageOf("Total Sanction due = $25.00")) << "team 1's totals";
}

TEST_F(SanctionRecordsPrint, AlphabeticalInTheListsOrderWithoutTotals) {
  ASSERT_EQ(0, BuildAlphaListAsStored());
  PrintSanctionRecordsByAlpha();
  ExpectReport("sanction_records_alpha");
  const std::vector<std::string> t = Texts();
  EXPECT_LT(IndexOf("Bud Adams"), IndexOf("Dora Baker"));
  EXPECT_LT(IndexOf("Xena Gone"), IndexOf("Mary Jones"));
  EXPECT_EQ(t.end(), std::find_if(t.begin(), t.end(), [](const std::string& s) {
              return s.rfind("Total Sanction", 0) == 0;
            }));
}

TEST_F(SanctionRecordsPrint, FinancialWorkSheetFollowsTheHeadersOptions) {
  Treasury().Header.Set(treasury::ReportOptions, std::uint8_t{0x05});
  PrintFinancialWorkSheet();
  ExpectReport("financial_work_sheet");
  EXPECT_NE(-1, IndexOf("Financial Work Sheet"));
  EXPECT_NE(-1, IndexOf("Sanction Fees Worksheet"));
}

}  // namespace
}  // namespace nrx
