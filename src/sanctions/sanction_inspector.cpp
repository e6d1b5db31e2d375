#include "sanctions/sanction_inspector.h"

#include <algorithm>

#include "foundation/dates.h"
#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "sanctions/sanction_totals.h"
#include "sanctions/sanction_work.h"

namespace nrx {
namespace {

std::string Money(std::int32_t cents) {
  return cents == 0 ? "" : CentsToMoney(cents);
}
std::string Count(std::int32_t n) {
  return n >= 1 ? std::to_string(n) : "";
}
std::string MoneyAbove(std::int32_t cents) {
  return cents >= 1 ? CentsToMoney(cents) : "";
}
std::string YesNo(std::uint8_t flag) {
  return flag != 0 ? "Y" : "N";
}

TSanctionTotals HeaderTotals(int assoc) {
  TSanctionTotals t;
  const auto from =
      Treasury().Header.bytes.begin() +
      static_cast<std::ptrdiff_t>(treasury::SanctionEntries.off +
                                  kSanctionEntrySize * static_cast<std::size_t>(assoc));
  std::copy_n(from, kSanctionEntrySize, t.bytes.begin());
  return t;
}

}  // namespace

const std::array<const char*, kInspectorLineColumns>& InspectorLineHeadings() {
  static constexpr std::array<const char*, kInspectorLineColumns> kHeadings = {
      "Num",       "BowlerID", "Code",     "Desc",     "AddType", "Item",  "Amnt Due",
      "Amnt Recd", "Prev",     "Next",     "Date",     "Week",    "Assoc", "Organ",
      "Credit",    "PayType",  "CheckNum", "ItemPaid", "Changed"};
  return kHeadings;
}

const std::array<const char*, kInspectorSummaryColumns>& InspectorSummaryHeadings() {
  static constexpr std::array<const char*, kInspectorSummaryColumns> kHeadings = {
      "Where",     "Totl Due",   "Natl Due",   "State Due", "Loc Due",   "Totl Recd",
      "Natl Recd", "State Recd", "Loc Recd",   "Totl Mem",  "Other Ass", "Other Leag",
      "Natl",      "Lifetime",   "Cash",       "Check",     "Cred Card", "Sport",
      "ABC Sport", "WIBC Sport", "YABA Sport", "Fees Paid"};
  return kHeadings;
}

std::vector<std::string> InspectorLineRow(const TSanctionRec& l, int slot) {
  std::vector<std::string> row(kInspectorLineColumns);
  row[0] = std::to_string(slot);
  const std::string code = l.Get(sanction::Code);
  if (code.find_first_not_of(' ') == std::string::npos) return row;
  const auto number = [](std::int32_t n) { return std::to_string(n); };
  row[1] = number(l.Get(sanction::BowlerID));
  row[2] = code;
  row[3] = l.Get(sanction::Desc);
  row[4] = number(l.Get(sanction::AddType));
  row[5] = number(l.Get(sanction::Item));
  row[6] = Money(l.Get(sanction::AmountDue));
  row[7] = Money(l.Get(sanction::AmountReceived));
  row[8] = number(l.Get(sanction::Prev));
  row[9] = number(l.Get(sanction::Next));
  const std::int32_t date = l.Get(sanction::Date);
  row[10] = date > 0 ? FormatShortDate(date) : "";
  row[11] = number(l.Get(sanction::Week));
  const std::uint8_t assoc = l.Get(sanction::Assoc);
  row[12] = assoc > 4 ? number(assoc) : std::string(1, " AWYO"[assoc]);
  row[13] = SanctionLevelName(assoc, l.Get(sanction::Organ), false);
  row[14] = number(l.Get(sanction::Credit));
  row[15] = number(l.Get(sanction::PayType));
  row[16] = number(l.Get(sanction::CheckNum));
  row[17] = YesNo(l.Get(sanction::ItemPaid));
  row[18] = YesNo(l.Get(sanction::Changed));
  return row;
}

std::vector<std::string> InspectorSummaryRow(int row, int assoc) {
  static constexpr const char* kWhere[] = {"", "Temporary", "Sanctions", "Header"};
  std::vector<std::string> cells(kInspectorSummaryColumns);
  if (row < 1 || row > 3 || assoc < 0 || assoc > 4) return cells;
  const TSancWork& w = SancWork();
  const auto a = static_cast<std::size_t>(assoc);
  const TSanctionTotals t = row == 1 ? w.Pending[a] : row == 2 ? w.Screen[a] : HeaderTotals(assoc);
  cells[0] = kWhere[row];
  cells[1] = MoneyAbove(t.Get(sanction_totals::TotalDue));
  for (int k = 1; k <= 3; ++k) {
    cells[static_cast<std::size_t>(1 + k)] = MoneyAbove(t.Get(sanction_totals::DueAtLevel[k]));
    cells[static_cast<std::size_t>(5 + k)] = MoneyAbove(t.Get(sanction_totals::ReceivedAtLevel[k]));
    cells[static_cast<std::size_t>(13 + k)] = MoneyAbove(t.Get(sanction_totals::ReceivedByKind[k]));
  }
  cells[5] = MoneyAbove(t.Get(sanction_totals::TotalReceived));
  for (std::size_t m = 0; m < 5; ++m) cells[9 + m] = Count(t.Get(sanction_totals::Members[m]));
  if (row != 3) {
    const auto& sport = row == 1 ? w.PendingSport : w.ScreenSport;
    for (std::size_t k = 0; k < 4; ++k) cells[17 + k] = MoneyAbove(sport[k]);
  }
  cells[21] = CentsToMoney(t.Get(sanction_totals::FeesPaid));
  return cells;
}

std::string InspectorSportText(bool screen, int assoc) {
  const TSancWork& w = SancWork();
  const std::int32_t cents = assoc < 0 || assoc > 4 ? 0
                             : screen               ? w.ScreenSport[static_cast<std::size_t>(assoc)]
                                      : w.PendingSport[static_cast<std::size_t>(assoc)];
  return (screen ? "SportSumm = " : "TempSport = ") + CentsToMoney(cents);
}

std::string InspectorIdText() {
  return "Bowler's ID: " +
         std::to_string(std::max<std::int16_t>(0, SancWorkBowler().Get(bowler::ID)));
}

std::string InspectorFirstLineText() {
  return "First Line is " + std::to_string(SancWorkBowler().Get(bowler::SanctionChainHead));
}

std::string InspectorNameText() {
  const TBowlerRec& b = SancWorkBowler();
  const std::string first = TrimText(b.Get(bowler::FirstName));
  const std::string last = TrimText(b.Get(bowler::LastName));
  const std::string nick = TrimText(b.Get(bowler::Nickname));
  // Byte 849, the high byte of the flags at 848, bit 0x01.
  const bool nicknames = (OpenLeague().Rules.Get(rules::LeagueFlags3) & 0x0100) != 0;
  if (nicknames && !nick.empty()) return first + " \"" + nick + "\" " + last;
  std::string name = first;
  const std::string middle = TrimText(b.Get(bowler::MiddleInitial));
  if (!middle.empty()) name += " " + middle + ".";
  name += " " + last;
  const std::string suffix = TrimText(b.Get(bowler::Suffix));
  if (!suffix.empty()) name += " " + suffix;
  return TrimText(name);
}

}  // namespace nrx
