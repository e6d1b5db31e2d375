#include "league/rosters/prebowl_list.h"

#include <algorithm>
#include <vector>

#include "foundation/file_lock_state.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

bool HasEntrySlot(const TBowlerRec& b) {
  return b.Get(bowler::IsPrebowlEntry) != 0 || b.Get(bowler::IsPendingNext) != 0;
}

void ClearEntrySlots(TBowlerRec& b) {
  TPendingEntry empty;
  ClearPendingEntry(empty);
  b.Set(bowler::IsPrebowlEntry, std::uint8_t{0});
  b.Set(bowler::PrebowlEntry, empty.bytes);
  b.Set(bowler::IsPendingNext, std::uint8_t{0});
  b.Set(bowler::PendingNext, empty.bytes);
}

// Only a stored bowler is written: an ID the league has not given out would make the
// writer allocate a new bowler.
bool IsStoredBowler(std::int16_t id) {
  return id >= 1 && id < OpenLeague().Rules.Get(rules::NextBowlerID);
}

void AddToCount(At<std::int16_t> counter) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(counter, static_cast<std::int16_t>(r.Get(counter) + 1));
}

}  // namespace

bool ReadAttachment(const TPendingAttachment& a, TBowlerRec& b, TPendingEntry& e) {
  const std::int16_t id = a.Record.Get(prebowl::BowlerID);
  if (!IsStoredBowler(id)) return false;
  if (read_any_bowler(id, b) != 0) return false;
  ClearPendingEntry(e);
  PreBowlRecToEntry(e, a.Record);
  return true;
}

void AttachEntry(const TPendingAttachment& a, TBowlerRec& b, const TPendingEntry& e) {
  b.Set(a.NextWeek ? bowler::PendingNext : bowler::PrebowlEntry, e.bytes);
  b.Set(a.NextWeek ? bowler::IsPendingNext : bowler::IsPrebowlEntry, std::uint8_t{1});
  AddToCount(a.NextWeek ? rules::PendingNextWeek : rules::PendingThisWeek);
  WriteAnyBowler(a.Record.Get(prebowl::BowlerID), b);
}

bool LoadPrebowlListAsStored(int week, bool attachAll) {
  std::vector<TPendingAttachment> attach;
  const bool opened = ReadPrebowlList(week, attachAll, attach);
  for (const TPendingAttachment& a : attach) {
    TBowlerRec b;
    TPendingEntry e;
    if (ReadAttachment(a, b, e)) AttachEntry(a, b, e);
  }
  if (FileLockState().LeagueLocked) CloseLeagueFiles();
  return opened;
}

bool ReadPrebowlList(int week, bool attachAll, std::vector<TPendingAttachment>& attach) {
  attach.clear();
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::PendingThisWeek, std::int16_t{0});
  r.Set(rules::PendingNextWeek, std::int16_t{0});

  // Within the bowler limit whatever the counter says; record 0 holds no bowler.
  const int next = std::min<int>(r.Get(rules::NextBowlerID), kBowlerIdLimit + 1);
  TRecordFile& bowlers = OpenLeague().Files.Bowlers;
  RecFileReadAhead(bowlers, 1, next - 1);
  for (std::int16_t id = 1; id < next; ++id) {
    // Most bowlers hold no entry: the kept record tells without a copy.
    if (const std::uint8_t* kept = RecFileKept(bowlers, id))
      if (GetStored<TBowlerRec>(kept, bowler::IsPrebowlEntry) == 0 &&
          GetStored<TBowlerRec>(kept, bowler::IsPendingNext) == 0)
        continue;
    TBowlerRec b;
    if (read_any_bowler(id, b) != 0) {
      if (FileLockState().LeagueLocked) break;
      continue;
    }
    if (!HasEntrySlot(b)) continue;
    ClearEntrySlots(b);
    WriteAnyBowler(id, b);
  }

  ClearPendingList();
  TRecordFile& file = OpenLeague().Files.PreBowl;
  RecFileInit(file, kPreBowlRecSize, PreBowlFilePath());
  if (RecFileOpen(file) != 0) {
    if (FileLockState().LeagueLocked) CloseLeagueFiles();
    return false;
  }

  auto& list = OpenLeague().Pending;
  TPreBowlRec rec;
  if (RecFileRead(file, rec.data(), 0, 1) == 0) {
    PendingCounters().PendingFileCount = rec.Get(prebowl_header::RecordCount);
    for (std::int32_t i = 1; i <= PendingCounters().PendingFileCount; ++i) {
      if (RecFileRead(file, rec.data(), i, 1) != 0) break;
      const int entryWeek = rec.Get(prebowl::EntryWeek);
      // An entry of the list chains on from the entries before it; one of another week
      // from all the list holds so far.
      int position = static_cast<int>(list.size()) + 1;
      if (entryWeek == week) {
        TPendingEntry& e = list.emplace_back();
        ClearPendingEntry(e);
        PreBowlRecToEntry(e, rec);
        position = static_cast<int>(list.size());
      }
      if (!attachAll && entryWeek != week) continue;
      const int target = rec.Get(prebowl::TargetWeek);
      if (target == week + 1 || target == week) attach.push_back({rec, position, target != week});
    }
  }
  RecFileClose(file);
  return true;
}

}  // namespace nrx
