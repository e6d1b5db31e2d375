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
// writers, and GIF, PCX and TGA through our own (WriteOwnFormat).
bool CanSaveFormat(int format);

// A GIF89a file, not transparent, of at most 256 colours; false (and no file) when it
// could not be written.
bool WriteGifFile(const QImage& picture, const std::filesystem::path& path);
// A PCX file of version 5: 24 bits in three colour planes, each line run-length coded.
bool WritePcxFile(const QImage& picture, const std::filesystem::path& path);
// A TGA file of version 2: uncompressed true colour, 24 bits, rows from the top.
bool WriteTgaFile(const QImage& picture, const std::filesystem::path& path);
// Formats 2 (GIF), 5 (PCX) and 6 (TGA), which Qt does not write: true when `format` is
// one of them, with `written` whether the file was written.
bool WriteOwnFormat(const QImage& picture, int format, const std::filesystem::path& path,
                    bool& written);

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
