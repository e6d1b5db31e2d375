#include "print/setup/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {
int Rounded(double v) {
  return static_cast<int>(std::lround(v));
}
}  // namespace

TPixelRect FitPictureRect(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight,
                          int border) {
  const int w = std::max(0, boxWidth - 2 * border);
  const int h = std::max(0, boxHeight - 2 * border);
  TPixelRect r{border, border, border + w, border + h};
  if (pictureWidth <= 0 || pictureHeight <= 0 || w == 0 || h == 0) return r;
  // Compared as cross products, so equal proportions fill the box exactly.
  const long long picture = static_cast<long long>(pictureHeight) * w;
  const long long box = static_cast<long long>(h) * pictureWidth;
  if (picture > box) {  // relatively taller: full height, narrower
    const int drawn = Rounded(static_cast<double>(pictureWidth) * h / pictureHeight);
    r.Left = border + (w - drawn) / 2;
    r.Right = r.Left + drawn;
  } else if (picture < box) {  // relatively wider: full width, lower
    const int drawn = Rounded(static_cast<double>(pictureHeight) * w / pictureWidth);
    r.Top = border + (h - drawn) / 2;
    r.Bottom = r.Top + drawn;
  }
  return r;
}

TPixelRect CropPictureRect(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight) {
  TPixelRect r{0, 0, pictureWidth, pictureHeight};
  if (pictureWidth <= 0 || pictureHeight <= 0 || boxWidth <= 0 || boxHeight <= 0) return r;
  const long long picture = static_cast<long long>(pictureHeight) * boxWidth;
  const long long box = static_cast<long long>(boxHeight) * pictureWidth;
  if (picture < box) {  // relatively wider: cut the sides
    const int kept = Rounded(static_cast<double>(pictureHeight) * boxWidth / boxHeight);
    r.Left = (pictureWidth - kept) / 2;
    r.Right = r.Left + kept;
  } else if (picture > box) {  // relatively taller: cut top and bottom
    const int kept = Rounded(static_cast<double>(pictureWidth) * boxHeight / boxWidth);
    r.Top = (pictureHeight - kept) / 2;
    r.Bottom = r.Top + kept;
  }
  return r;
}

int SaveFormatOrBitmap(int format) {
  return format >= 0 && format <= 6 ? format : 0;
}

const char* SaveFormatExtension(int format) {
  static const char* const extensions[] = {".bmp", ".jpg", ".gif", ".tif", ".png", ".pcx", ".tga"};
  return extensions[SaveFormatOrBitmap(format)];
}

std::string SaveImageFileName(std::string_view fileName, int format) {
  std::string name = TrimText(fileName);
  std::erase(name, '*');
  std::filesystem::path p(name);
  p.replace_extension(SaveFormatExtension(format));
  // The file's own name in lower case; the folder keeps its case, as it is on the disk.
  return (p.parent_path() / LowerCaseText(p.filename().string())).string();
}

}  // namespace nrx
