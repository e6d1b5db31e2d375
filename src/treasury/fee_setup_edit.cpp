#include "treasury/fee_setup_edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <optional>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/record_file.h"
#include "foundation/text_numbers.h"
#include "foundation/typed_amount.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/treasury_header.h"
#include "treasury/fee_budget.h"
#include "treasury/fee_codes.h"
#include "treasury/fee_slots.h"
#include "treasury/journal.h"

namespace nrx {

namespace {

constexpr std::uint8_t kSponsorOptional = 0x04;
constexpr std::uint8_t kMarkFeesChange = 0x01;
constexpr std::uint8_t kMarkLastWeeks = 0x02;
constexpr std::uint8_t kMarkSponsor = 0x04;
constexpr std::uint8_t kMarkTeamFee = 0x08;
constexpr std::uint8_t kMarkBowlerFee = 0x10;
constexpr std::uint8_t kMarkGrace = 0x20;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
TTreasuryHeader& H() {
  return Treasury().Header;
}
int Weeks() {
  return H().Get(treasury::HighestNumWeeks);
}

int Refuse(const std::string& message) {
  ShowDialog(message, kKindInformation, kBtnOk);
  return -1;
}

std::int32_t Amount(const TFeeCodeRec& c, int k) {
  return c.Get(fee_code::Amount[U(k)]);
}
void SetAmount(TFeeCodeRec& c, int k, std::int32_t v) {
  c.Set(fee_code::Amount[U(k)], v);
}

// Week numbers and counts are typed as numbers; their whole part counts. Text that holds
// no number is refused as the amounts are (after the message), never read as 0.
std::optional<int> WholeNumber(const std::string& text, std::string_view field) {
  const std::string typed = TrimText(text);
  const std::optional<std::int32_t> hundredths = TypedMoneyToCents(typed);
  if (!hundredths) {
    Refuse("\"" + typed + "\" is not a number. Type the " + std::string(field) +
           " in figures, for example 5; it stays as it was.");
    return std::nullopt;
  }
  return *hundredths / 100;
}

// Sets the code's total to the sum of its fund lines, when it fits.
int SumLines(TFeeCodeRec& c) {
  std::int64_t sum = 0;
  for (int k = 1; k <= 12; ++k) sum += Amount(c, k);
  if (sum > INT32_MAX) return RefuseOverflow("The total of this fee");
  SetAmount(c, 0, static_cast<std::int32_t>(sum));
  return 0;
}

bool NameRow(int row) {
  return row >= 7 && row <= 13;
}
bool LineRow(int row) {
  return row >= 3 && row <= 14;
}

int CommitName(int row, const std::string& text) {
  const std::string name = TrimText(text);
  if (name != H().Get(treasury::FundNames[U(row - 2)]))
    H().Set(treasury::FundNames[U(row - 2)], name);
  return 0;
}

std::string AmountText(std::int32_t cents) {
  return CentsToDecimalBlankZero(cents);
}

void MarkWeek(int week, std::uint8_t bit, bool on) {
  if (week < 0 || week > 99) return;
  const At<std::uint8_t> f = rules::FeeSetupMarks[U(week)];
  const std::uint8_t v = Rules().Get(f);
  Rules().Set(f, static_cast<std::uint8_t>(on ? v | bit : v & ~bit));
}

// A one-time fee: the header's sponsor fee or one of the six slots.
struct TFeeRef {
  bool Sponsor = false;
  BytesAt Slot{};
  std::int32_t Amount() const {
    return Sponsor ? H().Get(treasury::SponsorFeeAmount)
                   : H().Get(SlotField(Slot, fee_slot::Amount));
  }
  void SetAmount(std::int32_t v) const {
    if (Sponsor)
      H().Set(treasury::SponsorFeeAmount, v);
    else
      H().Set(SlotField(Slot, fee_slot::Amount), v);
  }
  int DueWeek() const {
    return Sponsor ? H().Get(treasury::SponsorFeeDueWeek)
                   : H().Get(SlotField(Slot, fee_slot::DueWeek));
  }
  void SetDueWeek(int w) const {
    const auto v = static_cast<std::uint8_t>(w);
    if (Sponsor)
      H().Set(treasury::SponsorFeeDueWeek, v);
    else
      H().Set(SlotField(Slot, fee_slot::DueWeek), v);
  }
  bool Optional() const {
    return Sponsor ? (Rules().Get(rules::TreasuryOptions) & kSponsorOptional) != 0
                   : H().Get(SlotField(Slot, fee_slot::Optional)) != 0;
  }
  void SetOptional(bool on) const {
    if (Sponsor) {
      const std::uint8_t o = Rules().Get(rules::TreasuryOptions);
      Rules().Set(rules::TreasuryOptions,
                  static_cast<std::uint8_t>(on ? o | kSponsorOptional : o & ~kSponsorOptional));
    } else {
      H().Set(SlotField(Slot, fee_slot::Optional),
              std::uint8_t{on ? std::uint8_t{1} : std::uint8_t{0}});
    }
  }
  int FundLine() const {
    return Sponsor ? H().Get(treasury::SponsorFeeFundLine)
                   : H().Get(SlotField(Slot, fee_slot::FundLine));
  }
  void SetFundLine(int line) const {
    const auto v = static_cast<std::uint8_t>(line);
    if (Sponsor)
      H().Set(treasury::SponsorFeeFundLine, v);
    else
      H().Set(SlotField(Slot, fee_slot::FundLine), v);
  }
};

TFeeRef TeamFee(int row) {
  return row == 1 ? TFeeRef{true, {}} : TFeeRef{false, treasury::TeamFeeSlot(row - 2)};
}
TFeeRef BowlerFee(int row) {
  return TFeeRef{false, treasury::BowlerFeeSlot(row - 2)};
}

// Moves a fee's due-week mark; the old week keeps it while another fee of its kind is
// still due then.
void MoveMark(std::uint8_t bit, int from, int to, bool otherStillDue) {
  if (!otherStillDue) MarkWeek(from, bit, false);
  MarkWeek(to, bit, true);
}

bool OtherDue(bool teamTable, int row, int week) {
  for (int r = 1; r <= 4; ++r) {
    if (r == row) continue;
    if (teamTable) {
      if (r == 1) continue;  // the sponsor fee has a mark of its own
      const TFeeRef f = TeamFee(r);
      if (f.Amount() > 0 && f.DueWeek() == week) return true;
    } else if (r >= 2) {
      const TFeeRef f = BowlerFee(r);
      if (f.Amount() > 0 && f.DueWeek() == week) return true;
    }
  }
  return false;
}

int CommitRequired(const std::string& text, bool& optional) {
  const std::string t = TrimText(text);
  const char c =
      t.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
  if (c == 'N' || c == 'F')
    optional = true;
  else if (c == 'Y' || c == 'T')
    optional = false;
  else
    return Refuse("Use \"Y\" for \"Yes\" or \"N\" for \"No\"");
  return 0;
}

int CommitFundLine(const std::string& text, int& line) {
  line = StrToShortInt(TrimText(text));
  if (line < 0 || line > 12)
    return Refuse(
        "Choose a number between 1 and 12 to show which fund this money should go into, or "
        "choose 0 to have the money not go to a specific fund.");
  return 0;
}

int CommitDueWeek(const std::string& text, int& week) {
  const std::optional<int> typed = WholeNumber(text, "due week");
  if (!typed) return -1;
  week = *typed;
  if (week > Weeks() || week < 0)
    return Refuse("This league only has " + std::to_string(Weeks()) + " weeks.");
  return 0;
}

// The columns of a one-time fee commit: the common part of both tables.
int CommitOneTimeFee(const TFeeRef& f, bool teamTable, int row, int what, const std::string& text,
                     std::uint8_t bit) {
  switch (what) {
    case 1: {  // description
      const std::string d = TrimText(text);
      if (!d.empty() && !f.Sponsor) H().Set(SlotField(f.Slot, fee_slot::Description), d);
      return 0;
    }
    case 2: {  // amount
      const std::optional<std::int32_t> typed = TypedAmount(text, "fee's amount");
      if (!typed) return -1;
      const std::int32_t v = *typed;
      if (v < 0)
        return Refuse(teamTable ? "Fee must be a positive number."
                                : "Fee due must be a positive number.");
      if (v == f.Amount()) return 0;
      f.SetAmount(v);
      if (v == 0) {
        f.SetDueWeek(1);
        f.SetFundLine(0);
        f.SetOptional(false);
      }
      SetBudgetStored(false);
      return 0;
    }
    case 3: {  // due week
      int week = 0;
      if (CommitDueWeek(text, week) != 0) return -1;
      const int old = f.DueWeek();
      if (week == old) return 0;
      const bool other = !f.Sponsor && OtherDue(teamTable, row, old);
      f.SetDueWeek(week);
      MoveMark(bit, old, week, other);
      return 0;
    }
    case 5: {  // payment required
      bool optional = f.Optional();
      if (CommitRequired(text, optional) != 0) return -1;
      if (optional != f.Optional()) SetBudgetStored(false);
      f.SetOptional(optional);
      return 0;
    }
    case 6: {  // fund line
      int line = 0;
      if (CommitFundLine(text, line) != 0) return -1;
      if (line != f.FundLine()) SetBudgetStored(false);
      f.SetFundLine(line);
      return 0;
    }
    default:
      return 0;
  }
}

std::string WeekDateText(int week) {
  const std::int32_t day = WeekDateOf(week);
  return day > 0 ? FormatShortDate(day) : "";
}

std::string FundText(int line, bool amountSet) {
  if (line >= 1 && line <= 12) return H().Get(treasury::FundNames[U(line)]);
  return amountSet ? "Not Specified" : "";
}

std::string OneTimeText(const TFeeRef& f, int what) {
  const bool set = f.Amount() > 0;
  switch (what) {
    case 1:
      return f.Sponsor ? "Team Sponsor Fee" : H().Get(SlotField(f.Slot, fee_slot::Description));
    case 2:
      return f.Amount() < 1 ? "" : AmountText(f.Amount());
    case 3:
      return set ? std::to_string(f.DueWeek()) : "";
    case 4:
      return set ? WeekDateText(f.DueWeek()) : "";
    case 5:
      return f.Optional() ? "N" : "Y";
    case 6:
      return FundText(f.FundLine() > 13 ? 0 : f.FundLine(), set);
    default:
      return "";
  }
}

// The bowler table's column `column` as the team table's column of the same meaning
// (3, the number of weeks, has none).
int BowlerWhat(int column) {
  return column <= 2 ? column : column == 3 ? 0 : column - 1;
}

bool SameSet(const TFeeCodeSet& a, const TFeeCodeSet& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    TFeeCodeRec x = a[i], y = b[i];
    x.Set(fee_code::Week, std::uint8_t{0});
    y.Set(fee_code::Week, std::uint8_t{0});
    if (x.bytes != y.bytes) return false;
  }
  return true;
}

int ReadSet(const std::filesystem::path& path, TFeeCodeSet& set) {
  TRecordFile file;
  RecFileInitShared(file, sizeof(TFeeCodeRec), path, true);
  const int rc = RecFileRead(file, set.data(), 0, kFeeCodes);
  RecFileClose(file);
  return rc;
}

int WriteSet(const std::filesystem::path& path, const TFeeCodeSet& set) {
  TRecordFile file;
  RecFileInit(file, sizeof(TFeeCodeRec), path);
  int rc = RecFileWrite(file, set.data(), 0, kFeeCodes);
  if (RecFileClose(file) != 0) rc = -1;
  return rc;
}

// Closing for all future weeks: the later weeks whose file is a copy of the old set (a
// read filled it in: the same records as the week shown had, but for the week byte)
// take the new set. The first file that holds another set was chosen on purpose; it
// and the weeks after it, which follow from it, stay as they are.
int ReplaceCopiesOfOldSet(const TFeeSetupEdit& edit) {
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  for (int n = std::abs(edit.ShownWeek) + 1; n <= Weeks(); ++n) {
    const std::filesystem::path path = FeeCodeFileName(stem, n);
    if (!std::filesystem::exists(path)) continue;
    TFeeCodeSet held{};
    if (ReadSet(path, held) != 0 || !SameSet(held, edit.Before)) break;
    TFeeCodeSet now = edit.Codes;
    for (TFeeCodeRec& c : now) c.Set(fee_code::Week, static_cast<std::uint8_t>(n));
    if (WriteSet(path, now) != 0) return -1;
    MarkWeek(n, kMarkFeesChange, false);
  }
  return 0;
}

}  // namespace

