// The league events port: every call from the data store up into the subsystems built
// on it (the team and league computation, the shared bowler database, the screens that
// set up a new league, the awards, and later the treasury). One implementation is
// installed at start; calling an entry with nothing installed throws, naming the entry,
// so a piece of missing wiring shows at once instead of silently doing nothing.
//
// The entries are implemented in pieces by their owners, each deriving virtually from
// TLeagueEvents (for example TComputationEvents in compute/, TFyrSyncEvents in
// bowlers/); the program puts the pieces together into one final class.
#pragma once

#include <filesystem>

#include "league/files/prebowl_file.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"

namespace nrx {

enum class TBowlerSyncPoint {
  LeagueOpened,   // at the end of a successful open
  LeagueClosing,  // at close, after the recompute and before the rules are written
};

class TLeagueEvents {
 public:
  virtual ~TLeagueEvents() = default;

  // The team computation.
  // Copies the computed bowler of slot `slot` into the side's per-position tables.
  virtual void PostTeamGames(int side, int slot) = 0;
  // Computes the side's match for the opponent block that starts at `firstGame`.
  virtual void ComputeTeamMatch(int side, int firstGame) = 0;
  // Rewrites the standings row of the record's team number.
  virtual void PostTeamStandingRow(const TTeamRec& team) = 0;
  // The weekly computation of the bowler in a side's slot.
  virtual void ProcessBowlerWeek(int side, int slot) = 0;
  // Computes a pre-bowl entry of `bowler` at list position `position`.
  virtual void ComputePreBowlEntry(TBowlerRec& bowler, int position, TPendingEntry& entry) = 0;

  // The league computation run by the recompute: two weekly passes and the rankings.
  virtual void ComputeLeagueWeek() = 0;
  virtual void RankTeamStandings(bool byPercentage) = 0;
  virtual void ComputeWeekResults() = 0;
  virtual void RankBowlerLists(bool byPercentage) = 0;

  // The shared bowler database, at the league's open and close.
  virtual void SyncBowlerDatabase(TBowlerSyncPoint point) = 0;

  // The screens the data store and the league screens show without depending on them.
  // The rules editor for a new league; its modal result, 2 when cancelled.
  virtual int ShowNewLeagueRules(int mode) = 0;
  // The lane assignments for a new league.
  virtual void ShowNewLeagueLanes(int mode) = 0;
  // The league open screen in its e-mail-attachment mode.
  virtual void ShowSupportLeagueScreen(int mode) = 0;
  // The address book opened at `tag` (a Bowler Search position, an important address,
  // or 0) with team `team` in its roster panel; the bowler chosen there, or 0.
  virtual int ShowBowlerInfo(int tag, int team) = 0;
  // The weekly fees screen opened on team `team` (score entry, the rosters screen).
  virtual void ShowWeeklyFees(int team) = 0;

  // The treasury: erases its data of `firstWeek` and later weeks of the league `stem`.
  // 0, or -1 (reported; nothing erased).
  virtual int DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem) = 0;
  // The treasury: erases all money of the league `stem` for a new start, with sanctions
  // also the sanction lines and payments (with associations also the bowlers'
  // memberships). 0, or -1 (reported; nothing changed).
  virtual int ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                                bool clearAssociations) = 0;
  // The treasury around a load of its header: closes every money and sanction file
  // before, and after checks what it keeps beside the header of the league `stem`.
  virtual void CloseFinanceFiles() = 0;
  // The treasury at the league's close: forgets the closed league's money and files.
  virtual void ResetTreasuryFiles() = 0;
  virtual void TreasurerHeaderLoaded(const std::filesystem::path& stem) = 0;
  // The awards' statistics pass: recounts the week grouped by `grouping` (0 by sex,
  // 1 by hand, 2 men and women by hand), setting WeekStatistics().
  virtual void ComputeLeagueStats(int grouping) = 0;

  // The week archives of the open league (the week cycle): writes the archive of the
  // current week, and reads the archive of `week` back into the league (mode as the
  // week cycle's reader takes it). The week cycle's results: 0 done, 1 no archive of
  // that week (reading), -1 failed (reported), -99 locked.
  virtual int SaveWeekArchive() = 0;
  virtual int LoadWeekArchive(int mode, int week) = 0;
  // The awards at the end of an open: the league's award file loaded whole and saved
  // again.
  virtual void LoadAndSaveAllAwards() = 0;
  // The weekly award run: the award definition files loaded, the run over the current
  // week's bowlers (0, or -1 when the league's files could not be kept), and the awards
  // earned in `week` loaded into the program's award list.
  virtual void LoadAwardFiles() = 0;
  virtual int FindWeeklyAwards() = 0;
  virtual void LoadWeekAwards(int week) = 0;
};

// Installs `events` (not owned; it must outlive its use). nullptr removes it.
void InstallLeagueEvents(TLeagueEvents* events);
// The installed events; with nothing installed, an object whose every entry throws
// std::logic_error("league events: <entry> called with nothing installed").
TLeagueEvents& LeagueEvents();

}  // namespace nrx
