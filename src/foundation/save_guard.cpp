#include "foundation/save_guard.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/message_dialog.h"
#include "foundation/record_file.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// The journal: a header, then entries appended a batch at a time. The header is the
// magic and two count slots, each the number of entries the data writes so far rely on
// and a check sum of the magic and that number. After each batch one slot is rewritten,
// the one not written last time, and the journal flushed, before the data write the
// batch covers: a slot torn by a crash while it was written leaves the other one, whose
// count every data write so far relies on. The larger count of a sound slot holds. An
// entry is its body's length (4 bytes), the body and the body's check sum (4 bytes). A
// body is a kind byte, a name (length byte and bytes), a 64-bit number and, for kind 2,
// the bytes themselves:
//   kind 1, the file's size before the change (-1: it did not exist);
//   kind 2, the offset at which the bytes stood before the change (within that size).
// Journals of the second version have one slot; those of the first have no count: their
// entries follow the magic.
constexpr char kMagic[8] = {'N', 'R', 'X', 'J', 'N', 'L', '3', '\n'};
constexpr char kMagicV2[8] = {'N', 'R', 'X', 'J', 'N', 'L', '2', '\n'};
constexpr char kMagicV1[8] = {'N', 'R', 'X', 'J', 'N', 'L', '1', '\n'};
constexpr std::size_t kSlot = 8;  // a count and its check sum
constexpr std::size_t kHeader = sizeof kMagic + 2 * kSlot;
constexpr std::size_t kHeaderV2 = sizeof kMagic + kSlot;
constexpr std::uint8_t kFileEntry = 1;
constexpr std::uint8_t kBytesEntry = 2;
constexpr std::int64_t kChunk = 1 << 20;         // bytes per kind 2 entry at most
constexpr std::int64_t kMaxBody = kChunk + 512;  // a body longer than this is damage
constexpr std::int64_t kMaxOffset = std::int64_t{1} << 40;
constexpr std::int64_t kMaxJournal = std::int64_t{1} << 32;
// Each batch costs a flush. A file up to this size is kept whole when first written, and
// a larger one once the change writes a region of it beyond the first few: one batch
// then covers all its later writes of the change. A region is an aligned block of the
// file, so that neighbouring records (a team's bowlers) are kept in one batch.
constexpr std::int64_t kKeepWholeUpTo = 256 << 10;
constexpr std::int64_t kRegion = 64 << 10;
constexpr int kRegionsKeptApart = 3;
constexpr std::size_t kFlushAt = 4 << 20;  // a batch this long is written out early

int killAfter = 0;
int tearAfter = 0;  // the count write of the flush that is this file change is torn
int tearBytes = 0;
std::uint64_t rollBacks = 0;

std::uint32_t CheckSum(const std::uint8_t* data, std::size_t size) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 16777619u;
  }
  return h;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Put64(std::vector<std::uint8_t>& out, std::int64_t v) {
  const auto u = static_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

std::uint32_t Get32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::int64_t Get64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<std::int64_t>(v);
}

