// What the general reports screen shows of a report definition: its list of reports,
// the choices of its option boxes, and the fixed rules that some reports and some
// choices impose on the other options. Plain logic, so the rules are tested without
// the screen.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/records/report_defs.h"

namespace nrx {

inline constexpr int kReportSeparator = 20;  // "-- Below are User Defined Reports ---"

// Bits of report_def::Options.
inline constexpr std::uint8_t kRepSamePage = 0x01;  // parts do not start a new page
inline constexpr std::uint8_t kRepNickname = 0x02;
inline constexpr std::uint8_t kRepNicknameWithName = 0x04;
inline constexpr std::uint8_t kRepLaneOrder = 0x08;
inline constexpr std::uint8_t kRepTeamSpace = 0x10;
inline constexpr std::uint8_t kRepRosterHeading = 0x20;
inline constexpr std::uint8_t kRepHighScores = 0x40;
inline constexpr std::uint8_t kRepMoreSpace = 0x80;
// Bits of report_def::Options2.
inline constexpr std::uint8_t kRepPagePerTeam = 0x04;
inline constexpr std::uint8_t kRepSpaceEvery5 = 0x08;

// The choices of the option boxes; the index is the stored byte.
extern const std::array<const char*, 9> kWhoChoices;
extern const std::array<const char*, 8> kSexChoices;
extern const std::array<const char*, 8> kSeparationChoices;
extern const std::array<const char*, 13> kOrderChoices;
extern const std::array<const char*, 2> kScoreChoices;
extern const std::array<const char*, 10> kFontChoices;
extern const std::array<const char*, 4> kHeadingChoices;
// The stored kind of headings of each heading choice, and back.
int HeadingKindOfChoice(int choice);
int HeadingChoiceOfKind(int kind);

// The division choices of the open league: "All Bowler Divisions", its divisions by
// name, then the unused numbers up to 16.
std::vector<std::string> DivisionChoices();

// The definition numbers the report list holds, in order. Retitles definitions 1 (with
// tag 1), 18 and 19 of the table as the list shows them.
std::vector<int> BuildReportNumbers(int tag, bool debug);

// The row to select when `row` of `numbers` is the separator: one down when the
// previous report was above it in the list, else one up.
int SkipReportSeparator(const std::vector<int>& numbers, int row, int previousReport);

// What the screen shows and enables for the selected report.
struct TReportOptionView {
  bool SeparationShown = true;
  bool NewPageShown = true;
  bool RosterOptionsShown = true;
  bool WhoShown = true;
  bool WhoEnabled = true;
  bool SexesShown = true;
  bool SexesEnabled = true;
  bool OrderShown = true;
  bool ScoresShown = true;
  bool DivisionShown = true;
  bool HighScoresShown = false;
  bool MinimumGamesShown = true;
  bool SecondStyleEnabled = false;
  bool TitleReadOnly = false;
  bool SuggestedShown = false;
};

// Applies report `report`'s fixed rules to its definition `d` (which they change) for a
// league of `divisionCount` bowler divisions, and says what the screen shows.
TReportOptionView ApplyReportOptions(TReportDef& d, int report, int divisionCount, bool debug);

// Stores a typed title: the report number right-aligned in two characters, a blank and
// the text without surrounding blanks, cut to 40 characters.
void StoreReportTitle(TReportDef& d, int report, std::string_view text);
// The title as the title box shows it (without the number).
std::string ReportTitleText(const TReportDef& d);

}  // namespace nrx
