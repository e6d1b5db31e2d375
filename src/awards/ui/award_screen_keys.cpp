#include "awards/ui/award_screen_keys.h"

#include "foundation/help_calls.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

void HandleAwardHelpKey(QWidget* form, Qt::KeyboardModifiers mods,
                        const std::function<void()>& screenHelp) {
  if (mods == Qt::NoModifier) screenHelp();
  if (mods == Qt::ControlModifier) ShowHelpFaq();
  if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
    AskHintsOnOffGlobal();
    ApplyHints(form);
  }
  if (mods == (Qt::ShiftModifier | Qt::AltModifier)) AskSoundsOnOffGlobal();
}

}  // namespace nrx
