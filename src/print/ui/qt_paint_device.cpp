#include "print/ui/qt_paint_device.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/ui/qt_text.h"
#include "print/ui/dingbat_glyphs.h"

namespace nrx {

namespace {

// A mask or picture the engine asks for is at most this many pixels (a page at 1200
// pixels an inch is about 135 million); more would come only from a damaged file.
constexpr long long kMaxBitmapPixels = 160LL * 1000 * 1000;

int MillimetresOf(int pixels, int ppi) {
  return static_cast<int>(std::lround(pixels * 25.4 / std::max(1, ppi)));
}

TDeviceInfo FromRects(const QRect& paper, const QRect& page, int ppiX, int ppiY) {
  TDeviceInfo info;
  info.PixelsPerInchX = std::max(1, ppiX);
  info.PixelsPerInchY = std::max(1, ppiY);
  info.PrintableWidth = page.width();
  info.PrintableHeight = page.height();
  info.PhysicalWidth = paper.width();
  info.PhysicalHeight = paper.height();
  info.PhysicalOffsetX = page.left() - paper.left();
  info.PhysicalOffsetY = page.top() - paper.top();
  info.WidthMm = MillimetresOf(info.PrintableWidth, info.PixelsPerInchX);
  info.HeightMm = MillimetresOf(info.PrintableHeight, info.PixelsPerInchY);
  return info;
}

// 0xRRGGBB of a colour as the league files keep it.
std::uint32_t Rgb(TColor colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

bool HoldsPixels(const TBitmap32& bitmap) {
  return bitmap.Width > 0 && bitmap.Height > 0 &&
         static_cast<long long>(bitmap.Width) * bitmap.Height <= kMaxBitmapPixels &&
         bitmap.Pixels.size() >=
             static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height);
}

// The printer's dash patterns (on, off, ...) as a screen draws them, scaled to the
// device's resolution so a dashed rule looks alike on every device.
QList<qreal> DashPattern(TPenStyle style, int ppi) {
  QList<qreal> pattern;
  switch (style) {
    case TPenStyle::Dot:
      pattern = {3, 3};
      break;
    case TPenStyle::Dash:
      pattern = {18, 6};
      break;
    case TPenStyle::DashDot:
      pattern = {9, 6, 3, 6};
      break;
    case TPenStyle::DashDotDot:
      pattern = {9, 3, 3, 3, 3, 3};
      break;
    default:
      break;
  }
  const qreal scale = std::max(1.0, ppi / 96.0);
  for (qreal& part : pattern) part *= scale;
  return pattern;
}

}  // namespace

TDeviceInfo ImageDeviceInfo(const QImage& image) {
  const int ppiX = static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254));
  const int ppiY = static_cast<int>(std::lround(image.dotsPerMeterY() * 0.0254));
  TDeviceInfo info = FromRects(image.rect(), image.rect(), ppiX, ppiY);
  if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
    info.NumColors = 2;
  }
  return info;
}

TDeviceInfo PrinterDeviceInfo(const QPrinter& printer) {
  const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
  TDeviceInfo info = FromRects(paper, page, printer.resolution(), printer.resolution());
  if (printer.colorMode() == QPrinter::GrayScale) info.NumColors = 2;
  return info;
}

TDeviceInfo PdfDeviceInfo(const QPdfWriter& writer) {
  const int ppi = writer.resolution();
  const QPageLayout layout = writer.pageLayout();
  return FromRects(layout.fullRectPixels(ppi), layout.paintRectPixels(ppi), ppi, ppi);
}

QColor ToQColor(TColor colour) {
  const auto c = static_cast<std::uint32_t>(colour);
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                static_cast<int>((c >> 16) & 0xFFu));
}

QImage ToQImage(const TBitmap32& bitmap) {
  if (!HoldsPixels(bitmap)) return {};
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_RGB32);
  for (int y = 0; y < bitmap.Height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    const std::uint32_t* from =
        bitmap.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.Width);
    for (int x = 0; x < bitmap.Width; ++x) row[x] = from[x] | 0xFF000000u;
  }
  return image;
}

TBitmap32 ToBitmap32(const QImage& image) {
  if (image.isNull()) return {};
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter onWhite(&flat);
    onWhite.drawImage(0, 0, image);
  }
  TBitmap32 bitmap{flat.width(), flat.height(), {}};
  bitmap.Pixels.resize(static_cast<std::size_t>(flat.width()) *
                       static_cast<std::size_t>(flat.height()));
  for (int y = 0; y < flat.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(flat.constScanLine(y));
    for (int x = 0; x < flat.width(); ++x) bitmap.At(x, y) = row[x] & 0x00FFFFFFu;
  }
  return bitmap;
}

