#include "treasury/team_money.h"

#include <algorithm>
#include <span>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "treasury/checked_cents.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_entry.h"
#include "treasury/fee_grids.h"
#include "treasury/fee_rules.h"
#include "treasury/money_folds.h"
#include "treasury/sanction_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

constexpr int kRegular = 1;
constexpr int kVacant = 3;

TWeeklyFeesWork& Work() {
  return WeeklyFeesSet().Work;
}

TTeamWeekMoney& TeamWeek(int w) {
  return Work().TeamWeeks.at(static_cast<std::size_t>(w));
}

TTeamPayRec& TeamPay(int w) {
  return Work().TeamPays.at(static_cast<std::size_t>(w));
}

// Counts kept as bytes that a pending change may take below 0 (the posting reads them
// back as signed).
void Step(std::uint8_t& count, int by) {
  count = static_cast<std::uint8_t>(count + by);
}

// Discount code 5..9 as its count index 1..5; 0 for none.
std::size_t DiscountIndex(int code) {
  return code >= 5 && code <= 9 ? static_cast<std::size_t>(code - 4) : 0;
}

bool AutoFillOff(int week, int kind) {
  if (week < 0 || week >= kSummaryWeeks || kind < 0 || kind >= kFeeCodes) return false;
  return TreasuryFiles()
             .FeeCodesByWeek[static_cast<std::size_t>(week)][static_cast<std::size_t>(kind)]
             .Get(fee_code::NoAutoFill) != 0;
}

void NoteStored(std::array<std::int32_t, kFoldedNumbers>& folded, std::int32_t n) {
  for (std::int32_t& f : folded) {
    if (f == n) return;
    if (f <= 0) {
      f = n;
      return;
    }
  }
}

// A changed pending transaction into its file: rewritten in place when it is a stored
// one, appended when it is new or numbered above the stored count (a count that went
// back must not let it overwrite another). Its number is noted with the week. 0, or -1.
template <class Rec>
int Store(Rec& t, At<std::int32_t> number, At<std::int32_t> countField,
          int (*append)(Rec&, std::int32_t), int (*write)(const Rec&, std::int32_t),
          std::array<std::int32_t, kFoldedNumbers>& folded) {
  const std::int32_t n = t.Get(number);
  int stored = 0;
  if (n <= 0 || n > Treasury().Header.Get(countField)) {
    t.Set(number, 0);
    stored = append(t, 0);
  } else {
    stored = write(t, n);
  }
  if (stored <= 0) return -1;
  t.Set(number, stored);
  NoteStored(folded, stored);
  return 0;
}

// The pending transaction of a line after a change of its due and paid: the differences
// added when it was already changed, else built from the line.
void FollowDueAndPaid(TBowlerWeekMoney& R, TBowlerPayRec& T, std::int32_t due, std::int32_t paid) {
  if (T.Changed != 0) {
    T.Set(bowler_pay::FeeCode, R.FeeCode);
    T.Set(bowler_pay::FeeCodeIndex, static_cast<std::int8_t>(FindFeeCode(R.FeeCode)));
    T.Set(bowler_pay::Due, T.Get(bowler_pay::Due) + (due - R.Due));
    T.Set(bowler_pay::Paid, T.Get(bowler_pay::Paid) + (paid - R.Paid));
    T.Set(bowler_pay::PayMethod, R.PayMethod);
    T.Changed = BowlerPayHasAmounts(R, T) ? 1 : 0;
    if (T.Changed != 0 || R.Folded[0] > 0) R.Loaded = 1;
  } else {
    BuildBowlerTransactionDelta(R, T, due, paid, R.FineLevied, R.FinePaid);
    R.Loaded = 1;
  }
}

// A week's account line k (16 bytes) of a team or bowler record.
struct TAccountLine {
  bool Flag = false;
  std::int32_t Paid = 0, Owed = 0, Due = 0;
};

// The lines into the record and their total into line 0; false when a total would not
// fit.
template <class Rec>
bool PutLines(Rec& r, const std::array<TAccountLine, 11>& lines, const auto& flag, const auto& paid,
              const auto& owed, const auto& due) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const TAccountLine& a = lines[k];
    r.Set(flag[k], std::uint8_t{a.Flag ? std::uint8_t{1} : std::uint8_t{0}});
    r.Set(paid[k], a.Paid);
    r.Set(owed[k], a.Owed);
    r.Set(due[k], a.Due);
  }
  return SumPayItems(std::span<std::uint8_t>(r.bytes.data() + flag.off, sizeof(TAccountLines)), 10);
}

std::int32_t Owing(std::int64_t balance);

// The fines line of a team or bowler in the treasurer's week.
template <class W>
TAccountLine FinesLine(const W& wc) {
  return {wc.FinesLeviedToDate > 0, wc.FinesPaidToDate, Owing(wc.FineBalanceAfter),
          wc.FinesLeviedToDate};
}

