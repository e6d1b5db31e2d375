// What the treasurer takes to the bank for a week: the cash by category, every check
// with its bowler, team and number, and the totals of cash, checks, credit and income.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "league/rosters/name_index.h"
#include "reports/treasury/money_lists.h"
#include "reports/treasury/money_print.h"
#include "treasury/journal.h"
#include "treasury/money_folds.h"
#include "treasury/sanction_file.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

using namespace money_print;

constexpr int kCategories = 12;

struct TDeposit {
  std::array<std::int64_t, kCategories + 1> Cash{};
  std::int64_t Checks = 0, Credit = 0;
  std::vector<std::string> CheckLines;
};

std::string CategoryName(int c) {
  switch (c) {
    case 1:
      return "Weekly Fees";
    case 2:
      return "Fines";
    case 3:
      return "Final Weeks";
    case 4:
    case 5:
    case 6:
      return BowlerOneTimeFee(c - 3).Name;
    case 7:
    case 8:
    case 9:
      return TeamOneTimeFee(c - 6).Name;
    case 10:
      return "Team Sponser";
    case 11:
      return "Sanctions";
    default:
      return "Bank Deposits";
  }
}

std::string Money(std::int64_t cents) {
  return CentsToMoney(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}
std::string MoneyBlankZero(std::int64_t cents) {
  return CentsToMoneyBlankZero(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX)));
}

void AddTeams(TDeposit& d, int week) {
  const TKeepTeamSide keep(1);
  const bool teamOnly = FeesByTeamOnly();
  const auto& order = WeeklyFeesSet().Teams;
  for (std::size_t i = 0; i < order.size() && i < 200; ++i) {
    const int number = order[i].Number;
    if (number <= 0) break;
    const int position = static_cast<int>(i) + 1;
    if (ReadTeam(1, number) != 0) continue;
    std::vector<TTeamWeekMoney> weeks(kFeeWeeks);
    FoldTeamTransactions(weeks, kFeeWeeks - 1, number, -1, false);
    const TTeamWeekMoney& m = weeks[static_cast<std::size_t>(week)];
    d.Cash[2] += m.FinePaid;
    for (std::size_t k = 1; k <= 3; ++k) d.Cash[6 + k] += m.OneTimePaid[k];
    d.Cash[10] += m.OneTimePaid[4];
    if (teamOnly) {
      d.Cash[1] += m.Paid;
      continue;
    }
    std::array<std::int16_t, kFeeLines> ids{};
    for (const TTeamWeekMoney& w : weeks) MergeBowlerIds(ids, kFeeLines - 2, w.BowlerIDs, 11, 0);
    for (const std::int16_t id : ids) {
      if (id <= 0) break;
      std::vector<TBowlerWeekMoney> recs(kFeeWeeks);
      FoldBowlerTransactionsFiltered(recs, kFeeWeeks - 1, id, number, -1);
      const TBowlerWeekMoney& b = recs[static_cast<std::size_t>(week)];
      const std::int64_t lastWeeks = std::max(b.LastWeeksMovement, 0);
      const std::int64_t amount = std::int64_t{b.Paid} + b.FinePaid + lastWeeks + b.OneTimePaid[0];
      if (amount <= 0) continue;
      const std::string method = UpperCaseText(TrimText(b.PayMethod));
      if (method.empty() || method == "C") {
        d.Cash[1] += b.Paid;
        d.Cash[2] += b.FinePaid;
        d.Cash[3] += lastWeeks;
        for (std::size_t k = 1; k <= 3; ++k) d.Cash[3 + k] += b.OneTimePaid[k];
      } else if (method == "CC") {
        d.Credit += amount;
      } else if (method == "CH") {
        d.Checks += amount;
        char line[96];
        std::snprintf(line, sizeof line, "%5d\t%d\t%d\t%d\t%lld", position, id, position,
                      b.CheckNumber, static_cast<long long>(amount));
        d.CheckLines.push_back(line);
      }
    }
  }
}

void AddDeposits(TDeposit& d, int week) {
  const std::int32_t count = Treasury().Header.Get(treasury::JournalCount);
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    if (line.Get(payment::Week) != week || line.Get(payment::Type) != payment::kDeposit) continue;
    d.Cash[12] += std::int64_t{line.Get(payment::Income)} - line.Get(payment::Payment);
  }
}

void AddSanctions(TDeposit& d, int week) {
  const int bowlers = std::clamp<int>(Rules().Get(rules::NextBowlerID), 0, 1000);
  for (int id = 1; id < bowlers; ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
    const std::int32_t head = b.Get(bowler::SanctionChainHead);
    if (head <= 0) continue;
    TSanctionLines lines{};
    LoadBowlerSanctions(lines, 100, head);
    for (const TSanctionRec& s : lines) {
      const bool payment = s.Get(sanction::Credit) == 2 && s.Get(sanction::Week) == week;
      if (!payment) {
        if (s.Get(sanction::Num) <= 0) break;
        continue;
      }
      const std::int32_t amount = s.Get(sanction::AmountReceived);
      switch (s.Get(sanction::PayType)) {
        case 1:
          d.Cash[11] += amount;
          break;
        case 2: {
          d.Checks += amount;
          char line[96];
          std::snprintf(line, sizeof line, "S %3d\t%d\tSanction\t???\t%d", id, id, amount);
          d.CheckLines.push_back(line);
          break;
        }
        case 3:
          d.Credit += amount;
          break;
        default:
          break;
      }
    }
  }
}

