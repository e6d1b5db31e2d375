#include "reports/standing/team_rosters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "compute/league_tables.h"
#include "foundation/dates.h"
#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"
#include "print/engine/print_engine.h"
#include "print/styles/column_report.h"
#include "print/styles/style_report.h"
#include "reports/treasury/money_lists.h"

namespace nrx {

namespace {

constexpr int kSectionHeadingsFont = 4;
constexpr int kDataFont = 10;
constexpr int kTeamNamesFont = 12;
constexpr TColor kNavy = RGB(0, 0, 128);
constexpr int kMaxWeek = 100;
// Where the grid's first cell starts, right of the indent (the week label is 0.8 wide),
// and the cells' width: wide enough that two-digit lane pairs ("11-12") keep apart.
constexpr float kFirstCell = 0.85f;
constexpr float kCellWidth = 0.5f;

TStyleRec SectionStyle() {
  TStyleRec s;
  StyleFromFontSet(kSectionHeadingsFont, s);
  return s;
}

int NumberOfTeams() {
  return std::clamp<int>(Rules().Get(rules::NumTeams), 0, kLeagueMaxTeams);
}

int ReportWeek() {
  return Rules().Get(rules::NextWeek);
}

const TWeekRec& Week(int w) {
  return OpenLeague().Weeks[static_cast<std::size_t>(std::clamp(w, 0, kMaxWeek))];
}

bool WeekAssignedByHand(const TWeekRec& week) {
  return (week.Get(week::WeekFlags) & week::HandLanesFlag) != 0;
}

TStyleRec GridStyle(float x, float width, std::uint8_t align, TColor colour, int size) {
  TStyleRec s;
  InitStyleRecord(s, "Arial", 0, 0, 0, 0, align, colour, static_cast<std::int16_t>(size));
  s.Set(style::X, x);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, width);
  return s;
}

// The day and month of a date in the order of the short date format.
std::string DateWithoutYear(TDateTime date) {
  const bool dayFirst = Program().ShortDateFormat.rfind("dd", 0) == 0;
  return FormatDateTime(dayFirst ? "dd/mm" : "mm/dd", date);
}

struct TLaneGrid {
  int FirstPair = 1, LastPair = 1;
  int Week = 0;  // the report week
  bool Highlight = false;
  float Indent = 0;
};

// "{" and a note after the cells; on a new line when the row is already past `limit`.
void PrintBraceNote(const std::string& note, float limit, TColor colour) {
  TPrintEngine& e = PrintEngine();
  if (e.CurXIn > limit) {
    e.PrnNewLine();
    e.PrnText("{", GridStyle(0.7f, 0.3f, kAlignLeft, colour, 11));
  } else {
    e.PrnText("{", GridStyle(-1, 0.3f, kAlignLeft, colour, 11));
  }
  e.PrnText(note, GridStyle(-1, 4.0f, kAlignLeft, colour, 11));
}

}  // namespace

void PrintLanePairHeader(const TLaneGrid& g) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = Rules();
  for (int p = g.FirstPair; p <= g.LastPair; ++p) {
    const auto a = static_cast<std::size_t>(2 * p - 1);
    const std::string text = std::to_string(r.Get(rules::LaneTable[a])) + "-" +
                             std::to_string(r.Get(rules::LaneTable[a + 1]));
    const float x = g.Indent + kFirstCell + kCellWidth * static_cast<float>(p - g.FirstPair);
    e.PrnText(text, GridStyle(x, kCellWidth, kAlignCentre, kNavy, 11));
  }
  e.PrnNewLine();
}

