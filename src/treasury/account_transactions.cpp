#include "treasury/account_transactions.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/dates.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "league/files/league_change.h"
#include "league/records/treasury_header.h"
#include "treasury/journal.h"
#include "treasury/sanction_money.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

std::int32_t Item(const TPaymentRec& line, std::size_t i) {
  return line.Get(payment::Items[i]);
}
void SetItem(TPaymentRec& line, std::size_t i, std::int64_t v) {
  line.Set(payment::Items[i],
           static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -INT32_MAX, INT32_MAX)));
}
std::int32_t Fit(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, -INT32_MAX, INT32_MAX));
}
std::int32_t Magnitude(std::int32_t v) {
  return v == INT32_MIN ? INT32_MAX : std::abs(v);
}

std::size_t EntryItem(int k) {
  return static_cast<std::size_t>(k) + 1;
}
bool ValidEntry(const TAccountTransaction& t, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < t.From.size();
}

// The account's name as the list names it: the entry's text after its first " - ".
std::string EntryName(const TAccountTransaction& t, int k) {
  const std::string& text = t.From[static_cast<std::size_t>(k)].Text;
  const std::size_t at = text.find(" - ");
  return at == std::string::npos ? text : text.substr(at + 3);
}

const char* const kDescriptions[] = {"", "Deposit - ", "Withdrawal - ", "Funds Transfer - ",
                                     "Bank Adjustment - "};

int FirstCheckedTarget(const TAccountTransaction& t) {
  for (std::size_t k = 0; k < t.To.size(); ++k)
    if (t.To[k].Checked) return static_cast<int>(k);
  return -1;
}

std::vector<std::string> NoteLinesOf(const TAccountTransaction& t, std::int32_t transferTotal) {
  switch (t.Kind) {
    case kDepositKind:
      return AccountNoteLines(t.Line, "Deposit To", t.From);
    case kWithdrawalKind:
      return AccountNoteLines(t.Line, "Withdrawn From", t.From);
    case kTransferKind:
      return TransferNoteLines(t.Line, transferTotal, t.To, t.From);
    case kAdjustmentKind:
      return AdjustmentNoteLines(t.Line, t.From);
    default:
      return {};
  }
}

}  // namespace

bool AddTransferToWeek(int week, std::int64_t amount) {
  if (week < 0 || week >= kSummaryWeeks) return true;
  TMoneySummaryRec& w = TreasuryFiles().Summary[static_cast<std::size_t>(week)];
  std::int32_t in = w.Get(summary::WeekIncome[0]), out = w.Get(summary::WeekPayments[0]);
  if (!AddCents(in, amount) || !AddCents(out, amount)) return false;
  w.Set(summary::WeekIncome[0], in);
  w.Set(summary::WeekPayments[0], out);
  return true;
}

std::vector<std::string> AccountLineNames() {
  std::vector<std::string> names;
  // The league's own names, as renamed on the fee setup.
  for (std::size_t n = 1; n <= 12; ++n)
    names.push_back(Treasury().Header.Get(treasury::FundNames[n]));
  names.push_back("Other Income");
  const int last = Treasury().Header.Get(treasury::LastWeeksPrepaid);
  if (last > 0) names.push_back("Last " + std::to_string(last) + " Wks");
  return names;
}

std::string DefaultAccountDescription(int kind) {
  if (kind < 1 || kind > 4) return "";
  return std::string(kDescriptions[kind]) + FormatShortDate(TodayDay());
}

TAccountSums SumAccountLines(const TPaymentRec& line) {
  TAccountSums s;
  for (std::size_t i = 1; i < kLineItems; ++i) {
    const std::int32_t v = Item(line, i);
    if (v > 0) s.Deposits += v;
    if (v < 0) s.Withdrawals -= std::int64_t{v};
  }
  return s;
}

void BeginAccountTransaction(TAccountTransaction& t, int kind, int week) {
  t.Kind = kind;
  t.Editing = -1;
  ClearJournalRec(t.Line);
  t.From.clear();
  t.To.clear();
  for (const std::string& name : AccountLineNames()) {
    t.From.push_back({false, CentsToMoney(0) + " - " + name});
    t.To.push_back({false, name});
  }
  StartJournalLine(t.Line, "", static_cast<std::uint8_t>(kind + 1), week);
  t.Line.Set(payment::Date, WeekDateOf(week));
}