std::int32_t Owing(std::int64_t balance) {
  return balance < 0 ? static_cast<std::int32_t>(std::min<std::int64_t>(-balance, INT32_MAX)) : 0;
}

// The account lines of a record (its 11 lines) as the bytes they are stored in.
template <class Rec>
TAccountLines LinesOf(const Rec& r, std::size_t off) {
  TAccountLines lines{};
  std::copy_n(r.bytes.begin() + static_cast<std::ptrdiff_t>(off), lines.size(), lines.begin());
  return lines;
}

// Saves the team's week records and its summary. -1 when a write failed.
int SaveTeamWeeks(int t, int C) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  TChecked c;
  std::int64_t due = 0, paid = 0;
  std::array<std::int64_t, 5> oneTimePaid{};
  for (int k = 0; k <= kFeeWeeks; ++k) {
    TTeamWeekMoney& m = TeamWeek(k);
    TTeamPayRec& P = TeamPay(k);
    if (k <= C) {
      due += m.Due;
      paid += m.Paid;
    }
    if (k <= C + 1)
      for (std::size_t j = 1; j <= 4; ++j) oneTimePaid[j] += m.OneTimePaid[j];
    // Every changed week is written, also one beyond the week after the treasurer's (a
    // fee spread over later weeks): a change is never dropped.
    if (m.Loaded == 0 || P.Get(team_pay::Changed) == 0) continue;
    P.Set(team_pay::Changed, std::uint8_t{0});
    if (Store(P, team_pay::Number, treasury::TeamTransactionCount, AppendTeamTransaction,
              WriteTeamTransaction, m.Folded) != 0)
      return -1;
    if (PostTeamPayment(W.Pending, m, P) != 0) return -1;
    ClearTeamTransaction(P);
    P.Set(team_pay::Changed, std::uint8_t{0});
  }
  if (C > 1) FirstOpenFeeWeek(C - 1);

  TTeamRec& team = TeamSides()[1].Team;
  const TTeamWeekMoney& wc = TeamWeek(C);
  TTeamRec summary = team;
  std::array<TAccountLine, 11> lines{};
  TAccountLine& fees = lines[2];
  fees.Flag = UpperCaseText(TrimText(team.Get(team::Name))) != "BYE";
  fees.Due = c.Fit(due);
  fees.Paid = c.Fit(paid);
  fees.Owed = FeesByTeamOnly() ? Owing(paid - due) : Owing(std::min(0, wc.Arrears));
  for (std::size_t j = 1; j <= 4; ++j) {
    TAccountLine& a = lines[j == 4 ? 6 : 2 + j];
    a.Flag = team.Get(team::AccountLineFlag[j == 4 ? 6 : 2 + j]) != 0;  // the "will pay" answer
    a.Due = wc.OneTimeDue[j];
    a.Paid = c.Fit(oneTimePaid[j]);
    a.Owed = Owing(wc.OneTimeBalance[j]);
  }
  lines[7] = FinesLine(wc);
  constexpr std::size_t off = team::AccountLineFlag.off;
  if (!c.ok || !PutLines(summary, lines, team::AccountLineFlag, team::AccountLinePaid,
                         team::AccountLineOwed, team::AccountLineDue))
    return RefuseOverflow("The team's money summary");
  if (S.ReportMode) {
    // The records keep describing the treasurer's own week.
    S.ReportTeamLines[t] = LinesOf(summary, off);
    return 0;
  }
  team = summary;
  if (WriteSideTeam(1, false) != 0) return -1;
  if (t >= 1 && t <= 200)
    Treasury().TeamTable[static_cast<std::size_t>(t - 1)] = static_cast<std::uint8_t>(C);
  return 0;
}

