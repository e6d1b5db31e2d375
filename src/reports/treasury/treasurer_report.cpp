#include "reports/treasury/treasurer_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "compute/pair_work.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/report_defs.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "reports/lists/league_list_report.h"
#include "reports/standing/team_rosters.h"
#include "reports/treasury/cash_receipts.h"
#include "reports/treasury/treasury_print_internal.h"
#include "treasury/money_folds.h"
#include "treasury/money_reads.h"
#include "treasury/sanction_money.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

using namespace treasury_print;

namespace {

constexpr int kWorkRecords = 201;
// Report option bits of the treasurer header: the one-week report's sections.
constexpr std::uint8_t kEnvelopeBit = 8, kReceiptsBit = 16, kFundsBit = 32, kFeesDueBit = 64;

// The envelope's columns 1..10 (0 unused).
enum : int {
  kName = 1,
  kWeeklyFees,
  kLastWeeks,
  kBowlerFees,
  kSanctions,
  kSponsor,
  kTeamFees,
  kFines,
  kTotal,
  kArrears
};

bool AnySlotAmount(bool team) {
  for (int k = 1; k <= 3; ++k)
    if ((team ? TeamOneTimeFee(k) : BowlerOneTimeFee(k)).Amount > 0) return true;
  return false;
}

bool SanctionColumn() {
  return Treasury().Header.Get(treasury::SanctionMoneyTracking) != 0;
}

int LastWeeks() {
  return Treasury().Header.Get(treasury::LastWeeksPrepaid);
}

struct TEnvelopeColumns {
  std::array<float, 11> X{};
  std::array<bool, 11> Visible{};
};

TEnvelopeColumns EnvelopeColumns() {
  TEnvelopeColumns c;
  c.Visible[kName] = c.Visible[kWeeklyFees] = c.Visible[kFines] = c.Visible[kTotal] =
      c.Visible[kArrears] = true;
  c.Visible[kLastWeeks] = LastWeeks() > 0;
  c.Visible[kBowlerFees] = AnySlotAmount(false);
  c.Visible[kSanctions] = SanctionColumn();
  c.Visible[kSponsor] = TeamOneTimeFee(4).Amount > 0;
  c.Visible[kTeamFees] = AnySlotAmount(true);
  c.X[kName] = 0.5f;
  float x = 2.0f;
  for (int k = kWeeklyFees; k <= kArrears; ++k)
    if (c.Visible[static_cast<std::size_t>(k)]) {
      c.X[static_cast<std::size_t>(k)] = x;
      x += 0.65f;
    }
  return c;
}

// The envelope of one team: its figures by column.
std::array<std::int64_t, 11> EnvelopeRow(const TTeamWeekMoney& t, const TBowlerWeekMoney& b,
                                         std::int64_t sanctions) {
  std::array<std::int64_t, 11> v{};
  const bool teamOnly = FeesByTeamOnly();
  v[kWeeklyFees] = teamOnly ? t.Paid : b.Paid;
  v[kLastWeeks] = b.LastWeeksMovement;
  v[kBowlerFees] = b.OneTimePaid[0];
  v[kSanctions] = sanctions;
  v[kSponsor] = t.OneTimePaid[4];
  v[kTeamFees] = std::int64_t{t.OneTimePaid[0]} - t.OneTimePaid[4];
  v[kFines] = std::int64_t{t.FinePaid} + b.FinePaid;
  v[kTotal] = v[kWeeklyFees] + v[kLastWeeks] + v[kBowlerFees] + t.OneTimePaid[0] + sanctions;
  std::int64_t arrears =
      teamOnly ? std::int64_t{t.Due} - t.PreviousBalance - t.Paid : -std::int64_t{t.Arrears};
  arrears = std::max<std::int64_t>(0, arrears);
  if (b.LastWeeksShortfall > 0) arrears += b.LastWeeksShortfall;
  if (b.OneTimeBalance[0] > 0) arrears += b.OneTimeBalance[0];
  if (b.FineBalanceAfter < 0) arrears -= b.FineBalanceAfter;
  if (t.OneTimeBalance[0] < 0) arrears -= t.OneTimeBalance[0];
  if (t.FineBalanceAfter < 0) arrears -= t.FineBalanceAfter;
  v[kArrears] = arrears;
  return v;
}

// Team t and its bowlers in side 2; while a report has moved the treasurer's week, with
// the account lines the working set holds for that week in place of the stored ones.
void ReadTeamForReport(int t) {
  ReadTeamBowlers(2, t);
  TTeamSide& side = TeamSides()[2];
  const auto overlay = [](auto& bytes, std::size_t off, const TAccountLines* lines) {
    if (lines) std::copy(lines->begin(), lines->end(), bytes.begin() + static_cast<long>(off));
  };
  overlay(side.Team.bytes, team::AccountLineFlag.off, ReportTeamAccountLines(t));
  for (TBowlerRec& b : side.Slots)
    if (b.Get(bowler::ID) > 0)
      overlay(b.bytes, bowler::AccountLineFlag.off, ReportBowlerAccountLines(b.Get(bowler::ID)));
}

void EnvelopeCell(std::int64_t value, int column, float x, float y, bool toWeek) {
  if (value == 0 || (toWeek && value < 1)) {
    Right(kBlankCell, 10, x, y, 0.6f, kNavy);
    return;
  }
  Right(Money(value), 10, x, y, 0.6f, column == kArrears && value >= 1 ? kRed : kNavy);
}

std::int64_t SummarySanctions(int from, int to) {
  std::int64_t sum = 0;
  for (int w = std::max(from, 0); w <= std::min(to, kSummaryWeeks - 1); ++w)
    sum += TreasuryFiles().Summary[static_cast<std::size_t>(w)].Get(summary::SanctionCollected);
  return sum;
}

void PayEnvelope(int week, bool toWeek) {
  const std::string title =
      toWeek ? "Weekly Pay Envelope Summary, to week " + std::to_string(week)
             : "Weekly Pay Envelope Summary for Week " + std::to_string(week) + ":";
  std::vector<TTeamWeekMoney> teams(kWorkRecords);
  std::vector<TBowlerWeekMoney> bowlers(kWorkRecords);
  if (toWeek) {
    FoldTeamTransactionsToWeek(teams, kWorkRecords - 1, week, false);
    FoldBowlerTransactionsToWeek(bowlers, kWorkRecords - 1, week, false);
  } else {
    FoldTeamTransactions(teams, kWorkRecords - 1, -1, week, false);
    FoldBowlerTransactions(bowlers, kWorkRecords - 1, {}, 0, -1, week, false, false);
  }
  const TEnvelopeColumns c = EnvelopeColumns();
  const TWeekRec& wr = OpenLeague().Weeks[static_cast<std::size_t>(std::clamp(week, 0, 100))];
  std::array<std::int64_t, 11> totals{};
  float y = 0;
  float margin = 0.81f;
  const int teamCount = Rules().Get(rules::NumTeams);
  auto heading = [&](bool continued) {
    y += 0.5f;
    Text(continued ? title + " (Continued)" : title, 12, 0.5f, y, kGreen);
    y = PrintPayEnvelopeHeadings(y + 0.3f, c.X, c.Visible);
  };
  for (int t = 1; t <= std::min(teamCount, kWorkRecords - 1); ++t) {
    // A file index past the work records (a damaged week) uses record 0, as index 0 does.
    std::size_t i = wr.Get(week::TeamRecordOf[static_cast<std::size_t>(t)]);
    if (i >= static_cast<std::size_t>(kWorkRecords)) i = 0;
    if (t == 1) {
      heading(false);
    } else if (y + margin > BodyBottom()) {
      E().PrnStartNewPage(true);
      y = 0;
      margin = 0.21f;
      heading(true);
    }
    ReadTeamForReport(t);
    std::int64_t sanctions = 0;
    if (c.Visible[kSanctions]) {
      for (int w = toWeek ? 1 : week; w <= week; ++w) sanctions += SanctionReceivedOfTeam(2, w);
    }
    FillTeamWeekFromTeamRec(teams[i], 2);
    SumTeamBowlerAccounts(bowlers[i], 2);
    std::string name = TeamSides()[2].Team.Get(team::Name);
    name.resize(18, ' ');
    Text(name, 10, c.X[kName], y, kNavy);
    const auto v = EnvelopeRow(teams[i], bowlers[i], sanctions);
    for (int k = kWeeklyFees; k <= kArrears; ++k) {
      const std::size_t ku = static_cast<std::size_t>(k);
      if (!c.Visible[ku]) continue;
      EnvelopeCell(v[ku], k, c.X[ku], y, toWeek);
      totals[ku] += v[ku];
    }
    y += kRow;
  }
  if (c.Visible[kSanctions]) {
    const std::int64_t kept = SummarySanctions(toWeek ? 1 : week, week);
    if (kept != totals[kSanctions]) {
      const std::int64_t rest = kept - totals[kSanctions];
      Text("Sanction Fees from  Bowlers Not on a Team", 10, c.X[kName], y, kRed);
      EnvelopeCell(rest, kSanctions, c.X[kSanctions], y, toWeek);
      totals[kSanctions] += rest;
      y += kRow;
    }
  }
  y += kRow;
  Text("TOTALS:", 10, c.X[kName], y, kBlack);
  for (int k = kWeeklyFees; k <= kArrears; ++k) {
    const std::size_t ku = static_cast<std::size_t>(k);
    if (!c.Visible[ku]) continue;
    if (totals[ku] > 0)
      Right(Money(totals[ku]), 10, c.X[ku], y, 0.6f, k == kArrears ? kRed : kNavy);
    else
      Right(kBlankCell, 10, c.X[ku], y, 0.6f, kNavy);
  }
  E().PrnSetY(E().TopIn + y + kRow);
}

// The fees due section: the roster section with its fees switch, for every team.
void FeesDueSection() {
  PrintTeamRostersSection(Rules().Get(rules::RosterStyle), 0, Rules().Get(rules::NumTeams), 0, 0, 0,
                          false, false, false, false, "none", true, true);
}

int TreasurerFrame(bool preview, int week, bool toWeek) {
  TMoneyReads reads;  // every stored transaction is folded
  TPrintEngine& e = E();
  StartTreasuryReport(toWeek ? "Treasurer Report - YTD" : "Treasurer Report");
  const std::uint8_t options = toWeek ? 0xFF : Treasury().Header.Get(treasury::ReportOptions);
  bool first = true;
  auto section = [&](std::uint8_t bit, auto print) {
    if ((options & bit) == 0) return;
    if (!first) e.PrnStartNewPage(true);
    first = false;
    print();
  };
  section(kEnvelopeBit, [&] { toWeek ? PrintPayEnvelopeToWeek(week) : PrintPayEnvelope(week); });
  section(kReceiptsBit, [&] { toWeek ? PrintCashReceiptsToWeek(week) : PrintCashReceipts(week); });
  section(kFundsBit, [&] { toWeek ? PrintFundsSummaryToWeek(week) : PrintFundsSummary(week); });
  if (!FeesByTeamOnly()) section(kFeesDueBit, FeesDueSection);
  return e.PrnCloseReportPreview(preview, 66);
}

}  // namespace

