// Files copied to the kiosk computers: zipped into the work folder and the archive
// copied to every kiosk reachable as a network drive M: to R:, in its "update" folder
// or its "kioskorv/update" folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace nrx {

// Zips what the masks name (full paths, ";"-separated) once, at deflate level 9 with the
// kiosk comment, into the work folder under a new name beginning with `prefix`, copies
// it to each kiosk folder found (either form), and deletes files of the work folder
// older than 7 days. The kiosk folders served: a failed packing or copy serves none;
// with no kiosk folder found, the 30-second "No Kiosks were found!" message. The
// letters stand for the folders the program settings map them to.
int CopyFilesToKiosks(std::string_view masks, const std::filesystem::path& workFolder, char prefix);

}  // namespace nrx
