#include "awards/award_run_memo.h"

#include <cstring>

#include "compute/bowler_week.h"

namespace nrx {

void KeepReadWeek(TAwardRunBowler& m, const TBowlerRec& read, std::uint64_t version, bool process,
                  TBowlerRec& week) {
  week = read;
  if (m.ReadKnown && ((version != 0 && version == m.ReadVersion) || m.Read.bytes == read.bytes)) {
    m.ReadVersion = version;
    ApplyRecordDiff(m.Processed, week.bytes);
    return;
  }
  m.ReadKnown = false;
  m.RulesKnown = false;
  m.Read = read;
  m.ReadVersion = version;
  if (process) ProcessBowlerWeek(week);
  TakeRecordDiff(m.Processed, read.bytes, week.bytes);
  m.ReadKnown = true;
}

}  // namespace nrx
