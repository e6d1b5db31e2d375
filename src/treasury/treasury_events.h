// The treasury's share of the league events: what it does when the data store loads the
// treasurer header.
#pragma once

#include <filesystem>

#include "league/lifecycle/league_events.h"

namespace nrx {

class TTreasuryEvents : public virtual TLeagueEvents {
 public:
  void CloseFinanceFiles() override;
  void TreasurerHeaderLoaded(const std::filesystem::path& stem) override;
};

}  // namespace nrx
