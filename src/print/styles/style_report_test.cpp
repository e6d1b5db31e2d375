#include "print/styles/style_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "print/styles/column_report.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

namespace nrx {
namespace {

class StyleReportTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    ReportStyles() = TReportStyles{};
    ReportStyles().Loaded = true;
    StyleReport() = TStyleReport{};
    StartRecording();
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    PrintEngineTest::TearDown();
  }
  static TReportStyle& Style(int n) {
    return ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
  }
  static void MakeStyle(int n, std::initializer_list<int> items, int across = 1) {
    TReportStyle& s = Style(n);
    s = TReportStyle{};
    std::size_t i = 0;
    for (int item : items) s.Set(report_style::Items[i++], static_cast<std::uint8_t>(item));
    s.Set(report_style::Across, static_cast<std::int16_t>(across));
  }
  static std::vector<int> Codes() {
    std::vector<int> codes;
    for (const TStyleColumn& c : StyleReport().Columns) codes.push_back(c.Code);
    return codes;
  }
  static float StartOf(int code) {
    for (const TStyleColumn& c : StyleReport().Columns)
      if (c.Code == code) return c.Start;
    return -1;
  }
};

TEST_F(StyleReportTest, BlocksAcrossStartAtTheRoundedWidthOfTheFirst) {
  MakeStyle(7, {30}, 3);  // one 30-character address column
  BeginStyleReportDefault(7, 0, 1);
  EXPECT_EQ(0, StartOf(251));
  EXPECT_EQ(32, StartOf(252));
  EXPECT_EQ(64, StartOf(253));
  EXPECT_EQ((std::vector<int>{251, 26, 252, 26, 253, 26}), Codes());
  // Each block prints only its own columns.
  StyleReport().RowBowlers[0] = 1;
  PrintStyleRow(1, 2, 0);
  EXPECT_EQ("\t", StyleReport().Lines[0]);
}

TEST_F(StyleReportTest, PitchAndMarginFollowTheWidestLine) {
  struct Case {
    std::initializer_list<int> items;
    int width, pitch, margin;
  } cases[] = {
      {{30}, 30, 10, 25},          // 40 - 15
      {{29, 30, 41}, 81, 12, 7},   // 48 - 41
      {{29, 31, 1}, 99, 15, 14},   // 64 - 50
      {{29, 30, 63}, 110, 15, 9},  // 64 - 55
  };
  for (const Case& c : cases) {
    MakeStyle(3, c.items);
    BeginStyleReportDefault(3, 0, 1);
    EXPECT_EQ(c.width, Style(3).Get(report_style::LineWidth)) << c.width;
    EXPECT_EQ(c.pitch, Style(3).Get(report_style::Pitch)) << c.width;
    EXPECT_EQ(c.margin, Style(3).Get(report_style::LeftMargin)) << c.width;
    EXPECT_EQ(1, Style(3).Get(report_style::Fitted));
  }
}

TEST_F(StyleReportTest, FieldsEndingPastTheLineAreLeftOut) {
  // 50 + 30 + 30 + 21 = 131; the handicap (4) would end at 135, the space at 132.
  MakeStyle(2, {29, 30, 63, 1, 5, 41, 58});
  BeginStyleReportDefault(2, 0, 1);
  EXPECT_EQ((std::vector<int>{85, 26, 102, 22, 92}), Codes());
}

TEST_F(StyleReportTest, ScratchLeaguesDropHandicapItems) {
  MakeStyle(4, {1, 9, 17});
  BeginStyleReportDefault(4, 0, 0);
  EXPECT_EQ((std::vector<int>{22, 31}), Codes());
  // With the handicap-average option item 5 stays, in red, and item 21 keeps its
  // handicap column.
  MakeStyle(4, {1, 5});
  StyleReport().HandicapAverageOption = true;
  BeginStyleReportDefault(4, 0, 0);
  EXPECT_EQ((std::vector<int>{22, 44}), Codes());
  EXPECT_EQ(kRed, engine().DataLayout.Columns[2].Get(style::Color));
  EXPECT_EQ(kRed, engine().HeadingLayout.Columns[2].Get(style::Color));
}

TEST_F(StyleReportTest, AnUnsetStyleAndAStrayAcrossCountPrintOneNameColumn) {
  for (int across : {0, 7}) {
    MakeStyle(9, {}, across);
    BeginStyleReportDefault(9, 0, 1);
    EXPECT_EQ((std::vector<int>{22}), Codes()) << across;
    EXPECT_EQ(1, Style(9).Get(report_style::Across));
    EXPECT_EQ("Name\t", engine().HeadingLines[1]);
  }
}

