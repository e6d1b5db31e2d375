// The plain byte files of the awards (the definition files and the league award
// file): read piece by piece as the layouts demand, and written whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace nrx::awards_io {

// A file opened for reading; closed with Close or when the object goes.
class TByteReader {
 public:
  explicit TByteReader(const std::filesystem::path& path);
  ~TByteReader();
  TByteReader(const TByteReader&) = delete;
  TByteReader& operator=(const TByteReader&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Reads up to n bytes: the count read (less than n only at the end of the file), or
  // -1 on an error (Error() tells which).
  long Read(void* buffer, std::size_t n);
  // 0, or -1 on an error.
  int Close();
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Replaces the file with `bytes`: written to a temporary file beside it, put on the
// disk and renamed into place (as part of the guarded change under way, if any), so a
// failure leaves the old file. 0, or -1: only the save guard reports (old bytes it could
// not keep); the caller says what failed.
int WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// True when the file holds exactly `bytes` (a file that cannot be read holds nothing).
bool FileHolds(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Removes the file as part of the guarded change under way; a missing file is fine.
// 0, or -1 (reported only by the save guard, as above).
int RemoveFileQuietly(const std::filesystem::path& path);

}  // namespace nrx::awards_io
