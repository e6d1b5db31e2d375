#include "treasury/fee_entry.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_grids.h"
#include "treasury/fee_rules.h"
#include "treasury/team_money.h"
#include "treasury/treasury_files.h"
#include "treasury/weekly_fee_line.h"

namespace nrx {

namespace {

constexpr int kAccepted = 0;
constexpr int kCorrect = 100;

TWeeklyFeesSet& Set() {
  return WeeklyFeesSet();
}

// Yes, no, or neither for the yes/no columns: Y or T, blank, F or N.
enum class TAnswer { Yes, No, Other };
TAnswer AnswerOf(const TFeeEntry& e) {
  if (e.First == 'Y' || e.First == 'T') return TAnswer::Yes;
  if (e.First == ' ' || e.First == 'F' || e.First == 'N') return TAnswer::No;
  return TAnswer::Other;
}

void Inform(const std::string& text) {
  ShowDialog(text, kKindInformation, kBtnOk);
}

// The heading of a grid column as one line.
std::string FieldName(std::string heading) {
  std::replace(heading.begin(), heading.end(), '\n', ' ');
  return TrimText(heading);
}

// A refund larger than `limit`: the message, and the cell must be corrected.
bool RefundRefused(std::int32_t v, std::int32_t limit, std::int32_t shownLimit,
                   const std::string& text) {
  if (v >= 0 || -std::int64_t{v} <= limit) return false;
  Inform(CentsToMoney(-v) + text + " Reenter an amount that is less than " +
         CentsToMoney(shownLimit));
  Set().Stay = true;
  return true;
}

// The overpayment question for fee `fee` with `toDate` paid so far: the value to store.
std::int32_t Overpayment(std::int32_t fee, std::int32_t toDate, std::int32_t v, std::int32_t old) {
  if (fee <= 0 || std::int64_t{toDate} + v - old <= fee) return v;
  switch (AskOverpayment(fee)) {
    case kResultYes:
      return v;
    case kResultNo:
      return static_cast<std::int32_t>(std::int64_t{fee} + old - toDate);
    default:
      Set().Stay = true;
      return old;
  }
}

// A pending amount that follows a typed value: it becomes the value when it still held
// the old one, else it moves by the change.
std::int32_t Follow(std::int32_t pending, std::int32_t old, std::int32_t v) {
  return pending == old ? v : static_cast<std::int32_t>(std::int64_t{pending} + v - old);
}

// The pending bowler transaction of a line for a change that carries no amount.
void TouchBowlerPay(TBowlerWeekMoney& R, TBowlerPayRec& T, tFinanceBowler& F) {
  if (R.Folded[0] > 0) F.Changed = 1;
  if (T.Changed == 0) {
    BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, R.FinePaid);
    R.Loaded = 1;
  }
  T.Changed = 1;
}

void AfterAmount(int line, int week) {
  TWeeklyFeesSet& S = Set();
  RollBowlerWeeksForward(S.Work, line, week);
  SumTeamWeekFromLines(week);
  S.MoneyChanged = true;
}

void DiscountEntry(int line, int week, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TWeeklyFeesWork& W = S.Work;
  TBowlerWeekMoney& R = W.Line(week, line);
  TBowlerPayRec& T = W.LinePay(week, line);
  tFinanceBowler& F = W.Bowlers[static_cast<std::size_t>(line)];
  if (v < 0) {
    Inform("Use 'S 'for Senior, 'C' for Child, 'E' for Employee, '1' or '2' for Discounts 1 & 2");
    S.Stay = true;
    return;
  }
  const int old = R.DiscountCode >= 5 ? R.DiscountCode : 0;
  if (v == old) return;
  const bool coded = !IsBlank(R.FeeCode);
  if (coded && old >= 5)
    R.DiscountCount[static_cast<std::size_t>(old - 4)] =
        static_cast<std::uint8_t>(R.DiscountCount[static_cast<std::size_t>(old - 4)] - 1);
  R.DiscountCode = static_cast<std::int8_t>(v);
  T.Set(bowler_pay::DiscountCode, R.DiscountCode);
  if (T.Changed == 0) {
    BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, R.FinePaid);
    T.Changed = 0;
    if (R.Folded[0] > 0)
      F.Changed = 1;
    else
      T.Changed = 1;
  }
  if (coded) {
    if (v >= 5)
      R.DiscountCount[static_cast<std::size_t>(v - 4)] =
          static_cast<std::uint8_t>(R.DiscountCount[static_cast<std::size_t>(v - 4)] + 1);
    SetBowlerFeeCode(week, line, FindFeeCode(R.FeeCode), R.FeeCode);
    SumTeamWeekFromLines(week);
  }
  if (T.Changed == 0 && F.Changed == 0 &&
      std::any_of(R.DiscountCount.begin(), R.DiscountCount.end(), [](auto n) { return n != 0; }))
    F.Changed = 1;
  S.MoneyChanged = true;
  // The discount goes on into the weeks to come that have none.
  const int last = std::min<int>(OpenLeague().Rules.Get(rules::CurrentWeek) + 1, FeeSeasonWeeks());
  for (int w = week + 1; w <= last && w < kFeeWeeks; ++w) {
    TBowlerWeekMoney& later = W.Line(w, line);
    if (later.DiscountCode < 5) later.DiscountCode = static_cast<std::int8_t>(v);
  }
}

