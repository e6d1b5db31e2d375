#include <gtest/gtest.h>

#include <string>

#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using test::FakePaintDevice;
using test::PrintEngineTest;

class PrinterOpen : public PrintEngineTest {};

TEST_F(PrinterOpen, FitFactorsSnapAndNearOneIsOne) {
  struct Case {
    const char* name;
    double printableInches;  // across, at 300 pixels an inch
    float scale;
  } cases[] = {
      {"8.55 inches snap to 8", 8.55, 1.0f},
      {"a factor of 0.97 becomes 1", 8.0 * 0.97, 1.0f},
      {"a factor of 0.94 stays", 8.0 * 0.94, 0.94f},
      {"a wide printer scales up", 9.0, 9.0f / 8.0f},
      {"a narrow printer scales down", 8.0 * 0.90, 0.90f},
  };
  for (const Case& c : cases) {
    printer.info.PrintableWidth = static_cast<int>(c.printableInches * 300 + 0.5);
    printer.info.PrintableHeight = 3600;  // tall enough not to limit the factor
    printer.info.PhysicalWidth = 2550;
    printer.info.PhysicalHeight = 3700;
    TPrintEngine& e = engine();
    e.CheckPaperSize = false;
    e.PrnStartReport(false, false, "Direct", 0, 0, "", "---", 0, true, false, 0, false, 1, false,
                     true);
    EXPECT_NEAR(e.Scale, c.scale, 0.002) << c.name;
    EXPECT_FLOAT_EQ(e.FontScaleFactor, e.Scale) << c.name;
    EXPECT_TRUE(e.DirectMode) << c.name;
  }
}

TEST_F(PrinterOpen, ALetterReportOnA4PaperWarnsAndCanBeCancelled) {
  printer.info.PrintableWidth = 2400;
  printer.info.PrintableHeight = 3400;
  printer.info.PhysicalWidth = 2481;   // 8.27 inches
  printer.info.PhysicalHeight = 3507;  // 11.69 inches
  messages.Answer(kResultAbort);
  TPrintEngine& e = engine();
  EXPECT_TRUE(e.PrnOpenOutput(false));
  ExpectMessages(
      {"Report generated size: 8.5 x 11\nPrinter paper size: 8.27 x 11.69\n"
       "Report will be scaled to fit paper"});
}

TEST_F(PrinterOpen, TheA4SettingChangesOnlyLetterPortrait) {
  ProgramSettings().A4Paper = true;
  StartRecording();
  EXPECT_FLOAT_EQ(engine().PageSizeWide, 8.25f);
  EXPECT_FLOAT_EQ(engine().PageSizeHi, 11.69f);
  StartRecording(0, true);
  EXPECT_FLOAT_EQ(engine().PageSizeWide, 11.0f);
  EXPECT_FLOAT_EQ(engine().PageSizeHi, 8.5f);
}

class Columns : public PrintEngineTest {
 protected:
  void ThreeColumns(int lineKeyOfFirst = 1) {
    TColumnLayout& d = engine().DataLayout;
    d.ColumnCount = 3;
    for (int i = 1; i <= 3; ++i) {
      TStyleRec s = Style(static_cast<float>(i), 0, 0.5f);
      s.Set(style::LineKey, static_cast<std::uint8_t>(i == 1 ? lineKeyOfFirst : 2));
      s.Set(style::SetKey, 1);
      d.Columns[static_cast<std::size_t>(i)] = s;
    }
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (int n = 0; n < engine().Recording.ItemCount(); ++n) out.push_back(Item(n).Text);
    return out;
  }
};

TEST_F(Columns, CellsGoIntoColumnsAndTheLastCellServesTheRest) {
  struct Case {
    const char* text;
    int line;
    std::vector<std::string> recorded;
  } cases[] = {
      {"a\tb\t", 0, {"a", "b"}},
      {"a\tb", 0, {"a", "b", "b"}},
      {"a\tb\tc", 2, {"a", "b"}},
      {"", 0, {}},
  };
  for (const Case& c : cases) {
    StartRecording();
    ThreeColumns(c.line == 2 ? 1 : 2);
    engine().PrnColumnTexts(c.text, engine().DataLayout, c.line, 0);
    EXPECT_EQ(Texts(), c.recorded) << c.text << " line " << c.line;
  }
}