void RebuildFeeMarks() {
  for (int w = 0; w < 100; ++w) Rules().Set(rules::FeeSetupMarks[U(w)], std::uint8_t{0});
  if (H().Get(treasury::SponsorFeeAmount) > 0)
    MarkWeek(H().Get(treasury::SponsorFeeDueWeek), kMarkSponsor, true);
  for (int k = 0; k < 3; ++k) {
    const BytesAt team = treasury::TeamFeeSlot(k), bowler = treasury::BowlerFeeSlot(k);
    if (H().Get(SlotField(team, fee_slot::Amount)) > 0)
      MarkWeek(H().Get(SlotField(team, fee_slot::DueWeek)), kMarkTeamFee, true);
    if (H().Get(SlotField(bowler, fee_slot::Amount)) > 0)
      MarkWeek(H().Get(SlotField(bowler, fee_slot::DueWeek)), kMarkBowlerFee, true);
  }
  if (H().Get(treasury::LastWeeksPrepaid) != 0)
    MarkWeek(H().Get(treasury::LastWeeksDueWeek), kMarkLastWeeks, true);
  if (int grace = H().Get(treasury::VacancyGraceWeeks)) MarkWeek(grace, kMarkGrace, true);
}

std::int32_t LargestFeeOnLine(const TFeeCodeSet& codes, int line) {
  std::int32_t most = 0;
  for (int c = 1; c <= 4; ++c) most = std::max(most, Amount(codes[U(c)], line));
  return most;
}

