#include "treasury/prize_fund.h"

#include <algorithm>
#include <cstring>

#include "foundation/message_dialog.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

constexpr std::int32_t kCents[kDenominations] = {1,    5,    10,    25,    50,    100,   500,  1000,
                                                 2000, 5000, 10000, 20000, 30000, 40000, 50000};
constexpr const char* kHeadings[kDenominations] = {
    "1c", "5c", "10c", "25c", "50c", "$1", "$5", "$10", "$20", "$50", "$100", "", "", "", ""};
constexpr int kUsableDenominations = 11;  // 11..14 are never enabled

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

bool Used(const TPrizeFundRec& f, int row) {
  return !f.Get(prize_row::Description(row)).empty() || f.Get(prize_row::Place(row)) != 0;
}

std::int16_t PlaceOf(const TPrizeFundRec& f, int row) {
  return row >= 1 && row <= kPrizeRows ? f.Get(prize_row::Place(row)) : std::int16_t{0};
}

// The bytes of rows first..last (1-based, inclusive).
std::uint8_t* RowBytes(TPrizeFundRec& f, int row) {
  return f.bytes.data() + prize_row::Off(row);
}

void RefuseTooMany() {
  ShowDialog("There is not enough room to store the new prize descriptions...  The limit is " +
                 std::to_string(kPrizeRows) + " prizes.",
             kKindInformation, kBtnOk);
}

void SetPlace(TPrizeFundRec& f, int row, const std::string& description, int place) {
  ClearPrizeRow(f, row);
  f.Set(prize_row::Description(row), description);
  f.Set(prize_row::Place(row), static_cast<std::int16_t>(place));
}

// Removes `count` rows ending before `after` (the row after the prize): the rows that
// follow move up and the end of the list is cleared.
void RemoveRows(TPrizeFundRec& f, int after, int count, int& cursor) {
  const int free = FirstFreePrizeRow(f);
  const int first = after - count;
  if (first < 1 || count < 1) return;
  const int moved = std::max(0, free - after);
  if (moved > 0) std::memmove(RowBytes(f, first), RowBytes(f, after), kPrizeRowSize * U(moved));
  for (int r = first + moved; r <= kPrizeRows && r < free; ++r) ClearPrizeRow(f, r);
  if (moved == 0 && cursor != 1) cursor = std::max(1, first - 1);
}

// The row after the prize of `row` (at most the first free row).
int RowAfterPrize(const TPrizeFundRec& f, int row) {
  const int free = FirstFreePrizeRow(f);
  int r = PlaceOf(f, row) == 1 ? row + 1 : row;
  while (r < free && r <= kPrizeRows && PlaceOf(f, r) != 0 && PlaceOf(f, r) != 1) ++r;
  return r;
}

}  // namespace

std::int32_t DenominationCents(int index) {
  return index >= 0 && index < kDenominations ? kCents[index] : 0;
}

std::string DenominationHeading(int index) {
  return index >= 0 && index < kDenominations ? kHeadings[index] : "";
}

bool DenominationEnabled(const TPrizeFundRec& fund, int index) {
  if (index == 0 || index == 5) return true;
  if (index < 0 || index >= kUsableDenominations) return false;
  return fund.Get(prize_fund::Enabled[U(index)]) != 0;
}

TPrizeFundRec& PrizeFund() {
  static TPrizeFundRec fund;
  return fund;
}

void InitPrizeFund(TPrizeFundRec& fund) {
  fund.bytes.fill(0);
  for (int i = 0; i < kUsableDenominations; ++i)
    fund.Set(prize_fund::Enabled[U(i)], std::uint8_t{1});
}

void ClearPrizeRow(TPrizeFundRec& fund, int row) {
  if (row < 1 || row > kPrizeRows) return;
  std::memset(RowBytes(fund, row), 0, kPrizeRowSize);
}

std::filesystem::path PrizeFundFileName() {
  std::filesystem::path p = OpenLeague().Files.Stem;
  if (p.empty()) return p;
  p += ".pr9";
  return p;
}

void LoadPrizeFund() {
  TPrizeFundRec& fund = PrizeFund();
  const std::filesystem::path path = PrizeFundFileName();
  InitPrizeFund(fund);
  if (path.empty()) return;
  if (!std::filesystem::exists(path)) {
    SavePrizeFund();
    return;
  }
  TRecordFile file;
  RecFileInitShared(file, static_cast<std::uint16_t>(TPrizeFundRec::Size), path, true);
  TPrizeFundRec read;
  if (RecFileRead(file, read.bytes.data(), 0, 1) == 0) fund = read;
  RecFileClose(file);
}

