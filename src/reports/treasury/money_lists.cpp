#include "reports/treasury/money_lists.h"

namespace nrx {

void PrintTeamFeesDue(int, bool, bool) {}
void PrintTeamsInArrears() {}
void PrintBowlersInArrears(bool) {}
void PrintTeamActivityHistory(int) {}
void PrintBowlerActivityHistory(int, int, const std::string&) {}
void PrintTeamPaymentTable(int, int, bool) {}
void PrintBowlerPaymentTable(int, int, bool) {}
void HideBowlerPayments(int) {}
void PrintBankDeposit(int, bool, bool) {}
void PrintBowlerSanctionInfo() {}
void PrintSanctionWorksheet(bool, bool, bool) {}

}  // namespace nrx