TEST_F(Columns, InitialLayoutValues) {
  TColumnLayout layout;
  layout.SizeFactor = 3;
  layout.UnitWidth = 5;
  InitColumnLayout(layout, Style(4, 4, 1));
  EXPECT_FLOAT_EQ(layout.SizeFactor, 1.0f);
  EXPECT_EQ(layout.SetCount, 1);
  EXPECT_EQ(layout.CurrentSet, 1);
  EXPECT_EQ(layout.UnitWidth, 700);
  EXPECT_EQ(layout.CurrentRow, 1);
  EXPECT_FLOAT_EQ(layout.Columns[60].Get(style::X), 0.0f);
  EXPECT_FLOAT_EQ(layout.Columns[60].Get(style::Width), 1.0f);
}

TEST_F(Columns, HeadingsRepeatOnANewPageWithTheLowerLineUnderlined) {
  StartRecording();
  TPrintEngine& e = engine();
  ThreeColumns(2);
  TColumnLayout& h = e.HeadingLayout;
  h = e.DataLayout;
  h.LinesPerRow = 2;
  h.RowHeight = 0.2f;
  e.DataLayout.RowHeight = 0.2f;
  e.HeadingLines = {"Team\tGames\tPins", "Name\tWon\tLost"};
  e.HeadingLinesInUse = 2;
  e.PrnStartNewPage(true);
  std::vector<std::string> headings;
  for (int n = e.Recording.PageFirst(2); n < e.Recording.PageEnd(2); ++n) {
    const TRecItem item = Item(n);
    headings.push_back(item.Text + (item.AlignRule[1] == 'Y' ? "_" : ""));
  }
  EXPECT_EQ(headings,
            (std::vector<std::string>{"Team", "Games", "Pins", "Name_", "Won_", "Lost_"}));
  EXPECT_NEAR(e.TopIn, e.CurYIn, 1e-5) << "the page area starts below the headings";
}

class HeaderFooter : public PrintEngineTest {
 protected:
  std::vector<std::string> PageTexts(int page) {
    std::vector<std::string> out;
    for (int n = engine().Recording.PageFirst(page); n < engine().Recording.PageEnd(page); ++n)
      out.push_back(Item(n).Text);
    return out;
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
};

TEST_F(HeaderFooter, TheTimeStampWaitsForThePageNumberAndTheNoticeShowsOnce) {
  StartRecording();
  TPrintEngine& e = engine();
  e.NoticeOn = true;
  e.PrnText("body", Style(0, 0, 0));
  e.PrnStartNewPage(true);
  e.PrnCloseReportPreview(false, 'B');
  EXPECT_EQ(PageTexts(1), (std::vector<std::string>{
                              "body", "12/27/2026  8:30 PM  Page $$$$$$",
                              "If you see ** by your name, please see your league secretary!"}));
  const std::vector<std::string> second = PageTexts(2);
  EXPECT_FALSE(Has(second, e.NoticeText)) << "the notice belongs to one footer";
  EXPECT_TRUE(Has(second, "12/27/2026  8:30 PM  Page $$$$$$"));
}

TEST_F(HeaderFooter, APageWithoutFooterEndsInABlankItem) {
  StartRecording();
  engine().PrnText("body", Style(0, 0, 0));
  engine().PrnFinishPage(false);
  EXPECT_EQ(PageTexts(1), (std::vector<std::string>{"body", " "}));
}

TEST_F(HeaderFooter, DirectOutputStampsThePageNumberAndStartsADevicePage) {
  printer.info.PrintableWidth = 2400;
  printer.info.PrintableHeight = 3200;
  printer.info.PhysicalWidth = 2550;
  printer.info.PhysicalHeight = 3300;
  TPrintEngine& e = engine();
  e.CheckPaperSize = false;
  e.PrnStartReport(false, false, "Direct", 0, 0, "", "---", 0, true, false, 0, false, 1, false,
                   true);
  e.PrnStartNewPage(true);
  e.PrnCloseReportPreview(false, 'B');
  EXPECT_EQ(printer.Calls("new page").size(), 1u) << "pages never print over each other";
  const auto texts = printer.Calls("text ");
  const bool stamped = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("8:30 PM  Page 1\"") != std::string::npos;
  });
  EXPECT_TRUE(stamped);
}

