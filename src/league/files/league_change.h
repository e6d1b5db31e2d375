// One command's changes to the open league's files, kept all or nothing: a command
// that rewrites several of them (a week change, a restart, a pair's scores, a roster
// change, the recompute, the close) holds one of these while it writes. A change
// begun while another is under way joins it. Without Commit the change is undone when
// the object goes, and the open league's rules, team sides and treasurer header in memory
// go back to what they were when the change began, so that memory matches the files
// again.
#pragma once

#include <filesystem>
#include <memory>

#include "foundation/save_guard.h"

namespace nrx {

struct TLeagueRules;
struct TTeamSides;
struct TTreasuryState;

// The journal of the open league's change under way: <league>.jnl.
std::filesystem::path LeagueJournalFile();

class TLeagueChange {
 public:
  TLeagueChange();
  ~TLeagueChange();
  TLeagueChange(const TLeagueChange&) = delete;
  TLeagueChange& operator=(const TLeagueChange&) = delete;

  // 0 when the change is lasting (or joined to an outer one); -1 when it could not be
  // made lasting (reported) and was undone.
  int Commit();
  // The end of a command: commits when `result` is not negative (the command's success
  // or outcome) and returns it, or -1 when the commit failed; a negative result leaves
  // the change to be undone and is returned as it is. `return change.Finish(rc);`
  int Finish(int result);

 private:
  void Undo();

  TSaveGuard guard_;
  std::unique_ptr<TLeagueRules> rules_;  // memory as the outermost change found it
  std::unique_ptr<TTeamSides> sides_;
  std::unique_ptr<TTreasuryState> treasury_;
};

// Puts back the open league's files when the program was killed in the middle of a
// change (see RecoverSaveGuard), and removes the settings file copies a killed program
// left. Called by the open before anything is read.
int RecoverLeagueChange();

}  // namespace nrx
