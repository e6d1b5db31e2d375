// The standing sheet's three message boxes as the setup screen edits them: each box's
// text file beside the league and its caption in the league's memo store.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// The text of box n (1..3), made with its first line first when the file is missing
// and `create` is set; empty when the file cannot be read (reported).
std::string LoadMessageText(int box, bool create);
// Writes the text as the box's file (through a temporary file); 0, or -1 (reported).
int SaveMessageText(int box, std::string_view text);

// The stored caption of box n, or "Important Messages" when none is stored.
std::string MessageCaption(int box);
// Stores the caption over the box's old memo chain.
void StoreMessageCaption(int box, std::string_view caption);

}  // namespace nrx
