#include "print/ui/report_fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "print/ui/dingbat_glyphs.h"

namespace nrx {

namespace {}  // namespace

QString MapReportFace(std::string_view face) {
  const std::string key = LowerCaseText(TrimBlanks(face));
  if (key == "arial" || key == "ms sans serif") return QStringLiteral("Liberation Sans");
  if (key == "times new roman") return QStringLiteral("Liberation Serif");
  if (key == "courier new") return QStringLiteral("Liberation Mono");
  // The dingbat faces draw the characters they have no glyph for in the sans face.
  if (IsDingbatFace(face)) return QStringLiteral("Liberation Sans");
  return ToQString(TrimBlanks(face));
}

bool IsDingbatFace(std::string_view face) {
  const std::string key = LowerCaseText(TrimBlanks(face));
  return key == "rive rarovuri-4tt" || key == "rive rarovuri-6tt" || key == "rive rarovuri-7tt";
}

bool IsDingbatMarksFace(std::string_view face) {
  return LowerCaseText(TrimBlanks(face)) == "rive rarovuri-4tt";
}

int FontPixelSize(int points, int pixelsPerInchY) {
  const long long scaled = static_cast<long long>(points) * pixelsPerInchY;
  const long long px = (scaled + 36) / 72;
  return static_cast<int>(std::clamp<long long>(px, 1, 1 << 20));
}

const TReportFontFace& TReportFontCache::Face(const TDeviceFont& font) {
  const std::uint8_t style =
      font.Style & (kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut);
  const int px = FontPixelSize(font.Size, ppiY_);
  Key key{LowerCaseText(TrimBlanks(font.Name)), px, style};
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second;

  QFont q(MapReportFace(font.Name));
  q.setPixelSize(px);
  q.setBold((style & kFontBold) != 0);
  q.setItalic((style & kFontItalic) != 0);
  q.setUnderline((style & kFontUnderline) != 0);
  q.setStrikeOut((style & kFontStrikeOut) != 0);
  q.setKerning(false);
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::PreferOutline);
  QFontMetricsF metrics(q);
  TReportFontFace face{
      q, metrics, px, static_cast<int>(std::lround(metrics.ascent())), 0, IsDingbatFace(font.Name)};
  face.CellHeight = face.Ascent + static_cast<int>(std::lround(metrics.descent()));
  face.MarksFace = IsDingbatMarksFace(font.Name);
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    face.Advances[static_cast<std::size_t>(byte)] =
        metrics.horizontalAdvance(ToQString(std::string_view(&c, 1)));
  }
  return faces_.emplace(std::move(key), std::move(face)).first->second;
}

int TReportFontCache::TextWidth(const TReportFontFace& face, std::string_view text) {
  auto sum = [&face](std::string_view run) {
    qreal width = 0;
    for (char c : run) width += face.Advances[static_cast<unsigned char>(c)];
    return static_cast<int>(std::lround(width));
  };
  if (!face.Dingbat) return sum(text);
  int width = 0;
  ForEachDingbatRun(
      text, [&](char) { width += DingbatAdvance(face.EmPixels); },
      [&](std::string_view run) { width += sum(run); });
  return width;
}

TQtTextMetrics::TQtTextMetrics(int pixelsPerInchX, int pixelsPerInchY, TReportFontCache* faces)
    : ppiX_(std::max(1, pixelsPerInchX)),
      ppiY_(std::max(1, pixelsPerInchY)),
      own_(ppiY_),
      cache_(faces != nullptr && faces->PixelsPerInchY() == ppiY_ ? faces : &own_) {
  face_ = &cache_->Face(font_);
}

void TQtTextMetrics::SetFont(const TDeviceFont& font) {
  // Reports set the font for every item, mostly the one they had.
  const bool sameFace =
      font.Size == font_.Size && font.Style == font_.Style && font.Name == font_.Name;
  font_ = font;
  if (!sameFace) face_ = &cache_->Face(font_);
}

int TQtTextMetrics::TextWidth(std::string_view text) {
  return TReportFontCache::TextWidth(*face_, text);
}

int TQtTextMetrics::TextHeight(std::string_view) {
  return face_->CellHeight;
}

}  // namespace nrx
