// Windows metafile (".WMF") pictures, drawn through libwmf into a picture of pixels at
// a given resolution, so that reports print them as they print their other pictures.
#pragma once

#include <QImage>

#include <string>

namespace nrx {

// True for a file name that ends in ".wmf", whatever its case.
bool IsMetafileName(const std::string& path);

// The metafile's size in pixels at `pixelsPerInch`; false with the reason in `error`
// when it cannot be read.
bool MetafileSize(const std::string& path, int pixelsPerInch, int& width, int& height,
                  std::string& error);

// The metafile drawn at `pixelsPerInch` on white; false (and `error`) when it cannot be
// read or holds more than `maxPixels` pixels at that resolution.
bool DrawMetafile(const std::string& path, int pixelsPerInch, long long maxPixels, QImage& picture,
                  std::string& error);

}  // namespace nrx