// Saves the bowler lines' pending transactions and summaries. -1 when a write failed.
int SaveBowlerLines(int t, int C) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  const TTreasuryHeader& h = Treasury().Header;
  const int L = h.Get(treasury::LastWeeksPrepaid);
  const bool lastWeeksFlagged = h.Get(treasury::LastWeeksOptional) != 0;
  for (int j = 0; j < kFeeLines; ++j) {
    tFinanceBowler& F = W.Bowlers[static_cast<std::size_t>(j)];
    if (F.Changed != 0 && W.Line(W.ShownWeek, j).Folded[0] > 0 &&
        RewriteBowlerTransactions(W, W.ShownWeek, j) != 0)
      return -1;
    TChecked c;
    std::int64_t due = 0, paid = 0, credit = 0;
    std::array<std::int64_t, 4> oneTimePaid{};
    for (int k = 0; k < kFeeWeeks; ++k) {
      TBowlerWeekMoney& R = W.Line(k, j);
      TBowlerPayRec& T = W.LinePay(k, j);
      if (k <= C) {
        due += R.Due;
        paid += R.Paid;
        credit += R.LastWeeksCredit;
      }
      if (k <= C + 1)
        for (std::size_t f = 1; f <= 3; ++f) oneTimePaid[f] += R.OneTimePaid[f];
      if (T.Changed == 0 || R.BowlerID < 1) continue;
      T.Changed = 0;
      T.Set(bowler_pay::BowlerID, R.BowlerID);
      if (Store(T, bowler_pay::Number, treasury::BowlerTransactionCount, AppendBowlerTransaction,
                WriteBowlerTransaction, R.Folded) != 0)
        return -1;
      if (PostBowlerPayment(W.Pending, R, T) != 0) return -1;
      ClearBowlerTransaction(T);
      T.Changed = 0;
    }
    const std::int16_t id = W.Line(1, j).BowlerID;
    if (j == 0 || id < 1) continue;
    TBowlerRec b;
    if (read_any_bowler(id, b) != 0) return -1;
    const int own = b.Get(bowler::TeamNumber);
    if (own != t && own != 0) continue;
    const TBowlerWeekMoney& wc = W.Line(C, j);
    const bool regular = IsRegularLetter(UpperCaseChar(wc.Status));
    std::array<TAccountLine, 11> lines{};
    for (std::size_t k = 0; k < lines.size(); ++k)  // line 1 belongs to the sanctions
      lines[k] = {b.Get(bowler::AccountLineFlag[k]) != 0, b.Get(bowler::AccountLinePaid[k]),
                  b.Get(bowler::AccountLineOwed[k]), b.Get(bowler::AccountLineDue[k])};
    TAccountLine& fees = lines[2];
    fees.Flag = regular;
    fees.Due = c.Fit(due);
    fees.Paid = c.Fit(paid + credit);
    fees.Owed = c.Fit(std::max<std::int64_t>(0, due - (paid + credit)));
    for (std::size_t f = 1; f <= 3; ++f) {
      const std::size_t slot = treasury::BowlerFeeSlot(static_cast<int>(f) - 1).off;
      const std::int32_t amount = h.Get(At<std::int32_t>{slot + fee_slot::Amount.off});
      const bool optional = h.Get(At<std::uint8_t>{slot + fee_slot::Optional.off}) != 0;
      TAccountLine& a = lines[2 + f];
      a.Flag = amount > 0 && ((regular && !optional) || F.PaysSpecialFee[f - 1] != 0);
      a.Due = wc.OneTimeApplies[f];
      a.Paid = c.Fit(oneTimePaid[f]);
      a.Owed = Owing(wc.OneTimeBalance[f]);
    }
    TAccountLine& last = lines[6];
    last.Flag = L > 0 && ((regular && !lastWeeksFlagged) || F.PaysLastWeeks != 0);
    last.Paid = wc.LastWeeksToDate;
    last.Owed = Owing(wc.LastWeeksShortfall);
    last.Due = wc.LastWeeksMovement;
    lines[7] = FinesLine(wc);
    b.Set(bowler::SeeMe, S.SeeSecretary[static_cast<std::size_t>(j)]);
    if (F.FineHead > 0) b.Set(bowler::FineChainHead, F.FineHead);
    constexpr std::size_t off = bowler::AccountLineFlag.off;
    if (!c.ok || !PutLines(b, lines, bowler::AccountLineFlag, bowler::AccountLinePaid,
                           bowler::AccountLineOwed, bowler::AccountLineDue))
      return RefuseOverflow("The bowler's money summary");
    if (S.ReportMode) {
      S.ReportBowlerLines[id] = LinesOf(b, off);
      continue;
    }
    if (WriteAnyBowler(id, b) != 0) return -1;
    for (int side = 1; side <= 2; ++side)  // a copy in a side must not write old lines back
      for (TBowlerRec& slot : TeamSides()[side].Slots)
        if (slot.Get(bowler::ID) == id) slot = b;
  }
  return 0;
}

