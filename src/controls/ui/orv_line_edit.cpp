#include "controls/ui/orv_line_edit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

#include "foundation/ui/qt_text.h"

namespace nrx {

namespace {

// For each position of the text a mask shows, whether the user types there (rather than
// it being a separator); and the mask's blank character.
std::vector<bool> MaskInputPositions(const QString& inputMask, QChar* blank) {
  const qsizetype semi = inputMask.lastIndexOf(QLatin1Char(';'));
  const QString mask = semi < 0 ? inputMask : inputMask.left(semi);
  *blank = semi >= 0 && semi + 1 < inputMask.size() ? inputMask.at(semi + 1) : QLatin1Char(' ');
  static const QString kInput = QStringLiteral("AaNnXx90Dd#HhBb");
  std::vector<bool> input;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask.at(i);
    if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
      input.push_back(false);
      ++i;
    } else if (c != QLatin1Char('>') && c != QLatin1Char('<') && c != QLatin1Char('!')) {
      input.push_back(kInput.contains(c));
    }
  }
  return input;
}

}  // namespace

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

bool TOrvLineEdit::MaskEmpty() const {
  if (inputMask().isEmpty()) return false;
  QChar blank;
  const std::vector<bool> input = MaskInputPositions(inputMask(), &blank);
  const QString shown = displayText();
  for (qsizetype i = 0; i < shown.size() && i < static_cast<qsizetype>(input.size()); ++i)
    if (input[static_cast<std::size_t>(i)] && shown.at(i) != blank) return false;
  return true;
}

int TOrvLineEdit::FirstBlankPosition() const {
  QChar blank;
  const std::vector<bool> input = MaskInputPositions(inputMask(), &blank);
  const QString shown = displayText();
  for (qsizetype i = 0; i < shown.size() && i < static_cast<qsizetype>(input.size()); ++i)
    if (input[static_cast<std::size_t>(i)] && shown.at(i) == blank) return static_cast<int>(i);
  return static_cast<int>(shown.size());
}

void TOrvLineEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (inputMask().isEmpty() || hasSelectedText()) return;
  const int blank = FirstBlankPosition();
  if (cursorPosition() > blank) setCursorPosition(blank);
}

void TOrvLineEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter g(this);
  if (!placeholderText().isEmpty() && !hasFocus() && MaskEmpty()) {
    const int bottom = lineStyle_ == lsNone ? height() : LineY();
    const QRect area(0, 0, width(), bottom);
    if (!transparent_) g.fillRect(area, palette().color(QPalette::Base));
    g.setPen(palette().color(QPalette::PlaceholderText));
    g.drawText(area.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, placeholderText());
  }
  if (lineStyle_ == lsNone) return;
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
