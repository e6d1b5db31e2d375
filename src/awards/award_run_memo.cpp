#include "awards/award_run_memo.h"

#include "compute/bowler_week.h"

namespace nrx {

void KeepReadWeek(TAwardRunBowler& m, const TBowlerRec& read, bool process) {
  if (m.ReadKnown && m.Read.bytes == read.bytes) return;
  m.ReadKnown = false;
  m.RulesKnown = false;
  m.Read = read;
  m.Processed = read;
  if (process) ProcessBowlerWeek(m.Processed);
  m.ReadKnown = true;
}

}  // namespace nrx