int SavePrizeFund() {
  const std::filesystem::path path = PrizeFundFileName();
  if (path.empty()) return -1;
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(TPrizeFundRec::Size), path);
  // The record files name the file when it cannot be written.
  return ReplaceRecordFile(file, PrizeFund().bytes.data(), 1);
}

int FirstFreePrizeRow(const TPrizeFundRec& fund) {
  for (int r = 1; r <= kPrizeRows; ++r)
    if (!Used(fund, r)) return r;
  return kPrizeRows + 1;
}

int PrizeFirstRow(const TPrizeFundRec& fund, int row) {
  row = std::clamp(row, 1, kPrizeRows);
  while (row > 1 && PlaceOf(fund, row) != 1) --row;
  return row;
}

int PrizePlaces(const TPrizeFundRec& fund, int row) {
  row = std::clamp(row, 1, kPrizeRows);
  while (row < kPrizeRows && PlaceOf(fund, row + 1) != 0 && PlaceOf(fund, row + 1) != 1) ++row;
  return PlaceOf(fund, row);
}

bool AddPrize(TPrizeFundRec& fund, const std::string& description, int places) {
  const int f = FirstFreePrizeRow(fund);
  if (places < 1) return false;
  if ((f - 1) + places > kPrizeRows) {
    RefuseTooMany();
    return false;
  }
  SetPlace(fund, f, description, 1);
  for (int k = 2; k <= places; ++k) SetPlace(fund, f + k - 1, kFollowingPlace, k);
  return true;
}

bool ChangePrize(TPrizeFundRec& fund, int& cursor, const std::string& description, int places,
                 int previous) {
  // An empty row has no prize to change.
  if (places < 1 || cursor < 1 || cursor > kPrizeRows || !Used(fund, cursor)) return false;
  const int used = FirstFreePrizeRow(fund) - 1;
  if (places > previous && used + (places - previous) > kPrizeRows) {
    RefuseTooMany();
    return false;
  }
  if (!description.empty()) {
    int r = cursor;
    while (r > 1 && PlaceOf(fund, r) > 1) --r;
    if (PlaceOf(fund, r) == 1) fund.Set(prize_row::Description(r), description);
  }
  const int after = RowAfterPrize(fund, cursor);
  if (places < previous) {
    RemoveRows(fund, after, previous - places, cursor);
  } else if (places > previous) {
    const int add = places - previous;
    const int moved = std::max(0, used + 1 - after);
    if (moved > 0)
      std::memmove(RowBytes(fund, after + add), RowBytes(fund, after), kPrizeRowSize * U(moved));
    for (int k = 0; k < add; ++k) SetPlace(fund, after + k, kFollowingPlace, previous + 1 + k);
  }
  return true;
}

void DeletePrize(TPrizeFundRec& fund, int& cursor) {
  if (cursor < 1 || cursor > kPrizeRows) return;
  const int free = FirstFreePrizeRow(fund);
  int r = cursor, count = 0;
  if (PlaceOf(fund, r) == 1) {
    count = 1;
    ++r;
  }
  while (r < free && PlaceOf(fund, r) != 0 && PlaceOf(fund, r) != 1) {
    count = PlaceOf(fund, r);
    ++r;
  }
  // A hostile place number can claim more rows than the prize has.
  count = std::min(count, r - 1);
  RemoveRows(fund, r, count, cursor);
  const int now = FirstFreePrizeRow(fund);
  if (cursor >= now) cursor = std::max(1, now - 1);
}

void CountTrophies(TPrizeFundRec& fund, int row, int bowlersPerTeam) {
  int n = 0;
  if (fund.Get(prize_row::TrophyBudget(row)) > 0) {
    n += fund.Get(prize_row::Individual(row)) ? 1 : 0;
    n += fund.Get(prize_row::Sponsor(row)) ? 1 : 0;
    n += fund.Get(prize_row::Team(row)) ? 1 : 0;
    if (fund.Get(prize_row::EachBowler(row))) n += bowlersPerTeam;
  }
  fund.Set(prize_row::Trophies(row), static_cast<std::int16_t>(n));
}

