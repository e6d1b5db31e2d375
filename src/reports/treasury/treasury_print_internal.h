// What the treasurer's printed reports share: the money texts with the hand-written
// blank, and text placed by inches below the top of the page body.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "foundation/money.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/engine/style_record.h"
#include "reports/treasury/money_print.h"

namespace nrx::treasury_print {

using money_print::kNavy;
// An empty money cell: the treasurer writes the figure in by hand.
inline constexpr const char* kBlankCell = money_print::kBlank;
inline constexpr float kRow = 0.2f;

using money_print::E;

inline std::int32_t Fit(std::int64_t cents) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(cents, INT32_MIN, INT32_MAX));
}
inline std::string Money(std::int64_t cents) {
  return CentsToMoney(Fit(cents));
}

inline void Text(const std::string& text, int size, float x, float y, TColor colour,
                 const char* font = "Arial", std::uint8_t fontStyle = 0) {
  E().PrnFontText(text, font, size, x, y, 0, colour, fontStyle, false, kAlignLeft);
}
inline void Right(const std::string& text, int size, float x, float y, float width, TColor colour,
                  std::uint8_t fontStyle = 0) {
  E().PrnFontText(text, "Arial", size, x, y, width, colour, fontStyle, false, kAlignRight);
}
inline void Centred(const std::string& text, int size, float x, float y, float width, TColor colour,
                    std::uint8_t fontStyle = 0) {
  E().PrnFontText(text, "Arial", size, x, y, width, colour, fontStyle, false, kAlignCentre);
}

// The room left below position y (inches below the body's top) on this page.
inline float BodyBottom() {
  return E().BottomLimit - E().TopIn;
}

// Starts a letter-size report with its title and the league's name on every page, and
// prints the first page's header (the money lists start theirs alike).
inline void StartTreasuryReport(const std::string& title) {
  money_print::StartMoneyReport(title);
}

}  // namespace nrx::treasury_print
