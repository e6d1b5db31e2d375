// The two item lists of the standing-sheet setup: the items printed, in order, and the
// items available, sorted by number. The league's item order holds both: the printed
// items, then code 11 (nothing after it prints), then the others.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

struct TSheetItemLists {
  std::vector<int> Ordered;
  std::vector<int> Available;  // kept sorted
};

// The lists of the open league's SheetItemOrder, and the order written back from them.
TSheetItemLists ReadSheetItemLists();
void StoreSheetItemOrder(const TSheetItemLists& lists);

// A list row's text: a blank and the item's name.
std::string SheetItemRowText(int code);

// The list operations; each answers the row to select afterwards (-1 for none).
int AddSheetItem(TSheetItemLists& lists, int availableRow);
int RemoveSheetItem(TSheetItemLists& lists, int orderedRow);
int MoveSheetItem(TSheetItemLists& lists, int orderedRow, int delta);
// A drop on the ordered list at row `at` (past the end appends), from either list.
void DropOnOrderedList(TSheetItemLists& lists, bool fromOrdered, int fromRow, int at);
// A drop on the available list: an ordered row moves there; an available row stays.
void DropOnAvailableList(TSheetItemLists& lists, bool fromOrdered, int fromRow);

// The style an item stores for a chosen style number (standings fold into 41..80, the
// lists into 1..40 and 81..120), written into the live options; false for an item
// without a style.
bool StoreSheetItemStyle(int code, int style);
// The live style of an item, 0 for one without.
int SheetItemStyle(int code);

// Typed places: negative counts as 0; bowler and over-average places stop at 99.
int TypedTeamPlaces(int typed);
int TypedBowlerPlaces(int typed);

// Places an item edits: team, bowler and over-average (-1 where the item has none),
// and the two down switches of items 7 and 8.
struct TSheetItemPlaces {
  int Team = -1;
  int Bowler = -1;
  int OverAverage = -1;
  bool TeamDown = false;
  bool BowlerDown = false;
};
// False for an item without places.
bool ReadSheetItemPlaces(int code, TSheetItemPlaces& places);
void StoreSheetItemPlaces(int code, const TSheetItemPlaces& places);
// A down/across switch shows only for items 7 and 8 and a positive multiple of 3.
bool ShowsDownSwitch(int code, int places);

}  // namespace nrx
