// TOrvCheckListBox: a list whose items carry a check mark drawn as a glyph. Only a click
// on an item's glyph (or the space key) toggles its mark; a click on the text selects.
#pragma once

#include <QListWidget>
#include <QPixmap>

#include <functional>

#include "controls/control_states.h"

namespace nrx {

class TOrvCheckListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TOrvCheckListBox(QWidget* parent = nullptr);

  const QPixmap& GlyphChecked() const { return glyphChecked_; }
  void SetGlyphChecked(const QPixmap& glyph);
  const QPixmap& GlyphUnchecked() const { return glyphUnchecked_; }
  void SetGlyphUnchecked(const QPixmap& glyph);

  // False for an index outside the items.
  bool GetItemChecked(int index) const;
  // Outside the items nothing happens.
  void SetItemChecked(int index, bool checked);
  void ToggleItem(int index);
  TCheckMark ItemMark(int index) const;

  // Called after the space key has toggled the current item.
  std::function<void()> OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  friend class CheckListDelegate;
  void SetMark(int index, TCheckMark mark);

  QPixmap glyphChecked_;
  QPixmap glyphUnchecked_;
  int pressedIndex_ = -1;
};

}  // namespace nrx
