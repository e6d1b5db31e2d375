#include "controls/ui/orv_line_edit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

#include "foundation/ui/qt_text.h"

namespace nrx {
QColor TOrvLineEdit::InactiveCaptionText() {
  return {0x43, 0x4E, 0x54};
}

TOrvLineEdit::TOrvLineEdit(QWidget* parent) : QLineEdit(parent) {
  // The line takes the place of the edit's border.
  setFrame(false);
  Relayout();
}

void TOrvLineEdit::SetLineStyle(TLineStyle style) {
  if (style == lineStyle_) return;
  lineStyle_ = style;
  Relayout();
  update();
}

void TOrvLineEdit::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void TOrvLineEdit::SetCaptionFont(const QFont& font, const QColor& color) {
  captionFont_ = font;
  captionColor_ = color;
  Relayout();
  update();
}

void TOrvLineEdit::SetCaptionAlignment(TAlignment alignment) {
  if (alignment == captionAlignment_) return;
  captionAlignment_ = alignment;
  update();
}

void TOrvLineEdit::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Relayout();
  repaint();
}

int TOrvLineEdit::LineY() const {
  return CaptionLineY(QFontMetrics(font()).height());
}

// The margin below the text follows the control's height (the text stands on the
// line); left in the hint it would make every layout pass ask for more height.
QSize TOrvLineEdit::sizeHint() const {
  QSize s = QLineEdit::sizeHint();
  return {s.width(), std::max(s.height() - textMargins().bottom(), minimumHeight())};
}

QSize TOrvLineEdit::minimumSizeHint() const {
  QSize s = QLineEdit::minimumSizeHint();
  return {s.width(), std::max(s.height() - textMargins().bottom(), minimumHeight())};
}

void TOrvLineEdit::Relayout() {
  const int least = CaptionedEditMinHeight(lineStyle_, QFontMetrics(font()).height(),
                                           QFontMetrics(captionFont_).height());
  setMinimumHeight(least);
  // The text stands on the line, not in the middle of the whole control.
  const int below = lineStyle_ == lsNone ? 0 : std::max(0, height() - LineY());
  setTextMargins(1, 0, 0, below);

  // The field shows the parent's colour (inherited, so it follows the parent), or the
  // parent itself when transparent; the edit's own base never covers it.
  setAutoFillBackground(!transparent_);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::transparent);
  if (transparent_) p.setColor(QPalette::Disabled, QPalette::Text, InactiveCaptionText());
  setPalette(p);
  if (height() < least) resize(width(), least);
}

void TOrvLineEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  Relayout();
}

void TOrvLineEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) Relayout();
}

void TOrvLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (lineStyle_ == lsNone) return;
  QPainter g(this);
  const int y = LineY();
  const int w = width();
  switch (lineStyle_) {
    case lsFlat:
      g.setPen(palette().color(QPalette::WindowText));
      g.drawLine(0, y, w, y);
      break;
    case lsGroove:
      g.setPen(palette().color(QPalette::Light));
      g.drawLine(0, y, w, y);
      g.setPen(palette().color(QPalette::Dark));
      g.drawLine(0, y + 1, w, y + 1);
      break;
    case lsBump:
      g.setPen(palette().color(QPalette::Dark));
      g.drawLine(0, y, w, y);
      g.setPen(palette().color(QPalette::Light));
      g.drawLine(0, y + 1, w, y + 1);
      break;
    case lsNone:
      break;
  }
  if (caption_.empty()) return;
  const QString text = ToQString(caption_);
  const QFontMetrics fm(captionFont_);
  g.setFont(captionFont_);
  g.setPen(captionColor_);
  const int x = CaptionX(captionAlignment_, w, fm.horizontalAdvance(text));
  g.drawText(x, y + 1 + fm.ascent(), text);
}

}  // namespace nrx
