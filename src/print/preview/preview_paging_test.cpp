#include "print/preview/preview_paging.h"

#include <gtest/gtest.h>

#include "support/fake_report_printer.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using test::FakeReportPrinter;
using test::PrintEngineTest;

TEST(PreviewZoom, TheLadderStepsInAndOut) {
  struct Case {
    int percent;
    float in, out;
  } cases[] = {
      {50, 0.66f, 0.5f},  {66, 0.75f, 0.5f},  {75, 0.9f, 0.66f},  {90, 1.0f, 0.75f},
      {100, 1.25f, 0.9f}, {125, 1.33f, 1.0f}, {133, 1.5f, 1.25f}, {150, 1.5f, 1.33f},
      {175, 1.0f, 1.33f}, {250, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreviewZoomInScale(c.percent), c.in) << c.percent;
    EXPECT_EQ(PreviewZoomOutScale(c.percent), c.out) << c.percent;
  }
  EXPECT_EQ(ZoomPercent(0.66f), 66);
  EXPECT_EQ(ZoomPercent(1.33f), 133);
}

TEST(PreviewZoom, PagingStaysWithinTheReport) {
  struct Case {
    int page, total, steps, shown;
  } cases[] = {{5, 8, 10, 8}, {3, 8, -10, 1}, {4, 8, 1, 5}, {1, 8, -1, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(PreviewStepPage(c.page, c.total, c.steps), c.shown)
        << c.page << " of " << c.total << " by " << c.steps;
}

class PreviewPrinting : public PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetReportPrinter(&jobs);
    engine().CheckPaperSize = false;
    PreviewState() = TPreviewState{};
  }
  void TearDown() override {
    engine().SetReportPrinter(nullptr);
    PreviewState() = TPreviewState{};
    PrintEngineTest::TearDown();
  }
  void RecordPages(int pages) {
    StartRecording();
    for (int p = 1; p <= pages; ++p) {
      engine().PrnText("page " + std::to_string(p), Style(0.5f, -1, 4));
      if (p < pages) engine().PrnStartNewPage(false);
    }
    engine().PrnCloseReportPreview(false, 'B');
  }
  FakeReportPrinter jobs;
};

TEST_F(PreviewPrinting, TheCaptionNamesPageZoomAndPaper) {
  struct Case {
    const char* name;
    int pages, page;
    std::uint8_t flags;
    bool landscape;
    const char* caption;
    bool up, down;
  } cases[] = {
      {"one page", 1, 1, 0, false,
       "League Report     Scale=100%     Page Size: 8.5 x 11    AutoSize is ON", false, false},
      {"page 2 of 3 with names", 3, 2, kPreviewNamesCount, false,
       "Page 2 of 3    12 Names    League Report     Scale=100%     Page Size: 8.5 x 11    "
       "AutoSize is ON",
       true, true},
      {"last page, landscape", 3, 3, 0, true,
       "Page 3 of 3    League Report     Scale=100%     Page Size: 8.5 x 11   Landscape "
       "orientation    AutoSize is ON",
       true, false},
  };
  for (const Case& c : cases) {
    RecordPages(c.pages);
    TPrintEngine& e = engine();
    e.RenderPage = c.page;
    e.Scale = 1.0f;
    e.Landscape = c.landscape;
    TPreviewState s;
    s.Flags = c.flags;
    s.NamesCount = 12;
    s.PrintManagerTitle = "League Report";
    const TPreviewControls controls = PreviewControls(e, s);
    EXPECT_EQ(controls.Caption, c.caption) << c.name;
    EXPECT_EQ(controls.PageUp, c.up) << c.name;
    EXPECT_EQ(controls.PageDown, c.down) << c.name;
  }
  engine().Scale = 1.5f;
  EXPECT_FALSE(PreviewControls(engine(), PreviewState()).ZoomIn);
  engine().Scale = 0.5f;
  EXPECT_FALSE(PreviewControls(engine(), PreviewState()).ZoomOut);
}

TEST_F(PreviewPrinting, ABackPagePrintsOnceForEveryFrontSheetAfterContinue) {
  RecordPages(4);
  PreviewState().BackPage = true;
  messages.Answer(kResultOk);
  PreviewPrintAll(engine(), PreviewState());
  ASSERT_EQ(jobs.jobs.size(), 1u + 3u) << "the fronts, then three copies of the back";
  EXPECT_EQ(jobs.jobs[0].Device->Calls("new page").size(), 2u) << "pages 1 to 3 in one job";
  for (std::size_t j = 1; j < jobs.jobs.size(); ++j) {
    std::string printed;
    for (const std::string& t : jobs.jobs[j].Device->Calls("text ")) printed += t;
    EXPECT_NE(printed.find("\"page 4\""), std::string::npos) << j;
    EXPECT_EQ(printed.find("\"page 3\""), std::string::npos) << j;
  }
  ExpectMessages(
      {"Ready to print back page. When the printer is finished, please put paper back "
       "in upside-down and press 'Continue.'"});

  jobs.jobs.clear();
  messages.Answer(kResultCancel);
  PreviewPrintAll(engine(), PreviewState());
  EXPECT_EQ(jobs.jobs.size(), 1u) << "Cancel prints no back page";
  ExpectMessages(
      {"Ready to print back page. When the printer is finished, please put paper back "
       "in upside-down and press 'Continue.'"});
}

TEST(PreviewPictures, SavedPagesAreNamedLowerCaseWithTwoDigitPageNumbers) {
  EXPECT_EQ(PageImageName("Week.JPG", 1, true), "week01");
  EXPECT_EQ(PageImageName("Week.JPG", 103, true), "week03");
  EXPECT_EQ(PageImageName("/tmp/Web/Week.JPG", 12, false), "/tmp/Web/week");
}

}  // namespace
}  // namespace nrx
