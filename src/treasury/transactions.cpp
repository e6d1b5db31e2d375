#include "treasury/transactions.h"

#include <cmath>
#include <string>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/debug_trace.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"
#include "treasury/journal.h"
#include "treasury/money_reads.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

// A missing fine file is filled up to the fine written; no league has more fines.
constexpr std::int32_t kMostFines = 100000;

// What differs between the bowler and the team transaction files.
struct TBowlerPayFile {
  using Rec = TBowlerPayRec;
  static constexpr At<std::int32_t> Count = treasury::BowlerTransactionCount;
  static TRecordFile& File() { return TreasuryFiles().BowlerPays; }
  static std::int32_t Number(const Rec& r) { return r.Get(bowler_pay::Number); }
  static void SetNumber(Rec& r, std::int32_t n) { r.Set(bowler_pay::Number, n); }
  static std::int32_t Next(const Rec& r) { return r.Get(bowler_pay::Next); }
  static void SetNext(Rec& r, std::int32_t n) { r.Set(bowler_pay::Next, n); }
  static void SetPrevious(Rec& r, std::int32_t n) { r.Set(bowler_pay::Previous, n); }
  static int Owner(const Rec& r) { return r.Get(bowler_pay::BowlerID); }
  static void Clear(Rec& r) { ClearBowlerTransaction(r); }
  static void SetDate(Rec& r, double d) { r.Set(bowler_pay::Date, d); }
};

struct TTeamPayFile {
  using Rec = TTeamPayRec;
  static constexpr At<std::int32_t> Count = treasury::TeamTransactionCount;
  static TRecordFile& File() { return TreasuryFiles().TeamPays; }
  static std::int32_t Number(const Rec& r) { return r.Get(team_pay::Number); }
  static void SetNumber(Rec& r, std::int32_t n) { r.Set(team_pay::Number, n); }
  static std::int32_t Next(const Rec& r) { return r.Get(team_pay::Next); }
  static void SetNext(Rec& r, std::int32_t n) { r.Set(team_pay::Next, n); }
  static void SetPrevious(Rec& r, std::int32_t n) { r.Set(team_pay::Previous, n); }
  static int Owner(const Rec& r) { return r.Get(team_pay::TeamNumber); }
  static void Clear(Rec& r) { ClearTeamTransaction(r); }
  static void SetDate(Rec& r, double d) { r.Set(team_pay::Date, d); }
};

std::int32_t CountOf(At<std::int32_t> f) {
  return Treasury().Header.Get(f);
}
void SetCount(At<std::int32_t> f, std::int32_t n) {
  Treasury().Header.Set(f, n);
}

template <class S>
int OpenFile(typename S::Rec& filler) {
  S::Clear(filler);
  S::SetDate(filler, static_cast<double>(TreasuryStartDay()));
  bool created = false;
  if (OpenMoneyFile(S::File(), filler.data(), &created) != 0) return -1;
  if (created) SetCount(S::Count, 0);
  return 0;
}

template <class S>
void Read(typename S::Rec& r, std::int32_t n) {
  // An open file answers without the cleared record and filler a missing one needs.
  if (S::File().IsOpen && n >= 0 && n <= CountOf(S::Count)) {
    r = typename S::Rec{};
    if (ReadMoneyRecord(S::File(), r.data(), n, CountOf(S::Count)) == 0) return;
    ShowInfo("Error reading file name " + S::File().Path.string() + " Line Number " +
             std::to_string(n));
    S::Clear(r);
    return;
  }
  S::Clear(r);
  typename S::Rec filler;
  bool created = false;
  S::Clear(filler);
  S::SetDate(filler, static_cast<double>(TreasuryStartDay()));
  if (OpenMoneyFile(S::File(), filler.data(), &created) != 0) return;
  if (created) {
    SetCount(S::Count, 0);
    r = filler;
    return;
  }
  if (n < 0 || n > CountOf(S::Count)) return;
  if (ReadMoneyRecord(S::File(), r.data(), n, CountOf(S::Count)) != 0) {
    ShowInfo("Error reading file name " + S::File().Path.string() + " Line Number " +
             std::to_string(n));
    S::Clear(r);
  }
}