void PrintCheckHeadings() {
  TPrintEngine& e = E();
  e.PrnNewLine();
  Right("Team", 10, 2.0f, -1, 0.5f, kBlack);
  Right("Check", 10, 2.5f, -1, 0.5f, kBlack);
  e.PrnNewLine();
  Text("Bowler Name", 10, 0.5f, -1, kBlack);
  Right("Num", 10, 2.0f, -1, 0.5f, kBlack);
  Right("Num", 10, 2.5f, -1, 0.5f, kBlack);
  Right("Amount", 10, 3.75f, -1, 0.75f, kBlack);
}

}  // namespace

void TakeTabField(std::string& line, std::string& field) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) {
    field = line;
    line.clear();
    return;
  }
  field = line.substr(0, tab);
  line.erase(0, tab + 1);
}

void PrintBankDeposit(int week, bool includeSanctions, bool includeBankDeposits) {
  week = std::clamp(week, 0, kFeeWeeks - 1);
  TPrintEngine& e = E();
  const std::string w = std::to_string(week);
  StartMoneyReport("Bank Deposit - Week " + w);
  Centred("Bank Deposit - Week #" + w, 14, 0.5f, -1, 6.5f, kBlue, kFontBold);
  TDeposit d;
  AddTeams(d, week);
  if (includeBankDeposits) AddDeposits(d, week);
  if (includeSanctions) AddSanctions(d, week);
  std::sort(d.CheckLines.begin(), d.CheckLines.end());
  std::int64_t cash = 0;
  for (int c = 1; c <= kCategories; ++c) cash += d.Cash[static_cast<std::size_t>(c)];

  e.PrnNewLine();
  e.PrnNewLine();
  if (cash > 0) {
    Text("Cash Reciepts by Catagory: ", 12, 0.5f, 1.5f, kBlack);
    for (int c = 1; c <= kCategories; ++c) {
      const std::int64_t v = d.Cash[static_cast<std::size_t>(c)];
      if (v <= 0) continue;
      e.PrnNewLine();
      Text(CategoryName(c), 10, 0.5f, -1, kBlack);
      Right(Money(v), 10, 2.25f, -1, 0.5f, kBlue);
    }
    e.PrnNewLine();
    Rule(1.5f, Here(), 1.25f, kBlack);
    Text("Total Cash", 10, 1.5f, -1, kBlack);
    Right(MoneyBlankZero(cash), 10, 2.25f, -1, 0.5f, kBlack);
  } else {
    Text("No Cash Received", 12, 1.5f, 1.5f, kBlack);
  }

  e.PrnNewLine();
  e.PrnNewLine();
  if (!d.CheckLines.empty()) {
    Text("Checks Received: ", 10, 0.5f, -1, kBlack);
    PrintCheckHeadings();
    int onPage = 0;
    for (std::string line : d.CheckLines) {
      if (Passes(Here(), 0.4f)) {
        e.PrnStartNewPage(true);
        PrintCheckHeadings();
        onPage = 0;
      }
      e.PrnNewLine();
      if (onPage++ % 5 == 0) e.PrnHalfLine();
      std::string key, id, team, check, amount;
      TakeTabField(line, key);
      TakeTabField(line, id);
      TakeTabField(line, team);
      TakeTabField(line, check);
      TakeTabField(line, amount);
      Text(BowlerNameById(std::atoi(id.c_str()), true), 10, 0.5f, -1, kBlue);
      Right(team, 10, 2.0f, -1, 0.5f, kBlue);
      Right(check, 10, 2.5f, -1, 0.5f, kBlue);
      Right(MoneyBlankZero(std::atoll(amount.c_str())), 10, 3.75f, -1, 0.75f, kBlue);
    }
    e.PrnNewLine();
    e.PrnNewLine();
    Rule(3.0f, Here(), 1.5f, kBlack);
    e.PrnHalfLine();  // the totals start under the rule
  }
  if (d.Checks + d.Credit > 0) {
    const auto total = [&](const char* label, std::int64_t v) {
      Text(label, 10, 2.75f, -1, kBlack);
      Right(Money(v), 10, 3.75f, -1, 0.75f, kBlack);
      e.PrnNewLine();
    };
    if (d.Checks > 0) total("Total Checks", d.Checks);
    if (d.Credit > 0) total("Total Credit", d.Credit);
    total("Total Cash", cash);
    Rule(3.0f, Here(), 1.5f, kBlack);
    total("Total Income", cash + d.Checks + d.Credit);
  }
  e.PrnCloseReportPreview(true, 0x42);
}

}  // namespace nrx
