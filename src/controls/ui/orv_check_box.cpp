#include "controls/ui/orv_check_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/ui/check_glyphs.h"
#include "foundation/ui/qt_text.h"

namespace nrx {

TOrvCheckBox::TOrvCheckBox(QWidget* parent) : QWidget(parent) {
  resize(95, 15);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  fontColor_ = palette().color(QPalette::WindowText);
  fontFocused_ = font();
  fontFocused_.setUnderline(true);
  fontFocusedColor_ = palette().color(QPalette::Highlight);
  color_ = palette().color(QPalette::Button);
}

void TOrvCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  update();
}

void TOrvCheckBox::SetState(TCheckBoxState state) {
  state_ = state;
  update();
}

void TOrvCheckBox::SetFont(const QFont& f, const QColor& color) {
  setFont(f);
  fontColor_ = color;
  update();
}

void TOrvCheckBox::SetFontFocused(const QFont& f, const QColor& color) {
  fontFocused_ = f;
  fontFocusedColor_ = color;
  update();
}

void TOrvCheckBox::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void TOrvCheckBox::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void TOrvCheckBox::SetTransparentGlyph(bool transparent) {
  transparentGlyph_ = transparent;
  update();
}

void TOrvCheckBox::paintEvent(QPaintEvent*) {
  QPainter g(this);
  // Transparent: Qt has already drawn the parent and earlier siblings under us.
  if (!transparent_) g.fillRect(rect(), color_);
  QPixmap glyph = OrvCheckGlyph(state_);
  if (!transparentGlyph_) {
    QPixmap solid(glyph.size());
    solid.fill(transparent_ ? QColor(Qt::white) : color_);
    QPainter s(&solid);
    s.drawPixmap(0, 0, glyph);
    s.end();
    glyph = solid;
  }
  g.drawPixmap(0, 0, glyph);
  const bool focused = hasFocus();
  const QFont& f = focused ? fontFocused_ : font();
  g.setFont(f);
  g.setPen(focused ? fontFocusedColor_ : fontColor_);
  g.drawText(glyph.width() + 4, 1 + QFontMetrics(f).ascent(), ToQString(caption_));
}

void TOrvCheckBox::mousePressEvent(QMouseEvent* event) {
  state_ = ToggledState(state_);
  setFocus(Qt::MouseFocusReason);
  repaint();
  QWidget::mousePressEvent(event);
}

void TOrvCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (OnClick) OnClick();
}

void TOrvCheckBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    state_ = ToggledState(state_);
    repaint();
  }
  QWidget::keyPressEvent(event);
}

void TOrvCheckBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TOrvCheckBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace nrx
