#include "foundation/drive_checks.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "foundation/file_groups.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

struct TDriveState {
  std::array<fs::path, 26> Roots;
  fs::path MountTable = "/proc/self/mounts";
};

TDriveState& Drives() {
  static TDriveState state;
  return state;
}

int LetterIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return -1;
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The mount table writes blanks and a few other characters as octal escapes.
std::string Unescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string oct = field.substr(i + 1, 3);
      if (oct.size() == 3 && oct.find_first_not_of("01234567") == std::string::npos) {
        out += static_cast<char>(std::stoi(oct, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

struct TMount {
  std::string Source, Point, FileSystem;
};

// The mount holding `folder`: the one with the longest mount point above it.
bool FindMount(const fs::path& folder, TMount& found) {
  std::ifstream in(Drives().MountTable);
  std::string line;
  std::size_t best = 0;
  bool any = false;
  const std::string where = folder.lexically_normal().generic_string();
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    TMount m;
    if (!(fields >> m.Source >> m.Point >> m.FileSystem)) continue;
    m.Source = Unescape(m.Source);
    m.Point = Unescape(m.Point);
    const bool above =
        m.Point == "/" || where == m.Point ||
        (where.size() > m.Point.size() && where.compare(0, m.Point.size(), m.Point) == 0 &&
         where[m.Point.size()] == '/');
    if (above && (!any || m.Point.size() >= best)) {
      best = m.Point.size();
      found = m;
      any = true;
    }
  }
  return any;
}

bool CanMakeFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A file of that name already there says nothing; whether one could be made does.
    return errno == EEXIST && ::access(file.parent_path().c_str(), W_OK) == 0;
  }
  ::close(fd);
  return true;
}

}  // namespace

void SetDriveRoot(char letter, const fs::path& root) {
  const int i = LetterIndex(letter);
  if (i >= 0) Drives().Roots[static_cast<std::size_t>(i)] = root;
}

fs::path DriveRoot(char letter) {
  const int i = LetterIndex(letter);
  return i < 0 ? fs::path() : Drives().Roots[static_cast<std::size_t>(i)];
}

void ClearDriveRoots() {
  Drives() = TDriveState{};
}

void SetMountTableFile(const fs::path& file) {
  Drives().MountTable = file.empty() ? fs::path("/proc/self/mounts") : file;
}

DriveKind DriveKindOfFileSystem(std::string_view fs) {
  for (std::string_view remote : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p"})
    if (fs == remote) return DriveKind::kRemote;
  if (fs == "tmpfs" || fs == "ramfs") return DriveKind::kRamDisk;
  if (fs == "iso9660" || fs == "udf") return DriveKind::kCdRom;
  // FAT and exFAT are the file systems of sticks and memory cards.
  for (std::string_view stick : {"vfat", "exfat", "msdos"})
    if (fs == stick) return DriveKind::kRemovable;
  return fs.empty() ? DriveKind::kUnknown : DriveKind::kFixed;
}

DriveKind GetDriveKind(char letter) {
  const fs::path root = DriveRoot(letter);
  std::error_code ec;
  if (root.empty() || !fs::is_directory(root, ec)) return DriveKind::kUnknown;
  TMount m;
  if (!FindMount(fs::absolute(root, ec), m)) return DriveKind::kFixed;
  return DriveKindOfFileSystem(m.FileSystem);
}

bool IsDriveReady(char letter) {
  const fs::path root = DriveRoot(letter);
  if (root.empty()) return false;
  std::error_code ec;
  const fs::space_info s = fs::space(root, ec);
  return !ec && s.capacity > 0;
}

bool IsDriveWriteProtected(char letter) {
  const fs::path root = DriveRoot(letter);
  if (root.empty()) return true;
  const fs::path test = root / "_$.$$$";
  std::error_code ec;
  const bool existed = fs::exists(test, ec);
  if (!CanMakeFile(test)) return true;
  if (!existed) fs::remove(test, ec);
  return false;
}

bool DriveIsReadOnly(int driveNumber) {
  if (driveNumber < 1 || driveNumber > 26) return true;
  const fs::path root = DriveRoot(static_cast<char>('A' + driveNumber - 1));
  if (root.empty()) return true;
  const fs::path test = root / "tmp.tmp";
  std::error_code ec;
  const bool existed = fs::exists(test, ec);
  if (!CanMakeFile(test)) return true;
  if (!existed) DeleteFileChecked(test, true);
  return false;
}

bool DiskMissingInDrive(char) {
  return false;
}

bool AskInsertDisk(char letter, std::string_view, bool checkWriteProtection) {
  if (DiskMissingInDrive(letter)) return false;
  if (!checkWriteProtection) return true;
  while (IsDriveWriteProtected(letter)) {
    const std::string drive{Upper(letter), ':'};
    const int answer = ShowDialog("Error: The disk " + drive + " is write-protected.",
                                  kKindQuestion, kBtnRetry | kBtnCancel);
    if (answer != kResultRetry) return false;
  }
  return true;
}

std::int64_t GetDriveFreeSpace(int driveNumber) {
  fs::path root;
  std::error_code ec;
  if (driveNumber == 0)
    root = fs::current_path(ec);
  else if (driveNumber >= 1 && driveNumber <= 26)
    root = DriveRoot(static_cast<char>('A' + driveNumber - 1));
  if (root.empty()) return -1;
  const fs::space_info s = fs::space(root, ec);
  if (ec) return -1;
  return static_cast<std::int64_t>(s.available);
}

std::string GetNetworkPath(char letter) {
  switch (GetDriveKind(letter)) {
    case DriveKind::kFixed:
    case DriveKind::kCdRom:
      // No shares are published under a drive here: the drive is its own name.
      return std::string{Upper(letter), ':'};
    case DriveKind::kRemote:
      return GetRemoteDrivePath(letter);
    default:
      return {};
  }
}

std::string GetRemoteDrivePath(char letter) {
  const fs::path root = DriveRoot(letter);
  std::error_code ec;
  TMount m;
  if (root.empty() || !FindMount(fs::absolute(root, ec), m) ||
      DriveKindOfFileSystem(m.FileSystem) != DriveKind::kRemote)
    return {};
  std::string name = m.Source;
  const fs::path rest = fs::absolute(root, ec).lexically_normal().lexically_relative(m.Point);
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (!rest.empty() && rest != ".") name += "/" + rest.generic_string();
  NRX_GCC12_STRING_COPY_END;
  const bool lower = letter >= 'a' && letter <= 'z';
  for (char& c : name) c = lower ? Lower(c) : Upper(c);
  return name;
}

}  // namespace nrx
