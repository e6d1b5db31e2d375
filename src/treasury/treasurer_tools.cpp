#include "treasury/treasurer_tools.h"

#include <algorithm>

#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "treasury/journal.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/week_money.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

namespace {

// Every team record and every bowler of the league changed by `team` and `bowler`, in
// the files and in the team sides, as one change. 0, or -1 (memory as it was).
template <class TeamFn, class BowlerFn>
int ChangeEveryOwner(TLeagueChange& change, TeamFn team, BowlerFn bowler) {
  const TTeamSide side1 = TeamSides()[1];
  const int teams = OpenLeague().Rules.Get(rules::NumTeams);
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeam(1, t) != 0) return -1;
    team(TeamSides()[1].Team);
    if (WriteSideTeam(1, false) != 0) return -1;
  }
  TeamSides()[1] = side1;
  for (int side = 1; side <= 2; ++side) {
    if (TeamSides()[side].Team.Get(team::TeamNumber) >= 1) team(TeamSides()[side].Team);
    for (TBowlerRec& slot : TeamSides()[side].Slots)
      if (slot.Get(bowler::ID) > 0) bowler(slot);
  }
  const int last = OpenLeague().Rules.Get(rules::NextBowlerID) - 1;
  TBowlerRec b;
  for (std::int16_t id = 1; id <= last; ++id) {
    if (read_any_bowler(id, b) != 0) return -1;
    if (b.Get(bowler::ID) != id) continue;  // a record never written
    bowler(b);
    if (WriteAnyBowler(id, b) != 0) return -1;
  }
  return change.Commit();
}

}  // namespace

int ClearAllPaymentRecords(bool screenShown) {
  const TTreasuryState saved = Treasury();
  TLeagueChange change;
  TTreasuryHeader& h = Treasury().Header;
  h.Set(treasury::TeamTransactionCount, 0);
  h.Set(treasury::BowlerTransactionCount, 0);
  if (WriteTreasuryHeader(OpenLeague().Files.Stem) != 0 ||
      ChangeEveryOwner(
          change, [](TTeamRec& t) { t.Set(team::FeeChainHead, 0); },
          [](TBowlerRec& b) { b.Set(bowler::FeeChainHead, 0); }) != 0) {
    Treasury() = saved;
    return -1;
  }
  TWeeklyFeesWork& W = WeeklyFeesSet().Work;
  for (tFinanceBowler& F : W.Bowlers) F.FeeHead = 0;
  if (!screenShown) return 0;
  for (int w = 0; w < kFeeWeeks; ++w) {
    ClearTeamTransaction(W.TeamPays[static_cast<std::size_t>(w)]);
    ClearTeamWeekMoney(W.TeamWeeks[static_cast<std::size_t>(w)]);
    for (int j = 0; j < kFeeLines; ++j) {
      ClearBowlerTransaction(W.LinePay(w, j));
      ClearFinanceBowler(W.Line(w, j));
    }
    ClearFinanceBowler(W.WeekTotals[static_cast<std::size_t>(w)]);
  }
  return 0;
}

int ClearAllLeagueFunds() {
  TTreasuryFiles& files = TreasuryFiles();
  const TTreasuryState saved = Treasury();
  const auto savedSummaries = files.Summary;
  std::array<std::int32_t, kLineItems> budget{};
  for (std::size_t i = 0; i < budget.size(); ++i)
    budget[i] = files.Summary[0].Get(summary::Budget[i]);
  for (TMoneySummaryRec& week : files.Summary) {
    ClearWeeklySummary(week);
    week.Set(summary::ChangedFlag, std::uint8_t{1});
  }
  TTreasuryHeader& h = Treasury().Header;
  for (std::size_t w = 0; w < treasury::WeekComplete.count; ++w)
    h.Set(treasury::WeekComplete[w], std::uint8_t{0});
  for (std::size_t w = 0; w < treasury::WeekDone.count; ++w)
    h.Set(treasury::WeekDone[w], std::uint8_t{0});
  for (auto& row : Treasury().BowlersCharged) row.fill(0);
  for (std::size_t i = 0; i < budget.size(); ++i)
    files.Summary[0].Set(summary::Budget[i], budget[i]);
  TLeagueChange change;
  auto fail = [&] {
    Treasury() = saved;
    files.Summary = savedSummaries;
    return -1;
  };
  if (SaveWeeklySummaries() != 0) return fail();
  ClearJournalRec(WeeklyFeesSet().Work.Pending.Line);
  ClearJournalRec(WeeklyFeesSet().SelectedLine);
  h.Set(treasury::JournalCount, 0);
  h.Set(treasury::FineCount, 0);
  h.Set(treasury::LeagueStartStamp, 0.0);
  // With the fine count 0 the fines written next reuse the old numbers: no head may
  // still point at them.
  Treasury().TeamFineHeads.fill(0);
  if (WriteTreasuryHeader(OpenLeague().Files.Stem) != 0 ||
      ChangeEveryOwner(
          change, [](TTeamRec&) {}, [](TBowlerRec& b) { b.Set(bowler::FineChainHead, 0); }) != 0)
    return fail();
  for (tFinanceBowler& F : WeeklyFeesSet().Work.Bowlers) F.FineHead = 0;
  return 0;
}

int ForgetBowlerPayments(int line, void (*hide)(int bowlerId)) {
  if (line <= 0 || line >= kFeeLines) return 1;
  TWeeklyFeesWork& W = WeeklyFeesSet().Work;
  tFinanceBowler& F = W.Bowlers[static_cast<std::size_t>(line)];
  if (F.BowlerID <= 0 || F.FeeHead <= 0 || F.BowlerID > 0x7FFF) return 1;
  const auto id = static_cast<std::int16_t>(F.BowlerID);
  hide(id);
  TBowlerRec b;
  if (read_any_bowler(id, b) != 0) return -1;
  b.Set(bowler::FeeChainHead, 0);
  if (WriteAnyBowler(id, b) != 0) return -1;
  for (int side = 1; side <= 2; ++side)
    for (TBowlerRec& slot : TeamSides()[side].Slots)
      if (slot.Get(bowler::ID) == id) slot.Set(bowler::FeeChainHead, 0);
  F.FeeHead = 0;
  for (int w = 1; w < kFeeWeeks; ++w) {
    ClearBowlerTransaction(W.LinePay(w, line));
    ClearFinanceBowler(W.Line(w, line));
  }
  return 0;
}

}  // namespace nrx
