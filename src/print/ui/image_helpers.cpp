#include "print/ui/image_helpers.h"

#include <QImageWriter>
#include <QPainter>
#include <filesystem>
#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/bitmap_effects.h"
#include "print/setup/image_geometry.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/qt_picture_loader.h"

namespace nrx {

namespace {

const char* QtFormat(int format) {
  static const char* const names[] = {"bmp", "jpg", "gif", "tif", "png", "pcx", "tga"};
  return names[SaveFormatOrBitmap(format)];
}

long long FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

QRect ToQRect(const TPixelRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

bool CanSaveFormat(int format) {
  return QImageWriter::supportedImageFormats().contains(QByteArray(QtFormat(format)));
}

bool SaveImageFile(const QImage& picture, int format, std::string_view fileName) {
  const std::string path = SaveImageFileName(fileName, format);
  bool saved = false;
  if (CanSaveFormat(format)) {
    QImageWriter writer(QString::fromStdString(path), QtFormat(format));
    if (SaveFormatOrBitmap(format) == 1) writer.setQuality(75);
    saved = writer.write(picture);
  }
  if (!saved) ShowInfo("Unable to save file: " + std::string(fileName));
  return saved;
}

bool LoadImageFile(QImage& picture, const std::string& fileName) {
  TQtPictureLoader loader;
  TBitmap32 bitmap;
  std::string error;
  if (!loader.LoadPicture(fileName, bitmap, error)) {
    ShowInfo("Problems loading image: " + fileName + "\r\nImage may not be compatible.\r\n" +
             error);
    return false;
  }
  picture = ToQImage(bitmap);
  return true;
}

bool DrawPictureInImage(QImage& box, const std::string& fileName, bool crop,
                        const TPictureBoxEffects& effects, int border, TColor background) {
  const int w = box.width(), h = box.height();
  QPainter p(&box);
  const long long size = FileSize(fileName);
  QImage picture;
  bool drawn = false;
  QRect frame(0, 0, w, h);
  if (size >= 0 && size < kLargestPictureFile && LoadImageFile(picture, fileName)) {
    if (crop) {
      const TPixelRect part = CropPictureRect(picture.width(), picture.height(), w, h);
      const QRect target(border, border, w - 2 * border, h - 2 * border);
      p.drawImage(target, picture, ToQRect(part));
      frame = target;
    } else {
      p.fillRect(0, 0, w, h, ToQColor(background));
      const TPixelRect target = FitPictureRect(picture.width(), picture.height(), w, h, border);
      p.drawImage(ToQRect(target), picture);
      frame = ToQRect(target);
    }
    frame.adjust(-border, -border, border, border);
    drawn = true;
  } else {
    p.fillRect(0, 0, w, h, ToQColor(background));
    const char* text = size >= kLargestPictureFile  ? "Picture to large"
                       : TrimText(fileName).empty() ? ""
                                                    : "Picture not found";
    if (*text) {
      QFont font(QStringLiteral("Liberation Sans"));
      font.setPixelSize(11);
      font.setBold(true);
      p.setFont(font);
      p.setPen(Qt::red);
      const int tw = p.fontMetrics().horizontalAdvance(QString::fromLatin1(text));
      p.drawText(w / 2 - tw / 2, h / 2 - 5 + p.fontMetrics().ascent() / 2,
                 QString::fromLatin1(text));
    }
  }
  p.end();
  if (drawn && (effects.LightenPercent || effects.GrayPercent || effects.TintPercent)) {
    TBitmap32 bitmap = ToBitmap32(box);
    if (effects.LightenPercent) LightenDarkenBitmap(bitmap, effects.LightenPercent);
    if (effects.GrayPercent) FadeToGrayBitmap(bitmap, effects.GrayPercent);
    if (effects.TintPercent) TintBitmap(bitmap, effects.TintPercent, effects.Tint);
    box = ToQImage(bitmap).convertToFormat(box.format());
  }
  if (border > 0) {
    QPainter f(&box);
    if (border == 1) {
      f.setPen(Qt::black);
      f.setBrush(Qt::NoBrush);
      f.drawRect(frame.adjusted(0, 0, -1, -1));
    } else {
      const QColor grey(128, 128, 128);
      for (int i = 0; i < border; ++i) {
        const QRect r = frame.adjusted(i, i, -i - 1, -i - 1);
        f.setPen(grey.lighter(150));
        f.drawLine(r.topLeft(), r.topRight());
        f.drawLine(r.topLeft(), r.bottomLeft());
        f.setPen(grey.darker(150));
        f.drawLine(r.bottomLeft(), r.bottomRight());
        f.drawLine(r.topRight(), r.bottomRight());
      }
    }
  }
  return drawn;
}

}  // namespace nrx