void CodeEntry(int line, int week, const TFeeEntry& e) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  if (e.Text == UpperCaseText(TrimText(R.FeeCode))) return;
  if (e.Text == "T") {
    ChargeBowlersRegularFee(week);
    SumTeamWeekFromLines(week);
    S.MoneyChanged = true;
    S.Stay = true;
    return;
  }
  const int kind = IsBlank(e.Text) ? 0 : FindFeeCode(e.Text);
  if (kind < 0 || kind > 4) {
    Inform("Code " + e.Text + " is invalid.");
    S.Stay = true;
    return;
  }
  SetBowlerFeeCode(week, line, kind, e.Text);
  SumTeamWeekFromLines(week);
  S.MoneyChanged = true;
}

void PaidEntry(int line, int week, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  TBowlerPayRec& T = S.Work.LinePay(week, line);
  if (v == R.Paid) return;
  if (RefundRefused(v, R.PreviousBalance, R.PreviousBalance,
                    " is greater than the bowler's credit for weekly fees."))
    return;
  if (T.Changed != 0) {
    T.Set(bowler_pay::Paid,
          static_cast<std::int32_t>(T.Get(bowler_pay::Paid) + std::int64_t{v} - R.Paid));
    T.Changed = BowlerPayHasAmounts(R, T) ? 1 : 0;
    R.Loaded = T.Changed != 0 || R.Folded[0] > 0 ? 1 : R.Loaded;
  } else {
    BuildBowlerTransactionDelta(R, T, R.Due, v, R.FineLevied, R.FinePaid);
    R.Loaded = 1;
  }
  R.Paid = v;
  AfterAmount(line, week);
}

void MethodEntry(int line, int week, TFeeEntry& e) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  std::string m = e.Text;
  if (m == UpperCaseText(TrimText(R.PayMethod))) return;
  if (m == "K") m = "CH";
  if (m == "D") m = "CC";
  if (m != "C" && m != "CH" && m != "CC" && m != "O" && !m.empty()) {
    Inform("Enter C for cash, CH for Check, CC for Credit Card or O for Other");
    S.Stay = true;
    e.Text = R.PayMethod;
    return;
  }
  TBowlerPayRec& T = S.Work.LinePay(week, line);
  R.PayMethod = m;
  T.Set(bowler_pay::PayMethod, m);
  TouchBowlerPay(R, T, S.Work.Bowlers[static_cast<std::size_t>(line)]);
  S.MoneyChanged = true;
}

void CheckEntry(int line, int week, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  if (v == R.CheckNumber) return;
  TBowlerPayRec& T = S.Work.LinePay(week, line);
  R.CheckNumber = v;
  T.Set(bowler_pay::CheckNumber, v);
  TouchBowlerPay(R, T, S.Work.Bowlers[static_cast<std::size_t>(line)]);
  S.MoneyChanged = true;
}

