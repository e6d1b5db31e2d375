// The items a standing sheet is made of, by the codes the league's item order holds,
// and the page files a built sheet is saved to.
#pragma once

#include <filesystem>

namespace nrx {

// The option panel the setup screen shows for an item.
enum class TItemPanel {
  None,
  Message,
  TeamStandings,
  Places,
  Rosters,
  BowlerList,
  PressSheet,
  Awards
};

struct TStandingItem {
  const char* Name;
  TItemPanel Panel;
  bool Preview;     // the setup screen previews the item
  bool SampleData;  // the preview shows sample data and the style can be changed
};

inline constexpr int kStandingItemCount = 31;
// Nothing after this item in the order prints.
inline constexpr int kEndOfPrintedItems = 11;

// Codes 1..31; 0 and anything outside give the table's line of dashes.
const TStandingItem& StandingItem(int code);

// The file a standing sheet of `week` built with `layout` (1 printed, 2 web, 3 press)
// is saved to: beside the league, its name without extension, "__ss", the week in two
// digits, the layout digit and ".sss".
std::filesystem::path StandingPageFileName(const std::filesystem::path& leagueFile, int week,
                                           int layout);

}  // namespace nrx
