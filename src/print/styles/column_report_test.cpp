#include "print/styles/column_report.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "print/styles/report_style.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

class ColumnReportTest : public test::PrintEngineTest {
 protected:
  static const TStyleRec& Heading(int n) {
    return engine().HeadingLayout.Columns[static_cast<std::size_t>(n)];
  }
  static const TStyleRec& Data(int n) {
    return engine().DataLayout.Columns[static_cast<std::size_t>(n)];
  }

  // A table of one narrow column repeated over `sets` sets.
  void OneColumnTable(int sets) {
    TabDefineColumn(1, "", "Row", 0, 0.8f, "Arial", 10, kBlack, 0, kAlignLeft);
    TabLayoutColumns(sets, 0.5f);
    TabSetBodyFont("Arial", 10, kBlack, 0, kAlignLeft, kAlignLeft, kAlignLeft, 0.5f, 1.0f);
  }

  struct Placed {
    int page;
    int set;
  };
  // Where each row "rN" was printed: its page and its set (by its X).
  static std::map<int, Placed> RowPlaces() {
    std::map<int, Placed> places;
    const TRecordedReport& r = engine().Recording;
    const auto& offsets = engine().DataLayout.SetOffsets;
    for (int page = 1; page < kMaxRecordedPages && r.PageFirst(page) < r.PageEnd(page); ++page) {
      TRecordFields reader;
      for (std::int32_t i = r.PageFirst(page); i < r.PageEnd(page); ++i) {
        TRecItem item;
        DecodeRecItem(r.Items[static_cast<std::size_t>(i)], reader, item);
        if (item.Text.size() < 2 || item.Text[0] != 'r') continue;
        int set = 1;
        for (int k = 1; k < 10; ++k)
          if (offsets[static_cast<std::size_t>(k)] > 0 &&
              item.X >= offsets[static_cast<std::size_t>(k)] - 0.01f)
            set = k + 1;
        places[std::stoi(item.Text.substr(1))] = {page, set};
      }
    }
    return places;
  }
  // Rows per (page, set), in page and set order.
  static std::vector<int> Counts(const std::map<int, Placed>& places) {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& [row, p] : places) ++counts[{p.page, p.set}];
    std::vector<int> out;
    for (const auto& [key, n] : counts) out.push_back(n);
    return out;
  }
  void FeedRows(int rows) {
    for (int n = 1; n <= rows; ++n) {
      // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      TabAddRowText(1, "r" + std::to_string(n));
      NRX_GCC12_STRING_COPY_END;
      TabNextRow(0);
    }
  }
};

TEST_F(ColumnReportTest, AColumnPlacedAfterThePreviousStartsAGapAfterIt) {
  StartRecording();
  TabDefinePlainColumn(1, "", "One", 0, 0.8f);
  TabDefinePlainColumn(2, "", "Two", -1, 0.8f);
  EXPECT_FLOAT_EQ(0.86f, Heading(2).Get(style::X));
  EXPECT_EQ(2, engine().HeadingLayout.ColumnCount);
  EXPECT_EQ("One\tTwo\t", engine().HeadingLines[1]);
  EXPECT_EQ(1, engine().HeadingLinesInUse);
}

TEST_F(ColumnReportTest, SetsAndGapsAreClamped) {
  struct Case {
    int columns, sets;
    float gap;
    int expectSets;
  } cases[] = {{8, 10, 0.1f, 7}, {2, 11, 0.1f, 1}, {2, 0, 0.1f, 1}, {1, 3, 0.2f, 3}};
  StartRecording();
  for (const Case& c : cases) {
    for (int i = 1; i <= c.columns; ++i) TabDefinePlainColumn(i, "", "C", -1, 0.05f);
    TabLayoutColumns(c.sets, c.gap);
    EXPECT_EQ(c.expectSets, engine().HeadingLayout.SetCount) << c.columns << "x" << c.sets;
    EXPECT_EQ(c.columns * c.expectSets, engine().HeadingLayout.ColumnCount);
  }
}

TEST_F(ColumnReportTest, GapsPlaceTheSets) {
  StartRecording();
  const auto& h = engine().HeadingLayout;
  // Too wide a gap becomes a quarter inch: the sets stay centred.
  TabDefinePlainColumn(1, "", "A", 0.5f, 1.0f);
  TabLayoutColumns(2, 1.5f);
  const float setWidth = static_cast<float>(h.SetWidth);
  EXPECT_NEAR(setWidth + 0.25f, h.SetOffsets[1] - h.SetOffsets[0], 1e-5);
  EXPECT_NEAR((8.0f - 2 * setWidth - 0.25f) / 2, h.SetOffsets[0], 1e-5);
  // Without a gap the sets are spread with equal spaces at both sides and between.
  TabDefinePlainColumn(1, "", "A", 0.5f, 1.0f);
  TabLayoutColumns(3, -1.0f);
  const float space = (8.0f - 3 * setWidth) / 4;
  EXPECT_NEAR(space, h.SetOffsets[0], 1e-5);
  EXPECT_NEAR(space * 2 + setWidth, h.SetOffsets[1], 1e-5);
  EXPECT_NEAR(space, Heading(1).Get(style::X), 1e-5);
  EXPECT_EQ("A\tA\tA\t", engine().HeadingLines[1]);
}

