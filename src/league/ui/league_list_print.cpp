#include "league/ui/league_list_print.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/dates.h"
#include "foundation/file_names.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "print/engine/chart_plotter.h"
#include "print/engine/colours.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "print/engine/printed_by.h"
#include "print/engine/style_record.h"

namespace nrx {

namespace {

constexpr int kSortByDay = 2;
constexpr int kBossScoring = 8;

struct THeading {
  const char* Line1;
  const char* Line2;
  float X, Width;
  std::uint8_t Align;
};
constexpr THeading kHeadings[] = {
    {nullptr, "File Name", 0.5f, 0.9f, kAlignLeft},
    {nullptr, "League Title", 1.5f, 1.9f, kAlignLeft},
    {nullptr, "Day", 3.5f, 0.4f, kAlignLeft},
    {nullptr, "Time", 4.0f, 0.7f, kAlignLeft},
    {nullptr, "Lanes", 4.8f, 0.4f, kAlignCentre},
    {"Last Date", "Accessed", 5.3f, 0.7f, kAlignLeft},
    {"Starting", "Date", 6.1f, 0.6f, kAlignLeft},
    {"Ending", "Date", 6.8f, 0.6f, kAlignLeft},
    {"League", "ID Code", 7.5f, 0.5f, kAlignLeft},
};
constexpr int kCodeColumn = 8;

bool CodeColumnPrinted() {
  return Program().LeagueDefaults.ScoringSystem == kBossScoring;
}

int Columns() {
  return CodeColumnPrinted() ? kCodeColumn + 1 : kCodeColumn;
}

void HeadingLine1(TPrintEngine& e) {
  for (int c = 0; c < Columns(); ++c)
    if (kHeadings[c].Line1 != nullptr)
      e.PrnTextAt(kHeadings[c].Line1, "Arial", 10, kHeadings[c].X, 0, kBlue, kFontBold);
}

void HeadingLine2(TPrintEngine& e) {
  const std::string font = e.SubTitleStyle.Get(style::FontName);
  const std::uint8_t fontStyle = e.SubTitleStyle.Get(style::FontStyle);
  for (int c = 0; c < Columns(); ++c) {
    const THeading& h = kHeadings[c];
    e.PrnTextInFont(h.Line2, font.empty() ? "Arial" : font, 10, h.X, 0, h.Width, kBlue, fontStyle,
                    h.Align, 0);
  }
}

void Headings(TPrintEngine& e) {
  HeadingLine1(e);
  e.PrnNewLine();
  HeadingLine2(e);
  e.PrnNewLine();
}

// A code beginning with a letter prints; a blank or digit-led one, or "zzz", does not.
bool CodePrinted(const std::string& code) {
  if (code == "zzz" || code.empty()) return false;
  return code.substr(0, code.size() - 1) > std::string(1, '@');
}

void DataRow(TPrintEngine& e, const TLeagueListEntry& entry) {
  auto cell = [&e](const std::string& text, float x, float width, std::uint8_t align) {
    e.PrnTextInFont(text, "Arial", 9, x, 0, width, kBlack, 0, align, 0);
  };
  cell(StripFileExt(entry.Field(kListFile)), 0.5f, 0.4f, kAlignLeft);
  cell(entry.Field(kListTitle), 1.5f, 1.9f, kAlignLeft);
  cell(entry.Field(kListDay), 3.5f, 0.4f, kAlignLeft);
  cell(entry.Field(kListTime), 4.0f, 0.5f, kAlignRight);
  cell(entry.Field(kListLanes), 4.8f, 0.4f, kAlignCentre);
  cell(entry.Field(kListAccessed), 5.3f, 0.7f, kAlignLeft);
  cell(entry.Field(kListStarts), 6.1f, 0.5f, kAlignLeft);
  cell(entry.Field(kListEnds), 6.8f, 0.5f, kAlignLeft);
  if (CodeColumnPrinted() && CodePrinted(entry.Field(kListCode)))
    cell(entry.Field(kListCode), 7.5f, 0.4f, kAlignLeft);
}

// The weekday of an entry: the three characters after the day field's leading blank.
std::string Weekday(const TLeagueListEntry& entry) {
  const std::string& day = entry.Field(kListDay);
  return day.size() > 1 ? day.substr(1, 3) : std::string();
}

void CommonStart(TPrintEngine& e) {
  e.PrnResetColumns();
  // The header block of the last league read stands in for the one the heading prints.
  auto& bytes = Rules().bytes;
  std::memmove(bytes.data() + 295, bytes.data() + 78, 217);
}

}  // namespace

int PrintLeagueList(const TLeagueList& list, const TLeagueListState& state) {
  TPrintEngine& e = PrintEngine();
  CommonStart(e);
  const char* title = state.WhatToShow == 1   ? "Old and Current Leagues"
                      : state.WhatToShow == 2 ? "Old Leagues"
                                              : "Current Leagues";
  e.PrnStartReport(false, true, title, 11.0f, 8.5f, "", "", 0x1100, true, false, 0, false, 1, false,
                   true);
  e.PrnPageHeader();
  e.PrnNewLine();
  e.PrnNewLine();
  Headings(e);
  std::string previousDay;
  int dayRows = 0;
  for (int s = 0; s < list.Count(); ++s) {
    const TLeagueListEntry& entry = list.Stored(s);
    if (state.SortColumn == kSortByDay) {
      const std::string day = Weekday(entry);
      if (s == 0) {
        dayRows = 1;
      } else if (day != previousDay) {
        e.PrnHalfLine();
        dayRows = 0;
      } else {
        ++dayRows;
      }
      previousDay = day;
      if (dayRows % 5 == 0) e.PrnHalfLine();
    } else if (s > 0 && s % 5 == 0) {
      e.PrnHalfLine();
    }
    DataRow(e, entry);
    e.PrnNewLine();
    if (e.PrnFitOrNewPage(0.5f)) {
      e.PrnNewLine();
      e.PrnNewLine();
      Headings(e);
    }
  }
  PrnPrintedBy(e, 3.25f, std::max(e.CurYIn - e.TopIn, 0.01f));
  return e.PrnCloseReportPreview(true, static_cast<char>(255));
}

int PrintLeagueSchedule(const TLeagueList& list, const TLeagueListState& state,
                        const std::vector<std::filesystem::path>& searchResult) {
  TPrintEngine& e = PrintEngine();
  CommonStart(e);
  e.PrnStartReport(false, true, "Current League Schedule", 11.0f, 8.5f, "", "", 1111, true, false,
                   0, false, 1, false, true);
  e.HeaderOptions = static_cast<std::uint16_t>((e.HeaderOptions & ~0x1000u) | 0x0828u);
  std::string centre = OwnerRecord().Get(owner::Organisation);
  if (centre.size() > 128) centre.resize(128);
  e.Header.SecondText = centre;
  for (int r = 1; r <= 7; ++r) {
    // Day r after 30 Dec 1899 (a Saturday) is weekday r, Sunday first.
    const double day = r;
    e.Header.Title = FormatDateTime("dddd", day) + " League Schedule";
    e.PrnPageHeader();
    e.PrnNewLine();
    TChartRec chart;
    InitChart(chart);
    SetupTimeChart(chart, std::max(1, state.HighestLane), 0.2, 0.4, 4.0, 7.6, 8.0 / 24, 3.0 / 24);
    e.PrnSetY(5.0f);
    Headings(e);
    const std::string shortName = FormatDateTime("ddd", day);
    for (int s = 0; s < list.Count(); ++s) {
      const TLeagueListEntry& entry = list.Stored(s);
      if (Weekday(entry) != shortName) continue;
      if (state.SearchScope > 0) Program().CurrentFolder = EntryFolder(entry, state, searchResult);
      bool previous = false;
      std::string text;
      LeagueHeaderInfo(StripFileExt(entry.Field(kListFile)), previous, text);
      const TLeagueRules& rules = Rules();
      const int teams = std::clamp<int>(rules.Get(rules::NumTeams), 1, 200);
      const int first = rules.Get(rules::LaneTable[1]);
      const int last = rules.Get(rules::LaneTable[static_cast<std::size_t>(teams)]);
      // The chart draws at its own place; the rows go on below the headings.
      const float rowY = e.CurYIn;
      ChartTimeBar(chart, first, std::max(1, last - first + 1), kBlack, kLightYellow,
                   entry.Field(kListTitle), rules.Get(rules::BowlingTime),
                   rules.Get(rules::EndingTime));
      e.PrnSetY(rowY);
      DataRow(e, entry);
      e.PrnNewLine();
      if (e.PrnSpaceLeft() < 0.5f) {
        e.PrnStartNewPage(true);
        e.PrnNewLine();
        Headings(e);
      }
    }
    PrnPrintedBy(e, 3.25f, std::max(e.CurYIn - e.TopIn, 0.01f));
    if (r < 7) e.PrnEjectPage(true);
  }
  return e.PrnCloseReportPreview(true, static_cast<char>(255));
}

}  // namespace nrx
