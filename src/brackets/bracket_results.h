// What the Bracket Results screen works out before it draws: the sets it offers, the
// status line of the shown set, the Graphic View's paging and the diagram layout of the
// brackets on show.
#pragma once

#include <string>
#include <vector>

#include "brackets/bracket_object.h"
#include "brackets/bracket_state.h"

namespace nrx {

// Screens include this beside the reports' headers, which hold names the diagram's
// header holds too: the layout is only declared here.
struct TDiagramLayout;

inline constexpr const char* kNoEnabledSetText =
    "You must define and enable at least 1 bracket set to view bracket results and payouts";

// The enabled sets in set order, each as "<title> -- Handicap" or " -- Scratch".
struct TResultsSetItem {
  std::string Text;
  int Set = 0;
};
std::vector<TResultsSetItem> ResultsSetItems();

// The status line of a processed set: "" when no one has signed up (the attention panel
// tells), the filled brackets once locked, else what the shuffle still needs.
std::string ResultsStatusText(const TBracketStateHeader& state);
inline constexpr const char* kNoSignUpText = "No one has signed up for this bracket";

// The Graphic View's paging over `count` brackets; consecutive pages overlap by one
// bracket when more than one is shown.
struct TGraphicPaging {
  int FirstShown = 1;
  int PerScreen = 3;  // 0: worked out from the bracket size at the next draw

  void Settle(int bracketSize);  // PerScreen 0 becomes min(3, max(1, 24 / size))
  int Shown(int count) const;    // brackets drawn
  int Start(int count) const;    // the first of them
  void First();
  void PageUp();
  void PageDown(int count);
  void Last(int count);
  void More();  // at most 4
  void Fewer();
  bool MoreEnabled(int count) const;  // while below min(5, count)
  bool FewerEnabled() const;
};

// The set's games with their field sizes and the winner column, its kind, tie rule and
// first game; separators, seed numbers and game captions on.
TDiagramLayout SetDiagramLayout(const TBracketDef& def);
// The layout of `shown` brackets of `def` one under another in an area of `width` by
// `height` (pixels when both exceed 20, else inches).
TDiagramLayout ResultsDiagramLayout(const TBracketDef& def, int shown, double width, double height);
// "** Finished **" or "Working on game <n>".
std::string ResultsCaption(const TBracketObject& bracket, int startGame);

}  // namespace nrx
