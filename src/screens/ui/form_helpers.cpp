#include "screens/ui/form_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "screens/screen_services.h"

namespace nrx {

void EnableButton(QAbstractButton* button, bool enabled) {
  if (button) button->setEnabled(enabled);
}

void EnableShowButton(QAbstractButton* button, bool enabled, bool forceVisible) {
  if (!button) return;
  button->setEnabled(enabled);
  button->setVisible(enabled || forceVisible);
}

void EnableShowButton2(QAbstractButton* button, bool enabled, bool allowed) {
  if (!button) return;
  button->setEnabled(enabled);
  button->setVisible(enabled && allowed);
}

void ApplyHints(QWidget* form) {
  if (!form) return;
  const bool on = Program().HintsOn;
  QList<QWidget*> widgets = form->findChildren<QWidget*>();
  widgets.prepend(form);
  for (QWidget* w : widgets) {
    if (w->statusTip().isEmpty()) continue;
    w->setToolTip(on ? w->statusTip() : QString());
  }
}

bool AskHintsOnOffGlobal() {
  bool on = AskHintsOnOff();
  for (QWidget* w : QApplication::topLevelWidgets()) ApplyHints(w);
  return on;
}

bool AskSoundsOnOffGlobal() {
  bool on = AskSoundsOnOff();
  EnableSplashSounds(on);
  return on;
}

}  // namespace nrx
