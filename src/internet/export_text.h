// A text file of the exports written whole: the lines go to a temporary file beside it
// that is renamed into place, so a reader never finds half a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// Each line is followed by CR LF. False when the file could not be written (the old
// file, if any, is then as it was).
bool WriteExportTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// A text field in double quotes, a quote inside doubled so that the field cannot end early.
std::string QuotedField(std::string_view text);
// A phone number in the program's phone mask; empty when blank.
std::string PhoneInMask(const std::string& phone);

}  // namespace nrx
