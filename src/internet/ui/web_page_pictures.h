// The package's and the own sites' page pictures, drawn from the preview's recorded
// pages with the toolkit's image writers.
#pragma once

#include "internet/web_package.h"

namespace nrx {

class TQtPagePictures final : public TPagePicturesPort {
 public:
  int SavePages(int format, const std::filesystem::path& base, int scalePercent) override;
};

}  // namespace nrx
