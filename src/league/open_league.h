// The one open league in memory: the rules record, the week table, the pending
// pre-bowl entries and the descriptors of the league's file set. The computation and
// the screens work on these tables in place, through OpenLeague().
#pragma once

#include <array>
#include <vector>

#include "league/league_files.h"
#include "league/prebowl_file.h"
#include "league/rules_record.h"
#include "league/week_record.h"

namespace nrx {

struct TOpenLeague {
  TLeagueRules Rules;                  // record 0 of the rules file
  // The week table, indexed by week number: weeks 0 to 100 in memory, of which the
  // week file stores 0 to 99.
  std::array<TWeekRec, 101> Weeks{};
  std::vector<TPendingEntry> Pending;  // pending pre-bowl and make-up entries
  TLeagueFileSet Files;                // the record files of the league file set
};

TOpenLeague& OpenLeague();

}  // namespace nrx