TEST_F(StyleReportTest, ANewLineItemStartsTheRowsNextLine) {
  MakeStyle(5, {1, 32, 30});
  BeginStyleReportDefault(5, 0, 1);
  EXPECT_EQ(2, StyleReport().LinesPerRow);
  EXPECT_EQ(1, StartOf(26));
  PrintStyleRow(1, 1, 1);
  EXPECT_EQ("Pat Sample\t", StyleReport().Lines[0]);
  EXPECT_EQ("12 Main St\t", StyleReport().Lines[1]);
  // A style of only the new line prints an empty row.
  MakeStyle(5, {32});
  BeginStyleReportDefault(5, 0, 1);
  PrintStyleRow(1, 1, 0);
  EXPECT_EQ("", StyleReport().Lines[0]);
  EXPECT_EQ("", StyleReport().Lines[1]);
}

TEST_F(StyleReportTest, SampleModeShowsCodesWhileTheCodeDisplayIsOn) {
  MakeStyle(6, {1, 6, 15});
  BeginStyleReportDefault(6, 0, 1);
  StyleReport().CodeDisplay = true;
  PrintStyleBlockDefault();
  EXPECT_EQ("[22]\t[30]\t[31]\t[43]\t[75]\t", StyleReport().Lines[0]);
  StyleReport().CodeDisplay = false;
  PrintStyleBlockDefault();
  EXPECT_EQ("Pat Sample\t4512\t27\t62.50\t=\t", StyleReport().Lines[0]);
}

TEST_F(StyleReportTest, RepeatedItemsStepThroughTheGames) {
  MakeStyle(8, {93});
  StyleReport().GamesPerWeek = 3;
  BeginStyleReportDefault(8, 0, 1);
  EXPECT_EQ((std::vector<int>{161, 162, 162}), Codes());
}

class FakeFields : public IStyleFieldSource {
 public:
  std::optional<std::string> FieldText(int code, int) override {
    ++asked[code];
    if (code == 24) {
      StyleReport().SecondLineWanted = !StyleReport().SecondLinePass;
      StyleReport().SecondLineCode = 24;
      return std::string(StyleReport().SecondLinePass ? "5678 wibc" : "1234 abc");
    }
    if (code == 125) return std::nullopt;
    return "v" + std::to_string(code);
  }
  bool LoadListRow() override { return true; }
  std::map<int, int> asked;
};

TEST_F(StyleReportTest, FieldTextsWithoutATextOfTheirOwnShowTheirCode) {
  EXPECT_EQ("[163]", StyleFieldText(163, 1));
  EXPECT_EQ("", StyleFieldText(22, 1));  // no league reader installed
  FakeFields fields;
  SetStyleFieldSource(&fields);
  EXPECT_EQ("[125]", StyleFieldText(125, 1));
  EXPECT_EQ("v22", StyleFieldText(22, 1));
  EXPECT_EQ(0, fields.asked[163] + StyleFieldText(199, 1).empty());
  EXPECT_EQ((std::array<int, 5>{199, 22, 125, 22, 163}), StyleReport().RecentCodes);
}

// The second line of a row prints under its first, in the same columns, and the two are
// one row of the table: rows that fit stay on their page.
TEST_F(StyleReportTest, ASecondAssociationNumberPrintsASecondLine) {
  FakeFields fields;
  SetStyleFieldSource(&fields);
  MakeStyle(1, {1, 34, 83});
  BeginStyleReportDefault(1, 0, 1);
  constexpr int kRows = 3;
  TabBeginReport(kRows, 0);
  for (int row = 1; row <= kRows; ++row) {
    StyleReport().RowBowlers[static_cast<std::size_t>(row - 1)] = 3;
    PrintStyleRow(row, 1, 0);
    PrintStyleLines(1);
  }
  std::vector<TRecItem> first, second;
  std::vector<std::string> texts;
  float lastY = 0;
  for (const TRecItem& item : test::DecodedItems()) {
    texts.push_back(item.Text);
    if (item.Text == "1234 abc") first.push_back(item);
    if (item.Text == "5678 wibc") second.push_back(item);
    EXPECT_GE(item.Y, lastY) << item.Text << ": every row on the first page";
    lastY = item.Y;
  }
  ASSERT_EQ(static_cast<std::size_t>(kRows), first.size());
  ASSERT_EQ(static_cast<std::size_t>(kRows), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_FLOAT_EQ(first[i].X, second[i].X);
    EXPECT_GT(second[i].Y, first[i].Y);
    if (i > 0) {
      EXPECT_GT(first[i].Y, second[i - 1].Y);
    }
  }
  EXPECT_EQ(2 * kRows, std::count(texts.begin(), texts.end(), "...")) << "name and ID";
}