// Step 9 of a load: the bowler ID list walked, each kept bowler a line with its
// transactions of this team.
void LoadBowlerLines(int t, int C) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  const TTeamWeekMoney& wc = TeamWeek(C);
  const std::int32_t count = Treasury().Header.Get(treasury::BowlerTransactionCount);
  std::array<std::int16_t, kFeeLines> kept{};
  int i = 0;
  for (const std::int16_t id : S.BowlerIDs) {
    if (id <= 0) break;
    if (i + 1 >= kFeeLines) break;
    TBowlerRec b;
    if (read_any_bowler(id, b) != 0) continue;
    bool line = false;
    for (std::int32_t n = b.Get(bowler::FeeChainHead); n >= 1 && n <= count;) {
      TBowlerPayRec tr;
      ReadBowlerTransaction(tr, n);
      if (tr.Get(bowler_pay::Number) != n || tr.Get(bowler_pay::BowlerID) != id) break;
      const int week = tr.Get(bowler_pay::Week);
      if (tr.Get(bowler_pay::TeamIndex) == t && week >= 0 && week < kFeeWeeks) {
        line = true;
        AccumulateBowlerTransaction(W.Line(week, i + 1), tr, t);
      }
      const std::int32_t next = tr.Get(bowler_pay::Next);
      if (next <= n) break;
      n = next;
    }
    if (!line) line = std::find(wc.BowlerIDs.begin(), wc.BowlerIDs.end(), id) != wc.BowlerIDs.end();
    if (!line) continue;
    ++i;
    kept[static_cast<std::size_t>(i - 1)] = id;
    TTeamSide& side = TeamSides()[1];
    const TBowlerRec work = side.Slots[0];
    side.Slots[0] = b;
    tFinanceBowler& F = W.Bowlers[static_cast<std::size_t>(i)];
    FillFinanceBowler(1, 0, id, F);
    side.Slots[0] = work;
    const int own = b.Get(bowler::TeamNumber);
    F.OnRoster = own == t ? 1 : 0;
    S.SeeSecretary[static_cast<std::size_t>(i)] = b.Get(bowler::SeeMe);
    if (F.SanctionHead > 0) {
      // The sanction fees the bowler paid, by the week they were paid in.
      std::array<std::int32_t, kFeeWeeks> paid{};
      AddBowlerSanctionsToTeamWeeks({}, paid, F.SanctionHead);
      for (int w = 0; w < kFeeWeeks; ++w)
        W.Line(w, i).SanctionPaid += paid[static_cast<std::size_t>(w)];
    }
    const char letter = b.Get(bowler::Status);
    for (int w = 0; w < kFeeWeeks; ++w) {
      TBowlerWeekMoney& R = W.Line(w, i);
      if (R.BowlerID == 0) R.BowlerID = id;
      if (w >= 1 && w <= C + 1 && R.Status == ' ') R.Status = letter == 0 ? ' ' : letter;
    }
  }
  S.BowlerIDs = kept;
}

// Step 10 of a load: every line has a week record of the treasurer's week; the weeks to
// the week after it carry the status, the discount and the fined flag on.
void CarryLineWeeks(int t, int C) {
  TWeeklyFeesWork& W = Work();
  for (int j = 1; j < kFeeLines; ++j) {
    const std::int16_t id = W.Line(1, j).BowlerID;
    if (id < 1) break;
    if (W.Line(C, j).Loaded == 0) {
      TBowlerPayRec empty;
      ClearBowlerTransaction(empty);
      empty.Set(bowler_pay::BowlerID, id);
      empty.Set(bowler_pay::Week, static_cast<std::uint16_t>(C));
      empty.Set(bowler_pay::TeamIndex, static_cast<std::uint8_t>(t));
      empty.Set(bowler_pay::Status, W.Line(C, j).Status);
      AccumulateBowlerTransaction(W.Line(C, j), empty, t);
    }
    for (int w = 0; w <= C + 1 && w < kFeeWeeks; ++w) {
      TBowlerWeekMoney& R = W.Line(w, j);
      if (R.BowlerID == 0) R.BowlerID = id;
      if (w >= 1) {
        const TBowlerWeekMoney& P = W.Line(w - 1, j);
        R.SanctionPaidToDate = P.SanctionPaidToDate + R.SanctionPaid;
        if (R.DiscountCode < 0 && P.DiscountCode >= 5) R.DiscountCode = P.DiscountCode;
        if (P.Fined != 0) R.Fined = 1;
      }
      R.Week = static_cast<std::uint16_t>(w);
      R.TeamIndex = static_cast<std::uint8_t>(t);
    }
  }
  for (int w = 1; w <= C + 1; ++w)
    if (TeamWeek(w - 1).Fined != 0) TeamWeek(w).Fined = 1;
}

void MergeRosterIds(const TTeamWeekMoney& m) {
  auto& ids = WeeklyFeesSet().BowlerIDs;
  for (const std::int16_t id : m.BowlerIDs) {
    if (id <= 0) continue;
    auto end = std::find_if(ids.begin(), ids.end(), [](std::int16_t v) { return v <= 0; });
    if (std::find(ids.begin(), end, id) != end || end == ids.end() - 1) continue;
    *end = id;
  }
}

// The team's bowlers of weeks 1..last in roster order: every week's roster snapshot
// names the bowlers of its line-up, substitutes too.
void GatherBowlerIds(int last) {
  for (int w = 1; w <= last && w < kFeeWeeks; ++w) MergeRosterIds(TeamWeek(w));
}

// The work before a save, put back when the save fails. Kept from one save to the next,
// so that taking it copies into storage already there: a close saves every team.
TWeeklyFeesWork& WorkBeforeSave() {
  static TWeeklyFeesWork work;
  return work;
}

}  // namespace

