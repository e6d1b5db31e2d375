#include "print/preview/print_screen_layout.h"

namespace nrx {

float ScreenAspect(int width, int height) {
  return width <= 0 ? 1.0f : static_cast<float>(height) / static_cast<float>(width);
}

TScreenPicturePlace PlaceScreenPicture(float printableWidth, float bottomLimit, float curYIn,
                                       float aspect) {
  TScreenPicturePlace p;
  float w = printableWidth - 0.4f;
  float h = w * aspect;
  const float room = bottomLimit - 0.2f - curYIn;
  if (h > room) {
    h = room;
    w = h / aspect;
  }
  p.Width = w;
  p.Height = h;
  p.X = (printableWidth - w) / 2;
  p.FrameX = (printableWidth - w - 0.04f) / 2;
  p.FrameWidth = w + 0.04f;
  p.FrameHeight = h + 0.04f;
  return p;
}

}  // namespace nrx
