// Browsing for one of the scoring system's folders.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

// Opens the folder picker with `prompt` at `folder` (trimmed; the program folder when it
// is not an existing folder). On confirming, `folder` becomes the chosen folder with one
// trailing separator and the result is true; on cancelling it stays as it was.
bool SelectDriveDir(std::string_view prompt, std::string& folder);

}  // namespace nrx