int BuildReportTeamOrder(int week) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  S.Teams.clear();
  week = std::clamp(week, 1, kFeeWeeks - 1);
  std::array<int, kHighestTeamNumber + 1> first{}, last{};
  int met = 0;
  for (int w = 1; w <= week; ++w)
    for (int place = 1; place <= kHighestTeamNumber; ++place) {
      const int rec = TeamAtOrderPosition(place, w);
      if (rec == 0 && place > 1) break;  // beyond the week's team count
      if (rec < 1 || rec > kHighestTeamNumber) continue;
      const auto r = static_cast<std::size_t>(rec);
      if (first[r] == 0) {
        first[r] = w;
        ++met;
      }
      last[r] = w;
    }
  std::array<bool, kHighestTeamNumber + 1> listed{};
  const int teams = std::clamp<int>(OpenLeague().Rules.Get(rules::NumTeams), 0, kHighestTeamNumber);
  for (int n = 1; n <= teams; ++n) {
    TFeeTeamEntry e;
    e.Number = n;
    e.Record = TeamRecordNumber(n, kOutOfRangeTeamRecord);
    e.Name = OpenLeague().TeamNames[static_cast<std::size_t>(n)];
    if (e.Record >= 1 && e.Record <= kHighestTeamNumber) {
      const auto r = static_cast<std::size_t>(e.Record);
      e.FirstWeek = first[r];
      e.LastWeek = last[r];
      listed[r] = true;
    }
    S.Teams.push_back(e);
  }
  // Teams met in earlier weeks but no longer in the order follow, by record.
  for (int rec = 1; rec <= kHighestTeamNumber; ++rec) {
    const auto r = static_cast<std::size_t>(rec);
    if (first[r] == 0 || listed[r]) continue;
    TFeeTeamEntry e;
    e.Number = TeamOrderIndex(rec, last[r]);
    e.Record = rec;
    e.Name = TeamNameAtRecord(rec);
    e.FirstWeek = first[r];
    e.LastWeek = last[r];
    e.Old = true;
    S.Teams.push_back(e);
  }
  return met;
}

void SyncTeamRosterWeek(int week, int rec, int t) {
  (void)rec;  // the team record is the one read into side 1
  if (week < 0 || week >= kFeeWeeks) return;
  const TTeamRec& team = TeamSides()[1].Team;
  const int gamesPerWeek = std::clamp<int>(OpenLeague().Rules.Get(rules::GamesPerWeek), 0, 7);
  std::array<std::int16_t, 12> ids{};
  std::array<char, 12> status{};
  std::array<std::uint8_t, 12> bowled{};
  for (int s = 1; s <= 12; ++s) {
    const auto k = static_cast<std::size_t>(s - 1);
    ids[k] = team.Get(team::RosterID[s]);
    status[k] = team.Get(team::RosterLetter[s]);
    if (status[k] == 0) status[k] = ' ';
    TBowlerRec b;
    if (ids[k] > 0 && read_any_bowler(ids[k], b) == 0)
      bowled[k] = b.Get(bowler::RunningGames[static_cast<std::size_t>(gamesPerWeek)]) >
                          b.Get(bowler::RunningGames[0])
                      ? 1
                      : 0;
  }
  TTeamWeekMoney& m = TeamWeek(week);
  TTeamPayRec& P = TeamPay(week);
  auto snapshot = [&](TTeamPayRec& p) {
    p.Set(team_pay::TeamNumber, static_cast<std::uint16_t>(t));
    p.Set(team_pay::Week, static_cast<std::uint8_t>(week));
    for (std::size_t k = 0; k < 12; ++k) {
      p.Set(team_pay::BowlerIDs[k], ids[k]);
      p.Set(team_pay::Status[k], status[k]);
      p.Set(team_pay::Bowled[k], bowled[k]);
    }
    p.Set(team_pay::Changed, std::uint8_t{1});
  };
  if (m.Loaded != 0) {
    m.Bowled = bowled;
    if (m.BowlerIDs == ids && m.Status == status) return;
    TTeamPayRec roster;
    ClearTeamTransaction(roster);
    snapshot(roster);
    roster.Set(team_pay::Date, static_cast<double>(TodayDay()));
    AccumulateTeamTransaction(m, roster, t);
    if (P.Get(team_pay::Changed) == 0)
      BuildTeamTransactionDelta(m, P, m.Due, m.Paid, m.TeamPayment, m.FineLevied, m.FinePaid);
    snapshot(P);
    m.BowlerIDs = ids;
    m.Status = status;
    m.Loaded = 1;
    return;
  }
  m.BowlerIDs = ids;
  m.Status = status;
  m.Bowled = bowled;
  m.Loaded = 1;
  BuildTeamTransactionDelta(m, P, m.Due, m.Paid, m.TeamPayment, m.FineLevied, m.FinePaid);
  snapshot(P);
}

