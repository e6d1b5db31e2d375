#include "treasury/treasury_events.h"

#include "treasury/fee_codes.h"
#include "treasury/treasury_files.h"

namespace nrx {

void TTreasuryEvents::CloseFinanceFiles() {
  nrx::CloseFinanceFiles();
}

void TTreasuryEvents::TreasurerHeaderLoaded(const std::filesystem::path& stem) {
  CheckFeeCodeFiles(stem);
}

}  // namespace nrx
