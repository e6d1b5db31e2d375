// ZIP archives written and read through libzip: deflate at a chosen level, the archive
// comment, an optional password, progress and a cancel request through a port.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// What a running archive job tells the user and asks back: the progress window
// implements it. Percentages run from 0 to 100.
class ZipProgressPort {
 public:
  virtual ~ZipProgressPort() = default;
  virtual void FileStatus(std::string_view name, int percent) = 0;
  virtual void GlobalStatus(int percent) = 0;
  // Asked between files and while one is packed; true stops the job.
  virtual bool Cancelled() = 0;
};

struct TZipEntry {
  std::string Name;  // the name stored in the archive, "/" between folders
  std::filesystem::path Source;
};

struct TZipOptions {
  int Level = 6;        // deflate level, 1 to 9
  std::string Comment;  // in the program's Windows-1252; stored as UTF-8
  // Empty: no encryption. Otherwise traditional ZIP encryption: the archives that carry
  // a password go to a web service whose unpacking is only known to read that kind.
  std::string Password;
  ZipProgressPort* Progress = nullptr;
};

// An archive entry name that may be written or unpacked: relative, no "..", no drive,
// no backslash, not empty.
bool SafeZipEntryName(std::string_view name);

// Writes the entries to `archive`. The archive is built beside its place under a
// temporary name and renamed over an older one only when complete, so a failed or
// cancelled job leaves the older archive as it was. Entries whose source is a link or
// whose name is not safe are refused. 0 written; -1 failed (error says why); -2
// cancelled.
int WriteZipArchive(const std::filesystem::path& archive, const std::vector<TZipEntry>& entries,
                    const TZipOptions& options, std::string& error);

struct TUnzipResult {
  int Written = 0;
  int Kept = 0;  // existing files the gate kept
  // Entries refused: an unsafe name, a link, or a place inside the folder that a link
  // would lead out of.
  int Skipped = 0;
};

// Asked before an entry is written to `target` (`exists`: over a file that is there).
enum class TReplaceChoice { Replace, Keep, Abort, Fail };
class ZipReplaceGate {
 public:
  virtual ~ZipReplaceGate() = default;
  virtual TReplaceChoice BeforeWrite(const std::filesystem::path& target, bool exists) = 0;
  // The name a new file takes, where no file of the entry's name is there in any case.
  virtual std::string NewName(const std::string& name) { return name; }
  // True: every file goes into the folder itself, without the stored folders.
  virtual bool FlatFolder() const { return false; }
};

// Unpacks every entry under `folder`, keeping the stored folders and replacing files
// that are there (a file whose name differs only in case is the one replaced); each file goes to a
// temporary file beside its place and is renamed over the old one only when complete. 0 done
// (result says what was skipped); -1 the archive could not be read or an entry failed (a wrong
// password, a full disk: error says why; the files already replaced stay replaced); -2 cancelled. A
// gate decides each file first: Abort stops as cancelled, Fail as failed.
int ExtractZipArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                      const std::string& password, ZipProgressPort* progress, TUnzipResult& result,
                      std::string& error, ZipReplaceGate* gate = nullptr);

// Why an archive cannot be unpacked safely as a whole; Entry names the entry concerned.
enum class TArchiveProblem {
  None,
  Unreadable,
  NoEntries,
  Unsafe,
  Link,
  Encrypted,
  TooLarge,
  NoRoom
};
struct TArchiveCheck {
  TArchiveProblem Problem = TArchiveProblem::None;
  std::string Entry;
};

// Looks at every entry of the archive before anything is unpacked into `folder`: a name
// that would leave the folder, a link, an encrypted entry, an entry larger than
// `largestEntry` bytes, or more bytes than the folder's disk has free.
TArchiveCheck CheckArchiveForUnpacking(const std::filesystem::path& archive,
                                       const std::filesystem::path& folder,
                                       std::uintmax_t largestEntry);

struct TZipListing {
  std::string Comment;  // back in Windows-1252
  std::vector<std::string> Names;
};

// The comment and entry names of an archive; false with error when it cannot be read.
bool ListZipArchive(const std::filesystem::path& archive, TZipListing& listing, std::string& error);

}  // namespace nrx
