#include "reports/standing/team_rosters.h"

namespace nrx {

// Not printed yet.
void PrintTeamRostersSection(int, int, int, int, int, int, bool, bool, bool, bool, std::string_view,
                             bool, bool) {}
void PrintLaneGrid(int, int, bool) {}

}  // namespace nrx
