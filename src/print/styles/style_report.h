// The style-driven report generator: a report style laid out as heading and data
// columns in characters, fitted to the page by the column-report engine, and each row
// built from the texts of its field codes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/engine/style_record.h"
#include "print/styles/report_style.h"

namespace nrx {

inline constexpr int kMaxStyleColumns = 60;
inline constexpr int kMaxStyleRows = 1000;
inline constexpr int kStyleLists = 4;
inline constexpr int kStyleListRows = 100;
inline constexpr int kMaxRowLines = 6;

struct TStyleColumn {
  std::int16_t Code = 0;
  float Start = 0;  // characters
  float Width = 0;  // characters
  std::int16_t Kind = 0;
  std::int16_t LayoutColumn = 0;  // its column of the data layout; 0 none
};

// Where field texts with league data come from. The program installs the reader of the
// open league; without one every data field is empty.
class IStyleFieldSource {
 public:
  virtual ~IStyleFieldSource() = default;
  // The text of a data field for a row; nullopt for a code without a text of its own.
  virtual std::optional<std::string> FieldText(int code, int row) = 0;
  // Loads the current row of the current list table (team or bowler); true when the
  // row holds one.
  virtual bool LoadListRow() = 0;
  // A style report begins: records kept from an earlier one may have changed since.
  virtual void ForgetRecords() {}
  // True when the bowler of a row of the report row table carries a pre-bowl or
  // make-up entry, which a row of its own shows under the bowler's row.
  virtual bool RowHasPreBowlEntry(int /*row*/) { return false; }
};
void SetStyleFieldSource(IStyleFieldSource* source);

// What the reports set before and while the generator runs.
struct TStyleReport {
  // The style in use.
  int StyleNumber = 1;
  std::array<std::uint8_t, report_style::kItemSlots> Items{};
  int ItemCount = 0;
  int Across = 1;
  int LinesPerRow = 1;
  int LineWidth = 0;
  std::vector<TStyleColumn> Columns;  // at most 60

  // League values the layout needs (the report sets them from the open league).
  bool HandicapAverageOption = false;
  bool MatchPlay = false;
  int GamesPerWeek = 3;
  int SeasonParts = 1;
  std::array<int, 6> ScoreLevels{200, 225, 250, 275, 600, 700};
  int OrderKind = 0;
  // The order kind of each list table (0 none): the side-by-side styles head each list
  // with its own order name, falling back to OrderKind.
  std::array<int, kStyleLists> ListOrderKinds{};
  // When set, heads an order-name item that has no heading of its own (the class of a
  // block of bowler highs, as "Team" heads the team block).
  std::string ListHeading;

  // Row sources: the report row table (row n at index n - 1) and the list tables.
  std::array<std::int16_t, kMaxStyleRows> RowBowlers{};
  std::array<std::int16_t, kMaxStyleRows> RowTeams{};
  std::array<std::array<std::int16_t, kStyleListRows>, kStyleLists> Lists{};
  int CurrentList = 1;
  int CurrentListRow = 1;
  bool TeamMode = false;
  // Rows come from the list tables: the generator loads each row's record itself.
  bool ListRows = false;
  bool Repeat = false;
  // Set while the generator builds a bowler's pre-bowl row (the fields read it).
  bool PreBowlDisplay = false;
  // Rows whose bowler carries a pre-bowl or make-up entry are followed by a pre-bowl
  // row; forms placed on labels or cards have no room for it and turn it off.
  bool PreBowlRows = true;
  // The row PrintStyleRow built last, which PrintStyleLines prints.
  int BuiltRow = 0;
  bool BuiltSample = false;
  std::string TagText;
  std::string CertificateText;
  // The main window's hidden code display: sample fields show their codes.
  bool CodeDisplay = false;

  // The lines of the row being built (each cell followed by the field separator).
  std::array<std::string, kMaxRowLines> Lines;
  int LineCount = 0;
  // Export kind of the list export (0 printing; 1 quoted CSV, 2 CSV, 3+ fixed width).
  int ExportKind = 0;
  std::array<std::string, kMaxRowLines> ExportLines;
  // Fields written to each export line, so an empty first field keeps its separator.
  std::array<int, kMaxRowLines> ExportFields{};

  // StyleFieldText's memory: the last five codes asked for, newest first, and the
  // second-line marks.
  std::array<int, 5> RecentCodes{};
  bool SecondLinePass = false;
  int SecondLineCode = 0;
  bool SecondLineWanted = false;
  // On the second line the other fields print "..." (the row goes on), or nothing where
  // the field that asked for it only carries its text over.
  bool SecondLineDittos = true;
  // The first part of a row that has a second line (its line count; 0 none), printed
  // with it as one row.
  std::array<std::string, kMaxRowLines> FirstPartLines;
  int FirstPartLineCount = 0;
};
TStyleReport& StyleReport();

// Sets the style up: both column layouts, the heading lines, the pitch and margin.
// Positions in inches, -1.0 for the defaults.
void BeginStyleReport(int styleNumber, std::uint8_t largePrint, std::uint8_t handicapLeague,
                      double leftX, double setSpacing);
void BeginStyleReportDefault(int styleNumber, std::uint8_t largePrint, std::uint8_t handicapLeague);
// Builds the lines of a row into StyleReport().Lines (printed lines) or ExportLines.
void PrintStyleRow(int row, int block, std::uint8_t sample);
void PrintStyleBlockDefault();
// Prints the lines built for a row as the next row of the table (the block's column
// set when the style has several), then clears them. A pre-bowl row that follows the
// row prints with it, so the two stay together.
void PrintStyleLines(int block);
// True when a printed row of the report row table is followed by its bowler's
// pre-bowl row (never in exports, list tables, across-first tables, repeat rows or a
// style without the name, average or handicap average field).
bool PreBowlRowFollows(int row);
bool LoadStyleRowRecord();

// The text of one field for a row; never fails.
std::string StyleFieldText(int code, int row);
// True when `text` fits the printed data column of field `code` (always when exporting
// or when the style has no such column).
bool StyleFieldFits(int code, std::string_view text);

std::string OrderName(int orderKind, const std::string& unchanged = " ");
std::string HalfPointMark(int& value);
double SafeRatio(double a, double b);
// The style of a font of the current font set (1 to 20), its font part only.
void StyleFromFontSet(int font, TStyleRec& style);
// A fixed sample text for a field, fitting its width.
std::string SampleFieldText(int code);

}  // namespace nrx
