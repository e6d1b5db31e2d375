// The styled list printer and the list export over the four-team league: rows shared
// between blocks, the six export kinds against reviewed files, and an export that must
// not claim a file it did not make.
#include "reports/lists/list_printing.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/rosters/name_index.h"
#include "print/styles/column_report.h"
#include "print/styles/style_report.h"
#include "support/computed_league_events.h"
#include "support/golden_file.h"
#include "support/list_reports_fixture.h"
#include "support/results_league.h"

namespace nrx {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ListPrintingTest : public test::ListReportsTest<test::ResultsLeagueTest> {
 protected:
  void SetUp() override {
    ListReportsTest::SetUp();
    InstallLeagueEvents(&computed);
    BuildLeague();
    // The eight bowlers in team order.
    ListReport().SectionSexes = {true, true, true, true, true};
    for (int t = 1; t <= 4; ++t)
      for (int j = 1; j <= 2; ++j) AddListBowler(ids[t - 1][j - 1]);
  }

  static bool IsName(const std::string& text) {
    for (const auto& team : kNames)
      for (const auto& name : team)
        if (text == std::string(name[1]) + " " + name[0]) return true;
    return false;
  }

  test::TComputedLeagueEvents computed;
};

TEST(ListRowsPerColumn, SharesRowsOutRoundedUpAndCapped) {
  const struct {
    int rows, across, perColumn;
  } cases[] = {{7, 2, 4}, {7, 1, 7}, {8, 2, 4}, {1, 3, 1}, {0, 2, 0}, {1200, 2, 500}};
  for (const auto& c : cases)
    EXPECT_EQ(c.perColumn, ListRowsPerColumn(c.rows, c.across)) << c.rows << " over " << c.across;
}

TEST_F(ListPrintingTest, SevenRowsOverTwoBlocksPrintFourThenThree) {
  MakeStyle(1, {1, 86}, 2);
  StartReport("Blocks");
  BeginStyleReportDefault(1, 0, 1);
  ListReport().RowCount = 7;
  PrintStyleRowSection(1, 7, 1, 0, true);
  std::map<int, int> perBlock;
  float firstY = -1, fifthY = -2;
  int n = 0;
  for (const TRecItem& item : RecordedItems()) {
    if (!IsName(item.Text)) continue;
    ++n;
    ++perBlock[static_cast<int>(item.X * 100)];
    if (n == 1) firstY = item.Y;
    if (n == 5) fifthY = item.Y;
  }
  ASSERT_EQ(2u, perBlock.size());
  EXPECT_EQ(4, perBlock.begin()->second);
  EXPECT_EQ(3, perBlock.rbegin()->second);
  EXPECT_EQ(firstY, fifthY) << "the second block starts at the top of the first";
}

TEST_F(ListPrintingTest, LabelsFillTheirColumnsAtTheFormsStepsThenTheNextSheet) {
  MakeStyle(120, {1}, 2);
  PrintEngine().PrnDefaults();
  // Two across, two down: four a sheet, each column from 0.5 inch, 1.5 inches apart.
  PrintStyledListReport(true, true, 1, 7, 120, "Mailing Labels", 2, 0.5f, 1.5f, 0.25f, 4.0f, false,
                        false);
  const TRecordedReport& rec = PrintEngine().Recording;
  std::vector<std::string> placed;
  const std::vector<TRecItem> items = RecordedItems();
  for (int page = 1; page <= 2; ++page)
    for (int i = rec.PageFirst(page); i < rec.PageEnd(page); ++i) {
      const TRecItem& item = items[static_cast<std::size_t>(i)];
      if (IsBlank(item.Text)) continue;
      EXPECT_TRUE(IsName(item.Text)) << "a sheet of labels has no header or footer: " << item.Text;
      placed.push_back(fmt::format("{} {:.2f} {:.2f} {}", page, item.X, item.Y, item.Text));
    }
  const std::vector<std::string> expected = {"1 0.25 0.50 Al Adams",  "1 0.25 2.00 Bo Baker",
                                             "1 4.25 0.50 Cy Carter", "1 4.25 2.00 Dot Davis",
                                             "2 0.25 0.50 Ed Evans",  "2 0.25 2.00 Ann Adler",
                                             "2 4.25 0.50 Yul Young"};
  EXPECT_EQ(expected, placed);
}

TEST_F(ListPrintingTest, EveryExportKindWritesItsReviewedFile) {
  MakeStyle(1, {83, 1, 86, 6});
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    const auto path = folder.Path() / ("export" + std::to_string(kind) + ".txt");
    ASSERT_TRUE(ExportListReportToText(1, 8, 1, true, path, kind)) << kind;
    test::ExpectMatchesGolden(ReadAll(path),
                              "reports/list_export_kind" + std::to_string(kind) + ".txt");
  }
  ExpectNoMessages();
}

TEST_F(ListPrintingTest, CommaSeparatedLinesStartWithTheFirstFieldEvenWhenItIsEmpty) {
  MakeStyle(1, {63, 1});  // the e-mail address, empty for every bowler, then the name
  const auto path = folder.Path() / "names.txt";
  ASSERT_TRUE(ExportListReportToText(1, 1, 1, false, path, 2));
  EXPECT_EQ(",Al Adams\r\n", ReadAll(path));
}

TEST_F(ListPrintingTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  MakeStyle(1, {1});
  const auto path = folder.Path() / "list.txt";
  { std::ofstream(path) << "kept"; }
  const std::string question =
      "The file \"" + path.string() + "\" exists\r\nDo you wish to over-write it?";

  messages.Answer(kResultNo);
  EXPECT_FALSE(ExportListAndAnnounce(1, 8, 1, true, path, 2));
  EXPECT_EQ("kept", ReadAll(path));
  ExpectMessages({question});

  messages.Answer(kResultYes);
  EXPECT_TRUE(ExportListAndAnnounce(1, 8, 1, true, path, 2));
  EXPECT_EQ(0u, ReadAll(path).find("Al Adams\r\n"));
  ExpectMessages({question, "Export file " + path.string() + " successfully made."});
}

TEST_F(ListPrintingTest, AFileThatCannotBeWrittenIsReportedAndNotAnnounced) {
  MakeStyle(1, {1});
  const auto path = folder.Path() / "no such folder" / "list.txt";
  EXPECT_FALSE(ExportListAndAnnounce(1, 8, 1, true, path, 1));
  ExpectMessages({"The export file could not be written:\r\n" + path.string()});
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ListPrintingTest, SectionTitlesNameTheSelectedClassesAndTheDivision) {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::NumSexClasses, std::uint8_t{3});
  r.Set(rules::BowlerDivisionNames[1], "Seniors");
  const struct {
    std::array<bool, 5> sexes;
    int division;
    std::string title;
  } cases[] = {
      {{false, true, false, false, false}, 0, "Men"},
      {{false, true, true, false, false}, 0, "Men and Women"},
      {{true, true, true, true, false}, 0, "Men, Women, Boys and Sex-Not-Indicated"},
      {{false, true, true, true, true}, 0, ""},
      {{false, false, true, false, false}, 2, "Women   Division 2: Seniors"},
  };
  for (const auto& c : cases) {
    ListReport().SectionSexes = c.sexes;
    ListReport().SectionDivision = c.division;
    EXPECT_EQ(c.title, ListSectionTitle(1)) << c.title;
  }
  r.Set(rules::NumSexClasses, std::uint8_t{1});
  ListReport().SectionSexes = {false, true, false, false, false};
  ListReport().SectionDivision = 0;
  EXPECT_EQ("", ListSectionTitle(1)) << "a league of one class names none";
}

}  // namespace
}  // namespace nrx
