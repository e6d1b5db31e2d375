// The Export button of the data export dialog for a list report: the report run again
// in export mode, its rows written to the chosen file.
#include "internet/data_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "foundation/program_globals.h"
#include "league/records/report_defs.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "support/computed_league_events.h"
#include "support/list_reports_fixture.h"
#include "support/results_league.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class DataExportTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    MakeStyle(1, {1, 86});
    TReportDef& d = ReportDefs().Defs[6];
    d = FactoryReportDef(6, 0);
    d.Set(report_def::FirstStyle, std::uint8_t{1});
    ListReport().ReportNumber = 6;
    ListReport().ReportKind = kReportFromReportsScreen;
  }
  test::TComputedLeagueEvents computed;
  test::TempFolder out;
};

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    if (end > at) lines.push_back(text.substr(at, end - at));
  return lines;
}

TEST_F(DataExportTest, EveryFormatWritesARowForEachBowlerOfTheReport) {
  const char* const names[] = {"Al Adams", "Bo Baker"};
  // How the first field, the name, stands at the start of its line.
  const std::vector<std::pair<int, std::string>> formats = {
      {1, "\"{}\","}, {2, "{},"}, {3, "{} "}, {4, "{} "}};
  for (const auto& [format, form] : formats) {
    SCOPED_TRACE(format);
    ASSERT_TRUE(RunDataExport(0, out.Path(), "rows" + std::to_string(format), 0, format));
    messages.Take();
    const std::vector<std::string> lines =
        Lines(out.Path() / ("rows" + std::to_string(format) + ".TXT"));
    EXPECT_EQ(lines.size(), 8u);
    for (const char* name : names) {
      std::string start = form;
      start.replace(start.find("{}"), 2, name);
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [&](const std::string& l) { return l.rfind(start, 0) == 0; }),
                1)
          << start;
    }
  }
}

TEST_F(DataExportTest, AListReportIsRunAgainAndItsRowsWritten) {
  ASSERT_TRUE(RunDataExport(0, out.Path(), " roster ", 1, 2));
  const fs::path file = out.Path() / "roster.DAT";
  ExpectMessages({"Export file " + file.string() + " successfully made."});
  ASSERT_TRUE(fs::exists(file));
  // Comma delimited: one line per bowler row, fields without quotes.
  const std::string text = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  EXPECT_NE(std::string::npos, text.find("\r\n")) << text;
  EXPECT_EQ(std::string::npos, text.find('"')) << text;
  EXPECT_FALSE(ListReport().Exporting) << "the engine left as it was";
  EXPECT_EQ(Program().LastOutputFile, out.Path());

  // A file that is there is replaced only when the user agrees.
  const std::string before = std::to_string(fs::file_size(file));
  messages.Answer(kResultNo);
  EXPECT_FALSE(RunDataExport(0, out.Path(), "roster", 1, 1));
  messages.Take();
  EXPECT_EQ(before, std::to_string(fs::file_size(file)));
}

}  // namespace
}  // namespace nrx
