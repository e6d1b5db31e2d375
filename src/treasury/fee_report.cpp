#include "treasury/fee_report.h"

#include <algorithm>
#include <string>

#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "print/engine/print_engine.h"
#include "treasury/fee_budget.h"
#include "treasury/fee_slots.h"
#include "treasury/prize_fund.h"
#include "treasury/sanction_file.h"

namespace nrx {

namespace {

constexpr TColor kNavy = RGB(0, 0, 128);
constexpr TColor kMaroon = RGB(128, 0, 0);
constexpr const char* kFont = "Arial";
constexpr float kRow = 0.2f;
// The report's title and the league's name on every page.
constexpr std::uint16_t kHeader =
    kHdrTitleFirst | kHdrTitleLater | kHdrSubTitlesFirst | kHdrSubTitlesLater;
// The breakdown's money columns and its narrow bill and coin columns.
constexpr float kMoneyWidth = 0.5f;
constexpr float kCountWidth = 0.3f;
constexpr int kCountSize = 8;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
TPrintEngine& E() {
  return PrintEngine();
}

// The report's title over the league's name on every page, then the first page's heading.
void Heading(const std::string& title) {
  E().PrnSetPageHeaderTexts(
      "", "", "$page$", "", "", "",
      std::array<std::string, 5>{Rules().Get(rules::LeagueName), "", "", "", ""}, title, "", "", "",
      0);
  E().PrnPageHeader();
}

// Amounts of the funds run into the thousands: "$10,000.00", grouped as a reader expects.
std::string Money(std::int64_t cents) {
  return FormatHundredths(
      "'$'#,##0.00;'$'-#,##0.00",
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}

void Text(const std::string& text, int size, float x, float y, TColor colour) {
  E().PrnFontText(text, kFont, size, x, y, 0, colour, 0, false, kAlignLeft);
}
void Right(const std::string& text, int size, float x, float y, float width, TColor colour) {
  E().PrnFontText(text, kFont, size, x, y, width, colour, 0, false, kAlignRight);
}
// A money figure right-aligned in its column; negative amounts print red.
void Figure(std::int64_t cents, float x, float y, float width) {
  Right(Money(cents), 10, x, y, width, cents < 0 ? kRed : kNavy);
}
void Title(const std::string& text, float x, float y) {
  Text(text, 12, x, y, kRed);
}

std::int32_t Amount(const TFeeCodeRec& c, int k) {
  return c.Get(fee_code::Amount[U(k)]);
}
const TTreasuryHeader& H() {
  return Treasury().Header;
}
std::string LineName(int line) {
  return H().Get(treasury::FundNames[U(line)]);
}

bool PastFirstWeek() {
  return Rules().Get(rules::CurrentWeek) > 1;
}
const TMoneySummaryRec& CurrentWeekSummary() {
  const int w = std::clamp<int>(Rules().Get(rules::CurrentWeek), 0, kSummaryWeeks - 1);
  return TreasuryFiles().Summary[U(w)];
}

constexpr const char* kFeeLabels[] = {"",       "Regular", "Absent",   "Vacancy",    "Substitute",
                                      "Senior", "Child",   "Employee", "Discount 1", "Discount 2"};

// A table of codes (columns) over the fund lines (rows) with a total row.
float PrintCodeTable(const TFeeCodeSet& codes, const std::vector<int>& columns,
                     const std::vector<int>& lines, float x, float y) {
  Text("Fee", 10, x + 0.9f, y, kBlack);
  for (std::size_t i = 0; i < columns.size(); ++i)
    Right(kFeeLabels[columns[i]], 10, x + 1.8f + static_cast<float>(i), y, 1.0f, kBlack);
  for (int line : lines) {
    y += kRow;
    Text(LineName(line), 10, x + 0.8f, y, kBlack);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::int32_t v = Amount(codes[U(columns[i])], line);
      if (v != 0) Figure(v, x + 1.8f + static_cast<float>(i), y, 1.0f);
    }
  }
  y += 2 * kRow;
  Text("Total", 10, x + 0.8f, y, kBlack);
  for (std::size_t i = 0; i < columns.size(); ++i)
    Figure(Amount(codes[U(columns[i])], 0), x + 1.8f + static_cast<float>(i), y, 1.0f);
  return y;
}

void RuleLine(const std::string& text, float& y) {
  y += kRow;
  Text(text, 10, 0.5f, y, kBlack);
}

void Headings(const std::array<float, 20>& col, int count, float y, bool first) {
  (void)count;
  const TPrizeFundRec& f = PrizeFund();
  if (first) {
    Text("Prize Desc.", 10, col[0], y, kBlack);
    Text("Place", 10, col[1], y, kBlack);
    const char* flags[] = {"I", "S", "T", "B"};
    for (int k = 0; k < 4; ++k) Text(flags[k], 10, col[U(2 + k)], y, kBlack);
    Text("#", 10, col[6], y, kBlack);
    Right("Trophy", 10, col[7], y - kRow, kMoneyWidth, kBlack);
    Right("Bdgt", 10, col[7], y, kMoneyWidth, kBlack);
    Right("Prize", 10, col[8], y - kRow, kMoneyWidth, kBlack);
    Right("Amt", 10, col[8], y, kMoneyWidth, kBlack);
  } else {
    Text("Places", 10, col[0], y, kBlack);
    Text("#", 10, col[6], y, kBlack);
    Right("Bdgt", 10, col[7], y, kMoneyWidth, kBlack);
    Right("Amt", 10, col[8], y, kMoneyWidth, kBlack);
  }
  int n = 9;
  for (int j = 0; j <= 10; ++j)
    if (DenominationEnabled(f, j))
      Right(DenominationHeading(j), kCountSize, col[U(n++)], y, kCountWidth, kBlack);
}

float BreakdownTop(float y) {
  const TPrizeFundRec& f = PrizeFund();
  y += 0.5f;
  Title("Prize Fund Breakdown:", 0.5f, y);
  const std::int32_t ep = f.Get(prize_fund::EstimatedPrizeFund),
                     bp = f.Get(prize_fund::BudgetedPrizeFund);
  const std::int32_t et = f.Get(prize_fund::EstimatedTrophyFund),
                     bt = f.Get(prize_fund::BudgetedTrophyFund);
  const struct {
    const char* label;
    std::int64_t value;
  } figures[] = {{"Estimated Prize Fund:", ep},          {"Budgeted Prize Fund:", bp},
                 {"Difference:", std::int64_t{ep} - bp}, {"Estimated Trophy Fund:", et},
                 {"Budgeted Trophy Fund:", bt},          {"Difference:", std::int64_t{et} - bt}};
  for (const auto& fig : figures) {
    y += kRow;
    Text(fig.label, 10, 1.0f, y, kBlack);
    Figure(fig.value, 3.5f, y, 1.0f);
  }
  return y;
}

}  // namespace

float PrintSanctionFeeTable(float x, float y) {
  if ((Rules().Get(rules::LeagueFlags2) & 0x04) == 0) return y;
  LoadSanctionFees();
  const TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
  const struct {
    int assoc;
    const char* name;
    bool on;
  } all[] = {{1, "ABC", (Rules().Get(rules::LeagueFlags1) & 0x08) != 0},
             {2, "WIBC", (Rules().Get(rules::LeagueFlags1) & 0x10) != 0},
             {3, "YABA", (Rules().Get(rules::LeagueFlags1) & 0x20) != 0},
             {4, "Other", (Rules().Get(rules::LeagueFlags6) & 0x01) != 0}};
  std::vector<int> assocs;
  std::vector<const char*> names;
  for (const auto& a : all)
    if (a.on) {
      assocs.push_back(a.assoc);
      names.push_back(a.name);
    }
  y += 0.5f;
  Title("Sanction Fees", x + 1.0f, y);
  y += 0.3f;
  for (std::size_t i = 0; i < assocs.size(); ++i)
    Right(names[i], 10, x + 2.0f + static_cast<float>(i), y, 1.0f, kBlack);
  for (int slot = 0; slot <= 6; ++slot) {
    bool used = false;
    for (int a : assocs) used = used || s.Get(sanction_fees::Amount(a, slot)) >= 1;
    if (!used) continue;
    y += kRow;
    Text(s.Get(sanction_fees::ColumnNames[U(slot + 1)]), 10, x + 1.0f, y, kBlack);
    for (std::size_t i = 0; i < assocs.size(); ++i) {
      const std::int64_t v = s.Get(sanction_fees::Amount(assocs[i], slot));
      Figure(slot >= 5 ? -v : v, x + 2.0f + static_cast<float>(i), y, 1.0f);
    }
  }
  y += 2 * kRow;
  Text(s.Get(sanction_fees::ColumnNames[8]), 10, x + 1.0f, y, kBlack);
  for (std::size_t i = 0; i < assocs.size(); ++i)
    Figure(s.Get(sanction_fees::Amount(assocs[i], 7)), x + 2.0f + static_cast<float>(i), y, 1.0f);
  return y;
}

float PrintFeeSchedule(const TFeeCodeSet& codes, float x, float y, TShownLines& shown) {
  std::vector<int> columns, lines;
  for (int c = 1; c <= 4; ++c)
    if (Amount(codes[U(c)], 0) > 0) columns.push_back(c);
  shown.fill(false);
  for (int line = 1; line <= 12; ++line) {
    for (int c = 1; c <= 4; ++c) shown[U(line)] = shown[U(line)] || Amount(codes[U(c)], line) > 0;
    if (shown[U(line)]) lines.push_back(line);
  }
  y += 0.5f;
  Title("Weekly Bowler Fees:", x + 1.0f, y);
  y += 0.5f;
  Text("Weekly Fees", 12, x + 3.3f, y, kMaroon);
  y += 0.3f;
  y = PrintCodeTable(codes, columns, lines, x, y);

  y += kRow;
  const TLeagueRules& r = Rules();
  if (int g = r.Get(rules::VacancyGraceWeeks))
    RuleLine("Grace period (weeks) for vacancies in a team at the start of a season: " +
                 std::to_string(g),
             y);
  if (int l = r.Get(rules::PrepaidLastWeeks))
    RuleLine("The last " + std::to_string(l) + " weeks of bowling must be pre-paid by week: " +
                 std::to_string(r.Get(rules::PrepaidByWeek)),
             y);
  if (std::int32_t sponsor = H().Get(treasury::SponsorFeeAmount); sponsor > 0)
    RuleLine("A Team Sponsor fee of " + Money(sponsor) +
                 " must be paid by week: " + std::to_string(H().Get(treasury::SponsorFeeDueWeek)),
             y);
  for (int k = 0; k < 6; ++k) {
    const BytesAt slot = k < 3 ? treasury::TeamFeeSlot(k) : treasury::BowlerFeeSlot(k - 3);
    const std::int32_t amount = H().Get(SlotField(slot, fee_slot::Amount));
    if (amount <= 0) continue;
    RuleLine(
        H().Get(SlotField(slot, fee_slot::Description)) + " fee of " + Money(amount) +
            " must be paid by week: " + std::to_string(H().Get(SlotField(slot, fee_slot::DueWeek))),
        y);
  }
  return y;
}

float PrintDiscountTable(const TFeeCodeSet& codes, float x, float y, const TShownLines& shown) {
  std::vector<int> columns, lines;
  for (int d = 5; d <= 9; ++d)
    if (Amount(codes[U(d)], 0) > 0) columns.push_back(d);
  if (columns.empty()) return y;
  for (int line = 1; line <= 12; ++line) {
    if (!shown[U(line)]) continue;
    bool used = false;
    for (int d : columns) used = used || Amount(codes[U(d)], line) > 0;
    if (used) lines.push_back(line);
  }
  y += 0.5f;
  Title("Discounts to Fees:", x + 1.0f, y);
  y += 0.3f;
  return PrintCodeTable(codes, columns, lines, x, y);
}

int PrizeBreakdownColumns(std::array<float, 20>& positions, float startX) {
  const float fixed[] = {0.0f, 1.4f, 1.8f, 1.9f, 2.0f, 2.1f, 2.3f, 2.6f, 3.3f};
  int n = 0;
  for (float f : fixed) positions[U(n++)] = startX + f;
  int rank = 0;
  for (int j = 0; j <= 10; ++j)
    if (DenominationEnabled(PrizeFund(), j))
      positions[U(n++)] = startX + 3.5f + 0.3f * static_cast<float>(++rank);
  return n;
}

float PrintPrizeFundBreakdown(float y, float x) {
  const TPrizeFundRec& f = PrizeFund();
  std::array<float, 20> col{};
  const int count = PrizeBreakdownColumns(col, x);
  y = BreakdownTop(y);
  y += 0.5f;
  Headings(col, count, y, true);
  const auto denominations = [&](const ArrayAt<std::int16_t>& counts, float at) {
    int n = 9;
    for (int j = 0; j <= 10; ++j) {
      if (!DenominationEnabled(f, j)) continue;
      if (int c = f.Get(counts[U(j)]); c > 0)
        Right(std::to_string(c), kCountSize, col[U(n)], at, kCountWidth, kNavy);
      ++n;
    }
  };
  for (int r = 1; r <= kPrizeRows && f.Get(prize_row::Place(r)) >= 1; ++r) {
    if (E().TopIn + y + kRow + 0.5f > E().BottomLimit) {
      E().PrnStartNewPage(true);
      y = 0.5f;
      Title("Prize Fund Breakdown:", 0.5f, y);
      y += 0.5f;
      Headings(col, count, y, true);
    }
    y += kRow;
    Text(f.Get(prize_row::Description(r)), 10, col[0], y, kNavy);
    Text(std::to_string(f.Get(prize_row::Place(r))), 10, col[1], y, kNavy);
    const At<std::uint8_t> flags[] = {prize_row::Individual(r), prize_row::Sponsor(r),
                                      prize_row::Team(r), prize_row::EachBowler(r)};
    const char* letters[] = {"I", "S", "T", "B"};
    for (int k = 0; k < 4; ++k)
      if (f.Get(flags[k])) Text(letters[k], 10, col[U(2 + k)], y, kNavy);
    if (int t = f.Get(prize_row::Trophies(r))) Text(std::to_string(t), 10, col[6], y, kNavy);
    Figure(f.Get(prize_row::TrophyBudget(r)), col[7], y, kMoneyWidth);
    Figure(f.Get(prize_row::Cash(r)), col[8], y, kMoneyWidth);
    denominations(prize_row::Counts(r), y);
  }
  y += 2 * kRow;
  Headings(col, count, y, false);
  y += kRow;
  Text("TOTALS:", 10, col[0] - 0.0f, y, kBlack);
  Text(std::to_string(FirstFreePrizeRow(f) - 1), 10, col[1], y, kNavy);
  Text(std::to_string(f.Get(prize_fund::TotalTrophies)), 10, col[6], y, kNavy);
  Figure(f.Get(prize_fund::TotalTrophyBudget), col[7], y, kMoneyWidth);
  Figure(f.Get(prize_fund::TotalCash), col[8], y, kMoneyWidth);
  denominations(prize_fund::CountTotals, y);
  return y;
}

float PrintBudgetSection(const TFeeCodeSet& codes, float y) {
  const bool stored = BudgetStored(), current = PastFirstWeek();
  const TMoneySummaryRec& now = CurrentWeekSummary();
  const TMoneySummaryRec& zero = TreasuryFiles().Summary[0];
  const TOneTimeIncome& in = OneTimeIncome();
  const TBudgetBase b = BudgetBase();
  const auto balance = [&](int item) { return now.Get(summary::BalanceToDate[U(item)]); };
  const auto storedValue = [&](int item) { return zero.Get(summary::Budget[U(item)]); };
  const std::int32_t expectedOther = H().Get(treasury::ExpectedOtherIncome);
  const std::int32_t adjustedOther = H().Get(treasury::AdjustedOtherIncome);

  y += 0.5f;
  Title(stored ? "Budget and Current Funds" : "Estimated Budget", 1.0f, y);
  y += 0.5f;
  Text("Calculated Income based on " + std::to_string(b.Weeks) + " weeks with " +
           std::to_string(b.Teams) + " teams and " + std::to_string(b.Bowlers) +
           " bowlers on each team.",
       12, 0.75f, y, kBlack);
  y += kRow;
  Text("One-Time fees included in Calculated Income only if payment is required.", 12, 0.75f, y,
       kBlack);
  y += 0.7f;
  const float c1 = 2.0f, c2 = 3.5f, c3 = 5.0f, w = 1.5f;
  Text("Fee", 10, 0.6f, y, kBlack);
  Right("Calculated Income", 10, c1, y, w, kBlack);
  if (stored) Right("Adjusted Income", 10, c2, y, w, kBlack);
  if (current) Right("Current Funds", 10, c3, y, w, kBlack);

  const auto line = [&](const std::string& label, std::int64_t calc, std::int64_t adjusted,
                        std::int64_t funds) {
    y += kRow;
    Text(label, 10, 0.8f, y, kBlack);
    Figure(calc, c1, y, w);
    Figure(stored ? adjusted : calc, c2, y, w);
    if (current) Figure(funds, c3, y, w);
  };
  for (int k = 1; k <= 12; ++k) {
    const bool show = Amount(codes[1], k) > 0 || in.Team[U(k)] > 0 || in.Bowler[U(k)] > 0 ||
                      (stored && storedValue(k) > 0) || (current && balance(k) > 0);
    if (show) line(LineName(k), ExpectedIncome(codes, k), storedValue(k), balance(k));
  }
  if (std::int64_t{expectedOther} + adjustedOther + balance(13) > 0)
    line("Other Income", expectedOther, storedValue(13), balance(13));
  const int l = H().Get(treasury::LastWeeksPrepaid);
  if (current && balance(14) > 0)
    line("Last " + std::to_string(l) + " Weeks fund", 0, storedValue(14), balance(14));
  y += kRow;
  line("Total", ExpectedIncome(codes, 0) + expectedOther,
       std::int64_t{storedValue(0)} + storedValue(13), std::int64_t{balance(0)} + balance(13));
  return y + 0.5f;
}

int PrintFeeReport(const TFeeCodeSet& codes, bool preview) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  const std::string title = "Fee Report";
  e.PrnStartReport(true, true, title, 11, 8.5f, "", "", kHeader, true, false, 0, false, 3, false,
                   true);
  Heading(title);
  const auto newPageIfPast = [&](float& y, float limit) {
    if (y > limit) {
      e.PrnStartNewPage(true);
      y = 0;
    }
  };
  TShownLines shown{};
  float y = PrintSanctionFeeTable(0, 0);
  newPageIfPast(y, 5.0f);
  y = PrintFeeSchedule(codes, 0, y, shown);
  newPageIfPast(y, 6.0f);
  y = PrintDiscountTable(codes, 0, y, shown);
  e.PrnStartNewPage(true);
  LoadPrizeFund();
  y = PrintPrizeFundBreakdown(0, 0.5f);
  newPageIfPast(y, 5.5f);
  PrintBudgetSection(codes, y);
  return e.PrnCloseReportPreview(preview, 0x42);
}

