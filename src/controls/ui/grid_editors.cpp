#include "controls/ui/grid_editors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "controls/ui/check_glyphs.h"
#include "controls/ui/grid_widget.h"

namespace nrx {

// ---- shared key handling ---------------------------------------------------------------

TGridKey TGridEditorKeys::KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return TGridKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TGridKey::Enter;
    case Qt::Key_Left:
      return TGridKey::Left;
    case Qt::Key_Right:
      return TGridKey::Right;
    case Qt::Key_Up:
      return TGridKey::Up;
    case Qt::Key_Down:
      return TGridKey::Down;
    case Qt::Key_PageUp:
      return TGridKey::PageUp;
    case Qt::Key_PageDown:
      return TGridKey::PageDown;
    case Qt::Key_Home:
      return TGridKey::Home;
    case Qt::Key_End:
      return TGridKey::End;
    default:
      return TGridKey::Other;
  }
}

TGridShift TGridEditorKeys::ShiftOf(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
          m.testFlag(Qt::AltModifier)};
}

char TGridEditorKeys::CharOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return '\t';
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return '\x1b';
    default:
      return '\0';
  }
}

TDarizavuGrid& TGridEditorKeys::Grid() const {
  return Owner.Grid();
}

void TGridEditorKeys::Forward(QKeyEvent* e) const {
  e->accept();
  Grid().ForwardEditorKey(KeyOf(e->key()), ShiftOf(e->modifiers()));
}

bool TGridEditorKeys::ForwardCtrlArrow(QKeyEvent* e) const {
  const int k = e->key();
  const bool arrow =
      k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
  if (!arrow || !e->modifiers().testFlag(Qt::ControlModifier)) return false;
  TGridShift shift = ShiftOf(e->modifiers());
  shift.Ctrl = false;
  e->accept();
  Grid().ForwardEditorKey(KeyOf(k), shift);
  return true;
}

namespace {
bool IsTabEnterUpDown(int k) {
  return k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter ||
         k == Qt::Key_Up || k == Qt::Key_Down;
}
// Where the focus went, for the editors' focus-loss handling.
bool FocusStaysWithGrid(const TDarizavuGridWidget& owner) {
  return owner.IsGridWindow(QApplication::focusWidget());
}
}  // namespace

// ---- plain edit ------------------------------------------------------------------------

TkxGridEdit::TkxGridEdit(TDarizavuGridWidget& owner, QWidget* parent)
    : QLineEdit(parent), keys_{owner} {
  setFrame(false);
  hide();
}

void TkxGridEdit::Load(const QString& text) {
  setText(text);
  setModified(false);
  setCursorPosition(0);
  SelectAtCaret();
}

int TkxGridEdit::Caret() const {
  return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TkxGridEdit::SelectAtCaret() {
  const int caret = Caret();
  if (caret < text().size()) setSelection(caret, 1);
}

void TkxGridEdit::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (IsTabEnterUpDown(k)) return keys_.Forward(e);
  if (keys_.ForwardCtrlArrow(e)) return;
  if ((k == Qt::Key_Left && Caret() == 0) || (k == Qt::Key_Right && Caret() >= text().size()))
    return keys_.Forward(e);
  if (k == Qt::Key_Left || k == Qt::Key_Right) {
    // The caret moves from the selected character; then the next one is selected.
    const int caret = Caret();
    deselect();
    setCursorPosition(k == Qt::Key_Left ? caret - 1 : caret + 1);
    SelectAtCaret();
    e->accept();
    return;
  }
  if (e->modifiers() != Qt::ControlModifier) SelectAtCaret();
  QLineEdit::keyPressEvent(e);
  if (e->modifiers() != Qt::ControlModifier && !e->text().isEmpty()) SelectAtCaret();
}

void TkxGridEdit::focusOutEvent(QFocusEvent* e) {
  keys_.Grid().InvalidateHeaderStrip();
  QLineEdit::focusOutEvent(e);
  // Closing is the grid's exit handling: focus that leaves the grid closes the editor.
  if (!FocusStaysWithGrid(keys_.Owner)) keys_.Grid().Exited();
}

// ---- masked edit -----------------------------------------------------------------------

TkxGridMaskEdit::TkxGridMaskEdit(TDarizavuGridWidget& owner, QWidget* parent)
    : QLineEdit(parent), keys_{owner} {
  setFrame(false);
  hide();
}