TQtPaintDevice::TQtPaintDevice(QPaintDevice& device, QPagedPaintDevice* pages,
                               const TDeviceInfo& info, TReportFontCache* faces)
    : pages_(pages), info_(info), metrics_(info.PixelsPerInchX, info.PixelsPerInchY, faces) {
  painter_.begin(&device);
}

TQtPaintDevice::~TQtPaintDevice() {
  if (painter_.isActive()) painter_.end();
}

void TQtPaintDevice::DrawTextAtBaseLine(QPainter& painter, const TReportFontFace& face,
                                        QPointF origin, std::string_view text, const QColor& ink) {
  if (text.empty() || !painter.isActive()) return;
  painter.setFont(face.Font);
  painter.setPen(ink);
  if (!face.Dingbat) {
    painter.drawText(origin, ToQString(text));
    return;
  }
  // The glyphs are smoothed where text is (not in a two-colour mask).
  painter.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::TextAntialiasing));
  ForEachDingbatRun(
      text,
      [&](char c) {
        DrawDingbatGlyph(painter, c, origin, face.EmPixels, ink, face.MarksFace);
        origin.rx() += DingbatAdvance(face.EmPixels);
      },
      [&](std::string_view run) {
        painter.setFont(face.Font);
        painter.setPen(ink);
        painter.drawText(origin, ToQString(run));
        origin.rx() += TReportFontCache::TextWidth(face, run);
      });
}

void TQtPaintDevice::DrawText(int x, int y, std::string_view text) {
  const TReportFontFace& face = metrics_.Face();
  DrawTextAtBaseLine(painter_, face, QPointF(x, y + face.Ascent), text,
                     ToQColor(metrics_.Font().Color));
}

void TQtPaintDevice::DrawRotatedText(int x, int y, std::string_view text, int angleDegrees) {
  // The printer's turned font keeps bold, italic and underline but never strikes out.
  const TDeviceFont font = metrics_.Font();
  TDeviceFont turned = font;
  turned.Style = static_cast<std::uint8_t>(turned.Style & ~kFontStrikeOut);
  metrics_.SetFont(turned);
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-static_cast<qreal>(angleDegrees));
  DrawTextAtBaseLine(painter_, metrics_.Face(), QPointF(0, metrics_.Face().Ascent), text,
                     ToQColor(metrics_.Font().Color));
  painter_.restore();
  metrics_.SetFont(font);
}

void TQtPaintDevice::StrokeLine(QPoint from, QPoint to) {
  if (pen_.Style == TPenStyle::Clear) return;
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) return;
  // The pixels from the first up to, not including, the end point, each covered whole:
  // the stroke runs through their centres and half a pixel beyond the first and last.
  const double lastX = from.x() + dx * (steps - 1.0) / steps;
  const double lastY = from.y() + dy * (steps - 1.0) / steps;
  const double ux = static_cast<double>(dx) / steps;
  const double uy = static_cast<double>(dy) / steps;
  const QPointF start(from.x() + 0.5 - ux / 2, from.y() + 0.5 - uy / 2);
  const QPointF end(std::round(lastX) + 0.5 + ux / 2, std::round(lastY) + 0.5 + uy / 2);
  QPen pen(ToQColor(pen_.Color));
  pen.setWidth(std::max(1, pen_.Width));
  pen.setCapStyle(Qt::FlatCap);
  if (pen_.Style != TPenStyle::Solid) {
    pen.setDashPattern(DashPattern(pen_.Style, info_.PixelsPerInchX));
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setPen(pen);
  painter_.drawLine(start, end);
}

void TQtPaintDevice::DrawLine(int x1, int y1, int x2, int y2) {
  StrokeLine(QPoint(x1, y1), QPoint(x2, y2));
}

void TQtPaintDevice::DrawRectangle(int left, int top, int right, int bottom) {
  const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
  if (pen_.Style == TPenStyle::Clear) {
    // Without a pen the printer fills one pixel less across and down.
    if (brush_ != kNoFill) {
      painter_.fillRect(area.adjusted(0, 0, -1, -1), ToQColor(brush_));
    }
    return;
  }
  const int w = std::max(1, pen_.Width);
  QRect outer = area;
  if (!pen_.InsideFrame && w > 1) {
    // An ordinary wide pen is centred on the outline.
    const int half = (w - 1) / 2;
    outer = area.adjusted(-half, -half, w - 1 - half, w - 1 - half);
  }
  const QRect inner = outer.adjusted(w, w, -w, -w);
  if (brush_ != kNoFill && inner.isValid()) painter_.fillRect(inner, ToQColor(brush_));
  if (pen_.Style == TPenStyle::Solid) {
    const QColor ink = ToQColor(pen_.Color);
    const int across = std::min(w, outer.height());
    const int down = std::min(w, outer.width());
    painter_.fillRect(QRect(outer.left(), outer.top(), outer.width(), across), ink);
    painter_.fillRect(QRect(outer.left(), outer.bottom() - across + 1, outer.width(), across), ink);
    painter_.fillRect(QRect(outer.left(), outer.top(), down, outer.height()), ink);
    painter_.fillRect(QRect(outer.right() - down + 1, outer.top(), down, outer.height()), ink);
    return;
  }
  const int r = outer.right() + 1;
  const int b = outer.bottom() + 1;
  StrokeLine({outer.left(), outer.top()}, {r, outer.top()});
  StrokeLine({outer.left(), b - 1}, {r, b - 1});
  StrokeLine({outer.left(), outer.top()}, {outer.left(), b});
  StrokeLine({r - 1, outer.top()}, {r - 1, b});
}