bool PlainName(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, off_t offset, bool positioned) {
  std::size_t put = 0;
  while (put < size) {
    const ssize_t n = positioned
                          ? ::pwrite(fd, data + put, size - put, offset + static_cast<off_t>(put))
                          : ::write(fd, data + put, size - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads up to `size` bytes at `offset`; the count read, -1 on failure.
std::int64_t ReadAt(int fd, std::uint8_t* data, std::int64_t size, std::int64_t offset) {
  std::int64_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, data + got, static_cast<std::size_t>(size - got),
                              static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    got += n;
  }
  return got;
}

bool LockWhole(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
  return true;
}

bool EndsNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         StartsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// The files a journal may act on: those named after its own stem ("L.jnl" acts on
// "L.nxt", "L.x3.new" and "L__ss01.sss", never on "OTHER.nxt" or on a journal).
// The folder journal acts on every file of its folder but the journals.
bool OwnFile(const fs::path& journal, const std::string& name) {
  if (journal.filename() == fs::path(kFolderJournalName))
    return !EndsNoCase(name, ".jnl") && !StartsNoCase(name, kFolderJournalName);
  const std::string stem = journal.stem().string();
  return (StartsNoCase(name, stem + ".") || StartsNoCase(name, stem + "__")) &&
         !StartsNoCase(name, journal.filename().string());
}

// The temporary file a new journal is made in before it takes the journal's name.
std::string NewJournalPrefix(const fs::path& journal) {
  return journal.filename().string() + ".new";
}

struct TGuardedFile {
  int ReadFd = -1;              // the file as it was when first touched
  std::int64_t Size = -1;       // its size then (-1: it did not exist)
  bool Whole = false;           // all of its old bytes are kept: nothing more to keep
  std::set<std::int64_t> Kept;  // the regions kept, by number (offset / kRegion)
  std::map<std::int64_t, std::int64_t> KeptExactly;  // held writes' bytes kept: from, to
};

// A data write held back until the journal covers it (THeldWrites).
struct THeldWrite {
  std::string Name;
  std::int64_t Offset = 0;
  std::vector<std::uint8_t> Bytes;
};

struct TGuardState {
  int Depth = 0;
  int Holding = 0;      // THeldWrites alive: the record writes of the change wait in Held
  bool Open = false;    // writes are journaled
  bool Broken = false;  // old bytes could not be kept: nothing more may be written
  fs::path Folder;
  fs::path Journal;
  int Fd = -1;  // the journal, locked while the change is under way
  std::map<std::string, TGuardedFile> Files;
  std::vector<std::uint8_t> Batch;     // entries not yet in the journal
  std::uint32_t Written = 0;           // entries in the journal
  std::uint32_t Batched = 0;           // entries in the batch
  int NextSlot = 1;                    // the count slot the next flush rewrites
  std::vector<THeldWrite> Held;        // in the order they were made
  std::map<std::string, int> HeldFds;  // a descriptor to write each one's file with
  std::size_t HeldBytes = 0;
  std::vector<std::uint8_t> Compared;                  // the bytes a write is compared with
  std::unordered_map<std::string, std::string> Names;  // GuardedName's answers: "" none
  bool NamesChanged = false;  // a file made, replaced or removed: the folder needs a flush
};

TGuardState& State() {
  static TGuardState state;
  return state;
}

void CloseFiles(TGuardState& s) {
  for (auto& [name, f] : s.Files)
    if (f.ReadFd >= 0) ::close(f.ReadFd);
  s.Files.clear();
}

// Forgets the held writes: none of them reached its file.
void DropHeld(TGuardState& s) {
  for (auto& [name, fd] : s.HeldFds) ::close(fd);
  s.HeldFds.clear();
  s.Held.clear();
  s.HeldBytes = 0;
}

void ReportJournal(const std::string& what) {
  ShowInfo(what + "\r\n" + State().Journal.string());
}

void Append(TGuardState& s, std::uint8_t kind, const std::string& name, std::int64_t number,
            const std::uint8_t* bytes, std::size_t size) {
  const std::size_t bodySize = 2 + name.size() + 8 + (kind == kBytesEntry ? size : 0);
  std::vector<std::uint8_t>& out = s.Batch;
  const std::size_t at = out.size();
  Put32(out, static_cast<std::uint32_t>(bodySize));
  out.push_back(kind);
  out.push_back(static_cast<std::uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  Put64(out, number);
  if (kind == kBytesEntry) out.insert(out.end(), bytes, bytes + size);
  Put32(out, CheckSum(out.data() + at + 4, bodySize));
  ++s.Batched;
}

// A count slot: the count and the check sum of the magic and the count.
std::vector<std::uint8_t> CountSlot(std::uint32_t count) {
  std::vector<std::uint8_t> h(kMagic, kMagic + sizeof kMagic);
  Put32(h, count);
  Put32(h, CheckSum(h.data(), h.size()));
  return {h.begin() + sizeof kMagic, h.end()};
}

// The count of a slot, -1 when its check sum does not match.
std::int64_t SlotCount(const char* magic, const std::uint8_t* slot) {
  std::uint8_t h[sizeof kMagic + kSlot];
  std::memcpy(h, magic, sizeof kMagic);
  std::memcpy(h + sizeof kMagic, slot, kSlot);
  if (Get32(h + sizeof kMagic + 4) != CheckSum(h, sizeof kMagic + 4)) return -1;
  return Get32(slot);
}

// Makes the journal with its first batch under a name of its own and gives it the
// journal's name once it is on disk, so that a journal is never seen without the
// entries the first data write relies on.
int CreateJournal(TGuardState& s) {
  std::string name = (s.Folder / NewJournalPrefix(s.Journal)).string() + "XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    ReportJournal("CREATE error " + std::to_string(errno) +
                  "  Unable to keep the league's old records");
    return -1;
  }
  std::vector<std::uint8_t> first(kMagic, kMagic + sizeof kMagic);
  const std::vector<std::uint8_t> slot = CountSlot(s.Batched);
  for (int i = 0; i < 2; ++i) first.insert(first.end(), slot.begin(), slot.end());
  first.insert(first.end(), s.Batch.begin(), s.Batch.end());
  // A restore's folder journal may keep the old bytes of a credentials file: its
  // owner's eyes only.
  const mode_t mode = s.Journal.filename() == fs::path(kFolderJournalName) ? 0600 : 0644;
  bool ok = LockWhole(fd) && ::fchmod(fd, mode) == 0 &&
            WriteAll(fd, first.data(), first.size(), 0, false) && ::fdatasync(fd) == 0;
  int linked = ok ? ::link(name.c_str(), s.Journal.c_str()) : -1;
  if (ok && linked != 0 && errno != EEXIST)  // a file system without links
    linked = ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, s.Journal.c_str(), RENAME_NOREPLACE);
  const int error = errno;
  ::unlink(name.c_str());
  if (linked != 0) {
    ::close(fd);
    ReportJournal(ok && error == EEXIST
                      ? "The league's last change was not finished, so nothing more can be saved "
                        "until the league is opened again."
                      : "WRITE error " + std::to_string(error) +
                            "  Unable to keep the league's old records");
    return -1;
  }
  SyncFolder(s.Folder);
  s.Fd = fd;
  return 0;
}

