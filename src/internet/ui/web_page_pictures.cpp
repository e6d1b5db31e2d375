#include "internet/ui/web_page_pictures.h"

#include "print/ui/page_pictures.h"

namespace nrx {

void TQtPagePictures::SavePages(int format, const std::filesystem::path& base, int scalePercent,
                                int lastPage) {
  // The writer takes the name's stem: an extension of its own keeps a dot in the base.
  SavePagesAsImages(format, base.string() + ".x", 1, scalePercent / 100.0, true, lastPage);
}

}  // namespace nrx
