// The league rules' prize list, from the league's prize fund.
#include "reports/forms/league_rules_sections.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/money.h"
#include "foundation/text_numbers.h"
#include "treasury/prize_fund.h"

namespace nrx::rules_print {

using namespace bylaws;

namespace {

void PrintPrizeLine(const TPrizeFundRec& fund, int row, const std::string& name) {
  RuleParagraph(11, 7.5f, 0.5f, 1.85f);
  R(name + " -", kB);
  const int place = fund.Get(prize_row::Place(row));
  const char* suffix = place == 1                 ? "st"
                       : place == 2               ? "nd"
                       : place == 3               ? "rd"
                       : place >= 4 && place <= 9 ? "th"
                                                  : "";
  R(BylawsNumber(place) + suffix, kB);
  R(":", kB);
  bool first = true;
  const auto item = [&](const std::string& text) {
    if (!first) R(",");
    first = false;
    R(text);
  };
  if (const std::int32_t cash = fund.Get(prize_row::Cash(row)); cash != 0)
    item(CentsToMoney(cash) + " cash prize");
  if (fund.Get(prize_row::Individual(row)) != 0) {
    item("Individual Trophy");
  } else {
    if (fund.Get(prize_row::Sponsor(row)) != 0) item("Sponsor Trophy");
    if (fund.Get(prize_row::Team(row)) != 0) item("Team Trophy");
    if (fund.Get(prize_row::EachBowler(row)) != 0)
      item(BylawsNumber(Rec().Get(rules::BowlersPerTeam)) + " Individual Trophies");
  }
  if (const std::int32_t budget = fund.Get(prize_row::TrophyBudget(row)); budget > 0)
    item(CentsToMoney(budget) + " budgeted for trophies.");
  Break();
}

}  // namespace

void PrizeList() {
  std::error_code ec;
  if (!std::filesystem::exists(PrizeFundFileName(), ec)) return;
  LoadPrizeFund();
  // The places after a prize's first keep their ditto mark in the fund, which the prize
  // screen relies on; the list names them from a copy.
  const TPrizeFundRec fund = PrizeFund();
  std::string above;
  for (int row = 1; row <= kPrizeRows; ++row) {
    std::string name = fund.Get(prize_row::Description(row));
    if (name.empty()) break;
    if (row == 1) {
      Title("Prize List");
      E().PrnNewLine();
      RuleParagraph(11, 7.5f, 0.5f, 1.85f);
    }
    if (!TrimBlanks(name).empty() && TrimBlanks(name)[0] == '"') {
      name = above.substr(0, std::min<std::size_t>(above.size(), 20));
    } else {
      above = name;
    }
    PrintPrizeLine(fund, row, name);
  }
}

}  // namespace nrx::rules_print
