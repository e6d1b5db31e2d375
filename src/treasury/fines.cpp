#include "treasury/fines.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "treasury/fee_entry.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

constexpr char kTab = '\t';

std::string Field(std::string_view line, int k) {
  std::size_t from = 0;
  for (int i = 0; i < k; ++i) {
    const std::size_t tab = line.find(kTab, from);
    if (tab == std::string_view::npos) return {};
    from = tab + 1;
  }
  return std::string(line.substr(from, line.find(kTab, from) - from));
}

bool OwnedBy(const TFineRec& f, const TFineOwner& owner) {
  return (f.Get(fine::OfTeam) != 0) == owner.Team && f.Get(fine::Who) == owner.Who;
}

std::size_t TeamSlot(const TFineOwner& owner) {
  return static_cast<std::size_t>(std::clamp<std::int32_t>(owner.Who - 1, 0, 199));
}

// The new head: the team's entry of the header table (written with the header), or the
// bowler's record and its line of the working set. 0, or -1 (reported by the writes).
int SetFineChainHead(const TFineOwner& owner, std::int32_t n) {
  if (owner.Team) {
    std::int32_t& head = Treasury().TeamFineHeads[TeamSlot(owner)];
    const std::int32_t was = head;
    head = n;
    if (WriteTreasuryHeader(OpenLeague().Files.Stem) == 0) return 0;
    head = was;
    return -1;
  }
  const auto id = static_cast<std::int16_t>(owner.Who);
  TBowlerRec b;
  if (owner.Who <= 0 || owner.Who > std::numeric_limits<std::int16_t>::max() ||
      read_any_bowler(id, b) != 0)
    return -1;
  b.Set(bowler::FineChainHead, n);
  if (WriteAnyBowler(id, b) != 0) return -1;
  // A copy of the bowler in a team side must not write the old head back later.
  for (int side = 1; side <= 2; ++side)
    for (TBowlerRec& slot : TeamSides()[side].Slots)
      if (slot.Get(bowler::ID) == id) slot.Set(bowler::FineChainHead, n);
  if (owner.Line > 0 && owner.Line < kFeeLines)
    WeeklyFeesSet().Work.Bowlers[static_cast<std::size_t>(owner.Line)].FineHead = n;
  return 0;
}

std::int32_t WeekDay(int week) {
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size())) return 0;
  return OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

