#include "treasury/weekly_fees_session.h"

#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_codes.h"
#include "treasury/journal.h"
#include "treasury/money_reads.h"
#include "treasury/sanction_file.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"
#include "treasury/treasury_files.h"
#include "treasury/verify_funds.h"
#include "treasury/weekly_fees_set.h"

namespace nrx {

int OpenWeeklyFeesFiles() {
  ResetWeeklyFeesSet();
  CloseFinanceFiles();
  const auto& stem = OpenLeague().Files.Stem;
  const int treasurer = OpenTreasurerFiles(stem);
  if (treasurer != 0) return treasurer == -100 ? -100 : -1;
  // Without the sanction or payment files nothing entered could be kept.
  if (OpenSanctionFile(stem, false) != 0) return -1;
  if (OpenPaymentFiles(stem) != 0) return -1;
  return 0;
}

bool WeekOneHasRegularFee() {
  return TreasuryFiles().FeeCodesByWeek[1][1].Get(fee_code::Amount[0]) != 0;
}

int SaveWeeklyFeesOnClose() {
  TMoneyReads reads;  // the verify reads every team's transactions again
  TLeagueChange change;
  int rc = SaveTeamMoney();
  if (rc == 0) rc = FlushWeekFeesLine(WeeklyFeesSet().Work.Pending, -1);
  if (rc == 0) rc = VerifyChangedWeeks(FeeTreasurerWeek());
  if (rc == 0) rc = SaveWeeklySummaries();
  if (rc == 0 && WriteTreasuryHeader(OpenLeague().Files.Stem) != 0) rc = -1;
  return change.Finish(rc);
}

}  // namespace nrx
