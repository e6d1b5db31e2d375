// The columns' edit masks ("!99/99/00;1;_": picture, whether literals are kept, blank)
// turned into the input masks of the screen's line edit.
#pragma once

#include <string>

namespace nrx {

// The picture in the line edit's notation with its blank character ("99/99/99;_").
// Empty for an empty mask.
std::string TranslateEditMask(const std::string& mask);

}  // namespace nrx
