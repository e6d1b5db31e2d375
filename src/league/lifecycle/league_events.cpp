#include "league/lifecycle/league_events.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace nrx {
namespace {

[[noreturn]] void NothingInstalled(std::string_view entry) {
  throw std::logic_error("league events: " + std::string(entry) + " called with nothing installed");
}

// What each accessor gives while nothing is installed.
class TNoWeekComputation final : public TWeekComputationPort {
 public:
  int ReadAllTeamNames() override { NothingInstalled("ReadAllTeamNames"); }
  bool LoadPrebowlList(int, bool) override { NothingInstalled("LoadPrebowlList"); }
  int BuildAlphaList() override { NothingInstalled("BuildAlphaList"); }
  void ClearStandingsRows() override { NothingInstalled("ClearStandingsRows"); }
  void ComputeLeagueWeek() override { NothingInstalled("ComputeLeagueWeek"); }
  void RankTeamStandings(bool) override { NothingInstalled("RankTeamStandings"); }
  void ComputeWeekResults() override { NothingInstalled("ComputeWeekResults"); }
  void RankBowlerLists(bool) override { NothingInstalled("RankBowlerLists"); }
};

class TNoBowlerDatabase final : public TBowlerDatabasePort {
 public:
  void SyncBowlerDatabase(TBowlerSyncPoint) override { NothingInstalled("SyncBowlerDatabase"); }
};

class TNoLeagueScreens final : public TLeagueScreensPort {
 public:
  int ShowNewLeagueRules(int) override { NothingInstalled("ShowNewLeagueRules"); }
  void ShowNewLeagueLanes(int) override { NothingInstalled("ShowNewLeagueLanes"); }
  void ShowSupportLeagueScreen(int) override { NothingInstalled("ShowSupportLeagueScreen"); }
  int ShowBowlerInfo(int, int) override { NothingInstalled("ShowBowlerInfo"); }
  void ShowWeeklyFees(int) override { NothingInstalled("ShowWeeklyFees"); }
  int ShowSanctioning(int, int, int) override { NothingInstalled("ShowSanctioning"); }
  void ShowLeaguePlanner() override { NothingInstalled("ShowLeaguePlanner"); }
  void ShowMembershipCards() override { NothingInstalled("ShowMembershipCards"); }
  void ShowFormsLibrary(int) override { NothingInstalled("ShowFormsLibrary"); }
  void ShowEmailList() override { NothingInstalled("ShowEmailList"); }
};

class TNoFinance final : public TFinancePort {
 public:
  int DeleteFutureFinance(int, const std::filesystem::path&) override {
    NothingInstalled("DeleteFutureFinance");
  }
  int ResetFinanceFiles(const std::filesystem::path&, bool, bool) override {
    NothingInstalled("ResetFinanceFiles");
  }
  void CloseFinanceFiles() override { NothingInstalled("CloseFinanceFiles"); }
  void ResetTreasuryFiles() override { NothingInstalled("ResetTreasuryFiles"); }
  void TreasurerHeaderLoaded(const std::filesystem::path&) override {
    NothingInstalled("TreasurerHeaderLoaded");
  }
};

class TNoWeekArchive final : public TWeekArchivePort {
 public:
  int SaveWeekArchive() override { NothingInstalled("SaveWeekArchive"); }
  int LoadWeekArchive(int, int) override { NothingInstalled("LoadWeekArchive"); }
};

class TNoAwards final : public TAwardsPort {
 public:
  void ComputeLeagueStats(int) override { NothingInstalled("ComputeLeagueStats"); }
  void LoadAndSaveAllAwards() override { NothingInstalled("LoadAndSaveAllAwards"); }
  void LoadAwardFiles() override { NothingInstalled("LoadAwardFiles"); }
  int FindWeeklyAwards() override { NothingInstalled("FindWeeklyAwards"); }
  void LoadWeekAwards(int) override { NothingInstalled("LoadWeekAwards"); }
};

class TNoLeagueForms final : public TLeagueFormsPort {
 public:
  int PrintLeagueRules() override { NothingInstalled("PrintLeagueRules"); }
  int PrintBlankBylaws(bool, bool, bool, bool, bool) override {
    NothingInstalled("PrintBlankBylaws");
  }
};

class TNoLeagueBackup final : public TLeagueBackupPort {
 public:
  int BackupLeague(const std::filesystem::path&, const std::string&, int, bool) override {
    NothingInstalled("BackupLeague");
  }
};

class TNoLeagueClosing final : public TLeagueClosingPort {
 public:
  void LeagueOpenedForClose() override { NothingInstalled("LeagueOpenedForClose"); }
  void LeagueClosing() override { NothingInstalled("LeagueClosing"); }
};

// One installed implementation of a port, or the object that fails loudly.
template <class Port, class Nothing>
struct TInstalled {
  Port* Installed = nullptr;
  Port& Get() {
    static Nothing nothing;
    return Installed != nullptr ? *Installed : nothing;
  }
};

TInstalled<TWeekComputationPort, TNoWeekComputation> g_weekComputation;
TInstalled<TBowlerDatabasePort, TNoBowlerDatabase> g_bowlerDatabase;
TInstalled<TLeagueScreensPort, TNoLeagueScreens> g_leagueScreens;
TInstalled<TFinancePort, TNoFinance> g_finance;
TInstalled<TWeekArchivePort, TNoWeekArchive> g_weekArchive;
TInstalled<TAwardsPort, TNoAwards> g_awards;
TInstalled<TLeagueFormsPort, TNoLeagueForms> g_leagueForms;
TInstalled<TLeagueBackupPort, TNoLeagueBackup> g_leagueBackup;
TInstalled<TLeagueClosingPort, TNoLeagueClosing> g_leagueClosing;

}  // namespace