TEST_F(StyleReportTest, TheAverageChangeIsBlueFromZeroUpAndRedBelow) {
  struct Change : FakeFields {
    std::string value;
    std::optional<std::string> FieldText(int code, int) override {
      return code == 52 ? value : std::string();
    }
  } change;
  SetStyleFieldSource(&change);
  MakeStyle(1, {18});
  BeginStyleReportDefault(1, 0, 1);
  int column = 0;
  for (const TStyleColumn& c : StyleReport().Columns)
    if (c.Code == 52) column = c.LayoutColumn;
  ASSERT_GT(column, 0);
  struct Case {
    const char* value;
    TColor colour;
  } cases[] = {{"0.00", kBlue}, {"-0.01", kRed}, {"2.15", kBlue}};
  for (const Case& c : cases) {
    change.value = c.value;
    PrintStyleRow(1, 1, 0);
    EXPECT_EQ(c.colour,
              engine().DataLayout.Columns[static_cast<std::size_t>(column)].Get(style::Color))
        << c.value;
  }
}

// A bowler with a pre-bowl or make-up entry gets a row of its own under the bowler's
// row: only the name, average and handicap average fields print there, centred, navy
// and a point smaller, the name's long note from the name column's left edge over the
// blank cells; the columns of the other rows keep their look.
TEST_F(StyleReportTest, APreBowlRowFollowsItsBowlersRowInItsOwnLook) {
  class Entries : public FakeFields {
   public:
    std::optional<std::string> FieldText(int code, int row) override {
      if (!StyleReport().PreBowlDisplay) return FakeFields::FieldText(code, row);
      return code == 22 ? "a long note where the name goes" : "p" + std::to_string(code);
    }
    bool RowHasPreBowlEntry(int row) override { return row == 1; }
  } fields;
  SetStyleFieldSource(&fields);
  MakeStyle(1, {1, 16, 22, 86});  // name 22, pins 30, average 32, handicap average 33
  BeginStyleReportDefault(1, 0, 1);
  StyleReport().RowBowlers[0] = 5;
  StyleReport().RowBowlers[1] = 6;
  const TColumnLayout before = engine().DataLayout;
  TabBeginReport(2, 0);
  for (int row = 1; row <= 2; ++row) {
    PrintStyleRow(row, 1, 0);
    PrintStyleLines(1);
  }
  std::vector<std::string> texts;
  std::map<std::string, TRecItem> item;
  for (const TRecItem& i : test::DecodedItems())
    if (i.Text.starts_with("v") || i.Text.starts_with("p") || i.Text.starts_with("a long")) {
      texts.push_back(i.Text);
      item[texts.size() > 4 && texts.size() <= 7 ? "pre " + i.Text : i.Text] = i;
    }
  EXPECT_EQ((std::vector<std::string>{"v22", "v30", "v32", "v33", "a long note where the name goes",
                                      "p32", "p33", "v22", "v30", "v32", "v33"}),
            texts);
  const auto column = [&](int code) -> const TStyleRec& {
    for (int n = 1; n <= before.ColumnCount; ++n)
      if (before.Columns[static_cast<std::size_t>(n)].Get(style::Code) == code)
        return before.Columns[static_cast<std::size_t>(n)];
    return before.Columns[0];
  };
  const int size = column(22).Get(style::Size);
  for (const char* t : {"pre a long note where the name goes", "pre p32", "pre p33"}) {
    EXPECT_EQ(RGB(0, 0, 128), item[t].Color) << t;
    EXPECT_EQ(size - 1, item[t].Size) << t;
  }
  EXPECT_EQ("CN", item["pre p32"].AlignRule);
  EXPECT_EQ("CN", item["pre p33"].AlignRule);
  const TRecItem& note = item["pre a long note where the name goes"];
  EXPECT_EQ("LN", note.AlignRule);
  EXPECT_NEAR(column(22).Get(style::X), note.X, 0.001);  // kept to three decimals
  EXPECT_GT(note.Width, column(22).Get(style::Width)) << "runs on over the pins cell";
  EXPECT_LE(note.X + note.Width, column(32).Get(style::X) + 0.001) << "stops before the average";
  for (int n = 1; n <= before.ColumnCount; ++n) {
    const TStyleRec& was = before.Columns[static_cast<std::size_t>(n)];
    const TStyleRec& now = engine().DataLayout.Columns[static_cast<std::size_t>(n)];
    EXPECT_EQ(was.Get(style::Size), now.Get(style::Size)) << n;
    EXPECT_EQ(was.Get(style::Align), now.Get(style::Align)) << n;
    EXPECT_EQ(was.Get(style::Color), now.Get(style::Color)) << n;
  }
  EXPECT_NE(RGB(0, 0, 128), item["v32"].Color);
  // Exports get no pre-bowl row.
  StyleReport().ExportKind = 1;
  EXPECT_FALSE(PreBowlRowFollows(1));
  StyleReport().ExportKind = 0;
  EXPECT_TRUE(PreBowlRowFollows(1));
  EXPECT_FALSE(PreBowlRowFollows(2));
  // Nor does a style without its fields: the row would be blank.
  MakeStyle(2, {16, 17});
  BeginStyleReportDefault(2, 0, 1);
  EXPECT_FALSE(PreBowlRowFollows(1));
}

