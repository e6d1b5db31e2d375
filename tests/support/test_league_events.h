// The league events in tests, in pieces as the program has them (the computation, the
// shared bowler database, the awards, the rest). For an entry a piece runs what the test set in its
// On... member, and nothing when that is unset (a new league's rules editor then
// answers 1, accepted; the open's team names and pending list read by the store alone),
// so the data store runs alone. TTestLeagueEvents is every piece,
// installed for each case by LeagueTest; TComputedLeagueEvents (computed_league_events.h)
// takes the real computation instead; a test may put a real piece of its own in. Header-
// only and free of GoogleTest, so that the benchmarks use it too.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "league/files/team_file.h"
#include "league/lifecycle/brackets_port.h"
#include "league/lifecycle/league_events.h"
#include "league/rosters/name_index.h"
#include "league/rosters/prebowl_list.h"

namespace nrx::test {

template <class F, class... A>
void RunIfSet(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

class TTestComputationEvents : public virtual TWeekComputationPort {
 public:
  std::function<int()> OnReadAllTeamNames;
  std::function<bool(int week, bool attachAll)> OnLoadPrebowlList;
  std::function<int()> OnBuildAlphaList;
  std::function<void()> OnClearStandingsRows;
  std::function<void()> OnComputeLeagueWeek;
  std::function<void(bool byPercentage)> OnRankTeamStandings;
  std::function<void()> OnComputeWeekResults;
  std::function<void(bool byPercentage)> OnRankBowlerLists;

  // Without a hook the store's own reading, computing nothing.
  int ReadAllTeamNames() override {
    return OnReadAllTeamNames ? OnReadAllTeamNames() : ReadTeamNameTable();
  }
  bool LoadPrebowlList(int week, bool attachAll) override {
    return OnLoadPrebowlList ? OnLoadPrebowlList(week, attachAll)
                             : LoadPrebowlListAsStored(week, attachAll);
  }
  int BuildAlphaList() override {
    return OnBuildAlphaList ? OnBuildAlphaList() : BuildAlphaListAsStored();
  }
  void ClearStandingsRows() override { RunIfSet(OnClearStandingsRows); }
  void ComputeLeagueWeek() override { RunIfSet(OnComputeLeagueWeek); }
  void RankTeamStandings(bool byPercentage) override {
    RunIfSet(OnRankTeamStandings, byPercentage);
  }
  void ComputeWeekResults() override { RunIfSet(OnComputeWeekResults); }
  void RankBowlerLists(bool byPercentage) override { RunIfSet(OnRankBowlerLists, byPercentage); }
};

class TTestBowlerDatabaseEvents : public virtual TBowlerDatabasePort {
 public:
  std::function<void(TBowlerSyncPoint point)> OnSyncBowlerDatabase;

  void SyncBowlerDatabase(TBowlerSyncPoint point) override {
    RunIfSet(OnSyncBowlerDatabase, point);
  }
};

// The screens, the treasury, the association forms, the league backups (nothing is
// packed unless the test sets the hook) and the league's closing.
class TTestOtherEvents : public virtual TLeagueScreensPort,
                         public virtual TFinancePort,
                         public virtual TLeagueFormsPort,
                         public virtual TLeagueBackupPort,
                         public virtual TLeagueClosingPort {
 public:
  std::function<int(const std::filesystem::path& folder, const std::string& stem, int week,
                    bool forEmail)>
      OnBackupLeague;
  int BackupLeague(const std::filesystem::path& folder, const std::string& stem, int week,
                   bool forEmail) override {
    return OnBackupLeague ? OnBackupLeague(folder, stem, week, forEmail) : 0;
  }
  std::function<void()> OnLeagueOpenedForClose;
  void LeagueOpenedForClose() override { RunIfSet(OnLeagueOpenedForClose); }
  std::function<void()> OnLeagueClosing;
  void LeagueClosing() override { RunIfSet(OnLeagueClosing); }
  std::function<int()> OnPrintLeagueRules;
  std::function<int(bool handicap, bool matchPoints, bool bowlerDivisions, bool teamDivisions,
                    bool colour)>
      OnPrintBlankBylaws;
  std::function<int(int mode)> OnShowNewLeagueRules;
  std::function<void(int mode)> OnShowNewLeagueLanes;
  std::function<void(int mode)> OnShowSupportLeagueScreen;
  std::function<int(int tag, int team)> OnShowBowlerInfo;
  std::function<void(int team)> OnShowWeeklyFees;
  std::function<int(int mode, int team, int bowler)> OnShowSanctioning;
  std::function<void()> OnShowLeaguePlanner;
  std::function<void()> OnShowMembershipCards;
  std::function<void(int tag)> OnShowFormsLibrary;
  std::function<void()> OnShowEmailList;
  std::function<int(int firstWeek, const std::filesystem::path& stem)> OnDeleteFutureFinance;
  std::function<int(const std::filesystem::path& stem, bool withSanctions, bool clearAssociations)>
      OnResetFinanceFiles;
  std::function<void()> OnCloseFinanceFiles;
  std::function<void()> OnResetTreasuryFiles;
  std::function<void(const std::filesystem::path& stem)> OnTreasurerHeaderLoaded;

  int ShowNewLeagueRules(int mode) override {
    return OnShowNewLeagueRules ? OnShowNewLeagueRules(mode) : 1;
  }
  void ShowNewLeagueLanes(int mode) override { RunIfSet(OnShowNewLeagueLanes, mode); }
  void ShowSupportLeagueScreen(int mode) override { RunIfSet(OnShowSupportLeagueScreen, mode); }
  int ShowBowlerInfo(int tag, int team) override {
    return OnShowBowlerInfo ? OnShowBowlerInfo(tag, team) : 0;
  }
  void ShowWeeklyFees(int team) override { RunIfSet(OnShowWeeklyFees, team); }
  int ShowSanctioning(int mode, int team, int bowler) override {
    return OnShowSanctioning ? OnShowSanctioning(mode, team, bowler) : 0;
  }
  void ShowLeaguePlanner() override {
    if (OnShowLeaguePlanner) OnShowLeaguePlanner();
  }
  void ShowMembershipCards() override {
    if (OnShowMembershipCards) OnShowMembershipCards();
  }
  void ShowFormsLibrary(int tag) override { RunIfSet(OnShowFormsLibrary, tag); }
  void ShowEmailList() override { RunIfSet(OnShowEmailList); }
  int DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem) override {
    return OnDeleteFutureFinance ? OnDeleteFutureFinance(firstWeek, stem) : 0;
  }
  int ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                        bool clearAssociations) override {
    return OnResetFinanceFiles ? OnResetFinanceFiles(stem, withSanctions, clearAssociations) : 0;
  }
  void CloseFinanceFiles() override { RunIfSet(OnCloseFinanceFiles); }
  void ResetTreasuryFiles() override { RunIfSet(OnResetTreasuryFiles); }
  void TreasurerHeaderLoaded(const std::filesystem::path& stem) override {
    RunIfSet(OnTreasurerHeaderLoaded, stem);
  }
  int PrintLeagueRules() override { return OnPrintLeagueRules ? OnPrintLeagueRules() : 0; }
  int PrintBlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions, bool teamDivisions,
                       bool colour) override {
    return OnPrintBlankBylaws
               ? OnPrintBlankBylaws(handicap, matchPoints, bowlerDivisions, teamDivisions, colour)
               : 0;
  }
};

