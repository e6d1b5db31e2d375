// File names taken apart and folder paths put together as texts, the program's
// version as text, and the lines of the file viewer's hexadecimal dump.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

// Paths as texts. Folders end at "/" or "\", a drive at ":": the file-name part is
// what follows the last of them, the folder part everything up to and including it,
// and the extension starts at the last "." of the file-name part.
//
// The trimmed name without asterisks and without its extension; a dot in a folder
// name is not an extension.
std::string StripFileExt(std::string_view name);
std::string ExtractFileNameStr(std::string_view path);
std::string ExtractFilePathStr(std::string_view path);  // with its trailing separator
std::string FileExtLower(std::string_view path);        // lower case, without the dot
std::string UpperBaseName(std::string_view path);       // upper case, no extension
// Blank parts are left out; one "/" between the others, whatever separators they
// bring at the joints.
std::string JoinPath3(std::string_view folder, std::string_view subfolder,
                      std::string_view fileName);

// The program's version: major, minor, release and build.
void GetProgramVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                       std::uint16_t& build);
// major "." minor as two digits "-" the release as a letter (1 "a", 2 "b", ...): 4.02-c.
std::string ProgramVersionText();
std::string VersionText(std::uint16_t major, std::uint16_t minor, std::uint16_t release);
std::uint16_t ProgramMajorVersion();
// "a.b.c" as "a.b-x", x the letter of number c.
std::string VersionTextWithLetter(std::string_view text);

// One dump line: the offset's low four hex digits, ": ", the first count bytes as hex
// pairs, two blanks and the character panel.
std::string HexDumpLine(std::string_view data, std::int32_t offset, std::int16_t count);
// Hex pairs for places 1 to count, ".." beyond the data, "- " after every eighth.
std::string HexBytesText(std::string_view data, std::int32_t count);
std::string HexText(std::string_view data);  // pairs without separators
// "*........ ........*" (or "*........*" for up to 8 bytes), printable bytes in place
// of their dots.
std::string HexDumpCharPanel(std::string_view data);
// The low n bytes (1 to 4) as 2n hex digits, most significant first.
std::string HexOfLowBytes(std::int64_t value, int n);

}  // namespace nrx
