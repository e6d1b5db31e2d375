#include "reports/standing/standing_sheet.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "brackets/bracket_reports.h"
#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "reports/awards/award_list_print.h"
#include "reports/charts/weekly_statistics.h"
#include "reports/lists/bowler_list.h"
#include "reports/lists/high_scores.h"
#include "reports/lists/press_top_scores.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/sheet_switches.h"
#include "reports/standing/standing_items.h"
#include "reports/standing/team_rosters.h"
#include "reports/standing/team_standings.h"

namespace nrx {

namespace {

constexpr int kStandingReportNumber = 32;
constexpr int kItemPositions = 26;
constexpr int kDefaultStandingsStyle = 41;
constexpr int kBriefResultsStyle = 151;
constexpr TColor kMaroon = RGB(128, 0, 0);
constexpr TColor kNavy = RGB(0, 0, 128);

TStandingSetupReopen& Reopen() {
  static TStandingSetupReopen reopen;
  return reopen;
}

bool Bit(unsigned value, int bit) {
  return ((value >> bit) & 1u) != 0;
}

const TWeekRec& WeekOf(int w) {
  return OpenLeague().Weeks[static_cast<std::size_t>(std::clamp(w, 0, 100))];
}

std::string Held(std::string text) {
  if (text.size() > 128) text.resize(128);
  return text;
}

std::string LayoutLabel(int layout) {
  switch (layout) {
    case 2:
      return "** WEB setup **";
    case 3:
      return "== Press Sheet ==";
    default:
      return ">> Printed Version Setup <<";
  }
}

TStyleRec FontStyle(int font) {
  TStyleRec s;
  PrintEngine().CopyFontSetStyle(font, s);
  s.Set(style::X, 0.0f);
  s.Set(style::Y, 0.0f);
  return s;
}

// A section title in the "Section Headings" font.
void SectionTitle(const std::string& text) {
  PrintEngine().PrnSectionTitle(text, FontStyle(4));
}

// A line of its own in Arial 10, bold italic, red.
void RedLine(const std::string& text) {
  TPrintEngine& e = PrintEngine();
  TStyleRec s;
  InitStyleRecord(s, "Arial", kFontBold | kFontItalic, 0, 0, 0, kAlignLeft, kRed, 10);
  e.PrnText(text, s);
  e.PrnNewLine();
}

void PrintTeamStandingsItem() {
  TPrintEngine& e = PrintEngine();
  TLeagueRules& r = OpenLeague().Rules;
  const int top = r.Get(rules::StandingsTopTeams);
  std::string title = top > 0 ? "Top " + CountWithNoun(top, "Team") : "Team Standings";
  if (r.Get(rules::NumTeamDivisions) > 1 && (r.Get(rules::DivisionFlags) & 0x01))
    title += " In Each Division";
  SectionTitle(title);
  e.PrnQuarterLine();
  if (r.Get(rules::ScoresEnteredCopy) == 0) {
    // Weeks without scores count nothing, so no team shows a forfeit.
    RedLine("*** No scores have been entered for this week.");
    RedLine(
        "*** Reprinting this standing sheet after scores are entered will correct the team points "
        "and standings.");
  }
  const int styleNumber = r.Get(rules::StandingsStyle);
  if (styleNumber < 41 || styleNumber > 80)
    r.Set(rules::StandingsStyle, static_cast<std::uint8_t>(kDefaultStandingsStyle));
  PrintTeamStandingsSection(r.Get(rules::StandingsStyle), top);
  if (Bit(r.Get(rules::SheetFlags), 14)) {
    e.PrnHalfLine();
    RedLine("Results of Last Week's Bowling.....");
    PrintTeamRows(kBriefResultsStyle, 2, 0);
  }
}

// The two lines that follow the high scores while bowlers have no sex.
void PrintSexWarningLines(const std::string& note, TColor first, TColor second) {
  if (note.empty()) return;
  TPrintEngine& e = PrintEngine();
  TStyleRec s = FontStyle(4);
  s.Set(style::Size, std::int16_t{10});
  s.Set(style::FontStyle, static_cast<std::uint8_t>(kFontBold | kFontItalic));
  s.Set(style::Color, first);
  e.PrnText(note, s);
  e.PrnNewLine();
  s.Set(style::FontStyle, kFontBold);
  s.Set(style::Color, second);
  e.PrnText(
      "***** To correct this, the person running NRX must insure a sex was entered for all "
      "bowlers and vacancies *****",
      s);
  e.PrnNewLine();
}

void PrintPrizeFundItem() {
  TPrintEngine& e = PrintEngine();
  if (e.PrnSpaceLeft() < 0.75f) e.PrnStartNewPage(true);
  SectionTitle("Prize Fund Verification");
  e.PrnQuarterLine();
  e.PrnHalfLine();
  TStyleRec s = FontStyle(10);
  s.Set(style::X, 0.5f);
  s.Set(style::Size, std::int16_t{10});
  e.PrnText(
      "Prize fund account: $________________   "
      "Deposited at_________________________________________",
      s);
  e.PrnNewLine();
  e.PrnHalfLine();
  e.PrnText(
      "On ____/____/____  I verified the account.  "
      "President:__________________________________________",
      s);
  s.Set(style::X, 0.0f);
  s.Set(style::Size, std::int16_t{9});
  e.PrnNewLine();
  e.PrnHalfLine();
}

// The bowler-list orders of the sheet's lists.
constexpr int kOrderAlphabetical = 0;
constexpr int kOrderMatchPoints = 9;
constexpr int kOrderHighAverage = 15;

// The sheet prints the list's title itself; the builder gets none, or it would head the
// list a second time.
void PrintListItem(const std::string& title, int order, int who, int listStyle, int separation) {
  SectionTitle(title);
  PrintEngine().PrnQuarterLine();
  BuildBowlerList(order, who, listStyle, false, false, false, 0, separation, "", 0);
}

void PrintAwardItem(std::uint32_t filter, const std::string& title, bool brief, bool withAge) {
  if (PrepareAwardList(filter, false) == 0) return;
  SectionTitle(title);
  PrintAwardListSection(filter, false, false, false, brief, withAge);
  PrintEngine().PrnQuarterLine();
}

// Prints the item of a code; false for the end of the sheet.
bool PrintItem(int code, const TStandingSheetNotes& notes) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = Rules();
  const unsigned flags = r.Get(rules::SheetFlags);
  const unsigned flags2 = r.Get(rules::SheetFlags2);
  switch (code) {
    case 1:
      PrintSanctionLine();
      break;
    case 2:
      PrintPresidentsLine();
      break;
    case 3:
      PrintSecretaryLine();
      break;
    case 4:
      PrintMessageBox(1);
      break;
    case 29:
      PrintMessageBox(2);
      break;
    case 30:
      PrintMessageBox(3);
      break;
    case 5:
      PrintTeamStandingsItem();
      break;
    case 6: {
      const int w = r.Get(rules::NextWeek);
      PrintLaneGrid(w, w + 1, true);
      break;
    }
    case 7:
      PrintSeasonHighs();
      PrintSeasonOverAverage();
      PrintSexWarningLines(notes.SexWarning, kRed, kNavy);
      break;
    case 8:
      PrintWeeklyHighs();
      PrintWeeklyOverAverage();
      PrintSexWarningLines(notes.SexWarning, kMaroon, kRed);
      break;
    case 9:
      PrintTeamRostersSection(r.Get(rules::RosterStyle), 0, r.Get(rules::NumTeams), 0, 0,
                              r.Get(rules::RosterOrder), false, Bit(flags, 1),
                              r.Get(rules::RosterHeading) != 0, false, "", false, true);
      break;
    case 10:
      PrintSubstituteList();
      break;
    case 11:
      return false;
    case 12:
      PrintHighAverages();
      break;
    case 13:
      PrintMostImproved();
      break;
    case 14:
      PrintLeastImproved();
      break;
    case 15:
      PrintHighMatchPoints();
      break;
    case 16:
      PrintPrizeFundItem();
      break;
    case 17:
      PrintListItem(Bit(flags, 5) ? "Alphabetical List of Regular Team Members"
                                  : "Alphabetical List of All Members of This League",
                    kOrderAlphabetical, Bit(flags, 5) ? 3 : 5, r.Get(rules::AlphaListStyle),
                    SheetListSeparation(Bit(flags, 11), Bit(flags, 8)));
      break;
    case 18:
      PrintListItem(Bit(flags, 3) ? "Average List of Regular Team Members"
                                  : "Average List of All Members of This League",
                    kOrderHighAverage, Bit(flags, 3) ? 3 : 5, r.Get(rules::AverageListStyle),
                    SheetListSeparation(Bit(flags, 9), Bit(flags, 6)));
      break;
    case 19:
      PrintListItem(Bit(flags, 4) ? "High Match Points: Regular Team Members"
                                  : "High match Points: All Members of This League",
                    kOrderMatchPoints, Bit(flags, 4) ? 3 : 5, r.Get(rules::MatchPointListStyle),
                    SheetListSeparation(Bit(flags, 10), Bit(flags, 7)));
      break;
    case 20:
      if (Bit(flags2, 10))
        PrintAwardItem(46, "Association Awards Earned Last Week", Bit(flags2, 13), Bit(flags2, 14));
      if (Bit(flags2, 11))
        PrintAwardItem(960, "Local and Bowling Center Awards", Bit(flags2, 13), Bit(flags2, 14));
      break;
    case 21:
    case 22:
    case 23:
      e.PrnHalfLine();
      break;
    case 24:
    case 25:
    case 26:
      e.PrnStartNewPage(true);
      break;
    case 27:
      // Without press places the item has no rows: no title over nothing either.
      if (r.Get(rules::PressPlaces) == 0) break;
      SectionTitle("** Last Week's High Scores for Immediate Release **");
      PrintPressTopScores();
      e.PrnQuarterLine();
      break;
    case 28:
      SectionTitle("<< reserved item " + std::to_string(code) + " >>");
      e.PrnQuarterLine();
      break;
    case 31:
      // The ladders want most of a page: a title near the foot would stand alone.
      e.PrnFitOrNewPage(3.0f);
      // Only finished brackets print here: no warning over them.
      SectionTitle("Last Week's Brackets");
      // The finished brackets of set 1, two across, in the sheet's own pages.
      PrintBracketDiagramsReport(0, 1, 0, 0, 0, 2, true, false);
      break;
    default:
      break;
  }
  return true;
}

void PrintItems(const TStandingSheetNotes& notes) {
  TPrintEngine& e = PrintEngine();
  for (int p = 1; p <= kItemPositions; ++p) {
    const TLeagueRules& r = Rules();
    const int code = r.Get(rules::SheetItemOrder[static_cast<std::size_t>(p)]);
    e.LineTallest = 0;
    e.ItemHeightPx = 0;
    e.ItemHeight = 0;
    if (Bit(r.Get(rules::SheetFlags), 0) && p >= 2 && code > 3 && code != kEndOfPrintedItems)
      e.PrnMoveDown(0.1f);
    const bool more = PrintItem(code, notes);
    e.PrnResetColumns();
    if (!more) break;
  }
}

void SetHeadingNotes(const TStandingSheetNotes& notes) {
  THeaderTexts& h = PrintEngine().Header;
  h.SubTitles[1] = notes.PressRelease;
  h.SubTitles[2] = notes.SexWarning;
  h.SubTitles[3] = notes.LastWeek;
  h.SubTitles[4] = notes.ThisWeek;
}

void ClearHeadingNotes() {
  PrintEngine().Header.SubTitles = {};
}

std::filesystem::path LeagueFilePath() {
  const TLeagueFileSet& f = OpenLeague().Files;
  // Only the stem counts: the page file is named beside the league.
  std::filesystem::path file = f.Stem;
  file += ".nrx";
  return file;
}

IPaintDevice*& SampleDevice() {
  static IPaintDevice* device = nullptr;
  return device;
}

}  // namespace

