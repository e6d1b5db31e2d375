#include "treasury/fee_rules.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "treasury/checked_cents.h"
#include "treasury/fee_codes.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kRegular = 1;
constexpr int kVacant = 3;

std::int32_t HeaderByte(At<std::uint8_t> f) {
  return Treasury().Header.Get(f);
}

std::int32_t SlotAmount(int k) {
  return Treasury().Header.Get(
      At<std::int32_t>{treasury::BowlerFeeSlot(k).off + fee_slot::Amount.off});
}
std::int32_t SlotByte(int k, At<std::uint8_t> f) {
  return Treasury().Header.Get(At<std::uint8_t>{treasury::BowlerFeeSlot(k).off + f.off});
}

}  // namespace

bool IsRegularLetter(char c) {
  return c != 'P' && c != 'Q' && c != 'S' && c != 'T' && c != 'X';
}

void LoadFeeCodesByWeek(int weeks) {
  TTreasuryFiles& f = TreasuryFiles();
  for (TFeeCodeSet& set : f.FeeCodesByWeek)
    for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
  const int n = std::clamp(weeks, 0, kSummaryWeeks - 1);
  for (int i = 1; i <= n; ++i)
    ReadFeeCodesForWeek(f.FeeCodesByWeek[static_cast<std::size_t>(i)], kFeeCodes - 1, i);
  if (n + 1 > kSummaryWeeks - 1) return;
  TFeeCodeSet& next = f.FeeCodesByWeek[static_cast<std::size_t>(n + 1)];
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  const std::filesystem::path p = FeeCodeFileName(stem, n + 1);
  std::error_code ec;
  if (!IsBlank(stem.filename().string()) && std::filesystem::exists(p, ec)) {
    TRecordFile file;
    RecFileInitShared(file, sizeof(TFeeCodeRec), p, true);
    TFeeCodeSet read = next;
    if (RecFileRead(file, read.data(), 0, kFeeCodes) == 0) next = read;
    RecFileClose(file);
  } else {
    next = f.FeeCodesByWeek[static_cast<std::size_t>(n)];
  }
}

std::int32_t GetFeeAmount(int week, int kind, int discount) {
  if (week < 0 || week >= kSummaryWeeks) return 0;
  if (kind < 0 || kind > 4) kind = kRegular;
  if (kind == kVacant && week <= HeaderByte(treasury::VacancyGraceWeeks)) return 0;
  const TFeeCodeSet& codes = TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(week)];
  const TFeeCodeRec& fee = codes[static_cast<std::size_t>(kind)];
  if (discount <= 4 || discount > 10) return fee.Get(fee_code::Amount[0]);
  const TFeeCodeRec& off = codes[static_cast<std::size_t>(discount)];
  std::int64_t sum = 0;
  for (std::size_t line = 1; line <= 12; ++line) {
    const std::int64_t d =
        std::int64_t{fee.Get(fee_code::Amount[line])} - off.Get(fee_code::Amount[line]);
    if (d > 0) sum += d;
  }
  if (sum > INT32_MAX) {
    RefuseOverflow("The fee of week " + std::to_string(week));
    return 0;
  }
  return static_cast<std::int32_t>(sum);
}

void FillFinanceBowler(int side, int slot, int bowlerID, tFinanceBowler& entry) {
  ClearFinanceBowlerEntry(entry);
  const TBowlerRec& b = TeamSides()[side].Slots.at(static_cast<std::size_t>(slot));
  const TLeagueRules& r = OpenLeague().Rules;
  const bool lastFirst = (r.Get(rules::TreasuryOptions) & 0x02) != 0;
  const bool middle = (r.Get(rules::LeagueFlags4) & 0x10) != 0;
  const bool nickname = ((r.Get(rules::LeagueFlags3) >> 8) & 0x01) != 0;
  entry.Text = FormatBowlerName(side, slot, lastFirst, middle, nickname, false, false);
  entry.BowlerID = bowlerID;
  entry.SanctionHead = b.Get(bowler::SanctionChainHead);
  entry.FeeHead = b.Get(bowler::FeeChainHead);
  entry.FineHead = b.Get(bowler::FineChainHead);
  entry.SanctionFeesDue = b.Get(bowler::AccountLineOwed[1]) > 0 ? 1 : 0;
  entry.OnRoster = 1;
  entry.HasNotes = b.Get(bowler::MemoLink) != 0 ? 1 : 0;
  entry.PaysLastWeeks = b.Get(bowler::PaysLastWeeksAhead);
  for (std::size_t k = 0; k < 3; ++k) entry.PaysSpecialFee[k] = b.Get(bowler::PaysSpecialFee[k]);
}

