#include "treasury/sanction_money.h"

#include <algorithm>
#include <optional>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "treasury/checked_cents.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_rules.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {

namespace {

constexpr int kRegular = 1;
constexpr int kVacant = 3;
constexpr std::uint8_t kPayment = 2;

const char* const kAssocNames[] = {"", "ABC", "WIBC", "YABA", "NABA"};

bool IsPayment(const TSanctionRec& line) {
  const int s = line.Get(sanction::Credit);
  return s == kPayment || s == kPayment + 1;
}

// The sanction file of the open league, opened when another league's (or none) is.
bool UseLeagueSanctionFile() {
  TTreasuryFiles& f = TreasuryFiles();
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  if (!f.TreasurerFilesOpen && OpenTreasurerFiles(stem) <= -100) return false;
  if (f.Sanctions.Path != MoneyFileName(stem, ".sn2") && OpenSanctionFile(stem, false) != 0)
    return false;
  return true;
}

// Loads the chain at `head`; lines given their fee week on the way are written back.
int LoadLines(TSanctionLines& lines, std::int32_t head) {
  const int n = LoadBowlerSanctions(lines, kSanctionLineSlots - 1, head);
  for (int i = 0; i < n; ++i) {
    TSanctionRec& line = lines[static_cast<std::size_t>(i)];
    if (line.Get(sanction::Changed) == 0) continue;
    line.Set(sanction::Changed, std::uint8_t{0});
    WriteSanctionRecord(line, line.Get(sanction::Num));
  }
  return n;
}

std::int16_t LastBowlerID() {
  return static_cast<std::int16_t>(
      std::min<int>(OpenLeague().Rules.Get(rules::NextBowlerID) - 1, kBowlerIdLimit));
}

// Calls `visit` with every sanction line of every bowler of the league, until it says
// false; false then.
template <class Visit>
bool ForEachLeagueSanctionLine(Visit visit) {
  TBowlerRec b;
  for (std::int16_t id = 1; id <= LastBowlerID(); ++id) {
    if (read_any_bowler(id, b) != 0 || b.Get(bowler::SanctionChainHead) <= 0) continue;
    TSanctionLines lines;
    const int n = LoadLines(lines, b.Get(bowler::SanctionChainHead));
    for (int i = 0; i < n; ++i)
      if (!visit(lines[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

}  // namespace

std::string GetBowlerAssocText(int side, int slot, bool withSport) {
  const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
  std::string text = b.Get(bowler::SanctionFlags[3]) != 0 ? "NABA" : "";
  const std::uint8_t sport = b.Get(bowler::AssociationSportFlags);
  for (std::size_t a = 0; a < 3; ++a) {
    if (b.Get(bowler::SanctionFlags[a]) == 0) continue;
    if (!IsBlank(text)) text += ", ";
    text += kAssocNames[a + 1];
    if (withSport && (sport & (1u << a)) != 0) text += " Sport";
  }
  return text;
}

std::int32_t SanctionTotalsOfAssociation(std::array<std::int32_t, 5>& due,
                                         std::array<std::int32_t, 5>& received, int assoc) {
  due.fill(0);
  received.fill(0);
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  if (OpenSanctionFile(stem, false) != 0) return 0;
  LoadSanctionFees();
  std::array<std::int64_t, 5> d{}, r{};
  std::int64_t result = 0;
  ForEachLeagueSanctionLine([&](const TSanctionRec& line) {
    if (line.Get(sanction::Assoc) != assoc) return true;
    const int column = line.Get(sanction::Item);
    const std::int64_t lineDue = line.Get(sanction::AmountDue);
    const std::int64_t lineReceived = line.Get(sanction::AmountReceived);
    if (column >= 1 && column <= 4) {
      const int kind = line.Get(sanction::AddType);
      const int sign = kind == 1 || kind == 2 ? 1 : -1;
      d[static_cast<std::size_t>(column)] += sign * lineDue;
      r[static_cast<std::size_t>(column)] += sign * lineReceived;
    } else if (column >= 5) {
      d[4] += lineDue;
      r[4] += lineReceived;
      result -= lineDue;
    }
    return true;
  });
  TChecked c;
  for (std::size_t k = 1; k <= 4; ++k) {
    due[k] = c.Fit(d[k]);
    received[k] = c.Fit(r[k]);
    d[0] += d[k];
    r[0] += r[k];
  }
  due[0] = c.Fit(d[0]);
  received[0] = c.Fit(r[0]);
  const std::int32_t out = c.Fit(result);
  if (!c.ok) {
    due.fill(0);
    received.fill(0);
    RefuseOverflow("The sanction totals");
    return 0;
  }
  return out;
}

std::int32_t SanctionReceivedOfTeam(int side, int week) {
  if (!UseLeagueSanctionFile()) return 0;
  std::int64_t sum = 0;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
    if (b.Get(bowler::ID) <= 0 || b.Get(bowler::SanctionChainHead) <= 0) continue;
    TSanctionLines lines;
    const int n = LoadLines(lines, b.Get(bowler::SanctionChainHead));
    for (int i = 0; i < n; ++i) {
      const TSanctionRec& line = lines[static_cast<std::size_t>(i)];
      if (line.Get(sanction::Week) == week && IsPayment(line))
        sum += line.Get(sanction::AmountReceived);
    }
  }
  TChecked c;
  const std::int32_t out = c.Fit(sum);
  if (!c.ok) RefuseOverflow("The sanction money of the team");
  return out;
}

std::string GetSanctionPaidDateText(std::int32_t head) {
  if (head <= 0 || !UseLeagueSanctionFile()) return "";
  TSanctionLines lines;
  const int n = LoadLines(lines, head);
  std::int32_t paidOn = 0, dated = 0;
  for (int i = 0; i < n; ++i) {
    const TSanctionRec& line = lines[static_cast<std::size_t>(i)];
    if (line.Get(sanction::Credit) != kPayment) continue;
    paidOn = std::max(paidOn, line.Get(sanction::WeekStart));
    dated = std::max(dated, line.Get(sanction::Date));
  }
  if (paidOn > 0) return FormatShortDate(paidOn);
  if (dated > 0) return FormatShortDate(dated);
  return "";
}

std::string GetSanctionFeeText(int side, int slot, int assoc) {
  const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
  std::int64_t sum = 0;
  if (assoc == 0) {
    sum = std::max(0, b.Get(bowler::AccountLinePaid[1]));
  } else {
    if (b.Get(bowler::SanctionChainHead) <= 0 || !UseLeagueSanctionFile()) return "";
    TSanctionLines lines;
    const int n = LoadLines(lines, b.Get(bowler::SanctionChainHead));
    for (int i = 0; i < n; ++i) {
      const TSanctionRec& line = lines[static_cast<std::size_t>(i)];
      if (IsBlank(line.Get(sanction::Code))) break;
      if (line.Get(sanction::Assoc) == assoc && line.Get(sanction::Credit) != kPayment)
        sum += line.Get(sanction::AmountReceived);
    }
  }
  TChecked c;
  const std::int32_t out = c.Fit(sum);
  return c.ok ? CentsToMoneyBlankZero(out) : "";
}

int AddBowlerSanctionsToTeamWeeks(std::span<TTeamWeekMoney> teamWeeks,
                                  std::span<std::int32_t> weekSums, std::int32_t head) {
  if (head <= 0) return 0;
  TSanctionLines lines;
  const int n = LoadLines(lines, head);
  const std::int32_t owner = n > 0 ? lines[0].Get(sanction::BowlerID) : 0;
  int highest = 0;
  for (int i = 0; i < n; ++i) {
    const TSanctionRec& line = lines[static_cast<std::size_t>(i)];
    if (!IsPayment(line)) continue;
    const std::size_t w = line.Get(sanction::Week);
    const std::int32_t amount = line.Get(sanction::AmountReceived);
    if (w < teamWeeks.size()) {
      TTeamWeekMoney& m = teamWeeks[w];
      if (std::find(m.BowlerIDs.begin(), m.BowlerIDs.end(), owner) != m.BowlerIDs.end() &&
          owner > 0 && !AddCents(m.SanctionCollected, amount))
        RefuseOverflow("The sanction money of week " + std::to_string(w));
    }
    if (w < weekSums.size() && !AddCents(weekSums[w], amount))
      RefuseOverflow("The sanction money of week " + std::to_string(w));
    highest = std::max(highest, static_cast<int>(w));
  }
  return highest;
}

int RebuildSanctionJournal() {
  CloseFinanceFiles();
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  if (OpenTreasurerFiles(stem) <= -100) return -1;
  if (OpenPaymentFiles(stem) != 0 || OpenSanctionFile(stem, false) != 0 ||
      LoadWeeklySummaries() != 0)
    return -1;
  static TSanctionFeeWeeks weeks;
  int highest = 0;
  if (!CollectSanctionFeesByWeek(weeks, highest)) return RefuseOverflow("The sanction fees");
  for (int w = 1; w <= highest; ++w)
    if (PostSanctionFeesToJournal(weeks[static_cast<std::size_t>(w)], 0, w) < 0) return -1;
  return WriteTreasuryHeader(stem) == 0 ? 0 : -1;
}

bool CollectSanctionFeesByWeek(TSanctionFeeWeeks& weeks, int& highest) {
  weeks = {};  // cleared entries are all zero
  highest = 0;
  return ForEachLeagueSanctionLine([&](const TSanctionRec& line) {
    const int w = line.Get(sanction::Week);
    if (line.Get(sanction::Credit) < kPayment || w < 0 || w >= kSummaryWeeks) return true;
    highest = std::max(highest, w);
    return AddSanctionLineToTotals(weeks[static_cast<std::size_t>(w)], line);
  });
}

int PaySanctionsFromPanel(std::string& amountText, int assoc, int week) {
  const std::optional<std::int32_t> typed = TypedAmount(amountText, "sanction payment");
  if (!typed) return -1;
  std::int32_t a = *typed;
  const int rc = PaySanctionAmount(a, assoc, week);
  if (rc == 1) amountText = CentsToMoney(a);
  return rc;
}

int PaySanctionAmount(std::int32_t& amount, int assoc, int week) {
  const std::int32_t a = amount;
  if (a == 0) return 0;
  if (a < 0 && Program().ExpertiseLevel < 2 &&
      ShowDialog("Entering a negative number will show that you are refunding a Sanction "
                 "Payment. Is this what you want to do?",
                 kKindWarning, kBtnYes | kBtnNo) != kResultYes) {
    amount = a == INT32_MIN ? INT32_MAX : -a;
    return 1;
  }
  if (assoc < 1 || assoc > 4 || a == INT32_MIN) return 0;
  const std::string name = kAssocNames[assoc];
  TPaymentRec line;
  ClearJournalRec(line);
  if (a > 0) {
    StartJournalLine(line, name + " Sanctions Payment", payment::kSanctionPayment, week);
    line.Set(payment::Payment, a);
  } else {
    StartJournalLine(line, name + " Sanctions Refund", payment::kSanctionRefund, week);
    line.Set(payment::Income, -a);
  }
  line.Set(payment::SanctionAmount, -a);
  const TTreasuryHeader saved = Treasury().Header;
  TLeagueChange change;
  // The totals paid go into the header that the new line writes with it.
  if (!AddSanctionsPaid(assoc, a)) return RefuseOverflow("The sanction payments");
  if (AddJournalLine(line) < 0 || change.Commit() != 0) {
    Treasury().Header = saved;
    return -1;
  }
  ShowInfo("Payment of " + CentsToMoney(a) + " made to " + name);
  return 0;
}

int SanctionPaymentAssociation(const TPaymentRec& line) {
  if (line.Get(payment::Type) != payment::kSanctionPayment) return 0;
  for (int a = 1; a <= 4; ++a)
    if (line.Get(payment::Description) == std::string(kAssocNames[a]) + " Sanctions Payment")
      return a;
  return 0;
}

bool AddSanctionsPaid(int assoc, std::int64_t amount) {
  if (assoc < 1 || assoc > 4) return false;
  TTreasuryHeader& h = Treasury().Header;
  const TTreasuryHeader saved = h;
  for (int entry : {assoc, 0}) {
    const std::size_t off =
        treasury::SanctionEntries.off + kSanctionEntrySize * static_cast<std::size_t>(entry);
    const At<std::int32_t> paid{off + sanction_totals::FeesPaid.off};
    std::int32_t total = h.Get(paid);
    if (!AddCents(total, amount)) {
      h = saved;
      return false;
    }
    h.Set(paid, total);
  }
  return true;
}

TBankFigures BankFigures(int week) {
  TBankFigures f;
  if (week < 0 || week >= kSummaryWeeks) return f;
  const TMoneySummaryRec& s = TreasuryFiles().Summary[static_cast<std::size_t>(week)];
  f.Balance = s.Get(summary::BankBalance);
  TChecked c;
  f.NetDeposit =
      c.Fit(std::int64_t{s.Get(summary::WeekIncome[0])} - s.Get(summary::WeekPayments[0]) +
            s.Get(summary::SanctionCollected) - s.Get(summary::SanctionPaidOut));
  if (!c.ok) f.NetDeposit = 0;
  return f;
}

std::int32_t LastWeeksPrepayAmount(std::int32_t weekAmount, int week) {
  const TTreasuryHeader& h = Treasury().Header;
  if (week <= 0 || week >= h.Get(treasury::HighestNumWeeks) || weekAmount <= 0 ||
      week < h.Get(treasury::LastWeeksDueWeek))
    return 0;
  const int n = h.Get(treasury::LastWeeksPrepaid);
  const int k = week + n - OpenLeague().Rules.Get(rules::NumWeeks);
  const std::int64_t v = std::int64_t{weekAmount} * (k <= 0 ? n : n - k);
  TChecked c;
  const std::int32_t out = c.Fit(std::max<std::int64_t>(v, 0));
  return c.ok ? out : 0;
}

std::int32_t BowlerRegularWeekFee(int side, int slot, int week, int discount) {
  const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
  const char status = UpperCaseChar(b.Get(bowler::Status));
  if (status == 'P' || status == 'S' || status == 'T') return 0;
  if (status == 'V' || UpperCaseText(b.Get(bowler::FirstName)) == "VACANT") {
    if (week <= Treasury().Header.Get(treasury::VacancyGraceWeeks)) return 0;
    return GetFeeAmount(week, kVacant, discount);
  }
  return GetFeeAmount(week, kRegular, discount);
}

}  // namespace nrx