template <class S>
int Write(const typename S::Rec& r, std::int32_t n) {
  typename S::Rec filler;
  S::Clear(filler);
  S::SetDate(filler, static_cast<double>(TreasuryStartDay()));
  const std::int32_t before = CountOf(S::Count);
  bool created = false;
  if (OpenMoneyFile(S::File(), filler.data(), &created) != 0) return -1;
  typename S::Rec out = r;
  if (created && before > 1) {
    // The records the count spoke of went with the file: start again at record 1. A
    // count of 0 or 1 still holds for the file now made.
    SetCount(S::Count, 1);
    n = 1;
    S::SetNumber(out, 1);
  }
  if (n < 0 || n > CountOf(S::Count) || RecFileWrite(S::File(), out.data(), n, 1) != 0) {
    ForgetMoneyBlocks(S::File());
    // A file just made holds its filler alone.
    SetCount(S::Count, created ? 0 : before);
    return -1;
  }
  NoteMoneyRecordWritten(S::File(), out.data(), n);
  return n;
}

// The first number after the count under which no stored record lies: a count lost in
// a crash, or zeroed by hand, must never let an append overwrite another's transaction.
template <class S>
std::int32_t FreeNumber(std::int32_t count) {
  const std::int32_t stored = StoredRecords(S::File());
  std::int32_t n = count + 1;
  for (; n < stored; ++n) {
    typename S::Rec r;
    if (RecFileRead(S::File(), r.data(), n, 1) != 0 || S::Number(r) == 0) break;
  }
  return n;
}

// Walks the owner's chain from `from`; the last stored record of the owner goes into
// `last` and its number is returned (0: no chain there). A link beyond the count, or into
// a record that is not the owner's, is cut where it starts.
template <class S>
std::int32_t WalkChain(std::int32_t from, int owner, typename S::Rec& last) {
  const std::int32_t count = CountOf(S::Count);
  std::int32_t cur = from;
  std::int32_t found = 0;
  while (cur >= 1 && cur <= count) {
    typename S::Rec r;
    S::Clear(r);
    if (ReadMoneyRecord(S::File(), r.data(), cur, count) != 0 || S::Number(r) != cur ||
        S::Owner(r) != owner) {
      if (found != 0) {
        S::SetNext(last, 0);
        Write<S>(last, found);
      }
      break;
    }
    if (S::Next(r) > count || S::Next(r) < 0) {
      S::SetNext(r, 0);
      Write<S>(r, cur);
    }
    found = cur;
    last = r;
    if (S::Next(r) <= cur) break;
    cur = S::Next(r);
  }
  return found;
}

template <class S, class HeadOf, class StoreHead>
int Append(typename S::Rec& t, std::int32_t start, HeadOf headOf, StoreHead storeHead) {
  if (S::Number(t) != 0 || !MoneyFilesOfOpenLeague()) return -1;
  const int owner = S::Owner(t);
  typename S::Rec filler;
  const TTreasuryHeader saved = Treasury().Header;
  auto undo = [&] {
    Treasury().Header = saved;
    S::SetNumber(t, 0);
    return -1;
  };
  TLeagueChange change;
  if (OpenFile<S>(filler) != 0) return undo();
  S::SetNext(t, 0);
  typename S::Rec last;
  std::int32_t tail = start > 0 ? WalkChain<S>(start, owner, last) : 0;
  if (tail == 0) {
    std::int32_t head = 0;
    if (!headOf(head)) return undo();
    if (head >= 1 && head <= CountOf(S::Count)) tail = WalkChain<S>(head, owner, last);
  }
  const std::int32_t count = CountOf(S::Count);
  if (count < 0 || count >= 0x7FFFFFF0) return undo();
  const std::int32_t n = FreeNumber<S>(count);
  SetCount(S::Count, n);
  if (tail != 0) {
    S::SetNext(last, n);
    if (Write<S>(last, tail) != tail) return undo();
    S::SetPrevious(t, tail);
  } else {
    S::SetPrevious(t, 0);
    if (!storeHead(n)) return undo();
  }
  S::SetNumber(t, n);
  if (Write<S>(t, n) != n || WriteTreasuryHeader(OpenLeague().Files.Stem) != 0 ||
      change.Commit() != 0)
    return undo();
  return n;
}

}  // namespace