// Puts the batch into the journal and on disk, and counts it in the header: from here
// on the data writes it covers may go ahead.
int Flush(TGuardState& s) {
  if (s.Batched == 0) return 0;
  if (s.Fd < 0) {
    if (CreateJournal(s) != 0) return -1;
  } else {
    struct stat st {};
    const std::vector<std::uint8_t> count = CountSlot(s.Written + s.Batched);
    const off_t slot = static_cast<off_t>(sizeof kMagic + kSlot * s.NextSlot);
    // The entries reach the disk before the count that takes them in, so a count is
    // never on disk ahead of its entries, whatever order the disk writes in.
    if (::fstat(s.Fd, &st) != 0 ||
        !WriteAll(s.Fd, s.Batch.data(), s.Batch.size(), static_cast<off_t>(st.st_size), true) ||
        ::fdatasync(s.Fd) != 0) {
      ReportJournal("WRITE error " + std::to_string(errno) +
                    "  Unable to keep the league's old records");
      return -1;
    }
    if (tearAfter == 1) {  // a crash test: the count write cut short by a crash
      WriteAll(s.Fd, count.data(), static_cast<std::size_t>(tearBytes), slot, true);
      ::fdatasync(s.Fd);
      ::kill(::getpid(), SIGKILL);
    }
    if (!WriteAll(s.Fd, count.data(), count.size(), slot, true) || ::fdatasync(s.Fd) != 0) {
      ReportJournal("WRITE error " + std::to_string(errno) +
                    "  Unable to keep the league's old records");
      return -1;
    }
  }
  if (s.Written > 0) s.NextSlot ^= 1;
  s.Written += s.Batched;
  s.Batched = 0;
  s.Batch.clear();
  NoteFileWrite();
  return 0;
}

// The guarded file of this name, its first entry batched when it is new; null when it
// could not be read.
TGuardedFile* Touch(TGuardState& s, const std::string& name, const fs::path& path) {
  if (auto it = s.Files.find(name); it != s.Files.end()) return &it->second;
  TGuardedFile f;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    f.Size = st.st_size;
    f.ReadFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.ReadFd < 0) {
      ReportJournal("READ/OPEN error " + std::to_string(errno) + "  " + path.string());
      return nullptr;
    }
  } else if (errno != ENOENT) {
    ReportJournal("READ/OPEN error " + std::to_string(errno) + "  " + path.string());
    return nullptr;
  } else {
    f.Whole = true;  // a file the change makes is simply removed again
    s.NamesChanged = true;
  }
  Append(s, kFileEntry, name, f.Size, nullptr, 0);
  return &s.Files.emplace(name, f).first->second;
}

// The guarded file's name when `file` is one of the guarded folder's files of the
// journal's own stem.
bool GuardedNameOf(const TGuardState& s, const fs::path& file, std::string& name);

