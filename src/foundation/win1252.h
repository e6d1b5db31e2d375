// The program's texts are single-byte Windows-1252, as the league files hold them.
// They become UTF-8 only at the edges (the screen, a few exchange files).
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same number.
std::string Win1252ToUtf8(std::string_view text);

// A character with no Windows-1252 byte becomes "?"; malformed UTF-8 bytes are
// taken one by one as Latin-1.
std::string Utf8ToWin1252(std::string_view text);

}  // namespace nrx
