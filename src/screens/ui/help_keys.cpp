#include "screens/ui/help_keys.h"

#include "foundation/help_calls.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

void HandleScreenHelpKey(Qt::KeyboardModifiers modifiers, const std::function<void()>& screenHelp,
                         TOtherHelpKeys other) {
  // A key of the number pad carries a modifier of its own that says nothing here.
  const Qt::KeyboardModifiers mods =
      modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (mods == Qt::NoModifier)
    screenHelp();
  else if (mods == Qt::ControlModifier)
    ShowHelpFaq();
  else if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
    AskHintsOnOffGlobal();
  else if (mods == Qt::ShiftModifier)
    return;
  else if (other == TOtherHelpKeys::ScreenHelp)
    screenHelp();
  else if (mods == (Qt::ShiftModifier | Qt::AltModifier))
    AskSoundsOnOffGlobal();
}

}  // namespace nrx
