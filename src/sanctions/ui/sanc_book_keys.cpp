// The keys of the Bowlers Sanctioning screen: the preview ahead of every control, and
// the letter keys that charge and pay on the payments page.
#include "sanctions/ui/sanc_book_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/ui/orv_line_edit.h"
#include "foundation/help_calls.h"
#include "sanctions/ui/sanc_book_helpers.h"
#include "sanctions/ui/sanc_debug_screen.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

using namespace sanc_book;

bool TfrmSancBook::PreviewKey(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool payments = tabSancInfo->currentIndex() == kPaymentsPage;
  switch (e->key()) {
    case Qt::Key_Escape:
      closing_ = true;
      CloseClick();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const bool down = e->key() == Qt::Key_PageDown;
      if (txtBirthday->hasFocus()) BirthdayExit();
      if (payments) {
        // Through the roster, and on into the next or the previous team.
        const int rows = lstTRoster->count();
        int r = lstTRoster->currentRow() + (down ? 1 : -1);
        const int team = SancRosterTeam();
        if (r < 0 && rows > 0 && team > 1) {
          ShowSancRosterTeam(team - 1);
          FillRosterLists();
          r = lstTRoster->count() - 1;
        } else if (r >= rows && team < TeamCount()) {
          ShowSancRosterTeam(team + 1);
          FillRosterLists();
          r = 0;
        }
        if (r >= 0 && r < lstTRoster->count()) {
          lstTRoster->setCurrentRow(r);
          RosterClick(lstTRoster);
        }
        return true;
      }
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        const int row = lstTeams->currentRow() + (down ? 1 : -1);
        if (row >= 0 && row < lstTeams->count()) lstTeams->setCurrentRow(row);
        return true;
      }
      if (mods == Qt::ControlModifier) {
        const int tab = SancBook().Tab + (down ? 1 : -1);
        if (tab >= 0 && tab <= kSancLastTab) Tab1Change(tab);
        return true;
      }
      if (txtFirst->hasFocus()) FirstExit();
      PageTo(down);
      return true;
    }
    case Qt::Key_Home:
      tabSancInfo->setCurrentIndex(payments ? 0 : PaymentsTracked() ? kPaymentsPage : 0);
      return true;
    case Qt::Key_F1:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        AskHintsOnOffGlobal();
      } else if (mods == Qt::ControlModifier) {
        ShowHelpFaq();
      } else if (mods != Qt::ShiftModifier) {
        btnHelp->click();
      }
      return true;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        btnPrintScreen->click();
      else if (tabSancInfo->currentIndex() == kReportsPage)
        btnPrintReport->click();
      else
        btnPrint->click();
      return true;
    case Qt::Key_F12:
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        TfrmSancDebug* inspector = ShowSanctionInspector(this);
        connect(inspector, &TfrmSancDebug::PaymentsCleared, this, &TfrmSancBook::ReopenSanctionFile,
                Qt::UniqueConnection);
      }
      return true;
    default:
      break;
  }
  if (!payments || mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
  // Letters typed into an edit of the page are the edit's.
  if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return false;
  return PaymentKey(e->key());
}

bool TfrmSancBook::PaymentKey(int key) {
  const bool items = pnlItems->isVisible();
  const auto toggle = [](QCheckBox* sw) {
    if (sw->isVisible()) sw->setChecked(!sw->isChecked());
  };
  const auto focusCharge = [this] {
    if (btnCharge->isEnabled()) btnCharge->setFocus();
  };
  switch (key) {
    case Qt::Key_A:
    case Qt::Key_W:
    case Qt::Key_Y:
    case Qt::Key_O: {
      QPushButton* b = key == Qt::Key_A   ? btnABC
                       : key == Qt::Key_W ? btnWIBC
                       : key == Qt::Key_Y ? btnYABA
                                          : btnOther;
      if (b->isEnabled()) b->click();
      return true;
    }
    case Qt::Key_U:
      CleanUpClick();
      return true;
    default:
      break;
  }
  if (!items) return false;
  switch (key) {
    case Qt::Key_C:
      if (btnCharge->isEnabled()) btnCharge->click();
      if (pnlPayment->isVisible()) btnCash->setFocus();
      return true;
    case Qt::Key_D:
    case Qt::Key_L: {
      QCheckBox* sw = key == Qt::Key_D ? swSenior : swLocal;
      toggle(sw);
      SwitchClick(sw);
      focusCharge();
      return true;
    }
    case Qt::Key_P:
      toggle(swSport);
      focusCharge();
      SwitchClick(swSport);
      return true;
    case Qt::Key_I:
    case Qt::Key_E:
      if ((key == Qt::Key_I ? btnABC : btnWIBC)->isChecked()) {
        toggle(swLife);
        SwitchClick(swLife);
        focusCharge();
      }
      return true;
    case Qt::Key_N:
      if (swNational->isVisible()) {
        for (QCheckBox* sw : {swNational, swState, swLocal}) toggle(sw);
        SwitchClick(swNational);
        focusCharge();
      }
      return true;
    case Qt::Key_S:
      if (swState->isVisible()) {
        for (QCheckBox* sw : {swState, swLocal}) toggle(sw);
        SwitchClick(swState);
        focusCharge();
      }
      return true;
    case Qt::Key_R:
      if (btnRefund->isEnabled()) btnRefund->click();
      return true;
    default:
      return false;
  }
}

bool TfrmSancBook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ckSeeMe && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    if (m->button() == Qt::RightButton ||
        (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ShiftModifier))) {
      SeeMeClick(true);
      return true;
    }
  }
  return TScreenForm::eventFilter(watched, event);
}

}  // namespace nrx
