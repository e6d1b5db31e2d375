// Report fonts on Qt: the faces reports ask for mapped to faces this computer has, and
// the metrics of each face, size and style worked out once and kept.
#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "print/engine/paint_device.h"

class QPaintDevice;

namespace nrx {

// The installed face a report face is drawn in: Arial and "MS Sans Serif" in Liberation
// Sans, Times New Roman in Liberation Serif, Courier New in Liberation Mono (any case);
// other faces as they are named, left to the font system's own substitutes.
QString MapReportFace(std::string_view face);

// The program's own dingbat faces ("Rive Rarovuri-4tt", "-6tt", "-7tt", any case): their
// glyphs are drawn in code (dingbat_glyphs.h), not taken from a font file.
bool IsDingbatFace(std::string_view face);
// The dingbat face of the forms' marks and the worksheets' receipt boxes.
bool IsDingbatMarksFace(std::string_view face);

// The em height in device pixels of a font of this point size, as a printer makes it:
// size x pixels per inch / 72, rounded, at least 1 (a size of 0 or less is 1 pixel).
int FontPixelSize(int points, int pixelsPerInchY);

// One face, size and style as it is measured and drawn at one resolution.
struct TReportFontFace {
  QFont Font;  // the face text is drawn in (for a dingbat face: the characters it lacks)
  QFontMetricsF Metrics;
  int EmPixels = 1;
  int Ascent = 0;      // pixels from the cell's top to the base line
  int CellHeight = 0;  // ascent plus descent
  bool Dingbat = false;
  bool MarksFace = false;  // the dingbat face of the forms' marks and receipt boxes
  // The advance of each Windows-1252 byte: a text's width is their sum, as the printer
  // measures it (no kerning), so measuring costs no layout.
  std::array<qreal, 256> Advances{};
};

// The faces met so far at one resolution, each measured once. A device measures its
// text as it draws it: with hinting off and no kerning, so a width measured for a
// recording is the width drawn on any other resolution, scaled.
class TReportFontCache {
 public:
  explicit TReportFontCache(int pixelsPerInchY) : ppiY_(pixelsPerInchY) {}

  const TReportFontFace& Face(const TDeviceFont& font);
  // Advance width of the text in pixels (dingbat glyphs: one em each).
  static int TextWidth(const TReportFontFace& face, std::string_view text);
  std::size_t FacesMeasured() const { return faces_.size(); }
  int PixelsPerInchY() const { return ppiY_; }

 private:
  using Key = std::tuple<std::string, int, std::uint8_t>;
  int ppiY_;
  std::map<Key, TReportFontFace> faces_;
};

// The text-metrics port over Qt at a given resolution (recording measures with it; no
// picture is made).
class TQtTextMetrics final : public ITextMetrics {
 public:
  // With `faces` (of the same vertical resolution; another is not used) the faces are
  // measured into that cache, which outlives this object: a screen drawing page after
  // page on new devices measures each face once.
  TQtTextMetrics(int pixelsPerInchX, int pixelsPerInchY, TReportFontCache* faces = nullptr);
  TQtTextMetrics(const TQtTextMetrics&) = delete;
  TQtTextMetrics& operator=(const TQtTextMetrics&) = delete;

  int PixelsPerInchX() const override { return ppiX_; }
  int PixelsPerInchY() const override { return ppiY_; }
  void SetFont(const TDeviceFont& font) override;
  const TDeviceFont& Font() const override { return font_; }
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;

  const TReportFontCache& Cache() const { return *cache_; }
  // The current font as it is drawn.
  const TReportFontFace& Face() const { return *face_; }

 private:
  int ppiX_;
  int ppiY_;
  TDeviceFont font_;
  TReportFontCache own_;
  TReportFontCache* cache_;
  const TReportFontFace* face_ = nullptr;
};

}  // namespace nrx
