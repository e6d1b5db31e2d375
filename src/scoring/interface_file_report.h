// A file the scoring interface read or wrote, printed as a text report into the preview:
// its name as the title and its lines in a fixed-pitch face, so that the columns of the
// exchange records line up as they do in the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// Printed columns a line; a longer exchange record goes on in the next printed line.
inline constexpr std::size_t kInterfaceReportWidth = 100;

// The printed lines of `text` (the file's bytes): split at CR LF, LF or CR, control
// bytes shown as blanks, each line cut into pieces of kInterfaceReportWidth.
std::vector<std::string> InterfaceReportLines(std::string_view text);

// Prints `text` headed by `fileName`; the preview's result, 0 when there is nothing to
// print (no empty page).
int PrintInterfaceFile(std::string_view fileName, std::string_view text);

}  // namespace nrx