TAccountPanelView LayoutAccountPanel(TAccountTransaction& t) {
  TAccountPanelView v;
  const TAccountSums s = SumAccountLines(t.Line);
  const std::int32_t deposits = Fit(s.Deposits), withdrawals = Fit(s.Withdrawals);
  for (std::size_t k = 0; k < t.From.size(); ++k) {
    const std::int32_t a = Item(t.Line, k + 1);
    std::int32_t shown = a;
    if (t.Kind == kDepositKind || t.Kind == kWithdrawalKind) shown = Magnitude(a);
    if (t.Kind == kTransferKind) shown = a < 0 ? Magnitude(a) : 0;
    t.From[k].Text = CentsToMoney(shown) + " - " + t.To[k].Text;
  }
  std::int32_t total = 0;
  auto heads = [&v](const char* title, const char* from, const char* label, const char* list,
                    const char* note) {
    v.Title = title;
    v.FromLabel = from;
    v.TotalLabel = label;
    v.ListLabel = list;
    v.NoteHeading = note;
  };
  switch (t.Kind) {
    case kDepositKind:
      heads("Deposit to League accounts.", "League Deposit", "Total Deposited", "To These Accounts",
            "Deposit To");
      total = deposits;
      break;
    case kWithdrawalKind:
      heads("Withdrawal from League accounts.", "League Withdrawal", "Total Withdrawn",
            "From These Accounts", "Withdrawn From");
      total = withdrawals;
      v.NoteRed = true;
      break;
    case kTransferKind:
      heads("Transfer between League accounts.", "League Transfer", "Total Transfered",
            "From These Accounts", "");
      v.TargetShown = true;
      total = withdrawals;
      break;
    case kAdjustmentKind:
      heads("Adjust League Accounts.", "League Adjustments", "Total Adjustments",
            "To These Accounts", "");
      total = Fit(s.Deposits - s.Withdrawals);
      break;
    default:
      return v;
  }
  v.TotalText = "Total: " + CentsToMoney(total);
  v.TotalBox = t.Kind == kAdjustmentKind ? total : std::max(total, Magnitude(Item(t.Line, 0)));
  if (t.Kind == kTransferKind) {
    SetItem(t.Line, 0, withdrawals);
    v.TransferTotal = "Total transfer: " + CentsToMoney(withdrawals);
    const int target = FirstCheckedTarget(t);
    if (target >= 0 && t.From[static_cast<std::size_t>(target)].Checked)
      t.To[static_cast<std::size_t>(target)].Checked = false;
  }
  const std::string description = t.Line.Get(payment::Description);
  v.Description = IsBlank(description) ? DefaultAccountDescription(t.Kind) : description;
  v.Note = NoteLinesOf(t, withdrawals);
  return v;
}

std::int32_t EditedLineAmount(const TAccountTransaction& t, int k) {
  if (!ValidEntry(t, k)) return 0;
  const std::int32_t a = Item(t.Line, EntryItem(k));
  return t.Kind == kAdjustmentKind ? a : Magnitude(a);
}

std::string LineAmountLabel(const TAccountTransaction& t, int k) {
  if (!ValidEntry(t, k)) return "";
  const char* head = t.Kind == kDepositKind      ? "Total amount to "
                     : t.Kind == kAdjustmentKind ? "Total amount for "
                                                 : "Total amount from ";
  return head + EntryName(t, k);
}

void SetAccountLineAmount(TAccountTransaction& t, int k, std::int32_t typed) {
  if (!ValidEntry(t, k)) return;
  const std::int32_t m = Magnitude(typed);
  switch (t.Kind) {
    case kDepositKind:
      SetItem(t.Line, EntryItem(k), m);
      break;
    case kWithdrawalKind:
      SetItem(t.Line, EntryItem(k), -std::int64_t{m});
      break;
    case kTransferKind:
      SetItem(t.Line, EntryItem(k), -std::int64_t{m});
      SetItem(t.Line, 0, std::int64_t{Item(t.Line, 0)} - m);
      break;
    case kAdjustmentKind:
      SetItem(t.Line, EntryItem(k), typed);
      break;
    default:
      return;
  }
  t.From[static_cast<std::size_t>(k)].Checked = Item(t.Line, EntryItem(k)) != 0;
}

void SetAccountTotal(TAccountTransaction& t, std::int32_t typed) {
  SetItem(t.Line, 0, Magnitude(typed));
}

void SetAccountDescription(TAccountTransaction& t, const std::string& text) {
  t.Line.Set(payment::Description, text.substr(0, 25));
}