TEST_F(ColumnReportTest, SetsTooWideShrinkByWholePointsOfTheFirstFont) {
  StartRecording();
  for (int i = 1; i <= 3; ++i) TabDefineColumn(i, "", "C", -1, 1.0f, "Arial", 10, kBlack, 0, 0);
  TabLayoutColumns(3, 0.2f);  // three sets of 3.1 inches on 8 inches
  const auto& h = engine().HeadingLayout;
  const float factor = h.SizeFactor;
  EXPECT_FLOAT_EQ(static_cast<float>(Heading(1).Get(style::Size)) / 10.0f, factor);
  EXPECT_LT(factor, 1.0f);
  EXPECT_NEAR(1.0f * factor, Heading(1).Get(style::Width), 1e-5);
  // Data columns laid out by that factor print one point above the scaled size.
  for (int i = 1; i <= 3; ++i)
    TabDefineSubColumn(i, 1, 1, 0, -1, 1.0f, "Arial", 10, kBlack, 0, 0, kAlignLeft);
  TabLayoutSubColumns(3, 0.2f);
  EXPECT_EQ(Heading(1).Get(style::Size) + 1, Data(1).Get(style::Size));
  EXPECT_EQ(9, engine().DataLayout.ColumnCount);
}

TEST_F(ColumnReportTest, DataColumnsAtFullSizePrintOnePointLarger) {
  StartRecording();
  TabDefinePlainColumn(1, "", "A", 0, 1.0f);
  TabLayoutColumns(1, 0);
  TabDefineSubColumn(1, 1, 1, 22, 0, 1.0f, "Arial", 10, kBlack, 0, 0, kAlignLeft);
  TabDefineSubColumn(2, 2, 1, 27, 0, 1.0f, "Arial", 10, kBlack, 0, 0, kAlignLeft);
  TabLayoutSubColumns(1, 0);
  EXPECT_EQ(11, Data(1).Get(style::Size));
  EXPECT_EQ(2, engine().DataLayout.LinesPerRow);
  EXPECT_EQ(2, Data(2).Get(style::LineKey));
}

TEST_F(ColumnReportTest, RowTextsGoToLinesOneToSixOnly) {
  StartRecording();
  for (int line : {0, 7, -1}) TabAddRowText(line, "x");
  for (const std::string& l : engine().SubHeadingLines) EXPECT_EQ("", l);
  TabAddRowText(3, "a");
  TabSetTitleLine(3, "b");
  EXPECT_EQ("a\tb\t", engine().SubHeadingLines[2]);
  EXPECT_EQ(3, engine().DataLayout.LinesPerRow);
  TabAddRowText(1, std::string(140, 'z'));
  EXPECT_EQ(132u, engine().SubHeadingLines[0].size());
}

TEST_F(ColumnReportTest, RowsFlowDownTheSets) {
  struct Case {
    int rows;
    std::vector<int> counts;
  } cases[] = {{7, {3, 3, 1}}, {4, {2, 2}}, {3, {1, 1, 1}}};
  for (const Case& c : cases) {
    StartRecording();
    OneColumnTable(3);
    TabBeginReport(c.rows, 0);
    FeedRows(c.rows);
    EXPECT_EQ(c.counts, Counts(RowPlaces())) << c.rows << " rows";
    engine().PrnEndReport();
  }
}

TEST_F(ColumnReportTest, RowsLeftAfterAPageBreakAreBalancedAgain) {
  // Room for four rows a set: 16 rows fill page 1 with 12 and leave 4 (3 + 1), 19
  // leave 7 (4 + 3, so the last set does not get a single row).
  struct Case {
    int rows, sets;
    std::vector<int> counts;
  } cases[] = {{16, 3, {4, 4, 4, 3, 1}}, {19, 3, {4, 4, 4, 4, 3}}, {11, 2, {4, 4, 3}}};
  for (const Case& c : cases) {
    StartRecording();
    OneColumnTable(c.sets);
    TabBeginReport(-1, 0);
    const float rh = engine().DataLayout.RowHeight;
    engine().BottomLimit = engine().TopIn + 5.0f * rh;
    TColumnLayout& d = engine().DataLayout;
    d.RowTotal = d.RowsLeft = static_cast<std::int16_t>(c.rows);
    d.RowsPerSet = 0;  // the first page fills its sets to the bottom
    FeedRows(c.rows);
    EXPECT_EQ(c.counts, Counts(RowPlaces())) << c.rows << " rows over " << c.sets;
    engine().PrnEndReport();
  }
}