void LastWeeksEntry(int line, int week, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  TBowlerPayRec& T = S.Work.LinePay(week, line);
  const std::int32_t old = R.LastWeeksMovement;
  if (v == old) return;
  if (R.LastWeeksCredit > 0 &&
      ShowDialog(
          "Money has been removed to pay this week's fees. Do you want to change this amount?",
          kKindInformation, kBtnYes | kBtnNo) != kResultYes) {
    S.Stay = true;
    return;
  }
  if (RefundRefused(v, R.LastWeeksToDate + R.LastWeeksCredit, R.LastWeeksToDate,
                    " is greater than the bowler's credit for last's weeks fees."))
    return;
  const int n = Treasury().Header.Get(treasury::LastWeeksPrepaid);
  const std::int64_t fee = std::int64_t{GetFeeAmount(week, 1, R.DiscountCode)} * n;
  v = Overpayment(static_cast<std::int32_t>(std::min<std::int64_t>(fee, INT32_MAX)),
                  R.LastWeeksToDate, v, old);
  if (v == old) return;
  if (T.Changed != 0) {
    T.Set(bowler_pay::LastWeeksMovement, Follow(T.Get(bowler_pay::LastWeeksMovement), old, v));
    T.Changed = BowlerPayHasAmounts(R, T) ? 1 : 0;
  } else {
    BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, R.FinePaid);
    T.Set(bowler_pay::LastWeeksMovement, v - old);
    R.Loaded = 1;
  }
  R.LastWeeksMovement = v;
  AfterAmount(line, week);
}

void FinePaidEntry(int line, int week, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  TBowlerPayRec& T = S.Work.LinePay(week, line);
  if (v == R.FinePaid) return;
  if (T.Changed != 0) {
    T.Set(bowler_pay::FinePaid, Follow(T.Get(bowler_pay::FinePaid), R.FinePaid, v));
    T.Changed = BowlerPayHasAmounts(R, T) ? 1 : 0;
    if (T.Changed != 0 || R.Folded[0] > 0) R.Loaded = 1;
  } else {
    BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, v);
    R.Loaded = 1;
  }
  R.FinePaid = v;
  AfterAmount(line, week);
}

// Columns 30, 31, 33, 35: the bowler's yes or no; fee 0 is the last-weeks prepayment.
void WillPayEntry(int line, int week, int fee, const TFeeEntry& e) {
  TWeeklyFeesSet& S = Set();
  TWeeklyFeesWork& W = S.Work;
  tFinanceBowler& F = W.Bowlers[static_cast<std::size_t>(line)];
  std::uint8_t& answer =
      fee == 0 ? F.PaysLastWeeks : F.PaysSpecialFee[static_cast<std::size_t>(fee - 1)];
  const TAnswer a = AnswerOf(e);
  if (a == TAnswer::Other) {
    Inform(fee == 0 ? "Enter 'Y' to show that this bowler needs to prepay the last " +
                          std::to_string(Treasury().Header.Get(treasury::LastWeeksPrepaid)) +
                          " weeks of bowling"
                    : "Enter 'Y' to show that this bowler needs to prepay " +
                          BowlerOneTimeFee(fee).Name + ".");
    S.Stay = true;
    return;
  }
  const bool yes = a == TAnswer::Yes;
  if ((answer != 0) == yes) return;
  answer = yes ? 1 : 0;
  if (fee > 0) ApplyBowlerOneTimeFee(W, line, fee, yes ? BowlerOneTimeFee(fee).Amount : 0);
  RollBowlerWeeksForward(W, line, week);
  if (W.Line(week, line).Folded[0] > 0) F.Changed = 1;
  S.MoneyChanged = true;
}

