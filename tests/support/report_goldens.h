// The report in the print engine against its reviewed golden text and pictures.
// Header-only; the pictures need the screens' test support (a Qt application).
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/program_globals.h"
#include "print/ui/page_pictures.h"
#include "support/golden_file.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"
#include "support/report_pdf.h"

namespace nrx::test {

// The recorded items as the goldens keep them: the test's own folder changes from run to
// run, so a picture of the system files folder is kept by its name.
inline std::string GoldenItems() {
  std::string items = RecordedItems();
  const std::string folder = Program().SystemFolder.string() + "/";
  for (auto at = items.find(folder); at != std::string::npos; at = items.find(folder, at))
    items.replace(at, folder.size(), "<system files>/");
  return items;
}

// `stem` + ".txt" holds the items; page n is compared with `stem` + its suffix + ".png".
// With NRX_GOLDEN_PDF=1 the report is also printed to `stem` + ".pdf" among the actual
// outputs, for looking at its pages as a secretary prints them.
inline void ExpectReportMatchesGoldens(const std::string& stem,
                                       std::initializer_list<std::pair<std::string, int>> pages) {
  ExpectMatchesGolden(GoldenItems(), stem + ".txt");
  const char* pdf = std::getenv("NRX_GOLDEN_PDF");
  if (pdf != nullptr && std::string_view(pdf) == "1")
    PrintRecordedReportToPdf(ActualPdf(stem + ".pdf"));
  for (const auto& [suffix, page] : pages)
    EXPECT_TRUE(MatchesGoldenImage(RenderPreviewPage(page, 1.0f), stem + suffix + ".png",
                                   PixelTolerance{64, 0.01}))
        << stem << " page " << page;
}

}  // namespace nrx::test
