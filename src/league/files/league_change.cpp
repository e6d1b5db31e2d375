#include "league/files/league_change.h"

#include <algorithm>

#include "foundation/ini_file.h"
#include "foundation/save_guard.h"
#include "league/files/league_files.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/team_sides.h"

namespace nrx {

std::filesystem::path LeagueJournalFile() {
  if (NoLeagueOpen()) return {};
  return LeagueFileName(".jnl");
}

// A change within another joins it: the journal's name, made from the league's, is only
// worked out for the outermost one (stores of single teams are often nested).
TLeagueChange::TLeagueChange()
    : guard_(TSaveGuard::WouldJoin() ? std::filesystem::path{} : LeagueJournalFile()) {
  if (!guard_.Outermost()) return;
  rules_ = std::make_unique<TLeagueRules>(OpenLeague().Rules);
  sides_ = std::make_unique<TTeamSides>(TeamSides());
  treasury_ = std::make_unique<TTreasuryState>(Treasury());
}

TLeagueChange::~TLeagueChange() {
  if (guard_.Outermost() && guard_.Active()) Undo();
}

void TLeagueChange::Undo() {
  guard_.RollBack();
  // Memory goes back even when nothing reached the disk: a counter raised before a first
  // write that failed (a full disk) would otherwise be saved at the close over files that
  // never took its records. A league closed by the command has nothing left in memory.
  if (!LeagueOpenState().LeagueOpen) return;
  OpenLeague().Rules = *rules_;
  TeamSides() = *sides_;
  Treasury() = *treasury_;
}

int TLeagueChange::Commit() {
  if (guard_.Commit() == 0) return 0;
  Undo();
  return -1;
}

int TLeagueChange::Finish(int result) {
  if (result < 0) return result;
  return Commit() == 0 ? result : -1;
}

int RecoverLeagueChange() {
  const std::filesystem::path journal = LeagueJournalFile();
  if (journal.empty()) return 0;  // no league, no change of it
  // A restore of several leagues killed part-way is put back across the whole folder.
  const int restore = RecoverSaveGuard(journal.parent_path() / kFolderJournalName, kFolderPutBack);
  if (restore < 0) return restore;
  const int recovered = RecoverSaveGuard(journal);
  if (recovered >= 0) RemoveIniLeftovers(LeagueFileName(".ini"));
  // What a killed backup or restore left of the league's files ("~<name>.tmp").
  const std::string stem = journal.stem().string();
  for (const std::string& prefix : {"~" + stem + ".", "~" + stem + "__"})
    RemoveLeftoverFiles(journal.parent_path(), prefix);
  return recovered < 0 ? recovered : std::max(restore, recovered);
}

}  // namespace nrx
