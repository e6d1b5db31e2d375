// The weekly fees screen's tabs of money read back: the league funds grid, the
// transaction summary and the team payment summary.
#include "treasury/ui/weekly_fees_screen.h"

namespace nrx {

void TfrmWeeklyFees::FilterTransactionList(int) {}

void TfrmWeeklyFees::EnableAccountButtons(bool) {}

}  // namespace nrx
