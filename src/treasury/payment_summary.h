// The Team Payment Summary: what each team paid in a week ("by Week"), or what one team
// paid in each week ("by Team"), folded from the team and bowler fee transactions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "treasury/week_money.h"

namespace nrx {

inline constexpr int kPaymentSummarySections = 16;

struct TPaymentSummary {
  bool ByWeek = true;
  int Week = 0;
  int Team = 0;  // "by Team": the team's number
  int Rows = 0;  // teams or weeks; the list adds a separator and the totals
  // Record 0 the totals, record k row k.
  std::vector<TTeamWeekMoney> Teams = std::vector<TTeamWeekMoney>(201);
  std::vector<TBowlerWeekMoney> Bowlers = std::vector<TBowlerWeekMoney>(201);
  std::vector<std::string> Names;  // "by Week": row k's team at k - 1
};

// Folds the week's transactions of every team (byWeek), or the team's of every week.
void BuildTeamPaymentSummary(TPaymentSummary& summary, bool byWeek, int week, int teamNumber,
                             const std::string& teamName);

// The header: section captions and which of them the fee setup shows.
struct TPaymentSummaryHeader {
  std::array<std::string, kPaymentSummarySections> Captions;
  std::array<bool, kPaymentSummarySections> Shown{};
  std::string Caption;  // "Team Payment Summary for week " + w
};
TPaymentSummaryHeader PaymentSummaryHeader(bool byWeek, int week);
// What the list is titled after a build.
std::string PaymentSummaryCaption(const TPaymentSummary& summary, const std::string& teamName);

// The list has Rows + 2 items: the rows, a separator and the totals.
int PaymentSummaryItems(const TPaymentSummary& summary);
// Item i as TAB-separated fields (a leading TAB, each field followed by one).
std::string PaymentSummaryItem(const TPaymentSummary& summary, int item);

}  // namespace nrx
