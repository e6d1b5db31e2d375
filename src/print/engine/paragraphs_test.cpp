#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "print/engine/text_pieces.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using test::FakePaintDevice;
using test::PrintEngineTest;

// Items drawn straight onto a 300-pixels-an-inch page; Arial 10 is 20 pixels a
// character and 41 pixels a line there.
class FormPrinting : public PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    page.info.PrintableWidth = 2550;
    page.info.PrintableHeight = 3300;
    engine().PrnBeginCanvas(page, -1);
    page.calls.clear();
  }

  struct Drawn {
    int x, y;
    std::string text;
  };
  std::vector<Drawn> Texts() const {
    std::vector<Drawn> out;
    for (const std::string& c : page.Calls("text ")) {
      Drawn d{};
      const std::size_t q = c.find('"');
      d.text = c.substr(q + 1, c.size() - q - 2);
      std::sscanf(c.c_str(), "text %d,%d", &d.x, &d.y);
      out.push_back(d);
    }
    return out;
  }
  // The text drawn that is `t` or begins with it (a text cut at its width).
  const Drawn& Find(const std::vector<Drawn>& texts, const std::string& t) const {
    for (const Drawn& d : texts)
      if (d.text.compare(0, t.size(), t) == 0) return d;
    ADD_FAILURE() << "not drawn: " << t;
    return texts.front();
  }

  static TFontSpec Font(int size) {
    TFontSpec f;
    InitStyleEntry(f, "Arial", kBlack, 0, static_cast<std::int16_t>(size));
    return f;
  }

  FakePaintDevice page{300};
};

TEST_F(FormPrinting, ParagraphsWrapBeforeEachWordThatDoesNotFit) {
  // A paragraph one inch wide from X 0.5: two words of five characters fit a line.
  engine().PrnParaBegin("Arial", 10, kBlack, false, 1.0f, 1.0f, 0.5f, 0, 0);
  engine().PrnWrapText("aaaaa bbbbb ccccc ddddd eeeee", 0);
  const auto t = Texts();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(Find(t, "aaaaa").y, Find(t, "bbbbb").y);
  EXPECT_GT(Find(t, "ccccc").y, Find(t, "bbbbb").y);
  EXPECT_EQ(Find(t, "ccccc").x, 150) << "a wrapped line starts at the paragraph's left edge";
  EXPECT_EQ(Find(t, "ccccc").y, Find(t, "ddddd").y);
  EXPECT_GT(Find(t, "eeeee").y, Find(t, "ddddd").y);

  page.calls.clear();
  engine().PrnParaBegin("Arial", 10, kBlack, false, 1.0f, 3.0f, 0.5f, 0, 0);
  engine().PrnWrapText("ab abcdefghijklmnopqrst cd", 0);
  const auto w = Texts();
  ASSERT_EQ(w.size(), 3u);
  EXPECT_GT(Find(w, "abcdefgh").y, Find(w, "ab").y);
  EXPECT_EQ(Find(w, "abcdefgh").x, 150);
  EXPECT_GT(Find(w, "cd").y, Find(w, "abcdefgh").y)
      << "a word wider than the paragraph stands on its own line";
}

TEST_F(FormPrinting, AParagraphReachingTheFooterGoesOnOnTheNextPage) {
  // Eleven-inch pages; the footer's time stamp prints at the foot of each.
  engine().BottomLimit = 11.0f;
  const struct {
    int size;
    float spacing;
  } cases[] = {{10, 1.0f}, {14, 1.0f}, {12, 1.6f}};
  for (const auto& c : cases) {
    page.calls.clear();
    engine().LineSpacing = c.spacing;
    engine().PrnParaBegin("Arial", c.size, kBlack, false, 7.0f, 1.0f, 0.5f, 0, 0);
    std::string text;
    for (int i = 0; i < 1500; ++i) text += "word" + std::to_string(i) + " ";
    engine().PrnWrapText(text, 0);
    const int line = 41 * c.size / 10;
    int pages = 0, lowest = 0;
    for (const Drawn& d : Texts()) {
      if (d.text.find("  Page ") == std::string::npos) {
        lowest = std::max(lowest, d.y + line);
        continue;
      }
      ++pages;
      EXPECT_LE(lowest, d.y) << "size " << c.size << " spacing " << c.spacing << " page " << pages
                             << " runs into the time stamp";
      lowest = 0;
    }
    EXPECT_GE(pages, 1) << c.size;
    const auto t = Texts();
    EXPECT_EQ(t.back().text, "word1499") << "the paragraph goes on to its last word";
  }
}

