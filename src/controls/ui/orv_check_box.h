// TOrvCheckBox: a check box drawn with the program's own glyphs, its caption in another
// font while it has the focus. A mouse click toggles it and fires OnClick; the space key
// toggles it without.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <string>

#include "controls/control_states.h"

namespace nrx {

class TOrvCheckBox : public QWidget {
  Q_OBJECT

 public:
  explicit TOrvCheckBox(QWidget* parent = nullptr);

  const std::string& Caption() const { return caption_; }  // Windows-1252
  void SetCaption(const std::string& caption);
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
  // The caption's font and colour without and with the focus.
  void SetFont(const QFont& font, const QColor& color);
  void SetFontFocused(const QFont& font, const QColor& color);
  const QFont& FontFocused() const { return fontFocused_; }
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool TransparentGlyph() const { return transparentGlyph_; }
  void SetTransparentGlyph(bool transparent);

  // Called on the mouse release that follows a click, after the state has changed.
  std::function<void()> OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::string caption_ = "OrvCheckBox";
  TCheckBoxState state_ = cbUnchecked;
  QColor fontColor_;
  QFont fontFocused_;
  QColor fontFocusedColor_;
  QColor color_;
  bool transparent_ = false;
  bool transparentGlyph_ = false;
};

}  // namespace nrx