void PrintLaneWeekRow(const TLaneGrid& g, int w, int block) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = Rules();
  const TWeekRec& week = Week(w);
  const int center = week.Get(week::WeekCenter);
  if ((r.Get(rules::LeagueFlags2) & 0x20) != 0 && center > 0 && center <= 10) {
    TStyleRec s;
    InitStyleRecord(s, "Courier New", kFontBold | kFontItalic, 0, 0, 0, kAlignCentre, kBlue, 10);
    e.PrnText("This week you bowl at " +
                  TrimText(r.Get(rules::CenterNames[static_cast<std::size_t>(center - 1)])),
              s);
    e.PrnNewLine();
  }
  const TColor colour = (w == g.Week && g.Highlight) ? kBlue : kBlack;
  const bool named = g.Highlight && (r.Get(rules::RosterFlags) & 0x08) != 0;
  if (block == 1) {
    std::string label;
    if (named && w == g.Week) {
      label = "Today";
    } else if (named && w == g.Week + 1) {
      label = "Next Week";
    } else {
      char number[8];
      std::snprintf(number, sizeof number, "%3d", w);
      label = std::string(number) + "  " + DateWithoutYear(week.Get(week::WeekDate));
    }
    e.PrnText(label, GridStyle(g.Indent, 0.8f, kAlignLeft, colour, 11));
  } else {
    const std::string label = r.Get(rules::GamesPerWeek) == 4 ? "Games 3 & 4" : "Games 4 - 6";
    e.PrnText(label, GridStyle(g.Indent, 0.8f, kAlignRight, colour, 9));
  }
  const bool positionRound = week.Get(week::PositionRound) != 0;
  const bool byHand = WeekAssignedByHand(week);
  if (w > g.Week && block == 1 && (positionRound || byHand)) {
    PrintBraceNote(byHand ? " Manual Assignments" : " Position Round", 7.0f, colour);
  } else {
    const int teams = NumberOfTeams();
    for (int p = g.FirstPair; p <= g.LastPair; ++p) {
      const int first = (block - 1) * teams + 2 * p - 1;
      if (first + 1 > 200) break;
      char cell[16];
      std::snprintf(cell, sizeof cell, "%2d-%2d",
                    week.Get(week::Pairing[static_cast<std::size_t>(first)]),
                    week.Get(week::Pairing[static_cast<std::size_t>(first + 1)]));
      // Under the header's lane numbers, which start 0.85 inch right of the indent.
      const float x = g.Indent + kFirstCell + kCellWidth * static_cast<float>(p - g.FirstPair);
      e.PrnText(cell, GridStyle(x, kCellWidth, kAlignCentre, colour, 11));
    }
  }
  const int points = week.Get(week::PointsKind);
  if (points == 0) e.PrnText(" No points awarded", GridStyle(-1, 2.0f, kAlignLeft, colour, 11));
  if (points == 2) e.PrnText(" Double Points!", GridStyle(-1, 2.0f, kAlignLeft, colour, 11));
  if (w <= g.Week && (byHand || (block == 1 && positionRound))) {
    std::string note;
    if (w == g.Week)
      note = byHand ? " Teams were manually assigned" : " This week is a Position Round";
    else
      note = byHand ? " Teams were manually assigned on the above week"
                    : " The week above was a Position Round";
    PrintBraceNote(note, 6.0f, colour);
  }
  e.PrnNewLine();
}

void PrintLaneWeeks(int firstPair, int lastPair, int firstWeek, int lastWeek, bool highlight) {
  TPrintEngine& e = PrintEngine();
  TLaneGrid g;
  g.FirstPair = firstPair;
  g.LastPair = lastPair;
  g.Week = ReportWeek();
  g.Highlight = highlight;
  g.Indent = static_cast<float>(firstPair - lastPair + 15) * 0.25f - 0.45f;
  if (g.Indent < 2.25f) g.Indent = g.Indent * 2 - 2.25f;
  if (g.Indent < 0) g.Indent = 0;
  PrintLanePairHeader(g);
  const int blocks = std::clamp<int>(Rules().Get(rules::OpponentsPerWeek), 1, 2);
  int rows = 0;
  for (int w = firstWeek; w <= lastWeek; ++w) {
    if (e.PageLimitReached()) return;
    const float line = e.PixelsToInchesY(e.LineHeightPx > 0 ? e.LineHeightPx : 1);
    if (e.PrnSpaceLeft() < 2 * line) {
      e.PrnStartNewPageTitled(true, true, "Lane Assignments");
      PrintLanePairHeader(g);
    }
    if (rows > 0 && rows % 5 == 0) e.PrnHalfLine();
    ++rows;
    PrintLaneWeekRow(g, w, 1);
    if (blocks > 1) {
      for (int b = 2; b <= blocks; ++b) PrintLaneWeekRow(g, w, b);
      e.PrnHalfLine();
    }
  }
}

int LanePairsPerBlock(int teams) {
  if (teams <= 28) return 14;
  if (teams <= 56) return (teams + 2) / 4;
  if (teams <= 84) return (teams + 4) / 6;
  return (teams + 6) / 8;
}