bool CheckTransferTarget(TAccountTransaction& t, int k, bool checked) {
  if (k < 0 || static_cast<std::size_t>(k) >= t.To.size()) return false;
  const std::size_t at = static_cast<std::size_t>(k);
  if (checked && t.From[at].Checked) {
    ShowInfo("You can't transfer funds to the same account as they are being transfered from.");
    t.To[at].Checked = false;
    return false;
  }
  t.To[at].Checked = checked;
  if (checked) {
    for (std::size_t j = 0; j < t.To.size(); ++j)
      if (j != at && t.To[j].Checked) {
        t.To[j].Checked = false;
        SetItem(t.Line, j + 1, 0);
      }
  } else {
    SetItem(t.Line, at + 1, 0);
  }
  return true;
}

int AccountTransactionWeek(std::int32_t date, std::int32_t& weekDate) {
  const int weeks = FeeSeasonWeeks();
  int week = 101;
  for (int i = 1; i <= weeks; ++i)
    if (WeekDateOf(i) > date) {
      week = i - 1;
      break;
    }
  week = std::min(week, weeks);
  weekDate = WeekDateOf(week);
  return week;
}

void PickTransactionDate(TPaymentRec& line, std::int32_t day, bool filling) {
  line.Set(payment::WeekDate, day);
  line.Set(payment::Date, std::min(day, TodayDay()));
  if (filling) return;
  const std::int32_t date = line.Get(payment::Date);
  const int weeks = FeeSeasonWeeks();
  for (int i = 0; i < weeks; ++i)
    if (date < WeekDateOf(i + 1)) {
      line.Set(payment::Week, static_cast<std::int8_t>(i));
      return;
    }
}

int AppendJournalRecord(TPaymentRec& line) {
  if (line.Get(payment::LineNumber) > 0) return -1;
  return AddJournalLine(line);
}

int SaveAccountTransaction(TAccountTransaction& t, const std::vector<std::string>& note) {
  const TAccountSums s = SumAccountLines(t.Line);
  const std::int32_t deposits = Fit(s.Deposits), withdrawals = Fit(s.Withdrawals);
  std::int32_t weekDate = 0;
  const int week = AccountTransactionWeek(t.Line.Get(payment::Date), weekDate);
  t.Line.Set(payment::Week, static_cast<std::int8_t>(week));
  t.Line.Set(payment::WeekDate, weekDate);
  if (IsBlank(t.Line.Get(payment::Description)))
    t.Line.Set(payment::Description, DefaultAccountDescription(t.Kind).substr(0, 25));
  std::vector<std::string> lines = note;
  std::int32_t transfer = 0;
  switch (t.Kind) {
    case kDepositKind:
      SetItem(t.Line, 0, deposits);
      break;
    case kWithdrawalKind:
      SetItem(t.Line, 0, -std::int64_t{withdrawals});
      break;
    case kTransferKind: {
      lines = NoteLinesOf(t, withdrawals);
      if (deposits != withdrawals) {
        const int target = FirstCheckedTarget(t);
        if (target < 0) {
          ShowInfo("You must indicate which account you want to transfer funds to.");
          return 0;
        }
        SetItem(t.Line, EntryItem(target), withdrawals);
      }
      transfer = withdrawals;
      SetItem(t.Line, 0, 0);
      break;
    }
    case kAdjustmentKind:
      SetItem(t.Line, 0, s.Deposits - s.Withdrawals);
      t.Line.Set(payment::Adjustment, Item(t.Line, 0));
      break;
    default:
      return 0;
  }
  const bool adjusting = t.Kind == kAdjustmentKind;
  t.Line.Set(payment::Payment, adjusting ? 0 : withdrawals);
  t.Line.Set(payment::Income, adjusting ? 0 : t.Kind == kTransferKind ? transfer : deposits);
  const std::int64_t moved = std::int64_t{Magnitude(t.Line.Get(payment::Adjustment))} +
                             t.Line.Get(payment::Income) + t.Line.Get(payment::Payment) +
                             (adjusting ? s.Deposits + s.Withdrawals : 0);
  if (moved <= 0) {
    ClearJournalRec(t.Line);
    return 1;
  }
  TTreasuryFiles& f = TreasuryFiles();
  const auto summaries = f.Summary;
  TLeagueChange change;
  if (transfer != 0 && !AddTransferToWeek(week, transfer)) {
    f.Summary = summaries;
    return RefuseOverflow("The totals of week " + std::to_string(week));
  }
  if (!lines.empty()) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    if (text.size() > memo::MaxText) text.resize(memo::MaxText);
    t.Line.Set(payment::NoteNumber, MemoStore(t.Line.Get(payment::NoteNumber), text));
  }
  if (AppendJournalRecord(t.Line) < 0 || change.Commit() != 0) {
    f.Summary = summaries;
    t.Line.Set(payment::LineNumber, 0);
    return -1;
  }
  ClearJournalRec(t.Line);
  return 1;
}