bool GuardedName(const fs::path& file, std::string& name) {
  TGuardState& s = State();
  if (s.Depth == 0 || !s.Open) return false;
  // The same few files are asked about at every write and read of a pass.
  const bool absolute = file.is_absolute();
  if (absolute)
    if (const auto known = s.Names.find(file.native()); known != s.Names.end()) {
      name = known->second;
      return !name.empty();
    }
  const bool guarded = GuardedNameOf(s, file, name);
  if (absolute) s.Names.emplace(file.native(), guarded ? name : std::string());
  return guarded;
}

bool GuardedNameOf(const TGuardState& s, const fs::path& file, std::string& name) {
  // The league's own paths are absolute and plain already; only others are worked out.
  if (!file.is_absolute() || file.parent_path() != s.Folder) {
    const fs::path abs = fs::absolute(file).lexically_normal();
    if (abs.parent_path() != s.Folder) return false;
    name = abs.filename().string();
  } else {
    name = file.filename().string();
  }
  return PlainName(name) && OwnFile(s.Journal, name);
}

// Batches the file's old bytes of [offset, offset + length); bytes past its old end need
// no keeping, the size entry cuts them off.
int KeepBytes(TGuardState& s, const std::string& name, TGuardedFile& f, std::int64_t offset,
              std::int64_t length) {
  length = std::min(length, f.Size - offset);
  std::vector<std::uint8_t> buffer;
  while (length > 0) {
    const std::int64_t want = std::min(length, kChunk);
    buffer.resize(static_cast<std::size_t>(want));
    const std::int64_t got = ReadAt(f.ReadFd, buffer.data(), want, offset);
    if (got < 0) {
      ReportJournal("READ error " + std::to_string(errno) + "  " + name);
      return -1;
    }
    if (got == 0) break;
    Append(s, kBytesEntry, name, offset, buffer.data(), static_cast<std::size_t>(got));
    if (s.Batch.size() >= kFlushAt && Flush(s) != 0) return -1;
    offset += got;
    length -= got;
  }
  return 0;
}

// Batches what a write of [offset, offset + length) of the guarded file needs kept, by
// aligned regions of the file, or all of it; -1 when it could not be kept (reported).
int KeepForWrite(TGuardState& s, const std::string& name, const fs::path& file, std::int64_t offset,
                 std::int64_t length) {
  TGuardedFile* f = Touch(s, name, file);
  // A write the regions cannot place is kept with the whole file.
  const bool odd = offset < 0 || offset > kMaxOffset || length > kMaxOffset;
  const std::int64_t first = odd ? 0 : offset / kRegion;
  const std::int64_t last = odd ? 0 : (offset + length - 1) / kRegion;
  for (std::int64_t r = first; f && !f->Whole && length > 0 && r <= last; ++r) {
    if (f->Kept.count(r) != 0) continue;
    const bool whole = odd || f->Size <= kKeepWholeUpTo ||
                       f->Kept.size() >= static_cast<std::size_t>(kRegionsKeptApart);
    if (KeepBytes(s, name, *f, whole ? 0 : r * kRegion, whole ? f->Size : kRegion) != 0)
      f = nullptr;
    else if (whole)
      f->Whole = true;
    else
      f->Kept.insert(r);
  }
  return f ? 0 : -1;
}

// Batches the old bytes of [offset, offset + length) alone, for a held write: its batch
// shares one flush with every other held write, so nothing is gained by keeping more of
// the file with it. Bytes kept already (the whole file, a region, an earlier held write
// of the same records) are not kept again; should a later entry keep bytes over an
// earlier one, the undo, which goes backwards, still ends with the oldest.
int KeepExactly(TGuardState& s, const std::string& name, const fs::path& file, std::int64_t offset,
                std::int64_t length) {
  TGuardedFile* f = Touch(s, name, file);
  if (f == nullptr) return -1;
  std::int64_t end = std::min(offset + length, f->Size);
  if (f->Whole || offset >= end) return 0;
  bool inRegions = true;
  for (std::int64_t r = offset / kRegion; inRegions && r <= (end - 1) / kRegion; ++r)
    inRegions = f->Kept.count(r) != 0;
  if (inRegions) return 0;
  // What the neighbouring kept stretches already hold is cut off.
  const auto after = f->KeptExactly.upper_bound(offset);
  if (after != f->KeptExactly.begin()) offset = std::max(offset, std::prev(after)->second);
  if (after != f->KeptExactly.end() && after->first < end && after->second >= end)
    end = after->first;
  if (offset >= end) return 0;
  if (KeepBytes(s, name, *f, offset, end - offset) != 0) return -1;
  f->KeptExactly[offset] = end;
  return 0;
}

