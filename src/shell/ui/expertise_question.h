// The main window's question of the user's level of experience.
#pragma once

namespace nrx {

// Asks the level on the multiple-choice dialog; a confirmed line becomes the level and
// the program settings are written. Returns the dialog's result.
int AskExpertiseLevel();

}  // namespace nrx
