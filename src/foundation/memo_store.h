// The memo store: free texts of up to 255 characters (treasury, address-book and
// standing-sheet notes) kept in a record file as chains of 19-character pieces. A
// record that owns a note keeps only the number of its chain's first record.
//
// The league memo file is <league>.str; the program memo file has the same layout.
// Record 0 is the header; records 1 to LastRecord are pieces. Freed pieces go on a
// free list that new chains take from before the file grows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/record_image.h"

namespace nrx {

namespace memo {
inline constexpr std::uint16_t RecordSize = 24;
// Record 0.
inline constexpr At<std::int32_t> LastRecord{0};  // highest record in use
inline constexpr At<std::int32_t> FreeHead{4};    // first record of the free list; 0 none
// Records 1 and on.
inline constexpr TextAt PieceText{0, 19};
inline constexpr At<std::int32_t> Next{20};  // 0 ends the chain
inline constexpr std::size_t PieceLength = 19;
inline constexpr std::size_t MaxText = 255;
}  // namespace memo

struct TMemoRecord : RecordImage<memo::RecordSize> {};

// Sets up the league memo file, reads its header and closes the handle again (later
// stores and loads reopen it). A missing file is created with an empty header; a file
// that exists but cannot be opened is left alone (reported) and the result is false.
bool OpenLeagueMemoFile(const std::filesystem::path& path);
// Writes the header back when it changed and closes the file.
void CloseLeagueMemoFile();

// Stores the text (trailing blanks dropped, at most 255 characters) over the chain
// that starts at `startRecord`, or as a new chain when that is 0 or not a record of
// the file. Returns the chain's first record, 0 when nothing was stored.
std::int32_t MemoStore(std::int32_t startRecord, std::string_view text);
// The text of the chain that starts at `startRecord`; empty for 0 or no such record.
std::string MemoLoad(std::int32_t startRecord);

// The program memo file, opened at program start and closed at its end.
bool OpenProgramMemoFile(const std::filesystem::path& path);
void CloseProgramMemoFile();

}  // namespace nrx
