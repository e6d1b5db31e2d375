// The bracket reports of the results screen and the standing sheet: the program-wide
// report definitions kept in `nrx2k4.brx` (title, sort order and print options of each),
// the payouts and refunds of the week in three orders, the alive lists of who still
// plays whom, and the bracket diagrams page by page.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_image.h"

namespace nrx {

struct TOpponentView;

inline constexpr std::size_t kBracketReportDefSize = 128;
inline constexpr int kBracketReportDefs = 21;

namespace bracket_report {
inline constexpr TextAt Title{0, 50};  // empty: the report is not listed
// The payout list's sort key: 0 name (last name first), 1 lane, 3 refunds, 5 both.
inline constexpr At<std::int32_t> SortKey{51};
inline constexpr At<std::uint8_t> Landscape{55};
inline constexpr At<std::uint8_t> LegalPaper{56};  // 14-inch paper
inline constexpr At<std::uint8_t> ColourInk{57};   // 0: black ink only
inline constexpr At<std::int32_t> FirstBracket{58};
inline constexpr At<std::int32_t> LastBracket{62};
// 0 all brackets, 1 finished only, 2 unfinished only, 3 FirstBracket..LastBracket.
inline constexpr At<std::uint8_t> WhichBrackets{66};
inline constexpr At<std::uint8_t> Reserved67{67};
inline constexpr At<std::uint8_t> Reserved68{68};
// The standing sheet's diagrams: inner margins in tenths of an inch.
inline constexpr At<std::uint8_t> LeftMarginTenths{69};
inline constexpr At<std::uint8_t> RightMarginTenths{70};
inline constexpr BytesAt Tail{71, 57};
}  // namespace bracket_report

struct TBracketReportDef : RecordImage<kBracketReportDefSize> {};

// Record n is report n of the results screen's list: 0 the diagrams, 1..3 payouts,
// 4..6 refunds, 7 and 8 the alive lists. Holds the defaults until the file is loaded.
std::array<TBracketReportDef, kBracketReportDefs>& BracketReportDefs();

std::filesystem::path BracketReportDefsPath();
// The file's records over the definitions, as many as it holds (at most 21); a missing
// file leaves them as they are.
void LoadBracketReportDefs();
// The 21 records replace the file whole. 0 or -1 (reported).
int SaveBracketReportDefs();
// The title emptied (the bytes past its length kept), options back to colour ink and
// bracket 1..1 of all brackets; the standing sheet's margins are kept.
void ResetBracketReportDef(TBracketReportDef& def);
// Every record reset, records 0..8 titled and given their sort keys.
void SetDefaultBracketReportDefs();

// The definition's page (landscape 11 or 14 by 8.5, else 8.5 by 11 or 14), the report
// started for the preview with `title`, and with `withLegend` the enabled sets numbered
// as the money columns number them.
void StartBracketReport(int record, const std::string& title, bool withLegend);
// To the preview with `preview`, else to the printer; the preview's result.
int EndBracketReport(bool preview);

// Reports 1..8 of the week. The alive lists (7, 8) walk `view` (the results screen's
// opponent view); without one it is built for the week and the current set.
int PrintBracketListReport(int record, bool preview, const TOpponentView* view = nullptr);

// The diagrams of set `set` in the current week: `from` 0 the finished brackets only,
// below 0 the unfinished only, else brackets from..to (cut to the brackets there are,
// swapped when reversed). perColumn <= 0: as many as the page holds for the size.
int PrintBracketDiagrams(int record, int set, int from, int to, int perColumn, bool preview,
                         bool withStartEnd);
// The standing sheet's form of them: printed ladders `rows` across the page in a border,
// the margins of the definition.
int PrintBracketDiagramsReport(int record, int set, int from, int to, int perColumn, int rows,
                               bool preview, bool withStartEnd);

// The brackets of a set the diagram drivers print, as numbers 1..count: from 0 finished
// only, below 0 unfinished only, else from..to cut and ordered.
struct TDiagramRange {
  int First = 1, Last = 0;
  bool FinishedOnly = false, UnfinishedOnly = false;
};
TDiagramRange DiagramRange(int from, int to, int count);
// Brackets stacked in one column of the diagram report for the definition's paper.
int DiagramsPerColumn(const TBracketReportDef& def, int game1Size);
// The results screen's from and to for report 0 after the definition's WhichBrackets.
struct TDiagramChoice {
  int From = 1, To = 0;
};
TDiagramChoice DiagramChoice(const TBracketReportDef& def, int count);

}  // namespace nrx
