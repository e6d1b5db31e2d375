#include "treasury/journal.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "treasury/money_reads.h"
#include "treasury/treasury_files.h"

namespace nrx {

static_assert(sizeof(TMoneySummaryRec) == 527, "summaries are written as one block");

namespace {

constexpr std::uint8_t kBudgetStored = 0x20;  // treasury option: the budget is in week 0

std::int32_t JournalCount() {
  return Treasury().Header.Get(treasury::JournalCount);
}
void SetJournalCount(std::int32_t n) {
  Treasury().Header.Set(treasury::JournalCount, n);
}

TPaymentRec JournalHeader() {
  TPaymentRec r;
  ClearJournalRec(r);
  r.Set(payment::Date, TreasuryStartDay());
  return r;
}

void MarkChanged(TMoneySummaryRec& s) {
  s.Set(summary::Changed, Now());
  s.Set(summary::ChangedFlag, std::uint8_t{1});
}

void ForgetBudget() {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::TreasuryOptions,
        static_cast<std::uint8_t>(r.Get(rules::TreasuryOptions) & ~kBudgetStored));
}

// Balance to date and the bank balance from the week's to-date figures.
bool Rebalance(TMoneySummaryRec& s) {
  using namespace summary;
  TMoneySummaryRec out = s;
  for (std::size_t i = 0; i < kLineItems; ++i) {
    std::int32_t b = out.Get(IncomeToDate[i]);
    if (!AddCents(b, -std::int64_t{out.Get(PaymentsToDate[i])})) return false;
    out.Set(BalanceToDate[i], b);
  }
  std::int32_t bank = out.Get(BalanceToDate[0]);
  if (!AddCents(bank, out.Get(SanctionBalanceToDate))) return false;
  out.Set(BankBalance, bank);
  s = out;
  return true;
}

bool WriteSummaryWeeks(int from, int to) {
  TTreasuryFiles& f = TreasuryFiles();
  bool ok = true;
  for (int w = from; w <= to; ++w) {
    TMoneySummaryRec out = f.Summary[static_cast<std::size_t>(w)];
    out.Set(summary::ChangedFlag, std::uint8_t{0});
    if (RecFileWrite(f.Summaries, out.data(), w, 1) != 0) {
      ok = false;
      continue;
    }
    f.Summary[static_cast<std::size_t>(w)].Set(summary::ChangedFlag, std::uint8_t{0});
  }
  return ok;
}

}  // namespace

std::int32_t WeekDateOf(int week) {
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size())) return 0;
  return OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

int OpenJournalFiles(const std::filesystem::path& stem) {
  TTreasuryFiles& f = TreasuryFiles();
  if (f.Journal.IsOpen) RecFileClose(f.Journal);
  if (f.Summaries.IsOpen) RecFileClose(f.Summaries);
  f.Stem = stem;
  f.SummariesLoaded = false;
  const std::filesystem::path journal = MoneyFileName(stem, ".py2");
  RecFileInit(f.Journal, sizeof(TPaymentRec), journal);
  RecFileInit(f.Summaries, sizeof(TMoneySummaryRec),
              journal.empty() ? journal : MoneyFileName(stem, ".py1"));
  if (journal.empty()) return -1;
  // Nothing goes into a money file that was cut short: its stored payments would be
  // lost behind the next one.
  if (!MoneyFilesWhole(stem)) {
    ForgetMoneyFiles();
    return -1;
  }
  const TPaymentRec header = JournalHeader();
  bool created = false;
  if (OpenMoneyFile(f.Journal, header.data(), &created) != 0) return -1;
  if (created) SetJournalCount(0);
  return 0;
}

void ClearJournalRec(TPaymentRec& line) {
  line.Clear();
  line.Set(payment::Week, std::int8_t{-1});
}

void ClearWeeklySummary(TMoneySummaryRec& week) {
  week.Clear();
}