void PrintLaneGrid(int firstWeek, int lastWeek, bool highlight) {
  TPrintEngine& e = PrintEngine();
  const int weeks = std::clamp<int>(Rules().Get(rules::NumWeeks), 0, kMaxWeek - 1);
  if (firstWeek > weeks) {
    TStyleRec s = SectionStyle();
    s.Set(style::X, 0.0f);
    s.Set(style::Y, 0.0f);
    s.Set(style::Width, 8.0f);
    e.PrnText("Thanks for bowling! We hope you had a good time. See you next season!", s);
    e.PrnNewLine();
    return;
  }
  e.PrnSectionTitle("Lane Assignments", SectionStyle());
  e.PrnQuarterLine();
  const int pairs = NumberOfTeams() / 2;
  const int perBlock = LanePairsPerBlock(NumberOfTeams());
  for (int start = 1; start <= pairs; start += perBlock) {
    if (start > 1) e.PrnHalfLine();
    PrintLaneWeeks(start, std::min(start + perBlock - 1, pairs), firstWeek,
                   std::min(lastWeek, weeks), highlight);
  }
}

}  // namespace nrx

namespace nrx {

namespace {

struct TRosterRun {
  std::vector<int> Teams;  // team numbers in printing order
  bool WeekSwitch = true;
};

TRosterRun& RosterRun() {
  static TRosterRun run;
  return run;
}

// The k-th team (1..) of an order.
int TeamOfOrder(int order, int k, int firstTeam, int secondTeam) {
  switch (order) {
    case 1:
      return Week(ReportWeek()).Get(week::Pairing[static_cast<std::size_t>(std::clamp(k, 0, 200))]);
    case 2: {
      const bool season = (Rules().Get(rules::SplitFlags) & 0x40) != 0;
      const auto& list = ComputedTables().TeamOrder[season ? 8u : 9u];
      return list[static_cast<std::size_t>(std::clamp(k, 0, kMaxTeamNumber))];
    }
    case 3:
      return k == 1 ? firstTeam : secondTeam;
    default:
      return k;
  }
}

TStyleRec TeamLineStyle(float x, float width) {
  TStyleRec s;
  StyleFromFontSet(kTeamNamesFont, s);
  s.Set(style::X, x);
  s.Set(style::Y, 0.0f);
  s.Set(style::Width, width);
  return s;
}

float DataLineHeight() {
  TPrintEngine& e = PrintEngine();
  TStyleRec s;
  StyleFromFontSet(kDataFont, s);
  return e.PrnMeasureText("A", s.Get(style::FontName), s.Get(style::Size));
}

struct TRosterForm {
  int Order = 0;
  bool LaneForm = false;
  bool Spacing = false;
  bool HeadingPerTeam = false;
  bool TwoTeams = false;
};

void PrintTeamLine(const TRosterForm& f, float x, float width) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = Rules();
  const TTeamRec& team = TeamSides()[1].Team;
  const bool week = RosterRun().WeekSwitch;
  const int lane = week ? team.Get(team::NextLane) : team.Get(team::BlockLane[1]);
  const std::string named =
      std::to_string(team.Get(team::TeamNumber)) + " - " + TrimText(team.Get(team::Name));
  TStyleRec s = TeamLineStyle(x, width);
  TStyleRec italic = s;
  italic.Set(style::FontStyle, static_cast<std::uint8_t>(s.Get(style::FontStyle) | kFontItalic));
  italic.Set(style::X, -1.0f);
  if (f.LaneForm || f.Order == 1) {
    e.PrnText("Lane " + std::to_string(lane) + (f.LaneForm ? " " : " - "), s);
    e.PrnText(named, italic);
  } else {
    e.PrnText(named, s);
  }
  if (!f.LaneForm) {
    const std::uint8_t flags = r.Get(rules::RosterFlags);
    std::string suffix;
    if ((flags & 0x02) != 0 && f.Order != 1) suffix += " Lane " + std::to_string(lane);
    if ((r.Get(rules::LeagueFlags1) & 0x01) != 0 && (flags & 0x04) != 0)
      suffix += "  HDCP=" + std::to_string(team.Get(team::NextTeamHandicap));
    if ((flags & 0x10) != 0) suffix += "  Ave=" + std::to_string(team.Get(team::NextAverage));
    if (!suffix.empty()) {
      const int size = std::max(s.Get(style::Size) - 2, 9);
      TStyleRec small;
      InitStyleRecord(small, "Arial", 0, 0, 0, 0, kAlignLeft, kBlack,
                      static_cast<std::int16_t>(size));
      small.Set(style::X, -1.0f);
      small.Set(style::Y, 0.0f);
      small.Set(style::Width, 3.0f);
      e.PrnText(suffix.substr(0, 50), small);
    }
  }
  e.FontTable[kDataFont - 1].Set(font_spec::Size, std::int16_t{9});
  e.PrnNewLine();
}

void PrintTeamRows(int rows, int set, bool headings) {
  TPrintEngine& e = PrintEngine();
  TStyleReport& sr = StyleReport();
  if (rows > 0 && headings) e.PrnHeadingLines();
  for (int row = 1; row <= rows; ++row) {
    const std::int16_t id = sr.RowBowlers[static_cast<std::size_t>(row - 1)];
    const bool repeat = row > 1 && id > 0 && id == sr.RowBowlers[static_cast<std::size_t>(row - 2)];
    const TColumnLayout saved = e.DataLayout;
    sr.Repeat = repeat;
    PrintStyleRow(row, set, 0);
    PrintStyleLines(set);
    if (repeat) e.DataLayout = saved;
    sr.Repeat = false;
  }
}

}  // namespace

