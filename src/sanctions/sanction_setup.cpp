#include "sanctions/sanction_setup.h"

#include <cstdint>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {
namespace {

constexpr std::uint8_t kSeniorLeague = 0x04;     // rules flags at 846
constexpr std::uint8_t kSanctionedAtAll = 0x08;  // rules flags at 847
constexpr std::uint8_t kSanctionMoneyTracked = 0x04;
constexpr std::uint8_t kSportLeague = 0x02;  // rules flags at 851
constexpr std::size_t kNameCap = 15;

// The association bits of rules flags 846 (ABC, WIBC, YABA); NABA's is bit 0 at 3725.
constexpr std::uint8_t kAssocBits[4] = {0x08, 0x10, 0x20, 0};

bool Flag(std::uint8_t flags, std::uint8_t bit) {
  return (flags & bit) != 0;
}

std::uint8_t WithBit(std::uint8_t flags, std::uint8_t bit, bool on) {
  return static_cast<std::uint8_t>(on ? flags | bit : flags & ~bit);
}

bool AmountColumn(int column) {
  return column >= 2 && column <= kFeeTableColumns;
}

}  // namespace

std::string SanctionCaptionText() {
  const TLeagueRules& r = OpenLeague().Rules;
  const int week = r.Get(rules::CurrentWeek);
  std::string date;
  if (week >= 0 && week < static_cast<int>(OpenLeague().Weeks.size()))
    date = FormatShortDate(OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate));
  return "Week " + std::to_string(week) + " of " + std::to_string(r.Get(rules::NumWeeks)) +
         "  ---  " + r.Get(rules::LeagueName) + "  ---  " + date;
}

bool LeagueSanctionedBy(int assoc) {
  const TLeagueRules& r = OpenLeague().Rules;
  if (assoc == 4) return (r.Get(rules::LeagueFlags6) & 0x01) != 0;
  if (assoc < 1 || assoc > 3) return false;
  return Flag(r.Get(rules::LeagueFlags1), kAssocBits[assoc - 1]);
}

void SetLeagueSanctionedBy(int assoc, bool on) {
  TLeagueRules& r = OpenLeague().Rules;
  if (assoc == 4) {
    const std::uint16_t f = r.Get(rules::LeagueFlags6);
    r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(on ? f | 0x01 : f & ~0x01));
  } else if (assoc >= 1 && assoc <= 3) {
    r.Set(rules::LeagueFlags1, WithBit(r.Get(rules::LeagueFlags1), kAssocBits[assoc - 1], on));
  } else {
    return;
  }
  r.Set(rules::NeedsRecompute, std::uint8_t{255});
}

void ApplySanctionSwitches() {
  TLeagueRules& r = OpenLeague().Rules;
  const bool any = LeagueSanctionedBy(1) || LeagueSanctionedBy(2) || LeagueSanctionedBy(3) ||
                   LeagueSanctionedBy(4);
  r.Set(rules::LeagueFlags2, WithBit(r.Get(rules::LeagueFlags2), kSanctionedAtAll, any));
  if (!LeagueSanctionedBy(2))
    r.Set(rules::PlayingStrength, static_cast<std::uint8_t>(r.Get(rules::BowlersPerTeam)));
}

std::array<bool, kSanctionPageCount> SanctionPagesShown(int tag) {
  const TLeagueRules& r = OpenLeague().Rules;
  const bool setup = tag == 0;
  const bool local = LeagueSanctionedBy(1) || LeagueSanctionedBy(2) || LeagueSanctionedBy(3);
  std::array<bool, kSanctionPageCount> shown{};
  shown[kPageLeagueType] = setup;
  shown[kPageSanctionFees] = setup && Flag(r.Get(rules::LeagueFlags2), kSanctionMoneyTracked);
  shown[kPageNumbers] = !setup && Flag(r.Get(rules::LeagueFlags2), kSanctionedAtAll);
  shown[kPageOfficers] = !setup;
  shown[kPageAddresses] = !setup && local;
  shown[kPagePrinting] = !setup && local;
  return shown;
}

bool IsFeeCellLocked(int row, int column) {
  const TLeagueRules& r = OpenLeague().Rules;
  const int assoc = column - 1;
  switch (row) {
    case 4:
      return !(column >= 2 && column <= 4 && Flag(r.Get(rules::LeagueFlags5), kSportLeague) &&
               LeagueSanctionedBy(assoc));
    case 6:
      return !(AmountColumn(column) && Flag(r.Get(rules::LeagueFlags1), kSeniorLeague) &&
               LeagueSanctionedBy(assoc));
    case 1:
    case 2:
    case 3:
    case 5:
    case 7:
      if (column == 1) return row != 5 && row != 7;
      if (!AmountColumn(column)) return true;
      return (row == 2 && assoc == 1) || !LeagueSanctionedBy(assoc);
    default:
      return true;
  }
}

std::string FeeCellText(int row, int column) {
  static constexpr const char* kHeadings[kFeeTableColumns] = {"Description", "ABC", "WIBC", "YABA",
                                                              "NABA"};
  if (column < 1 || column > kFeeTableColumns || row < 0 || row > kFeeTableRows) return {};
  if (row == 0) return kHeadings[column - 1];
  const TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
  if (column == 1)
    return row == kFeeTableRows ? "TOTAL CHARGES"
                                : s.Get(sanction_fees::ColumnNames[static_cast<std::size_t>(row)]);
  if (row == 2 && column == 2) return "N/A";
  return CentsToMoneyBlankZero(s.Get(sanction_fees::Amount(column - 1, row - 1)));
}

bool NextEditableFeeCell(int& row, int& column, int step) {
  constexpr int kCells = kFeeTableRows * kFeeTableColumns;
  int at = (row - 1) * kFeeTableColumns + (column - 1);
  at = ((at % kCells) + kCells) % kCells;
  for (int n = 0; n < kCells; ++n) {
    const int r = at / kFeeTableColumns + 1;
    const int c = at % kFeeTableColumns + 1;
    if (!IsFeeCellLocked(r, c)) {
      row = r;
      column = c;
      return true;
    }
    at = ((at + (step < 0 ? -1 : 1)) % kCells + kCells) % kCells;
  }
  return false;
}

bool CommitFeeCell(int row, int column, std::string_view typed) {
  if (IsFeeCellLocked(row, column)) return false;
  TSanctionFeeSchedule& s = TreasuryFiles().SanctionFees;
  if (column == 1) {
    const auto name = sanction_fees::ColumnNames[static_cast<std::size_t>(row)];
    std::string text = TrimText(typed);
    if (text.size() > kNameCap) text.resize(kNameCap);
    if (text == s.Get(name)) return false;
    if (text.empty()) {
      ShowInfo("This group must have a description");
      return false;
    }
    s.Set(name, text);
    return true;
  }
  const int assoc = column - 1;
  const auto amount = sanction_fees::Amount(assoc, row - 1);
  const std::int32_t cents = MoneyToCents(TrimText(UpperCaseText(typed)));
  if (cents == s.Get(amount)) return false;
  if (cents < 0) {
    ShowInfo("Value must be positive.");
    return false;
  }
  s.Set(amount, cents);
  RecomputeSanctionFeeTotal(s, assoc);
  return true;
}

}  // namespace nrx
