#include "reports/lists/high_scores.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "compute/high_score_selection.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"
#include "reports/lists/list_sections_internal.h"

namespace nrx {

namespace {

constexpr TColor kNavy = RGB(0, 0, 128);
constexpr TColor kMaroon = RGB(128, 0, 0);

TLeagueRules& R() {
  return Rules();
}

int Scratch(bool teams) {
  return R().Get(teams ? rules::TeamScratchAwards : rules::BowlerScratchAwards);
}
int Handicap(bool teams) {
  return R().Get(teams ? rules::TeamHdcpAwards : rules::BowlerHdcpAwards);
}

bool ListEnabled(int n, bool teams) {
  if (n < 1 || n > 4) return false;
  const int c = HighScoreResultLists()[static_cast<std::size_t>(n - 1)].Column;
  if (c >= 1 && c <= 8) return (c % 2 == 1 ? Scratch(teams) : Handicap(teams)) != 0;
  return true;
}

int GamesSoFar() {
  return R().Get(rules::CurrentWeek) * R().Get(rules::GamesPerWeek);
}

void Note(const std::string& text, int size, float x, TColor colour, std::uint8_t fontStyle) {
  TPrintEngine& e = PrintEngine();
  e.PrnFontText(text, "Arial", size, x, 0, 0, colour, fontStyle, false, kAlignLeft);
  e.PrnNewLine();
}

std::string BookNote(bool exception) {
  return exception ? " unless they have a book average." : ".";
}

int EffectiveKind(At<std::uint8_t> kind, bool teams) {
  return EffectiveAwardKind(R().Get(kind), Scratch(teams) != 0, Handicap(teams) != 0);
}

// Team and bowler highs: scratch game, scratch series, handicap game, handicap series.
std::array<int, 4> HighCategories(bool week) {
  return week ? std::array<int, 4>{5, 7, 6, 8} : std::array<int, 4>{1, 3, 2, 4};
}

struct THighsItem {
  bool Week;
  const char* Title;
  const char* Continued;
  At<std::uint8_t> TeamPlaces, BowlerPlaces, TeamDown, BowlerDown;
  At<std::uint8_t> TeamKind, BowlerKind;
};

const THighsItem kSeason = {false,
                            "Season High Scores",
                            "Season High Scores - Continued",
                            rules::SeasonTeamPlaces,
                            rules::SeasonBowlerPlaces,
                            rules::SeasonTeamDown,
                            rules::SeasonBowlerDown,
                            rules::TeamSeasonPriority,
                            rules::BowlerSeasonPriority};
const THighsItem kWeek = {true,
                          "Last Week's Top Scores",
                          "Last Week's Top Scores - Continued",
                          rules::WeeklyTeamPlaces,
                          rules::WeeklyBowlerPlaces,
                          rules::WeeklyTeamDown,
                          rules::WeeklyBowlerDown,
                          rules::TeamWeeklyPriority,
                          rules::BowlerWeeklyPriority};

void PrintTeamHighs(const THighsItem& item, int places) {
  const int divisions = std::clamp<int>(R().Get(rules::NumTeamDivisions), 0, 16);
  const bool byDivision = divisions > 1 && (R().Get(rules::DivisionFlags) & 0x02) != 0;
  const int groups = byDivision ? divisions : 1;
  const std::array<int, 4> c = HighCategories(item.Week);
  for (int k = 1; k <= groups; ++k) {
    if (byDivision) {
      PrintEngine().PrnFontText(
          "Team Division #" + std::to_string(k) + " - " +
              R().Get(rules::TeamDivisionNames[static_cast<std::size_t>(k - 1)]),
          "Arial", 10, 0, 0, 0, kMaroon, kFontBold, false, kAlignLeft);
      PrintEngine().PrnNewLine();
    }
    const int kind = EffectiveKind(item.TeamKind, true);
    const int rows = SelectHighs(places, byDivision ? k : 0, 0, c, true, kind);
    CopySelectionToStyleLists(true);
    // Across needs all four lists; with a switch off the remaining lists go row by row.
    if (places % 3 == 0 && R().Get(item.TeamDown) == 0 && Scratch(true) != 0 &&
        Handicap(true) != 0) {
      // The lists are named on their rows; no one list's name heads the columns.
      StyleReport().OrderKind = 0;
      BeginSheetStyle(128);
      for (int n = 1; n <= 4; ++n)
        if (TeamListEnabled(n)) PrintListAcross(n, MoveLastRowToEnd(n, FilledRowCount(n)) / 3, 128);
    } else {
      const int style = Handicap(true) == 0 ? 135 : Scratch(true) == 0 ? 136 : 127;
      BeginSheetStyle(style);
      PrintListRows(rows, style, true);
    }
  }
}

void PrintBowlerHighs(const THighsItem& item, int places, bool teamsPrinted) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = R();
  if (!item.Week) {
    const int from = r.Get(rules::HdcpScoresFromGame);
    if (GamesSoFar() < from)
      Note("Bowlers must have a minimum of " + std::to_string(from - 1) +
               " games to be listed for high handicap game and series" +
               BookNote(r.Get(rules::EarlyHdcpAverage) != 0),
           8, 0.3f, kNavy, kFontBold | kFontItalic);
    if (r.Get(rules::CurrentWeek) == r.Get(rules::FinalWeek))
      Note("Bowlers must have a minimum of " + std::to_string(r.Get(rules::AwardGames)) +
               " games to be eligible for any league award.",
           8, 0.3f, kNavy, kFontBold | kFontItalic);
  }
  const TGroups g = BowlerGroups(0x04, 0x04);
  const std::array<int, 4> c = HighCategories(item.Week);
  const bool across = places % 3 == 0 && r.Get(item.BowlerDown) == 0;
  if (across && teamsPrinted) e.PrnHalfLine();
  for (int k = 1; k <= g.Count; ++k) {
    const int division = g.ByDivision ? k : 0;
    const int kind = EffectiveKind(item.BowlerKind, false);
    bool namePrinted = false, headingsPrinted = false;
    const std::vector<int> classes = GroupClasses(g);
    for (int sex : classes) {
      const int rows = SelectHighs(places, division, sex, c, false, kind);
      CopySelectionToStyleLists(false);
      if (across) {
        StyleReport().OrderKind = 0;
        // Each class's block is headed by its class, so the men's and women's read apart.
        StyleReport().ListHeading = ClassName(sex);
        BeginSheetStyle(123);
        if (rows > 0) {
          if (!namePrinted && division > 0) PrintDivisionName(division);
          namePrinted = true;
          // Each list across heads itself, so the new page repeats no headings.
          if (e.PrnSpaceLeft() < 4 * LineHeight())
            e.PrnStartNewPageTitled(true, false, item.Continued);
          for (int n = 1; n <= 4; ++n)
            if (BowlerListEnabled(n))
              PrintListAcross(n, MoveLastRowToEnd(n, FilledRowCount(n)) / 3, 123);
        }
        StyleReport().ListHeading.clear();
        if (!(classes.size() == 1 && r.Get(rules::NumSexClasses) == 1)) e.PrnHalfLine();
        continue;
      }
      if (rows <= 0) continue;
      const int style = Handicap(false) == 0 ? 133 : Scratch(false) == 0 ? 137 : 124;
      BeginSheetStyle(style);
      if (headingsPrinted && places > 1) e.PrnHalfLine();
      if (!namePrinted && division > 0) PrintDivisionName(division);
      namePrinted = true;
      const float needed =
          static_cast<float>(rows) * LineHeight() + (headingsPrinted ? HeadingHeight() : 0.0f);
      if (needed > e.PrnSpaceLeft()) e.PrnStartNewPageTitled(true, true, item.Continued);
      PrintListRows(rows, style, !headingsPrinted);
      headingsPrinted = true;
    }
  }
}

void PrintHighs(const THighsItem& item) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = R();
  const int teamPlaces = r.Get(item.TeamPlaces), bowlerPlaces = r.Get(item.BowlerPlaces);
  if (teamPlaces + bowlerPlaces <= 0) return;
  PrintSheetSectionTitle(item.Title);
  if (item.Week && r.Get(rules::ScoresEnteredCopy) == 0) {
    e.PrnFontText(
        "*** Because no scores have been entered for this week, here are no weekly high scores "
        "to display.",
        "Arial", 10, 0, 0, 0, kRed, kFontBold | kFontItalic, false, kAlignLeft);
    e.PrnNewLine();
    e.PrnHalfLine();
    return;
  }
  if (item.Week && r.Get(rules::CurrentWeek) == 1 && (r.Get(rules::LeagueFlags1) & 1) != 0 &&
      r.Get(rules::FirstNightScratch) != 0)
    Note(
        "** While this is a handicap league, remember: the first night of bowling is bowled "
        "without handicap **",
        8, 0, kBlack, 0);
  if (teamPlaces > 0) PrintTeamHighs(item, teamPlaces);
  if (bowlerPlaces > 0) PrintBowlerHighs(item, bowlerPlaces, teamPlaces > 0);
}

