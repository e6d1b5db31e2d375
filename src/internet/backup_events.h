// The internet subsystem's entry of the league events: the league backups the league
// open screen starts.
#pragma once

#include "league/lifecycle/league_events.h"

namespace nrx {

class TBackupEvents : public virtual TLeagueBackupPort {
 public:
  int BackupLeague(const std::filesystem::path& folder, const std::string& stem, int week,
                   bool forEmail) override;
};

}  // namespace nrx
