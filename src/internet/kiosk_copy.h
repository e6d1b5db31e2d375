// Files copied to the kiosk computers: zipped into the work folder and the archive
// copied to every kiosk reachable as a network drive M: to R:, in its "update" folder
// or its "kioskorv/update" folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace nrx {

// Zips what the masks name (full paths, ";"-separated) at deflate level 9 with the
// kiosk comment, once for each folder form, into the work folder under a new name
// beginning with `prefix`, copies it to each kiosk folder found, and deletes files of
// the work folder older than 7 days. The kiosk folders served; with none, the
// 30-second "No Kiosks were found!" message.
int CopyFilesToKiosks(std::string_view masks, const std::filesystem::path& workFolder, char prefix);

}  // namespace nrx