int OpenPaymentFiles(const std::filesystem::path& stem) {
  DebugTrace("Weekly Fees " + stem.string());
  TTreasuryFiles& f = TreasuryFiles();
  for (TRecordFile* file : {&f.BowlerPays, &f.TeamPays, &f.Fines}) {
    if (file->IsOpen) RecFileClose(*file);
    ForgetMoneyBlocks(*file);
  }
  f.Stem = stem;
  const std::filesystem::path py3 = MoneyFileName(stem, ".py3");
  const bool blank = py3.empty();
  RecFileInit(f.BowlerPays, sizeof(TBowlerPayRec::bytes), py3);
  RecFileInit(f.TeamPays, sizeof(TTeamPayRec), blank ? py3 : MoneyFileName(stem, ".py4"));
  RecFileInit(f.Fines, sizeof(TFineRec), blank ? py3 : MoneyFileName(stem, ".py5"));
  if (blank) {
    OpenJournalFiles(stem);
    return -1;
  }
  return OpenJournalFiles(stem);
}

void ClosePaymentFiles() {
  TTreasuryFiles& f = TreasuryFiles();
  for (TRecordFile* file : {&f.Journal, &f.TeamPays, &f.BowlerPays, &f.Fines}) {
    if (file->IsOpen) RecFileClose(*file);
    ForgetMoneyBlocks(*file);
  }
}

void ClearBowlerTransaction(TBowlerPayRec& t) {
  t.Clear();
  t.Changed = 0;
  t.Set(bowler_pay::Status, ' ');
  t.Set(bowler_pay::FeeCodeIndex, std::int8_t{-1});
  t.Set(bowler_pay::DiscountCode, std::int8_t{-1});
  const std::int32_t day = MoneyReadsDay();
  t.Set(bowler_pay::Date, static_cast<double>(day != 0 ? day : TodayDay()));
}

void ClearTeamTransaction(TTeamPayRec& t) {
  t.Clear();
  for (std::size_t i = 0; i < team_pay::Status.count; ++i) t.Set(team_pay::Status[i], ' ');
  t.Set(team_pay::Date, Now());
}

void ClearFineRec(TFineRec& f) {
  f.Clear();
}

void ReadBowlerTransaction(TBowlerPayRec& t, std::int32_t n) {
  Read<TBowlerPayFile>(t, n);
}
void ReadTeamTransaction(TTeamPayRec& t, std::int32_t n) {
  Read<TTeamPayFile>(t, n);
}
int WriteBowlerTransaction(const TBowlerPayRec& t, std::int32_t n) {
  return Write<TBowlerPayFile>(t, n);
}
int WriteTeamTransaction(const TTeamPayRec& t, std::int32_t n) {
  return Write<TTeamPayFile>(t, n);
}

int AppendBowlerTransaction(TBowlerPayRec& t, std::int32_t start) {
  const std::int16_t id = t.Get(bowler_pay::BowlerID);
  if (id <= 0 || t.Get(bowler_pay::Number) != 0) return -1;
  TBowlerRec b;
  return Append<TBowlerPayFile>(
      t, start,
      [&](std::int32_t& head) {
        if (read_any_bowler(id, b) != 0) return false;
        head = b.Get(bowler::FeeChainHead);
        return true;
      },
      [&](std::int32_t n) {
        b.Set(bowler::FeeChainHead, n);
        if (WriteAnyBowler(id, b) != 0) return false;
        // A copy of the bowler in a team side must not write the old head back later.
        for (int side = 1; side <= 2; ++side)
          for (TBowlerRec& slot : TeamSides()[side].Slots)
            if (slot.Get(bowler::ID) == id) slot.Set(bowler::FeeChainHead, n);
        return true;
      });
}