void SetStandingSampleDevice(IPaintDevice* device) {
  SampleDevice() = device;
}

void SetStandingSetupReopen(TStandingSetupReopen reopen) {
  Reopen() = std::move(reopen);
}

TStandingSheetNotes StandingSheetNotes(int layout) {
  const TLeagueRules& r = Rules();
  TStandingSheetNotes n;
  const int missing = r.Get(rules::NoSexBowlers);
  if (missing > 0)
    n.SexWarning = Held(
        "***** High scores, awards and some results may be wrong because the sex was not "
        "indicated for " +
        std::to_string(missing) + " bowler(s) *****");
  const int w = r.Get(rules::NextWeek);
  if (w > 1) {
    const int last = WeekOf(w - 1).Get(week::PointsKind);
    if (last == 0) n.LastWeek = "*** No points were awarded last week! ***";
    if (last == 2) n.LastWeek = "*** DOUBLE points were awarded last week! ***";
  }
  if (w > r.Get(rules::NumWeeks)) {
    n.ThisWeek = "Thanks for bowling with us! We hope to see you next season!";
  } else {
    const int kind = WeekOf(w).Get(week::PointsKind);
    if (kind == 0) n.ThisWeek = "*** Have FUN! No points awarded this week! ***";
    if (kind == 2) n.ThisWeek = "*** Bowl good! DOUBLE points are awarded this week! ***";
  }
  if (layout == 3)
    n.PressRelease = "Press Release -- " + FormatDateTime(Program().ShortDateFormat, Now());
  return n;
}

