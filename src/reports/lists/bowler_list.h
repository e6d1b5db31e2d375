// Every list of bowlers the league prints: who is listed, in which order, split into
// sections with their titles, each printed in a report style.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// One section of a list: the sex classes it takes (0 none to 4), its division (0 all)
// and, for lists by association, the association (1 ABC, 2 WIBC, 3 YABA, 4 the further
// one).
struct TListSection {
  std::array<bool, 5> Sexes{};
  int Division = 0;
  int Association = 0;
  // Lists by award category: the award group (1 to 10) whose winners the section lists.
  int AwardGroup = 0;
};

// The national association award groups (ABC, WIBC, YABA: bits 1 to 3), as the award
// lists number groups (bit n for group n).
inline constexpr std::uint32_t kAssociationAwardGroups = (1u << 1) | (1u << 2) | (1u << 3);

// The award groups (bit n for group n) each bowler ID earned an award in this season,
// from the league's award file.
std::vector<std::uint32_t> EarnedAwardGroups();

// The sections of a list for its separation and sexes codes, for the division given
// (0 every division when the list is by division).
std::vector<TListSection> ListSections(int separation, int sexes, int division);

// Whether a who code takes the bowler by its status, offices and marks.
struct TBowlerMarks {
  char Status = ' ';
  bool OnTeam = false;
  bool Officer = false;
  bool Captain = false;
  bool LabelsNeeded = false;
  // The youth tournament flags (declined, accepted by period) and the filter they are
  // matched with for who code 14.
  std::uint8_t YouthFlags = 0;
  std::uint8_t YouthFilter = 0;
};
bool WhoTakes(int who, const TBowlerMarks& bowler);
// The suffix a who code adds to the report's tag text.
std::string WhoTitleSuffix(int who);

// The separation code of a standing-sheet list: 1 by sex, 8 by division, 9 both.
int SheetListSeparation(bool bySex, bool byDivision);
// The standing sheet's list of temporary substitutes, in the order, style and sections
// of the sheet's options. Its division switch works with or without the sex switch.
void PrintSubstituteList();

// Prints the list into the running report. With showPreview the report is closed into
// the preview and its result returned (above 200: the user chose style result - 200);
// otherwise 0.
int BuildBowlerList(int order, int who, int style, bool further, bool showPreview,
                    bool newPagePerSection, int sexes, int separation, std::string_view title,
                    int division);

}  // namespace nrx
