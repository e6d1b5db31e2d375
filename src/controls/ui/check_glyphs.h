// The program's own check mark glyphs, drawn in code: a box, with a tick when checked,
// filled grey with a grey tick when grayed.
#pragma once

#include <QPixmap>

#include "controls/control_states.h"

namespace nrx {

inline constexpr int kCheckGlyphSize = 13;

QPixmap OrvCheckGlyph(TCheckBoxState state);

}  // namespace nrx
