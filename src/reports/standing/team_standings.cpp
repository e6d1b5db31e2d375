#include "reports/standing/team_standings.h"

namespace nrx {

// Not printed yet.
void PrintTeamStandingsSection(int, int) {}
void PrintTeamRows(int, int, int) {}

}  // namespace nrx
