#include "reports/lists/list_printing.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/text_case.h"
#include "foundation/text_files.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "print/engine/print_engine.h"
#include "print/styles/report_style.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_sections_internal.h"

namespace nrx {

namespace {

constexpr int kMaxRowsPerColumn = 500;
constexpr int kSectionTitleFont = 4;  // "Section Headings"
constexpr int kMarkerFont = 6;        // "Special Labels & Tags"
constexpr std::size_t kTitleLimit = 40;

std::string Cut(std::string text, std::size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

bool IsVacant(const TNameIndexEntry& n) {
  return UpperCaseText(n.FirstName) == "VACANT";
}

int StyleAcross(int style) {
  if (style < 1 || style > kStyleCount) return 1;
  const int across =
      ReportStyles().Styles[static_cast<std::size_t>(style - 1)].Get(report_style::Across);
  return std::clamp(across, 1, 6);
}

float RowHeight() {
  TPrintEngine& e = PrintEngine();
  const float h = e.DataLayout.RowHeight;
  return h > 0 ? h : e.PixelsToInchesY(std::max(1, e.LineHeightPx));
}

// The rows per column computed for `rows` rows: used only when they all fit below the
// position, else the page bottom ends each column.
int FittedRowsPerColumn(int rows, int across, bool headings) {
  TPrintEngine& e = PrintEngine();
  const int perColumn = ListRowsPerColumn(rows, across);
  float height = static_cast<float>(perColumn) * RowHeight();
  if (headings) height += static_cast<float>(e.HeadingLayout.LinesPerRow) * RowHeight();
  height = height * 1.25f + e.PixelsToInchesY(5);
  return e.CurYIn + height <= e.BottomLimit ? perColumn : 0;
}

// Where the rows of labels and cards go: each column starts at Top and its rows follow
// one Step apart (no top position: below the last line printed; no step: line by line).
struct TRowPlacement {
  float Top = -1.0f;
  float Step = 0.0f;
};

// The next page of a run. Sheets of labels get neither footer nor page header: the
// stamp would print over the last row and the header over the first.
void NextListPage(bool placed) {
  TPrintEngine& e = PrintEngine();
  if (placed)
    e.PrnEjectPage(false);
  else
    e.PrnStartNewPage(true);
}

// Rows first to last, in list mode or from the row table, each built by the generator
// and printed in the next place of its block, or added to the export lines.
void PrintRows(bool listMode, int first, int last, int style, int rowsPerColumn, bool withHeadings,
               const TRowPlacement& place = {}) {
  TPrintEngine& e = PrintEngine();
  TStyleReport& r = StyleReport();
  TListReportState& s = ListReport();
  s.RowsPerColumnLimit = rowsPerColumn;
  r.ListRows = listMode;
  r.PreBowlRows = place.Top < 0;
  if (listMode) LoadStyleRowRecord();
  if (first > last || first <= 0) first = 1;
  if (last < first) {
    if (withHeadings && !s.Exporting) e.PrnRepeatHeadings();
    return;
  }
  // The style given says how the rows are shared out; the begun style has the blocks.
  const int shareAcross = StyleAcross(style);
  const int blocks = std::max(1, r.Across);
  const bool headingsNow =
      withHeadings && (!listMode || (r.CurrentList == 1 && r.CurrentListRow == 1));
  if (!s.Exporting) {
    if (headingsNow)
      e.PrnRepeatHeadings();
    else
      e.PrnSetTopPixels(e.CurY);
  }
  int perColumn =
      rowsPerColumn > 0 ? rowsPerColumn : FittedRowsPerColumn(last - first + 1, shareAcross, false);
  TColumnLayout& d = e.DataLayout;
  d.RowsPerSet = 0;
  d.AcrossFirst = 0;
  d.CurrentSet = 1;
  d.CurrentRow = 1;
  int block = 1, inColumn = 0;
  const bool placed = place.Top >= 0;
  const bool stepped = placed && place.Step > 0;
  // The across blocks start where the first one does.
  const auto toTop = [&] {
    e.PrnSetY(place.Top);
    e.PrnSetTopPixels(e.CurY);
  };
  if (placed && !s.Exporting) toTop();
  float deepest = e.CurYIn;
  std::size_t blockFirstLine = s.ExportLines.size();
  for (int row = first; row <= last; ++row) {
    const int listRow = listMode ? row : s.FirstRowOffset + row - 1;
    if (!s.Exporting) {
      const float at = stepped ? place.Top + place.Step * static_cast<float>(inColumn) : e.CurYIn;
      // A bowler's pre-bowl row prints with the row and needs its room too.
      const float rows = PreBowlRowFollows(listRow) ? 2.5f : 1.5f;
      const bool pageFull = at + rows * RowHeight() > e.BottomLimit && (!stepped || inColumn > 0);
      if (pageFull || (perColumn > 0 && inColumn >= perColumn)) {
        if (block < blocks) {
          ++block;
          if (placed)
            e.PrnSetY(place.Top);
          else
            e.PrnSetYPixels(e.TopPx);
        } else {
          NextListPage(placed);
          if (placed) toTop();
          block = 1;
          deepest = e.CurYIn;
          if (rowsPerColumn <= 0)
            perColumn = FittedRowsPerColumn(last - row + 1, shareAcross, false);
        }
        inColumn = 0;
      }
      if (stepped) e.PrnSetY(place.Top + place.Step * static_cast<float>(inColumn));
    } else if (perColumn > 0 && inColumn >= perColumn && block < blocks) {
      ++block;
      inColumn = 0;
    }
    PrintStyleRow(static_cast<std::int16_t>(listRow), block, 0);
    if (s.Exporting) {
      // Later blocks of the fixed kinds continue the lines of the first block.
      const std::size_t at = blockFirstLine + static_cast<std::size_t>(inColumn);
      if (block > 1 && r.ExportKind >= 3 && at < s.ExportLines.size())
        s.ExportLines[at] += r.ExportLines[0];
      else
        for (int g = 0; g < std::max(1, r.LineCount) && g < kMaxRowLines; ++g)
          s.ExportLines.push_back(r.ExportLines[static_cast<std::size_t>(g)]);
      if (block == 1 && inColumn == 0) blockFirstLine = s.ExportLines.size() - 1;
    } else {
      PrintStyleLines(block);
      if (s.ExtraSpaceEvery5 && listRow % 5 == 0) e.PrnHalfLine();
    }
    ++inColumn;
    deepest = std::max(deepest, e.CurYIn);
  }
  if (!s.Exporting) e.PrnSetY(deepest);
}

// The fixed layouts of export kinds 4 to 6: field code, width, number kind. Kind 4
// gives each column's start; the others start each where the previous one ends.
struct TFixedColumn {
  std::int16_t Code;
  std::int16_t Start;  // -1: after the previous column
  std::int16_t Width;
  std::uint8_t Kind;
};

constexpr TFixedColumn kFinalAverageLayout[] = {
    {25, 0, 9, 0},    {30, 9, 5, 65},  {31, 14, 3, 65}, {32, 17, 3, 65}, {84, 20, 26, 0},
    {128, 46, 3, 0},  {36, 49, 6, 0},  {82, 55, 1, 0},  {34, 56, 3, 65}, {37, 59, 3, 65},
    {38, 62, 4, 65},  {39, 66, 3, 65}, {40, 69, 4, 65}, {35, 73, 3, 65}, {124, 76, 5, 0},
    {28, 81, 10, 64}, {46, 91, 6, 0},  {45, 97, 2, 65},
};

// The bowlers' week lists the week's games 1 to 4: the field of the first game, then
// the one that steps to the next game (codes 163 and 164 of the layout have no text).
constexpr std::int16_t kNextWeekGame = 162;

constexpr TFixedColumn kBowlerWeekLayout[] = {
    {84, -1, 21, 0},
    {21, -1, 4, 65},
    {23, -1, 3, 65},
    {81, -1, 30, 0},
    {30, -1, 5, 65},
    {31, -1, 3, 65},
    {33, -1, 3, 65},
    {44, -1, 3, 65},
    {32, -1, 6, 67},
    {34, -1, 3, 65},
    {37, -1, 3, 65},
    {38, -1, 4, 65},
    {39, -1, 3, 65},
    {40, -1, 4, 65},
    {45, -1, 2, 65},
    {46, -1, 8, 0},
    {161, -1, 3, 65},
    {162, -1, 3, 65},
    {kNextWeekGame, -1, 3, 65},
    {kNextWeekGame, -1, 3, 65},
    {48, -1, 4, 65},
    {49, -1, 4, 65},
    {246, -1, 30, 0},
};

constexpr TFixedColumn kTeamWeekLayout[] = {
    {2, -1, 3, 0},    {17, -1, 3, 65},  {14, -1, 3, 65},  {19, -1, 3, 65},  {4, -1, 5, 67},
    {16, -1, 2, 65},  {3, -1, 30, 0},   {10, -1, 4, 65},  {11, -1, 4, 65},  {12, -1, 4, 65},
    {13, -1, 4, 65},  {45, -1, 2, 65},  {46, -1, 8, 0},   {14, -1, 3, 65},  {19, -1, 3, 65},
    {214, -1, 6, 67}, {217, -1, 4, 65}, {218, -1, 4, 65}, {219, -1, 4, 65}, {220, -1, 4, 65},
    {223, -1, 4, 65}, {224, -1, 4, 65}, {246, -1, 30, 0}, {9, -1, 6, 65},   {5, -1, 5, 67},
    {15, -1, 30, 0},
};

template <std::size_t N>
void LoadFixedLayout(const TFixedColumn (&layout)[N]) {
  TStyleReport& r = StyleReport();
  r.Columns.clear();
  r.Across = 1;
  float next = 0;
  for (const TFixedColumn& c : layout) {
    const float start = c.Start >= 0 ? c.Start : next;
    r.Columns.push_back({c.Code, start, static_cast<float>(c.Width), c.Kind, 0});
    next = start + static_cast<float>(c.Width);
  }
}

// One writer per export kind, over the same rows: how its columns are laid out.
struct TExportWriter {
  int Kind;
  void (*Prepare)(int style);
};

void StyleColumns(int style) {
  BeginStyleReport(style, 0, (Rules().Get(rules::LeagueFlags1) & 1) != 0 ? 1 : 0, 8.0, 0);
}

constexpr TExportWriter kExportWriters[kExportKinds] = {
    {1, StyleColumns},
    {2, StyleColumns},
    {3, StyleColumns},
    {4, [](int) { LoadFixedLayout(kFinalAverageLayout); }},
    {5, [](int) { LoadFixedLayout(kBowlerWeekLayout); }},
    {6, [](int) { LoadFixedLayout(kTeamWeekLayout); }},
};

// Writes the text beside the file first and renames it into place, so a failed write
// never leaves half an export in place of a good one.
bool WriteExportText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

TListReportState& ListReport() {
  static TListReportState state;
  return state;
}

void ClearListRows() {
  TStyleReport& r = StyleReport();
  r.RowBowlers.fill(0);
  r.RowTeams.fill(0);
  ListReport().RowCount = 0;
}

bool AddListBowler(int id) {
  TListReportState& s = ListReport();
  const TNameIndexEntry* n = NameIndexEntry(id);
  if (n == nullptr || id < 1 || s.RowCount >= kMaxStyleRows) return false;
  const bool divisionFits = s.DivisionFilter == 0 || s.DivisionFilter == n->Division;
  bool take = false;
  if (s.Who == 8) {
    take = divisionFits && !IsVacant(*n);
  } else if (s.Who == 7 || (n->SexClass <= 4 && s.SectionSexes[n->SexClass])) {
    take = (!IsVacant(*n) || s.Order == 18) && divisionFits;
  }
  if (!take) return false;
  TStyleReport& r = StyleReport();
  const std::size_t at = static_cast<std::size_t>(s.RowCount);
  r.RowBowlers[at] = static_cast<std::int16_t>(id);
  r.RowTeams[at] = static_cast<std::int16_t>(n->TeamNumber);
  ++s.RowCount;
  return true;
}

std::string ListSectionTitle(int) {
  const TListReportState& s = ListReport();
  const TLeagueRules& rules = Rules();
  std::string title;
  if (s.Separation != 7) {
    const bool allFour =
        s.SectionSexes[1] && s.SectionSexes[2] && s.SectionSexes[3] && s.SectionSexes[4];
    if (!allFour && rules.Get(rules::NumSexClasses) > 1)
      title = Cut(JoinClassNames(s.SectionSexes), kTitleLimit);
  }
  const int d = s.SectionDivision;
  if (d > 0 && d <= 16) {
    title += "   Division " + std::to_string(d) + ": " +
             rules.Get(rules::BowlerDivisionNames[static_cast<std::size_t>(d - 1)]);
    title = Cut(title, kTitleLimit);
  }
  return title;
}

void PrintListSectionTitle(int section) {
  PrintListSectionTitleText(section, ListSectionTitle(section));
}

void PrintListSectionTitleText(int section, const std::string& title) {
  if (IsBlank(title)) return;
  TPrintEngine& e = PrintEngine();
  static const char kMarkers[] = {'z', '"', ']', '>'};
  const char marker = section >= 1 && section <= 4 ? kMarkers[section - 1] : '?';
  TStyleRec markerStyle = e.CurrentStyle;
  StyleFromFontSet(kMarkerFont, markerStyle);
  // The marker is a glyph of the program's dingbat face in the labels' size and colour;
  // in the labels' own face it would print as a plain letter.
  markerStyle.Set(style::FontName, kDingbatFace);
  // Clear of the section bar's left rule.
  markerStyle.Set(style::X, 0.02f);
  markerStyle.Set(style::Y, 0.0f);
  markerStyle.Set(style::Width, 0.0f);
  e.PrnText(std::string(1, marker) + " ", markerStyle);
  TStyleRec titleStyle = e.CurrentStyle;
  StyleFromFontSet(kSectionTitleFont, titleStyle);
  titleStyle.Set(style::X, -1.0f);
  titleStyle.Set(style::Y, 0.0f);
  titleStyle.Set(style::Width, 0.0f);
  e.PrnSectionTitle(title, titleStyle);
  e.PrnHalfLine();
}

int ListRowsPerColumn(int rows, int across) {
  across = std::max(1, across);
  return std::clamp((std::max(0, rows) + across - 1) / across, 0, kMaxRowsPerColumn);
}

void PrintStyleListSection(int first, int last, int style, int rowsPerColumn, bool withHeadings) {
  PrintRows(true, first, last, style, rowsPerColumn, withHeadings);
}

void PrintStyleRowSection(int first, int last, int style, int rowsPerColumn, bool withHeadings) {
  TListReportState& s = ListReport();
  if (last < 1 || last > s.RowCount) last = s.RowCount;
  PrintRows(false, first, last, style, rowsPerColumn, withHeadings);
}

void PrintStyledListReport(bool startReport, bool finishReport, int first, int last, int style,
                           std::string_view title, int rowsPerColumn, float topPosition,
                           float rowStep, float leftX, float setSpacing, bool noHeadings,
                           bool largePrint) {
  TPrintEngine& e = PrintEngine();
  TStyleReport& r = StyleReport();
  TListReportState& s = ListReport();
  r.ListRows = false;
  if (last < 1 || last > s.RowCount) last = s.RowCount;
  if (first < 1 || first > last) first = 1;
  const bool placed = topPosition >= 0;
  if (startReport) {
    // The caller's print scale (larger print for mailing labels) outlives the start.
    const float scale = e.FontScaleFactor;
    // Labels and cards are laid out on their form's sheet, never scaled: a label must
    // land on its label, so a sheet larger than the paper is only warned about.
    const float width = placed && e.PageSizeWide > 0 ? e.PageSizeWide : 8.5f;
    e.PrnStartReport(false, !e.DirectMode, title, e.PageSizeHi, width,
                     Rules().Get(rules::LeagueName), "", 256, e.Enable_Color, false, 1, false,
                     kReportFromOtherScreen, false, !placed);
    e.FontScaleFactor = scale;
    // A sheet of labels is filled to its edge: the report's bottom margin (room for
    // the page footer) is no edge of the sheet.
    if (placed) e.BottomLimit = e.PageSizeHi - 0.25f;
  }
  const std::uint8_t handicap = (Rules().Get(rules::LeagueFlags1) & 1) != 0 ? 1 : 0;
  BeginStyleReport(style, largePrint ? 1 : 0, handicap, leftX, setSpacing);
  const bool headings = !noHeadings && !placed;
  const float headingHeight =
      noHeadings ? 0.0f : static_cast<float>(e.HeadingLayout.LinesPerRow) * RowHeight();
  if (!s.Exporting) {
    if (e.CurYIn + (headingHeight + RowHeight()) * 2.2f > e.BottomLimit) {
      NextListPage(placed);
    } else if (!placed && startReport) {
      e.PrnPageHeader();
      e.PrnHalfLine();
    }
  }
  TRowPlacement place;
  place.Top = topPosition;
  place.Step = rowStep;
  PrintRows(false, first, last, style, rowsPerColumn, headings, place);
  if (finishReport && !s.Exporting) e.PrnCloseReport(!placed, false, 0);
}

void PrintNameLabels(bool startReport, bool finishReport, int firstLabel, int lastLabel, int style,
                     std::string_view title, int itemsDown, float topMargin, float spacingDown,
                     float leftMargin, float spacingAcross, bool noHeadings, bool largePrint) {
  PrintStyledListReport(startReport, finishReport, firstLabel, lastLabel, style, title, itemsDown,
                        topMargin, spacingDown, leftMargin, spacingAcross, noHeadings, largePrint);
}

bool ExportListReportToText(int first, int last, int style, bool askBeforeOverwriting,
                            const std::filesystem::path& path, int kind) {
  TStyleReport& r = StyleReport();
  const TListReportState& s = ListReport();
  if (kind < 1 || kind > kExportKinds) return false;
  if (last < 1 || last > s.RowCount) last = s.RowCount;
  if (first < 1 || first > last) first = 1;
  if (ConfirmOverwriteFile(path, askBeforeOverwriting) == 0) return false;
  r.ExportKind = kind;
  r.ListRows = false;
  kExportWriters[kind - 1].Prepare(style);
  std::string text;
  for (int row = first; row <= last && row <= s.RowCount; ++row) {
    PrintStyleRow(static_cast<std::int16_t>(row), 1, 0);
    text += r.ExportLines[0];
    text += "\r\n";
  }
  r.ExportKind = 0;
  if (!WriteExportText(path, text)) {
    ShowMajorProblem("The export file could not be written:\r\n" + path.string());
    return false;
  }
  return true;
}

bool ExportListAndAnnounce(int first, int last, int style, bool askBeforeOverwriting,
                           const std::filesystem::path& path, int kind) {
  if (!ExportListReportToText(first, last, style, askBeforeOverwriting, path, kind)) return false;
  ShowInfo("Export file " + path.string() + " successfully made.");
  return true;
}

}  // namespace nrx
