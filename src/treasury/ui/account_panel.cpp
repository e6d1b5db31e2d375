// The league account's transaction panel over the weekly fees screen.
#include "treasury/ui/weekly_fees_screen.h"

namespace nrx {

void TfrmWeeklyFees::StartAccountTransaction(int) {}

void TfrmWeeklyFees::DeleteSelectedJournalLine() {}

void TfrmWeeklyFees::StartFeePayment(bool) {}

}  // namespace nrx
