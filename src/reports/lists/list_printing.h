// Printing and exporting the rows the list builders collect: the state of the running
// list report, adding a bowler to the current section, a section's title, the styled
// list section of a running report, and the text export in its six kinds.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// Report kinds of the running report.
inline constexpr int kReportFromReportsScreen = 3;
inline constexpr int kReportFromOtherScreen = 4;
inline constexpr int kReportSheetSection = 5;

// The youth flags of the children who accepted in tournament period 1 or 2.
inline constexpr std::uint8_t kAcceptedEitherPeriod = 0x30;

// What the list reports share while one runs. The rows themselves are the style
// generator's row table (StyleReport().RowBowlers), numbered from 1.
struct TListReportState {
  int ReportNumber = 0;
  int ReportKind = 0;
  int SuggestedStyle = 0;
  int RowCount = 0;
  // "Extra space after every 5 names".
  bool ExtraSpaceEvery5 = false;
  // 0: computed from the rows and the space left.
  int RowsPerColumnLimit = 0;
  int FirstRowOffset = 1;
  // Export mode: the lines the rows made instead of printed ones.
  bool Exporting = false;
  std::vector<std::string> ExportLines;

  // The section being collected by the bowler-list builder.
  int Who = 5;
  int Order = 0;
  int Separation = 0;
  int DivisionFilter = 0;
  int MinimumGames = 0;
  // Who code 14 takes the bowlers whose youth flags share a bit with this byte: the
  // children who accepted in either period unless a caller asks otherwise for one run.
  std::uint8_t YouthFilter = kAcceptedEitherPeriod;
  // Sex classes 0 (none) to 4 selected for the section.
  std::array<bool, 5> SectionSexes{};
  int SectionDivision = 0;
  // The final average report's season summary: wanted, filled from the league, and
  // printed already in this report.
  bool SummaryWanted = false;
  bool SummaryFilled = false;
  bool SummaryPrinted = false;
};
TListReportState& ListReport();

// Clears the row table and the row count.
void ClearListRows();
// Appends the bowler to the row table when the builder's who code, division filter and
// the section's sex classes take it; true when appended.
bool AddListBowler(int id);

// The title of one section of a separated list: the selected sex classes, then the
// division. Empty when it says nothing.
std::string ListSectionTitle(int section);
// Prints the section's title with its marker, then a half line.
void PrintListSectionTitle(int section);
// The same for a title of the caller's (an award category's name).
void PrintListSectionTitleText(int section, const std::string& title);

// Rows a column takes when `rows` rows are shared by `across` blocks: rounded up, at
// most 500.
int ListRowsPerColumn(int rows, int across);

// Prints rows first to last of the current list table (list mode) or of the row table
// with a style as a section of the running report.
void PrintStyleListSection(int first, int last, int style, int rowsPerColumn, bool withHeadings);
// The same for the row table, which the rows of a list report are.
void PrintStyleRowSection(int first, int last, int style, int rowsPerColumn, bool withHeadings);

// Prints rows first to last of the row table with a style, starting and finishing the
// report when asked. Labels and cards give their geometry: each column starts at
// `topPosition` (negative: below the headings) with its rows `rowStep` apart (0: line
// by line), `rowsPerColumn` rows to a column; the across blocks start at `leftX` and
// `setSpacing` apart (both as BeginStyleReport takes them). A run with a top position
// prints no page header, headings or footer on its pages. In direct mode the pages go
// straight to the printer.
void PrintStyledListReport(bool startReport, bool finishReport, int first, int last, int style,
                           std::string_view title, int rowsPerColumn, float topPosition,
                           float rowStep, float leftX, float setSpacing, bool noHeadings,
                           bool largePrint);
// A run of mailing labels, cards or certificates: labels first to last with the form's
// geometry (inches, from the corner of the printable area).
void PrintNameLabels(bool startReport, bool finishReport, int firstLabel, int lastLabel, int style,
                     std::string_view title, int itemsDown, float topMargin, float spacingDown,
                     float leftMargin, float spacingAcross, bool noHeadings, bool largePrint);

// Export kinds: 1 comma separated with quotes, 2 comma separated, 3 fixed fields of the
// style, 4 the association final average format, 5 the bowlers' week, 6 the teams' week.
inline constexpr int kExportKinds = 6;

// Writes rows first to last of the row table to a text file, one line a row. An
// existing file is replaced only when the user agrees (when asked). False when nothing
// was written: the user refused, or the file could not be written (reported).
bool ExportListReportToText(int first, int last, int style, bool askBeforeOverwriting,
                            const std::filesystem::path& path, int kind);
// The export followed by its announcement, which is made only for a file written.
bool ExportListAndAnnounce(int first, int last, int style, bool askBeforeOverwriting,
                           const std::filesystem::path& path, int kind);

}  // namespace nrx
