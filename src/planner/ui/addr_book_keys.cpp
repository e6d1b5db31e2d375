// The address book's keys and the mouse over its panels.
#include "planner/ui/addr_book_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/ui/orv_line_edit.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "planner/address_book.h"
#include "planner/ui/addr_book_helpers.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace addr_book;

bool TfrmAddrBook::HandleKey(QKeyEvent* e) {
  const TAddrBookState& s = AddrBookState();
  switch (e->key()) {
    case Qt::Key_Escape:
      if (!s.IdValid) return true;
      AddrBookState().Escaped = true;
      CloseBook();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      PageTo(e->key() == Qt::Key_PageDown);
      return true;
    case Qt::Key_F7:
      if (e->modifiers() & Qt::ShiftModifier)
        btnPrintScreen->click();
      else
        btnPrint->click();
      return true;
    case Qt::Key_F9:
      btnCalendar->click();
      return true;
    case Qt::Key_F1: {
      const auto m = e->modifiers();
      if ((m & Qt::ControlModifier) && (m & Qt::ShiftModifier)) {
        AskHintsOnOff();
        ApplyHints(this);
      } else if (m & Qt::ControlModifier) {
        ShowHelpFaq();
      } else if (!(m & Qt::ShiftModifier)) {
        btnHelp->click();
      }
      return true;
    }
    default:
      return false;
  }
}

bool TfrmAddrBook::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // These fields say what they want as soon as they are entered.
  if (event->type() == QEvent::FocusIn &&
      (watched == txtSSN || watched == txtIDnumber || watched == txtGradeYear ||
       watched == OfficerBox) &&
      !widget->statusTip().isEmpty())
    lblHints->setText(widget->statusTip());
  if (watched == ckSeeMe && event->type() == QEvent::MouseButtonPress) {
    // A right click, or a left click with Shift, offers to clear every bowler's reminder
    // instead of changing this one.
    const auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton ||
        (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ShiftModifier))) {
      if (ClearAllSeeMeFlags()) ckSeeMe->setChecked(false);
      return true;
    }
  }
  // Keys of the book's own window only: an open drop-down list keeps its Esc.
  if (event->type() == QEvent::KeyPress && widget && widget->window() == this) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (HandleKey(k)) return true;
  } else if (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter) {
    const TAddrBookState& s = AddrBookState();
    if (watched == btnAdd && !s.Pinned && IsBowlerTab(s.Tab) && s.LoadedTeam > 0) {
      SetRosterPanelsVisible(true);
      FillRosterList();
    } else if ((watched == NamePanel || watched == Tab1 || watched == RzPanel1) && !s.Pinned) {
      SetRosterPanelsVisible(false);
      lblHints->clear();
    }
  } else if ((event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave) &&
             watched == btnAdd && !AddrBookState().Pinned) {
    // Unpinned, the panel shows the team the bowler would join only while the mouse
    // rests on "Add to Team".
    SetRosterPanelsVisible(false);
  }
  return TScreenForm::eventFilter(watched, event);
}

void TfrmAddrBook::keyPressEvent(QKeyEvent* e) {
  if (HandleKey(e)) return;
  TScreenForm::keyPressEvent(e);
}

}  // namespace nrx
