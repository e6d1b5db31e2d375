// A change that rewrites several files of one folder (a league's) is all or nothing,
// even when the program is killed part-way through it.
//
// While a guard is active, every write to a file of its folder named after the
// journal's stem ("L.jnl" guards "L.*" and "L__*"; other files are written straight
// away) first copies the bytes it is about to change into the guard's journal: the old bytes of
// each record written in place, the whole file before it is emptied, replaced or
// removed, and each file's size before the change. The change is committed by
// flushing the files and removing the journal. A program that dies before that
// leaves the journal, and the next open puts every file back as it was before the
// change began (RecoverSaveGuard); a change that fails in the program is rolled back
// there and then. Records are written in place, and read back during the change, so
// an undo journal fits the record files better than shadow copies renamed at the end.
//
// The journal is on disk before the data writes it covers, and its header counts the
// entries they rely on. It is read as hostile: a journal short of its count, an entry
// whose check sum fails, that names a file not of its own folder and stem or whose
// sizes do not fit the file is reported by name and nothing is changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace nrx {

// The journal of a change that may touch any file of its folder but the journals: a
// restore that replaces several leagues at once.
inline constexpr std::string_view kFolderJournalName = "~folder.jnl";
inline constexpr std::string_view kFolderPutBack =
    "The last restore into this folder was interrupted before it was finished, so its files "
    "have been put back as they were before the restore.";

class TSaveGuard {
 public:
  // Begins a change of the files beside `journal`. While another change is under way
  // this one joins it, and only the outermost guard commits or rolls back. An empty
  // path guards nothing.
  explicit TSaveGuard(const std::filesystem::path& journal);
  ~TSaveGuard();  // rolls the change back unless it was committed
  TSaveGuard(const TSaveGuard&) = delete;
  TSaveGuard& operator=(const TSaveGuard&) = delete;

  // Makes the change lasting: the changed files are flushed to disk and the journal is
  // removed. 0, or -1 when the journal could not be kept or the files not flushed
  // (reported); the change is then rolled back by the destructor. A joined guard's
  // commit does nothing.
  int Commit();
  // Undoes every change made since the outermost guard began and ends the change. 0,
  // or -1 when a file could not be put back (reported; the journal stays for the
  // next open).
  int RollBack();
  // True when this guard began the change (it was not joined to another one).
  bool Outermost() const { return outermost_; }
  // True when a guard made now would join the change under way (and so not look at its
  // journal's path).
  static bool WouldJoin();
  // True while a change is under way and not yet committed or rolled back.
  bool Active() const;
  // True once the change under way has written to a file of its folder.
  bool Wrote() const;

 private:
  bool outermost_ = false;
  bool done_ = false;
};

// While one lives, the record writes of the change under way are held in memory
// instead of reaching their files one at a time, each after a journal flush of its own:
// the old bytes they need kept are batched, and when they are let go the batch reaches
// the journal in one flush and the writes then reach their files in the order they were
// made. A read through RecFileRead sees the held bytes. Any other change of the guarded
// files (a write not held, a file emptied, replaced or removed) lets them go first, and
// so does the commit; a roll back forgets them. Only writes within a file as it stands
// are held. For a pass that writes many records of files it reads only as records.
class THeldWrites {
 public:
  THeldWrites();
  ~THeldWrites();  // lets go what is still held
  THeldWrites(const THeldWrites&) = delete;
  THeldWrites& operator=(const THeldWrites&) = delete;

  // Lets the held writes go now. 0, or -1 when the journal or a file could not be
  // written (reported): the change can then only be undone, and its commit fails.
  int Release();
};

// The message of a change put back, unless the caller names its files otherwise.
inline constexpr std::string_view kLeaguePutBack =
    "The league's last change was interrupted before it was finished, so the league has "
    "been put back as it was before that change.";

// The message of a journal that cannot be used, followed by the journal's name: what is
// left as it is, and what the user can do.
inline constexpr std::string_view kLeagueJournalUnusable =
    "The league's last change was not finished, and the file that would undo it is "
    "damaged, so the league's files are left as they are. To go on, restore the league's "
    "last backup; or, to work with the league's files as they are now, move the file "
    "named below out of the league's folder.";

// Puts back the files of a change that a killed program left unfinished, saying so with
// `putBack`. 0 when there was none, 1 when one was rolled back, -1 when the journal
// cannot be trusted (reported with `unusable` and its name) or a file not put back
// (reported by name); the files and the journal are then left as they are. -99 when
// another program is in the middle of that change.
int RecoverSaveGuard(const std::filesystem::path& journal,
                     std::string_view putBack = kLeaguePutBack,
                     std::string_view unusable = kLeagueJournalUnusable);

// Called by the routines that change files, before they change them. Each does
// nothing when no change is under way or the file is not in the guarded folder; -1
// when the old bytes could not be kept (reported): the caller must not write.
int GuardBeforeWrite(const std::filesystem::path& file, std::int64_t offset, std::int64_t length);
int GuardBeforeWholeFile(const std::filesystem::path& file);  // emptied, replaced or removed

// Holds a write of `size` bytes at `offset` to `file`, open as `fd`, while THeldWrites
// lives: 1 when it is held (the caller writes nothing), 0 when it is not (the caller
// guards and writes it as usual), -1 when the old bytes could not be kept (reported).
int GuardHoldWrite(const std::filesystem::path& file, int fd, std::int64_t offset, const void* data,
                   std::size_t size);
// True when the change under way keeps the old bytes of `file` and can still write.
bool GuardKeepsFile(const std::filesystem::path& file);
// True when writing `size` bytes of `data` at `offset` to `file`, open as `fd`, would
// leave the file as the change under way already has it (its held writes laid over):
// such a write keeps nothing and need not be made. False when no change keeps the file.
bool GuardWriteChangesNothing(const std::filesystem::path& file, int fd, std::int64_t offset,
                              const void* data, std::size_t size);
// Lays the held bytes of `file` within [offset, offset + size) over `data`, just read
// from the file there.
void GuardReadHeld(const std::filesystem::path& file, std::int64_t offset, void* data,
                   std::size_t size);

// Removes a file as part of the change under way (kept in the journal first). 0 when
// the file is gone or was never there, -1 on failure (reported).
int GuardedRemove(const std::filesystem::path& file);

// Takes the write lock of an open file (fcntl, held until the file is closed), which
// marks a file this program is still making; false when another program holds it.
bool HoldOpenFile(int fd);
// Removes the files of `folder` whose names begin with `prefix` and that no program
// holds: what a killed program left of files it was making.
void RemoveLeftoverFiles(const std::filesystem::path& folder, std::string_view prefix);

// Every routine that changes a file on disk counts it here, after the change.
void NoteFileWrite();
// How many changes were rolled back in this program so far: bytes kept in memory from
// before a roll back may no longer be what the files hold.
std::uint64_t GuardRollBacks();

// For the crash tests: the process kills itself (SIGKILL) right after its n-th file
// change from now on; 0 turns it off.
void SetKillAfterWrites(int n);
// For the crash tests: when the n-th file change from now on is a journal flush that
// rewrites the count, only the first `bytes` bytes of the count reach the journal and the
// process kills itself (SIGKILL) there, as a crash in the middle of that write would
// leave it; 0 turns it off.
void SetTearJournalCountAt(int n, int bytes);

}  // namespace nrx
