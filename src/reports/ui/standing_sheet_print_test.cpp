// The standing sheet as it is printed: its recorded items against reviewed texts, its
// first page drawn with the report fonts against reviewed pictures, and the sheet
// printed into a PDF file, for the four-team league after its hand-worked week and for
// a league of 32 teams in five divisions.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/ui/page_pictures.h"
#include "print/ui/qt_report_printer.h"
#include "print/ui/report_fonts.h"
#include "reports/standing/standing_sheet.h"
#include "support/golden_file.h"
#include "support/qt_image_compare.h"
#include "support/standing_sheet_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class StandingSheetPrint : public test::StandingSheetFixture {
 protected:
  void SetUp() override {
    sheetMetrics = &measure;
    StandingSheetFixture::SetUp();
  }

  // The printed layout with the standings and the prize fund, built for the file only.
  static void BuildSheet() {
    TLeagueRules& r = OpenLeague().Rules;
    const int order[] = {5, 16, 11};
    for (std::size_t p = 0; p < std::size(order); ++p)
      r.Set(rules::SheetItemOrder[p + 1], static_cast<std::uint8_t>(order[p]));
    r.Set(rules::StandingsStyle, std::uint8_t{41});
    StoreStandingSetup(1);
    PrintStandingSheet(1, 0, 1, 1, 1, 0, 11);
  }

  // Prints the recorded sheet into a PDF file through the toolkit's printer; its first
  // page is rendered beside it when pdftoppm is installed, for looking at.
  static void PrintToPdf(const fs::path& pdf) {
    TQtReportPrinter pdfPrinter;
    pdfPrinter.Printer().setPageSize(QPageSize(QPageSize::Letter));
    pdfPrinter.PrintToPdf(pdf.string());
    PrintEngine().SetReportPrinter(&pdfPrinter);
    PrintEngine().SkipPrintDialog = true;
    PrintEngine().PrnPrintReport();
    PrintEngine().SetReportPrinter(nullptr);
    std::ifstream in(pdf, std::ios::binary);
    std::string start(4, '\0');
    in.read(start.data(), 4);
    EXPECT_EQ("%PDF", start) << pdf;
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) return;
    fs::path png = pdf;
    png.replace_extension();
    EXPECT_EQ(0, QProcess::execute(
                     pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                QStringLiteral("1"), QString::fromStdString(pdf),
                                QString::fromStdString(png.string())}));
  }

  static fs::path ActualFile(const std::string& name) {
    const fs::path file = test::GoldenPlaces::FromEnvironment().Actual("reports/" + name, "");
    fs::create_directories(file.parent_path());
    return file;
  }

  TQtTextMetrics measure{96, 96};
};

TEST_F(StandingSheetPrint, FourTeamsAfterTheHandWorkedWeek) {
  CreateFourTeamLeague("Monday");
  FillNumberedBowlers(true);
  OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
  RecomputeLeagueIfChanged();
  NameSheetLeague("Monday Night Mixed");
  // The week was worked out as scratch; a handicap league's standings also show the
  // handicaps the week gives for the next one.
  OpenLeague().Rules.Set(rules::LeagueFlags1, static_cast<std::uint8_t>(
                                                  OpenLeague().Rules.Get(rules::LeagueFlags1) | 1));
  BuildSheet();

  test::ExpectMatchesGolden(RecordedText(), "reports/standing_sheet_four_teams.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "reports/standing_sheet_four_teams.png",
                                       test::PixelTolerance{64, 0.01}));
  PrintToPdf(ActualFile("standing_sheet_four_teams.pdf"));

  // Each team's row: place, number, name, points won and lost (whole points and the
  // half-point mark), and the sums of its bowlers' averages and next handicaps, as
  // worked out by hand.
  std::vector<std::string> rows;
  for (const auto& [y, texts] : PageLines(1)) {
    if (texts.size() < 3 || texts[2].rfind("Team ", 0) != 0 || texts[2] == "Team Name") continue;
    std::string row;
    for (const std::string& t : texts) row += (row.empty() ? "" : "|") + t;
    rows.push_back(row);
  }
  ASSERT_EQ(4u, rows.size());
  auto points = [](std::int32_t hundredths) {
    return std::to_string(hundredths / 100) + (hundredths % 100 == 50 ? "|\xBD" : "");
  };
  for (const test::TWeekOutcome& o : test::kWeekOutcome) {
    const std::string expected = std::to_string(o.place) + "|" + std::to_string(o.team) + "|Team " +
                                 std::to_string(o.team) + "|" + points(o.won) + "|" +
                                 points(o.lost) + "|" +
                                 std::to_string(o.averages[0] + o.averages[1]) + "|" +
                                 std::to_string(o.handicaps[0] + o.handicaps[1]);
    EXPECT_EQ(expected, rows[static_cast<std::size_t>(o.place - 1)]) << "team " << o.team;
  }
}

TEST_F(StandingSheetPrint, ThirtyTwoTeamsInFiveDivisions) {
  CreateDivisionsLeague("Divisions");
  NameSheetLeague("Tuesday Five Divisions");
  BuildSheet();
  test::ExpectMatchesGolden(RecordedText(), "reports/standing_sheet_divisions.txt");
  EXPECT_TRUE(test::MatchesGoldenImage(RenderPreviewPage(1, 1.0f),
                                       "reports/standing_sheet_divisions.png",
                                       test::PixelTolerance{64, 0.01}));
  PrintToPdf(ActualFile("standing_sheet_divisions.pdf"));
}

}  // namespace
}  // namespace nrx