int LoadTeamMoney(int t, int rec) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  const int shown = W.ShownWeek;
  const TWeekFeesLine pending = W.Pending;
  // Every week's records start as one cleared record, the clock read once; emptied in
  // place, a load writes again only the lines the last one filled.
  TTeamPayRec clearedTeam;
  ClearTeamTransaction(clearedTeam);
  clearedTeam.Set(team_pay::Changed, std::uint8_t{0});
  TBowlerPayRec clearedLine;
  ClearBowlerTransaction(clearedLine);
  clearedLine.Changed = 0;
  EmptyFeesWork(W, clearedTeam, clearedLine);
  W.Pending = pending;  // the journal line gathers every team's payments of its week
  W.ShownWeek = shown;
  W.Team = t;
  S.UndoShown = false;
  S.LineTable.fill(-1);
  S.RowCount = 0;
  S.BowlerIDs.fill(0);
  S.SeeSecretary.fill(0);
  // By its record: a team that left the league may share its old number with a team of
  // the current order.
  if (ReadTeamAtRecord(1, rec, t) != 0) return -1;
  S.TeamRecord = rec;
  const int C = FeeTreasurerWeek();
  int last = FoldTeamTransactions(W.TeamWeeks, kFeeWeeks, t, -1, false);
  last = std::clamp(std::max(last, C), 0, kFeeWeeks - 1);
  for (int w = 0; w <= kFeeWeeks; ++w) {
    TeamWeek(w).Week = static_cast<std::uint8_t>(w);
    TeamWeek(w).TeamNumber = static_cast<std::uint16_t>(t);
  }
  SyncTeamRosterWeek(C, rec, t);
  if (TeamWeek(C + 1).Loaded == 0) CopyTeamWeekForward(TeamWeek(C), TeamWeek(C + 1));
  RollTeamWeeksForward(W, 1);
  if (!FeesByTeamOnly()) {
    GatherBowlerIds(last);
    LoadBowlerLines(t, C);
    CarryLineWeeks(t, C);
    RecomputeTeamWeeksFrom(W, 1);
    AssignBowlerLines();
    S.RowCount = OrderBowlerLines();
    for (int w = 1; w <= C; ++w)
      if (TeamWeek(w).Paid != W.WeekTotals[static_cast<std::size_t>(w)].Paid)
        SumTeamWeekFromLines(w);
  }
  S.BowlerTopLine = 0;
  // The active cell on a cell that may be entered.
  if (FeesByTeamOnly()) {
    S.TeamCol = S.OtherFees ? 16 : 4;
    S.TeamRow = std::max(1, shown - S.TeamTopWeek + 1);
  } else if (IsBowlerCellReadOnly(S.BowlerRow, S.BowlerCol)) {
    S.BowlerRow = 1;
    S.BowlerCol =
        S.OtherFees || S.SummaryView || IsBowlerCellReadOnly(1, kColCode) ? kColDiscount : kColCode;
  }
  return 0;
}

void AssignBowlerLines() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  const int weeks = std::min<int>(Treasury().Header.Get(treasury::HighestNumWeeks), kFeeWeeks - 1);
  S.LineTable.fill(-1);
  std::vector<int> waiting;
  int highest = 0;
  for (int j = 1; j < kFeeLines; ++j) {
    int number = W.Line(1, j).LineNumber;
    if (number == 0 || number > 99) {
      number = 0;
      for (int w = 2; w <= weeks; ++w) {
        const int n = W.Line(w, j).LineNumber;
        if (n >= 1 && n <= 98) {
          number = n;
          break;
        }
      }
    }
    if (number == 0) {
      if (W.Bowlers[static_cast<std::size_t>(j)].BowlerID < 1 && W.Line(1, j).BowlerID < 1) break;
      waiting.push_back(j);
      continue;
    }
    std::int16_t& row = S.LineTable[static_cast<std::size_t>(number)];
    if (row >= 0) {
      // The line changed last keeps the row.
      if (W.Line(1, j).Date > W.Line(1, row).Date) {
        waiting.push_back(row);
        row = static_cast<std::int16_t>(j);
      } else {
        waiting.push_back(j);
      }
    } else {
      row = static_cast<std::int16_t>(j);
    }
    highest = std::max(highest, number);
  }
  for (const int j : waiting) {
    if (highest + 1 >= kFeeLines) break;
    S.LineTable[static_cast<std::size_t>(++highest)] = static_cast<std::int16_t>(j);
  }
}

