#include "print/ui/dingbat_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace nrx {

namespace {

// The item markers of the forms (items 1 to 16) and the pin counts of split balls:
// a number in a circle.
constexpr const char* kCircledNumbers = "1234567890!@#$%^";
// The characters drawn as shapes of their own.
constexpr const char* kShapes = "yY;RMVm`LzZWNPFTS[+}{\"]>?";

int CircledNumber(char c) {
  const char* at = std::strchr(kCircledNumbers, c);
  return c != '\0' && at != nullptr ? static_cast<int>(at - kCircledNumbers) + 1 : 0;
}

// Positions inside the glyph's box: (0, 0) its top-left, (1, 1) its bottom-right.
class TGlyphBox {
 public:
  TGlyphBox(QPointF origin, int em)
      : left_(origin.x() + 0.1 * em), top_(origin.y() - 0.8 * em), side_(0.8 * em) {}
  QPointF At(double u, double v) const { return {left_ + u * side_, top_ + v * side_}; }
  QRectF Rect(double u1, double v1, double u2, double v2) const {
    return QRectF(At(u1, v1), At(u2, v2));
  }
  double Side() const { return side_; }

 private:
  double left_;
  double top_;
  double side_;
};

QPolygonF Points(const TGlyphBox& box, std::initializer_list<std::pair<double, double>> uv) {
  QPolygonF poly;
  for (const auto& [u, v] : uv) poly << box.At(u, v);
  return poly;
}

void Tick(QPainter& p, const TGlyphBox& box, double weight, double grow) {
  QPen pen = p.pen();
  pen.setWidthF(box.Side() * weight);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(
      Points(box, {{0.15 - grow, 0.5}, {0.42, 0.8 + grow / 2}, {0.9 + grow, 0.1 - grow}}));
}

void Cross(QPainter& p, const TGlyphBox& box, double weight, double inset) {
  QPen pen = p.pen();
  pen.setWidthF(box.Side() * weight);
  p.setPen(pen);
  p.drawLine(box.At(inset, inset), box.At(1 - inset, 1 - inset));
  p.drawLine(box.At(1 - inset, inset), box.At(inset, 1 - inset));
}

void EmptyBox(QPainter& p, const TGlyphBox& box, double line) {
  const double half = line / 2 / box.Side();
  p.setBrush(Qt::NoBrush);
  p.drawRect(box.Rect(half, half, 1 - half, 1 - half));
}

void FilledShape(QPainter& p, const QColor& ink, const QPolygonF& shape) {
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(shape);
}

QPolygonF Star(const TGlyphBox& box) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 0.5 : 0.2;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    star << box.At(0.5 + r * std::cos(a), 0.54 + r * std::sin(a));
  }
  return star;
}

// The recap sheet's emblem: a bowling pin.
QPainterPath Pin(const TGlyphBox& box) {
  QPainterPath pin;
  pin.setFillRule(Qt::WindingFill);
  pin.addEllipse(box.Rect(0.38, 0.0, 0.62, 0.24));
  pin.addRect(box.Rect(0.43, 0.18, 0.57, 0.42));
  pin.addEllipse(box.Rect(0.28, 0.36, 0.72, 1.0));
  return pin;
}

void Scissors(QPainter& p, const TGlyphBox& box, double line) {
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(box.Rect(0.0, 0.05, 0.3, 0.35));
  p.drawEllipse(box.Rect(0.0, 0.65, 0.3, 0.95));
  QPen blade = p.pen();
  blade.setWidthF(line * 1.3);
  p.setPen(blade);
  p.drawLine(box.At(0.26, 0.3), box.At(1.0, 0.68));
  p.drawLine(box.At(0.26, 0.7), box.At(1.0, 0.32));
}

void NumberInCircle(QPainter& p, const TGlyphBox& box, int number, double line) {
  const double half = line / 2 / box.Side();
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(box.Rect(half, half, 1 - half, 1 - half));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(
      std::max(1, static_cast<int>(std::lround(box.Side() * (number > 9 ? 0.45 : 0.6)))));
  font.setHintingPreference(QFont::PreferNoHinting);
  if (!p.testRenderHint(QPainter::Antialiasing)) {
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferOutline));
  }
  p.setFont(font);
  p.drawText(box.Rect(0, 0, 1, 1), Qt::AlignCenter, QString::number(number));
}

}  // namespace

