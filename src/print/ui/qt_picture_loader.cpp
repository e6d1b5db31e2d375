#include "print/ui/qt_picture_loader.h"

#include <QImage>
#include <QImageReader>

#include "foundation/ui/qt_text.h"
#include "print/ui/metafile_picture.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

namespace {

std::string CannotRead(const std::string& path, const QString& reason) {
  std::string message = "The picture \"" + path + "\" could not be read";
  if (!reason.isEmpty()) message += ": " + FromQString(reason);
  return message + ".";
}

std::string TooLarge(const std::string& path, QSize size, long long maxPixels) {
  return "The picture \"" + path + "\" is too large to print (" + std::to_string(size.width()) +
         " x " + std::to_string(size.height()) + " pixels; at most " + std::to_string(maxPixels) +
         " pixels).";
}

// Opens the file and checks its size against the limits; false with the message when
// it is unreadable or too large.
bool OpenWithinLimits(QImageReader& reader, const std::string& path, const TPictureLimits& limits,
                      QSize& size, std::string& error) {
  reader.setFileName(ToQString(path));
  reader.setAllocationLimit(limits.AllocationLimitMb);
  size = reader.size();
  if (!size.isValid() || size.isEmpty()) {
    if (!reader.canRead()) {
      error = CannotRead(path, reader.errorString());
      return false;
    }
    // Some formats tell their size only once read; the allocation limit still holds.
    return true;
  }
  const long long pixels = static_cast<long long>(size.width()) * size.height();
  if (pixels > limits.MaxPixels) {
    error = TooLarge(path, size, limits.MaxPixels);
    return false;
  }
  return true;
}

// A metafile has no pixels of its own: it is drawn at a printer's resolution.
constexpr int kMetafilePixelsPerInch = 300;

}  // namespace

bool TQtPictureLoader::PictureSize(const std::string& path, int& width, int& height,
                                   std::string& error) {
  if (IsMetafileName(path)) return MetafileSize(path, kMetafilePixelsPerInch, width, height, error);
  QImageReader reader;
  QSize size;
  if (!OpenWithinLimits(reader, path, limits_, size, error)) return false;
  if (!size.isValid() || size.isEmpty()) {
    TBitmap32 picture;
    if (!LoadPicture(path, picture, error)) return false;
    size = QSize(picture.Width, picture.Height);
  }
  width = size.width();
  height = size.height();
  return true;
}

bool TQtPictureLoader::LoadPicture(const std::string& path, TBitmap32& picture,
                                   std::string& error) {
  if (IsMetafileName(path)) {
    QImage drawn;
    if (!DrawMetafile(path, kMetafilePixelsPerInch, limits_.MaxPixels, drawn, error)) return false;
    picture = ToBitmap32(drawn);
    return true;
  }
  QImageReader reader;
  QSize size;
  if (!OpenWithinLimits(reader, path, limits_, size, error)) return false;
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    error = CannotRead(path, reader.errorString());
    return false;
  }
  if (static_cast<long long>(image.width()) * image.height() > limits_.MaxPixels) {
    error = TooLarge(path, image.size(), limits_.MaxPixels);
    return false;
  }
  picture = ToBitmap32(image);
  return true;
}

}  // namespace nrx
