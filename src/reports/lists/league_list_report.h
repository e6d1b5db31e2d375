// The league list reports run from a report definition: its choices turned into the
// bowler-list builder's codes, the report started and ended around the list, and the
// preview's choice of another style or layout answered by running it again.
#pragma once

#include <cstdint>

#include "league/records/report_defs.h"

namespace nrx {

struct TListReportCodes {
  int Separation = 0;
  int Who = 5;
  int Order = 0;
  int Division = 0;
};
// The builder's codes of a definition.
TListReportCodes TranslateReportDefinition(const TReportDef& definition);

// Runs report `report` (0 to 31) of the definitions table; the preview's result (above
// 200 when another style or layout was chosen).
int PrintLeagueListReport(int report, bool show, bool colour, int kind, int headings, int fontSet,
                          float pageHeight);
// Runs the report again while the preview asks for it. With ListReport().Exporting set
// the rows are collected without a preview and the data export dialog opens for them.
void RunLeagueReport(int report, int kind);

// The lane assignments report of the lane assignment screen: the teams by number, then
// the lanes of every week of the season. Variant 2 lists the teams in its second style.
int PrintLaneAssignments(int variant, bool colour);

}  // namespace nrx