void PrintOverAverage(bool week) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = R();
  const int places = r.Get(week ? rules::WeeklyOverAvgPlaces : rules::SeasonOverAvgPlaces);
  if (r.Get(rules::BowlerPinsOverAwards) == 0 || places <= 0) return;
  const TGroups g = BowlerGroups(0x04, 0x04);
  const std::array<int, 4> c =
      week ? std::array<int, 4>{13, 14, 0, 0} : std::array<int, 4>{11, 12, 0, 0};
  const int style = week ? 159 : 152;
  for (int k = 1; k <= g.Count; ++k) {
    const int division = g.ByDivision ? k : 0;
    if (division > 0) PrintDivisionName(division);
    const int kind = EffectiveKind(rules::BowlerWeeklyPriority, false);
    BeginSheetStyle(style);
    bool headingsPrinted = false;
    for (int sex : GroupClasses(g)) {
      if (headingsPrinted && places > 1) e.PrnHalfLine();
      const int rows = SelectHighs(places, division, sex, c, false, kind);
      CopySelectionToStyleLists(false);
      if (rows <= 0) continue;
      PrintListRows(rows, style, !headingsPrinted);
      headingsPrinted = true;
    }
  }
}

// The place lists: high averages, most and least improved, high match points.
struct TPlaceItem {
  int Item;
  const char* Title;
  int Category;
  At<std::uint8_t> Places;
  std::uint8_t GroupBit, DivisionBit;
  std::array<int, 3> Across;  // 3, 5 and 4 entries a row
  std::array<int, 3> Side;    // 2, 3 and 4 lists side by side
};

