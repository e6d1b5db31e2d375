#include "print/ui/page_pictures.h"

#include <QImageWriter>

#include <cmath>
#include <filesystem>
#include <map>

#include "foundation/message_dialog.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/ui/image_helpers.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

namespace {

constexpr int kGif = 2;
constexpr int kPcx = 5;
constexpr int kTga = 6;

const char* WriterFormat(int format) {
  static const char* const kFormats[] = {"bmp", "jpg", "gif", "tiff", "png", "pcx", "tga"};
  return format >= 0 && format < 7 ? kFormats[format] : "bmp";
}

}  // namespace

bool CanWriteImageFormat(int format) {
  return format == kGif || format == kPcx || format == kTga ||
         QImageWriter::supportedImageFormats().contains(QByteArray(WriterFormat(format)));
}

bool SaveImageFile(const QImage& picture, int format, const std::string& name) {
  std::filesystem::path path(name);
  path.replace_extension(ImageFormatExtension(format));
  bool written = false;
  if (WriteOwnFormat(picture, format, path, written)) {
    if (!written) ShowInfo("Unable to save file: " + path.string());
    return written;
  }
  QImageWriter writer(QString::fromStdString(path.string()), WriterFormat(format));
  if (!CanWriteImageFormat(format) || !writer.write(picture)) {
    ShowInfo("Unable to save file: " + path.string());
    return false;
  }
  return true;
}

QImage RenderPreviewPage(int page, float zoom, QRect* pageArea) {
  QImage image;
  RenderPreviewPageOn(image, page, zoom, pageArea);
  return image;
}

void RenderPreviewPageOn(QImage& image, int page, float zoom, QRect* pageArea) {
  TPrintEngine& e = PrintEngine();
  const int ppiX = e.PpiX > 0 ? e.PpiX : 96;
  const int ppiY = e.PpiY > 0 ? e.PpiY : 96;
  const int width = std::max(1, static_cast<int>(e.PageSizeWide * static_cast<float>(ppiX) * zoom));
  const int height = std::max(1, static_cast<int>(e.PageSizeHi * static_cast<float>(ppiY) * zoom));
  const int dpmX = static_cast<int>(std::lround(ppiX / 0.0254));
  const int dpmY = static_cast<int>(std::lround(ppiY / 0.0254));
  if (image.width() != width || image.height() != height ||
      image.format() != QImage::Format_RGB32 || image.dotsPerMeterX() != dpmX ||
      image.dotsPerMeterY() != dpmY) {
    image = QImage(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(dpmX);
    image.setDotsPerMeterY(dpmY);
  }
  image.fill(Qt::white);
  // Every page drawn is a new picture: the faces of its resolution are measured once.
  static std::map<int, TReportFontCache> faces;
  const int measured = static_cast<int>(std::lround(image.dotsPerMeterY() * 0.0254));
  auto found = faces.try_emplace(measured, measured).first;
  if (auto device = PaintOnImage(image, &found->second)) e.PrnRenderPageTo(page, *device, zoom);
  if (pageArea)
    *pageArea = QRect(e.OffsetX, e.OffsetY, std::max(1, e.PrintableWidthPx),
                      std::max(1, e.PrintableHeightPx)) &
                image.rect();
}

void SavePagesAsImages(int format, const std::string& fileName, int firstPage, double scale,
                       bool appendPageNumber, int lastPage) {
  TPrintEngine& e = PrintEngine();
  const bool keptColour = e.Enable_Color;
  const float keptScale = e.Scale;
  e.Enable_Color = true;
  const auto zoom = static_cast<float>(scale);
  for (int page = firstPage; page <= lastPage; ++page) {
    QRect area;
    const QImage image = RenderPreviewPage(page, zoom, &area);
    SaveImageFile(image.copy(area).convertToFormat(QImage::Format_RGB888), format,
                  PageImageName(fileName, page, appendPageNumber));
  }
  e.Enable_Color = keptColour;
  e.Scale = keptScale;
}

}  // namespace nrx