int DeleteJournalLine(std::int32_t n) {
  TTreasuryFiles& f = TreasuryFiles();
  if (n < 1 || n > Treasury().Header.Get(treasury::JournalCount)) return -1;
  if (!f.SummariesLoaded && LoadWeeklySummaries() != 0) return -1;
  TPaymentRec line;
  ReadPaymentJournal(line, n);
  if (line.Get(payment::LineNumber) != n) {
    ShowMajorProblem("Line " + std::to_string(n) + " of the payment journal is damaged.");
    return -1;
  }
  const int week = line.Get(payment::Week);
  TPaymentRec reversal = line;
  reversal.Set(payment::BankBalance, 0);
  for (auto field :
       {payment::Payment, payment::Income, payment::Adjustment, payment::SanctionAmount})
    reversal.Set(field, Fit(-std::int64_t{line.Get(field)}));
  for (std::size_t i = 0; i < kLineItems; ++i) SetItem(reversal, i, -std::int64_t{Item(line, i)});
  for (std::size_t i = 0; i < kLineageCounts; ++i)
    reversal.Set(payment::Lineage[i], static_cast<std::int16_t>(-line.Get(payment::Lineage[i])));
  for (std::size_t i = 0; i < 3; ++i) {
    reversal.Set(payment::BowlerFeesPaid[i],
                 Fit(-std::int64_t{line.Get(payment::BowlerFeesPaid[i])}));
    reversal.Set(payment::TeamFeesPaid[i], Fit(-std::int64_t{line.Get(payment::TeamFeesPaid[i])}));
  }
  reversal.Set(payment::SponsorFeePaid, Fit(-std::int64_t{line.Get(payment::SponsorFeePaid)}));
  reversal.Set(payment::Type, payment::kReversal);

  const auto summaries = f.Summary;
  const TTreasuryHeader header = Treasury().Header;
  auto undo = [&] {
    f.Summary = summaries;
    Treasury().Header = header;
    return -1;
  };
  TLeagueChange change;
  // A sanction payment also went into the header's totals paid to its association; they
  // are taken back only when the line names its association for certain.
  const int assoc = SanctionPaymentAssociation(line);
  if (assoc > 0 && !AddSanctionsPaid(assoc, std::int64_t{line.Get(payment::SanctionAmount)}))
    return RefuseOverflow("The sanction payments");
  // A transfer's save added its amount to the week's gross income and payments as well;
  // take that back too, or a later verify disagrees with the figures.
  if (line.Get(payment::Type) == payment::kTransfer &&
      !AddTransferToWeek(week, -std::int64_t{line.Get(payment::Income)})) {
    undo();
    return RefuseOverflow("The totals of week " + std::to_string(week));
  }
  if (PostJournalToSummary(reversal) != 0 || UpdateJournalBalance(reversal, week) != 0)
    return undo();

  TPaymentRec cleared = line;
  for (auto field : {payment::Payment, payment::Income, payment::Adjustment, payment::BankBalance,
                     payment::SanctionAmount, payment::SponsorFeePaid})
    cleared.Set(field, 0);
  for (std::size_t i = 0; i < kLineItems; ++i) SetItem(cleared, i, 0);
  for (std::size_t i = 0; i < kLineageCounts; ++i)
    cleared.Set(payment::Lineage[i], std::int16_t{0});
  for (std::size_t i = 0; i < 3; ++i) {
    cleared.Set(payment::BowlerFeesPaid[i], 0);
    cleared.Set(payment::TeamFeesPaid[i], 0);
  }
  cleared.Set(payment::Description, (line.Get(payment::Description) + " - Cleared").substr(0, 25));
  cleared.Set(payment::Type, std::uint8_t{0});
  // The cleared line then takes the balance of the line before it, and the later lines
  // follow.
  if (WritePaymentJournal(cleared, n) != n || RebalanceJournalFrom(n) != 0 ||
      SaveWeeklySummaries() != 0 || (assoc > 0 && WriteTreasuryHeader(f.Stem) != 0) ||
      change.Commit() != 0)
    return undo();
  return 0;
}

}  // namespace nrx