// The held writes, once the batch that covers them is in the journal: one flush for
// them all, then each in turn, in the order they were made. -1 when one failed
// (reported): the change can then only be undone.
int ReleaseHeld(TGuardState& s) {
  if (s.Held.empty()) return 0;
  bool ok = Flush(s) == 0;
  for (std::size_t i = 0; ok && i < s.Held.size(); ++i) {
    const THeldWrite& w = s.Held[i];
    ok = WriteAll(s.HeldFds.at(w.Name), w.Bytes.data(), w.Bytes.size(),
                  static_cast<off_t>(w.Offset), true);
    if (!ok)
      ShowInfo("WRITE error " + std::to_string(errno) + "   " + std::to_string(w.Bytes.size()) +
               "\r\n" + (s.Folder / w.Name).string());
    else
      NoteFileWrite();
  }
  DropHeld(s);
  if (!ok) s.Broken = true;
  return ok ? 0 : -1;
}

struct TJournalEntry {
  std::uint8_t Kind = 0;
  std::string Name;
  std::int64_t Number = 0;
  std::vector<std::uint8_t> Bytes;
};

// Reads the journal's entries. False when it cannot be trusted: a journal that does not
// reach the count its header gives (it lost its tail), damage anywhere before that, an
// entry that does not fit the file it names, or a file not of the journal's own stem.
// What follows the counted entries was never relied on (the program died while
// adding it) and is left out. A journal of the first version counts nothing: an entry
// cut short at its very end ends the list.
bool ReadJournal(int fd, const fs::path& journal, std::vector<TJournalEntry>& entries) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size > kMaxJournal) return false;
  const std::int64_t size = st.st_size;
  std::uint8_t head[kHeader];
  const std::int64_t headSize = ReadAt(fd, head, kHeader, 0);
  if (headSize < static_cast<std::int64_t>(sizeof kMagic)) return false;
  const bool v1 = std::memcmp(head, kMagicV1, sizeof kMagic) == 0;
  const bool v2 = std::memcmp(head, kMagicV2, sizeof kMagic) == 0;
  std::int64_t at = sizeof kMagic;
  std::uint32_t count = 0;
  if (v2) {
    if (headSize < static_cast<std::int64_t>(kHeaderV2)) return false;
    const std::int64_t c = SlotCount(kMagicV2, head + sizeof kMagic);
    if (c <= 0) return false;  // a journal is made with its first entries
    count = static_cast<std::uint32_t>(c);
    at = kHeaderV2;
  } else if (!v1) {
    if (std::memcmp(head, kMagic, sizeof kMagic) != 0 ||
        headSize != static_cast<std::int64_t>(kHeader))
      return false;
    const std::int64_t c = std::max(SlotCount(kMagic, head + sizeof kMagic),
                                    SlotCount(kMagic, head + sizeof kMagic + kSlot));
    if (c <= 0) return false;
    count = static_cast<std::uint32_t>(c);
    at = kHeader;
  }
  std::map<std::string, std::int64_t> sizes;  // each file's size before the change
  std::vector<std::uint8_t> body;
  while (v1 ? at < size : entries.size() < count) {
    std::uint8_t len[4];
    if (size - at < 4) return v1;
    if (ReadAt(fd, len, 4, at) != 4) return false;
    const std::int64_t length = Get32(len);
    if (length < 10 || length > kMaxBody) return false;
    if (at + 4 + length + 4 > size) return v1;  // cut short at the end
    body.resize(static_cast<std::size_t>(length + 4));
    if (ReadAt(fd, body.data(), length + 4, at + 4) != length + 4) return false;
    if (Get32(body.data() + length) != CheckSum(body.data(), static_cast<std::size_t>(length)))
      return v1 && at + 4 + length + 4 == size;  // only an uncounted last entry may be torn
    TJournalEntry e;
    e.Kind = body[0];
    const std::size_t nameLength = body[1];
    if (2 + nameLength + 8 > static_cast<std::size_t>(length)) return false;
    e.Name.assign(reinterpret_cast<const char*>(body.data() + 2), nameLength);
    e.Number = Get64(body.data() + 2 + nameLength);
    const std::size_t rest = 2 + nameLength + 8;
    if (!PlainName(e.Name) || !OwnFile(journal, e.Name)) return false;
    if (e.Kind == kFileEntry) {
      if (rest != static_cast<std::size_t>(length) || e.Number < -1 || e.Number > kMaxOffset ||
          !sizes.emplace(e.Name, e.Number).second)
        return false;
    } else if (e.Kind == kBytesEntry) {
      // Old bytes lie within the old file: none for a file the change made.
      const auto old = sizes.find(e.Name);
      if (old == sizes.end() || old->second < 0 || e.Number < 0 || e.Number > kMaxOffset ||
          (!v1 && e.Number + (length - static_cast<std::int64_t>(rest)) > old->second))
        return false;
      e.Bytes.assign(body.begin() + static_cast<std::ptrdiff_t>(rest), body.begin() + length);
    } else {
      return false;
    }
    entries.push_back(std::move(e));
    at += 4 + length + 4;
  }
  return true;
}

