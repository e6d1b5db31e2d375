#include "league/records/report_defs.h"

#include <filesystem>
#include <string>

#include "foundation/damaged_file.h"
#include "foundation/file_lock_state.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "league/files/close_league_files.h"

namespace nrx {

namespace {

constexpr int kBlank = -1;  // the option keeps the value of the common defaults

struct TFactoryRow {
  const char* Title;
  int Fonts, Heading, FirstStyle, Who, Separation, Order, Options, Options2;
};

// Definitions 0..20; 21 and later are numbered user definitions.
constexpr TFactoryRow kFactory[] = {
    {" 0 (not used)", 1, 3, 2, kBlank, kBlank, kBlank, kBlank, kBlank},
    {" 1 Address Book Reports", 5, 3, 2, kBlank, kBlank, kBlank, kBlank, kBlank},
    {" 2 Alphabetical List", 4, 8, 85, 0, 0, 0, kBlank, 8},
    {" 3 Address List", 4, 3, 119, kBlank, kBlank, kBlank, kBlank, 8},
    {" 4 Phone List", 4, 3, 86, kBlank, kBlank, kBlank, kBlank, 8},
    {" 5 Final Average List", 3, 2, 111, 4, 4, 0, 64, 8},
    {" 6 High Average List", 4, 3, 96, 0, 1, 6, kBlank, 8},
    {" 7 Most Improved Averages", 4, 3, 97, 0, 1, 5, kBlank, 8},
    {" 8 High Match Points", 4, 3, 100, 0, 1, 5, kBlank, 8},
    {" 9 Substitute List", 4, 3, 2, 0, 1, 0, kBlank, 8},
    {"10 Team Rosters", 4, 3, 2, 0, 3, 0, kBlank, 8},
    {"11 Birthday List", 4, 3, 113, 0, 0, 8, kBlank, kBlank},
    {"12 Sanction Cards List", 4, 2, 114, 0, 4, 0, kBlank, kBlank},
    {"13 Association Awards This Week", 4, 2, 109, 0, 1, 9, kBlank, kBlank},
    {"14 Local Association Awards This Week", 4, 2, 109, 0, 1, 9, kBlank, kBlank},
    {"15 Pay Envelope Report", 4, 2, 118, 0, 3, 0, kBlank, 4},
    {"16 Weekly Financial Report", 4, 3, 118, 0, 3, 0, kBlank, kBlank},
    {"17 Bowler ID Number List", 4, 3, 95, 7, 0, 10, kBlank, kBlank},
    {"18 Statistics", 4, 2, 2, 0, 0, 0, kBlank, kBlank},
    {"19 YABA Pepsi Tournament Qualifiers", 4, 2, 119, 8, 1, 0, kBlank, kBlank},
    {"20 -- Below are User Defined Reports ---", 4, 3, 2, kBlank, kBlank, kBlank, kBlank, kBlank},
};
constexpr int kFactoryRows = static_cast<int>(sizeof(kFactory) / sizeof(kFactory[0]));

void SetIfGiven(TReportDef& d, At<std::uint8_t> field, int value) {
  if (value != kBlank) d.Set(field, static_cast<std::uint8_t>(value));
}

// Opens the definitions file for reading or writing. 0 when open; 1 when it is missing
// (and the league is not locked); -1 when it cannot be used.
int OpenDefsFile(TRecordFile& file) {
  const std::filesystem::path& path = Program().ReportDefinitionFile;
  RecFileInit(file, sizeof(TReportDef), path);
  if (RecFileOpen(file) == 0) return 0;
  if (FileLockState().LeagueLocked) {
    CloseLeagueFiles();
    return -1;
  }
  std::error_code ec;
  if (std::filesystem::exists(path, ec) || ec) return -1;  // there, but not usable
  return 1;
}

int WriteAll(TRecordFile& file) {
  int status = RecFileWrite(file, ReportDefs().Defs.data(), 0, kReportDefCount);
  if (RecFileClose(file) != 0) status = -1;
  return status;
}

}  // namespace

TReportDefTable& ReportDefs() {
  static TReportDefTable table;
  return table;
}

TReportDef FactoryReportDef(int k, std::uint8_t blackInkOnly) {
  TReportDef d;
  d.Set(report_def::FirstStyle, std::uint8_t{2});
  d.Set(report_def::Sexes, std::uint8_t{6});
  d.Set(report_def::SecondStyle, std::uint8_t{2});
  d.Set(report_def::BlackInkOnly, blackInkOnly);
  if (k >= 0 && k < kFactoryRows) {
    const TFactoryRow& row = kFactory[k];
    d.Set(report_def::Title, row.Title);
    SetIfGiven(d, report_def::Fonts, row.Fonts);
    SetIfGiven(d, report_def::HeadingKind, row.Heading);
    SetIfGiven(d, report_def::FirstStyle, row.FirstStyle);
    SetIfGiven(d, report_def::Who, row.Who);
    SetIfGiven(d, report_def::Separation, row.Separation);
    SetIfGiven(d, report_def::Order, row.Order);
    SetIfGiven(d, report_def::Options, row.Options);
    SetIfGiven(d, report_def::Options2, row.Options2);
  } else {
    const std::string n = std::to_string(k);
    d.Set(report_def::Title, k < kReportDefCount ? n + " User Defined Report #" + n
                                                 : n + " Report #" + std::to_string(k + 1));
    d.Set(report_def::Fonts, std::uint8_t{4});
    d.Set(report_def::HeadingKind, std::uint8_t{3});
  }
  if (d.Get(report_def::FirstStyle) == 0) d.Set(report_def::FirstStyle, std::uint8_t{2});
  if (d.Get(report_def::FirstStyle) != 2)
    d.Set(report_def::FirstStyleCopy, d.Get(report_def::FirstStyle));
  return d;
}

void InitReportDef(int k) {
  if (k < 0 || k >= kReportDefCount) return;
  ReportDefs().Defs[static_cast<std::size_t>(k)] =
      FactoryReportDef(k, ReportDefs().DefaultBlackInkOnly);
}

int LoadReportDefs() {
  TRecordFile file;
  const int open = OpenDefsFile(file);
  if (open < 0) return -1;
  if (open == 1) {
    for (int k = 0; k < kReportDefCount; ++k) InitReportDef(k);
    if (RecFileCreate(file) != 0) return -1;
    return WriteAll(file);
  }
  auto& defs = ReportDefs().Defs;
  decltype(ReportDefs().Defs) stored{};
  if (RecFileRead(file, stored.data(), 0, kReportDefCount) != 0) {
    RecFileClose(file);
    ReportDamagedFile(Program().ReportDefinitionFile);
    return -1;
  }
  RecFileClose(file);
  defs = stored;
  for (TReportDef& d : defs) {
    d.Set(report_def::FirstStyle,
          static_cast<std::uint8_t>(FoldStyleNumber(d.Get(report_def::FirstStyle), 1)));
    d.Set(report_def::SecondStyle,
          static_cast<std::uint8_t>(FoldStyleNumber(d.Get(report_def::SecondStyle), 1)));
  }
  return 0;
}

int SaveReportDefs() {
  TRecordFile file;
  const int open = OpenDefsFile(file);
  if (open < 0) return -1;
  if (open == 1 && RecFileCreate(file) != 0) return -1;
  return WriteAll(file);
}

int FoldStyleNumber(int n, int base) {
  if (n < 1 || n > 160) return base;
  if (base > 1) return base + (n - 1) % 40;
  if (n > 80) return 81 + (n - 1) % 40;
  return 1 + (n - 1) % 40;
}

}  // namespace nrx
