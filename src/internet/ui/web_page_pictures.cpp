#include "internet/ui/web_page_pictures.h"

#include <algorithm>

#include "print/engine/print_engine.h"
#include "print/ui/page_pictures.h"

namespace nrx {

int TQtPagePictures::SavePages(int format, const std::filesystem::path& base, int scalePercent) {
  const int pages = PrintEngine().TotalPages;
  // The writer takes the name's stem: an extension of its own keeps a dot in the base.
  if (pages >= 1)
    SavePagesAsImages(format, base.string() + ".x", 1, scalePercent / 100.0, true, pages);
  return std::max(pages, 0);
}

}  // namespace nrx