// The totals can be typed too: a fee's total puts what its lines leave on "General
// Funds", a discount's total is checked against the regular fee.
bool FeeCellEditable(int row, int column) {
  if (column == 1) return NameRow(row);
  return column >= 2 && column <= 5 && (row == 1 || LineRow(row));
}

bool DiscountCellEditable(int row, int column) {
  if (column == 1) return NameRow(row);
  return column >= 2 && column <= 6 && (row == 1 || LineRow(row));
}

bool TeamFeeCellEditable(int row, int column) {
  if (row < 1 || row > 4) return false;
  if (column == 1) return row >= 2;
  if (column == 2) return true;
  if (column == 4) return false;
  return column <= kTeamFeeColumns && TeamFee(row).Amount() != 0;
}

bool BowlerFeeCellEditable(int row, int column) {
  if (row == 1) {
    if (column == 3) return true;
    return (column == 4 || column == 6) && H().Get(treasury::LastWeeksPrepaid) > 0;
  }
  if (row < 2 || row > 4) return false;
  if (column == 1 || column == 2) return true;
  return (column == 4 || column == 6 || column == 7) && BowlerFee(row).Amount() != 0;
}

std::string FeeCellText(const TFeeCodeSet& codes, int row, int column) {
  if (column == 1) return FundLineName(row);
  if (column < 2 || column > 5) return "";
  const TFeeCodeRec& c = codes[U(column - 1)];
  if (row == 1) return AmountText(Amount(c, 0));
  return LineRow(row) ? AmountText(Amount(c, row - 2)) : "";
}

