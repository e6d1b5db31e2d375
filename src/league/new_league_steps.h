// The screens that follow the start of a new league: the league rules editor and the
// lane assignments live above the data store, so the setup screens install them here.
#pragma once

#include <functional>

namespace nrx {

struct TNewLeagueSteps {
  // The rules editor for a new league (mode 1); its modal result, 2 when cancelled.
  std::function<int(int mode)> ShowLeagueRules;
  // The lane assignments for a new league (mode 1).
  std::function<void(int mode)> ShowLaneAssignments;
};

// Empty until the setup screens install theirs; the new league then opens on the Setup
// page for the user to set it up from there.
TNewLeagueSteps& NewLeagueSteps();

}  // namespace nrx