void TQtPaintDevice::DrawEllipse(int left, int top, int right, int bottom) {
  const QRectF area = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setBrush(brush_ == kNoFill ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_)));
  if (pen_.Style == TPenStyle::Clear) {
    painter_.setPen(Qt::NoPen);
    painter_.drawEllipse(area.adjusted(0, 0, -1, -1));
    painter_.restore();
    return;
  }
  const int w = std::max(1, pen_.Width);
  QPen pen(ToQColor(pen_.Color));
  pen.setWidth(w);
  if (pen_.Style != TPenStyle::Solid) {
    pen.setDashPattern(DashPattern(pen_.Style, info_.PixelsPerInchX));
  }
  painter_.setPen(pen);
  const double inset = pen_.InsideFrame ? w / 2.0 : 0.5;
  painter_.drawEllipse(area.adjusted(inset, inset, -inset, -inset));
  painter_.restore();
}

void TQtPaintDevice::FillRectangle(int left, int top, int right, int bottom, TColor colour) {
  const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
  painter_.fillRect(area, ToQColor(colour));
}

void TQtPaintDevice::DrawBitmap(int left, int top, int right, int bottom, const TBitmap32& bitmap) {
  QImage image = ToQImage(bitmap);
  if (image.isNull() || left == right || top == bottom) return;
  // A rectangle given right to left (or bottom to top) mirrors the picture, as the
  // printer's stretching does.
  image = image.mirrored(right < left, bottom < top);
  const QRect target(QPoint(std::min(left, right), std::min(top, bottom)),
                     QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
  painter_.save();
  // Enlarged pictures keep their pixels as the printer's stretching does; shrunk ones
  // are smoothed, so a large photo stays a photo on a small preview.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform,
                         target.width() < image.width() || target.height() < image.height());
  painter_.drawImage(target, image);
  painter_.restore();
}

void TQtPaintDevice::DrawBitmapTransparent(int x, int y, const TBitmap32& bitmap,
                                           TColor transparent) {
  if (!HoldsPixels(bitmap)) return;
  const std::uint32_t clear = Rgb(transparent);
  QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32);
  for (int row = 0; row < bitmap.Height; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(row));
    for (int col = 0; col < bitmap.Width; ++col) {
      const std::uint32_t rgb = bitmap.At(col, row) & 0x00FFFFFFu;
      line[col] = rgb == clear ? 0u : (rgb | 0xFF000000u);
    }
  }
  painter_.drawImage(QPoint(x, y), image);
}

TBitmap32 TQtPaintDevice::TextBitmap(std::string_view text, int width, int height,
                                     TColor textColour, TColor ground) {
  if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxBitmapPixels) {
    return {};
  }
  QImage mask(width, height, QImage::Format_RGB32);
  mask.fill(ToQColor(ground));
  {
    // A mask holds only its two colours: no smoothed edges.
    TReportFontFace face = metrics_.Face();
    face.Font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferOutline));
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    DrawTextAtBaseLine(painter, face, QPointF(0, face.Ascent), text, ToQColor(textColour));
  }
  return ToBitmap32(mask);
}

bool TQtPaintDevice::NewPage() {
  return pages_ != nullptr && pages_->newPage();
}

std::unique_ptr<TQtPaintDevice> PaintOnImage(QImage& image, TReportFontCache* faces) {
  auto device = std::make_unique<TQtPaintDevice>(image, nullptr, ImageDeviceInfo(image), faces);
  return device->IsActive() ? std::move(device) : nullptr;
}

std::unique_ptr<TQtPaintDevice> PaintOnPrinter(QPrinter& printer) {
  const TDeviceInfo info = PrinterDeviceInfo(printer);
  auto device = std::make_unique<TQtPaintDevice>(printer, &printer, info);
  return device->IsActive() ? std::move(device) : nullptr;
}

std::unique_ptr<TQtPaintDevice> PaintOnPdf(QPdfWriter& writer) {
  const TDeviceInfo info = PdfDeviceInfo(writer);
  auto device = std::make_unique<TQtPaintDevice>(writer, &writer, info);
  return device->IsActive() ? std::move(device) : nullptr;
}

}  // namespace nrx
