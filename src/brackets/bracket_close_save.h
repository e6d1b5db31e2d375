// Saving the bracket block when a screen that edits it closes.
#pragma once

namespace nrx {

// Saves the open league's bracket block. When the write fails it says so with the
// file's name and asks whether to try again (Retry) or to close without saving
// (Cancel); the block in memory is kept either way, so the league's close saves it
// later. True when saved.
bool SaveBracketsAtClose();

}  // namespace nrx