bool HasDingbatGlyph(char c) {
  if (c == '\0') return false;
  return std::strchr(kShapes, c) != nullptr || CircledNumber(c) > 0;
}

int DingbatAdvance(int emPixels) {
  return std::max(1, emPixels);
}

void DrawDingbatGlyph(QPainter& p, char c, QPointF origin, int emPixels, const QColor& ink,
                      bool marksFace) {
  if (!HasDingbatGlyph(c)) return;
  const int em = std::max(1, emPixels);
  const TGlyphBox box(origin, em);
  const double line = std::max(1.0, 0.07 * em);
  p.save();
  p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  if (marksFace && c == 'm') c = 'R';  // the receipt box of the fee worksheets
  switch (c) {
    case 'y':  // an empty check box
    case ';':
    case 'R':  // the receipt box
      EmptyBox(p, box, line);
      break;
    case 'Y':  // a marked check box
      EmptyBox(p, box, line);
      Tick(p, box, 0.12, 0.0);
      break;
    case 'M':  // the heavy tick that marks a printed check box
      Tick(p, box, 0.18, 0.1);
      break;
    case 'V':  // game won
    case '}':  // an incorrect answer mark: a tick
      Tick(p, box, 0.12, 0.0);
      break;
    case 'm':  // game lost
    case '{':  // an incorrect answer mark: a cross
      Cross(p, box, 0.12, 0.15);
      break;
    case '+':  // a marked box on the cards: a cross over the whole box
      Cross(p, box, 0.14, 0.0);
      break;
    case '`':  // not bowled: a bar
      FilledShape(p, ink, Points(box, {{0.1, 0.45}, {0.9, 0.45}, {0.9, 0.6}, {0.1, 0.6}}));
      break;
    case 'L':  // a tie: two bars
      FilledShape(p, ink, Points(box, {{0.1, 0.28}, {0.9, 0.28}, {0.9, 0.42}, {0.1, 0.42}}));
      FilledShape(p, ink, Points(box, {{0.1, 0.62}, {0.9, 0.62}, {0.9, 0.76}, {0.1, 0.76}}));
      break;
    case 'z':  // an empty answer circle
      p.drawEllipse(box.Rect(line / 2 / box.Side(), line / 2 / box.Side(),
                             1 - line / 2 / box.Side(), 1 - line / 2 / box.Side()));
      break;
    case 'Z':  // a filled answer circle
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawEllipse(box.Rect(0, 0, 1, 1));
      break;
    case 'W':  // a star: earned before
      FilledShape(p, ink, Star(box));
      break;
    case 'N':  // an empty diamond
      p.drawPolygon(Points(box, {{0.5, 0.05}, {0.95, 0.5}, {0.5, 0.95}, {0.05, 0.5}}));
      break;
    case ']':  // the third section's marker
    case 'P':  // a filled diamond
      FilledShape(p, ink, Points(box, {{0.5, 0.05}, {0.95, 0.5}, {0.5, 0.95}, {0.05, 0.5}}));
      break;
    case '"':  // the second section's marker
    case 'F':  // a filled square
      FilledShape(p, ink, Points(box, {{0.15, 0.15}, {0.85, 0.15}, {0.85, 0.85}, {0.15, 0.85}}));
      break;
    case 'T':  // a filled triangle
      FilledShape(p, ink, Points(box, {{0.5, 0.08}, {0.95, 0.92}, {0.05, 0.92}}));
      break;
    case '>':  // the fourth section's marker: a triangle pointing right
      FilledShape(p, ink, Points(box, {{0.1, 0.08}, {0.92, 0.5}, {0.1, 0.92}}));
      break;
    case '?':  // the marker of any later section: an empty square
      EmptyBox(p, box, line);
      break;
    case 'S':
      p.setPen(Qt::NoPen);
      p.setBrush(ink);
      p.drawPath(Pin(box));
      break;
    case '[':
      Scissors(p, box, line);
      break;
    default:
      NumberInCircle(p, box, CircledNumber(c), line);
      break;
  }
  p.restore();
}

}  // namespace nrx
