// Where a picture goes in a picture box: fitted inside with its proportions kept, or
// cropped from its middle to the box's proportions; and the file names of the picture
// formats the program saves.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

struct TPixelRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TPixelRect&) const = default;
};

// The rectangle of a W x H box with a border of b pixels that a picture of the given
// size is drawn into, proportions kept and centred.
TPixelRect FitPictureRect(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight,
                          int border);
// The part of the picture, in its own pixels, that has the box's proportions and lies
// in its middle.
TPixelRect CropPictureRect(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// Save formats 0 ".bmp", 1 ".jpg", 2 ".gif", 3 ".tif", 4 ".png", 5 ".pcx", 6 ".tga";
// any other number is 0.
int SaveFormatOrBitmap(int format);
const char* SaveFormatExtension(int format);
// The name trimmed, its extension and every "*" removed, the format's extension added,
// the file's name in lower case.
std::string SaveImageFileName(std::string_view fileName, int format);

}  // namespace nrx
