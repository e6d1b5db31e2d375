// The F1 keys the award screens share: F1 the screen's help, Ctrl+F1 the FAQ,
// Shift+Ctrl+F1 the pop-up hints on or off, Shift+Alt+F1 the sounds; Shift+F1 nothing.
#pragma once

#include <Qt>

#include <functional>

class QWidget;

namespace nrx {

void HandleAwardHelpKey(QWidget* form, Qt::KeyboardModifiers mods,
                        const std::function<void()>& screenHelp);

}  // namespace nrx
