#include "foundation/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/save_guard.h"
#include "foundation/text_fields.h"
#include "foundation/win1252.h"

namespace nrx {
namespace {

TRecordReadCache* g_readCache = nullptr;
// The last version given to kept bytes; never given twice, even across caches.
std::uint64_t g_lastKeptVersion = 0;

// The buffers of the records the caches that are gone kept, for the next cache: a
// recompute keeps every team and bowler record, and making their buffers again each time
// was a good part of its reading. At most as many bytes as a league's largest files.
struct TSparedBuffers {
  static constexpr std::size_t kMostBytes = std::size_t{16} << 20;
  // By their capacity: the files' records are of a few sizes.
  std::map<std::size_t, std::vector<std::vector<std::uint8_t>>> Buffers;
  std::size_t Bytes = 0;
};

TSparedBuffers& Spared() {
  static TSparedBuffers spared;
  return spared;
}

void SpareBuffer(std::vector<std::uint8_t>& buffer) {
  TSparedBuffers& s = Spared();
  if (buffer.capacity() == 0 || s.Bytes + buffer.capacity() > TSparedBuffers::kMostBytes) return;
  s.Bytes += buffer.capacity();
  s.Buffers[buffer.capacity()].push_back(std::move(buffer));
  buffer = {};
}

// The record's buffer made `size` bytes, a spared one when its own is too small; what it
// holds is to be written over.
std::uint8_t* RecordBuffer(TKeptRecord& record, std::size_t size) {
  TSparedBuffers& s = Spared();
  if (record.Bytes.capacity() < size)
    if (const auto fits = s.Buffers.lower_bound(size);
        fits != s.Buffers.end() && fits->first <= 2 * size) {
      s.Bytes -= fits->first;
      record.Bytes = std::move(fits->second.back());
      fits->second.pop_back();
      if (fits->second.empty()) s.Buffers.erase(fits);
    }
  record.Bytes.resize(size);
  return record.Bytes.data();
}

// Keeps the bytes at `at` as the record's, under a new version.
void KeepBytesOf(TKeptRecord& record, const std::uint8_t* at, std::size_t size) {
  std::memcpy(RecordBuffer(record, size), at, size);
  record.Version = ++g_lastKeptVersion;
}

// The files left open until the outermost TKeepFilesOpen goes.
struct TKeptOpen {
  int Depth = 0;
  std::vector<TRecordFile*> Files;
};

TKeptOpen& KeptOpen() {
  static TKeptOpen kept;
  return kept;
}

void CloseFilesKeptOpen() {
  std::vector<TRecordFile*> files;
  files.swap(KeptOpen().Files);
  for (TRecordFile* f : files)
    if (f->IsOpen) RecFileClose(*f);
}

void ForgetKeptOpen(const TRecordFile* f) {
  auto& files = KeptOpen().Files;
  files.erase(std::remove(files.begin(), files.end(), f), files.end());
}

// The kept records of the file, or nullptr when no cache is active.
TKeptRecords* CachedFile(const TRecordFile& f, bool make) {
  if (g_readCache == nullptr) return nullptr;
  TRecordReadCache& cache = *g_readCache;
  const std::string& path = f.Path.native();
  if (cache.LastPath != nullptr && *cache.LastPath == path) return cache.LastKept;
  auto it = cache.Records.find(path);
  if (it == cache.Records.end()) {
    if (!make) return nullptr;
    it = cache.Records.try_emplace(path).first;
  }
  cache.LastPath = &it->first;
  cache.LastKept = &it->second;
  return cache.LastKept;
}

// Takes the kept records of `path` out of the cache alive, or all of them.
void DropCachedFiles(const std::string* path) {
  if (g_readCache == nullptr) return;
  g_readCache->LastPath = nullptr;
  g_readCache->LastKept = nullptr;
  if (path != nullptr)
    g_readCache->Records.erase(*path);
  else
    g_readCache->Records.clear();
}

// Error codes as users and support know them from the program's messages.
constexpr int kErrFileNotFound = 2;
constexpr int kErrPathNotFound = 3;
constexpr int kErrTooManyOpenFiles = 4;
constexpr int kErrAccessDenied = 5;
constexpr int kErrInvalidHandle = 6;
constexpr int kErrSharingViolation = 32;
constexpr int kErrInvalidParameter = 87;
constexpr int kErrDiskFull = 112;
constexpr int kErrNegativeSeek = 131;
constexpr int kErrNameTooLong = 206;
constexpr int kErrFileTooLarge = 223;
constexpr int kErrDeviceIo = 1117;
// Other platform errors are shown as this plus errno, so that none passes for one of
// the codes above (errno 5 is an I/O error, not a refused access).
constexpr int kErrOtherBase = 10000;

// The platform's failure result, all bits set, as the messages print it.
constexpr std::string_view kFailureValue = "4294967295";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kShownPathLength = 100;

int ErrorCode(int err) {
  switch (err) {
    case 0:
      return 0;
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return kErrAccessDenied;
    case EBADF:
      return kErrInvalidHandle;
    case EINVAL:
      return kErrInvalidParameter;
    case ENOSPC:
    case EDQUOT:
      return kErrDiskFull;
    case ENAMETOOLONG:
      return kErrNameTooLong;
    case EFBIG:
      return kErrFileTooLarge;
    case EIO:
      return kErrDeviceIo;
    default:
      return kErrOtherBase + err;
  }
}

std::string PathText(const TRecordFile& f) {
  return Utf8ToWin1252(f.Path.string());
}

// The path as the messages show it: trimmed of blanks, at most 100 characters.
std::string ShownPath(const TRecordFile& f) {
  std::string p = TrimText(PathText(f));
  if (p.size() > kShownPathLength) p.resize(kShownPathLength);
  return p;
}

std::string Num(long long n) {
  return std::to_string(n);
}

int ShowSevere(const std::string& text) {
  return ShowDialog(text, kKindSevereProblem, kBtnRats);
}

enum class OpenMode {
  kExisting,       // the file must exist
  kCreateMissing,  // create it; it must not exist
  kCreateOrEmpty,  // create it, or empty it once it is ours alone
};

// Opens the descriptor's file, read-only without a lock or read-write with a write
// lock on the whole file. Returns 0 or the error code; on success the descriptor is
// open.
int OpenHandle(TRecordFile& f, bool readOnly, OpenMode mode) {
  int flags = (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  if (mode == OpenMode::kCreateMissing) flags |= O_CREAT | O_EXCL;
  if (mode == OpenMode::kCreateOrEmpty) flags |= O_CREAT;
  int fd;
  do {
    fd = ::open(f.Path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return ErrorCode(errno);

  auto fail = [fd](int code) {
    ::close(fd);
    return code;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(ErrorCode(errno));
  if (S_ISDIR(st.st_mode)) return fail(kErrAccessDenied);

  if (!readOnly) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file, however it grows
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
      int err = errno;
      return fail(err == EAGAIN || err == EACCES ? kErrSharingViolation : ErrorCode(err));
    }
    // Emptied only now that no other program holds it.
    if (mode == OpenMode::kCreateOrEmpty && ::ftruncate(fd, 0) != 0) return fail(ErrorCode(errno));
  }
  f.Handle = fd;
  f.IsOpen = 1;
  return 0;
}

void CloseHandle(TRecordFile& f) {
  if (f.IsOpen) ::close(f.Handle);
  f.Handle = -1;
  f.IsOpen = 0;
}

// The messages of a failed open other than a missing file.
void ReportOpenFailure(const TRecordFile& f, int code) {
  const std::string saved = "Access Denied. Data cannot be saved." + std::string(kCrLf) +
                            ShownPath(f) + std::string(kCrLf);
  switch (code) {
    case kErrSharingViolation:
      ShowSevere("Sharing violation: Access to the file \"" + PathText(f) +
                 "\"is DENIED because it is currently being accessed by some other program.");
      break;
    case kErrAccessDenied:
      ShowSevere(saved + "is on a CD or is a Read-Only file.");
      break;
    case kErrTooManyOpenFiles:
      ShowSevere(saved + "Too many files are open. Out of system resources.");
      break;
    case kErrDiskFull:
      ShowSevere(saved + "The disk is full.");
      break;
    default:
      ShowInfo("OPEN error " + std::string(kFailureValue) + "  " + Num(code) + std::string(kCrLf) +
               ShownPath(f));
      break;
  }
}

// Offset of a record; negative when the record number is.
long long RecordOffset(const TRecordFile& f, std::int32_t recNo) {
  return static_cast<long long>(recNo) * f.RecSize;
}

// True when the change under way keeps the file and the write would leave it as it is:
// the kept bytes of the record tell when there are any, else the file itself.
bool WriteChangesNothing(const TRecordFile& f, std::int32_t recNo, std::int32_t count,
                         const void* buffer, std::size_t size) {
  if (count == 1)
    if (auto* kept = CachedFile(f, false))
      if (const TKeptRecord* record = kept->Find(recNo, size))
        return std::memcmp(record->Bytes.data(), buffer, size) == 0 && GuardKeepsFile(f.Path);
  return GuardWriteChangesNothing(f.Path, f.Handle, RecordOffset(f, recNo), buffer, size);
}

}  // namespace

TRecordFile::~TRecordFile() {
  CloseHandle(*this);
  ForgetKeptOpen(this);
}

int RecFileInit(TRecordFile& file, std::uint16_t recSize, const std::filesystem::path& path) {
  return RecFileInitShared(file, recSize, path, false);
}

int RecFileInitShared(TRecordFile& file, std::uint16_t recSize, const std::filesystem::path& path,
                      bool sharedReadOnly) {
  // A descriptor pointed elsewhere while open would otherwise leak its handle and lock.
  CloseHandle(file);
  file.RecSize = recSize;
  file.SharedReadOnly = sharedReadOnly ? 1 : 0;
  file.Path = path;
  return 0;
}

int RecFileOpen(TRecordFile& file) {
  if (file.IsOpen) return 0;
  int code = OpenHandle(file, file.SharedReadOnly == 1, OpenMode::kExisting);
  if (code == 0) return 0;
  if (code == kErrFileNotFound) return -1;  // silent: the caller may create it
  ReportOpenFailure(file, code);
  FileLockState().LeagueLocked = 1;
  return -1;
}

namespace {

// RecFileRead from the file itself, its held writes laid over.
int ReadFromFile(TRecordFile& file, void* buffer, std::int32_t recNo, std::int32_t count) {
  if (!file.IsOpen) {
    int code = OpenHandle(file, file.SharedReadOnly == 1, OpenMode::kExisting);
    if (code != 0) {
      ShowInfo("READ/OPEN error " + Num(recNo) + "  " + std::string(kFailureValue) + "  " +
               Num(code) + std::string(kCrLf) + ShownPath(file));
      if (code == kErrSharingViolation) {
        ShowSevere(
            "Access to this league is DENIED because it is currently being accessed on another "
            "computer.");
        FileLockState().LeagueLocked = 1;
      }
      return -1;
    }
  }
  const long long offset = RecordOffset(file, recNo);
  if (offset < 0) {
    ShowInfo("READ SEEK error " + Num(kErrNegativeSeek) + "  " + std::string(kFailureValue) +
             std::string(kCrLf) + ShownPath(file) + std::string(kCrLf) +
             "Record Number: " + Num(recNo));
    return -1;
  }
  if (count < 0) return -1;  // as a read past the end: nothing asked can arrive

  const std::size_t want = static_cast<std::size_t>(count) * file.RecSize;
  auto* out = static_cast<unsigned char*>(buffer);
  std::size_t got = 0;
  while (got < want) {
    ssize_t n = ::pread(file.Handle, out + got, want - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int code = ErrorCode(errno);
      if (code != 0 && code != 100 && code != 183)
        ShowInfo("READ error " + std::string(kFailureValue) + "  " + Num(code) +
                 std::string(kCrLf) + ShownPath(file) + std::string(kCrLf) +
                 "Record Number: " + Num(recNo));
      return -1;
    }
    if (n == 0) return -1;  // at or past the end: silent
    got += static_cast<std::size_t>(n);
  }
  GuardReadHeld(file.Path, offset, out, want);
  return 0;
}

}  // namespace

int RecFileRead(TRecordFile& file, void* buffer, std::int32_t recNo, std::int32_t count) {
  // A kept record is answered before the file is opened: a pass that stores each team as
  // it goes closes the files after every store.
  if (count == 1) {
    if (auto* kept = CachedFile(file, false))
      if (const TKeptRecord* record = kept->Find(recNo, file.RecSize)) {
        std::memcpy(buffer, record->Bytes.data(), file.RecSize);
        return 0;
      }
  }
  if (ReadFromFile(file, buffer, recNo, count) != 0) return -1;
  if (count == 1) {
    const auto* out = static_cast<const std::uint8_t*>(buffer);
    if (auto* kept = CachedFile(file, true)) KeepBytesOf(kept->Entry(recNo), out, file.RecSize);
  }
  return 0;
}

const std::uint8_t* RecFileKept(const TRecordFile& file, std::int32_t recNo,
                                std::uint64_t& version) {
  auto* kept = CachedFile(file, false);
  const TKeptRecord* record = kept != nullptr ? kept->Find(recNo, file.RecSize) : nullptr;
  version = record != nullptr ? record->Version : 0;
  return record != nullptr ? record->Bytes.data() : nullptr;
}

const std::uint8_t* RecFileKept(const TRecordFile& file, std::int32_t recNo) {
  std::uint64_t version = 0;
  return RecFileKept(file, recNo, version);
}

std::uint64_t RecFileKeptVersion(const TRecordFile& file, std::int32_t recNo) {
  std::uint64_t version = 0;
  RecFileKept(file, recNo, version);
  return version;
}

void RecFileReadAhead(TRecordFile& file, std::int32_t recNo, std::int32_t count) {
  auto* kept = CachedFile(file, true);
  if (kept == nullptr || recNo < 0 || count <= 0 || file.RecSize == 0) return;
  if (!file.IsOpen && OpenHandle(file, file.SharedReadOnly == 1, OpenMode::kExisting) != 0)
    return;  // the reads that follow report it
  // A block at a time, each record read straight into its kept bytes (one read a block);
  // a record kept already, maybe newer, is read into a scratch buffer and left as it is.
  constexpr std::int32_t kBlock = 32;
  const std::size_t size = file.RecSize;
  std::vector<std::uint8_t> scratch(size);
  for (std::int32_t from = recNo; from < recNo + count; from += kBlock) {
    const std::int32_t n = std::min(kBlock, recNo + count - from);
    kept->Entry(from + n - 1);  // every entry of the block made before any is held
    std::array<iovec, kBlock> parts{};
    std::array<TKeptRecord*, kBlock> fresh{};
    for (std::int32_t k = 0; k < n; ++k) {
      TKeptRecord& record = kept->Entry(from + k);
      const auto at = static_cast<std::size_t>(k);
      if (record.Bytes.size() == size) {
        parts[at] = {scratch.data(), size};
        continue;
      }
      fresh[at] = &record;
      parts[at] = {RecordBuffer(record, size), size};
    }
    ssize_t got = 0;
    do {
      got = ::preadv(file.Handle, parts.data(), n, static_cast<off_t>(RecordOffset(file, from)));
    } while (got < 0 && errno == EINTR);
    // Only whole records are kept; a short read is the end of the file, or a failure.
    const std::int32_t whole =
        got > 0 ? static_cast<std::int32_t>(static_cast<std::size_t>(got) / size) : 0;
    for (std::int32_t k = 0; k < n; ++k) {
      TKeptRecord* record = fresh[static_cast<std::size_t>(k)];
      if (record == nullptr) continue;
      if (k >= whole) {
        record->Bytes.clear();  // not read: nothing kept
        continue;
      }
      record->Version = ++g_lastKeptVersion;
      GuardReadHeld(file.Path, RecordOffset(file, from + k), record->Bytes.data(), size);
    }
    if (whole < n) return;
  }
}

int RecFileWrite(TRecordFile& file, const void* buffer, std::int32_t recNo, std::int32_t count) {
  if (file.SharedReadOnly == 1) return 0;
  if (recNo >= 0 && count > 0) {
    const std::int64_t at = RecordOffset(file, recNo);
    const std::size_t size = static_cast<std::size_t>(count) * file.RecSize;
    if (!file.IsOpen) {
      const int code = OpenHandle(file, false, OpenMode::kExisting);
      if (code != 0 && code != kErrFileNotFound) {
        // Never created over: the file exists, and another program may hold it.
        ReportOpenFailure(file, code);
        if (code == kErrSharingViolation) FileLockState().LeagueLocked = 1;
        return -1;
      }
    }
    // Within a change, a write that changes nothing is not made: it keeps nothing.
    if (file.IsOpen && WriteChangesNothing(file, recNo, count, buffer, size)) return 0;
    const int held = file.IsOpen ? GuardHoldWrite(file.Path, file.Handle, at, buffer, size) : 0;
    if (held < 0 ||
        (held == 0 && GuardBeforeWrite(file.Path, at, static_cast<std::int64_t>(size)) != 0))
      return -1;
    if (held > 0) {
      // The kept bytes tell what the file will hold once the write is let go.
      if (auto* kept = CachedFile(file, false))
        for (std::int32_t k = 0; k < count; ++k) kept->Erase(recNo + k);
      const auto* in = static_cast<const std::uint8_t*>(buffer);
      if (count == 1)
        if (auto* kept = CachedFile(file, false)) KeepBytesOf(kept->Entry(recNo), in, size);
      return 0;
    }
  }
  if (!file.IsOpen) {
    int code = OpenHandle(file, false, OpenMode::kExisting);
    if (code == kErrFileNotFound) {
      if (Program().DebugMode)
        ShowInfo("WRITE error " + Num(code) + "  Creating missing file" + "  " +
                 std::string(kFailureValue) + std::string(kCrLf) + ShownPath(file));
      int created = OpenHandle(file, false, OpenMode::kCreateMissing);
      if (created != 0) {
        ShowInfo("WRITE/CREATE error " + Num(created) + "  " + std::string(kFailureValue) +
                 std::string(kCrLf) + ShownPath(file) + std::string(kCrLf) +
                 "Record Number: " + Num(recNo));
        return -1;
      }
    } else if (code != 0) {
      // Never created over: the file exists, and another program may hold it.
      ReportOpenFailure(file, code);
      if (code == kErrSharingViolation) FileLockState().LeagueLocked = 1;
      return -1;
    }
  }
  const long long offset = RecordOffset(file, recNo);
  if (offset < 0) {
    ShowInfo("Write/SEEK error " + Num(kErrNegativeSeek) + std::string(kCrLf) +
             "Record Number: " + Num(recNo));
    return -1;
  }
  if (count < 0) return -1;

  const std::size_t want = static_cast<std::size_t>(count) * file.RecSize;
  const auto* in = static_cast<const unsigned char*>(buffer);
  // Until the write is whole, the kept bytes of its records no longer tell the disk.
  if (auto* kept = CachedFile(file, false))
    for (std::int32_t k = 0; k < count; ++k) kept->Erase(recNo + k);
  std::size_t put = 0;
  while (put < want) {
    ssize_t n = ::pwrite(file.Handle, in + put, want - put, static_cast<off_t>(offset + put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that stores fewer bytes than asked has lost data: a failure.
      int code = n < 0 ? ErrorCode(errno) : kErrDiskFull;
      ShowInfo("WRITE error " + Num(code) + "   " + Num(static_cast<long long>(want)) + "  " +
               Num(code) + std::string(kCrLf) + ShownPath(file));
      return -1;
    }
    put += static_cast<std::size_t>(n);
  }
  if (count == 1) {
    if (auto* kept = CachedFile(file, false)) KeepBytesOf(kept->Entry(recNo), in, want);
  }
  NoteFileWrite();
  return 0;
}

int RecFileCreate(TRecordFile& file) {
  CloseHandle(file);
  DropCachedFiles(&file.Path.native());
  if (GuardBeforeWholeFile(file.Path) != 0) return -1;
  int code = OpenHandle(file, false, OpenMode::kCreateOrEmpty);
  if (code != 0) {
    ShowInfo("CREATE error " + Num(code) + "  " + std::string(kFailureValue) + std::string(kCrLf) +
             ShownPath(file));
    return -1;
  }
  NoteFileWrite();
  return 0;
}

int RecFileClose(TRecordFile& file) {
  if (!file.IsOpen) return -1;
  int result = ::close(file.Handle);
  int err = errno;
  file.Handle = -1;
  file.IsOpen = 0;
  // After EINTR the descriptor is released all the same.
  if (result != 0 && err != EINTR) {
    ShowInfo("CLOSE error " + Num(ErrorCode(err)) + "  " + std::string(kFailureValue) +
             std::string(kCrLf) + ShownPath(file));
    return -1;
  }
  return 0;
}

TKeepFilesOpen::TKeepFilesOpen() {
  ++KeptOpen().Depth;
}

TKeepFilesOpen::~TKeepFilesOpen() {
  if (--KeptOpen().Depth == 0) CloseFilesKeptOpen();
}

int RecFileCloseLater(TRecordFile& file) {
  TKeptOpen& kept = KeptOpen();
  if (kept.Depth == 0 || !file.IsOpen) return RecFileClose(file);
  if (std::find(kept.Files.begin(), kept.Files.end(), &file) == kept.Files.end())
    kept.Files.push_back(&file);
  return 0;
}

void RecFilesRolledBack() {
  CloseFilesKeptOpen();
  DropCachedFiles(nullptr);
}

void RecFileForget(const std::filesystem::path& path) {
  DropCachedFiles(&path.native());
}

TKeptRecord* TKeptRecords::Find(std::int32_t recNo, std::size_t size) {
  TKeptRecord* record = nullptr;
  if (recNo >= 0 && recNo < kInPlace) {
    if (static_cast<std::size_t>(recNo) < inPlace_.size())
      record = &inPlace_[static_cast<std::size_t>(recNo)];
  } else if (const auto it = beyond_.find(recNo); it != beyond_.end()) {
    record = &it->second;
  }
  return record != nullptr && record->Bytes.size() == size && size > 0 ? record : nullptr;
}

TKeptRecord& TKeptRecords::Entry(std::int32_t recNo) {
  if (recNo < 0 || recNo >= kInPlace) return beyond_[recNo];
  const auto at = static_cast<std::size_t>(recNo);
  if (at >= inPlace_.size()) inPlace_.resize(at + 1);
  return inPlace_[at];
}

void TKeptRecords::Erase(std::int32_t recNo) {
  if (recNo < 0 || recNo >= kInPlace) {
    beyond_.erase(recNo);
  } else if (static_cast<std::size_t>(recNo) < inPlace_.size()) {
    inPlace_[static_cast<std::size_t>(recNo)] = TKeptRecord{};
  }
}

TRecordReadCache::TRecordReadCache() {
  if (g_readCache == nullptr) g_readCache = this;
}

void TKeptRecords::SpareBuffers() {
  for (TKeptRecord& record : inPlace_) SpareBuffer(record.Bytes);
  for (auto& [recNo, record] : beyond_) SpareBuffer(record.Bytes);
}

TRecordReadCache::~TRecordReadCache() {
  for (auto& [path, kept] : Records) kept.SpareBuffers();
  if (g_readCache == this) g_readCache = nullptr;
}

TReadCacheExtra* RecReadCacheExtra(const void* tag) {
  if (g_readCache == nullptr) return nullptr;
  const auto it = g_readCache->Extras.find(tag);
  return it != g_readCache->Extras.end() ? it->second.get() : nullptr;
}

TReadCacheExtra* RecReadCacheKeep(const void* tag, std::unique_ptr<TReadCacheExtra> extra) {
  if (g_readCache == nullptr) return nullptr;
  auto& kept = g_readCache->Extras[tag];
  kept = std::move(extra);
  return kept.get();
}

}  // namespace nrx
