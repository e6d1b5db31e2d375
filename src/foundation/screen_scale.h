// Sizes of the screens grow with the screen's pixels per inch (96 is 1:1).
#pragma once

namespace nrx {

// `size` times Program().ScreenScale, rounded to the nearest integer.
int ScaleToScreen(int size);

}  // namespace nrx
