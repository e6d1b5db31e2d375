#include "treasury/finance_reset.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/replace_file.h"
#include "foundation/save_guard.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "treasury/fee_codes.h"
#include "treasury/journal.h"
#include "treasury/money_reads.h"
#include "treasury/sanction_file.h"
#include "treasury/sanction_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kLastFeeWeek = 99;

std::filesystem::path FileOf(const std::filesystem::path& stem, const std::string& extension) {
  std::filesystem::path p = stem;
  p += extension;
  return p;
}

// The links of a chained record kind.
struct TLinks {
  At<std::int32_t> Number, Previous, Next;
};
constexpr TLinks kTeamLinks{team_pay::Number, team_pay::Previous, team_pay::Next};
constexpr TLinks kBowlerLinks{bowler_pay::Number, bowler_pay::Previous, bowler_pay::Next};
constexpr TLinks kFineLinks{fine::Number, fine::Previous, fine::Next};
constexpr TLinks kSanctionLinks{sanction::Num, sanction::Prev, sanction::Next};

// The records of one file that stay, record 0 its header; each chain relinked as it is
// copied.
template <class Rec>
struct TFileCopy {
  std::vector<Rec> Records;
  bool Damaged = false;  // a record could not be read as itself: nothing may be swapped in
  std::string Name;

  explicit TFileCopy(const Rec& header, std::string name)
      : Records{header}, Name(std::move(name)) {}
  std::int32_t Copied() const { return static_cast<std::int32_t>(Records.size()) - 1; }

  // Walks the chain from `head`; the records `stays` accepts are copied, linked in the
  // order met. The new head (0 when none stayed).
  template <class Read, class Stays>
  std::int32_t CopyChain(std::int32_t head, std::int32_t count, const TLinks& links, Read read,
                         Stays stays) {
    std::int32_t first = 0, last = 0;
    std::set<std::int32_t> seen;
    for (std::int32_t n = head; n >= 1 && n <= count && seen.insert(n).second;) {
      Rec r;
      read(r, n);
      if (r.Get(links.Number) != n) {
        Damaged = true;
        return 0;
      }
      const std::int32_t next = r.Get(links.Next);
      if (stays(r)) {
        const auto number = static_cast<std::int32_t>(Records.size());
        r.Set(links.Number, number);
        r.Set(links.Previous, last);
        r.Set(links.Next, 0);
        if (last > 0) Records[static_cast<std::size_t>(last)].Set(links.Next, number);
        if (first == 0) first = number;
        last = number;
        Records.push_back(r);
      }
      n = next;
    }
    return first;
  }

  // Puts the copy in place of the file, or removes the file when nothing stayed.
  int Swap(TRecordFile& file) {
    RecFileClose(file);
    ForgetMoneyBlocks(file);
    if (Copied() == 0) return GuardedRemove(file.Path);
    // The stored bytes only: a record kind may keep more in memory.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Records.size() * sizeof(Records[0].bytes));
    for (const Rec& r : Records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    return ReplaceRecordFile(file, bytes.data(), static_cast<std::int32_t>(Records.size()));
  }
};

template <class Rec>
Rec HeaderRecord(void (*clear)(Rec&), At<std::int32_t> date) {
  Rec r;
  clear(r);
  r.Set(date, TreasuryStartDay());
  return r;
}
template <class Rec>
Rec HeaderRecord(void (*clear)(Rec&), At<double> date) {
  Rec r;
  clear(r);
  r.Set(date, static_cast<double>(TreasuryStartDay()));
  return r;
}

std::int32_t HeaderCount(At<std::int32_t> f) {
  return Treasury().Header.Get(f);
}

// A bowler's heads before and after the copy.
struct TBowlerHeads {
  std::int16_t ID = 0;
  TBowlerRec Record;
  bool HadChain = false;
};

// Gives the copies of a bowler in the team sides the new heads too.
void KeepSidesCurrent(const TBowlerRec& b) {
  const std::int16_t id = b.Get(bowler::ID);
  for (int side = 1; side <= 2; ++side)
    for (TBowlerRec& slot : TeamSides()[side].Slots)
      if (slot.Get(bowler::ID) == id) {
        slot.Set(bowler::FeeChainHead, b.Get(bowler::FeeChainHead));
        slot.Set(bowler::FineChainHead, b.Get(bowler::FineChainHead));
        slot.Set(bowler::SanctionChainHead, b.Get(bowler::SanctionChainHead));
      }
}

// The team's money: its account lines and the head of its transaction chain.
void ClearTeamMoney(TTeamRec& team) {
  std::fill_n(team.bytes.begin() + static_cast<std::ptrdiff_t>(team::AccountLineFlag.off), 11 * 16,
              std::uint8_t{0});
  team.Set(team::FeeChainHead, 0);
  team.Set(team::AccountReserve, 0);
}

// Memory that a change undone no longer matches.
void ForgetLoadedMoney() {
  CloseFinanceFiles();
  TreasuryFiles().SummariesLoaded = false;
}

int Refuse(const std::string& what) {
  ShowInfo(what + " could not be read whole, so no money was removed.");
  return -1;
}

// The journal's lines renumbered from 1, each balanced after the one before it.
void Rebalance(std::vector<TPaymentRec>& lines) {
  std::int32_t balance = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    TPaymentRec& l = lines[i];
    l.Set(payment::LineNumber, static_cast<std::int32_t>(i));
    const std::int64_t b = std::int64_t{balance} + l.Get(payment::Income) -
                           l.Get(payment::Payment) + l.Get(payment::Adjustment);
    balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(b, INT32_MIN, INT32_MAX));
    l.Set(payment::BankBalance, balance);
  }
}

