// The league events: the calls from the data store's lifecycle (open, close, new league,
// week changes) up into the subsystems built on it, one small port per group of
// subscribers: the computation of the week, the shared bowler database, the screens,
// the treasury, the week archives and the awards. Reading or writing a record never
// goes through them: the store only stores. Each port has one implementation installed
// at start; calling an entry with nothing installed throws, naming the entry, so a
// piece of missing wiring shows at once instead of silently doing nothing.
//
// Each subsystem implements its port in a piece deriving virtually from it (for example
// TComputationEvents in compute/, TFyrSyncEvents in bowlers/); the program puts the
// pieces together into one final class deriving also from TLeagueEvents, which installs
// every port at once.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

// The computation of the week, at the open and the recompute.
class TWeekComputationPort {
 public:
  virtual ~TWeekComputationPort() = default;
  // The team names read at the open, each team's standings row posted.
  virtual int ReadAllTeamNames() = 0;
  // The pending list of `week` loaded with each entry computed for its bowler; false
  // when the list's file cannot be opened.
  virtual bool LoadPrebowlList(int week, bool attachAll) = 0;
  // The name index and the alphabetical list built from every bowler, with each
  // bowler's summary entry (a league opened or created, quitters deleted). 0, or -99
  // locked.
  virtual int BuildAlphaList() = 0;
  // The computation's work tables back to their reset values (a league opened, created,
  // cleared or converted, and before each recompute).
  virtual void ClearStandingsRows() = 0;
  // The league computation run by the recompute: two weekly passes and the rankings.
  virtual void ComputeLeagueWeek() = 0;
  virtual void RankTeamStandings(bool byPercentage) = 0;
  virtual void ComputeWeekResults() = 0;
  virtual void RankBowlerLists(bool byPercentage) = 0;
};

enum class TBowlerSyncPoint {
  LeagueOpened,   // at the end of a successful open
  LeagueClosing,  // at close, after the recompute and before the rules are written
};

// The shared bowler database, at the league's open and close.
class TBowlerDatabasePort {
 public:
  virtual ~TBowlerDatabasePort() = default;
  virtual void SyncBowlerDatabase(TBowlerSyncPoint point) = 0;
};

// The screens the data store and the league screens show without depending on them.
class TLeagueScreensPort {
 public:
  virtual ~TLeagueScreensPort() = default;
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
  // The Bowlers Sanctioning screen opened at `mode` (a Bowler Search position, or 0)
  // with team `team` and bowler `bowler` (0 none) (the weekly fees screen); the bowler
  // chosen there, or 0; -1 when it could not open.
  virtual int ShowSanctioning(int mode, int team, int bowler) = 0;
  // The League Planner of the open league (the address book, the youth workshop).
  virtual void ShowLeaguePlanner() = 0;
  // The membership cards screen (the rosters screen).
  virtual void ShowMembershipCards() = 0;
  // The forms library; `tag` 0 lets it use the league's data (the rosters screen).
  virtual void ShowFormsLibrary(int tag) = 0;
  // The mass e-mail screen of the open league, not waited for (the address book).
  virtual void ShowEmailList() = 0;
};

// The treasury.
class TFinancePort {
 public:
  virtual ~TFinancePort() = default;
  // Erases its data of `firstWeek` and later weeks of the league `stem`. 0, or -1
  // (reported; nothing erased).
  virtual int DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem) = 0;
  // Erases all money of the league `stem` for a new start, with sanctions also the
  // sanction lines and payments (with associations also the bowlers' memberships). 0,
  // or -1 (reported; nothing changed).
  virtual int ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                                bool clearAssociations) = 0;
  // Around a load of its header: closes every money and sanction file before, and after
  // checks what it keeps beside the header of the league `stem`.
  virtual void CloseFinanceFiles() = 0;
  // The treasury at the league's close: forgets the closed league's money and files.
  virtual void ResetTreasuryFiles() = 0;
  virtual void TreasurerHeaderLoaded(const std::filesystem::path& stem) = 0;
};

// The week archives of the open league (the week cycle): writes the archive of the
// current week, and reads the archive of `week` back into the league (mode as the week
// cycle's reader takes it). The week cycle's results: 0 done, 1 no archive of that week
// (reading), -1 failed (reported), -99 locked.
class TWeekArchivePort {
 public:
  virtual ~TWeekArchivePort() = default;
  virtual int SaveWeekArchive() = 0;
  virtual int LoadWeekArchive(int mode, int week) = 0;
};

