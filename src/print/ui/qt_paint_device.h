// The paint-device port over QPainter: report pages drawn on a picture (preview, PNG,
// samples), on a printer (paper, or a PDF file through QPrinter::PdfFormat) or on a
// PDF writer. Drawing keeps the printer's conventions the engine counts on: text placed
// by its cell's top-left corner, lines without their end point, pens inside the frames
// of boxes, the printer's dash patterns, and the page showing through text.
#pragma once

#include <QImage>
#include <QPainter>

#include <memory>
#include <string_view>

#include "print/engine/paint_device.h"
#include "print/ui/report_fonts.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace nrx {

// The values a device reports, from its paper and page rectangles and resolution.
TDeviceInfo ImageDeviceInfo(const QImage& image);
TDeviceInfo PrinterDeviceInfo(const QPrinter& printer);
TDeviceInfo PdfDeviceInfo(const QPdfWriter& writer);

QColor ToQColor(TColor colour);
// A picture of the engine's and a Qt picture of the same pixels (alpha ignored; a
// picture with transparent parts is laid on white first).
QImage ToQImage(const TBitmap32& bitmap);
TBitmap32 ToBitmap32(const QImage& image);

class TQtPaintDevice final : public IPaintDevice {
 public:
  // Painting starts on the device at once (a printer starts its job) and ends when the
  // port is destroyed. `pages` is the device when it can start new pages, else null.
  // `faces`: see TQtTextMetrics.
  TQtPaintDevice(QPaintDevice& device, QPagedPaintDevice* pages, const TDeviceInfo& info,
                 TReportFontCache* faces = nullptr);
  ~TQtPaintDevice() override;
  TQtPaintDevice(const TQtPaintDevice&) = delete;
  TQtPaintDevice& operator=(const TQtPaintDevice&) = delete;

  // False when the painter could not start on the device (a printer that refused).
  bool IsActive() const { return painter_.isActive(); }

  int PixelsPerInchX() const override { return info_.PixelsPerInchX; }
  int PixelsPerInchY() const override { return info_.PixelsPerInchY; }
  void SetFont(const TDeviceFont& font) override { metrics_.SetFont(font); }
  const TDeviceFont& Font() const override { return metrics_.Font(); }
  int TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
  int TextHeight(std::string_view text) override { return metrics_.TextHeight(text); }

  TDeviceInfo Info() const override { return info_; }
  void SetPen(const TPen& pen) override { pen_ = pen; }
  void SetBrush(TColor fill) override { brush_ = fill; }
  void DrawText(int x, int y, std::string_view text) override;
  void DrawRotatedText(int x, int y, std::string_view text, int angleDegrees) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawRectangle(int left, int top, int right, int bottom) override;
  void DrawEllipse(int left, int top, int right, int bottom) override;
  void FillRectangle(int left, int top, int right, int bottom, TColor colour) override;
  void DrawBitmap(int left, int top, int right, int bottom, const TBitmap32& bitmap) override;
  void DrawBitmapTransparent(int x, int y, const TBitmap32& bitmap, TColor transparent) override;
  TBitmap32 TextBitmap(std::string_view text, int width, int height, TColor textColour,
                       TColor ground) override;
  bool NewPage() override;

 private:
  void DrawTextAtBaseLine(QPainter& painter, const TReportFontFace& face, QPointF origin,
                          std::string_view text, const QColor& ink);
  void StrokeLine(QPoint from, QPoint to);

  QPainter painter_;
  QPagedPaintDevice* pages_;
  TDeviceInfo info_;
  TQtTextMetrics metrics_;
  TPen pen_;
  TColor brush_ = kNoFill;
};

// The port on a picture; the picture's resolution is its dots per metre. With `faces`,
// the fonts are measured into that cache (see TQtTextMetrics).
std::unique_ptr<TQtPaintDevice> PaintOnImage(QImage& image, TReportFontCache* faces = nullptr);
// The port on a printer or a PDF writer, its job started; null when the device refused.
std::unique_ptr<TQtPaintDevice> PaintOnPrinter(QPrinter& printer);
std::unique_ptr<TQtPaintDevice> PaintOnPdf(QPdfWriter& writer);

}  // namespace nrx