TEST_F(FormPrinting, CharacterBoxesFromACountOrAPattern) {
  // Boxes 0.2 inch (60 pixels) wide from X 1 inch.
  engine().PrnCharBoxField("AB", "", "Arial", 0, kBlack, 8, 10, "5", 0, 0.25f, 0.2f, 1, 1.0f, 1.0f);
  EXPECT_EQ(page.Calls("line ").size(), 2u + 6u) << "top, bottom and six sides";
  auto t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text, "A");
  EXPECT_EQ(t[0].x, 300 + (60 - 20) / 2) << "centred in the first box";
  EXPECT_EQ(t[1].x, 360 + (60 - 20) / 2);

  page.calls.clear();
  engine().PrnCharBoxField("123-45", "", "Arial", 0, kBlack, 8, 10, "XXX-XX", 0, 0.25f, 0.2f, 1,
                           2.0f, 1.0f);
  t = Texts();
  std::vector<std::string> order;
  for (const Drawn& d : t) order.push_back(d.text);
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "-", "4", "5"}))
      << "the dash is skipped in the value";
  const int box3Right = 300 + 3 * 60;
  EXPECT_GT(Find(t, "-").x, box3Right);
  EXPECT_LT(Find(t, "-").x + 20, Find(t, "4").x - 20) << "a blank either side of the dash";

  page.calls.clear();
  engine().PrnCharBoxField("AB", "", "Arial", 0, kBlack, 8, 10, "5", 0, 0.25f, 0, 1, 1.0f, 1.0f);
  EXPECT_TRUE(page.calls.empty()) << "no box width: nothing";
}

TEST_F(FormPrinting, FittingATextIntoAHeightNeverGoesBelowThreePoints) {
  struct Case {
    int size;
    float height;
    int used;
  } cases[] = {{40, 0.25f, 20}, {40, 0.001f, 3}, {10, 1.0f, 10}, {2, 0.001f, 2}};
  for (const Case& c : cases) {
    TFontSpec f = Font(c.size);
    engine().PrnFontTextFitHeight("Title", f, c.height, 2.0f, 1.0f, 4.0f);
    EXPECT_EQ(f.Get(font_spec::Size), c.used) << c.size << " in " << c.height;
  }
  page.calls.clear();
  TFontSpec f = Font(10);
  engine().PrnFontTextOnBaseline("Base", f, 2.0f, 1.0f, 4.0f);
  // 10 points are 10/72 inch high: the text's top lies 0.9 of that above the baseline.
  EXPECT_EQ(Texts().at(0).y, static_cast<int>(300 * (2.0f - 0.9f * 41 / 300.0f)));
}

TEST_F(FormPrinting, CuttingFieldsOffATextTable) {
  struct Case {
    const char* text;
    const char* separator;
    const char* piece;
    const char* left;
  } cases[] = {{"a;b", ";", "a", "b"},
               {"a", ";", "a", ""},
               {"", ";", "", ""},
               {"a;b", "", "a;b", "a;b"},
               {"one;two;three", ";", "one", "two;three"}};
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(CutField(text, 0, c.separator), c.piece) << c.text;
    EXPECT_EQ(text, c.left) << c.text;
  }
  std::string caption = "Name\\Zip";
  EXPECT_EQ(CutAtBackslash(caption), "Name");
  EXPECT_EQ(CutAtBackslash(caption), "Zip");
  EXPECT_EQ(caption, "");
  std::string word = "Ab";
  EXPECT_EQ(TakeFirstChar(word), "A");
  EXPECT_EQ(word, "b");
}

TEST_F(FormPrinting, ALabelledBlankFillsTheRestOfItsFieldWithARule) {
  // Caption "Name:" is 100 pixels; the field 1.5 inch (450 pixels) from X 1.
  engine().PrnLabelledBlank(Font(10), Font(10), "Name:", 1.0f, 2.0f, 1.5f, "Ann", true);
  auto t = Texts();
  EXPECT_EQ(Find(t, "Name:").x, 300);
  EXPECT_FALSE(page.Calls("line ").empty()) << "the rule to write on";
  EXPECT_GT(Find(t, "Ann").x, 400) << "the value after the caption and a blank and a half";

  page.calls.clear();
  // A caption exactly as wide as the field: the caption only.
  engine().PrnLabelledBlank(Font(10), Font(10), "Name:", 1.0f, 3.0f, 100 / 300.0f, "Ann", true);
  t = Texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "Name:");
  EXPECT_TRUE(page.Calls("line ").empty());

  page.calls.clear();
  engine().PrnTextAt("abc", "Arial", 10, 1.0f, 4.0f, kBlack, 0);
  engine().PrnLabelledBlank(Font(10), Font(10), "Zip:", -1.0f, -1.0f, 1.5f, "", false);
  t = Texts();
  EXPECT_GE(Find(t, "Zip:").x, 360) << "X below 0 follows the previous item";
  EXPECT_EQ(Find(t, "Zip:").y, Find(t, "abc").y);
}

TEST_F(FormPrinting, ALineLabelFieldOnTheCurrentLineDrawsItsLineOneTextHeightBelow) {
  engine().PrnSetY(engine().TopIn + 2.0f);
  engine().PrnLineLabelField(Font(7), Font(10), "Signature", 1.0f, -1.0f, 2.0f, "J. Doe", 0, true);
  const auto lines = page.Calls("line ");
  ASSERT_FALSE(lines.empty());
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::sscanf(lines.front().c_str(), "line %d,%d %d,%d", &x1, &y1, &x2, &y2);
  // One text line of the value font (41 pixels) below the current line at 2 inches.
  EXPECT_EQ(y1, 600 + 41);
  EXPECT_EQ(x1, 300);
  const auto t = Texts();
  EXPECT_EQ(Find(t, "J. Doe").y, 600) << "the value above the line";
  EXPECT_GE(Find(t, "Signature").y, 600 + 41) << "the caption under it";
}

}  // namespace
}  // namespace nrx