// The awards' entries; a test of the awards puts the real piece in instead.
class TTestAwardEvents : public virtual TAwardsPort {
 public:
  std::function<void(int grouping)> OnComputeLeagueStats;
  std::function<void()> OnLoadAndSaveAllAwards;
  std::function<void()> OnLoadAwardFiles;
  std::function<int()> OnFindWeeklyAwards;
  std::function<void(int week)> OnLoadWeekAwards;

  void ComputeLeagueStats(int grouping) override { RunIfSet(OnComputeLeagueStats, grouping); }
  void LoadAndSaveAllAwards() override { RunIfSet(OnLoadAndSaveAllAwards); }
  void LoadAwardFiles() override { RunIfSet(OnLoadAwardFiles); }
  int FindWeeklyAwards() override { return OnFindWeeklyAwards ? OnFindWeeklyAwards() : 0; }
  void LoadWeekAwards(int week) override { RunIfSet(OnLoadWeekAwards, week); }
};

// The week archives: nothing is written or read unless the test sets a hook (a test
// may put the week cycle's real piece in instead).
class TTestWeekArchiveEvents : public virtual TWeekArchivePort {
 public:
  std::function<int()> OnSaveWeekArchive;
  std::function<int(int mode, int week)> OnLoadWeekArchive;

  int SaveWeekArchive() override { return OnSaveWeekArchive ? OnSaveWeekArchive() : 0; }
  int LoadWeekArchive(int mode, int week) override {
    return OnLoadWeekArchive ? OnLoadWeekArchive(mode, week) : 0;
  }
};

class TTestLeagueEvents final : public TTestComputationEvents,
                                public TTestBowlerDatabaseEvents,
                                public TTestOtherEvents,
                                public TTestAwardEvents,
                                public TTestWeekArchiveEvents,
                                public TLeagueEvents {};

}  // namespace nrx::test

namespace nrx::test {

// The brackets port in tests: counts the calls and runs what the test set, else
// succeeds without touching a file. A test of the brackets installs the real piece.
class TTestBracketsPort final : public TBracketsPort {
 public:
  std::function<bool(const std::filesystem::path& stem)> OnLoadBrackets;
  std::function<bool(const std::filesystem::path& stem)> OnSaveBrackets;
  std::function<int()> OnStoreBracketEntries;
  int Loads = 0, Saves = 0, Resets = 0, Stores = 0;

  bool LoadBrackets(const std::filesystem::path& stem) override {
    ++Loads;
    return OnLoadBrackets ? OnLoadBrackets(stem) : true;
  }
  bool SaveBrackets(const std::filesystem::path& stem) override {
    ++Saves;
    return OnSaveBrackets ? OnSaveBrackets(stem) : true;
  }
  void ResetBracketFile() override { ++Resets; }
  int StoreBracketEntries() override {
    ++Stores;
    return OnStoreBracketEntries ? OnStoreBracketEntries() : 0;
  }
};

}  // namespace nrx::test
