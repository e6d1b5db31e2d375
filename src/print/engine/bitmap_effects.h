// Whole-picture effects on 32-bit pictures: grey, lighten or darken, fade, tint,
// invert and contrast. The first set works in fixed point (256 = 1.0) as the font
// samples and the picture samples of the setup screens use it; the Prn... set is the
// one the print library applies to report pictures, and it stops early when printing
// is cancelled.
#pragma once

#include <functional>

#include "print/engine/paint_device.h"

namespace nrx {

void GrayscaleBitmap(TBitmap32& bitmap);
void LightenDarkenBitmap(TBitmap32& bitmap, int percent);
void InvertBitmap(TBitmap32& bitmap);
void FadeToGrayBitmap(TBitmap32& bitmap, int percent);
void TintBitmap(TBitmap32& bitmap, int percent, TColor colour);
void ContrastBitmap(TBitmap32& bitmap, int percent);

// Asked every few hundred rows; true stops the effect where it is.
using TCancelCheck = std::function<bool()>;

void PrnLightenDarkenBitmap(TBitmap32& bitmap, int percent);
void PrnFadeToGrayBitmap(TBitmap32& bitmap, int percent, const TCancelCheck& cancelled = {});
void PrnTintBitmap(TBitmap32& bitmap, int percent, TColor colour,
                   const TCancelCheck& cancelled = {});

}  // namespace nrx
