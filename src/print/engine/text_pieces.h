// Small cutters for the texts that forms and paragraphs take apart piece by piece.
#pragma once

#include <string>

namespace nrx {

// The text before the separator, removed from the text with the separator; without
// the separator the whole text (the text is left empty). An empty text or separator
// gives the whole text and leaves it. A piece is cut to `limit` characters when
// `limit` is above 0.
std::string CutField(std::string& text, int limit, const std::string& separator);
// The text before the first backslash (the rest stays), or the whole text.
std::string CutAtBackslash(std::string& text);
// The first character, removed from the text; empty for an empty text.
std::string TakeFirstChar(std::string& text);

}  // namespace nrx