void OneTimePaidEntry(int line, int week, int fee, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TBowlerWeekMoney& R = S.Work.Line(week, line);
  TBowlerPayRec& T = S.Work.LinePay(week, line);
  const auto k = static_cast<std::size_t>(fee);
  const std::int32_t old = R.OneTimePaid[k];
  if (v == old) return;
  if (RefundRefused(v, R.OneTimePaidToDate[k], R.OneTimePaidToDate[k],
                    " is greater than the bowler's payment for this fee."))
    return;
  v = Overpayment(BowlerOneTimeFee(fee).Amount, R.OneTimePaidToDate[k], v, old);
  if (v == old) return;
  if (T.Changed == 0) {
    BuildBowlerTransactionDelta(R, T, R.Due, R.Paid, R.FineLevied, R.FinePaid);
    R.Loaded = 1;
  }
  const std::int32_t pending = T.Get(bowler_pay::OneTimePaid[k]);
  const std::int32_t now = T.Changed != 0 && pending != 0 ? Follow(pending, old, v) : v - old;
  T.Set(bowler_pay::OneTimePaid[0], T.Get(bowler_pay::OneTimePaid[0]) + (now - pending));
  T.Set(bowler_pay::OneTimePaid[k], now);
  T.Changed = BowlerPayHasAmounts(R, T) ? 1 : 0;
  if (T.Changed != 0) R.Loaded = 1;
  R.OneTimePaid[0] += v - old;
  R.OneTimePaid[k] = v;
  AfterAmount(line, week);
}

// The row's week of the team grid.
int TeamRowWeek(int row) {
  return Set().TeamTopWeek + row - 1;
}

void TeamWillPayEntry(int week, int fee, const TFeeEntry& e) {
  TWeeklyFeesSet& S = Set();
  (void)week;
  const TAnswer a = AnswerOf(e);
  if (a == TAnswer::Other) {
    Inform(fee == 4
               ? "Enter 'Y' to show that this team must pay Sponsor Fee: 'N' or leave blank if not."
               : "Enter 'Y' to show that team must this Fee: 'N' or 'F' or leave blank if not.");
    return;
  }
  const bool yes = a == TAnswer::Yes;
  if (TeamWillPays(fee) == yes) return;
  ApplyTeamOneTimeFee(S.Work, fee, yes ? TeamOneTimeFee(fee).Amount : 0, yes);
  RollTeamWeeksForward(S.Work, 1);
  S.MoneyChanged = true;
}

// A team amount that follows the rules of the fee columns: team fee 1..3, 4 the sponsor.
void TeamFeePaidEntry(int week, int fee, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TTeamWeekMoney& W = S.Work.TeamWeeks[static_cast<std::size_t>(week)];
  TTeamPayRec& P = S.Work.TeamPays[static_cast<std::size_t>(week)];
  const auto k = static_cast<std::size_t>(fee);
  const std::int32_t old = W.OneTimePaid[k];
  if (v == old) return;
  if (RefundRefused(v, W.OneTimePaidToDate[k], W.OneTimePaidToDate[k],
                    " is greater than the team's payment for this fee."))
    return;
  const std::int32_t fee_amount = TeamOneTimeFee(4).Optional ? 0 : TeamOneTimeFee(fee).Amount;
  v = Overpayment(fee_amount, W.OneTimePaidToDate[k], v, old);
  if (v == old) return;
  if (P.Get(team_pay::Changed) != 0) {
    P.Set(team_pay::OneTimePaid[k], Follow(P.Get(team_pay::OneTimePaid[k]), old, v));
    P.Set(team_pay::Changed,
          std::uint8_t{TeamPayHasAmounts(W, P) ? std::uint8_t{1} : std::uint8_t{0}});
  } else {
    BuildTeamTransactionDelta(W, P, W.Due, W.Paid, W.TeamPayment, W.FineLevied, W.FinePaid);
    P.Set(team_pay::OneTimePaid[k], v - old);
    P.Set(team_pay::Changed, std::uint8_t{1});
    W.Loaded = 1;
  }
  W.OneTimePaid[k] = v;
  RollTeamWeeksForward(S.Work, week);
  S.MoneyChanged = true;
}

// Amount paid (team-only mode) and fine paid of the team grid.
void TeamAmountEntry(int week, bool fine, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TTeamWeekMoney& W = S.Work.TeamWeeks[static_cast<std::size_t>(week)];
  TTeamPayRec& P = S.Work.TeamPays[static_cast<std::size_t>(week)];
  std::int32_t& old = fine ? W.FinePaid : W.Paid;
  if (v == old) return;
  const At<std::int32_t> field = fine ? team_pay::FinePaid : team_pay::Paid;
  if (P.Get(team_pay::Changed) != 0) {
    P.Set(field, Follow(P.Get(field), old, v));
    const bool carries = TeamPayHasAmounts(W, P);
    P.Set(team_pay::Changed, std::uint8_t{carries ? std::uint8_t{1} : std::uint8_t{0}});
    if (carries || W.Folded[0] > 0) W.Loaded = 1;
  } else {
    BuildTeamTransactionDelta(W, P, W.Due, fine ? W.Paid : v, W.TeamPayment, W.FineLevied,
                              fine ? v : W.FinePaid);
    W.Loaded = 1;
  }
  old = v;
  RollTeamWeeksForward(S.Work, week);
  S.MoneyChanged = true;
}