TEST_F(HeaderFooter, ExpandedHeadersPrintEverythingOrBriefLaterPages) {
  EXPECT_EQ(ExpandHeaderOptions(kHdrExpandAll), 0x0CFF | kHdrExpandAll);
  EXPECT_EQ(ExpandHeaderOptions(kHdrExpandAll | kHdrBrief), 0x0457 | kHdrExpandAll | kHdrBrief);
  EXPECT_EQ(ExpandHeaderOptions(kHdrExpandSome), 0x045F | kHdrExpandSome);
  for (const bool brief : {false, true}) {
    TPrintEngine& e = engine();
    e.BriefHeadings = brief;
    StartRecording(kHdrExpandAll);
    std::array<std::string, 5> subs{"Sub one", "", "", "", ""};
    e.PrnSetPageHeaderTexts("Left", "", "Page ?", "Field one", "", "", subs, "League title", "", "",
                            "", 0.75f);
    e.PrnPageHeader();
    e.PrnStartNewPage(true);
    const std::vector<std::string> first = PageTexts(1);
    const std::vector<std::string> later = PageTexts(2);
    EXPECT_TRUE(Has(first, "Field one")) << brief;
    EXPECT_TRUE(Has(first, "Sub one")) << brief;
    EXPECT_EQ(Has(later, "Field one"), !brief) << brief;
    EXPECT_EQ(Has(later, "Sub one"), !brief) << brief;
    EXPECT_TRUE(Has(later, "League title")) << brief;
    if (brief) {
      const TRecItem title = Item(e.Recording.PageFirst(2));
      EXPECT_EQ(title.Text, "League title");
      EXPECT_EQ(title.AlignRule, "CY") << "centred with its rule";
    }
  }
}

// The contact block prints inside its box, and not at all for a contact without any
// detail, whose line would be only its separators.
TEST_F(HeaderFooter, TheContactBlockSitsInItsBoxAndNeedsSomeoneToContact) {
  for (const bool someone : {true, false}) {
    TPrintEngine& e = engine();
    StartRecording(kHdrContact);
    e.PrnSetHeaderInfo("If you have questions, please contact", someone ? "Pat Keller" : "", "", "",
                       "", "", "", "", "", "", "", "");
    e.PrnPageHeader();
    const auto& items = e.Recording.Items;
    int line = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (Item(static_cast<int>(i)).Text == "If you have questions, please contact")
        line = static_cast<int>(i);
    EXPECT_EQ(someone, line >= 0);
    if (line >= 0) {
      EXPECT_GT(Item(line).X, 0.3f) << "right of the box's left edge";
    }
    const std::vector<std::string> texts = PageTexts(1);
    EXPECT_EQ(someone, std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
                return t.find("Pat Keller") != std::string::npos;
              }));
    e.PrnCloseReportPreview(false, 'B');
  }
}

TEST_F(HeaderFooter, AnEmptyPageKeepsItsPlaceInThePageTable) {
  ProgramSettings().TimeStamp = false;
  StartRecording();
  TPrintEngine& e = engine();
  e.PrnText("a", Style(0, 0, 0));
  e.PrnStartNewPage(true);
  e.PrnStartNewPage(true);
  e.PrnText("c", Style(0, 0, 0));
  e.PrnCloseReportPreview(false, 'B');
  EXPECT_EQ(PageTexts(1), std::vector<std::string>{"a"});
  EXPECT_TRUE(PageTexts(2).empty());
  EXPECT_EQ(PageTexts(3), std::vector<std::string>{"c"});
}

TEST_F(HeaderFooter, AReportNeverWritesPastItsPageTable) {
  StartRecording();
  TPrintEngine& e = engine();
  for (int i = 0; i < 520; ++i) {
    e.PrnText("row", Style(0, 0, 0));
    e.PrnStartNewPage(true);
  }
  EXPECT_EQ(e.PageNo, kMaxRecordedPages);
  EXPECT_TRUE(e.PageLimitReached());
  ExpectMessages(
      {"The report is longer than 499 pages. It ends at page 499; the rest is not printed."});
  e.PrnCloseReportPreview(false, 'B');
  EXPECT_EQ(e.Recording.PageEnd(kMaxRecordedPages), e.Recording.ItemCount());
}

}  // namespace
}  // namespace nrx
