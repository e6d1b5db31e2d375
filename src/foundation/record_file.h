// Files of fixed-size records: every league file and most program data files.
//
// Each routine returns 0 on success and -1 on failure, and reports every failure to
// the user itself through the message dialog, so callers only test the result. The
// silent failures: a missing file on an explicit open (so that the caller can create
// it), a read at or past the end of the file (how callers find an absent record) and
// closing a descriptor that is not open. A write in shared read-only mode is a silent
// success. A sharing violation (another program holding the file for writing) raises
// FileLockState().LeagueLocked.
//
// A read-write open takes an advisory write lock on the whole file (an open file
// description lock), so two copies of the program behave as two computers do: the
// second writer is refused, while a shared read-only open takes no lock and never
// writes. No routine empties or creates over a file another program holds: a write
// creates a file only when it does not exist.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace nrx {

struct TRecordFile {
  int Handle = -1;            // the file descriptor while open
  std::uint16_t RecSize = 0;  // record k starts at k * RecSize
  std::uint8_t IsOpen = 0;
  std::uint8_t SharedReadOnly = 0;  // opened for reading only; writes are skipped
  std::filesystem::path Path;

  TRecordFile() = default;
  TRecordFile(const TRecordFile&) = delete;
  TRecordFile& operator=(const TRecordFile&) = delete;
  ~TRecordFile();  // closes a descriptor left open, silently
};

// Point the descriptor at a file; opens nothing (a descriptor still open is closed
// first, silently). Result 0.
int RecFileInit(TRecordFile& file, std::uint16_t recSize, const std::filesystem::path& path);
int RecFileInitShared(TRecordFile& file, std::uint16_t recSize, const std::filesystem::path& path,
                      bool sharedReadOnly);
// Opens unless open already.
int RecFileOpen(TRecordFile& file);
// Reads `count` records from record `recNo` on, opening the file first when needed.
int RecFileRead(TRecordFile& file, void* buffer, std::int32_t recNo, std::int32_t count);
// Record `recNo` as the TRecordReadCache alive keeps it, for a pass that only looks at a
// record without copying it out; good until the next write to the file. Null when it is
// not kept (read it with RecFileRead).
const std::uint8_t* RecFileKept(const TRecordFile& file, std::int32_t recNo);
// The same with the version of the bytes (RecFileKeptVersion) into `version`, 0 when not
// kept.
const std::uint8_t* RecFileKept(const TRecordFile& file, std::int32_t recNo,
                                std::uint64_t& version);
// The version of the bytes RecFileKept gives for the record: every time the cache keeps
// new bytes for it (a write, a read after it was forgotten, its file created afresh,
// replaced or rolled back) they get a version never given before. 0 when not kept.
std::uint64_t RecFileKeptVersion(const TRecordFile& file, std::int32_t recNo);
// Reads records `recNo`..`recNo + count - 1` into the TRecordReadCache alive in a few
// large reads rather than one read a record, for a pass about to read them all. Silent:
// what it cannot read is left to the reads that follow, which report it.
void RecFileReadAhead(TRecordFile& file, std::int32_t recNo, std::int32_t count);
// Writes `count` records at record `recNo`, opening the file first and creating it
// when it does not exist.
int RecFileWrite(TRecordFile& file, const void* buffer, std::int32_t recNo, std::int32_t count);
// Empties the file (creating it when missing) and leaves it open.
int RecFileCreate(TRecordFile& file);
int RecFileClose(TRecordFile& file);

// While one lives, RecFileCloseLater leaves its files open, and they are closed when it
// goes: a pass that stores team after team opens each file once instead of once a team.
// A roll back of the change under way closes them at once (it may remove or remake the
// files under their names), and their next use opens them afresh. Nested ones join the
// outermost.
class TKeepFilesOpen {
 public:
  TKeepFilesOpen();
  ~TKeepFilesOpen();
  TKeepFilesOpen(const TKeepFilesOpen&) = delete;
  TKeepFilesOpen& operator=(const TKeepFilesOpen&) = delete;
};

// Closes the file, or, while a TKeepFilesOpen lives, leaves that to it. The result of
// RecFileClose, or 0 when it is left open.
int RecFileCloseLater(TRecordFile& file);
// The change under way was rolled back, its files put back by other means: the files left
// open by RecFileCloseLater are closed and the records the read cache keeps forgotten.
void RecFilesRolledBack();
// Forgets the records the read cache keeps of a file replaced or removed by other means.
void RecFileForget(const std::filesystem::path& path);

// A record the read cache keeps, and the version of its bytes (RecFileKeptVersion).
struct TKeptRecord {
  std::vector<std::uint8_t> Bytes;
  std::uint64_t Version = 0;
};

// The kept records of one file by record number: the first few thousand where a record
// number finds them at once (a league's files of single records are small and read over
// and over), any beyond by look-up. An entry without bytes keeps nothing.
class TKeptRecords {
 public:
  // The record kept as `recNo` when it has `size` bytes, else null.
  TKeptRecord* Find(std::int32_t recNo, std::size_t size);
  // The entry of `recNo`, made (keeping nothing) when there was none.
  TKeptRecord& Entry(std::int32_t recNo);
  void Erase(std::int32_t recNo);
  // Gives the buffers of the records kept over to the next cache.
  void SpareBuffers();

 private:
  static constexpr std::int32_t kInPlace = 4096;
  std::vector<TKeptRecord> inPlace_;
  std::unordered_map<std::int32_t, TKeptRecord> beyond_;
};

// What a pass works out from the records the read cache keeps, kept with the cache and
// gone with it.
class TReadCacheExtra {
 public:
  virtual ~TReadCacheExtra() = default;
};

// While one lives, a single record read from a file is kept, and a later read of the
// same record of the same file is answered from memory, without opening the file: a
// pass over the league that reads its teams and bowlers several times reads each from
// the disk once. Every write through RecFileWrite keeps the kept bytes current and
// RecFileCreate forgets the file, so a read gives what the file holds. Scoped to one
// such pass (files written by other means meanwhile would not be seen); not nested.
class TRecordReadCache {
 public:
  TRecordReadCache();
  ~TRecordReadCache();
  TRecordReadCache(const TRecordReadCache&) = delete;
  TRecordReadCache& operator=(const TRecordReadCache&) = delete;

  // By file path, then record number.
  std::map<std::string, TKeptRecords, std::less<>> Records;
  // By the tag of the pass that keeps them.
  std::map<const void*, std::unique_ptr<TReadCacheExtra>> Extras;
  // The file of the last look-up, its entry in Records: a pass reads one file many times
  // over, and its path is the same each time. Cleared with any entry taken out.
  const std::string* LastPath = nullptr;
  TKeptRecords* LastKept = nullptr;
};

// The extra kept under `tag` by the cache alive; null when none is, or no cache lives.
TReadCacheExtra* RecReadCacheExtra(const void* tag);
// Keeps `extra` under `tag` with the cache alive, in place of one kept before; null (and
// `extra` dropped) when no cache lives.
TReadCacheExtra* RecReadCacheKeep(const void* tag, std::unique_ptr<TReadCacheExtra> extra);

}  // namespace nrx
