#include "controls/ui/check_glyphs.h"

#include <QPainter>
#include <QPolygon>

namespace nrx {

QPixmap OrvCheckGlyph(TCheckBoxState state) {
  QPixmap p(kCheckGlyphSize, kCheckGlyphSize);
  p.fill(Qt::transparent);
  QPainter g(&p);
  const QColor ink = state == cbGrayed ? QColor(128, 128, 128) : QColor(0, 0, 0);
  g.setPen(ink);
  g.setBrush(state == cbGrayed ? QColor(192, 192, 192) : QColor(255, 255, 255));
  g.drawRect(0, 0, kCheckGlyphSize - 1, kCheckGlyphSize - 1);
  if (state != cbUnchecked) {
    // A tick three pixels thick, drawn as pixel lines so it stays crisp at this size.
    for (int t = 0; t < 3; ++t) {
      g.drawLine(3, 5 + t, 5, 7 + t);
      g.drawLine(5, 7 + t, 9, 3 + t);
    }
  }
  return p;
}

}  // namespace nrx
