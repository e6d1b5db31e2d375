// TOrvLineEdit: an edit drawn as a field on a paper form, the text standing on a line
// with a small caption under the line.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>

#include <string>

#include "controls/control_states.h"

namespace nrx {

class TOrvLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TOrvLineEdit(QWidget* parent = nullptr);

  TLineStyle LineStyle() const { return lineStyle_; }
  void SetLineStyle(TLineStyle style);
  const std::string& Caption() const { return caption_; }  // Windows-1252
  void SetCaption(const std::string& caption);
  // The colour a disabled transparent field writes its text in.
  static QColor InactiveCaptionText();

  const QFont& CaptionFont() const { return captionFont_; }
  QColor CaptionColor() const { return captionColor_; }
  void SetCaptionFont(const QFont& font, const QColor& color = Qt::black);
  TAlignment CaptionAlignment() const { return captionAlignment_; }
  void SetCaptionAlignment(TAlignment alignment);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Where the line is drawn, from the edit's font.
  int LineY() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // With an input mask: whether nothing has been typed into it, and the first position
  // still blank (the end of the text when every position is filled).
  bool MaskEmpty() const;
  int FirstBlankPosition() const;

 protected:
  // While a masked field is empty and not being typed in, its placeholder text (such as
  // the order of a date's parts) stands where the blanks would.
  void paintEvent(QPaintEvent* event) override;
  // A click beyond what was typed into a masked field puts the cursor at the first blank,
  // where typing goes in.
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Relayout();

  TLineStyle lineStyle_ = lsFlat;
  std::string caption_;
  QFont captionFont_;
  QColor captionColor_ = Qt::black;
  TAlignment captionAlignment_ = taLeftJustify;
  bool transparent_ = false;
};

}  // namespace nrx
