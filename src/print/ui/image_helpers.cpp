#include "print/ui/image_helpers.h"

#include <gif_lib.h>
#include <QImageWriter>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/bitmap_effects.h"
#include "print/setup/image_geometry.h"
#include "print/ui/qt_paint_device.h"
#include "print/ui/qt_picture_loader.h"

namespace nrx {

namespace {

constexpr int kGifFormat = 2;
constexpr int kPcxFormat = 5;
constexpr int kTgaFormat = 6;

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

// Qt reads GIF but cannot write it: giflib does. The picture is reduced to a palette
// of its own first (report pages hold few colours, which stay exact).
bool WriteGifFile(const QImage& picture, const std::filesystem::path& path) {
  if (picture.isNull()) return false;
  const QImage indexed =
      picture.convertToFormat(QImage::Format_RGB888)
          .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  QList<QRgb> colours = indexed.colorTable();
  if (colours.isEmpty() || colours.size() > 256) return false;
  // A GIF palette holds a power of two of colours.
  int bits = 1;
  while ((1 << bits) < colours.size()) ++bits;
  while (colours.size() < (1 << bits)) colours.append(qRgb(0, 0, 0));
  std::vector<GifColorType> palette;
  for (QRgb c : colours)
    palette.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                       static_cast<GifByteType>(qBlue(c))});

  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (gif == nullptr) return false;
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(1 << bits, palette.data());
  bool ok =
      map != nullptr &&
      EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map) == GIF_OK &&
      EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < indexed.height(); ++y) {
    // giflib takes the row as its own to read; the picture's copy is not changed.
    std::vector<GifPixelType> row(indexed.constScanLine(y),
                                  indexed.constScanLine(y) + indexed.width());
    ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
  }
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  return ok;
}

namespace {

void PutLe16(std::vector<char>& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

bool WriteBytes(const std::vector<char>& bytes, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out.flush()) return true;
  out.close();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return false;
}

// Both formats keep sizes in 16 bits.
bool FitsSixteenBits(const QImage& picture) {
  return !picture.isNull() && picture.width() <= 0xFFFF && picture.height() <= 0xFFFF;
}

}  // namespace

bool WritePcxFile(const QImage& picture, const std::filesystem::path& path) {
  if (!FitsSixteenBits(picture)) return false;
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width(), h = rgb.height();
  const int lineBytes = w + (w % 2);  // each plane's line is of an even length
  std::vector<char> out;
  out.reserve(128 + static_cast<std::size_t>(3 * lineBytes * h));
  out.push_back(10);  // maker
  out.push_back(5);   // version
  out.push_back(1);   // run-length coding
  out.push_back(8);   // bits a pixel a plane
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, w - 1);
  PutLe16(out, h - 1);
  PutLe16(out, 96);
  PutLe16(out, 96);
  out.insert(out.end(), 48, '\0');  // the 16-colour palette, unused
  out.push_back(0);                 // reserved
  out.push_back(3);                 // planes: red, green, blue
  PutLe16(out, lineBytes);
  PutLe16(out, 1);  // colour
  out.insert(out.end(), 128 - out.size(), '\0');
  std::vector<unsigned char> plane(static_cast<std::size_t>(lineBytes));
  for (int y = 0; y < h; ++y) {
    const uchar* line = rgb.constScanLine(y);
    for (int c = 0; c < 3; ++c) {
      for (int x = 0; x < lineBytes; ++x)
        plane[static_cast<std::size_t>(x)] = x < w ? line[3 * x + c] : 0;
      // Runs of up to 63 equal bytes; a single byte below 0xC0 stands for itself.
      for (std::size_t x = 0; x < plane.size();) {
        std::size_t run = 1;
        while (x + run < plane.size() && run < 63 && plane[x + run] == plane[x]) ++run;
        if (run > 1 || plane[x] >= 0xC0) out.push_back(static_cast<char>(0xC0 | run));
        out.push_back(static_cast<char>(plane[x]));
        x += run;
      }
    }
  }
  return WriteBytes(out, path);
}

bool WriteTgaFile(const QImage& picture, const std::filesystem::path& path) {
  if (!FitsSixteenBits(picture)) return false;
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width(), h = rgb.height();
  std::vector<char> out;
  out.reserve(18 + static_cast<std::size_t>(3 * w * h));
  out.push_back(0);  // no image ID
  out.push_back(0);  // no colour map
  out.push_back(2);  // uncompressed true colour
  out.insert(out.end(), 5, '\0');
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, w);
  PutLe16(out, h);
  out.push_back(24);
  out.push_back(0x20);  // the first row is the top one
  for (int y = 0; y < h; ++y) {
    const uchar* line = rgb.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      out.push_back(static_cast<char>(line[3 * x + 2]));  // blue, green, red
      out.push_back(static_cast<char>(line[3 * x + 1]));
      out.push_back(static_cast<char>(line[3 * x]));
    }
  }
  // The version 2 footer, without extension or developer areas, by which readers know
  // the file.
  out.insert(out.end(), 8, '\0');
  const char signature[] = "TRUEVISION-XFILE.";
  out.insert(out.end(), signature, signature + sizeof signature);
  return WriteBytes(out, path);
}

bool WriteOwnFormat(const QImage& picture, int format, const std::filesystem::path& path,
                    bool& written) {
  switch (format) {
    case kGifFormat:
      written = WriteGifFile(picture, path);
      return true;
    case kPcxFormat:
      written = WritePcxFile(picture, path);
      return true;
    case kTgaFormat:
      written = WriteTgaFile(picture, path);
      return true;
    default:
      return false;
  }
}

bool CanSaveFormat(int format) {
  const int f = SaveFormatOrBitmap(format);
  return f == kGifFormat || f == kPcxFormat || f == kTgaFormat ||
         QImageWriter::supportedImageFormats().contains(QByteArray(QtFormat(format)));
}

bool SaveImageFile(const QImage& picture, int format, std::string_view fileName) {
  const std::string path = SaveImageFileName(fileName, format);
  bool saved = false;
  if (!WriteOwnFormat(picture, SaveFormatOrBitmap(format), path, saved) && CanSaveFormat(format)) {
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
