#include "brackets/payout_list.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_scoring.h"
#include "brackets/brackets_state.h"
#include "league/files/league_change.h"
#include "league/rosters/listed_bowlers.h"

namespace nrx {

namespace {

using namespace bracket_account;

TPayoutState& Payouts() {
  return Brackets().Payouts;
}

tPayoutObject& FindOrCreate(std::int32_t id, bool teamBracket) {
  auto& list = Payouts().List;
  if (const int at = FindPayoutObject(id); at >= 0) return list[static_cast<std::size_t>(at)];
  tPayoutObject& o = list.emplace_back();
  o.EntrantId = static_cast<std::int16_t>(id & 0xFFFF);
  TEntrantName name;
  BracketEntrantName(id, teamBracket, name, 15, 1, 15);
  o.FirstName = name.First;
  o.MiddleInitial = name.Middle;
  o.LastName = name.Last;
  o.Lane = static_cast<std::int16_t>(LaneOfEntry(id));
  return o;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int Compare(const std::string& a, const std::string& b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareNumbers(std::int64_t a, std::int64_t b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

void ClearPayoutList() {
  Payouts().List.clear();
}

int FindPayoutObject(std::int32_t entrantId) {
  const auto& list = Payouts().List;
  const auto id = static_cast<std::int16_t>(entrantId & 0xFFFF);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].EntrantId == id) return static_cast<int>(i);
  return -1;
}

TRefundEntry FindRefundEntry(std::int32_t entrantId) {
  if (entrantId <= 0) return {};
  const TBracketStateHeader& h = Brackets().Process.Header;
  for (std::size_t k = 0; k < 64; ++k)
    if (h.Get(bracket_state::RefundEntrant[k]) == entrantId &&
        h.Get(bracket_state::RefundEntries[k]) > 0)
      return {true, static_cast<int>(k) + 1};
  return {};
}

int ComparePayouts(const tPayoutObject& a, const tPayoutObject& b) {
  const int key = Payouts().PayoutSortKey;
  const int byLast = Compare(Lower(a.LastName), Lower(b.LastName));
  // A larger amount sorts first; equal amounts by last name.
  const auto descending = [&](std::int64_t x, std::int64_t y) {
    const int c = CompareNumbers(y, x);
    return c != 0 ? c : byLast;
  };
  switch (key) {
    case 0:
      if (byLast != 0) return byLast;
      return Compare(Lower(a.FirstName + a.MiddleInitial), Lower(b.FirstName + b.MiddleInitial));
    case 2:
      return byLast;
    case 3:
      return descending(a.RefundsBySet[0], b.RefundsBySet[0]);
    case 4:
      return descending(a.WinningsBySet[0], b.WinningsBySet[0]);
    case 5:
      return descending(std::int64_t{a.WinningsBySet[0]} + a.RefundsBySet[0],
                        std::int64_t{b.WinningsBySet[0]} + b.RefundsBySet[0]);
    default:
      break;
  }
  if (key >= 6 && key <= 21) {
    const auto s = static_cast<std::size_t>(key - 5);
    return descending(a.WinningsBySet[s], b.WinningsBySet[s]);
  }
  if (key >= 22 && key <= 37) {
    const auto s = static_cast<std::size_t>(key - 21);
    return descending(a.RefundsBySet[s], b.RefundsBySet[s]);
  }
  const int c = CompareNumbers(a.Lane, b.Lane);
  return c != 0 ? c : byLast;
}

void ApplyPayoutTotals(TBracketAccount& a) {
  ComputeBracketAccount(a);
  const int at = FindPayoutObject(a.Get(AccountEntrantId));
  tPayoutObject* o = at >= 0 ? &Payouts().List[static_cast<std::size_t>(at)] : nullptr;
  if (o) {
    a.Set(Refunds, std::max(o->RefundsBySet[0], 0));
    a.Set(Winnings, std::max(o->WinningsBySet[0], 0));
  }
  a.Set(Balance, ClampToInt32(std::int64_t{a.Get(Refunds)} + a.Get(AmountPaid) + a.Get(Winnings) -
                              a.Get(FeesDue) - a.Get(AmountPaidOut)));
  if (!o) return;
  o->Balance = a.Get(Balance);
  o->Refunds = a.Get(Refunds);
  o->AmountPaid = a.Get(AmountPaid);
  o->FeesDue = a.Get(FeesDue);
  o->AmountPaidOut = a.Get(AmountPaidOut);
  o->Winnings = a.Get(Winnings);
}

int BuildPayoutList(int week) {
  TBracketsState& st = Brackets();
  TPayoutState& pay = st.Payouts;
  pay.BracketWinningsTotals.fill(0);
  pay.BracketRefundsTotals.fill(0);
  pay.BracketHouseTotals.fill(0);
  ClearPayoutList();
  const int sets = std::min<int>(st.Block.Header.Get(bracket_header::SetsInUse), BracketSetCount);
  std::array<std::int64_t, kPayoutSets + 1> house{};
  for (int s = 1; s <= sets; ++s) {
    const auto si = static_cast<std::size_t>(s);
    ProcessBracketSet(week, s);
    const TBracketStateHeader& h = st.Process.Header;
    house[si] += h.Get(bracket_state::HouseTotal);
    house[0] += h.Get(bracket_state::HouseTotal);
    const TBracketDef& def = st.Block.Def(s);
    const bool team = def.Get(bracket_def::TeamBracket) != 0;
    const std::int64_t fee = def.Get(bracket_def::EntryFee);
    for (std::size_t k = 0; k < 64; ++k) {
      const std::int32_t id = h.Get(bracket_state::RefundEntrant[k]);
      if (id <= 0) continue;
      tPayoutObject& o = FindOrCreate(id, team);
      o.RefundsBySet[si] = ClampToInt32(std::max(o.RefundsBySet[si], 0) +
                                        h.Get(bracket_state::RefundEntries[k]) * fee);
    }
    for (const TBracketObject& b : st.SetBrackets[si - 1])
      for (std::size_t p = 1; p <= kBracketPlaces; ++p) {
        const std::int16_t id = b.Get(bracket_object::PlaceEntrant[p]);
        if (id <= 0) continue;
        tPayoutObject& o = FindOrCreate(id, team);
        o.PlacesBySet[si] = static_cast<std::int16_t>(o.PlacesBySet[si] + 1);
        o.WinningsBySet[si] = ClampToInt32(std::int64_t{std::max(o.WinningsBySet[si], 0)} +
                                           b.Get(bracket_object::PlaceAmount[p]));
      }
  }
  for (std::size_t s = 0; s <= kPayoutSets; ++s) pay.BracketHouseTotals[s] = ClampToInt32(house[s]);

  std::array<std::int64_t, kPayoutSets + 1> winnings{}, refunds{};
  for (tPayoutObject& o : pay.List) {
    std::int64_t w = 0, r = 0;
    int places = 0;
    for (std::size_t s = 1; s <= kPayoutSets; ++s) {
      if (o.WinningsBySet[s] >= 0) {
        w += o.WinningsBySet[s];
        winnings[s] += o.WinningsBySet[s];
      }
      if (o.RefundsBySet[s] >= 0) {
        r += o.RefundsBySet[s];
        refunds[s] += o.RefundsBySet[s];
      }
      places += o.PlacesBySet[s];
    }
    o.WinningsBySet[0] = ClampToInt32(w);
    o.RefundsBySet[0] = ClampToInt32(r);
    o.PlacesBySet[0] = static_cast<std::int16_t>(o.PlacesBySet[0] + places);
    winnings[0] += o.WinningsBySet[0];
    refunds[0] += o.RefundsBySet[0];
  }
  for (std::size_t s = 0; s <= kPayoutSets; ++s) {
    pay.BracketWinningsTotals[s] = ClampToInt32(winnings[s]);
    pay.BracketRefundsTotals[s] = ClampToInt32(refunds[s]);
  }

  // Every changed account or none.
  TLeagueChange change;
  for (std::size_t i = 0; i < pay.List.size(); ++i) {
    const std::int32_t id = static_cast<std::uint16_t>(pay.List[i].EntrantId);
    TBracketAccount a;
    ClearBlock52(a);
    a.Set(Refunds, pay.List[i].RefundsBySet[0]);
    a.Set(Winnings, pay.List[i].WinningsBySet[0]);
    a.Set(ExtraAmount, 0);
    if (const int rc = RefreshBracketAccount(id, a); rc < 0) return change.Finish(rc);
    a.Set(AccountEntrantId, static_cast<std::uint16_t>(id));
    ApplyPayoutTotals(a);
  }
  SortPayoutList();
  return change.Finish(0);
}

void SortPayoutList() {
  TPayoutState& pay = Brackets().Payouts;
  std::stable_sort(
      pay.List.begin(), pay.List.end(),
      [](const tPayoutObject& a, const tPayoutObject& b) { return ComparePayouts(a, b) < 0; });
}

}  // namespace nrx
