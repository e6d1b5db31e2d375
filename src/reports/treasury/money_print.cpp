#include "reports/treasury/money_print.h"

#include <array>

#include "league/lifecycle/open_league.h"

namespace nrx::money_print {

void StartMoneyReport(const std::string& title) {
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  constexpr std::uint16_t kHeader =
      kHdrTitleFirst | kHdrTitleLater | kHdrSubTitlesFirst | kHdrSubTitlesLater;
  e.PrnStartReport(true, true, title, 11, 8.5f, "", "", kHeader, true, false, 0, false, 3, false,
                   true);
  e.PrnSetPageHeaderTexts(
      "", "", "$page$", "", "", "",
      std::array<std::string, 5>{Rules().Get(rules::LeagueName), "", "", "", ""}, title, "", "", "",
      0);
  e.PrnPageHeader();
}

}  // namespace nrx::money_print
