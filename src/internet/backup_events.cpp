#include "internet/backup_events.h"

#include "internet/league_backup.h"

namespace nrx {

int TBackupEvents::BackupLeague(const std::filesystem::path& folder, const std::string& stem,
                                int week, bool forEmail) {
  return nrx::BackupLeague(folder, stem, week, forEmail);
}

}  // namespace nrx
