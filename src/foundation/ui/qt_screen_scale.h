// The screen scaling factor the program sets at start (Program().ScreenScale).
#pragma once

namespace nrx {

// The primary screen's logical pixels per inch / 96; 1 without a screen.
double PrimaryScreenScale();

}  // namespace nrx