// Puts every file back as the entries say, latest entry first, so that each file ends
// as it was before its first entry. The journal itself is removed once every file is
// back and on disk.
int Undo(int fd, const fs::path& folder, const fs::path& journal, std::string_view unusable) {
  std::vector<TJournalEntry> entries;
  if (!ReadJournal(fd, journal, entries)) {
    ShowInfo(std::string(unusable) + "\r\n" + journal.string());
    return -1;
  }
  std::map<std::string, int> open;
  bool ok = true;
  auto target = [&](const std::string& name) {
    auto it = open.find(name);
    if (it != open.end()) return it->second;
    const int t = ::open((folder / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    open.emplace(name, t);
    return t;
  };
  for (auto e = entries.rbegin(); e != entries.rend() && ok; ++e) {
    if (e->Kind == kBytesEntry) {
      const int t = target(e->Name);
      ok = t >= 0 &&
           WriteAll(t, e->Bytes.data(), e->Bytes.size(), static_cast<off_t>(e->Number), true);
    } else if (e->Number < 0) {
      if (auto it = open.find(e->Name); it != open.end()) {
        if (it->second >= 0) ::close(it->second);
        open.erase(it);
      }
      ok = ::unlink((folder / e->Name).c_str()) == 0 || errno == ENOENT;
    } else {
      const int t = target(e->Name);
      ok = t >= 0 && ::ftruncate(t, static_cast<off_t>(e->Number)) == 0;
    }
    if (!ok)
      ShowInfo("WRITE error " + std::to_string(errno) + "\r\n" + (folder / e->Name).string());
  }
  for (auto& [name, t] : open) {
    if (t < 0) continue;
    if (ok && ::fsync(t) != 0) ok = false;
    ::close(t);
  }
  if (!ok) {
    ShowInfo(
        "The league's files could not all be put back as they were; the league will try "
        "again when it is opened."
        "\r\n" +
        journal.string());
    return -1;
  }
  SyncFolder(folder);
  ::unlink(journal.c_str());
  NoteFileWrite();
  SyncFolder(folder);
  return 0;
}

void EndChange(TGuardState& s) {
  DropHeld(s);
  CloseFiles(s);
  if (s.Fd >= 0) ::close(s.Fd);
  s.Fd = -1;
  s.Open = false;
  s.Broken = false;
  s.Batch.clear();
  s.Written = s.Batched = 0;
  s.NextSlot = 1;
  s.NamesChanged = false;
  s.Names.clear();
}

}  // namespace

TSaveGuard::TSaveGuard(const fs::path& journal) {
  TGuardState& s = State();
  if (s.Depth++ > 0) return;
  outermost_ = true;
  if (journal.empty()) return;  // nothing to guard: writes go straight to their files
  s.Journal = fs::absolute(journal).lexically_normal();
  s.Folder = s.Journal.parent_path();
  s.Open = true;
}

bool TSaveGuard::WouldJoin() {
  return State().Depth > 0;
}

TSaveGuard::~TSaveGuard() {
  TGuardState& s = State();
  if (outermost_ && !done_) RollBack();
  if (--s.Depth == 0) EndChange(s);
}

bool TSaveGuard::Active() const {
  return !done_ && State().Open;
}

bool TSaveGuard::Wrote() const {
  return Active() && (State().Fd >= 0 || !State().Held.empty());
}

int TSaveGuard::Commit() {
  if (done_) return 0;
  if (!outermost_) {
    done_ = true;
    return 0;
  }
  TGuardState& s = State();
  if (ReleaseHeld(s) != 0 || s.Broken)
    return -1;     // reported when it broke; the destructor undoes the change
  if (s.Fd < 0) {  // nothing was written
    done_ = true;
    EndChange(s);
    return 0;
  }
  bool ok = true;
  // The data and what it takes to read it back (a size, new blocks); a file's times
  // need not reach the disk first, so the flush stays out of the file system's own
  // journal where it can.
  for (const auto& [name, f] : s.Files) {
    const int t = ::open((s.Folder / name).c_str(), O_RDONLY | O_CLOEXEC);
    if (t < 0) continue;  // removed by the change
    if (::fdatasync(t) != 0) ok = false;
    ::close(t);
  }
  // Files written in place keep their names; a file made, replaced or removed needs the
  // folder on disk before the journal goes.
  if (s.NamesChanged) SyncFolder(s.Folder);
  if (!ok) {
    ReportJournal("WRITE error " + std::to_string(errno) +
                  "  The league's files could not be saved");
    return -1;
  }
  // The change is lasting from here on.
  if (::unlink(s.Journal.c_str()) != 0) {
    ReportJournal("Unable to finish saving the league");
    return -1;
  }
  NoteFileWrite();
  SyncFolder(s.Folder);
  done_ = true;
  EndChange(s);
  return 0;
}

int TSaveGuard::RollBack() {
  if (done_ || !outermost_) return 0;
  done_ = true;
  ++rollBacks;
  TGuardState& s = State();
  DropHeld(s);  // never reached their files
  if (s.Fd < 0) {
    EndChange(s);
    return 0;
  }
  CloseFiles(s);
  // The undo may remove a file the change made, where a descriptor kept open would go on
  // writing, and puts back bytes the read cache no longer tells.
  RecFilesRolledBack();
  const int result = Undo(s.Fd, s.Folder, s.Journal, kLeagueJournalUnusable);
  EndChange(s);
  return result;
}

int RecoverSaveGuard(const fs::path& journal, std::string_view putBack, std::string_view unusable) {
  // A journal the program died making never took the journal's name: no data write
  // relied on it.
  RemoveLeftoverFiles(journal.parent_path(), NewJournalPrefix(journal));
  const int fd = ::open(journal.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return 0;
    ShowInfo("READ/OPEN error " + std::to_string(errno) + "\r\n" + journal.string());
    return -1;
  }
  if (!LockWhole(fd)) {
    ::close(fd);
    return -99;
  }
  const fs::path abs = fs::absolute(journal).lexically_normal();
  const int result = Undo(fd, abs.parent_path(), abs, unusable);
  ::close(fd);
  if (result != 0) return -1;
  ShowInfo(putBack);
  return 1;
}

int GuardBeforeWrite(const fs::path& file, std::int64_t offset, std::int64_t length) {
  std::string name;
  if (!GuardedName(file, name)) return 0;
  TGuardState& s = State();
  if (s.Broken) return -1;
  // Held writes go first, so that the files take the writes in the order they were made.
  if (ReleaseHeld(s) == 0 && KeepForWrite(s, name, file, offset, length) == 0 && Flush(s) == 0)
    return 0;
  s.Broken = true;  // the journal no longer covers the change: it can only be undone
  return -1;
}

int GuardHoldWrite(const fs::path& file, int fd, std::int64_t offset, const void* data,
                   std::size_t size) {
  TGuardState& s = State();
  std::string name;
  if (s.Holding == 0 || size == 0 || !GuardedName(file, name)) return 0;
  if (s.Broken) return -1;
  // Only writes within the file as it stands are held: a file grows, and a read past its
  // end finds nothing, as it always did.
  struct stat st {};
  if (offset < 0 || offset > kMaxOffset || ::fstat(fd, &st) != 0 ||
      offset + static_cast<std::int64_t>(size) > st.st_size)
    return 0;
  auto out = s.HeldFds.find(name);
  if (out == s.HeldFds.end()) {
    const int w = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (w < 0) return 0;  // written the usual way, which reports what fails
    out = s.HeldFds.emplace(name, w).first;
  }
  if (KeepExactly(s, name, file, offset, static_cast<std::int64_t>(size)) != 0) {
    s.Broken = true;
    return -1;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  s.Held.push_back({name, offset, std::vector<std::uint8_t>(bytes, bytes + size)});
  s.HeldBytes += size;
  if (s.HeldBytes >= kFlushAt && ReleaseHeld(s) != 0) return -1;
  return 1;
}

bool GuardKeepsFile(const fs::path& file) {
  std::string name;
  return GuardedName(file, name) && !State().Broken;
}

bool GuardWriteChangesNothing(const fs::path& file, int fd, std::int64_t offset, const void* data,
                              std::size_t size) {
  TGuardState& s = State();
  std::string name;
  if (size == 0 || offset < 0 || offset > kMaxOffset || s.Broken || !GuardedName(file, name))
    return false;
  std::vector<std::uint8_t>& now = s.Compared;
  now.resize(size);
  // Bytes past the end would grow the file: a change.
  if (ReadAt(fd, now.data(), static_cast<std::int64_t>(size), offset) !=
      static_cast<std::int64_t>(size))
    return false;
  GuardReadHeld(file, offset, now.data(), size);
  return std::memcmp(now.data(), data, size) == 0;
}

void GuardReadHeld(const fs::path& file, std::int64_t offset, void* data, std::size_t size) {
  TGuardState& s = State();
  std::string name;
  if (s.Held.empty() || !GuardedName(file, name)) return;
  auto* out = static_cast<std::uint8_t*>(data);
  const std::int64_t end = offset + static_cast<std::int64_t>(size);
  for (const THeldWrite& w : s.Held) {
    if (w.Name != name) continue;
    const std::int64_t from = std::max(offset, w.Offset);
    const std::int64_t to = std::min(end, w.Offset + static_cast<std::int64_t>(w.Bytes.size()));
    if (from < to)
      std::memcpy(out + (from - offset), w.Bytes.data() + (from - w.Offset),
                  static_cast<std::size_t>(to - from));
  }
}

THeldWrites::THeldWrites() {
  ++State().Holding;
}

THeldWrites::~THeldWrites() {
  TGuardState& s = State();
  if (--s.Holding == 0) ReleaseHeld(s);
}

int THeldWrites::Release() {
  return ReleaseHeld(State());
}

int GuardBeforeWholeFile(const fs::path& file) {
  std::string name;
  if (!GuardedName(file, name)) return 0;
  TGuardState& s = State();
  if (s.Broken) return -1;
  TGuardedFile* f = Touch(s, name, file);
  s.NamesChanged = true;
  if (f && !f->Whole) {
    if (KeepBytes(s, name, *f, 0, f->Size) != 0)
      f = nullptr;
    else
      f->Whole = true;
  }
  // The file's old bytes share the held writes' flush, and the held writes reach their
  // files before this one changes.
  if (f && ReleaseHeld(s) == 0 && Flush(s) == 0) return 0;
  s.Broken = true;  // the journal no longer covers the change: it can only be undone
  return -1;
}

int GuardedRemove(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return 0;
  if (GuardBeforeWholeFile(file) != 0) return -1;
  if (!fs::remove(file, ec) && ec) {
    ShowInfo("Unable to remove the file\r\n" + file.string());
    return -1;
  }
  RecFileForget(file);
  NoteFileWrite();
  return 0;
}

bool HoldOpenFile(int fd) {
  return LockWhole(fd);
}

void RemoveLeftoverFiles(const fs::path& folder, std::string_view prefix) {
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0 || !it->is_regular_file(ec)) continue;
    const int fd = ::open(it->path().c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (LockWhole(fd)) ::unlink(it->path().c_str());  // no program is making it
    ::close(fd);
  }
}

std::uint64_t GuardRollBacks() {
  return rollBacks;
}

void NoteFileWrite() {
  if (tearAfter > 0) --tearAfter;
  if (killAfter > 0 && --killAfter == 0) ::kill(::getpid(), SIGKILL);
}

void SetKillAfterWrites(int n) {
  killAfter = n;
}

void SetTearJournalCountAt(int n, int bytes) {
  tearAfter = n;
  tearBytes = std::clamp(bytes, 0, static_cast<int>(kSlot));
}

}  // namespace nrx
