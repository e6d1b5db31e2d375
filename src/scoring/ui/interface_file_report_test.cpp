// A scoring interface file printed as a text report: the lines as printed (CR LF, LF and
// CR ends, control bytes, long records going on in the next line) and the report's
// recorded items and first page, measured and drawn with the report fonts.
#include "scoring/interface_file_report.h"

#include <gtest/gtest.h>

#include "foundation/gcc12_false_warnings.h"
#include "print/ui/report_fonts.h"
#include "support/print_engine_fixture.h"
#include "support/report_goldens.h"

namespace nrx {
namespace {

TEST(InterfaceReportLines, SplitsAtEveryLineEndAndCutsLongRecords) {
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  const std::string longRecord = std::string(100, 'A') + "BC";
  NRX_GCC12_STRING_COPY_END;
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } const kCases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\rthree", {"one", "two", "three"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"x\ty\x01z\x7F", {"x y z "}},
      {"\xD8\xA5 frames\r\n", {"\xD8\xA5 frames"}},  // frame bytes stay as they are
      {longRecord + "\r\n", {std::string(100, 'A'), "BC"}},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.lines, InterfaceReportLines(c.text)) << c.text;
}

class InterfaceFileReport : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetTextMetrics(&measure);
  }
  TQtTextMetrics measure{96, 96};
};

TEST_F(InterfaceFileReport, TheFileNameHeadsItsLinesInAFixedPitch) {
  std::string header = " 4TUESDAY NIGHT MIXED          12/13/2026 3 4  1  4";
  header.resize(200, ' ');
  header.replace(160, 10, "--X--X--X-");
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  const std::string text = header + "\r\n" +
                           " 1  1  1   17Smith               John           180X 9/8-  \xD8\r\n"
                           " 1  1  2   18Jones               Mary           165-- 7/9-  \r\n"
                           "\r\n"
                           "21 Good luck tonight\r\n";
  NRX_GCC12_STRING_COPY_END;
  EXPECT_EQ(0, PrintInterfaceFile("", "")) << "nothing to print, no empty page";
  EXPECT_TRUE(engine().Recording.Items.empty());
  PrintInterfaceFile("/lanes/TUESDAY.r00", text);
  test::ExpectReportMatchesGoldens("scoring/interface_file_report", {{"_page", 1}});
}

}  // namespace
}  // namespace nrx