void TeamCountEntry(int week, int kind, std::int32_t v) {
  TWeeklyFeesSet& S = Set();
  TTeamWeekMoney& W = S.Work.TeamWeeks[static_cast<std::size_t>(week)];
  TTeamPayRec& P = S.Work.TeamPays[static_cast<std::size_t>(week)];
  const auto k = static_cast<std::size_t>(kind);
  const std::int32_t n = std::clamp<std::int32_t>(v, 0, 99);
  if (n == W.Lineage[k]) return;
  if (P.Get(team_pay::Changed) == 0)
    BuildTeamTransactionDelta(W, P, W.Due, W.Paid, W.TeamPayment, W.FineLevied, W.FinePaid);
  const int by = n - W.Lineage[k];
  P.Set(team_pay::Lineage[k], static_cast<std::int8_t>(P.Get(team_pay::Lineage[k]) + by));
  P.Set(team_pay::Lineage[0], static_cast<std::int8_t>(P.Get(team_pay::Lineage[0]) + by));
  P.Set(team_pay::Changed, std::uint8_t{1});
  W.Lineage[0] = static_cast<std::int16_t>(W.Lineage[0] + by);
  W.Lineage[k] = static_cast<std::int16_t>(n);
  W.Loaded = 1;
  RollTeamWeeksForward(S.Work, week);
  S.MoneyChanged = true;
}

}  // namespace

std::optional<std::int32_t> TypedFeeAmount(std::string_view text, std::string_view field) {
  return TypedAmount(text, field, kLargestFeeAmount);
}

bool IsAmountCell(bool bowlerGrid, int col) {
  if (bowlerGrid)
    return col == kColPaid || col == kColLastWeeksPaid || col == kColBowlerFinePaid || col == 32 ||
           col == 34 || col == 36;
  return col == kColTeamPaid || col == kColTeamFinePaid || col == 23 || col == 25 || col == 27 ||
         col == 29;
}

TFeeEntry ParseFeeEntry(bool bowlerGrid, int col, std::string_view text) {
  TFeeEntry e;
  e.Text = UpperCaseText(TrimText(text.substr(0, std::min<std::size_t>(text.size(), 255))));
  e.First = e.Text.empty() ? ' ' : e.Text[0];
  if (bowlerGrid && col == kColDiscount) {
    static const std::string kCodes = " SCE12";
    const std::size_t at = e.Text.size() <= 1 ? kCodes.find(e.First) : std::string::npos;
    e.Value = at == std::string::npos ? -1 : at == 0 ? 0 : static_cast<std::int32_t>(at) + 4;
  } else if (bowlerGrid && col == kColCode) {
    e.Value = FindFeeCode(e.Text);
  } else if ((bowlerGrid && col == kColCheck) || (!bowlerGrid && col >= 4 && col <= 7)) {
    e.Value = StrToLongInt(e.Text);
  } else {
    e.Value = MoneyToCents(e.Text);
  }
  return e;
}

void TypeBowlerCell(int row, int col, std::string_view text) {
  TWeeklyFeesSet& S = Set();
  S.BowlerRow = row;
  S.BowlerCol = col;
  S.BowlerEntry = ParseFeeEntry(true, col, text);
  S.BowlerEditPending = true;
}

void TypeTeamCell(int row, int col, std::string_view text) {
  TWeeklyFeesSet& S = Set();
  S.TeamRow = row;
  S.TeamCol = col;
  S.TeamEntry = ParseFeeEntry(false, col, text);
  S.TeamEditPending = true;
}

bool ValidateFeeGrids() {
  return ValidateBowlerCell() == kAccepted && ValidateTeamCell() == kAccepted;
}

