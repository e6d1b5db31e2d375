// The standing sheet's own switches the setup edits outside its items: the press sheet's
// options, the brief heading after page 1, which layouts carry the placed pictures, the
// paper length and the layout's name. Each reads and writes the open league's rules.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

struct TSheetPressOptions {
  int GameAbove = 0;
  int SeriesAbove = 0;
  int Places = 0;  // high game and series places
  int TopPlaces = 0;
  int TopAverages = 0;
  bool Down = false;
  bool ByDivision = false;
  bool BySex = false;
};
TSheetPressOptions ReadSheetPressOptions();
// The high-score places stop at 20, the other counts at 9999; negative counts as 0.
void StoreSheetPressOptions(const TSheetPressOptions& options);

// The brief page heading after page 1, kept in the rules and in the standing sheet's
// font and graphics set, which the page header reads.
bool SheetBriefHeadings();
void SetSheetBriefHeadings(bool on);

// Whether layout 1..3 (printed, web, press) prints the pictures placed on its pages.
bool SheetPicturesIncluded(int layout);
void SetSheetPicturesIncluded(int layout, bool on);

// The sheet's paper length in inches: 14 (legal) or 11.
float SheetPaperInches();

// Stores a typed layout name, trimmed and cut to 31 characters, and answers it.
std::string StoreSheetLayoutName(std::string_view typed);

}  // namespace nrx
