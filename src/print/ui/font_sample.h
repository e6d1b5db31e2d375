// The sample of one report font that the font screens show: a text in the font at
// double size on a white picture, drawn by the print library with the font's effect,
// shadow depth, colours and gradient.
#pragma once

#include <QImage>
#include <string_view>

#include "print/engine/style_record.h"

namespace nrx {

// An 800-pixel wide picture at the screen's resolution; the text 4 pixels from the left.
QImage DrawFontSample(const TFontSpec& font, std::string_view text, int height = 80);

}  // namespace nrx
