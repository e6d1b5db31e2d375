// The Export button of the data export dialog for a list report: the report run again
// in export mode, its rows written to the chosen file.
#include "internet/data_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
