#include "league/lifecycle/league_events.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace nrx {
namespace {

[[noreturn]] void NothingInstalled(std::string_view entry) {
  throw std::logic_error("league events: " + std::string(entry) + " called with nothing installed");
}

// What LeagueEvents() gives while nothing is installed.
class TNothingInstalledEvents final : public TLeagueEvents {
 public:
  void PostTeamGames(int, int) override { NothingInstalled("PostTeamGames"); }
  void ComputeTeamMatch(int, int) override { NothingInstalled("ComputeTeamMatch"); }
  void PostTeamStandingRow(const TTeamRec&) override { NothingInstalled("PostTeamStandingRow"); }
  void ProcessBowlerWeek(int, int) override { NothingInstalled("ProcessBowlerWeek"); }
  void ComputePreBowlEntry(TBowlerRec&, int, TPendingEntry&) override {
    NothingInstalled("ComputePreBowlEntry");
  }
  void ComputeLeagueWeek() override { NothingInstalled("ComputeLeagueWeek"); }
  void RankTeamStandings(bool) override { NothingInstalled("RankTeamStandings"); }
  void ComputeWeekResults() override { NothingInstalled("ComputeWeekResults"); }
  void RankBowlerLists(bool) override { NothingInstalled("RankBowlerLists"); }
  void SyncBowlerDatabase(TBowlerSyncPoint) override { NothingInstalled("SyncBowlerDatabase"); }
  int ShowNewLeagueRules(int) override { NothingInstalled("ShowNewLeagueRules"); }
  void ShowNewLeagueLanes(int) override { NothingInstalled("ShowNewLeagueLanes"); }
  void ShowSupportLeagueScreen(int) override { NothingInstalled("ShowSupportLeagueScreen"); }
  int ShowBowlerInfo(int, int) override { NothingInstalled("ShowBowlerInfo"); }
  void ShowWeeklyFees(int) override { NothingInstalled("ShowWeeklyFees"); }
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
  void ComputeLeagueStats(int) override { NothingInstalled("ComputeLeagueStats"); }
  int SaveWeekArchive() override { NothingInstalled("SaveWeekArchive"); }
  int LoadWeekArchive(int, int) override { NothingInstalled("LoadWeekArchive"); }
  void LoadAndSaveAllAwards() override { NothingInstalled("LoadAndSaveAllAwards"); }
  void LoadAwardFiles() override { NothingInstalled("LoadAwardFiles"); }
  int FindWeeklyAwards() override { NothingInstalled("FindWeeklyAwards"); }
  void LoadWeekAwards(int) override { NothingInstalled("LoadWeekAwards"); }
};

TLeagueEvents* g_installed = nullptr;

}  // namespace

void InstallLeagueEvents(TLeagueEvents* events) {
  g_installed = events;
}

TLeagueEvents& LeagueEvents() {
  static TNothingInstalledEvents nothing;
  return g_installed != nullptr ? *g_installed : nothing;
}

}  // namespace nrx
