// Drives by letter. This system has no drive letters of its own: a letter stands for
// the folder it has been given (SetDriveRoot, from the settings that name the backup
// and exchange drives), and a letter without one is a drive that is not there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

// The folder drive `letter` (either case) stands for; empty clears it.
void SetDriveRoot(char letter, const std::filesystem::path& root);
// Its folder; empty for a letter outside A-Z or without one.
std::filesystem::path DriveRoot(char letter);
void ClearDriveRoots();

// The table of mounted file systems the drive kinds are read from (tests use their own).
void SetMountTableFile(const std::filesystem::path& file);

enum class DriveKind { kUnknown, kRemovable, kFixed, kRemote, kCdRom, kRamDisk };
// The kind of drive a file system of this type is (from the mount table).
DriveKind DriveKindOfFileSystem(std::string_view fileSystem);
DriveKind GetDriveKind(char letter);

// True when the letter is A-Z (either case) and its drive reports a size.
bool IsDriveReady(char letter);
// True when the test file "_$.$$$" cannot be made in the drive's root (any failure).
bool IsDriveWriteProtected(char letter);
// Drive number 1 = A: true when the file "tmp.tmp" cannot be made in its root.
bool DriveIsReadOnly(int driveNumber);
// Media are always present here.
bool DiskMissingInDrive(char letter);
// True to go on; with `checkWriteProtection`, asks Retry or Cancel while the drive is
// write-protected (Cancel gives false).
bool AskInsertDisk(char letter, std::string_view prompt, bool checkWriteProtection);

// Free bytes on drive `driveNumber` (0 the current folder's, 1 = A), whole; -1 when the
// drive cannot be read.
std::int64_t GetDriveFreeSpace(int driveNumber);

// The network name a drive is reached under: empty for a removable or RAM disk and for
// an unknown drive; the letter and a colon for a fixed or CD drive; the remote name for
// a network drive.
std::string GetNetworkPath(char letter);
// The remote name of a network drive (lower case when the letter was given in lower
// case, else upper case); empty when it is none.
std::string GetRemoteDrivePath(char letter);

}  // namespace nrx