void ReadPaymentJournal(TPaymentRec& line, std::int32_t n) {
  TTreasuryFiles& f = TreasuryFiles();
  ClearJournalRec(line);
  const TPaymentRec header = JournalHeader();
  bool created = false;
  if (OpenMoneyFile(f.Journal, header.data(), &created) != 0) return;
  if (created) SetJournalCount(0);
  if (n < 0 || n > JournalCount()) return;
  if (ReadMoneyRecord(f.Journal, line.data(), n, JournalCount()) != 0) {
    ShowInfo("Error reading file name " + f.Journal.Path.string() + " Line Number " +
             std::to_string(n));
    ClearJournalRec(line);
  }
}

int WritePaymentJournal(const TPaymentRec& line, std::int32_t n) {
  TTreasuryFiles& f = TreasuryFiles();
  const TPaymentRec header = JournalHeader();
  bool created = false;
  if (OpenMoneyFile(f.Journal, header.data(), &created) != 0) return -1;
  TPaymentRec out = line;
  if (created && JournalCount() > 1) {
    // The lines the count spoke of are gone with the file: start again at line 1.
    SetJournalCount(1);
    n = 1;
    out.Set(payment::LineNumber, 1);
  }
  if (n < 0 || n > JournalCount()) return -1;
  if (RecFileWrite(f.Journal, out.data(), n, 1) != 0) {
    ForgetMoneyBlocks(f.Journal);
    return -1;
  }
  NoteMoneyRecordWritten(f.Journal, out.data(), n);
  return n;
}

int LoadWeeklySummaries() {
  TTreasuryFiles& f = TreasuryFiles();
  for (TMoneySummaryRec& s : f.Summary) ClearWeeklySummary(s);
  f.Summary[0].Set(summary::WeekDate, TreasuryStartDay());
  f.SummariesLoaded = false;
  const int last = SeasonWeeks();
  bool created = false;
  if (OpenMoneyFile(f.Summaries, nullptr, &created) != 0) return -1;
  if (created) {
    ForgetBudget();
    f.SummariesLoaded = WriteSummaryWeeks(0, last);
    return f.SummariesLoaded ? 0 : -1;
  }
  const std::int32_t stored = StoredRecords(f.Summaries);
  for (int w = 0; w <= last; ++w) {
    if (w >= stored) {  // a short file is completed from memory
      f.SummariesLoaded = WriteSummaryWeeks(w, last);
      return f.SummariesLoaded ? 0 : -1;
    }
    TMoneySummaryRec& s = f.Summary[static_cast<std::size_t>(w)];
    if (RecFileRead(f.Summaries, s.data(), w, 1) != 0) {
      ClearWeeklySummary(s);
      ShowInfo("Error reading file name " + f.Summaries.Path.string() + ". " + "\r\n" +
               "Looking for week " + std::to_string(w));
      return -1;
    }
    s.Set(summary::ChangedFlag, std::uint8_t{0});
  }
  f.SummariesLoaded = true;
  return 0;
}

int SaveWeeklySummaries() {
  TTreasuryFiles& f = TreasuryFiles();
  // Weeks never read from the file must not be written over it.
  std::error_code ec;
  if (!f.SummariesLoaded && std::filesystem::exists(f.Summaries.Path, ec)) return -1;
  const int last = SeasonWeeks();
  bool created = false;
  if (OpenMoneyFile(f.Summaries, nullptr, &created) != 0) return -1;
  if (created) {
    ForgetBudget();
    for (int w = 0; w <= last; ++w)
      f.Summary[static_cast<std::size_t>(w)].Set(summary::ChangedFlag, std::uint8_t{1});
  }
  bool ok = true;
  for (int w = 0; w <= last; ++w)
    if (f.Summary[static_cast<std::size_t>(w)].Get(summary::ChangedFlag) != 0)
      ok = WriteSummaryWeeks(w, w) && ok;
  return ok ? 0 : -1;
}

