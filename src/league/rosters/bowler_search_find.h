// What the bowler search window needs of the Bowler Search list besides its lines:
// the first name that begins with what the user typed, the first bowler of a letter
// group, and a line taken apart into the fields the window shows.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// The first bowler line whose name begins with `typed` (case ignored; blanks at the
// end of `typed` count); -1 when none does or nothing was typed.
int FindBowlerSearchPrefix(std::string_view typed);

// The line of the first bowler of letter group 0..27 (after its heading); -1 when the
// group is empty. Needs IndexBowlerSearchLetters to have run.
int FirstBowlerOfGroup(int group);

struct TBowlerSearchItem {
  bool Heading = false;
  std::string Name;  // the heading's letter for a heading
  std::string ID;
  std::string Team;
  std::string Status;
};
TBowlerSearchItem SplitBowlerSearchLine(std::string_view line);

}  // namespace nrx
