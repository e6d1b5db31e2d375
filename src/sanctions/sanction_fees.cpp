#include "sanctions/sanction_fees.h"

#include "foundation/message_dialog.h"
#include "foundation/replace_file.h"
#include "foundation/sounds.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kErrorSound = 12;
constexpr int kErrorSoundFallback = 1;

}  // namespace

int SaveSanctionFees() {
  TTreasuryFiles& f = TreasuryFiles();
  if (f.SanctionFeeFile.IsOpen) RecFileClose(f.SanctionFeeFile);
  // The schedule lies outside every league: rewritten whole, a crash leaves the old
  // file or the new one.
  RecFileInit(f.SanctionFeeFile, sizeof(TSanctionFeeSchedule), ProgramMoneyFileName(".sf0"));
  if (ReplaceRecordFile(f.SanctionFeeFile, f.SanctionFees.data(), 1) == 0) return 0;
  PlayWave(kErrorSound, kErrorSoundFallback);
  ShowInfo("Error Writing Sanction Fees!");
  return -1;
}

}  // namespace nrx