int LoadRosterBowlers(int teamIndex) {
  const TRosterRun& run = RosterRun();
  if (teamIndex < 1 || teamIndex > static_cast<int>(run.Teams.size())) return 0;
  const int number = run.Teams[static_cast<std::size_t>(teamIndex - 1)];
  if (number < 1 || number > kHighestTeamNumber) return 0;
  ReadTeam(1, number);
  const TTeamRec& team = TeamSides()[1].Team;
  TStyleReport& sr = StyleReport();
  int rows = 0;
  auto add = [&](std::int16_t id) {
    if (rows >= kMaxStyleRows) return;
    sr.RowBowlers[static_cast<std::size_t>(rows)] = id;
    sr.RowTeams[static_cast<std::size_t>(rows)] = static_cast<std::int16_t>(number);
    ++rows;
  };
  TBowlerRec bowler;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t weekId = team.Get(team::NextLineupID[p]);
    const std::int16_t regularId = team.Get(team::RosterID[p]);
    if (run.WeekSwitch) {
      if (weekId <= 0) continue;
      add(weekId);
      if (read_any_bowler(weekId, bowler) == 0 && bowler.Get(bowler::IsPendingNext) != 0)
        add(weekId);
    } else {
      if (regularId <= 0) continue;
      add(regularId);
      if (read_any_bowler(regularId, bowler) == 0 && bowler.Get(bowler::PendingDiffsSet) != 0 &&
          weekId > 0)
        add(weekId);
    }
  }
  return rows;
}