void PrintStandingItemPreview(int code, IPaintDevice& device, float scale) {
  TPrintEngine& e = PrintEngine();
  const float keptWide = e.PageSizeWide, keptHi = e.PageSizeHi, keptLength = e.page_Length;
  const float keptTM = e.pageTM, keptBM = e.pageBM, keptLimit = e.BottomLimit;
  const float keptWidth = e.PrintableWidth, keptScale = e.Scale;
  const bool keptSave = e.SaveToFile, keptColour = e.Enable_Color;
  const std::string keptFile = e.ReportFileName;
  const float pageLength = 10.0f;
  e.SaveToFile = false;
  e.PrnStartReport(false, true, "Standing Sheet", pageLength, 8.15f, "", "", 0, true, true, 1,
                   false, 1, false, true);
  e.pageTM = e.pageBM = 0.1f;
  e.BottomLimit = pageLength - e.pageTM - e.pageBM;
  e.PrnSetY(e.pageTM);
  PrintItem(code, TStandingSheetNotes{});
  e.PrnResetColumns();
  e.Closing = true;
  e.PrnFinishPage(true);
  e.PrnEndReport();
  e.Closing = false;
  e.PrnRenderPageTo(1, device, scale);
  e.PageSizeWide = keptWide;
  e.PageSizeHi = keptHi;
  e.page_Length = keptLength;
  e.pageTM = keptTM;
  e.pageBM = keptBM;
  e.BottomLimit = keptLimit;
  e.PrintableWidth = keptWidth;
  e.Scale = keptScale;
  e.SaveToFile = keptSave;
  e.Enable_Color = keptColour;
  e.ReportFileName = keptFile;
}

