#include "brackets/bracket_finance.h"

#include <algorithm>

#include "foundation/money.h"

namespace nrx {

namespace {

namespace def_ = bracket_def;

std::int32_t Amount(const TBracketDef& def, int row, int column) {
  return def.Get(def_::PayoutTable[static_cast<std::size_t>(9 * (row - 1) + column - 1)]);
}

void SetAmount(TBracketDef& def, int row, int column, std::int32_t cents) {
  def.Set(def_::PayoutTable[static_cast<std::size_t>(9 * (row - 1) + column - 1)], cents);
}

int Entrants(const TBracketDef& def) {
  return def.Get(def_::FieldSize[0]);
}

int Places(const TBracketDef& def) {
  return std::clamp<int>(def.Get(def_::PlacesPaid), 0, 8);
}

bool InTable(int row, int column) {
  return row >= kPayoutRowHouse && row <= kPayoutRowLastPlace && column >= 1 &&
         column <= kPayoutColumns;
}

}  // namespace

std::string PayoutRowHeading(int row) {
  static const char* const kPlaces[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th"};
  if (row == kPayoutRowHouse) return "House Profit";
  if (row > kPayoutRowHouse && row <= kPayoutRowLastPlace)
    return std::string(kPlaces[row - 2]) + " Place Payout";
  if (row == kPayoutRowExpense) return "Total Expense";
  if (row == kPayoutRowTakeIn) return "Total Take In";
  if (row == kPayoutRowDifference) return "Difference";
  return "";
}

std::string PayoutColumnHeading(const TBracketDef& def, int column) {
  if (column == 1) return def.Get(def_::ByesAllowed) != 0 ? "No Byes" : "Amount";
  if (column == 2) return "1 Bye";
  if (column > 2 && column <= kPayoutColumns) return std::to_string(column - 1) + " Byes";
  return "";
}

int PlacesPaidChoices(const TBracketDef& def) {
  const int games = std::clamp<int>(def.Get(def_::Games), 1, 7);
  return def.Get(def_::FieldSize[static_cast<std::size_t>(games - 1)]);
}

bool PayoutRowShown(const TBracketDef& def, int row) {
  if (row <= kPayoutRowHouse + 1) return row >= kPayoutRowHouse;
  if (row <= kPayoutRowLastPlace) return row - 1 <= Places(def);
  return row <= kPayoutRowDifference;
}

bool PayoutColumnShown(const TBracketDef& def, int column) {
  if (column == 1) return true;
  if (column < 1 || column > kPayoutColumns || def.Get(def_::ByesAllowed) == 0) return false;
  return column == 2 || column - 2 < std::max(1, Entrants(def) / 2);
}

std::int64_t PayoutCellAmount(const TBracketDef& def, int row, int column) {
  if (InTable(row, column)) return Amount(def, row, column);
  if (column < 1 || column > kPayoutColumns) return 0;
  std::int64_t expense = 0;
  for (int r = kPayoutRowHouse; r <= Places(def) + 1; ++r) expense += Amount(def, r, column);
  const std::int64_t takeIn =
      std::int64_t{def.Get(def_::EntryFee)} * (Entrants(def) - (column - 1));
  if (row == kPayoutRowExpense) return expense;
  if (row == kPayoutRowTakeIn) return takeIn;
  if (row == kPayoutRowDifference) return takeIn - expense;
  return 0;
}

std::string PayoutCellText(const TBracketDef& def, int row, int column) {
  const std::int64_t v = PayoutCellAmount(def, row, column);
  const auto cents = static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  return row <= kPayoutRowLastPlace ? CentsToDecimalBlankZero(cents) : CentsToDecimal(cents);
}

bool PayoutCellEditable(const TBracketDef& def, int row, int column) {
  if (!InTable(row, column) || !PayoutRowShown(def, row) || !PayoutColumnShown(def, column))
    return false;
  if (row <= kPayoutRowHouse + 1) return true;
  if (Amount(def, row, column) != 0) return true;
  if (column == 1) return Amount(def, row - 1, column) != 0;
  return Amount(def, row, column - 1) != 0 && Amount(def, row - 1, column) != 0;
}

bool CommitPayoutCell(TBracketDef& def, int row, int column, std::int32_t cents,
                      const TAskHigherPayout& askHigher) {
  if (!InTable(row, column) || cents == Amount(def, row, column)) return false;
  // Declined, the amount typed is dropped and the row stays as it was.
  if (row > kPayoutRowHouse + 1 && cents > Amount(def, row - 1, column) && !askHigher())
    return false;
  for (int c = column; c <= kPayoutColumns; ++c) SetAmount(def, row, c, cents);
  if (cents == 0 && row != kPayoutRowHouse)
    for (int r = row; r <= kPayoutRowLastPlace; ++r)
      for (int c = column; c <= kPayoutColumns; ++c) SetAmount(def, r, c, 0);
  return true;
}

TPayoutMethodChoices PayoutMethodChoices(const TBracketDef& def,
                                         const std::vector<tPayoutSaveObject>& methods) {
  TPayoutMethodChoices choices;
  choices.Items.push_back("Custom Finance Setup");
  tPayoutSaveObject current;
  CapturePayoutTemplate(def, current);
  for (std::size_t k = 0; k < methods.size(); ++k) {
    const tPayoutSaveObject& m = methods[k];
    const std::int32_t size = m.Get(payout_method::BracketSize);
    if (size != Entrants(def)) continue;
    choices.Methods.push_back(k);
    choices.Items.push_back(m.Get(payout_method::Description) + " (" + std::to_string(size) +
                            " bowlers)");
    if (choices.Selected == 0 && SamePayoutSettings(m, current))
      choices.Selected = static_cast<int>(choices.Items.size()) - 1;
  }
  return choices;
}

std::string DefaultPayoutDescription(const TBracketDef& def) {
  const int places = def.Get(def_::PlacesPaid);
  const std::int32_t house = Amount(def, kPayoutRowHouse, 1);
  return CentsToMoney(def.Get(def_::EntryFee)) + " Fee / " + std::to_string(places) +
         (places == 1 ? " Place" : " Places") +
         (house != 0 ? " / " + CentsToMoney(house) + " Profit" : std::string(" / No House Profit"));
}

}  // namespace nrx
