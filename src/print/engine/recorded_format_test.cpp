#include "print/engine/recorded_format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/golden_file.h"
#include "support/print_engine_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::PrintEngineTest;

TEST(RecordedNumbers, FloatsHaveOneToThreeDecimalsAndAPoint) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{2, "2.0"},       {0.1234, "0.123"}, {1.5, "1.5"},      {-1, "-1.0"},
               {-0.0001, "0.0"}, {10.1, "10.1"},    {1234.5, "1234.5"}};
  for (const Case& c : cases) EXPECT_EQ(FormatRecFloat(c.value), c.text) << c.value;
}

TEST(RecordedNumbers, EitherSeparatorIsRead) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  } cases[] = {{"1.5", true, 1.5f},
               {"1,5", true, 1.5f},
               {" 2.25 ", true, 2.25f},
               {"1,234.5", true, 1234.5f},
               {"1.234,5", true, 1234.5f},
               {"", false, 0},
               {"x", false, 0},
               {"-0,75", true, -0.75f}};
  for (const Case& c : cases) {
    float v = 0;
    EXPECT_EQ(ParseRecFloat(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_FLOAT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(RecordedLines, RepeatedFieldsAreLeftEmptyAndReadBack) {
  TRecordFields writer;
  TRecItem a;
  a.FontName = "Arial";
  a.Size = 10;
  a.X = 1;
  a.Y = 2;
  a.EffectColor2 = -1;
  a.EffectColor3 = -1;
  a.Text = "first";
  TRecItem b = a;
  b.X = 1.5f;
  b.Text = "second";
  EXPECT_EQ(EncodeRecItem(a, writer),
            "LN\tArial\t0\t10\t0\t1.0\t2.0\t0.0\t0.0\t0\t0.0\t-1\t-1\t0\tfirst\t0\t");
  EXPECT_EQ(EncodeRecItem(b, writer), "\t\t\t\t\t1.5\t\t\t\t\t\t\t\t\tsecond\t\t");
  TRecordFields reader;
  TRecItem got;
  ASSERT_TRUE(DecodeRecItem(
      "LN\tArial\t0\t10\t0\t1.0\t2.0\t0.0\t0.0\t0\t0.0\t-1\t-1\t0\tfirst\t0\t", reader, got));
  ASSERT_TRUE(DecodeRecItem("\t\t\t\t\t1,5\t\t\t\t\t\t\t\t\tsecond\t\t", reader, got));
  EXPECT_FLOAT_EQ(got.X, 1.5f);
  EXPECT_FLOAT_EQ(got.Y, 2);
  EXPECT_EQ(got.FontName, "Arial");
  EXPECT_EQ(got.Text, "second");
  EXPECT_EQ(got.EffectColor2, -1);
}

TEST(RecordedLines, ALongTextKeepsItsEndAndPageCondition) {
  TRecordFields writer;
  TRecItem a;
  a.Text = "LLPIX" + std::string(250, 'p') + ".png";
  a.PageCondition = 99;
  const std::string line = EncodeRecItem(a, writer);
  TRecordFields reader;
  TRecItem got;
  ASSERT_TRUE(DecodeRecItem(line, reader, got));
  EXPECT_EQ(got.Text, a.Text);
  EXPECT_EQ(got.PageCondition, 99);
}

TEST(RecordedLines, MalformedSizesAreErrorsAndMalformedColoursZero) {
  TRecordFields reader;
  TRecItem got;
  EXPECT_FALSE(
      DecodeRecItem("LN\tArial\t0\tbig\t0\t1.0\t2.0\t0\t0\t0\t0\t0\t0\t0\tx\t0\t", reader, got));
  TRecordFields again;
  EXPECT_TRUE(
      DecodeRecItem("LN\tArial\tred\t10\t0\t1.0\t2.0\t0\t0\t0\t0\t0\t0\t0\tx\t0\t", again, got));
  EXPECT_EQ(got.Color, 0);
  TRecordFields shortLine;
  EXPECT_TRUE(DecodeRecItem("CY\tTimes", shortLine, got)) << "missing fields keep their values";
  EXPECT_EQ(got.FontName, "Times");
  EXPECT_EQ(got.Text, "");
}

TEST(PageNumbers, PlaceholdersReadThePageAndCount) {
  struct Case {
    const char* text;
    int page, total;
    const char* shown;
  } cases[] = {
      {"$page$", 1, 1, " "},
      {"Page ?", 1, 1, " "},
      {"$page$", 2, 3, "Page 2 of 3"},
      {"Printed 12/27/26 Page $$$$$$", 2, 3, "Printed 12/27/26 Page 2 of 3"},
      {"123456789Page $$$$$$", 2, 3, "123456789Page 2 of 3"},
      {"Page $$$$$$", 2, 3, "Page $$$$$$"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplacePageNumber(c.text, c.page, c.total), c.shown) << c.text;
}

class RecordedReport : public PrintEngineTest {
 protected:
  // Three pages: a title and rows on each, a box, a rule and the time-stamp footer.
  void RecordThreePages() {
    StartRecording();
    TPrintEngine& e = engine();
    for (int page = 1; page <= 3; ++page) {
      if (page > 1) e.PrnStartNewPage(true);
      e.PrnText("Standings", Style(0, 0, 8.0f, kAlignCentre));
      e.PrnNewLine();
      for (int row = 1; row <= 2; ++row) {
        e.PrnText("Team " + std::to_string(row), Style(0.5f, 0, 2));
        e.PrnText("12\xBD", Style(3, 0, 1, kAlignRight));
        e.PrnNewLine();
      }
      e.PrnBox(kBlack, kAqua, 0.5f, 0, 3, 0.5f, 2);
      e.PrnLine(true, 0.5f, 0, 7, 3);
    }
    e.SaveToFile = true;
    e.ReportFileName = (folder.Path() / "three.sss").string();
    e.PrnCloseReportPreview(false, 'B');
  }

  std::string SavedFile() {
    std::ifstream in(folder.Path() / "three.sss", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  test::TempFolder folder;
};

TEST_F(RecordedReport, ThreePagesAreSavedWithTheirTrailer) {
  RecordThreePages();
  const std::string file = SavedFile();
  test::ExpectMatchesGolden(file, "print/three_pages.sss");
  // The page lines run from the last page down.
  const std::size_t p3 = file.find("Page\t3\t");
  const std::size_t p2 = file.find("Page\t2\t");
  const std::size_t p1 = file.find("Page\t1\t");
  ASSERT_NE(p1, std::string::npos);
  EXPECT_LT(p3, p2);
  EXPECT_LT(p2, p1);
  EXPECT_LT(p1, file.find("*PageSizeWide"));
}

TEST_F(RecordedReport, EachPageStartsWithEveryField) {
  RecordThreePages();
  TPrintEngine& e = engine();
  const std::string& first = e.Recording.Items[static_cast<std::size_t>(e.Recording.PageFirst(2))];
  EXPECT_EQ(first.substr(0, 9), "CN\tArial\t") << first;
  const std::string& second =
      e.Recording.Items[static_cast<std::size_t>(e.Recording.PageFirst(2) + 1)];
  EXPECT_EQ(second.substr(0, 3), "LN\t") << "the font repeats and is left empty: " << second;
}

TEST_F(RecordedReport, ReadBackGivesTheSamePagesAndItems) {
  RecordThreePages();
  TPrintEngine& e = engine();
  const TRecordedReport recorded = e.Recording;
  e.Recording.Clear();
  e.TotalPages = 1;
  ASSERT_EQ(e.LoadRecordedReport((folder.Path() / "three.sss").string()), 0);
  EXPECT_EQ(e.TotalPages, 3);
  EXPECT_EQ(e.Recording.PageTable, recorded.PageTable);
  EXPECT_EQ(e.Recording.Items, recorded.Items);
}

TEST_F(RecordedReport, PlaybackShowsThePageOfTheCount) {
  RecordThreePages();
  TPrintEngine& e = engine();
  test::FakePaintDevice page(96);
  page.info.PrintableWidth = 816;
  page.info.PrintableHeight = 1056;
  e.PrnRenderPageTo(2, page, 1.0f);
  const std::vector<std::string> texts = page.Calls("text ");
  const bool shown = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("Page 2 of 3\"") != std::string::npos;
  });
  EXPECT_TRUE(shown) << "no \"Page 2 of 3\" among " << texts.size() << " texts";
  EXPECT_EQ(texts.size(), 6u) << "the title, two rows of two and the footer, nothing else";
}

// Played back, a text over 0.8 inch wide is cut to its width only when left-aligned, as
// when it was recorded: a centred or right-aligned heading wider than its column stays.
TEST_F(RecordedReport, PlaybackCutsOnlyLeftAlignedTextsToTheirWidth) {
  TPrintEngine& e = engine();
  const std::string text(40, 'W');  // far wider than the inch it is given
  StartRecording();
  for (const std::uint8_t align : {kAlignLeft, kAlignCentre, kAlignRight}) {
    e.PrnText(text, Style(1, 0, 1, align));
    e.PrnNewLine();
  }
  e.PrnFinishPage(true);
  e.PrnEndReport();
  test::FakePaintDevice page(96);
  page.info.PrintableWidth = 816;
  page.info.PrintableHeight = 1056;
  e.PrnRenderPageTo(1, page, 1.0f);
  std::vector<bool> whole;
  for (const std::string& call : page.Calls("text "))
    if (call.find("\"W") != std::string::npos)
      whole.push_back(call.find("\"" + text + "\"") != std::string::npos);
  EXPECT_EQ((std::vector<bool>{false, true, true}), whole);
}

TEST_F(RecordedReport, DamagedFilesAreRefusedNamingTheLine) {
  RecordThreePages();
  const std::string good = SavedFile();
  struct Case {
    const char* name;
    std::string from, to;
    int line;
  };
  const auto lineOf = [&](std::string_view needle) {
    const std::size_t at = good.find(needle);
    return static_cast<int>(std::count(good.begin(), good.begin() + static_cast<long>(at), '\n')) +
           1;
  };
  const Case cases[] = {
      {"a page beyond the count", "Page\t2\t", "Page\t7\t", lineOf("Page\t2\t")},
      {"items beyond the file", "Page\t3\t16\t23\r\n", "Page\t3\t16\t9999\r\n",
       lineOf("Page\t3\t")},
      {"a page count over the table", "*End of File. Pages=\t3", "*End of File. Pages=\t900",
       lineOf("*End of File")},
      {"counts that disagree", "End of Report. Pages=\t3", "End of Report. Pages=\t2",
       lineOf("~~~~~~")},
      {"a malformed size", "CN\tArial\t0\t10\t", "CN\tArial\t0\tten\t", 1},
  };
  for (const Case& c : cases) {
    std::string bad = good;
    const std::size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.name;
    bad.replace(at, c.from.size(), c.to);
    const auto path = folder.Path() / "bad.sss";
    std::ofstream(path, std::ios::binary) << bad;
    TPrintEngine& e = engine();
    const auto before = e.Recording.Items;
    EXPECT_EQ(e.LoadRecordedReport(path.string()), -1) << c.name;
    const auto shown = messages.Take();
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_NE(shown[0].Message.find("bad.sss\" is damaged at line " + std::to_string(c.line)),
              std::string::npos)
        << c.name << ": " << shown[0].Message;
    EXPECT_EQ(e.Recording.Items, before) << c.name << ": the recording stays as it was";
  }
}

}  // namespace
}  // namespace nrx
