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
    e.BowlerID = 0;
    e.Age = 0;
    e.SexClass = 0;
    e.CountingWeek.fill(0);
    e.Series.fill(0);
    e.Average.fill(0);
    e.Handicap.fill(0);
    e.SortKey.fill(0);
    e.Mark.fill(0);
    e.YouthFlags = 3;
  }
}

}  // namespace nrx
