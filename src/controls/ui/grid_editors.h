// The grid's in-cell editors: a plain edit that overwrites, a memo, a masked edit, a
// combo box and the glyph check box. Each hands the navigation keys back to the grid.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include "controls/grid/grid_model.h"
#include "controls/ui/orv_check_box.h"

namespace nrx {

class TDarizavuGridWidget;

// What the editors share: the grid they serve and how a key event reads to it.
struct TGridEditorKeys {
  TDarizavuGridWidget& Owner;
  static TGridKey KeyOf(int qtKey);
  static TGridShift ShiftOf(Qt::KeyboardModifiers m);
  // The character a key types that the grid acts on (Tab, Enter, Esc), else 0.
  static char CharOf(int qtKey);
  // Ctrl with an arrow: handed to the grid without Ctrl. True when handed.
  bool ForwardCtrlArrow(QKeyEvent* e) const;
  void Forward(QKeyEvent* e) const;
  TDarizavuGrid& Grid() const;
};

class TkxGridEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TkxGridEdit(TDarizavuGridWidget& owner, QWidget* parent);
  // The text, unmodified, its first character selected so that typing overwrites it.
  void Load(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int Caret() const;
  void SelectAtCaret();
  TGridEditorKeys keys_;
};

class TkxGridMaskEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TkxGridMaskEdit(TDarizavuGridWidget& owner, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TGridEditorKeys keys_;
};

class TkxGridMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TkxGridMemo(TDarizavuGridWidget& owner, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TGridEditorKeys keys_;
};

class TkxGridComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TkxGridComboBox(TDarizavuGridWidget& owner, QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool HandleKey(QKeyEvent* e);
  void FocusLeft();
  TGridEditorKeys keys_;
};

class TkxGridCheckBox : public TOrvCheckBox {
  Q_OBJECT
 public:
  explicit TkxGridCheckBox(TDarizavuGridWidget& owner, QWidget* parent);
  bool Ticked() const { return Checked(); }
  void SetTicked(bool on) { SetChecked(on); }
  // The pictures drawn; empty ones give the program's own glyphs.
  QPixmap TickedPicture, UnTickedPicture;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TGridEditorKeys keys_;
};

}  // namespace nrx