const TPlaceItem kHighAverages = {12,
                                  "Individual High Averages",
                                  15,
                                  rules::HighAveragePlaces,
                                  0x10,
                                  0x10,
                                  {126, 146, 145},
                                  {130, 147, 148}};
const TPlaceItem kMatchPoints = {15,
                                 "High Individual Match Points",
                                 9,
                                 rules::HighMatchPointPlaces,
                                 0x20,
                                 0x04,
                                 {131, 156, 155},
                                 {132, 157, 158}};
const TPlaceItem kMostImproved = {
    13, "Most Improved Average", 10, rules::MostImprovedPlaces, 0x08, 0x04, {}, {}};
const TPlaceItem kLeastImproved = {
    14, "Most Un-Improved Averages", 16, rules::LeastImprovedPlaces, 0x08, 0x04, {}, {}};

void LayOutImproved(int places, int lists) {
  if (places % 3 == 0) {
    BeginSheetStyle(121);
    for (int n = 1; n <= lists; ++n)
      if (FilledRowCount(n) > 0) PrintListAcross(n, places / 3, 121);
  } else if (lists == 2) {
    BeginSheetStyle(122);
    PrintListRows(places, 122, true);
  } else {
    BeginSheetStyle(129);
    for (int n = 1; n <= lists; ++n)
      if (FilledRowCount(n) > 0) PrintListAcross(n, places / 2, 121);
  }
}

void LayOutPlaces(const TPlaceItem& item, int places, int lists) {
  if (item.Item == 13 || item.Item == 14) {
    LayOutImproved(places, lists);
    return;
  }
  if (lists <= 1 || places <= 5) {
    const int a = PlaceEntriesPerRow(places);
    const int style = item.Across[a == 3 ? 0 : a == 5 ? 1 : 2];
    BeginSheetStyle(style);
    for (int n = 1; n <= lists; ++n)
      if (FilledRowCount(n) > 0) PrintListAcross(n, (places + a - 1) / a, style);
    return;
  }
  const int style = item.Side[static_cast<std::size_t>(std::clamp(lists, 2, 4) - 2)];
  BeginSheetStyle(style);
  PrintListRows(places, style, true);
}