void ApplyWeekFeeRules(TBowlerWeekMoney& week, int w, const tFinanceBowler& entry,
                       const std::string& status) {
  const char letter = !IsBlank(status) ? status[0] : UpperCaseChar(week.Status);
  const bool onRoster = entry.OnRoster != 0;
  const bool regular = IsRegularLetter(letter) && onRoster;
  TChecked c;

  // The last weeks of the season, prepaid.
  const int L = HeaderByte(treasury::LastWeeksPrepaid);
  const int P = HeaderByte(treasury::LastWeeksDueWeek);
  const bool flaggedOnly = HeaderByte(treasury::LastWeeksOptional) != 0;
  const int W = OpenLeague().Rules.Get(rules::NumWeeks);
  const bool applies =
      w >= P && ((regular && !flaggedOnly) || (flaggedOnly && entry.PaysLastWeeks && onRoster));
  week.LastWeeksRequired = 0;
  week.LastWeeksShortfall = 0;
  week.LastWeeksCredit = 0;
  if (applies) {
    const std::int64_t fee = GetFeeAmount(w, kRegular, week.DiscountCode);
    week.LastWeeksRequired = c.Fit(L * fee);
    const std::int64_t remaining = std::max(0, std::min(L, W - w));
    week.LastWeeksShortfall =
        c.Fit(std::min<std::int64_t>(0, week.LastWeeksToDate - fee * remaining));
  }
  // In the last weeks every cent leaving the fund goes to the bowler's fees: what the
  // treasurer took from it, and what the weeks still to come no longer need.
  if (L + w - W > 0) {
    const std::int64_t fee = GetFeeAmount(w, kRegular, week.DiscountCode);
    const std::int64_t excess =
        std::int64_t{week.LastWeeksToDate} - std::int64_t{std::max(0, W - w)} * fee;
    std::int64_t credit = std::max<std::int64_t>(0, -std::int64_t{week.LastWeeksMovement});
    if (excess > 0) {
      credit += excess;
      week.LastWeeksToDate = c.Fit(week.LastWeeksToDate - excess);
    }
    week.LastWeeksCredit = c.Fit(credit);
  }

  // The special bowler fees, each charged once in its due week.
  for (int k = 1; k <= 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int due = SlotByte(k - 1, fee_slot::DueWeek);
    const bool optional = SlotByte(k - 1, fee_slot::Optional) != 0;
    const bool charged = w >= due && ((regular && !optional) ||
                                      (optional && entry.PaysSpecialFee[i - 1] && onRoster));
    const std::int32_t amount = charged ? SlotAmount(k - 1) : 0;
    week.OneTimeApplies[i] = amount;
    if (w == due) week.OneTimeBalance[i] = c.Fit(std::int64_t{week.OneTimeBalance[i]} - amount);
    week.OneTimeBalance[i] = c.Fit(std::int64_t{week.OneTimeBalance[i]} + week.OneTimePaid[i]);
    if (week.OneTimeBalance[i] < 0)
      week.OneTimeBalance[0] = c.Fit(std::int64_t{week.OneTimeBalance[0]} + week.OneTimeBalance[i]);
    week.OneTimeApplies[0] = c.Fit(std::int64_t{week.OneTimeApplies[0]} + amount);
    week.OneTimePaid[0] = c.Fit(std::int64_t{week.OneTimePaid[0]} + week.OneTimePaid[i]);
    week.OneTimePaidToDate[i] =
        c.Fit(std::int64_t{week.OneTimePaidToDate[i]} + week.OneTimePaid[i]);
    week.OneTimePaidToDate[0] =
        c.Fit(std::int64_t{week.OneTimePaidToDate[0]} + week.OneTimePaidToDate[i]);
  }
  if (!c.ok) RefuseOverflow("The fees of week " + std::to_string(w));
}

int ComputeBowlerBalances(std::span<TBowlerWeekMoney> records, int n, int side, int slot) {
  n = std::min(n, static_cast<int>(records.size()) - 1);
  if (n < 1) return 0;
  std::vector<TBowlerWeekMoney> work(records.begin(), records.begin() + n + 1);
  tFinanceBowler entry;
  FillFinanceBowler(side, slot, work[1].BowlerID, entry);
  TBowlerWeekMoney& first = work[0];
  first.OneTimePaid.fill(0);
  first.OneTimeApplies.fill(0);
  first.OneTimeBalance.fill(0);
  first.OneTimePaidToDate.fill(0);
  first.PreviousBalance = 0;
  first.FeeBalance = 0;
  std::string status(
      1, TeamSides()[side].Slots.at(static_cast<std::size_t>(slot)).Get(bowler::Status));
  if (n >= 2 && work[static_cast<std::size_t>(n - 1)].BowlerID > 0)
    status = std::string(1, work[static_cast<std::size_t>(n - 1)].Status);
  TChecked c;
  for (int w = 1; w <= n; ++w) {
    const TBowlerWeekMoney& R = work[static_cast<std::size_t>(w - 1)];
    TBowlerWeekMoney& N = work[static_cast<std::size_t>(w)];
    N.PreviousBalance = R.FeeBalance;
    N.FeeBalance = c.Fit(std::int64_t{N.PreviousBalance} + N.Paid - N.Due);
    if (N.DiscountCode == -1 && R.DiscountCode >= 0) N.DiscountCode = R.DiscountCode;
    N.LastWeeksToDate = c.Fit(std::int64_t{R.LastWeeksToDate} + N.LastWeeksMovement);
    N.OneTimePaid[0] = 0;
    N.OneTimeApplies[0] = 0;
    N.OneTimeBalance[0] = 0;
    N.OneTimePaidToDate[0] = 0;
    N.PaidToDate = c.Fit(std::int64_t{R.PaidToDate} + N.Paid);
    N.DueToDate = c.Fit(std::int64_t{R.DueToDate} + N.Due);
    for (std::size_t k = 1; k <= 3; ++k) {
      N.OneTimeBalance[k] = R.OneTimeBalance[k];
      N.OneTimePaidToDate[k] = R.OneTimePaidToDate[k];
    }
    ApplyWeekFeeRules(N, w, entry, status);
    if (N.LastWeeksCredit > 0) {
      N.FeeBalance = c.Fit(std::int64_t{N.FeeBalance} + N.LastWeeksCredit);
      N.PaidToDate = c.Fit(std::int64_t{N.PaidToDate} + N.LastWeeksCredit);
    }
  }
  if (!c.ok) return RefuseOverflow("The bowler's balances");
  std::copy(work.begin(), work.end(), records.begin());
  return 0;
}

}  // namespace nrx