void InstallWeekComputationPort(TWeekComputationPort* port) {
  g_weekComputation.Installed = port;
}
void InstallBowlerDatabasePort(TBowlerDatabasePort* port) {
  g_bowlerDatabase.Installed = port;
}
void InstallLeagueScreensPort(TLeagueScreensPort* port) {
  g_leagueScreens.Installed = port;
}
void InstallFinancePort(TFinancePort* port) {
  g_finance.Installed = port;
}
void InstallWeekArchivePort(TWeekArchivePort* port) {
  g_weekArchive.Installed = port;
}
void InstallAwardsPort(TAwardsPort* port) {
  g_awards.Installed = port;
}

void InstallLeagueFormsPort(TLeagueFormsPort* port) {
  g_leagueForms.Installed = port;
}

void InstallLeagueBackupPort(TLeagueBackupPort* port) {
  g_leagueBackup.Installed = port;
}
void InstallLeagueClosingPort(TLeagueClosingPort* port) {
  g_leagueClosing.Installed = port;
}

void InstallLeagueEvents(TLeagueEvents* events) {
  InstallWeekComputationPort(events);
  InstallBowlerDatabasePort(events);
  InstallLeagueScreensPort(events);
  InstallFinancePort(events);
  InstallWeekArchivePort(events);
  InstallAwardsPort(events);
  InstallLeagueFormsPort(events);
  InstallLeagueBackupPort(events);
  InstallLeagueClosingPort(events);
}

TWeekComputationPort& WeekComputationPort() {
  return g_weekComputation.Get();
}
TBowlerDatabasePort& BowlerDatabasePort() {
  return g_bowlerDatabase.Get();
}
TLeagueScreensPort& LeagueScreensPort() {
  return g_leagueScreens.Get();
}
TFinancePort& FinancePort() {
  return g_finance.Get();
}
TWeekArchivePort& WeekArchivePort() {
  return g_weekArchive.Get();
}
TAwardsPort& AwardsPort() {
  return g_awards.Get();
}
TLeagueFormsPort& LeagueFormsPort() {
  return g_leagueForms.Get();
}
TLeagueBackupPort& LeagueBackupPort() {
  return g_leagueBackup.Get();
}

TLeagueClosingPort& LeagueClosingPort() {
  return g_leagueClosing.Get();
}

}  // namespace nrx
