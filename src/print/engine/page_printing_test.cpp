#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "support/fake_report_printer.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using test::FakePaintDevice;
using test::FakeReportPrinter;
using test::PrintEngineTest;

// Cancel is pressed once the named page is being printed and a few polls went by.
class CancelOnPage final : public IPrintProgress {
 public:
  explicit CancelOnPage(int page) : page_(page) {}
  void Show() override {}
  void Hide() override {}
  bool CancelPressed() override {
    if (PrintEngine().RenderPage == page_ && ++polls_ == 2) pressed_ = true;
    return pressed_;
  }

 private:
  int page_;
  int polls_ = 0;
  bool pressed_ = false;
};

class PagePrinting : public PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetReportPrinter(&jobs);
    engine().CheckPaperSize = false;
  }
  void TearDown() override {
    engine().SetReportPrinter(nullptr);
    engine().SetPrintProgress(nullptr);
    PrintEngineTest::TearDown();
  }

  // A report of `pages` pages, each with 25 lines "p<page> line <n>".
  void RecordPages(int pages) {
    StartRecording();
    for (int p = 1; p <= pages; ++p) {
      for (int n = 1; n <= 25; ++n) {
        // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
        NRX_GCC12_STRING_COPY_BEGIN;
        engine().PrnText("p" + std::to_string(p) + " line " + std::to_string(n),
                         Style(0.5f, -1, 4));
        NRX_GCC12_STRING_COPY_END;
        engine().PrnNewLine();
      }
      if (p < pages) engine().PrnStartNewPage(false);
    }
    engine().PrnCloseReportPreview(false, 'B');
  }

  // The pages a job printed, by the page marks of their first lines.
  static std::vector<int> PagesOf(const FakePaintDevice& d) {
    std::vector<int> pages;
    for (const std::string& call : d.Calls("text "))
      for (int p = 1; p <= 9; ++p)
        if (call.find("\"p" + std::to_string(p) + " line 1\"") != std::string::npos)
          pages.push_back(p);
    return pages;
  }

  FakeReportPrinter jobs;
};

TEST_F(PagePrinting, PagesAndCopiesGoAsOneJobPerCopyUnlessThePrinterCopies) {
  struct Case {
    const char* name;
    bool makesCopies;
    std::size_t jobs;
  } cases[] = {{"a printer without its own copies", false, 2},
               {"a printer that copies itself", true, 1}};
  for (const Case& c : cases) {
    RecordPages(4);
    jobs.jobs.clear();
    jobs.makesCopies = c.makesCopies;
    engine().PrnPrintPages(2, 3, 2);
    ASSERT_EQ(jobs.jobs.size(), c.jobs) << c.name;
    for (const auto& job : jobs.jobs) {
      EXPECT_EQ(PagesOf(*job.Device), (std::vector<int>{2, 3})) << c.name;
      EXPECT_EQ(job.Device->Calls("new page").size(), 1u) << c.name << ": page 3 on a new sheet";
      EXPECT_TRUE(job.Ended) << c.name;
    }
    EXPECT_EQ(jobs.shown.FromPage, 2);
    EXPECT_EQ(jobs.shown.ToPage, 3);
    EXPECT_EQ(jobs.shown.Copies, 2);
    EXPECT_TRUE(jobs.shown.RangeIsPages);
    EXPECT_TRUE(jobs.shown.PageNumbersEnabled);
    EXPECT_EQ(engine().RenderPage, 2) << "the preview shows the first printed page again";
    EXPECT_EQ(engine().PpiX, 96) << "the preview keeps its own resolution";
  }
}

TEST_F(PagePrinting, TheDialogOffersAllPagesAndNoPageNumbersForOnePage) {
  RecordPages(1);
  engine().PrnPrintReport();
  EXPECT_FALSE(jobs.shown.PageNumbersEnabled);
  EXPECT_FALSE(jobs.shown.RangeIsPages);
  EXPECT_EQ(jobs.shown.Copies, 1);
  ASSERT_EQ(jobs.jobs.size(), 1u);
  EXPECT_EQ(PagesOf(*jobs.jobs[0].Device), (std::vector<int>{1}));
}