void SetTrophyFlag(TPrizeFundRec& fund, int row, TTrophy flag, bool on, int bowlersPerTeam) {
  if (row < 1 || row > kPrizeRows) return;
  const At<std::uint8_t> fields[] = {prize_row::Individual(row), prize_row::Sponsor(row),
                                     prize_row::Team(row), prize_row::EachBowler(row)};
  const At<std::uint8_t> field = fields[static_cast<int>(flag)];
  if ((fund.Get(field) != 0) != on) {
    fund.Set(field, std::uint8_t{on ? std::uint8_t{1} : std::uint8_t{0}});
    if (flag == TTrophy::Individual) {
      if (on)
        for (int k = 1; k < 4; ++k) fund.Set(fields[k], std::uint8_t{0});
    } else if (fund.Get(fields[1]) || fund.Get(fields[2]) || fund.Get(fields[3])) {
      fund.Set(fields[0], std::uint8_t{0});
    }
  }
  CountTrophies(fund, row, bowlersPerTeam);
}

bool SplitPrizeCash(TPrizeFundRec& fund, int row, int bowlersPerTeam, int divideAt) {
  if (row < 1 || row > kPrizeRows) return true;
  const std::int64_t a = fund.Get(prize_row::Cash(row));
  const std::int64_t k = fund.Get(prize_row::Individual(row)) ? 1 : bowlersPerTeam;
  if (k < 1) return true;
  const int m = std::clamp(divideAt, 0, 8);
  const std::int64_t u = kCents[m];
  const std::int64_t units = a / u, per = units / k, extra = units % k;
  const std::int64_t share = u * per, sharePlus = u * (per + 1);
  const std::int64_t leftover = a - (share * (k - extra) + sharePlus * extra);

  std::array<std::int64_t, kDenominations> count{};
  std::int64_t s = 0;
  const auto pass = [&](std::int64_t r, std::int64_t n, std::int64_t pooledExtra) {
    for (int j = kDenominations - 1; j >= 0; --j) {
      if (j == m) {
        r = r * n + pooledExtra;
        n = 1;
      }
      if (!DenominationEnabled(fund, j)) continue;
      const std::int64_t q = r / kCents[j];
      if (q > 0) {
        count[U(j)] += q * n;
        r %= kCents[j];
        s += q * n * kCents[j];
      }
    }
  };
  pass(share, k - extra, 0);
  pass(sharePlus, extra, leftover);
  count[0] += a - s;

  const ArrayAt<std::int16_t> counts = prize_row::Counts(row);
  for (int j = 0; j < kDenominations; ++j) fund.Set(counts[U(j)], std::int16_t{0});
  for (std::int64_t c : count)
    if (c < 0 || c > INT16_MAX) return false;
  for (int j = 0; j < kDenominations; ++j)
    fund.Set(counts[U(j)], static_cast<std::int16_t>(count[U(j)]));
  return true;
}

void ComputePrizeTotals(TPrizeFundRec& fund, std::int32_t estimatedPrize,
                        std::int32_t estimatedTrophy) {
  std::int64_t trophies = 0, budget = 0, cash = 0;
  std::array<std::int64_t, kDenominations> counts{};
  const int used = FirstFreePrizeRow(fund) - 1;
  for (int r = 1; r <= used; ++r) {
    trophies += fund.Get(prize_row::Trophies(r));
    budget += fund.Get(prize_row::TrophyBudget(r));
    cash += fund.Get(prize_row::Cash(r));
    for (int j = 0; j < kDenominations; ++j) counts[U(j)] += fund.Get(prize_row::Counts(r)[U(j)]);
  }
  // The totals are shown only; sums no field can hold are held at its limit.
  const auto fit32 = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  const auto fit16 = [](std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
  };
  fund.Set(prize_fund::TotalTrophies, fit16(trophies));
  fund.Set(prize_fund::TotalTrophyBudget, fit32(budget));
  fund.Set(prize_fund::TotalCash, fit32(cash));
  for (int j = 0; j < kDenominations; ++j)
    fund.Set(prize_fund::CountTotals[U(j)], fit16(counts[U(j)]));
  fund.Set(prize_fund::EstimatedPrizeFund, estimatedPrize);
  fund.Set(prize_fund::EstimatedTrophyFund, estimatedTrophy);
  fund.Set(prize_fund::BudgetedPrizeFund, fit32(cash));
  fund.Set(prize_fund::BudgetedTrophyFund, fit32(budget));
}

}  // namespace nrx
