#include "brackets/shuffle_screen_port.h"

#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "foundation/installed_port.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"

namespace nrx {
namespace {

class TNothingInstalledShuffleScreen final : public TShuffleScreenPort {
 public:
  bool ShowBracketShuffle() override { NothingInstalled("brackets", "ShowBracketShuffle"); }
};

TInstalledPort<TShuffleScreenPort, TNothingInstalledShuffleScreen> g_port;

}  // namespace

void InstallShuffleScreenPort(TShuffleScreenPort* port) {
  g_port.Installed = port;
}

TShuffleScreenPort& ShuffleScreenPort() {
  return g_port.Get();
}

bool ShuffleSetForWeek(int week, int set) {
  ReadBracket(week, set);
  Brackets().CurrentSet = set;
  const bool wasShuffled = IsSetShuffled(week, set);
  TBracketState& process = Brackets().Process;
  if (ShuffleScreenPort().ShowBracketShuffle()) {
    const bool wasChanged = IsSetEntriesChanged(week, set);
    SetShuffledFlag(week, set, true);
    SetEntriesChangedFlag(week, set, false);
    // The week file and the flag that makes it the set's go to disk together: a flag left
    // for the close would, after a crash, have the next read write an unshuffled table
    // over the shuffle whose sheets are printed.
    const std::filesystem::path& stem = OpenLeague().Files.Stem;
    TLeagueChange change;
    int rc = SaveWeekBracketFile(process, stem);
    if (rc == 0 && !SaveBrackets(stem, Brackets().Block)) rc = -1;
    if (change.Finish(rc) == 0) return true;
    SetShuffledFlag(week, set, wasShuffled);
    SetEntriesChangedFlag(week, set, wasChanged);
    LoadWeekBracketFile(process, week, set, stem);
    return false;
  }
  // What the screen left in memory may never have been saved.
  const bool reopened = process.Header.Get(bracket_state::Locked) == 0;
  SetShuffledFlag(week, set, wasShuffled && !reopened);
  LoadWeekBracketFile(process, week, set, OpenLeague().Files.Stem);
  return false;
}

}  // namespace nrx