int ValidateBowlerCell() {
  TWeeklyFeesSet& S = Set();
  if (S.Validating) return kAccepted;
  S.Validating = true;
  const bool undoShown = S.UndoShown;
  const int line = LineOfRow(S.BowlerRow);
  if (line < 1) {
    S.BowlerEditPending = false;
    S.Validating = false;
    return kAccepted;
  }
  S.Stay = false;
  const int week = S.Work.ShownWeek;
  const int col = S.BowlerCol;
  if (S.BowlerEditPending && week >= 1 && week < kFeeWeeks &&
      !IsBowlerCellReadOnly(S.BowlerRow, col) &&
      !(IsAmountCell(true, col) &&
        !TypedFeeAmount(S.BowlerEntry.Text, FieldName(BowlerCellText(0, col))))) {
    TFeeEntry& e = S.BowlerEntry;
    switch (col) {
      case kColDiscount:
        DiscountEntry(line, week, e.Value);
        break;
      case kColCode:
        CodeEntry(line, week, e);
        break;
      case kColPaid:
        PaidEntry(line, week, e.Value);
        break;
      case kColMethod:
        MethodEntry(line, week, e);
        break;
      case kColCheck:
        CheckEntry(line, week, e.Value);
        break;
      case kColLastWeeksPaid:
        LastWeeksEntry(line, week, e.Value);
        break;
      case kColBowlerFinePaid:
        FinePaidEntry(line, week, e.Value);
        break;
      case 30:
        WillPayEntry(line, week, 0, e);
        break;
      case 31:
      case 33:
      case 35:
        WillPayEntry(line, week, (col - 29) / 2, e);
        break;
      case 32:
      case 34:
      case 36:
        OneTimePaidEntry(line, week, (col - 30) / 2, e.Value);
        break;
      default:
        break;
    }
  }
  S.BowlerEditPending = false;
  S.BowlerEntry = TFeeEntry{};
  if (!S.Stay && week >= 1 && week < kFeeWeeks) {
    SumWeekLines(S.Work, week);
    const auto n = static_cast<std::uint8_t>(S.BowlerTopLine + S.BowlerRow);
    S.Work.Line(week, line).LineNumber = n;
    S.Work.LinePay(week, line).Set(bowler_pay::LineNumber, n);
  }
  S.UndoShown =
      undoShown || (week >= 1 && week < kFeeWeeks &&
                    (S.Work.LinePay(week, line).Changed != 0 ||
                     S.Work.TeamPays[static_cast<std::size_t>(week)].Get(team_pay::Changed) != 0));
  S.Validating = false;
  return S.Stay ? kCorrect : kAccepted;
}

int ValidateTeamCell() {
  TWeeklyFeesSet& S = Set();
  const bool undoShown = S.UndoShown;
  S.Stay = false;
  const int week = TeamRowWeek(S.TeamRow);
  const int col = S.TeamCol;
  if (S.TeamEditPending && week >= 1 && week < kFeeWeeks && !IsTeamCellReadOnly(S.TeamRow, col) &&
      !(IsAmountCell(false, col) &&
        !TypedFeeAmount(S.TeamEntry.Text, FieldName(TeamCellText(0, col))))) {
    const TFeeEntry& e = S.TeamEntry;
    if (col >= 4 && col <= 7)
      TeamCountEntry(week, col - 3, e.Value);
    else if (col == kColTeamPaid)
      TeamAmountEntry(week, false, e.Value);
    else if (col == kColTeamFinePaid)
      TeamAmountEntry(week, true, e.Value);
    else if (col == 22)
      TeamWillPayEntry(week, 4, e);
    else if (col == 23)
      TeamFeePaidEntry(week, 4, e.Value);
    else if (col == 24 || col == 26 || col == 28)
      TeamWillPayEntry(week, (col - 22) / 2, e);
    else if (col == 25 || col == 27 || col == 29)
      TeamFeePaidEntry(week, (col - 23) / 2, e.Value);
  }
  S.TeamEditPending = false;
  S.TeamEntry = TFeeEntry{};
  bool changed = false;
  if (week >= 1 && week < kFeeWeeks) {
    changed = S.Work.TeamPays[static_cast<std::size_t>(week)].Get(team_pay::Changed) != 0;
    if (!S.Stay && changed)
      S.Work.TeamWeeks[static_cast<std::size_t>(week)].Date = static_cast<double>(TodayDay());
  }
  S.UndoShown = undoShown || changed;
  return S.Stay ? kCorrect : kAccepted;
}

