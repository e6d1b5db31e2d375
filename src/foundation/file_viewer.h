// What the file dump window shows of a file: its text lines, or a hexadecimal dump
// (plain, with the text lines marked, or as 24-byte records); and a reader of words
// from a file of bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/record_file.h"

namespace nrx {

// Fills `lines` (the viewer's text, cleared first) for the file: "File: " and the path,
// then the file as text, or dump lines 16 bytes wide when `wide`, else 8.
void ShowFileInViewer(const std::filesystem::path& path, bool asText, bool lineMarkers,
                      std::vector<std::string>& lines, bool records24, bool wide);

// Reads the next word from a file of 1-byte records from `position` on, cut to
// `maxLength`. 0: the word ended at a blank or tab (the position stays on it) or reached
// `stopLength`; 1: the line ended (the position is past the CR); -1: the file ended
// (at its end or at a Ctrl-Z, where the position stays). Blanks before a word belong to
// it; NUL, LF and DEL are skipped; trailing blanks are trimmed.
int ReadTokenFromFile(std::string& token, std::size_t maxLength, TRecordFile& file,
                      std::size_t stopLength, std::int32_t& position);

}  // namespace nrx
