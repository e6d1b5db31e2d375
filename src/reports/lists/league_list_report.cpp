#include "reports/lists/league_list_report.h"

#include <algorithm>
#include <string>

#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "reports/awards/award_list_print.h"
#include "reports/lists/bowler_list.h"
#include "reports/lists/data_export_port.h"
#include "reports/lists/list_printing.h"
#include "reports/lists/list_sections_internal.h"
#include "reports/standing/team_rosters.h"
#include "reports/standing/team_standings.h"

namespace nrx {

namespace {

constexpr int kFinalAverageReport = 5;
// The award list reports and the award groups each lists (bit n for group n): the
// national associations', the press sheet's and the local and bowling center ones.
constexpr int kAssociationAwardsReport = 13;
constexpr int kLocalAwardsReport = 14;
constexpr int kAwardListReport = 18;
constexpr std::uint32_t kPressGroups = 32;
constexpr std::uint32_t kLocalGroups = 960;

// An award list inside the running report, in the definition's style.
void PrintAwardListInReport(std::uint32_t groups, int style) {
  PrepareAwardList(groups, false);
  PrintAwardListBlock(true, false, false, style);
}
constexpr int kLayoutChanged = 999;

int BuilderSeparation(int value) {
  switch (value) {
    case 4:
      return 7;
    case 5:
      return 8;
    case 6:
      return 9;
    case 7:
      return 10;
    default:
      return value;
  }
}

int BuilderWho(int value) {
  static constexpr int kWho[] = {5, 3, 4, 6, 9, 7, 10, 8, 14};
  return value >= 0 && value <= 8 ? kWho[value] : 5;
}

int BuilderOrder(int value, bool thisWeek) {
  if (value >= 0 && value <= 4) return value == 0 ? 0 : value + (thisWeek ? 4 : 0);
  switch (value) {
    case 5:
      return 10;
    case 6:
      return 15;
    case 7:
      return 9;
    case 8:
      return 16;
    case 9:
      return 17;
    case 10:
      return 18;
    case 11:
    case 12:
      return value + (thisWeek ? 2 : 0);
    default:
      return value;
  }
}

// The title each built-in report prints; nullptr for the reports that use their
// definition's title.
const char* BuiltInTitle(int report) {
  switch (report) {
    case 2:
      return "Alphabetical List of Bowlers";
    case 3:
      return "Address List of Bowlers";
    case 4:
      return "Bowlers' Phone List";
    case 5:
      return " Final Average Report ";
    case 6:
      return "High Average List";
    case 7:
      return "Most Improved Average List";
    case 8:
      return "High match Point List";
    case 9:
      return "Temporary Substitutes";
    case 10:
      return "Team Roster";
    case 11:
      return "Birthday List";
    case 12:
      return "Sanction Card List";
    default:
      return nullptr;
  }
}

}  // namespace

TListReportCodes TranslateReportDefinition(const TReportDef& d) {
  TListReportCodes c;
  c.Separation = BuilderSeparation(d.Get(report_def::Separation));
  c.Who = BuilderWho(d.Get(report_def::Who));
  c.Order = BuilderOrder(d.Get(report_def::Order), d.Get(report_def::Period) == 1);
  c.Division = d.Get(report_def::Division);
  if (Rules().Get(rules::NumBowlerDivisions) < 2) {
    if (c.Separation == 8 || c.Separation == 9) c.Separation = 0;
    c.Division = 0;
  }
  return c;
}

int PrintLeagueListReport(int report, bool show, bool colour, int kind, int headings, int,
                          float pageHeight) {
  if (report < 0 || report >= kReportDefCount) return 0;
  TReportDef& d = ReportDefs().Defs[static_cast<std::size_t>(report)];
  TPrintEngine& e = PrintEngine();
  TListReportState& s = ListReport();
  const std::string stored = d.Get(report_def::Title);
  const std::string title = stored.size() > 3 ? stored.substr(3, 40) : std::string();
  const bool exporting = s.Exporting;
  s = TListReportState{};
  s.Exporting = exporting;
  s.ReportNumber = report;
  s.ReportKind = kind;
  s.MinimumGames = d.Get(report_def::MinimumGames);
  s.ExtraSpaceEvery5 = (d.Get(report_def::Options2) & 0x08) != 0;
  const TListReportCodes c = TranslateReportDefinition(d);
  e.PrnStartReport(false, true, title, pageHeight, 8.5f, Rules().Get(rules::LeagueName), "",
                   256 + 4096, colour, false, 1, false, headings, false, true);
  e.FooterText = s.MinimumGames > 0 ? "* Bowlers listed must have a minimum of " +
                                          std::to_string(s.MinimumGames) + " games."
                                    : std::string();
  if (!exporting) {
    e.PrnPageHeader();
  } else {
    s.ExportLines.clear();
    e.page_Length = 32000;
  }
  s.SuggestedStyle = d.Get(report_def::FirstStyle);
  const int style = d.Get(report_def::FirstStyle);
  const char* builtIn = BuiltInTitle(report);
  if (report == kFinalAverageReport) {
    s.ExtraSpaceEvery5 = true;
    s.SummaryWanted = (d.Get(report_def::Options) & 0x40) != 0;
    s.SummaryFilled = true;
  }
  const int sexes = d.Get(report_def::Sexes);
  const bool pagePerSection = (d.Get(report_def::Options) & 1) == 0;
  int result = 0;
  if (c.Separation == 3 || c.Separation == 10) {
    // The team-roster and lane forms are the rosters section's.
    const std::uint8_t o = d.Get(report_def::Options), o2 = d.Get(report_def::Options2);
    const bool lane = c.Separation == 10;
    const int second =
        d.Get(report_def::IncludeSecondSection) != 0 ? d.Get(report_def::SecondStyle) : 0;
    PrintTeamRostersSection(style, second, Rules().Get(rules::NumTeams), 0, 0,
                            lane || (o & 0x08) != 0 ? 1 : 0, lane, (o & 0x10) != 0,
                            !lane && (o & 0x20) != 0, !lane && (o2 & 0x04) != 0, title,
                            report == 15 || report == 16, false);
  } else if (report == kAssociationAwardsReport || report == kLocalAwardsReport) {
    s.ExtraSpaceEvery5 = true;
    PrintAwardListInReport(
        report == kAssociationAwardsReport ? kAssociationAwardGroups : kPressGroups, style);
  } else if (report == kAwardListReport) {
    PrintAwardListInReport(kAssociationAwardGroups, style);
  } else if (report >= 2) {
    result = BuildBowlerList(c.Order, c.Who, style, false, false, pagePerSection, sexes,
                             c.Separation, builtIn != nullptr ? builtIn : title, c.Division);
  }
  if (!exporting) {
    result = e.PrnCloseReportPreview(show, static_cast<char>(c.Separation != 0 ? 67 : 255));
  }
  s.SuggestedStyle = 0;
  e.FooterText.clear();
  return result;
}

void RunLeagueReport(int report, int kind) {
  if (report == kAssociationAwardsReport || report == kLocalAwardsReport) {
    // The award lists are reports of their own, with their own preview.
    ListReport().ReportNumber = report;
    ListReport().ReportKind = kind;
    PrintAwardList(report == kAssociationAwardsReport ? kAssociationAwardGroups : kLocalGroups,
                   false, false, false);
    return;
  }
  if (ListReport().Exporting) {
    // The rows are collected once in the first format; the dialog runs the report
    // again in the format the user picks, and the report does not repeat.
    TReportDef& d = ReportDefs().Defs[static_cast<std::size_t>(std::clamp(report, 0, 31))];
    const std::uint8_t keptFormat = Program().ExportFormat;
    Program().ExportFormat = 1;
    PrintLeagueListReport(report, true, d.Get(report_def::BlackInkOnly) == 0, kind,
                          d.Get(report_def::HeadingKind), d.Get(report_def::Fonts),
                          d.Get(report_def::LegalPaper) != 0 ? 14.0f : 11.0f);
    Program().ExportFormat = keptFormat;
    ListReport().ReportNumber = report;
    DataExportPort().ShowDataExport(0);
    ListReport().YouthFilter = kAcceptedEitherPeriod;
    return;
  }
  int result = 0;
  do {
    TReportDef& d = ReportDefs().Defs[static_cast<std::size_t>(std::clamp(report, 0, 31))];
    const float page = d.Get(report_def::LegalPaper) != 0 ? 14.0f : 11.0f;
    result = PrintLeagueListReport(report, true, d.Get(report_def::BlackInkOnly) == 0, kind,
                                   d.Get(report_def::HeadingKind), d.Get(report_def::Fonts), page);
    if (result > 200 && result != kLayoutChanged)
      d.Set(report_def::FirstStyle, static_cast<std::uint8_t>(std::clamp(result - 200, 1, 160)));
  } while (result > 200);
  ListReport().YouthFilter = kAcceptedEitherPeriod;
}

int PrintLaneAssignments(int variant, bool colour) {
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = Rules();
  e.PrnStartReport(false, true, "Lane Assignments", e.PageSizeHi, 8.5f, r.Get(rules::LeagueName),
                   "", 256 + 4096, colour, false, 1, false, 1, false, true);
  e.PrnPageHeader();
  e.PrnQuarterLine();
  PrintSheetSectionTitle("Team Numbers");
  e.PrnResetColumns();
  PrintTeamRows(variant == 2 ? 154 : 141, 1, 0);
  e.PrnQuarterLine();
  PrintLaneGrid(1, r.Get(rules::NumWeeks), false);
  e.PrnResetColumns();
  ListReport().ReportNumber = 1;
  ListReport().SuggestedStyle = 141;
  return e.PrnCloseReportPreview(true, static_cast<char>(255));
}

}  // namespace nrx
