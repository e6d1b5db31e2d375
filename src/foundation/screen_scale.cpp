#include "foundation/screen_scale.h"

#include <cmath>

#include "foundation/program_globals.h"

namespace nrx {

int ScaleToScreen(int size) {
  return static_cast<int>(std::lround(size * Program().ScreenScale));
}

}  // namespace nrx