int OrderBowlerLines() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  TWeeklyFeesWork& W = S.Work;
  const int C = FeeTreasurerWeek();
  auto used = [&](int r) { return S.LineTable[static_cast<std::size_t>(r)] >= 0; };
  auto letter = [&](int r) { return W.Line(C, S.LineTable[static_cast<std::size_t>(r)]).Status; };
  for (int r = 0; r < kFeeLines; ++r) {
    if (!used(r) || letter(r) == ' ') continue;
    for (int q = r + 1; q < kFeeLines; ++q)
      if (used(q) && letter(q) == ' ') {
        std::swap(S.LineTable[static_cast<std::size_t>(r)],
                  S.LineTable[static_cast<std::size_t>(q)]);
        break;
      }
  }
  std::array<std::int16_t, kFeeLines> packed;
  packed.fill(-1);
  int rows = 0;
  for (int r = 0; r < kFeeLines; ++r)
    if (used(r) && rows + 1 < kFeeLines)
      packed[static_cast<std::size_t>(++rows)] = S.LineTable[static_cast<std::size_t>(r)];
  S.LineTable = packed;
  for (int r = 1; r <= rows; ++r) {
    const int line = S.LineTable[static_cast<std::size_t>(r)];
    if (W.Line(1, line).LineNumber != r) RenumberBowlerLine(W, line, r);
    TBowlerPayRec& T = W.LinePay(1, line);
    if (T.Get(bowler_pay::LineNumber) == 0)
      T.Set(bowler_pay::LineNumber, static_cast<std::uint8_t>(r));
  }
  return rows;
}

int SaveTeamMoney(bool keepWork) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  const int t = TeamWeek(1).TeamNumber;
  if (t == 0) return 0;
  const int C = FeeTreasurerWeek();
  TLeagueChange change;
  const TTreasuryState treasury = Treasury();
  TWeeklyFeesWork& work = WorkBeforeSave();
  if (keepWork) work = S.Work;
  auto fail = [&] {
    // Memory as the files are: the change is undone.
    Treasury() = treasury;
    if (keepWork) S.Work = work;
    return -1;
  };
  if (SaveTeamWeeks(t, C) != 0) return fail();
  if (!FeesByTeamOnly() && SaveBowlerLines(t, C) != 0) return fail();
  if (WriteTreasuryHeader(OpenLeague().Files.Stem) != 0) return fail();
  for (tFinanceBowler& F : S.Work.Bowlers) F.Changed = 0;
  return change.Commit() == 0 ? 0 : fail();
}

int ReloadTeamAt(int entry) {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (entry < 1 || entry > static_cast<int>(S.Teams.size())) return -1;
  const TFeeTeamEntry& e = S.Teams[static_cast<std::size_t>(entry - 1)];
  if (e.Number == 0 || e.Record == 0) return -1;
  if (!S.Busy && SaveTeamMoney() != 0) return -1;
  S.Entry = entry;
  return LoadTeamMoney(e.Number, e.Record);
}

int RecomputeTeamWeek(int entry) {
  return ReloadTeamAt(entry);
}

void ChargeBowlersRegularFee(int w) {
  if (w < 1 || w >= kFeeWeeks) return;
  TWeeklyFeesWork& W = Work();
  const TTeamWeekMoney& m = TeamWeek(w);
  const int perTeam = std::clamp<int>(OpenLeague().Rules.Get(rules::BowlersPerTeam), 0, 12);
  std::vector<std::int16_t> ids;
  for (std::size_t s = 0; s < 12; ++s)
    if (m.Bowled[s] != 0 && m.BowlerIDs[s] > 0) ids.push_back(m.BowlerIDs[s]);
  if (ids.empty())
    for (std::size_t s = 0; s < static_cast<std::size_t>(perTeam); ++s)
      if (m.BowlerIDs[s] > 0) ids.push_back(m.BowlerIDs[s]);
  if (ids.empty())
    for (int j = 1; j <= perTeam; ++j)
      if (W.Line(w, j).BowlerID > 0) ids.push_back(W.Line(w, j).BowlerID);
  for (const std::int16_t id : ids) {
    int line = 0;
    for (int j = 1; j < kFeeLines && line == 0; ++j)
      if (W.Line(w, j).BowlerID == id) line = j;
    if (line == 0) continue;
    TBowlerWeekMoney& R = W.Line(w, line);
    if (!IsBlank(R.FeeCode)) continue;
    const std::int32_t due = GetFeeAmount(w, kRegular, R.DiscountCode);
    if (const std::size_t d = DiscountIndex(R.DiscountCode); d > 0) Step(R.DiscountCount[d], 1);
    // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    R.FeeCode = "R";
    Step(R.FeeKindCount[kRegular], 1);
    R.PayMethod = "C";
    NRX_GCC12_STRING_COPY_END;
    std::int32_t paid = std::max<std::int32_t>(0, due - R.PreviousBalance);
    if (AutoFillOff(w, kRegular)) paid = 0;
    FollowDueAndPaid(R, W.LinePay(w, line), due, paid);
    R.Due = due;
    R.Paid = paid;
    RollBowlerWeeksForward(W, line, w);
  }
}

