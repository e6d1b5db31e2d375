// The treasurer report: for one week or year to date, the pay envelope summary (what
// every team's envelope holds, by kind of fee), the weekly cash receipts, the league
// funds summary and the fees due of every team.
#pragma once

#include <array>

namespace nrx {

// The one-week report with the sections the treasurer header's report options choose;
// shown in the preview (preview) or printed. The engine's result.
int PrintTreasurerReport(bool preview, int week);
// The year-to-date report: every section, summed to `week`.
int PrintTreasurerReportToWeek(bool preview, int week);

// The pay envelope summary of week n, and summed over weeks 1..n.
void PrintPayEnvelope(int week);
void PrintPayEnvelopeToWeek(int week);
// The two heading lines of the visible envelope columns at y, a dashed rule under each;
// the position below them.
float PrintPayEnvelopeHeadings(float y, const std::array<float, 11>& x,
                               const std::array<bool, 11>& visible);

// The league's "15 Pay Envelope Report" with its defaults, the treasurer's week kept.
void RunPayEnvelopeReport();

}  // namespace nrx
