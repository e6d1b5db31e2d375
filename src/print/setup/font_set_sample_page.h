// The one-page sample report of a font set: every named report font showing its name,
// a reverse heading, a section title and a small table, recorded by the print engine
// so the font set editor can show it as it prints.
#pragma once

#include "foundation/font_set_file.h"

namespace nrx {

class TPrintEngine;

// Records the page with the set's fonts. The engine's own fonts and the switch that
// imposes "MY Default" on every class are as they were afterwards.
void RecordFontSetSamplePage(TPrintEngine& engine, const TFontSetRec& set);

}  // namespace nrx