void SetBowlerFeeCode(int w, int line, int kind, const std::string& code) {
  if (w < 1 || w >= kFeeWeeks || line < 1 || line >= kFeeLines) return;
  TWeeklyFeesWork& W = Work();
  TBowlerWeekMoney& R = W.Line(w, line);
  TBowlerPayRec& T = W.LinePay(w, line);
  const bool blank = IsBlank(code);
  std::int32_t due = 0, paid = 0;
  if (blank) {
    paid = T.Get(bowler_pay::Paid) - T.Get(bowler_pay::Due);
  } else {
    due = GetFeeAmount(w, kind, R.DiscountCode);
    paid = due - R.PreviousBalance;
    if (kind == kVacant && w <= OpenLeague().Rules.Get(rules::VacancyGraceWeeks)) {
      due = 0;
      paid = -R.PreviousBalance;
    }
    if (AutoFillOff(w, kind)) paid = 0;
  }
  paid = std::max(paid, 0);
  const std::size_t d = DiscountIndex(R.DiscountCode);
  if (!IsBlank(R.FeeCode)) {
    const int old = FindFeeCode(R.FeeCode);
    if (old >= 1 && old <= 4) {
      Step(R.FeeKindCount[static_cast<std::size_t>(old)], -1);
      if (blank && static_cast<std::int8_t>(R.FeeKindCount[static_cast<std::size_t>(old)]) < 1 &&
          d > 0)
        Step(R.DiscountCount[d], -1);
    }
  } else if (!blank && d > 0) {
    Step(R.DiscountCount[d], 1);
  }
  R.FeeCode = blank ? "" : UpperCaseText(TrimText(code)).substr(0, 1);
  if (kind >= 1 && kind <= 4 && !blank) Step(R.FeeKindCount[static_cast<std::size_t>(kind)], 1);
  // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  R.PayMethod = paid > 0 ? "C" : "";
  NRX_GCC12_STRING_COPY_END;
  FollowDueAndPaid(R, T, due, paid);
  R.Due = due;
  R.Paid = paid;
  RollBowlerWeeksForward(W, line, W.ShownWeek > 0 ? W.ShownWeek : w);
}

bool MoveBowlerUp() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (ValidateBowlerCell() != 0) return false;
  const int r = S.BowlerTopLine + S.BowlerRow;
  if (r <= 1 || r > S.RowCount) return false;
  const int a = S.LineTable[static_cast<std::size_t>(r)],
            b = S.LineTable[static_cast<std::size_t>(r - 1)];
  if (RenumberBowlerLine(S.Work, a, r - 1) != 0 || RenumberBowlerLine(S.Work, b, r) != 0)
    return false;
  std::swap(S.LineTable[static_cast<std::size_t>(r)], S.LineTable[static_cast<std::size_t>(r - 1)]);
  if (S.BowlerRow == 1)
    --S.BowlerTopLine;
  else
    --S.BowlerRow;
  return true;
}

bool MoveBowlerDown() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (ValidateBowlerCell() != 0) return false;
  const int r = S.BowlerTopLine + S.BowlerRow;
  if (r < 1 || r + 1 > S.RowCount || S.LineTable[static_cast<std::size_t>(r + 1)] < 0) return false;
  const int a = S.LineTable[static_cast<std::size_t>(r)],
            b = S.LineTable[static_cast<std::size_t>(r + 1)];
  if (RenumberBowlerLine(S.Work, a, r + 1) != 0 || RenumberBowlerLine(S.Work, b, r) != 0)
    return false;
  std::swap(S.LineTable[static_cast<std::size_t>(r)], S.LineTable[static_cast<std::size_t>(r + 1)]);
  if (S.BowlerRow >= S.Layout.BowlerLines)
    ++S.BowlerTopLine;
  else
    ++S.BowlerRow;
  return true;
}

bool ToggleSeeSecretary() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  if (!ValidateFeeGrids()) return false;
  const int line = LineOfRow(S.BowlerRow);
  if (line < 1) return false;
  std::uint8_t& flag = S.SeeSecretary[static_cast<std::size_t>(line)];
  flag = flag != 0 ? 0 : 1;
  // The bowler's summary carries the notice: the line is saved with the team.
  S.Work.Bowlers[static_cast<std::size_t>(line)].Changed = 1;
  return true;
}

int UndoTeamMoney() {
  TWeeklyFeesSet& S = WeeklyFeesSet();
  const int t = S.Work.Team;
  if (t == 0) return 0;
  const int rc = LoadTeamMoney(t, S.TeamRecord);
  S.BowlerEditPending = false;
  S.TeamEditPending = false;
  return rc;
}

}  // namespace nrx
