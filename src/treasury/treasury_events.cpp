#include "treasury/treasury_events.h"

#include "treasury/fee_codes.h"
#include "treasury/finance_reset.h"
#include "treasury/treasury_files.h"

namespace nrx {

int TTreasuryEvents::DeleteFutureFinance(int firstWeek, const std::filesystem::path& stem) {
  return nrx::DeleteFutureFinance(firstWeek, stem);
}

int TTreasuryEvents::ResetFinanceFiles(const std::filesystem::path& stem, bool withSanctions,
                                       bool clearAssociations) {
  return nrx::ResetFinanceFiles(stem, withSanctions, clearAssociations);
}

void TTreasuryEvents::CloseFinanceFiles() {
  nrx::CloseFinanceFiles();
}

void TTreasuryEvents::ResetTreasuryFiles() {
  nrx::ResetTreasuryFiles();
}

void TTreasuryEvents::TreasurerHeaderLoaded(const std::filesystem::path& stem) {
  CheckFeeCodeFiles(stem);
}

}  // namespace nrx