void SumTeamWeekFromLines(int week) {
  if (week < 1 || week >= kFeeWeeks) return;
  TWeeklyFeesSet& S = Set();
  TWeeklyFeesWork& Wk = S.Work;
  TTeamWeekMoney& W = Wk.TeamWeeks[static_cast<std::size_t>(week)];
  TTeamPayRec& P = Wk.TeamPays[static_cast<std::size_t>(week)];
  const std::array<std::int16_t, 5> oldCounts = W.Lineage;
  std::array<std::int16_t, 5> counts{};
  std::int64_t due = 0, paid = 0, arrears = 0, credits = 0;
  for (int j = 1; j < kFeeLines; ++j) {
    const TBowlerWeekMoney& R = Wk.Line(week, j);
    due += R.Due;
    const std::int64_t b = R.PreviousBalance;
    const std::int64_t d = b < 0 ? R.Due - b : R.Due;
    const std::int64_t p = b < 0 ? R.Paid : R.Paid + b;
    if (p - d > 0)
      credits += p - d;
    else
      arrears += p - d;
    paid += R.Paid;
    if (IsBlank(R.FeeCode)) continue;
    const int kind = FindFeeCode(R.FeeCode);
    if (kind < 0 || kind > 4) continue;
    ++counts[0];
    if (kind >= 1) ++counts[static_cast<std::size_t>(kind)];
  }
  const int t = Wk.Team;
  if (t >= 1 && t <= 200)
    Treasury().BowlersCharged[static_cast<std::size_t>(week)][static_cast<std::size_t>(t - 1)] =
        static_cast<std::uint8_t>(std::min<int>(counts[0], 255));
  for (std::size_t k = 0; k < 5; ++k)
    P.Set(team_pay::Lineage[k],
          static_cast<std::int8_t>(P.Get(team_pay::Lineage[k]) + counts[k] - oldCounts[k]));
  W.Lineage = counts;
  std::int64_t codeAmount = 0;
  if (!IsBlank(W.FeeCode)) {
    const int code = FindFeeCode(W.FeeCode);
    if (code >= 0) codeAmount = GetFeeAmount(week, code, 0);
  }
  const auto fit = [](std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  const std::int32_t newDue = fit(due + codeAmount);
  const std::int32_t newPaid = fit(paid + W.TeamPayment);
  if (P.Get(team_pay::Changed) != 0) {
    P.Set(team_pay::Due, fit(std::int64_t{P.Get(team_pay::Due)} + newDue - W.Due));
    P.Set(team_pay::Paid, fit(std::int64_t{P.Get(team_pay::Paid)} + newPaid - W.Paid));
    const bool carries = P.Get(team_pay::Due) != 0 || P.Get(team_pay::Paid) != 0 ||
                         P.Get(team_pay::TeamPayment) != 0 || P.Get(team_pay::FineLevied) != 0;
    P.Set(team_pay::Changed, std::uint8_t{carries ? std::uint8_t{1} : std::uint8_t{0}});
    W.Loaded = W.Folded[0] > 0 || carries ? 1 : W.Loaded;
  } else {
    BuildTeamTransactionDelta(W, P, newDue, newPaid, W.TeamPayment, W.FineLevied, W.FinePaid);
    P.Set(team_pay::Changed, std::uint8_t{1});
    W.Loaded = 1;
  }
  const std::int32_t a = fit(arrears), c = fit(credits);
  const bool moved = a != W.Arrears || c != W.Credits;
  P.Set(team_pay::Arrears, fit(std::int64_t{P.Get(team_pay::Arrears)} + a - W.Arrears));
  P.Set(team_pay::Credits, fit(std::int64_t{P.Get(team_pay::Credits)} + c - W.Credits));
  if (moved) P.Set(team_pay::Changed, std::uint8_t{1});
  W.Due = newDue;
  W.Paid = newPaid;
  W.Arrears = a;
  W.Credits = c;
  RollTeamWeeksForward(Wk, week);
  P.Set(team_pay::Balance, W.Balance);
}

}  // namespace nrx
