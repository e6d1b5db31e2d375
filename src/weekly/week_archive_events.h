// The week cycle's piece of the league events: the data store's conversion of an older
// league writes and reads the open league's week archives through it.
#pragma once

#include "league/lifecycle/league_events.h"
#include "weekly/week_archive.h"

namespace nrx {

class TWeekArchiveEvents : public virtual TWeekArchivePort {
 public:
  int SaveWeekArchive() override { return nrx::WriteWeekArchive(); }
  int LoadWeekArchive(int mode, int week) override { return nrx::ReadWeekArchive(mode, week); }
};

}  // namespace nrx
