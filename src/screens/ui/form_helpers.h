// Helpers every screen uses on its buttons and hints.
#pragma once

class QAbstractButton;
class QWidget;

namespace nrx {

// Enables or disables the button; its look follows.
void EnableButton(QAbstractButton* button, bool enabled);
// Enables or disables the button and shows it when it is enabled or `forceVisible`.
void EnableShowButton(QAbstractButton* button, bool enabled, bool forceVisible);
// Enables or disables the button and shows it only when it is enabled and `allowed`.
void EnableShowButton2(QAbstractButton* button, bool enabled, bool allowed);

// Pop-up hints of the form and its controls follow Program().HintsOn: each control's
// hint (its status tip, which the status pane always shows) is its tool tip too while
// the hints are on.
void ApplyHints(QWidget* form);

// Ask "ON or OFF?" and apply the answer to every open window; true for ON.
bool AskHintsOnOffGlobal();
bool AskSoundsOnOffGlobal();

}  // namespace nrx