void PrintStandingSheet(std::uint8_t output, std::uint8_t, std::uint8_t startOption,
                        std::uint8_t show, std::uint8_t buildOnly, std::uint8_t, int kind) {
  TPrintEngine& e = PrintEngine();
  // The options on disk are the options printed.
  WriteLeagueRules();
  e.ErrorCount = 0;
  e.WarningCount = 0;
  PreviewState().ReportNumber = kStandingReportNumber;
  const int layout = ResolveStandingKind(kind);
  LoadStandingSetup(layout);
  // The page file is named for the sheet asked for, whichever layout prints it.
  const int part = std::clamp(kind > 10 ? kind - 10 : kind, 1, 3);

  for (;;) {
    const TLeagueRules& r = Rules();
    e.SaveToFile = true;
    e.ReportFileName =
        StandingPageFileName(LeagueFilePath(), r.Get(rules::CurrentWeek), part).string();
    const float pageLength = SheetPaperInches();
    const bool colour = !Bit(r.Get(rules::SheetFlags), 2);
    const std::string source =
        TrimText(r.Get(rules::LeagueName)) + "  \t" + LayoutLabel(layout) + "  ";
    e.PrnStartReport(false, true, "Standing Sheet", pageLength, 8.5f, source, "", 0x1100, colour,
                     true, 1, startOption != 0, 1, false, true);
    e.HeaderPictures = Bit(r.Get(rules::LeagueFlags5), 4 + layout);
    const TStandingSheetNotes notes = StandingSheetNotes(layout);
    SetHeadingNotes(notes);
    e.PrnPageHeader();

    PrintItems(notes);

    const TLeagueRules& after = Rules();
    const unsigned flags2 = after.Get(rules::SheetFlags2);
    if (Bit(flags2, 0) || Bit(flags2, 1)) {
      AwardsPort().ComputeLeagueStats(after.Get(rules::StatsGrouping));
      PrintWeeklyStatistics(false, Bit(flags2, 0), Bit(flags2, 1), pageLength, layout == 2);
    }
    e.Header.SubTitles[1].clear();

    if (show == 0 || buildOnly != 0 || output == 0) {
      e.Closing = true;
      e.PrnFinishPage(true);
      e.PrnEndReport();
      e.Closing = false;
      ClearHeadingNotes();
      if (output == 0 && show != 0 && buildOnly == 0) e.PrnPrintReport();
      if (show == 0 && SampleDevice()) e.PrnRenderPageTo(1, *SampleDevice(), kStandingSampleScale);
      return;
    }
    const int result = e.PrnCloseReportPreview(true, static_cast<char>(PreviewState().Flags));
    ClearHeadingNotes();
    if (result != kStandingChangeLayout || !Reopen() || !Reopen()()) return;
  }
}

}  // namespace nrx
