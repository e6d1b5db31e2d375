// F1 on a screen: no modifier the screen's help, Ctrl the FAQ, Shift+Ctrl the pop-up
// hints on or off (every open window follows the answer), Shift nothing.
#pragma once

#include <Qt>

#include <functional>

namespace nrx {

// What F1 does with the modifiers not named above. The treasury's screens open their
// help; the award screens ask about the sounds on Shift+Alt and do nothing otherwise.
enum class TOtherHelpKeys { ScreenHelp, SoundsOnShiftAlt };

void HandleScreenHelpKey(Qt::KeyboardModifiers modifiers, const std::function<void()>& screenHelp,
                         TOtherHelpKeys other);

}  // namespace nrx
