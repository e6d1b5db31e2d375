// Pictures in picture boxes and picture files: saving a picture in one of the offered
// formats, loading one through the print library's size-limited loader with a clear
// message, and drawing a picture file into a box, fitted or cropped, with its effects
// and a frame.
#pragma once

#include <QImage>
#include <filesystem>
#include <string>
#include <string_view>

#include "print/engine/paint_device.h"

namespace nrx {

// The save formats (numbers as SaveFormatExtension) that can be written here: Qt's
// writers, and GIF through WriteGifFile.
bool CanSaveFormat(int format);

// A GIF89a file, not transparent, of at most 256 colours; false (and no file) when it
// could not be written.
bool WriteGifFile(const QImage& picture, const std::filesystem::path& path);

// Saves under the format's file name (SaveImageFileName); "Unable to save file: " and
// the name given on any failure, a format that cannot be written included.
bool SaveImageFile(const QImage& picture, int format, std::string_view fileName);

// Loads through the one size-limited loader; on failure "Problems loading image: ",
// the file, "Image may not be compatible." and the loader's reason, each on a line.
bool LoadImageFile(QImage& picture, const std::string& fileName);

// Files of this size or more are not read at all.
inline constexpr long long kLargestPictureFile = 10'000'000;

struct TPictureBoxEffects {
  TColor Tint = 0;
  int TintPercent = 0, GrayPercent = 0, LightenPercent = 0;
};

// Draws the file into the whole picture (its size is the box's): cropped to fill or
// fitted inside on the background colour, the effects applied, and a frame of the
// border width (1 black, more a grey three-dimensional one). A missing file shows
// "Picture not found", one too large "Picture to large", a blank name nothing. True
// when a picture was drawn.
bool DrawPictureInImage(QImage& box, const std::string& fileName, bool crop,
                        const TPictureBoxEffects& effects, int border, TColor background);

}  // namespace nrx