void PrintTeamRostersSection(int style, int secondStyle, int numberOfTeams, int firstTeam,
                             int secondTeam, int order, bool laneForm, bool extraSpace,
                             bool headingPerTeam, bool pagePerTeam, std::string_view title,
                             bool fees, bool weekSwitch) {
  TPrintEngine& e = PrintEngine();
  TLeagueRules& r = Rules();
  if (style < 1 || style > 120) style = 1;
  const std::uint8_t handicap = (r.Get(rules::LeagueFlags1) & 0x01) != 0 ? 1 : 0;
  if (!laneForm && (r.Get(rules::LeagueFlags2) & 0x01) != 0) return;
  BeginStyleReport(style, 0, handicap, -1.0, -1.0);
  // The rows are the teams' bowlers, not the list tables a section before may have used.
  StyleReport().ListRows = false;
  const std::uint8_t savedWeek = r.Get(rules::NextWeek);
  if (laneForm) r.Set(rules::NextWeek, static_cast<std::uint8_t>(r.Get(rules::CurrentWeek)));

  TRosterForm f;
  f.Order = order;
  f.LaneForm = laneForm;
  f.TwoTeams = firstTeam > 0;
  f.Spacing = extraSpace || f.TwoTeams || laneForm;
  f.HeadingPerTeam = headingPerTeam;
  TRosterRun& run = RosterRun();
  run.WeekSwitch = weekSwitch;
  const int teams = std::clamp(numberOfTeams, 0, kLeagueMaxTeams);
  // The fees-due block of a team spans the page, so with it each team takes a row of
  // its own; side by side the next team's block would print over it.
  const int across = fees ? 1 : std::max(StyleReport().Across, 1);

  // Down the columns of sets: position 1, 1 + S, ... hold teams 1, 2, ...
  std::vector<int> byOrder;
  for (int k = 1; k <= teams; ++k) byOrder.push_back(TeamOfOrder(order, k, firstTeam, secondTeam));
  const int rowsOfSets = (teams + across - 1) / across;
  run.Teams.assign(static_cast<std::size_t>(teams), 0);
  {
    int k = 0;
    for (int column = 0; column < across && k < teams; ++column)
      for (int row = 0; row < rowsOfSets && k < teams; ++row) {
        const int position = row * across + column;
        if (position < teams)
          run.Teams[static_cast<std::size_t>(position)] = byOrder[static_cast<std::size_t>(k++)];
      }
  }

  std::vector<int> rowsOfTeam(static_cast<std::size_t>(teams), 0);
  for (int i = 1; i <= teams; ++i)
    rowsOfTeam[static_cast<std::size_t>(i - 1)] = LoadRosterBowlers(i);
  auto linesOfRow = [&](int rowOfSets) {
    int lines = 0;
    for (int c = 0; c < across; ++c) {
      const int i = rowOfSets * across + c;
      if (i < teams) lines = std::max(lines, rowsOfTeam[static_cast<std::size_t>(i)] + 1);
    }
    return lines;
  };

  const float dataLine = DataLineHeight();
  const float headingLine = dataLine;
  const bool teamHeadings = (headingPerTeam && !laneForm) || f.TwoTeams;
  const std::string titleText(title);
  const bool noTitle = titleText == "none";
  const float firstHeight = static_cast<float>(teams > 0 ? linesOfRow(0) : 0) * dataLine +
                            e.PixelsToInchesY(50) + headingLine +
                            (f.Spacing ? e.PixelsToInchesY(16) : 0);
  if (e.CurYIn + firstHeight > e.BottomLimit) {
    // The page header and its half line; the rosters print their own heading lines.
    e.PrnStartNewPageTitled(true, false, "");
    if (!noTitle) e.PrnSectionTitle("Team Rosters", SectionStyle());
    e.PrnQuarterLine();
    if (!headingPerTeam) e.PrnHeadingLines();
  } else {
    if (!noTitle) {
      std::string text = "Team Rosters";
      if (laneForm)
        text = titleText + (r.Get(rules::NumSquads) > 0
                                ? std::string(" -- Squad ")
                                : " -- Week " + std::to_string(r.Get(rules::CurrentWeek)));
      e.PrnSectionTitle(text, SectionStyle());
      e.PrnQuarterLine();
    }
    if ((!headingPerTeam || laneForm) && !f.TwoTeams) e.PrnHeadingLines();
  }

  float lowest = e.CurYIn;
  float rowTop = e.CurYIn;
  int rowPage = e.PageNo;
  const float setWidth = 8.0f / static_cast<float>(across);
  for (int i = 0; i < teams && !e.PageLimitReached(); ++i) {
    const int set = i % across + 1;
    const int rowOfSets = i / across;
    if (set == 1) {
      float height = static_cast<float>(linesOfRow(rowOfSets)) * dataLine;
      if (teamHeadings) height += headingLine + e.PixelsToInchesY(8);
      if (f.Spacing) height += dataLine;
      if (i > 0) {
        e.PrnSetY(lowest);
        if (lowest + height > e.BottomLimit || pagePerTeam) {
          e.PrnStartNewPageTitled(true, false, "");
          if (!(headingPerTeam && !laneForm)) e.PrnHeadingLines();
        } else {
          e.PrnHalfLine();
          if (f.Spacing) {
            e.PrnNewLine();
            e.PrnHalfLine();
            e.PrnMoveDown(0.1f);
          }
        }
      }
      rowTop = e.CurYIn;
      lowest = rowTop;
      rowPage = e.PageNo;
    }
    e.PrnSetY(rowTop);
    // Each team's rows run down its own set from under its team line: the column
    // layout's set is the team's, so moving to the next row does not jump to the top of
    // the page area.
    e.DataLayout.CurrentSet = static_cast<std::int16_t>(set);
    e.DataLayout.CurrentRow = 1;
    const int rows = LoadRosterBowlers(i + 1);
    if (run.Teams[static_cast<std::size_t>(i)] < 1) continue;
    PrintTeamLine(f, setWidth * static_cast<float>(set - 1), setWidth);
    PrintTeamRows(rows, set, teamHeadings);
    if (secondStyle > 0) {
      e.PrnHalfLine();
      BeginStyleReport(secondStyle, 0, handicap, -1.0, -1.0);
      PrintTeamRows(LoadRosterBowlers(i + 1), set, false);
      BeginStyleReport(style, 0, handicap, -1.0, -1.0);
    }
    if (fees) {
      e.PrnNewLine();
      PrintTeamFeesDue(run.Teams[static_cast<std::size_t>(i)], true, true);
    }
    if (rows == 0) e.PrnHalfLine();
    // A block that went on to a new page ends there, above the old page's lowest point.
    lowest = e.PageNo != rowPage ? e.CurYIn : std::max(lowest, e.CurYIn);
    rowPage = e.PageNo;
  }
  e.PrnSetY(lowest);
  if (f.Spacing) e.PrnMoveDown(0.1f);
  e.PrnSetTopPixels(e.CurY);
  r.Set(rules::NextWeek, savedWeek);
  e.ApplyFontSet(FontGraphics().LeagueSet.Get(font_graphics::StyleTable));
}

}  // namespace nrx