TEST_F(PagePrinting, TheUsersChoiceInTheDialogDecidesThePages) {
  RecordPages(5);
  jobs.answer = [](TPrintDialogSettings& s) {
    s.RangeIsPages = true;
    s.FromPage = 4;
    s.ToPage = 9;  // beyond the report: its last page
    s.Copies = 1;
  };
  engine().PrnPrintReport();
  ASSERT_EQ(jobs.jobs.size(), 1u);
  EXPECT_EQ(PagesOf(*jobs.jobs[0].Device), (std::vector<int>{4, 5}));
}

TEST_F(PagePrinting, CancellingDuringPageTwoEndsThatPageAndAbortsTheJob) {
  RecordPages(5);
  CancelOnPage progress(2);
  engine().SetPrintProgress(&progress);
  const std::size_t logBefore = log.Lines.size();
  engine().PrnPrintPages(0, 0, 3);
  ASSERT_EQ(jobs.jobs.size(), 1u) << "no further copies after a cancel";
  const FakePaintDevice& d = *jobs.jobs[0].Device;
  EXPECT_EQ(PagesOf(d), (std::vector<int>{1, 2}));
  EXPECT_EQ(d.Calls("new page").size(), 1u) << "page 3 is never started";
  const auto texts = d.Calls("text ");
  const bool page2Finished = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("\"p2 line 25\"") != std::string::npos;
  });
  EXPECT_FALSE(page2Finished) << "printing stops before the next item";
  EXPECT_TRUE(jobs.jobs[0].Aborted);
  EXPECT_FALSE(jobs.jobs[0].Ended);

  const std::vector<std::string> tail(log.Lines.begin() + static_cast<std::ptrdiff_t>(logBefore),
                                      log.Lines.end());
  ASSERT_EQ(tail.size(), 20u) << "eight blanks, the version, a blank, the heading, 9 lines";
  EXPECT_EQ(tail[8], " PrintLib Version = 2");
  EXPECT_EQ(tail[10], "--- Printer Diagnostic Information ---");
  EXPECT_EQ(tail[11], "Title: Front Office");
  EXPECT_EQ(tail[12], "Copies: 1");
  EXPECT_EQ(tail[13], "PixX: 300  PixY: 300");
  EXPECT_EQ(tail[15], "PhysSizeXY.X:  2550  PhysSizeXY.Y: 3300");
  EXPECT_EQ(tail[19], "PrinterPaperWidth: 8.50 PrinterPaperHeight:  11.00");
}

TEST_F(PagePrinting, ARefusedJobOrACancelledDialogPrintsNothing) {
  RecordPages(2);
  jobs.cancelDialog = true;
  engine().PrnPrintReport();
  EXPECT_TRUE(jobs.jobs.empty());
  ExpectNoMessages();

  jobs.cancelDialog = false;
  jobs.refuse = true;
  engine().PrnPrintPages(0, 0, 2);
  EXPECT_TRUE(jobs.jobs.empty());
  ExpectMessages({"The printer \"Front Office\" did not take the job."});
}

// Without a printer a report is still previewed and made into a PDF, without a word
// about printers.
TEST_F(PagePrinting, WithoutAPrinterTheReportIsMadeWithoutAWarning) {
  engine().SetPrinter(nullptr);
  jobs.hasPrinter = false;
  engine().PrnDefaults();
  EXPECT_FALSE(engine().PrinterInstalled);
  RecordPages(2);
  ExpectNoMessages();
}

TEST_F(PagePrinting, ALandscapeReportOnAPortraitPrinterAsksToTurnIt) {
  RecordPages(1);
  engine().Landscape = true;
  jobs.answer = [this](TPrintDialogSettings&) { jobs.landscape = false; };
  messages.Answer(1);
  engine().PrnPrintReport();
  ExpectMessages({"Printer orientation does not match paper. OK to change?"});
  EXPECT_TRUE(jobs.landscape);
}

TEST_F(PagePrinting, ASecondPrintWaitsForTheFirst) {
  RecordPages(1);
  engine().PrintingPages = true;
  engine().PrnPrintReport();
  EXPECT_TRUE(jobs.jobs.empty());
  ExpectMessages({"A report is being printed.\nPlease wait until it is finished, or cancel it."});
  engine().PrintingPages = false;
}

}  // namespace
}  // namespace nrx
