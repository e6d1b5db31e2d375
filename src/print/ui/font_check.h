// Whether a report font can be drawn here: the faces the print library maps to fonts of
// this computer, the program's own dingbat faces, and any installed family.
#pragma once

#include <string_view>

namespace nrx {

// Warns (the message dialog) when the font is not installed; true when it is.
bool CheckFontInstalled(std::string_view fontName);

}  // namespace nrx
