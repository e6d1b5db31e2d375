// Where a captured screen goes on its printed page: as wide as the printable width
// less 0.4 inch, as high as its shape asks, shrunk to the room left below the header.
#pragma once

namespace nrx {

struct TScreenPicturePlace {
  float FrameX = 0, FrameWidth = 0, FrameHeight = 0;
  float X = 0, Width = 0, Height = 0;
};

// `aspect` is the screen's height over its width (1 for a screen without width).
TScreenPicturePlace PlaceScreenPicture(float printableWidth, float bottomLimit, float curYIn,
                                       float aspect);

// The screen's height over its width; 1 when the width is 0 or less.
float ScreenAspect(int width, int height);

}  // namespace nrx