bool AddJournalToWeek(TMoneySummaryRec& week, const TPaymentRec& line) {
  using namespace summary;
  TMoneySummaryRec s = week;
  const std::uint8_t type = line.Get(payment::Type);
  for (std::size_t i = 0; i < kLineItems; ++i) {
    const std::int32_t v = line.Get(payment::Items[i]);
    bool ok = true;
    auto add = [&](ArrayAt<std::int32_t> field, std::int64_t amount) {
      std::int32_t x = s.Get(field[i]);
      ok = AddCents(x, amount);
      s.Set(field[i], x);
    };
    if (type == payment::kWeeklyFee)
      add(WeekIncome, v);
    else if (type == payment::kReversal)
      v < 0 ? add(WeekIncome, v) : add(WeekPayments, -std::int64_t{v});
    else
      v < 0 ? add(WeekPayments, -std::int64_t{v}) : add(WeekIncome, v);
    if (!ok) return false;
  }
  for (std::size_t i = 0; i < kLineageCounts; ++i)
    s.Set(Lineage[i], static_cast<std::int16_t>(s.Get(Lineage[i]) + line.Get(payment::Lineage[i])));
  const std::int32_t sanction = line.Get(payment::SanctionAmount);
  if (sanction != 0) {
    const bool collected = type == payment::kSanctionCollected;
    std::int32_t x = s.Get(collected ? SanctionCollected : SanctionPaidOut);
    if (!AddCents(x, collected ? std::int64_t{sanction} : -std::int64_t{sanction})) return false;
    s.Set(collected ? SanctionCollected : SanctionPaidOut, x);
  }
  s.Set(WeekDate, WeekDateOf(line.Get(payment::Week)));
  MarkChanged(s);
  week = s;
  return true;
}

bool CarrySummariesForward(int week) {
  using namespace summary;
  TTreasuryFiles& f = TreasuryFiles();
  if (week < 0 || week >= kSummaryWeeks) return true;
  auto table = f.Summary;
  if (week == 0) {
    TMoneySummaryRec& s = table[0];
    for (std::size_t i = 0; i < kLineItems; ++i) {
      s.Set(IncomeToDate[i], s.Get(WeekIncome[i]));
      s.Set(PaymentsToDate[i], s.Get(WeekPayments[i]));
    }
    s.Set(SanctionCollectedToDate, s.Get(SanctionCollected));
    s.Set(SanctionPaidOutToDate, s.Get(SanctionPaidOut));
    std::int32_t b = s.Get(SanctionCollected);
    if (!AddCents(b, -std::int64_t{s.Get(SanctionPaidOut)})) return false;
    s.Set(SanctionBalanceToDate, b);
    if (!Rebalance(s)) return false;
    MarkChanged(s);
    week = 1;
  }
  const int last = std::max(SeasonWeeks(), week);
  for (int k = week; k <= last && k < kSummaryWeeks; ++k) {
    const TMoneySummaryRec& r = table[static_cast<std::size_t>(k - 1)];
    TMoneySummaryRec& s = table[static_cast<std::size_t>(k)];
    auto carry = [&](At<std::int32_t> toDate, At<std::int32_t> thisWeek, At<std::int32_t> prev) {
      std::int32_t x = r.Get(prev);
      if (!AddCents(x, s.Get(thisWeek))) return false;
      s.Set(toDate, x);
      return true;
    };
    for (std::size_t i = 0; i < kLineItems; ++i)
      if (!carry(IncomeToDate[i], WeekIncome[i], IncomeToDate[i]) ||
          !carry(PaymentsToDate[i], WeekPayments[i], PaymentsToDate[i]))
        return false;
    if (!carry(SanctionCollectedToDate, SanctionCollected, SanctionCollectedToDate) ||
        !carry(SanctionPaidOutToDate, SanctionPaidOut, SanctionPaidOutToDate))
      return false;
    std::int32_t b = s.Get(SanctionCollectedToDate);
    if (!AddCents(b, -std::int64_t{s.Get(SanctionPaidOutToDate)})) return false;
    s.Set(SanctionBalanceToDate, b);
    // The bank balance follows the totals here too, so that a line posted into an
    // earlier week leaves no later week with an old balance.
    if (!Rebalance(s)) return false;
    MarkChanged(s);
  }
  f.Summary = table;
  return true;
}

