// What the standing sheet's list sections share: selecting entries into the style
// generator's list tables, beginning a style with the sheet's options, printing a list
// across or row by row, and the section, division and group rules.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// Selects `places` places of the four categories (0 leaves a list as it is) into the
// high-score lists; the longest list's length.
int SelectHighs(int places, int division, int sex, const std::array<int, 4>& categories, bool teams,
                int awardKind);
// The high-score lists into the generator's list tables, in team or bowler mode.
void CopySelectionToStyleLists(bool teams);
// One call per class, each filling the list of its class code with the category; the
// class lists are then laid out as lists 1 to L in class order. The longest list.
int SelectPlaceLists(int places, int division, const std::vector<int>& classes, int category);

// Begins a style with the sheet's large-print option and the league's handicap option.
void BeginSheetStyle(int style);
// List n printed across in `rows` printed rows; `shareStyle` gives the columns across.
void PrintListAcross(int n, int rows, int shareStyle);
// Places 1 to rows, a printed row each (lists side by side where the style steps).
void PrintListRows(int rows, int style, bool headings);

void PrintSheetSectionTitle(std::string_view title);
// The depth PrintSheetSectionTitle takes on the page: the title (in its box) and the
// quarter line after it.
float SheetSectionTitleHeight(std::string_view title);
// The names of the selected sex classes (0 none to 4): "Men", "Men and Women",
// "Men, Women and Girls"; the class without a sex comes last.
std::string JoinClassNames(const std::array<bool, 5>& sexes);
// The name heading a block of one sex class (1 to 4); "Bowler" for a block of all.
std::string ClassName(int sexClass);
// The bowler division's name in purple, then a new line.
void PrintDivisionName(int division);
float LineHeight();
float HeadingHeight();

// Division groups of a bowler item: by division when the league has several bowler
// divisions and both the item's group and division bits are set.
struct TGroups {
  int Count = 1;
  bool ByDivision = false;
  bool BySex = true;
};
TGroups BowlerGroups(unsigned groupBit, unsigned divisionBit);
// The sex classes each group lists separately (0 once when not separated by sex).
std::vector<int> GroupClasses(const TGroups& groups);

}  // namespace nrx
