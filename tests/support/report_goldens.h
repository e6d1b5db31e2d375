// The report in the print engine against its reviewed golden text and pictures.
// Header-only; the pictures need the screens' test support (a Qt application).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "print/ui/page_pictures.h"
#include "support/golden_file.h"
#include "support/qt_image_compare.h"
#include "support/recorded_items.h"

namespace nrx::test {

// `stem` + ".txt" holds the items; page n is compared with `stem` + its suffix + ".png".
inline void ExpectReportMatchesGoldens(const std::string& stem,
                                       std::initializer_list<std::pair<std::string, int>> pages) {
  ExpectMatchesGolden(RecordedItems(), stem + ".txt");
  for (const auto& [suffix, page] : pages)
    EXPECT_TRUE(MatchesGoldenImage(RenderPreviewPage(page, 1.0f), stem + suffix + ".png",
                                   PixelTolerance{64, 0.01}))
        << stem << " page " << page;
}

}  // namespace nrx::test