int AppendTeamTransaction(TTeamPayRec& t, std::int32_t start) {
  TTeamRec& team = TeamSides()[1].Team;
  const TTeamRec saved = team;
  const int n = Append<TTeamPayFile>(
      t, start,
      [&](std::int32_t& head) {
        head = team.Get(team::FeeChainHead);
        return true;
      },
      [&](std::int32_t number) {
        team.Set(team::FeeChainHead, number);
        return WriteSideTeam(1, false) == 0;
      });
  if (n < 0) team = saved;
  return n;
}

int WriteFineRec(TFineRec& f, std::int32_t n) {
  TTreasuryFiles& files = TreasuryFiles();
  if (files.Fines.Path.empty() || !MoneyFilesOfOpenLeague()) return -1;
  const TTreasuryHeader saved = Treasury().Header;
  TLeagueChange change;
  const std::int32_t count = CountOf(treasury::FineCount);
  bool appended = false;
  if (n < 0 || n > count) n = f.Get(fine::Number);
  if (n <= 0 || n > count) {
    if (count < 0 || count >= 0x7FFFFFF0) return -1;
    n = count + 1;
    std::error_code ec;
    if (!std::filesystem::exists(files.Fines.Path, ec)) {
      n = 1;  // the fines the count spoke of went with the file
    } else {
      // Never over a stored fine, whatever the count says.
      const std::int32_t stored = StoredRecords(files.Fines);
      for (; n < stored; ++n) {
        TFineRec r;
        if (RecFileRead(files.Fines, r.data(), n, 1) != 0 || r.Get(fine::Number) <= 0) break;
      }
    }
    SetCount(treasury::FineCount, n);
    appended = true;
  }
  f.Set(fine::Number, n);
  std::error_code ec;
  const bool exists = std::filesystem::exists(files.Fines.Path, ec);
  int status = 0;
  if (!exists && n > kMostFines) return -1;
  if (exists) {
    if (!files.Fines.IsOpen && RecFileOpen(files.Fines) != 0) {
      Treasury().Header = saved;
      ShowInfo("Unable to save Fine Record number " + std::to_string(n));
      return -1;
    }
    status = RecFileWrite(files.Fines, f.data(), n, 1);
  } else {
    TFineRec filler;
    filler.Clear();
    filler.Set(fine::WeekDate, TreasuryStartDay());
    status = RecFileCreate(files.Fines);
    for (std::int32_t i = 0; status == 0 && i < n; ++i)
      status = RecFileWrite(files.Fines, filler.data(), i, 1);
    if (status == 0) status = RecFileWrite(files.Fines, f.data(), n, 1);
  }
  if (status == 0 && appended) status = WriteTreasuryHeader(OpenLeague().Files.Stem);
  if (status != 0 || change.Commit() != 0) {
    Treasury().Header = saved;
    return -1;
  }
  return n;
}

void ReadFineRec(TFineRec& f, std::int32_t n) {
  TTreasuryFiles& files = TreasuryFiles();
  ClearFineRec(f);
  f.Set(fine::Number, -1);
  if (n <= 0 || n > CountOf(treasury::FineCount)) return;
  std::error_code ec;
  if (files.Fines.Path.empty() || !std::filesystem::exists(files.Fines.Path, ec)) {
    ShowInfo("Unable to find the Fine Record files.");
    return;
  }
  if (RecFileRead(files.Fines, f.data(), n, 1) != 0) {
    ShowInfo("Error reading Fine record number " + std::to_string(n));
    ClearFineRec(f);
    f.Set(fine::Number, -1);
  }
}

}  // namespace nrx