TEST_F(StyleReportTest, ExportsQuoteAndFitTheirFields) {
  struct Case {
    int kind;
    std::string expected;
  } cases[] = {{1, "\"Smith, \"\"Pat\"\"\",\"175.25\""},
               {2, "\"Smith, \"\"Pat\"\"\",175.25"},
               {3, "Smith, \"Pat\"          175.25"}};
  class Names : public FakeFields {
   public:
    std::optional<std::string> FieldText(int code, int) override {
      return std::string(code == 22 ? "Smith, \"Pat\"" : "175.25");
    }
  } names;
  SetStyleFieldSource(&names);
  MakeStyle(1, {1, 22});
  for (const Case& c : cases) {
    StyleReport().ExportKind = c.kind;
    BeginStyleReportDefault(1, 0, 1);
    PrintStyleRow(1, 1, 0);
    EXPECT_EQ(c.expected, StyleReport().ExportLines[0]) << c.kind;
  }
}

TEST_F(StyleReportTest, SideBySideListsAreEachHeadedByTheirOwnOrder) {
  // The non-blank cells of a heading line, in order.
  auto cells = [](const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      if (line.find_first_not_of(' ', from) < tab) out.push_back(line.substr(from, tab - from));
    return out;
  };
  const std::vector<std::string> four = {"Scratch Game", "Scratch Series", "Handicap Game",
                                         "Handicap Series"};
  struct Case {
    std::initializer_list<int> items;
    std::array<int, 4> lists;
    int orderKind;
    std::size_t line;  // the heading line that holds the order names
    std::vector<std::string> names;
  } cases[] = {
      {{148, 151, 148, 151, 148, 151, 148}, {1, 3, 2, 4}, 1, 1, four},  // bowler highs
      {{147, 151, 147, 151, 147, 151, 147}, {1, 3, 2, 4}, 0, 0, four},  // team highs
      // Lists without an order of their own keep the report's.
      {{148, 151, 148}, {0, 0, 0, 0}, 9, 1, {"Points", "Points"}},
      // One list placed across: its rows name the lists, so the report's order heads it.
      {{141, 144, 152, 144}, {1, 3, 2, 4}, 0, 1, {"Award"}},
  };
  for (const Case& c : cases) {
    MakeStyle(9, c.items);
    StyleReport().ListOrderKinds = c.lists;
    StyleReport().OrderKind = c.orderKind;
    BeginStyleReportDefault(9, 0, 1);
    EXPECT_EQ(c.names, cells(engine().HeadingLines[c.line])) << c.items.size() << " items";
  }
}

TEST_F(StyleReportTest, NameColumnsAreLeftAligned) {
  // Bowler, short, officer-marked, list and award names.
  for (int item : {1, 3, 4, 19, 45}) {
    MakeStyle(2, {item});
    BeginStyleReportDefault(2, 0, 1);
    ASSERT_GE(engine().DataLayout.ColumnCount, 1) << item;
    EXPECT_EQ(kAlignLeft, engine().DataLayout.Columns[1].Get(style::Align)) << "item " << item;
  }
}

TEST_F(StyleReportTest, OrderNamesAndHalfPoints) {
  EXPECT_EQ("Handicap Series", OrderName(8));
  EXPECT_EQ("Pins over Game", OrderName(13));
  EXPECT_EQ("keep", OrderName(15, "keep"));
  int v = 1250;
  EXPECT_EQ("\xBD", HalfPointMark(v));
  EXPECT_EQ(0, v);
  v = 1200;
  EXPECT_EQ("", HalfPointMark(v));
  EXPECT_EQ(0.0, SafeRatio(3, 0));
}

}  // namespace
}  // namespace nrx