int PrintPrizesReport(bool preview) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  const std::string title = "Prizes & Trophies Report";
  e.PrnStartReport(true, true, title, 11, 8.5f, "", "", kHeader, true, false, 0, false, 3, false,
                   true);
  Heading(title);
  e.PrnHalfLine();
  PrintPrizeFundBreakdown(0, 0.5f);
  e.PrnResetColumns();
  return e.PrnCloseReportPreview(preview, 0x42);
}

int PrintPointMoneyWinners(const std::vector<TPointMoneyLine>& lines, bool teams, bool preview) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  const std::string title = "Team Point Money Winners";
  e.PrnStartReport(true, true, title, 11, 8.5f, "", "", kHeader, true, false, 0, false, 3, false,
                   true);
  Heading(title);
  // One set of columns below 56 lines, else two side by side.
  const bool twoSets = lines.size() >= 56;
  const float setWidth = 0.25f + 2.0f + 0.5f + 0.15f + 0.75f + 0.5f;
  const int perSet =
      twoSets ? static_cast<int>((lines.size() + 1) / 2) : static_cast<int>(lines.size());
  float top = 0.5f;
  const auto headings = [&](float x0) {
    Text("No.", 10, x0, top, kBlack);
    Text(teams ? "Team Name" : "Bowler Name", 10, x0 + 0.25f, top, kBlack);
    Right("Points", 10, x0 + 2.25f, top - kRow, 0.5f, kBlack);
    Right("Won", 10, x0 + 2.25f, top, 0.5f, kBlack);
    Right("Money", 10, x0 + 2.9f, top - kRow, 0.75f, kBlack);
    Right("Won", 10, x0 + 2.9f, top, 0.75f, kBlack);
  };
  float x0 = 0.5f, y = top;
  int inGroup = 0;
  headings(x0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool nextSet = twoSets && static_cast<int>(i) == perSet;
    if (nextSet || e.TopIn + y + 2 * kRow > e.BottomLimit) {
      if (nextSet) {
        x0 += setWidth;
      } else {
        e.PrnStartNewPage(true);
        x0 = 0.5f;
      }
      y = top;
      inGroup = 0;
      headings(x0);
    }
    if (inGroup == 5) {
      y += kRow / 2;
      inGroup = 0;
    }
    ++inGroup;
    y += kRow;
    const TPointMoneyLine& l = lines[i];
    Right(std::to_string(i + 1), 10, x0, y, 0.2f, kNavy);
    Text(l.Name, 10, x0 + 0.25f, y, kNavy);
    Right(std::to_string(l.Points), 10, x0 + 2.25f, y, 0.5f, kNavy);
    if (l.Half) Text("\xBD", 10, x0 + 2.75f, y, kNavy);
    if (l.Money != 0) Right(Money(l.Money), 10, x0 + 2.9f, y, 0.75f, kNavy);
  }
  return e.PrnCloseReportPreview(preview, 0x42);
}

}  // namespace nrx
