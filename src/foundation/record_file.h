// Files of fixed-size records: every league file and most program data files.
//
// Each routine returns 0 on success and -1 on failure, and reports every failure to
// the user itself through the message dialog, so callers only test the result. A
// sharing violation (another program holding the file for writing) raises
// Program().LeagueLocked.
//
// A read-write open takes an advisory write lock on the whole file (an open file
// description lock), so two copies of the program behave as two computers do: the
// second writer is refused, while a shared read-only open takes no lock and never
// writes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace nrx {

struct TRecordFile {
  int Handle = -1;                // the file descriptor while open
  std::uint16_t RecSize = 0;      // record k starts at k * RecSize
  std::uint8_t IsOpen = 0;
  std::uint8_t SharedReadOnly = 0;  // opened for reading only; writes are skipped
  std::filesystem::path Path;

  TRecordFile() = default;
  TRecordFile(const TRecordFile&) = delete;
  TRecordFile& operator=(const TRecordFile&) = delete;
  ~TRecordFile();  // closes a descriptor left open, silently
};

int RecFileInit(TRecordFile& file, std::uint16_t recSize, const std::filesystem::path& path);
int RecFileInitShared(TRecordFile& file, std::uint16_t recSize, const std::filesystem::path& path,
                      bool sharedReadOnly);
int RecFileOpen(TRecordFile& file);
int RecFileRead(TRecordFile& file, void* buffer, std::int32_t recNo, std::int32_t count);
int RecFileWrite(TRecordFile& file, const void* buffer, std::int32_t recNo, std::int32_t count);
int RecFileCreate(TRecordFile& file);
int RecFileClose(TRecordFile& file);

}  // namespace nrx