std::int32_t Absolute(std::int64_t amount) {
  const std::int64_t a = amount < 0 ? -amount : amount;
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(a, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Follow(std::int32_t pending, std::int32_t old, std::int32_t v) {
  return pending == old ? v : static_cast<std::int32_t>(std::int64_t{pending} + v - old);
}

std::int32_t Plus(std::int32_t total, std::int64_t by) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(total + by, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

// What memory holds of the fine count and the heads, put back unless Done: a change of
// the files that is undone must not leave memory pointing at what it wrote.
class THeadsKept {
 public:
  explicit THeadsKept(const TFineOwner& owner)
      : owner_(owner), treasury_(Treasury()), head_(FineChainHead(owner)) {}
  ~THeadsKept() {
    if (done_) return;
    Treasury() = treasury_;
    if (!owner_.Team && owner_.Line > 0 && owner_.Line < kFeeLines)
      WeeklyFeesSet().Work.Bowlers[static_cast<std::size_t>(owner_.Line)].FineHead = head_;
  }
  THeadsKept(const THeadsKept&) = delete;
  THeadsKept& operator=(const THeadsKept&) = delete;
  void Done() { done_ = true; }

 private:
  TFineOwner owner_;
  TTreasuryState treasury_;
  std::int32_t head_;
  bool done_ = false;
};

// A new fine after the owner's last one; the fine, the link or head reaching it and the
// header's count are one change. The new number, or -1.
int AppendFine(const TFineOwner& owner, TFineRec& f, std::int32_t last) {
  THeadsKept kept(owner);
  TLeagueChange change;
  f.Set(fine::Previous, last > 0 ? last : -1);
  f.Set(fine::Number, 0);
  const int n = WriteFineRec(f, -1);
  if (n <= 0) return -1;
  if (last > 0) {
    TFineRec previous;
    ReadFineRec(previous, last);
    if (previous.Get(fine::Number) != last) return -1;
    previous.Set(fine::Next, n);
    if (WriteFineRec(previous, last) != last) return -1;
  } else if (SetFineChainHead(owner, n) != 0) {
    return -1;
  }
  if (change.Commit() != 0) return -1;
  kept.Done();
  return n;
}

}  // namespace

const std::array<const char*, kFineReasons>& FineReasons() {
  static const std::array<const char*, kFineReasons> reasons = {
      "Abuse of Bowling Alley Equipment",
      "Profanity",
      "Rowdiness",
      "Tardiness",
      "Bouncing Check",
      "Sandbagging",
      "Not Turning in Paper Work",
      "Fighting",
      "Being Annoying",
      "Failure to Observe Lane Courtesy",
      "Smoking",
      "Using Someone Else's Equipment",
      "Messy and Unsanitary",
      "Food and/or Drink on Scoring Console",
      "Baby Powder",
      "Delaying Game",
      "Getting Drunk",
      "Fashion Demerit",
      "Clothes with Forbidden Logo",
      "Wearing Hat",
      "Wearing Hat Backwards",
      "Not Wearing Team Shirt",
      "Inappropriate Attire",
      "Whinny and Annoying",
      "Other"};
  return reasons;
}

std::string FineReasonText(int reason) {
  const int k = reason < 0 || reason >= kFineReasons ? kFineReasons - 1 : reason;
  return FineReasons()[static_cast<std::size_t>(k)];
}

TFineOwner TeamFineOwner() {
  return {true, WeeklyFeesSet().Entry, 0};
}

TFineOwner BowlerFineOwner(int line) {
  if (line <= 0 || line >= kFeeLines) return {false, -1, 0};
  return {false, WeeklyFeesSet().Work.Bowlers[static_cast<std::size_t>(line)].BowlerID, line};
}

std::int32_t FineChainHead(const TFineOwner& owner) {
  if (owner.Team) return Treasury().TeamFineHeads[TeamSlot(owner)];
  if (owner.Line <= 0 || owner.Line >= kFeeLines) return 0;
  return WeeklyFeesSet().Work.Bowlers[static_cast<std::size_t>(owner.Line)].FineHead;
}

std::vector<std::string> FineListLines(const TFineOwner& owner) {
  std::vector<std::string> lines;
  std::int32_t n = owner.Team && owner.Who <= 0 ? 0 : FineChainHead(owner);
  while (n > 0) {
    TFineRec f;
    ReadFineRec(f, n);
    const std::string number = std::to_string(n);
    if (f.Get(fine::Number) != n) {
      lines.push_back(number + kTab + "Unable to fine record #" + number);
      break;
    }
    if (!OwnedBy(f, owner)) {
      lines.push_back(number + kTab + "Fine record #" + number + " doesn't match ID Number");
      break;
    }
    lines.push_back(
        number + kTab + std::to_string(lines.size() + 1) + kTab +
        std::to_string(f.Get(fine::Week)) + kTab + FormatShortDate(f.Get(fine::WeekDate)) + kTab +
        FineReasonText(f.Get(fine::Reason)) + kTab + CentsToMoney(f.Get(fine::Amount)) + kTab);
    const std::int32_t next = f.Get(fine::Next);
    if (next <= n) break;  // a link that does not grow would walk in a circle
    n = next;
  }
  if (lines.empty()) lines.push_back(std::string("0") + kTab + "No fines");
  return lines;
}

std::int32_t FineLineRecord(std::string_view line) {
  const std::string first = Field(line, 0);
  std::int32_t n = 0;
  std::from_chars(first.data(), first.data() + first.size(), n);
  return n;
}

bool IsFineLine(std::string_view line) {
  return std::count(line.begin(), line.end(), kTab) >= 3 && FineLineRecord(line) != 0;
}

bool SaveFine(const TFineOwner& owner, TFineRec& work, int reason, std::int64_t amount, int week,
              const std::vector<std::string>& lines) {
  const std::int32_t cents = Absolute(amount);
  const auto weekByte = static_cast<std::uint8_t>(std::clamp(week, 0, 255));
  const std::int32_t number = work.Get(fine::Number);
  if (number > 0) {  // a change of a stored fine
    const TFineRec old = work;
    work.Set(fine::Reason, static_cast<std::uint8_t>(std::clamp(reason, 0, 255)));
    work.Set(fine::Amount, cents);
    work.Set(fine::Week, weekByte);
    work.Set(fine::WeekDate, WeekDay(week));
    const int written = WriteFineRec(work, number);
    if (written > 0) {
      if (old.Get(fine::Week) != weekByte) {
        // The fine leaves its old week: its old amount goes with it.
        TFineRec gone = old;
        gone.Set(fine::Amount, 0);
        PostFineToMoneyRecords(gone, old.Get(fine::Amount), true);
        PostFineToMoneyRecords(work, 0, true);
      } else {
        PostFineToMoneyRecords(work, old.Get(fine::Amount), true);
      }
    }
    return written > 0;
  }
  ClearFineRec(work);
  work.Set(fine::OfTeam, std::uint8_t{owner.Team ? std::uint8_t{1} : std::uint8_t{0}});
  work.Set(fine::Who, owner.Who);
  work.Set(fine::Reason, static_cast<std::uint8_t>(std::clamp(reason, 0, 255)));
  work.Set(fine::Amount, cents);
  work.Set(fine::Week, weekByte);
  work.Set(fine::WeekDate, WeekDay(week));
  work.Set(fine::Next, -1);
  std::int32_t last = -1;
  if (!lines.empty() && lines.back().find(kTab) != std::string::npos)
    last = FineLineRecord(lines.back());
  if (last > 0) {
    TFineRec previous;
    ReadFineRec(previous, last);
    if (previous.Get(fine::Number) != last) {
      if (ShowDialog("Unable to fine previous fine record. DO YOU WANT THAT RECORD REMOVED?",
                     kKindSevereProblem, kBtnYes | kBtnNo) == kResultYes) {
        RemoveFineLine(owner, lines, static_cast<int>(lines.size()) - 1);
        return false;
      }
      ShowInfo("Unable to save the new fine record.");
      return true;
    }
  }
  const int n = AppendFine(owner, work, last);
  if (n > 0) PostFineToMoneyRecords(work, 0, true);
  return n > 0;
}

void RemoveFineLine(const TFineOwner& owner, const std::vector<std::string>& lines, int line) {
  if (line < 0 || line >= static_cast<int>(lines.size())) return;
  const std::int32_t number = FineLineRecord(lines[static_cast<std::size_t>(line)]);
  TFineRec f;
  ReadFineRec(f, number);
  std::int32_t next = -1;
  const bool ours = f.Get(fine::Number) == number && number > 0 && OwnedBy(f, owner);
  if (ours) next = f.Get(fine::Next);
  THeadsKept kept(owner);
  TLeagueChange change;
  std::int32_t predecessor = 0;
  if (line > 0) {
    predecessor = FineLineRecord(lines[static_cast<std::size_t>(line - 1)]);
    TFineRec p;
    ReadFineRec(p, predecessor);
    if (p.Get(fine::Number) != predecessor) return;
    p.Set(fine::Next, next);
    if (WriteFineRec(p, predecessor) != predecessor) return;
  } else if (SetFineChainHead(owner, next > 0 ? next : 0) != 0) {
    return;
  }
  if (next > 0) {
    TFineRec after;
    ReadFineRec(after, next);
    if (after.Get(fine::Number) != next) return;
    after.Set(fine::Previous, predecessor);
    if (WriteFineRec(after, next) != next) return;
  }
  if (change.Commit() != 0) return;
  kept.Done();
  if (ours) {
    TFineRec taken = f;
    taken.Set(fine::Amount, -f.Get(fine::Amount));
    PostFineToMoneyRecords(taken, 0, line > 0 || next > 0);
  }
}

void PostFineToMoneyRecords(const TFineRec& f, std::int32_t oldAmount, bool hasFines) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  const int week = f.Get(fine::Week);
  if (week < 1 || week >= kFeeWeeks) return;
  const std::int64_t by = std::int64_t{f.Get(fine::Amount)} - oldAmount;
  const std::uint8_t mark = hasFines ? 1 : 0;
  if (f.Get(fine::OfTeam) != 0) {
    if (f.Get(fine::Who) != S.Entry) return;  // another team's money is not loaded
    TTeamWeekMoney& m = W.TeamWeeks[static_cast<std::size_t>(week)];
    TTeamPayRec& P = W.TeamPays[static_cast<std::size_t>(week)];
    const std::int32_t total = Plus(m.FineLevied, by);
    if (P.Get(team_pay::Changed) != 0)
      P.Set(team_pay::FineLevied, Follow(P.Get(team_pay::FineLevied), m.FineLevied, total));
    else
      BuildTeamTransactionDelta(m, P, m.Due, m.Paid, m.TeamPayment, total, m.FinePaid);
    P.Set(team_pay::Changed, std::uint8_t{1});
    P.Set(team_pay::Fined, mark);
    m.Loaded = 1;
    m.Fined = mark;
    m.FineLevied = total;
    RollTeamWeeksForward(W, week);
  } else {
    int line = 0;
    for (int j = 1; j < kFeeLines && line == 0; ++j)
      if (W.Bowlers[static_cast<std::size_t>(j)].BowlerID == f.Get(fine::Who) &&
          f.Get(fine::Who) > 0)
        line = j;
    if (line == 0) return;
    TBowlerWeekMoney& R = W.Line(week, line);
    TBowlerPayRec& T = W.LinePay(week, line);
    const std::int32_t total = Plus(R.FineLevied, by);
    if (T.Changed != 0)
      T.Set(bowler_pay::FineLevied, Follow(T.Get(bowler_pay::FineLevied), R.FineLevied, total));
    else
      BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, total, R.FinePaid);
    T.Changed = 1;
    T.Set(bowler_pay::Fined, mark);
    R.Loaded = 1;
    R.Fined = mark;
    R.FineLevied = total;
    RollBowlerWeeksForward(W, line, week);
    SumTeamWeekFromLines(week);
  }
  S.MoneyChanged = true;
}

}  // namespace nrx