std::string DiscountCellText(const TFeeCodeSet& codes, int row, int column) {
  if (column == 1) return row == 1 ? "Total Discount" : FundLineName(row);
  if (column < 2 || column > 6) return "";
  const TFeeCodeRec& d = codes[U(column + 3)];
  if (row == 1) return AmountText(Amount(d, 0));
  return LineRow(row) ? AmountText(Amount(d, row - 2)) : "";
}

std::string TeamFeeCellText(int row, int column) {
  if (row < 1 || row > 4) return "";
  return OneTimeText(TeamFee(row), column);
}

std::string BowlerFeeCellText(const TFeeCodeSet& codes, int row, int column) {
  if (row == 1) {
    const int l = H().Get(treasury::LastWeeksPrepaid);
    const std::int32_t regular = Amount(codes[1], 0);
    switch (column) {
      case 1:
        return l >= 2   ? "Last " + std::to_string(l) + " Weeks"
               : l == 1 ? "Last Week"
                        : "Last X Weeks";
      case 2:
        return l > 0 && regular > 0 ? AmountText(static_cast<std::int32_t>(std::min<std::int64_t>(
                                          std::int64_t{l} * regular, INT32_MAX)))
                                    : "";
      case 3:
        return std::to_string(l);
      case 4:
        return l > 0 ? std::to_string(H().Get(treasury::LastWeeksDueWeek)) : "";
      case 5:
        return l > 0 ? WeekDateText(H().Get(treasury::LastWeeksDueWeek)) : "";
      case 6:
        return H().Get(treasury::LastWeeksOptional) ? "N" : "Y";
      case 7:
        return l > 0 ? "Regular Fees" : "";
      default:
        return "";
    }
  }
  if (row < 2 || row > 4 || column == 3) return "";
  return OneTimeText(BowlerFee(row), BowlerWhat(column));
}