TEST_F(ColumnReportTest, AcrossFirstPutsEntriesSideBySide) {
  StartRecording();
  OneColumnTable(3);
  TabBeginReport(5, 1);
  FeedRows(5);
  const auto places = RowPlaces();
  EXPECT_EQ(1, places.at(1).set);
  EXPECT_EQ(2, places.at(2).set);
  EXPECT_EQ(3, places.at(3).set);
  EXPECT_EQ(1, places.at(4).set);
  const auto& r = engine().Recording;
  TRecordFields reader;
  std::map<std::string, float> y;
  for (const std::string& line : r.Items) {
    TRecItem item;
    DecodeRecItem(line, reader, item);
    y[item.Text] = item.Y;
  }
  EXPECT_FLOAT_EQ(y["r1"], y["r3"]);
  EXPECT_GT(y["r4"], y["r1"]);
}

TEST_F(ColumnReportTest, EndingATableGoesBelowItsDeepestSet) {
  StartRecording();
  OneColumnTable(3);
  TabBeginReport(7, 0);
  FeedRows(7);
  const float deepest = engine().DataLayout.DeepestY;
  TabEndTable();
  EXPECT_GT(engine().CurYIn, deepest);
  // Set 1 reached three rows down, set 3 only one: the position is below set 1.
  EXPECT_NEAR(engine().TopIn + 3 * engine().DataLayout.RowHeight, deepest, 0.05);
}

TEST_F(ColumnReportTest, ATableStartsOnANewPageOnlyWhenItsFirstRowsDoNotFit) {
  struct Case {
    int rows;
    bool newPage;
  } cases[] = {{3, true}, {10, false}};
  for (const Case& c : cases) {
    StartRecording();
    OneColumnTable(1);
    const float rh = engine().DataLayout.RowHeight;
    // Room for two rows below the position.
    engine().BottomLimit = engine().CurYIn + 3.6f * rh;
    const int pageBefore = engine().PageNo;
    TabBeginReport(c.rows, 0);
    EXPECT_EQ(c.newPage, engine().PageNo != pageBefore) << c.rows;
    engine().PrnEndReport();
  }
}

TEST_F(ColumnReportTest, FittingAStyleCentresNarrowLinesAtTenCharactersAnInch) {
  StartRecording();
  TColumnLayout& h = engine().HeadingLayout;
  TColumnLayout& d = engine().DataLayout;
  auto load = [&](int size) {
    InitColumnLayout(h, Style(0, 0, 0));
    InitColumnLayout(d, Style(0, 0, 0));
    for (TColumnLayout* l : {&h, &d}) {
      TStyleRec& c = l->Columns[1];
      c.Set(style::X, 0.0f);
      c.Set(style::Width, 10.0f);
      c.Set(style::Size, static_cast<std::int16_t>(size));
      c.Set(style::SetKey, std::uint8_t{1});
      c.Set(style::LineKey, std::uint8_t{1});
      l->ColumnCount = 1;
    }
  };
  load(10);
  StyleFitValues() = TStyleFitValues{60, 1, 1, false};
  EXPECT_EQ(1, TabFitStyleColumns(report_style::kNarrow, 0, -1.0, 0));
  EXPECT_NEAR(1.0f, Heading(1).Get(style::X), 1e-4);  // (8 - 60 / 10) / 2
  EXPECT_NEAR(1.0f, Heading(1).Get(style::Width), 1e-4);
  EXPECT_NEAR(1.0f, Data(1).Get(style::X), 1e-4);
  // A line far too wide for the page shrinks the fonts, never below 6 points.
  load(10);
  StyleFitValues() = TStyleFitValues{2000, 1, 1, false};
  TabFitStyleColumns(0, 0, -1.0, 0);
  EXPECT_EQ(6, Heading(1).Get(style::Size));
  EXPECT_EQ(6, Data(1).Get(style::Size));
  // Large print adds a point to the headings and two to the data, twice with the
  // style's own large options.
  load(10);
  StyleFitValues() = TStyleFitValues{60, 1, 1, false};
  TabFitStyleColumns(report_style::kHeadingsLarge | report_style::kDataLarge, 1, -1.0, 0);
  EXPECT_EQ(12, Heading(1).Get(style::Size));
  EXPECT_EQ(14, Data(1).Get(style::Size));
}

}  // namespace
}  // namespace nrx
