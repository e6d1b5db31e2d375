#include "awards/award_run_memo.h"

#include <cstring>

#include "compute/bowler_week.h"

namespace nrx {

void KeepReadWeek(TAwardRunBowler& m, const TBowlerRec& read, bool process, TBowlerRec& week) {
  week = read;
  if (m.ReadKnown && m.Read.bytes == read.bytes) {
    ApplyRecordDiff(m.Processed, week.bytes);
    return;
  }
  m.ReadKnown = false;
  m.RulesKnown = false;
  m.Read = read;
  if (process) ProcessBowlerWeek(week);
  TakeRecordDiff(m.Processed, read.bytes, week.bytes);
  m.ReadKnown = true;
}

}  // namespace nrx
