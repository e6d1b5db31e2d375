// What the treasurer's printed lists share: their colours, the text and money items they
// print at a position below the top of the page area (0 or less: the current line), the
// hand-fill blank, and the position of the engine's cursor in those terms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "league/rosters/team_sides.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"

namespace nrx::money_print {

inline constexpr TColor kNavy = RGB(0, 0, 128);
inline constexpr TColor kMaroon = RGB(128, 0, 0);
inline constexpr const char* kFont = "Arial";
// Where the treasurer writes by hand.
inline constexpr const char* kBlank = "_______";

inline TPrintEngine& E() {
  return PrintEngine();
}
// The cursor, below the top of the page area.
inline float Here() {
  return E().CurYIn - E().TopIn;
}
// Whether `height` more inches from `y` (below the top of the page area) pass the
// page's end.
inline bool Passes(float y, float height) {
  return E().TopIn + y + height > E().BottomLimit;
}

inline void Text(std::string_view text, int size, float x, float y, TColor colour,
                 std::uint8_t fontStyle = 0) {
  E().PrnFontText(text, kFont, size, x, y, 0, colour, fontStyle, false, kAlignLeft);
}
inline void Right(std::string_view text, int size, float x, float y, float width, TColor colour,
                  std::uint8_t fontStyle = 0) {
  E().PrnFontText(text, kFont, size, x, y, width, colour, fontStyle, false, kAlignRight);
}
inline void Centred(std::string_view text, int size, float x, float y, float width, TColor colour,
                    std::uint8_t fontStyle = 0) {
  E().PrnFontText(text, kFont, size, x, y, width, colour, fontStyle, false, kAlignCentre);
}
inline void Rule(float x, float y, float length, TColor colour = kNavy) {
  E().PrnColorLine(true, colour, x, y, length, 1);
}

// The lists read teams into a side that a screen may hold its shown team in (the weekly
// fees screen saves its team's summaries through side 1): the side comes back as it was.
class TKeepTeamSide {
 public:
  explicit TKeepTeamSide(int side)
      : side_(side), saved_(std::make_unique<TTeamSide>(TeamSides()[side])) {}
  ~TKeepTeamSide() { TeamSides()[side_] = *saved_; }
  TKeepTeamSide(const TKeepTeamSide&) = delete;
  TKeepTeamSide& operator=(const TKeepTeamSide&) = delete;

 private:
  int side_;
  std::unique_ptr<TTeamSide> saved_;
};

// Starts a report of its own: letter paper, the title over the league's name on every
// page, and the first page header.
void StartMoneyReport(const std::string& title);

}  // namespace nrx::money_print
