#include "print/ui/qt_report_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace nrx {
namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PDF job takes the file's place only when it ends well: a dropped job (the recap
// screen's printer information opens and drops one) leaves the earlier file as it was.
TEST(QtReportPrinter, APdfJobReplacesItsFileOnlyWhenItEndsWell) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Write("sheet.pdf", "the week's standing sheet");
  TQtReportPrinter printer;
  printer.PrintToPdf(file.string());
  std::string error;

  ASSERT_NE(nullptr, printer.BeginJob("test call", error)) << error;
  EXPECT_TRUE(printer.EndJob(true, error));
  EXPECT_EQ("the week's standing sheet", Contents(file));

  IPaintDevice* device = printer.BeginJob("Standing Sheet", error);
  ASSERT_NE(nullptr, device) << error;
  EXPECT_EQ("the week's standing sheet", Contents(file)) << "written beside it meanwhile";
  EXPECT_TRUE(printer.EndJob(false, error)) << error;
  EXPECT_EQ("%PDF", Contents(file).substr(0, 4));
  EXPECT_EQ(file.string(), printer.PrinterName());

  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path()))
    ++entries;
  EXPECT_EQ(1u, entries) << "no part file is left behind";
}

}  // namespace
}  // namespace nrx