int CommitFeeCell(TFeeCodeSet& codes, int row, int column, const std::string& text) {
  if (column == 1) return NameRow(row) ? CommitName(row, text) : 0;
  if (column < 2 || column > 5) return 0;
  if (row != 1 && !LineRow(row)) return 0;
  TFeeCodeRec& c = codes[U(column - 1)];
  const std::optional<std::int32_t> typed =
      TypedAmount(text, row == 1 ? "fee's total" : "fee line's amount");
  if (!typed) return -1;
  const std::int32_t v = *typed;
  if (row == 1) {
    if (v < 0) return Refuse("All fees must be positive");
    std::int64_t s = 0;
    for (int k = 1; k <= 11; ++k) s += Amount(c, k);
    if (v < s)
      return Refuse("The total for this fee must be atleast " +
                    CentsToMoney(static_cast<std::int32_t>(std::min<std::int64_t>(s, INT32_MAX))) +
                    ". If you entered the new correct amount for this fee, you will need to "
                    "adjust the line items first.");
    if (v == Amount(c, 0)) return 0;
    SetAmount(c, 0, v);
    SetAmount(c, 12, static_cast<std::int32_t>(v - s));
    SetBudgetStored(false);
    return 0;
  }
  if (!LineRow(row)) return 0;
  if (v < 0) return Refuse("Fee must be a positive number");
  const std::int32_t old = Amount(c, row - 2);
  if (v == old) return 0;
  SetAmount(c, row - 2, v);
  if (SumLines(c) != 0) {
    SetAmount(c, row - 2, old);
    return -1;
  }
  SetBudgetStored(false);
  return 0;
}

int CommitDiscountCell(TFeeCodeSet& codes, int row, int column, const std::string& text) {
  if (column == 1) return NameRow(row) ? CommitName(row, text) : 0;
  if (column < 2 || column > 6) return 0;
  if (row != 1 && !LineRow(row)) return 0;
  TFeeCodeRec& d = codes[U(column + 3)];
  const std::optional<std::int32_t> typed =
      TypedAmount(text, row == 1 ? "discount" : "discount line's amount");
  if (!typed) return -1;
  const std::int32_t v = *typed;
  if (row == 1) {
    const std::int32_t regular = Amount(codes[1], 0);
    if (v > regular)
      return Refuse("The discount can not be more than Regular Fees which is " +
                    CentsToMoney(regular));
    SetAmount(d, 0, v);
    return 0;
  }
  if (!LineRow(row)) return 0;
  const std::int32_t most = LargestFeeOnLine(codes, row - 2);
  if (v > most)
    return Refuse("The discount for this line can not exceed the amount of " + CentsToMoney(most));
  const std::int32_t old = Amount(d, row - 2);
  if (v == old) return 0;
  SetAmount(d, row - 2, v);
  if (SumLines(d) != 0) {
    SetAmount(d, row - 2, old);
    return -1;
  }
  SetBudgetStored(false);
  return 0;
}

int CommitTeamFeeCell(int row, int column, const std::string& text) {
  if (!TeamFeeCellEditable(row, column)) return 0;
  const std::uint8_t bit = row == 1 ? kMarkSponsor : kMarkTeamFee;
  const int rc = CommitOneTimeFee(TeamFee(row), true, row, column, text, bit);
  if (rc == 0) ComputeOneTimeFeeIncome();
  return rc;
}