float PrintPayEnvelopeHeadings(float y, const std::array<float, 11>& x,
                               const std::array<bool, 11>& visible) {
  const std::string last = "Last " + std::to_string(LastWeeks());
  const std::array<std::pair<std::string, std::string>, 11> headings{{
      {"", ""},
      {"Team ", "Name"},
      {"Weekly", "Fees"},
      {last, LastWeeks() == 1 ? "Week" : "Weeks"},
      {"Bowler", "Spcl Fees"},
      {"Sanction", "Fees"},
      {"Team", "Sponsor"},
      {"Team", "Spcl Fees"},
      {"", "Fines"},
      {"Total", "Recv'd"},
      {"", "Arrears"},
  }};
  for (int line = 0; line < 2; ++line) {
    for (std::size_t k = 1; k < headings.size(); ++k) {
      if (!visible[k]) continue;
      const std::string& text = line == 0 ? headings[k].first : headings[k].second;
      if (text.empty()) continue;
      if (k == kName)
        Text(text, 10, x[k], y, kBlack);
      else
        Right(text, 10, x[k], y, 0.6f, kBlack);
    }
    y += kRow;
  }
  for (std::size_t k = 1; k < headings.size(); ++k)
    if (visible[k])
      E().PrnDashedLine(true, k == kName ? x[k] : x[k] + 0.1f, y + 0.02f, 0.5f, 0.01f);
  return y + kRow;
}

void PrintPayEnvelope(int week) {
  PayEnvelope(week, false);
}
void PrintPayEnvelopeToWeek(int week) {
  PayEnvelope(week, true);
}

int PrintTreasurerReport(bool preview, int week) {
  return TreasurerFrame(preview, week, false);
}
int PrintTreasurerReportToWeek(bool preview, int week) {
  return TreasurerFrame(preview, week, true);
}

void RunPayEnvelopeReport() {
  constexpr int kPayEnvelopeReport = 15;
  TReportDef& def = ReportDefs().Defs[kPayEnvelopeReport];
  const TReportDef kept = def;
  const std::uint8_t treasurerWeek = Treasury().Header.Get(treasury::TreasurerWeek);
  InitReportDef(kPayEnvelopeReport);
  RunLeagueReport(kPayEnvelopeReport, 4);
  def = kept;
  Treasury().Header.Set(treasury::TreasurerWeek, treasurerWeek);
}

}  // namespace nrx