int DeleteFeeCodeFilesFrom(int firstWeek, const std::filesystem::path& stem) {
  for (int w = std::max(firstWeek, 1); w <= kLastFeeWeek; ++w)
    if (GuardedRemove(FeeCodeFileName(stem, w)) != 0) return -1;
  return 0;
}

void RecountHeaderTeams(int firstWeek) {
  const TLeagueRules& r = OpenLeague().Rules;
  int teams = r.Get(rules::NumTeams);
  const auto& weeks = OpenLeague().Weeks;
  for (int w = 1; w < firstWeek && w < static_cast<int>(weeks.size()); ++w)
    teams = std::max<int>(teams, weeks[static_cast<std::size_t>(w)].Get(week::WeekTeamCount));
  Treasury().Header.Set(treasury::HighestNumTeams,
                        static_cast<std::uint8_t>(std::clamp(teams, 0, 255)));
}

int OpenForChange(const std::filesystem::path& stem) {
  CloseFinanceFiles();
  if (OpenTreasurerFiles(stem) <= -100) return -1;
  if (OpenPaymentFiles(stem) != 0 || OpenSanctionFile(stem, false) != 0) return -1;
  return MoneyFilesOfOpenLeague() ? 0 : -1;
}

}  // namespace

int CompactJournalToSanctionPayments() {
  TTreasuryFiles& f = TreasuryFiles();
  if (!f.SummariesLoaded && LoadWeeklySummaries() != 0) return -1;
  const std::int32_t count = HeaderCount(treasury::JournalCount);
  std::vector<TPaymentRec> kept;
  for (std::int32_t n = 1; n <= count; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    if (line.Get(payment::LineNumber) != n) return Refuse("The payment journal");
    if (line.Get(payment::Type) == payment::kSanctionPayment) kept.push_back(line);
  }
  TLeagueChange change;
  const auto summaries = f.Summary;
  const TTreasuryHeader header = Treasury().Header;
  Treasury().Header.Set(treasury::JournalCount, 0);
  for (TPaymentRec& line : kept) {
    const std::int32_t n = Treasury().Header.Get(treasury::JournalCount) + 1;
    line.Set(payment::LineNumber, 0);
    line.Set(payment::BankBalance, 0);
    if (PostJournalToSummary(line) != 0 ||
        UpdateJournalBalance(line, line.Get(payment::Week)) != 0) {
      f.Summary = summaries;
      Treasury().Header = header;
      return -1;
    }
    line.Set(payment::LineNumber, n);
    Treasury().Header.Set(treasury::JournalCount, n);
    if (WritePaymentJournal(line, n) != n) {
      f.Summary = summaries;
      Treasury().Header = header;
      return -1;
    }
  }
  if (SaveWeeklySummaries() != 0 || WriteTreasuryHeader(OpenLeague().Files.Stem) != 0 ||
      change.Commit() != 0) {
    f.Summary = summaries;
    Treasury().Header = header;
    return -1;
  }
  return 0;
}

int ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                      bool clearAssociations) {
  const TTreasuryState savedHeader = Treasury();
  auto fail = [&] {
    ForgetLoadedMoney();
    Treasury() = savedHeader;
    return -1;
  };
  TLeagueChange change;
  CloseFinanceFiles();
  for (int w = 2; w <= kLastFeeWeek; ++w)
    if (GuardedRemove(FeeCodeFileName(stem, w)) != 0) return fail();
  for (const char* ext : {".py1", ".py3", ".py4", ".py5", ".pr9"})
    if (GuardedRemove(FileOf(stem, ext)) != 0) return fail();
  if (withSanctions && GuardedRemove(FileOf(stem, ".sn2")) != 0) return fail();

  // The header belongs to the league's start from now on.
  if (!LoadTreasurerHeader(stem)) return fail();
  const double start = OpenLeague().Rules.Get(rules::LeagueStartStamp);
  TTreasuryHeader& h = Treasury().Header;
  h.Set(treasury::LeagueStartStamp, start);
  // The files just erased hold nothing: their counts must say so before anything opens
  // them again, or the first write into a new file would be taken for one past records
  // that are gone.
  h.Set(treasury::BowlerTransactionCount, 0);
  h.Set(treasury::TeamTransactionCount, 0);
  h.Set(treasury::FineCount, 0);
  if (WriteTreasuryHeader(stem) != 0) return fail();
  if (OpenTreasurerFiles(stem) <= -100 || OpenJournalFiles(stem) != 0 || LoadWeeklySummaries() != 0)
    return fail();

  for (std::size_t w = 0; w < treasury::WeekComplete.count; ++w)
    h.Set(treasury::WeekComplete[w], std::uint8_t{0});
  for (std::size_t w = 0; w < treasury::WeekDone.count; ++w)
    h.Set(treasury::WeekDone[w], std::uint8_t{0});
  std::fill_n(h.bytes.begin() + treasury::BowlersChargedOff, 100 * 100, std::uint8_t{0});
  h.Set(treasury::TreasurerWeek, std::uint8_t{0});
  if (withSanctions) ClearSanctionEntry(h.Mutable(treasury::SanctionEntries));
  h.Set(treasury::HighestNumTeams, std::uint8_t{0});
  h.Set(treasury::HighestNumWeeks, std::uint8_t{0});
  h.Set(treasury::HighestBowlersPerTeam, std::uint8_t{0});
  h.Set(treasury::LeagueStartStamp, start);

  if (withSanctions) {
    RecFileClose(TreasuryFiles().Journal);
    if (GuardedRemove(TreasuryFiles().Journal.Path) != 0) return fail();
    h.Set(treasury::JournalCount, 0);
  } else if (CompactJournalToSanctionPayments() != 0 || SaveWeeklySummaries() != 0) {
    return fail();
  }
  for (auto& row : Treasury().BowlersCharged) row.fill(0);
  Treasury().TeamFineHeads.fill(0);
  Treasury().TeamTable.fill(0);
  if (WriteTreasuryHeader(stem) != 0) return fail();

  // The teams' and bowlers' money.
  const TTeamSide side1 = TeamSides()[1];
  const int teams = OpenLeague().Rules.Get(rules::NumTeams);
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeam(1, t) != 0) return fail();
    ClearTeamMoney(TeamSides()[1].Team);
    if (WriteSideTeam(1, false) != 0) return fail();
  }
  TeamSides()[1] = side1;
  for (int side = 1; side <= 2; ++side)
    if (TeamSides()[side].Team.Get(team::TeamNumber) >= 1) ClearTeamMoney(TeamSides()[side].Team);
  const int last = OpenLeague().Rules.Get(rules::NextBowlerID) - 1;
  TBowlerRec b;
  for (std::int16_t id = 1; id <= last; ++id) {
    if (read_any_bowler(id, b) != 0) return fail();
    if (b.Get(bowler::ID) != id) continue;  // a record never written
    ClearBowlerPayments(b, withSanctions, withSanctions && clearAssociations);
    if (WriteAnyBowler(id, b) != 0) return fail();
    for (int side = 1; side <= 2; ++side)
      for (TBowlerRec& slot : TeamSides()[side].Slots)
        if (slot.Get(bowler::ID) == id)
          ClearBowlerPayments(slot, withSanctions, withSanctions && clearAssociations);
  }
  if (!withSanctions && RebuildSanctionJournal() != 0) return fail();
  if (change.Commit() != 0) return fail();
  ForgetLoadedMoney();
  return 0;
}

int DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem) {
  const TTreasuryState saved = Treasury();
  const TTeamSides savedSides = TeamSides();
  auto fail = [&] {
    ForgetLoadedMoney();
    Treasury() = saved;
    TeamSides() = savedSides;
    return -1;
  };
  auto refuse = [&](const std::string& what) {
    Refuse(what);
    return fail();
  };
  TMoneyReads reads;  // every team's and bowler's chain is copied
  // Even opening the files may write (a header completed, a fee code file made): all of
  // it is one change.
  TLeagueChange change;
  if (OpenForChange(stem) != 0) return fail();
  const int F = std::max(firstWeek, 0);
  TTreasuryFiles& files = TreasuryFiles();

  // Team transactions, from each team's head.
  TFileCopy<TTeamPayRec> teamCopy(HeaderRecord<TTeamPayRec>(ClearTeamTransaction, team_pay::Date),
                                  "The team transactions");
  const int teams = OpenLeague().Rules.Get(rules::NumTeams);
  std::vector<std::pair<int, std::int32_t>> teamHeads;
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeam(1, t) != 0) return fail();
    const std::int32_t head = TeamSides()[1].Team.Get(team::FeeChainHead);
    if (head == 0) continue;
    const std::int32_t n =
        teamCopy.CopyChain(head, HeaderCount(treasury::TeamTransactionCount), kTeamLinks,
                           ReadTeamTransaction, [&](const TTeamPayRec& r) {
                             return r.Get(team_pay::Week) < F && r.Get(team_pay::Deleted) == 0;
                           });
    teamHeads.emplace_back(t, n);
  }
  if (teamCopy.Damaged) return refuse(teamCopy.Name);

  // Bowler transactions, fines and sanction lines, from each bowler's heads; the team
  // fines first.
  TFileCopy<TBowlerPayRec> bowlerCopy(
      HeaderRecord<TBowlerPayRec>(ClearBowlerTransaction, bowler_pay::Date),
      "The bowler transactions");
  TFileCopy<TFineRec> fineCopy(HeaderRecord<TFineRec>(ClearFineRec, fine::WeekDate), "The fines");
  TSanctionRec sanctionHeader;
  ReadSanctionRecord(sanctionHeader, 0);
  TFileCopy<TSanctionRec> sanctionCopy(sanctionHeader, "The sanction lines");
  const std::int32_t fineCount = HeaderCount(treasury::FineCount);
  auto readFine = [](TFineRec& r, std::int32_t n) { ReadFineRec(r, n); };
  auto fineStays = [&](const TFineRec& r) { return r.Get(fine::Week) < F; };
  for (std::int32_t& head : Treasury().TeamFineHeads)
    if (head != 0) head = fineCopy.CopyChain(head, fineCount, kFineLinks, readFine, fineStays);

  std::vector<TBowlerHeads> bowlers;
  const int last = OpenLeague().Rules.Get(rules::NextBowlerID) - 1;
  for (std::int16_t id = 1; id <= last; ++id) {
    TBowlerHeads h;
    h.ID = id;
    if (read_any_bowler(id, h.Record) != 0) return refuse("The bowlers");
    TBowlerRec& b = h.Record;
    if (b.Get(bowler::ID) != id) continue;
    h.HadChain = b.Get(bowler::FeeChainHead) != 0 || b.Get(bowler::FineChainHead) != 0 ||
                 b.Get(bowler::SanctionChainHead) != 0;
    if (!h.HadChain) continue;
    b.Set(bowler::FeeChainHead,
          bowlerCopy.CopyChain(
              b.Get(bowler::FeeChainHead), HeaderCount(treasury::BowlerTransactionCount),
              kBowlerLinks, ReadBowlerTransaction, [&](const TBowlerPayRec& r) {
                return r.Get(bowler_pay::Week) < F && r.Get(bowler_pay::BowlerID) == id;
              }));
    b.Set(bowler::FineChainHead, fineCopy.CopyChain(b.Get(bowler::FineChainHead), fineCount,
                                                    kFineLinks, readFine, fineStays));
    b.Set(bowler::SanctionChainHead,
          sanctionCopy.CopyChain(b.Get(bowler::SanctionChainHead), files.SanctionCount,
                                 kSanctionLinks, ReadSanctionRecord, [&](const TSanctionRec& r) {
                                   return WeekOfDate(r.Get(sanction::Date)) < F;
                                 }));
    bowlers.push_back(h);
  }
  if (bowlerCopy.Damaged) return refuse(bowlerCopy.Name);
  if (fineCopy.Damaged) return refuse(fineCopy.Name);
  if (sanctionCopy.Damaged) return refuse(sanctionCopy.Name);

  // The journal: the lines of the weeks before, and those of no week.
  TFileCopy<TPaymentRec> journalCopy(HeaderRecord<TPaymentRec>(ClearJournalRec, payment::Date),
                                     "The payment journal");
  const std::int32_t lines = HeaderCount(treasury::JournalCount);
  for (std::int32_t n = 1; n <= lines; ++n) {
    TPaymentRec line;
    ReadPaymentJournal(line, n);
    if (line.Get(payment::LineNumber) != n) return refuse(journalCopy.Name);
    if (line.Get(payment::Week) < F) journalCopy.Records.push_back(line);
  }
  Rebalance(journalCopy.Records);
  if (LoadWeeklySummaries() != 0) return fail();

  // Everything was read: the copies go in, then the heads and counts.
  sanctionCopy.Records[0].Set(sanction::HeaderCount, sanctionCopy.Copied());
  if (teamCopy.Swap(files.TeamPays) != 0 || bowlerCopy.Swap(files.BowlerPays) != 0 ||
      journalCopy.Swap(files.Journal) != 0 || fineCopy.Swap(files.Fines) != 0 ||
      sanctionCopy.Swap(files.Sanctions) != 0)
    return fail();
  TTreasuryHeader& h = Treasury().Header;
  h.Set(treasury::TeamTransactionCount, teamCopy.Copied());
  h.Set(treasury::BowlerTransactionCount, bowlerCopy.Copied());
  h.Set(treasury::JournalCount, journalCopy.Copied());
  h.Set(treasury::FineCount, fineCopy.Copied());
  files.SanctionCount = sanctionCopy.Copied();
  for (const auto& [t, head] : teamHeads) {
    if (ReadTeam(1, t) != 0) return fail();
    TeamSides()[1].Team.Set(team::FeeChainHead, head);
    if (WriteSideTeam(1, false) != 0) return fail();
  }
  TeamSides()[1] = savedSides[1];
  for (int side = 1; side <= 2; ++side)
    for (const auto& [t, head] : teamHeads)
      if (TeamSides()[side].Team.Get(team::TeamNumber) == t)
        TeamSides()[side].Team.Set(team::FeeChainHead, head);
  for (TBowlerHeads& b : bowlers) {
    if (WriteAnyBowler(b.ID, b.Record) != 0) return fail();
    KeepSidesCurrent(b.Record);
  }
  for (int w = std::max(F, 0); w < kSummaryWeeks; ++w) {
    TMoneySummaryRec& s = files.Summary[static_cast<std::size_t>(w)];
    ClearWeeklySummary(s);
    s.Set(summary::ChangedFlag, std::uint8_t{1});
  }
  if (F >= 1 && !CarrySummariesForward(F - 1)) return fail();
  if (SaveWeeklySummaries() != 0 || DeleteFeeCodeFilesFrom(F, stem) != 0) return fail();
  RecountHeaderTeams(F);
  if (WriteTreasuryHeader(stem) != 0 || change.Commit() != 0) return fail();
  ForgetLoadedMoney();
  return 0;
}

}  // namespace nrx