void PrintPlaceList(const TPlaceItem& item) {
  TLeagueRules& r = R();
  int places = r.Get(item.Places);
  if (places == 0) {
    places = 3;
    r.Set(item.Places, std::uint8_t{3});
  }
  std::string title = item.Title;
  if (item.Item == 15 &&
      (r.Get(rules::BowlerPointsByPercent) != 0 || r.Get(rules::TeamByPercent) != 0))
    title += "  (determined by percentage of wins to losses)";
  PrintSheetSectionTitle(title);
  if (item.Item == 12 && GamesSoFar() < r.Get(rules::HighAverageGames))
    Note("Bowlers must have a minimum of " + std::to_string(r.Get(rules::HighAverageGames)) +
             " games before they will be listed for high average recognition.",
         9, 1.0f, kNavy, kFontBold | kFontItalic);
  if (item.Item == 13 && GamesSoFar() < r.Get(rules::EstablishGames))
    Note("Bowlers must have a minimum of " + std::to_string(r.Get(rules::EstablishGames)) +
             " games to be listed for most improved average recognition" +
             BookNote(r.Get(rules::EstablishedIsBook) != 0),
         8, 0.3f, kNavy, kFontBold | kFontItalic);
  const TGroups g = BowlerGroups(item.GroupBit, item.DivisionBit);
  for (int k = 1; k <= g.Count; ++k) {
    const int division = g.ByDivision ? k : 0;
    const std::vector<int> classes = GroupClasses(g);
    const int rows = SelectPlaceLists(places, division, classes, item.Category);
    if (rows > 0 && division > 0) PrintDivisionName(division);
    if (rows > 0) {
      LayOutPlaces(item, places, static_cast<int>(classes.size()));
    } else if (item.Item == 15) {
      // Match points print their layout with no entries too: the column headings.
      BeginSheetStyle(item.Across[0]);
      PrintEngine().PrnRepeatHeadings();
    }
  }
}

}  // namespace

bool BowlerListEnabled(int n) {
  return ListEnabled(n, false);
}

bool TeamListEnabled(int n) {
  return ListEnabled(n, true);
}

int FilledRowCount(int n) {
  if (n < 1 || n > kStyleLists) return 0;
  const auto& list = StyleReport().Lists[static_cast<std::size_t>(n - 1)];
  int rows = 0;
  while (rows < kStyleListRows && list[static_cast<std::size_t>(rows)] > 0) ++rows;
  return rows;
}

int PlaceEntriesPerRow(int places) {
  if (places % 4 == 0) return 4;
  if (places % 5 == 0 && places % 2 != 0) return 5;
  return 3;
}

int MoveLastRowToEnd(int n, int rows) {
  if (n < 1 || n > kStyleLists) return 0;
  auto& list = StyleReport().Lists[static_cast<std::size_t>(n - 1)];
  const int slots = std::min((rows + 2) / 3 * 3, kStyleListRows - kStyleListRows % 3);
  auto at = [&](int slot) -> std::int16_t& { return list[static_cast<std::size_t>(slot - 1)]; };
  for (int move = 0; move < 2 && slots > 3 && at(slots) == 0; ++move) {
    at(slots) = at(slots - 1);
    at(slots - 1) = at(slots - 2);
    at(slots - 2) = 0;
  }
  return slots;
}

void PrintSeasonHighs() {
  PrintHighs(kSeason);
}
void PrintWeeklyHighs() {
  PrintHighs(kWeek);
}
void PrintSeasonOverAverage() {
  PrintOverAverage(false);
}
void PrintWeeklyOverAverage() {
  PrintOverAverage(true);
}
void PrintHighAverages() {
  PrintPlaceList(kHighAverages);
}
void PrintMostImproved() {
  PrintPlaceList(kMostImproved);
}
void PrintLeastImproved() {
  PrintPlaceList(kLeastImproved);
}
void PrintHighMatchPoints() {
  PrintPlaceList(kMatchPoints);
}

}  // namespace nrx
