// The league events with the real computation, for the tests of the computation and of
// what is built on it; the other entries are the test pieces of test_league_events.h.
// Install it over LeagueTest's in the fixture's SetUp. Header-only.
#pragma once

#include "compute/computation_events.h"
#include "support/test_league_events.h"

namespace nrx::test {

class TComputedLeagueEvents final : public TComputationEvents,
                                    public TTestBowlerDatabaseEvents,
                                    public TTestOtherEvents,
                                    public TTestWeekArchiveEvents,
                                    public TTestAwardEvents,
                                    public TLeagueEvents {};

}  // namespace nrx::test
