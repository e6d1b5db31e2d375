// Report pages and screens saved as picture files with the toolkit's image writers.
#pragma once

#include <QImage>

#include <string>

namespace nrx {

// The formats 0 BMP, 1 JPEG, 2 GIF, 3 TIFF, 4 PNG, 5 PCX, 6 TGA, and whether each can
// be written here (GIF by our own writer, the others by the toolkit's).
bool CanWriteImageFormat(int format);

// Saves the picture in the format, the format's extension put on the name; false after
// "Unable to save file: " and the name.
bool SaveImageFile(const QImage& picture, int format, const std::string& name);

// Replays pages first to last at the scale and saves each as a picture of its page
// area; the colour flag and the zoom stay as they were.
void SavePagesAsImages(int format, const std::string& fileName, int firstPage, double scale,
                       bool appendPageNumber, int lastPage);

// The page replayed onto a picture at the zoom, at the screen's resolution, and the
// page area within it.
QImage RenderPreviewPage(int page, float zoom, QRect* pageArea = nullptr);
// The same onto `image`, which is kept (and only cleared) when it has the page's size and
// resolution already: a preview turning pages draws on one picture.
void RenderPreviewPageOn(QImage& image, int page, float zoom, QRect* pageArea = nullptr);

}  // namespace nrx
