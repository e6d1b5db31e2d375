#include "league/rosters/award_work_table.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

TAwardWorkTable& AwardWorkTable() {
  return OpenLeague().AwardWork;
}

void ClearBowlerWorkTable() {
  TAwardWorkTable& t = AwardWorkTable();
  t.Count = 0;
  for (TAwardWorkEntry& e : t.Entries) {
    e.Value = 0;
    e.Bytes.fill(0);
    e.Values.fill(0);
    e.Flags.fill(0);
    e.Last = 3;
  }
}

}  // namespace nrx
