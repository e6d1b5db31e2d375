// The treasury's share of the league events: what it does when the data store loads the
// treasurer header, removes future weeks or starts the league's money anew.
#pragma once

#include <filesystem>

#include "league/lifecycle/league_events.h"

namespace nrx {

class TTreasuryEvents : public virtual TFinancePort {
 public:
  int DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem) override;
  int ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                        bool clearAssociations) override;
  void CloseFinanceFiles() override;
  void ResetTreasuryFiles() override;
  void TreasurerHeaderLoaded(const std::filesystem::path& stem) override;
};

}  // namespace nrx