// The awards.
class TAwardsPort {
 public:
  virtual ~TAwardsPort() = default;
  // The statistics pass: recounts the week grouped by `grouping` (0 by sex, 1 by hand,
  // 2 men and women by hand), setting WeekStatistics().
  virtual void ComputeLeagueStats(int grouping) = 0;
  // At the end of an open: the league's award file loaded whole and saved again.
  virtual void LoadAndSaveAllAwards() = 0;
  // The weekly award run: the award definition files loaded, the run over the current
  // week's bowlers (0, or -1 when the league's files could not be kept), and the awards
  // earned in `week` loaded into the program's award list.
  virtual void LoadAwardFiles() = 0;
  virtual int FindWeeklyAwards() = 0;
  virtual void LoadWeekAwards(int week) = 0;
};

// The association forms the league's screens print (the forms sit above the screens'
// subsystems). Each answers the preview's result.
class TLeagueFormsPort {
 public:
  virtual ~TLeagueFormsPort() = default;
  // The open league's bylaws written from its settings.
  virtual int PrintLeagueRules() = 0;
  // The blank "League Rules Worksheet" with the optional sections chosen.
  virtual int PrintBlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions,
                               bool teamDivisions, bool colour) = 0;
};

// The league backups, which sit above the league screens.
class TLeagueBackupPort {
 public:
  virtual ~TLeagueBackupPort() = default;
  // The league `stem` of `folder` (its files closed) backed up as of week `week`: to a
  // place the user chooses, or for an e-mail quietly into the program's temporary
  // folder, where LastOutputFile names the archive. 0 made, -1 not (reported).
  virtual int BackupLeague(const std::filesystem::path& folder, const std::string& stem, int week,
                           bool forEmail) = 0;
};

// The league's close, after its recompute and while everything is still open, before
// its rules and files are written: the subsystems that act on a closing league (the
// line-up sent to the scoring system). They hear of the end of a successful open too,
// so that a close can tell what changed since.
class TLeagueClosingPort {
 public:
  virtual ~TLeagueClosingPort() = default;
  virtual void LeagueOpenedForClose() = 0;
  virtual void LeagueClosing() = 0;
};

// Every port at once: what the program and the test fixtures install.
class TLeagueEvents : public virtual TWeekComputationPort,
                      public virtual TBowlerDatabasePort,
                      public virtual TLeagueScreensPort,
                      public virtual TFinancePort,
                      public virtual TWeekArchivePort,
                      public virtual TAwardsPort,
                      public virtual TLeagueFormsPort,
                      public virtual TLeagueBackupPort,
                      public virtual TLeagueClosingPort {};

// Installs each port (not owned; it must outlive its use). nullptr removes it.
void InstallWeekComputationPort(TWeekComputationPort* port);
void InstallBowlerDatabasePort(TBowlerDatabasePort* port);
void InstallLeagueScreensPort(TLeagueScreensPort* port);
void InstallFinancePort(TFinancePort* port);
void InstallWeekArchivePort(TWeekArchivePort* port);
void InstallAwardsPort(TAwardsPort* port);
void InstallLeagueFormsPort(TLeagueFormsPort* port);
void InstallLeagueBackupPort(TLeagueBackupPort* port);
void InstallLeagueClosingPort(TLeagueClosingPort* port);
// Installs every port of `events`; nullptr removes them all.
void InstallLeagueEvents(TLeagueEvents* events);

// The installed ports; with nothing installed, an object whose every entry throws
// std::logic_error("league events: <entry> called with nothing installed").
TWeekComputationPort& WeekComputationPort();
TBowlerDatabasePort& BowlerDatabasePort();
TLeagueScreensPort& LeagueScreensPort();
TFinancePort& FinancePort();
TWeekArchivePort& WeekArchivePort();
TAwardsPort& AwardsPort();
TLeagueFormsPort& LeagueFormsPort();
TLeagueBackupPort& LeagueBackupPort();
TLeagueClosingPort& LeagueClosingPort();

}  // namespace nrx
