// Pictures written as GIF files (the toolkit reads GIF but cannot write it): at most 256
// colours, taken exactly when the picture has no more, else the toolkit's reduction.
#pragma once

#include <QImage>

#include <string>

namespace nrx {

// False when the file could not be written.
bool WriteGifFile(const QImage& picture, const std::string& fileName);

}  // namespace nrx
