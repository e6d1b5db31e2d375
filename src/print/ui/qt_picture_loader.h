// The one way reports read pictures: through QImageReader, within a limit on the
// picture's pixels and on the memory its decoder may take, so a huge or damaged file
// gives a message instead of exhausting memory.
#pragma once

#include <string>

#include "print/engine/paint_device.h"

namespace nrx {

struct TPictureLimits {
  long long MaxPixels = 50LL * 1000 * 1000;  // width x height
  int AllocationLimitMb = 256;               // QImageReader's allocation limit
};

class TQtPictureLoader final : public IPictureLoader {
 public:
  explicit TQtPictureLoader(TPictureLimits limits = {}) : limits_(limits) {}

  bool PictureSize(const std::string& path, int& width, int& height, std::string& error) override;
  // The picture as 32-bit pixels, any transparent parts laid on white.
  bool LoadPicture(const std::string& path, TBitmap32& picture, std::string& error) override;

 private:
  TPictureLimits limits_;
};

}  // namespace nrx
