#include "league/files/close_league_files.h"

#include "league/lifecycle/open_league.h"

namespace nrx {

void CloseLeagueFiles() {
  TLeagueFileSet& f = OpenLeague().Files;
  for (TRecordFile* file : {&f.Rules, &f.RulesShared, &f.Teams, &f.Bowlers, &f.Weeks, &f.PreBowl})
    if (file->IsOpen) RecFileClose(*file);
}

}  // namespace nrx
