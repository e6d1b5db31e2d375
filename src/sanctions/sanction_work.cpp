#include "sanctions/sanction_work.h"

#include <algorithm>
#include <limits>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "sanctions/sanction_totals.h"
#include "treasury/journal.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"
#include "treasury/week_money.h"

namespace nrx {

namespace {

constexpr int kWorkSide = 1;
constexpr int kWorkSlot = 0;
constexpr int kLastSlot = kSanctionLineSlots - 1;
constexpr std::uint8_t kSportLeague = 0x02;  // rules flags at 851

// Membership classes counted in the totals' Members (index 0 is the total).
constexpr int kClassOtherAssoc = 1;
constexpr int kClassOtherLeague = 2;
constexpr int kClassNational = 3;
constexpr int kClassLifetime = 4;
constexpr int kClassSport = 5;

// The bits of association 1..4 in the sport byte and in the paid-elsewhere byte.
std::uint8_t SportBit(int a) {
  return static_cast<std::uint8_t>(1u << (a - 1));
}
std::uint8_t LifeBit(int a) {
  return a == 1 ? 0x10 : a == 2 ? 0x20 : 0;
}
std::uint8_t OtherLeagueBit(int a) {
  return a >= 1 && a <= 3 ? static_cast<std::uint8_t>(1u << (a - 1)) : std::uint8_t{0};
}
std::uint8_t OtherAssocBit(int a) {
  return a >= 1 && a <= 3 ? static_cast<std::uint8_t>(0x08u << (a - 1)) : std::uint8_t{0};
}

bool ValidAssoc(int a) {
  return a >= 1 && a <= 4;
}

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

TSanctionRec& Line(int slot) {
  return SancWork().Lines[U(slot)];
}

// Amounts read from a file may be anything: a negation never overflows.
std::int32_t Negated(std::int32_t v) {
  return v == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                       : -v;
}
std::int32_t Fit(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
void AddSport(int assoc, std::int64_t amount) {
  if (!ValidAssoc(assoc) || amount == 0) return;
  for (std::size_t k : {U(assoc), std::size_t{0}}) {
    std::int32_t& s = SancWork().PendingSport[k];
    s = Fit(std::int64_t{s} + amount);
  }
}

bool SetFlag(TBowlerRec& b, At<std::uint8_t> field, std::uint8_t bit, bool on) {
  const std::uint8_t old = b.Get(field);
  const auto now = static_cast<std::uint8_t>(on ? old | bit : old & ~bit);
  b.Set(field, now);
  return now != old;
}

void SetMember(TBowlerRec& b, int assoc, std::uint8_t on) {
  b.Set(bowler::SanctionFlags[U(assoc - 1)], on);
}

std::uint8_t Member(const TBowlerRec& b, int assoc) {
  return b.Get(bowler::SanctionFlags[U(assoc - 1)]);
}

std::string Cut30(std::string s) {
  if (s.size() > 30) s.resize(30);
  return s;
}

bool BlankCode(const TSanctionRec& r) {
  return !IsNonBlank(r.Get(sanction::Code));
}

void MarkChanged(TSanctionRec& r) {
  r.Set(sanction::Changed, std::uint8_t{1});
}

// A line that a refund, deletion or clean-up takes back out: "Item Deleted".
void DeleteLine(TSanctionRec& r) {
  r.Set(sanction::Desc, "Item Deleted");
  r.Set(sanction::Code, "DEL");
  MarkChanged(r);
}

bool IsSportLine(const TSanctionRec& r) {
  return r.Get(sanction::Item) == 4;
}

// Books a line, or the change `old` -> `now` of one, into the pending totals. Their
// received total holds a line's money at its level, a sport line's too (it counts as
// local); only what they leave out of a sport line's money goes to the sport amount,
// which the close deposits beside them, so each cent received is deposited once.
void Book(const TSanctionRec& now, const TSanctionRec* old = nullptr) {
  TSanctionTotalsSet& t = SancWork().Pending;
  const std::int64_t before = t[0].Get(sanction_totals::TotalReceived);
  if (old != nullptr)
    AdjustSanctionTotals(t, now, *old);
  else
    AddSanctionLineToTotals(t, now);
  if (!IsSportLine(now)) return;
  const std::int64_t held = t[0].Get(sanction_totals::TotalReceived) - before;
  const std::int64_t moved = std::int64_t{now.Get(sanction::AmountReceived)} -
                             (old != nullptr ? old->Get(sanction::AmountReceived) : 0);
  AddSport(now.Get(sanction::Assoc), moved - held);
}

void CountMember(int assoc, int cls) {
  TSancWork& w = SancWork();
  for (int entry : {assoc, 0}) {
    const At<std::int16_t> f = sanction_totals::Members[U(cls)];
    TSanctionTotals& t = w.Pending[U(entry)];
    t.Set(f, static_cast<std::int16_t>(std::min(32767, t.Get(f) + 1)));
  }
}

bool IsPaymentLine(const TSanctionRec& r) {
  return r.Get(sanction::Credit) == 2 && r.Get(sanction::Code) != "DEL";
}

// Takes `amount` off the payment lines, in slot order, each down to 0 at most.
void TakeOffPayments(std::int64_t amount) {
  for (int i = 0; i <= kLastSlot && amount > 0; ++i) {
    TSanctionRec& r = Line(i);
    if (!IsPaymentLine(r)) continue;
    const std::int32_t recd = r.Get(sanction::AmountReceived);
    if (recd <= 0) continue;
    const std::int64_t take = std::min<std::int64_t>(recd, amount);
    r.Set(sanction::AmountReceived, static_cast<std::int32_t>(recd - take));
    MarkChanged(r);
    amount -= take;
  }
}

void CleanUpDelete(TSanctionRec& r) {
  if (r.Get(sanction::Credit) == 1) TakeOffPayments(r.Get(sanction::AmountReceived));
  DeleteLine(r);
}

}  // namespace

TSancWork& SancWork() {
  static TSancWork work;
  return work;
}

TBowlerRec& SancWorkBowler() {
  return SlotBowler(kWorkSide, kWorkSlot);
}

void ClearPendingSanctionTotals() {
  TSancWork& w = SancWork();
  for (TSanctionTotals& t : w.Pending) ClearSanctionEntry(t.bytes);
  w.PendingSport.fill(0);
}

void ClearSanctionLines() {
  TSancWork& w = SancWork();
  for (TSanctionRec& r : w.Lines) ClearSanctionRec(r);
  ClearPendingSanctionTotals();
  w.LinesChanged = false;
}

int LoadWorkSanctionLines() {
  ClearSanctionLines();
  const std::int32_t head = SancWorkBowler().Get(bowler::SanctionChainHead);
  if (head <= 0) return 0;
  return LoadBowlerSanctions(SancWork().Lines, kLastSlot, head);
}

std::string AssociationName(int assoc) {
  static const char* const kNames[] = {"", "ABC", "WIBC", "YABA", "NABA"};
  return ValidAssoc(assoc) ? kNames[assoc] : "";
}

std::int32_t ScheduleItemAmount(int assoc, int slot) {
  if (!ValidAssoc(assoc) || slot < 1 || slot > 7) return 0;
  const std::int32_t v = TreasuryFiles().SanctionFees.Get(sanction_fees::Amount(assoc, slot - 1));
  return slot >= 6 ? Negated(v) : v;
}

std::int32_t ScheduleTotal(int assoc) {
  return ValidAssoc(assoc) ? TreasuryFiles().SanctionFees.Get(sanction_fees::Amount(assoc, 7)) : 0;
}

bool AssociationEnabled(int assoc) {
  const TLeagueRules& r = Rules();
  switch (assoc) {
    case 1:
      return (r.Get(rules::LeagueFlags1) & 0x08) != 0;
    case 2:
      return (r.Get(rules::LeagueFlags1) & 0x10) != 0;
    case 3:
      return (r.Get(rules::LeagueFlags1) & 0x20) != 0;
    case 4:
      return (r.Get(rules::LeagueFlags6) & 0x01) != 0;
    default:
      return false;
  }
}

int FirstEnabledAssociation() {
  for (int a = 1; a <= 4; ++a)
    if (AssociationEnabled(a)) return a;
  return 0;
}

bool ChooseSanctionAssociation(int assoc) {
  TSancWork& w = SancWork();
  if (assoc < 1 || assoc > kNoAssociation) return false;
  const std::uint8_t sex = SancWorkBowler().Get(bowler::SexClass);
  if (assoc == 2 && sex != 2 && sex != 4) {
    ShowInfo("At this time, Men and Boys cannot be sanctioned in WIBC.");
    return false;
  }
  w.Assoc = assoc;
  w.Switches = {};
  return true;
}

std::int32_t ItemSwitchTotal() {
  const TSancWork& w = SancWork();
  const int a = w.Assoc;
  std::int64_t total = 0;
  if (w.Switches.National) total += ScheduleItemAmount(a, 1);
  if (w.Switches.State) total += ScheduleItemAmount(a, 2);
  if (w.Switches.Local) total += ScheduleItemAmount(a, 3);
  if (w.Switches.Sport) total += ScheduleItemAmount(a, 4);
  if (w.Switches.Senior) total += ScheduleItemAmount(a, 6);  // negative
  return Fit(total);
}

bool ItemActionsEnabled() {
  const TSancWork& w = SancWork();
  return ItemSwitchTotal() > 0 || w.Switches.Life || w.Switches.Senior;
}

void SetAllSwitches(bool on) {
  TItemSwitches& s = SancWork().Switches;
  const int a = SancWork().Assoc;
  s.National = on && ScheduleItemAmount(a, 1) > 0;
  s.State = on && ScheduleItemAmount(a, 2) > 0;
  s.Local = on && ScheduleItemAmount(a, 3) > 0;
  if ((Rules().Get(rules::LeagueFlags5) & kSportLeague) != 0)
    s.Sport = on && ScheduleItemAmount(a, 4) > 0;
}

void SetSportSwitch(bool on) {
  TItemSwitches& s = SancWork().Switches;
  s.Sport = on;
  if (on) s.National = true;
}

int SanctionLineCount() {
  for (int i = 0; i <= kLastSlot; ++i)
    if (BlankCode(Line(i))) return i;
  return kSanctionLineSlots;
}

int CountSanctionLines() {
  for (int i = 0; i <= kLastSlot; ++i)
    if (Line(i).Get(sanction::Num) == 0 && BlankCode(Line(i))) return i;
  return 0;
}

std::array<TSanctionRec, 11> BuildSanctionTemplates(int assoc, int type) {
  std::array<TSanctionRec, 11> t;
  const std::int32_t id = SancWorkBowler().Get(bowler::ID);
  const int week = Rules().Get(rules::CurrentWeek);
  const std::string name = AssociationName(assoc);
  const std::string prefix = type == kAddRefund        ? "Refund "
                             : type == kAddAlreadyPaid ? "Already Paid "
                                                       : "";
  const TSanctionFeeSchedule& fees = TreasuryFiles().SanctionFees;
  for (std::size_t e = 0; e < t.size(); ++e) {
    TSanctionRec& r = t[e];
    ClearSanctionRec(r);
    r.Set(sanction::BowlerID, id);
    r.Set(sanction::Assoc, static_cast<std::uint8_t>(assoc));
    r.Set(sanction::Date, TodayDay());
    r.Set(sanction::Week, static_cast<std::uint8_t>(std::clamp(week, 0, 255)));
    r.Set(sanction::WeekStart, WeekDateOf(week));
    if (type > kAddCharge) r.Set(sanction::ItemPaid, std::uint8_t{1});
    if (e > 7) continue;
    r.Set(sanction::Credit, static_cast<std::uint8_t>(type == kAddRefund ? 3 : 1));
    if (e == 0) {
      r.Set(sanction::Organ, std::uint8_t{5});
      const std::string life = assoc == 1 ? "Life Membership " : assoc == 2 ? "Permanent" : "";
      r.Set(sanction::Desc, Cut30((type == kAddRefund ? "Refund " : "") + life));
      continue;
    }
    static constexpr std::uint8_t kLevels[] = {0, 4, 3, 2, 0, 0, 0, 0};
    r.Set(sanction::Organ, kLevels[e]);
    const std::string column =
        ValidAssoc(assoc) ? fees.Get(sanction_fees::ColumnNames[e]) : std::string();
    r.Set(sanction::Desc, Cut30(prefix + name + " " + column));
    if (type == kAddCharge)
      r.Set(sanction::AmountDue, ScheduleItemAmount(assoc, static_cast<int>(e)));
  }
  const TItemSwitches& s = SancWork().Switches;
  if (s.Life && (assoc == 1 || assoc == 2)) t[0].Set(sanction::Code, assoc == 1 ? "Life" : "Perm");
  if (s.National) t[1].Set(sanction::Code, "Nat'l");
  if (s.State) t[2].Set(sanction::Code, "State");
  if (s.Local) t[3].Set(sanction::Code, "Local");
  if (s.Sport) t[4].Set(sanction::Code, "Sport");
  if (s.Senior) t[6].Set(sanction::Code, "Senior");
  return t;
}

int FindSameSanctionLine(const std::string& code, int assoc, int first, int last, bool allowZero) {
  int found = -1;
  std::int64_t due = 0;
  for (int i = std::max(0, first); i <= std::min(last, kLastSlot); ++i) {
    const TSanctionRec& r = Line(i);
    if (r.Get(sanction::Code) != code || r.Get(sanction::Assoc) != assoc) continue;
    found = i;
    due += r.Get(sanction::AmountDue);
  }
  if (found >= 0 && due == 0 && !allowZero) return -1;
  return found;
}

int FindAlreadyPaidLine(const std::string& code, int assoc, int last) {
  for (int i = 0; i <= std::min(last, kLastSlot); ++i) {
    const TSanctionRec& r = Line(i);
    if (r.Get(sanction::Code) == code && r.Get(sanction::Assoc) == assoc &&
        r.Get(sanction::AddType) == kAddAlreadyPaid)
      return i;
  }
  return -1;
}

int ApplySanctionItems(int type) {
  TSancWork& w = SancWork();
  const int a = w.Assoc;
  if (!ValidAssoc(a)) return 0;
  int n = SanctionLineCount();
  std::array<TSanctionRec, 11> t = BuildSanctionTemplates(a, type);
  int changes = 0;
  std::array<bool, 5> applied{};
  for (int e = 0; e <= 8; ++e) {
    TSanctionRec& tp = t[U(e)];
    const std::string code = tp.Get(sanction::Code);
    if (!IsNonBlank(code)) continue;
    if (e <= 4) applied[U(e)] = true;
    if (n > kLastSlot) continue;
    const int m = FindSameSanctionLine(code, a, 0, n, e == 0);
    tp.Set(sanction::AddType, static_cast<std::uint8_t>(type));
    tp.Set(sanction::Item, static_cast<std::uint8_t>(e));
    MarkChanged(tp);
    if (type == kAddCharge) {
      if (m >= 0) continue;
      Line(n++) = tp;
      Book(tp);
      ++changes;
    } else if (type == kAddRefund) {
      if (m >= 0) {
        TSanctionRec& old = Line(m);
        if (old.Get(sanction::AmountReceived) != 0) {
          tp.Set(sanction::AmountDue, Negated(old.Get(sanction::AmountDue)));
          tp.Set(sanction::AmountReceived, Negated(old.Get(sanction::AmountReceived)));
          old.Set(sanction::ItemPaid, std::uint8_t{1});
          MarkChanged(old);
          Line(n++) = tp;
          Book(tp);
        } else {
          DeleteLine(old);
          old.Set(sanction::AmountDue, Negated(old.Get(sanction::AmountDue)));
          old.Set(sanction::ItemPaid, std::uint8_t{1});
          Book(old);
        }
        ++changes;
      } else {
        const int p = FindAlreadyPaidLine(code, a, n);
        if (p < 0) continue;
        TSanctionRec& old = Line(p);
        DeleteLine(old);
        old.Set(sanction::AmountDue, Negated(old.Get(sanction::AmountDue)));
        old.Set(sanction::AmountReceived, Negated(old.Get(sanction::AmountReceived)));
        old.Set(sanction::ItemPaid, std::uint8_t{1});
        Book(old);
        ++changes;
      }
    } else if (type == kAddAlreadyPaid) {
      if (m < 0) {
        if (FindAlreadyPaidLine(code, a, n) >= 0) continue;
        Line(n++) = tp;
        Book(tp);
        ++changes;
      } else if (Line(m).Get(sanction::Num) > 0) {
        const TSanctionRec& old = Line(m);
        tp.Set(sanction::AmountReceived, Negated(old.Get(sanction::AmountReceived)));
        tp.Set(sanction::AmountDue, Negated(old.Get(sanction::AmountDue)));
        Line(n++) = tp;
        Book(tp);
        ++changes;
      } else {
        TSanctionRec& old = Line(m);
        if (old.Get(sanction::Desc) == tp.Get(sanction::Desc)) continue;
        Book(tp, &old);
        old = tp;
        ++changes;
      }
    }
  }
  if (type != kAddRefund) {
    TBowlerRec& b = SancWorkBowler();
    for (int e = 0; e <= 4; ++e) {
      if (!applied[U(e)]) continue;
      const int cls = e == 0   ? kClassLifetime
                      : e == 1 ? kClassNational
                      : e == 4 ? kClassSport
                               : kClassOtherAssoc;
      if (e == 0) SetFlag(b, bowler::AssociationSportFlags, LifeBit(a), true);
      if (cls == kClassSport) {
        SetMember(b, a, 1);
        SetFlag(b, bowler::AssociationSportFlags, SportBit(a), true);
        w.BowlerChanged = true;
      } else if (Member(b, a) == 0) {
        SetMember(b, a, 1);
        w.BowlerChanged = true;
        CountMember(a, cls);
      }
    }
  }
  UpdateMembershipFlags(a);
  if (changes > 0) w.LinesChanged = true;
  w.Switches = {};
  return changes;
}

void UpdateMembershipFlags(int assoc) {
  if (assoc < 1 || assoc > 3) return;
  TSancWork& w = SancWork();
  TBowlerRec& b = SancWorkBowler();
  SetFlag(b, bowler::AssociationSportFlags, LifeBit(assoc), false);
  SetFlag(b, bowler::PaidElsewhereFlags, OtherLeagueBit(assoc), false);
  SetFlag(b, bowler::PaidElsewhereFlags, OtherAssocBit(assoc), false);
  bool lifetime = false;
  std::array<std::int64_t, 6> amount{};
  std::array<bool, 6> has{};
  for (int i = 0; i <= kLastSlot; ++i) {
    const TSanctionRec& r = Line(i);
    if (!IsNonBlank(r.Get(sanction::Desc))) break;
    const std::uint8_t credit = r.Get(sanction::Credit);
    if (r.Get(sanction::Assoc) != assoc || (credit != 1 && credit != 3)) continue;
    const std::uint8_t level = r.Get(sanction::Organ);
    if (level == 5) {
      lifetime = credit == 1;
      continue;
    }
    if (level > 5) continue;
    const std::int32_t due = r.Get(sanction::AmountDue);
    amount[level] += due != 0 ? due : -std::int64_t{r.Get(sanction::AmountReceived)};
    has[level] = credit == 1;
  }
  std::int64_t total = 0;
  for (std::int64_t v : amount) total += v;
  std::uint8_t member = 0;
  if (lifetime) {
    SetFlag(b, bowler::AssociationSportFlags, LifeBit(assoc), true);
    member = 1;
  } else if (total == 0) {
    member = std::any_of(has.begin(), has.begin() + 5, [](bool h) { return h; }) ? 1 : 0;
    if (member) SetFlag(b, bowler::PaidElsewhereFlags, OtherLeagueBit(assoc), true);
  } else {
    member = 1;
    if (!has[4] || amount[4] == 0)
      SetFlag(b, bowler::PaidElsewhereFlags, OtherAssocBit(assoc), true);
  }
  if (Member(b, assoc) != member) w.BowlerChanged = true;
  SetMember(b, assoc, member);
}

int PaySanctionLines(int kind) {
  TSancWork& w = SancWork();
  std::int64_t sum = 0;
  int paid = 0;
  for (int i = 0; i <= kLastSlot; ++i) {
    TSanctionRec& r = Line(i);
    if (BlankCode(r)) break;
    if (r.Get(sanction::ItemPaid) != 0) continue;
    const TSanctionRec old = r;
    const std::int64_t rest =
        std::int64_t{r.Get(sanction::AmountDue)} - r.Get(sanction::AmountReceived);
    sum += rest;
    r.Set(sanction::AmountReceived, r.Get(sanction::AmountDue));
    r.Set(sanction::ItemPaid, std::uint8_t{1});
    r.Set(sanction::PayType, static_cast<std::uint8_t>(kind));
    MarkChanged(r);
    Book(r, &old);
    ++paid;
  }
  const int slot = SanctionLineCount();
  if (sum > 0 && slot <= kLastSlot) AddPaymentLine(kind, slot, Fit(sum));
  if (paid > 0) w.LinesChanged = true;
  return paid;
}

std::int32_t OpenSanctionAmount() {
  std::int64_t sum = 0;
  for (int i = 0; i <= kLastSlot; ++i) {
    const TSanctionRec& r = Line(i);
    if (BlankCode(r)) break;
    if (r.Get(sanction::ItemPaid) == 0)
      sum += std::int64_t{r.Get(sanction::AmountDue)} - r.Get(sanction::AmountReceived);
  }
  return Fit(sum);
}

int ApplyPartPayment(int kind, const std::string& amountText) {
  TSancWork& w = SancWork();
  std::int64_t amount = MoneyToCents(TrimText(amountText));
  if (amount <= 0) return 0;
  std::int64_t applied = 0;
  int changed = 0;
  for (int i = 0; i <= kLastSlot && amount > 0; ++i) {
    TSanctionRec& r = Line(i);
    if (BlankCode(r)) break;
    if (r.Get(sanction::ItemPaid) != 0) continue;
    const TSanctionRec old = r;
    const std::int64_t due = r.Get(sanction::AmountDue);
    const std::int64_t recd = r.Get(sanction::AmountReceived);
    const std::int64_t rest = recd <= 0 ? due : due - recd;
    const std::int64_t base = recd <= 0 ? 0 : recd;
    bool settled = false;
    std::int64_t money = 0;
    if (amount < rest) {
      money = amount;
      amount = 0;
    } else {
      money = rest;
      settled = true;
      amount -= rest;
    }
    r.Set(sanction::AmountReceived, Fit(base + money));
    applied += Fit(base + money) - recd;
    r.Set(sanction::ItemPaid, static_cast<std::uint8_t>(settled ? 1 : 0));
    r.Set(sanction::PayType, static_cast<std::uint8_t>(kind));
    MarkChanged(r);
    Book(r, &old);
    ++changed;
  }
  const int slot = SanctionLineCount();
  if (applied > 0 && slot <= kLastSlot) AddPaymentLine(kind, slot, Fit(applied));
  if (changed > 0) w.LinesChanged = true;
  return changed;
}

void AddPaymentLine(int kind, int slot, std::int32_t amount) {
  if (slot < 0 || slot > kLastSlot) return;
  static const char* const kDescs[] = {"", "Cash Payment", "Check", "Credit Card", "Other Payment"};
  const int week = Rules().Get(rules::CurrentWeek);
  TSanctionRec& r = Line(slot);
  const std::int32_t id = Line(0).Get(sanction::BowlerID);
  ClearSanctionRec(r);
  r.Set(sanction::BowlerID, id);
  r.Set(sanction::Code, "Paymnt");
  r.Set(sanction::Desc, kind >= 1 && kind <= 4 ? kDescs[kind] : kDescs[4]);
  r.Set(sanction::AmountReceived, amount);
  r.Set(sanction::Date, TodayDay());
  r.Set(sanction::Week, static_cast<std::uint8_t>(std::clamp(week, 0, 255)));
  r.Set(sanction::WeekStart, WeekDateOf(week));
  r.Set(sanction::Credit, std::uint8_t{2});
  r.Set(sanction::PayType, static_cast<std::uint8_t>(kind));
  r.Set(sanction::ItemPaid, std::uint8_t{1});
  MarkChanged(r);
}

TSanctionBalance SanctionLineBalance() {
  TSanctionBalance b;
  for (const TSanctionRec& r : SancWork().Lines) {
    const std::uint8_t credit = r.Get(sanction::Credit);
    if (r.Get(sanction::Code) == "DEL" || (credit != 1 && credit != 3)) continue;
    b.Due += r.Get(sanction::AmountDue);
    b.Received += r.Get(sanction::AmountReceived);
  }
  b.Balance = b.Received - b.Due;
  return b;
}

void CleanUpSanctionLines(int lineCount) {
  const int count = std::clamp(lineCount, 0, kLastSlot);
  for (int a = 1; a <= 4; ++a) {
    for (int item = 1; item <= 4; ++item) {
      const auto ofItem = [&](const TSanctionRec& r) {
        return r.Get(sanction::Assoc) == a && r.Get(sanction::Item) == item &&
               r.Get(sanction::Code) != "DEL" && r.Get(sanction::Credit) != 2;
      };
      int highest = 0, last = -1;
      for (int i = 0; i < count; ++i) {
        const TSanctionRec& r = Line(i);
        if (!ofItem(r)) continue;
        if (r.Get(sanction::AddType) >= highest) {
          highest = r.Get(sanction::AddType);
          last = i;
        }
      }
      if (highest != kAddRefund && highest != kAddAlreadyPaid) continue;
      for (int i = 0; i < count; ++i) {
        TSanctionRec& r = Line(i);
        if (!ofItem(r)) continue;
        if (highest == kAddAlreadyPaid && i == last) {
          r.Set(sanction::AmountDue, 0);
          r.Set(sanction::AmountReceived, 0);
          MarkChanged(r);
        } else {
          CleanUpDelete(r);
        }
      }
    }
  }
  std::int64_t payments = 0, charges = 0;
  for (int i = 0; i <= kLastSlot; ++i) {
    const TSanctionRec& r = Line(i);
    if (r.Get(sanction::Code) == "DEL") continue;
    if (r.Get(sanction::Credit) == 2) payments += r.Get(sanction::AmountReceived);
    if (r.Get(sanction::Credit) == 1) charges += r.Get(sanction::AmountDue);
  }
  if (payments - charges >= 1) TakeOffPayments(payments - charges);
  for (int i = 0; i <= kLastSlot; ++i) {
    TSanctionRec& r = Line(i);
    if (IsPaymentLine(r) && r.Get(sanction::AmountReceived) <= 0) DeleteLine(r);
  }
  SancWork().LinesChanged = true;
}

void StoreSanctionSummary() {
  TSancWork& w = SancWork();
  TBowlerRec& b = SancWorkBowler();
  const TBowlerRec before = b;
  for (int a = 1; a <= 3; ++a) {
    const TSanctionTotals& t = w.Pending[U(a)];
    const auto count = [&](int cls) { return t.Get(sanction_totals::Members[U(cls)]); };
    if ((a == 1 || a == 2) && count(kClassLifetime) > 0) {
      SetFlag(b, bowler::AssociationSportFlags, LifeBit(a), true);
    } else if (count(kClassOtherAssoc) > 0) {
      SetFlag(b, bowler::PaidElsewhereFlags, OtherAssocBit(a), true);
      SetFlag(b, bowler::PaidElsewhereFlags, OtherLeagueBit(a), false);
    } else if (count(kClassOtherLeague) > 0) {
      SetFlag(b, bowler::PaidElsewhereFlags, OtherLeagueBit(a), true);
      SetFlag(b, bowler::PaidElsewhereFlags, OtherAssocBit(a), false);
    } else if (count(kClassNational) > 0) {
      SetMember(b, a, 1);
    }
  }
  const TSanctionBalance bal = SanctionLineBalance();
  const std::int32_t due = Fit(bal.Due);
  const std::int32_t recd = Fit(bal.Received);
  b.Set(bowler::AccountLineFlag[1], static_cast<std::uint8_t>(due > 0 ? 1 : 0));
  b.Set(bowler::AccountLinePaid[1], recd);
  b.Set(bowler::AccountLineOwed[1], Fit(std::max<std::int64_t>(0, bal.Due - bal.Received)));
  b.Set(bowler::AccountLineDue[1], due);
  if (b.bytes != before.bytes) w.BowlerChanged = true;
  SumPayItems(b.Mutable(BytesAt{480, 11 * 16}), 10);
}

void SetMembershipBox(int assoc, TMemberBox box, bool on) {
  if (!ValidAssoc(assoc)) return;
  TBowlerRec& b = SancWorkBowler();
  switch (box) {
    case TMemberBox::Member:
      SetMember(b, assoc, on ? 1 : 0);
      if (!on) {
        SetFlag(b, bowler::AssociationSportFlags,
                static_cast<std::uint8_t>(SportBit(assoc) | LifeBit(assoc)), false);
        SetFlag(b, bowler::PaidElsewhereFlags,
                static_cast<std::uint8_t>(OtherLeagueBit(assoc) | OtherAssocBit(assoc)), false);
      }
      break;
    case TMemberBox::Life:
      SetFlag(b, bowler::AssociationSportFlags, LifeBit(assoc), on);
      if (on) SetMember(b, assoc, 1);
      break;
    case TMemberBox::Sport:
      SetFlag(b, bowler::AssociationSportFlags, SportBit(assoc), on);
      if (on) SetMember(b, assoc, 1);
      break;
    case TMemberBox::OtherLeague:
    case TMemberBox::OtherAssoc: {
      if (assoc == 4) break;  // NABA keeps no such bits
      const bool league = box == TMemberBox::OtherLeague;
      SetFlag(b, bowler::PaidElsewhereFlags, league ? OtherLeagueBit(assoc) : OtherAssocBit(assoc),
              on);
      if (on) {
        SetMember(b, assoc, 1);
        SetFlag(b, bowler::PaidElsewhereFlags,
                league ? OtherAssocBit(assoc) : OtherLeagueBit(assoc), false);
      }
      break;
    }
  }
  SancWork().BowlerChanged = true;
}

bool MembershipBox(const TBowlerRec& b, int assoc, TMemberBox box) {
  if (!ValidAssoc(assoc)) return false;
  switch (box) {
    case TMemberBox::Member:
      return Member(b, assoc) != 0;
    case TMemberBox::Life:
      return LifeBit(assoc) != 0 && (b.Get(bowler::AssociationSportFlags) & LifeBit(assoc)) != 0;
    case TMemberBox::Sport:
      return (b.Get(bowler::AssociationSportFlags) & SportBit(assoc)) != 0;
    case TMemberBox::OtherLeague:
      return (b.Get(bowler::PaidElsewhereFlags) & OtherLeagueBit(assoc)) != 0;
    case TMemberBox::OtherAssoc:
      return (b.Get(bowler::PaidElsewhereFlags) & OtherAssocBit(assoc)) != 0;
  }
  return false;
}

}  // namespace nrx