int PostJournalToSummary(const TPaymentRec& line) {
  const int w = line.Get(payment::Week);
  if (w < 0 || w >= kSummaryWeeks) return 0;
  TTreasuryFiles& f = TreasuryFiles();
  const auto saved = f.Summary;
  if (!AddJournalToWeek(f.Summary[static_cast<std::size_t>(w)], line) ||
      !CarrySummariesForward(w)) {
    f.Summary = saved;
    return RefuseOverflow("The totals of week " + std::to_string(w));
  }
  return 0;
}

int UpdateJournalBalance(TPaymentRec& line, int week) {
  const std::int32_t number = line.Get(payment::LineNumber);
  std::int32_t previous = 0;
  if (number >= 2)
    previous = number - 1;
  else if (number == 0)
    previous = JournalCount();
  std::int32_t balance = 0;
  if (previous >= 1) {
    TPaymentRec prev;
    ReadPaymentJournal(prev, previous);
    balance = prev.Get(payment::BankBalance);
  }
  const std::int64_t move = std::int64_t{line.Get(payment::Income)} - line.Get(payment::Payment) +
                            line.Get(payment::Adjustment);
  if (!AddCents(balance, move)) return RefuseOverflow("The bank balance");
  if (week >= 0 && week < kSummaryWeeks) {
    TMoneySummaryRec& s = TreasuryFiles().Summary[static_cast<std::size_t>(week)];
    if (!Rebalance(s)) return RefuseOverflow("The balances of week " + std::to_string(week));
    MarkChanged(s);
  }
  line.Set(payment::BankBalance, balance);
  return 0;
}

int RebalanceJournalFrom(std::int32_t from) {
  const std::int32_t count = JournalCount();
  for (std::int32_t n = std::max(from, std::int32_t{1}); n <= count; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    if (line.Get(payment::LineNumber) != n) {
      ShowMajorProblem("Line " + std::to_string(n) + " of the payment journal is damaged.");
      return -1;
    }
    const std::int32_t before = line.Get(payment::BankBalance);
    if (UpdateJournalBalance(line, line.Get(payment::Week)) != 0) return -1;
    if (line.Get(payment::BankBalance) != before && WritePaymentJournal(line, n) != n) return -1;
  }
  return 0;
}

int AddJournalLine(TPaymentRec& line) {
  TTreasuryFiles& f = TreasuryFiles();
  if (f.Journal.Path.empty() || !MoneyFilesOfOpenLeague() || line.Get(payment::LineNumber) != 0)
    return -1;
  if (!f.SummariesLoaded && LoadWeeklySummaries() != 0) return -1;
  const auto summaries = f.Summary;
  const TTreasuryHeader header = Treasury().Header;
  auto undo = [&] {
    f.Summary = summaries;
    Treasury().Header = header;
    return -1;
  };
  TLeagueChange change;
  if (PostJournalToSummary(line) != 0 || UpdateJournalBalance(line, line.Get(payment::Week)) != 0)
    return undo();
  const std::int32_t count = JournalCount();
  if (count < 0 || count >= 0x7FFFFFFF) return undo();
  const std::int32_t n = count + 1;
  SetJournalCount(n);
  line.Set(payment::LineNumber, n);
  if (WritePaymentJournal(line, n) != n || SaveWeeklySummaries() != 0 ||
      WriteTreasuryHeader(f.Stem) != 0 || change.Commit() != 0) {
    line.Set(payment::LineNumber, 0);
    return undo();
  }
  return n;
}

bool JournalTypeDeletable(int type) {
  switch (type) {
    case 0:
    case payment::kDeposit:
    case payment::kWithdrawal:
    case payment::kTransfer:
    case payment::kAdjustment:
    case payment::kLineageFees:
    case payment::kSanctionPayment:
      return true;
    default:
      return false;
  }
}

}  // namespace nrx