void TkxGridMaskEdit::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Backspace || k == Qt::Key_Delete) return QLineEdit::keyPressEvent(e);
  if (IsTabEnterUpDown(k)) return keys_.Forward(e);
  if (keys_.ForwardCtrlArrow(e)) return;
  const int end = static_cast<int>(displayText().size());
  if ((k == Qt::Key_Left && cursorPosition() == 0 && e->modifiers() != Qt::ShiftModifier) ||
      (k == Qt::Key_Right && cursorPosition() >= end))
    return keys_.Forward(e);
  if (k == Qt::Key_Escape) {
    e->accept();
    keys_.Grid().EditorKeyPress(27);
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void TkxGridMaskEdit::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  if (e->text().isEmpty() || !keys_.Grid().AdvanceOnChar || !isVisible()) return;
  if (cursorPosition() >= static_cast<int>(displayText().size())) {
    e->accept();
    keys_.Grid().MoveNext();
  }
}

void TkxGridMaskEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  keys_.Grid().EditorFocusLost(FocusStaysWithGrid(keys_.Owner));
}

// ---- memo ------------------------------------------------------------------------------

TkxGridMemo::TkxGridMemo(TDarizavuGridWidget& owner, QWidget* parent)
    : QPlainTextEdit(parent), keys_{owner} {
  setFrameShape(QFrame::NoFrame);
  hide();
}

void TkxGridMemo::keyPressEvent(QKeyEvent* e) {
  if (keys_.ForwardCtrlArrow(e)) return;
  const int k = e->key();
  const char c = TGridEditorKeys::CharOf(k);
  if (c && keys_.Grid().EditorKeyPress(c)) return e->accept();
  QPlainTextEdit::keyPressEvent(e);
}

void TkxGridMemo::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  keys_.Grid().EditorFocusLost(FocusStaysWithGrid(keys_.Owner));
}

// ---- combo box -------------------------------------------------------------------------

TkxGridComboBox::TkxGridComboBox(TDarizavuGridWidget& owner, QWidget* parent)
    : QComboBox(parent), keys_{owner} {
  setEditable(true);
  setFrame(false);
  lineEdit()->installEventFilter(this);
  hide();
}

bool TkxGridComboBox::HandleKey(QKeyEvent* e) {
  if (keys_.ForwardCtrlArrow(e)) return true;
  const int k = e->key();
  const char c = TGridEditorKeys::CharOf(k);
  return c && keys_.Grid().EditorKeyPress(c);
}

bool TkxGridComboBox::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lineEdit()) {
    if (e->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(e))) return true;
    if (e->type() == QEvent::FocusOut) FocusLeft();
  }
  return QComboBox::eventFilter(watched, e);
}

void TkxGridComboBox::FocusLeft() {
  // Focus going to the combo's own edit or list is not a loss.
  QWidget* to = QApplication::focusWidget();
  if (to == this || isAncestorOf(to) || (view() && (to == view() || view()->isAncestorOf(to))))
    return;
  keys_.Grid().EditorFocusLost(FocusStaysWithGrid(keys_.Owner));
}

void TkxGridComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  FocusLeft();
}

// The combo box passes keys to its edit directly, past the filter: both ways are watched.
void TkxGridComboBox::keyPressEvent(QKeyEvent* e) {
  if (HandleKey(e)) return e->accept();
  QComboBox::keyPressEvent(e);
}

// ---- check box -------------------------------------------------------------------------

TkxGridCheckBox::TkxGridCheckBox(TDarizavuGridWidget& owner, QWidget* parent)
    : TOrvCheckBox(parent), keys_{owner} {
  SetCaption("");
  SetColor(Qt::white);
  hide();
}

void TkxGridCheckBox::paintEvent(QPaintEvent* e) {
  if (!isVisible()) return;
  QPainter g(this);
  g.fillRect(e->rect(), Qt::white);
  const QPixmap& picture = Ticked() ? TickedPicture : UnTickedPicture;
  g.drawPixmap(0, 0,
               picture.isNull() ? OrvCheckGlyph(Ticked() ? cbChecked : cbUnchecked) : picture);
}

void TkxGridCheckBox::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  QWidget::mousePressEvent(e);
}

void TkxGridCheckBox::mouseReleaseEvent(QMouseEvent* e) {
  SetTicked(!Ticked());
  repaint();
  QWidget::mouseReleaseEvent(e);
}

void TkxGridCheckBox::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    repaint();
    keys_.Grid().EditorKeyPress('\r');
    return e->accept();
  }
  if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down)
    return keys_.Forward(e);
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    keys_.Grid().EditorKeyPress('\t');
    return e->accept();
  }
  if (k == Qt::Key_Escape) {
    keys_.Grid().EditorKeyPress(27);
    return e->accept();
  }
  if (k == Qt::Key_Space) {
    SetTicked(!Ticked());
    repaint();
    return e->accept();
  }
  TOrvCheckBox::keyPressEvent(e);
}

void TkxGridCheckBox::focusOutEvent(QFocusEvent* e) {
  TOrvCheckBox::focusOutEvent(e);
  keys_.Grid().EditorFocusLost(FocusStaysWithGrid(keys_.Owner));
}

}  // namespace nrx