int CommitBowlerFeeCell(const TFeeCodeSet& codes, int row, int column, const std::string& text) {
  (void)codes;
  if (!BowlerFeeCellEditable(row, column)) return 0;
  int rc = 0;
  if (row == 1) {
    TLeagueRules& r = Rules();
    if (column == 3) {
      const std::optional<int> typed = WholeNumber(text, "number of last weeks");
      if (!typed || *typed < 0) return -1;
      const int l = *typed;
      if (l >= Weeks())
        return Refuse("There are only " + std::to_string(Weeks()) +
                      " weeks in this league. Prepayment of last weeks must be less than that.");
      if (l == H().Get(treasury::LastWeeksPrepaid)) return 0;
      H().Set(treasury::LastWeeksPrepaid, static_cast<std::uint8_t>(l));
      r.Set(rules::PrepaidLastWeeks, static_cast<std::uint8_t>(l));
      if (l == 0) {
        MarkWeek(H().Get(treasury::LastWeeksDueWeek), kMarkLastWeeks, false);
        H().Set(treasury::LastWeeksDueWeek, std::uint8_t{1});
        H().Set(treasury::LastWeeksOptional, std::uint8_t{0});
        r.Set(rules::PrepaidByWeek, std::uint8_t{1});
        r.Set(rules::PrepaidLastWeeksOptional, std::uint8_t{0});
      }
      SetBudgetStored(false);
    } else if (column == 4) {
      int week = 0;
      if (CommitDueWeek(text, week) != 0) return -1;
      const int old = H().Get(treasury::LastWeeksDueWeek);
      if (week != old) {
        H().Set(treasury::LastWeeksDueWeek, static_cast<std::uint8_t>(week));
        r.Set(rules::PrepaidByWeek, static_cast<std::uint8_t>(week));
        MoveMark(kMarkLastWeeks, old, week, false);
      }
    } else if (column == 6) {
      bool optional = H().Get(treasury::LastWeeksOptional) != 0;
      if (CommitRequired(text, optional) != 0) return -1;
      const auto v = static_cast<std::uint8_t>(optional ? 1 : 0);
      H().Set(treasury::LastWeeksOptional, v);
      r.Set(rules::PrepaidLastWeeksOptional, v);
    }
  } else {
    rc = CommitOneTimeFee(BowlerFee(row), false, row, BowlerWhat(column), text, kMarkBowlerFee);
  }
  if (rc == 0) ComputeOneTimeFeeIncome();
  return rc;
}

int CommitGraceWeeks(const std::string& text) {
  const std::string t = TrimText(text);
  const int weeks = t.empty() ? 0 : StrToShortInt(t);
  if (weeks < 0 || weeks > Weeks())
    return Refuse(
        "Weeks of grace for a vacancy must be less than the last week of the League, or must "
        "be 0.");
  const int old = H().Get(treasury::VacancyGraceWeeks);
  if (weeks == old) return 0;
  H().Set(treasury::VacancyGraceWeeks, static_cast<std::uint8_t>(weeks));
  Rules().Set(rules::VacancyGraceWeeks, static_cast<std::uint8_t>(weeks));
  MarkWeek(old, kMarkGrace, false);
  if (weeks != 0) MarkWeek(weeks, kMarkGrace, true);
  return 0;
}

bool ConfirmDiscountLines(const TFeeCodeSet& codes) {
  for (int line = 1; line <= 12; ++line) {
    const std::int32_t most = LargestFeeOnLine(codes, line);
    for (int d = 5; d <= 9; ++d) {
      if (Amount(codes[U(d)], line) <= most) continue;
      const int answer = ShowDialog(
          "At least one of your discounts lines are higher than any payment types for that "
          "line, \r\n(check item " +
              H().Get(treasury::FundNames[U(line)]) + " for discount type " +
              codes[U(d)].Get(fee_code::Name) + ") \r\nDo you want to continue anyway?",
          kKindQuestion, kBtnYes | kBtnNo);
      if (answer != kResultYes) return false;
    }
  }
  return true;
}

int SaveFeeSetup(const TFeeSetupEdit& edit) {
  if (StoreBudgetIfNeeded(edit.Codes) != 0) return -1;
  const std::filesystem::path stem = OpenLeague().Files.Stem;
  TLeagueChange change;
  if (WriteTreasuryHeader(stem) != 0) return change.Finish(-1);
  TFeeSetupEdit e = edit;
  const int week = std::abs(edit.ShownWeek);
  for (TFeeCodeRec& c : e.Codes) c.Set(fee_code::Week, static_cast<std::uint8_t>(week));
  if (WriteSet(FeeCodeFileName(stem, week), e.Codes) != 0) return change.Finish(-1);
  if (edit.ShownWeek < 0 && ReplaceCopiesOfOldSet(edit) != 0) return change.Finish(-1);
  if (SaveWeeklySummaries() != 0) return change.Finish(-1);
  if (WriteLeagueRules() != 0) return change.Finish(-1);
  const int rc = change.Finish(0);
  CloseFinanceFiles();
  return rc;
}

}  // namespace nrx
