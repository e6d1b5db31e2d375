#include "foundation/text_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

#include "foundation/dates.h"
#include "foundation/file_checks.h"
#include "foundation/file_groups.h"
#include "foundation/message_dialog.h"
#include "foundation/wait_window.h"
#include "foundation/win1252.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kMergeWaitSeconds = 5.0;

std::string Path8(const fs::path& p) {
  return Utf8ToWin1252(p.string());
}

// 0 when the file can be read now; otherwise why not. A program writing a league or
// exchange file holds a write lock on it (the record files take one), which stands for
// the sharing violation of a file opened elsewhere.
int TryRead(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EPERM ? kAccessDenied : kFileNotFound;
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  const bool busy = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  ::close(fd);
  return busy ? kSharingViolation : 0;
}

}  // namespace

TTextFiles& TextFiles() {
  static TTextFiles files;
  return files;
}

int WaitForFileAccess(const fs::path& path, double timeoutSeconds) {
  std::ifstream& in = TextFiles().Import;
  if (in.is_open()) in.close();
  double start = Now();
  for (;;) {
    const int error = TryRead(path);
    if (error == 0) {
      in.clear();
      in.open(path, std::ios::binary);
      return in.is_open() ? 0 : kFileNotFound;
    }
    if (error != kAccessDenied && error != kSharingViolation) return error;
    if ((Now() - start) * kSecondsPerDay >= timeoutSeconds) {
      const int answer = ShowDialog("Unable to gain access to the file: " + Path8(path),
                                    kKindSevereProblem, kBtnRetry | kBtnCancel);
      if (answer != kResultRetry) return error;
      start = Now();
    }
    // Give the other program a moment before the next try.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int ConfirmOverwriteFile(const fs::path& path, bool ask) {
  std::error_code ec;
  if (!ask || !fs::exists(path, ec)) return 1;
  const int answer =
      ShowDialog("The file \"" + Path8(path) + "\" exists\r\nDo you wish to over-write it?",
                 kKindWarning, kBtnYes | kBtnNo);
  return answer == kResultYes ? 1 : 0;
}

int CreateExportTextFile(const fs::path& path, bool ask) {
  if (ConfirmOverwriteFile(path, ask) == 0) return 0;
  std::ofstream& out = TextFiles().Export;
  if (out.is_open()) out.close();
  out.clear();
  out.open(path, std::ios::binary | std::ios::trunc);
  return out.is_open() ? 1 : 0;
}

void WriteExportLine(std::string_view line) {
  std::ofstream& out = TextFiles().Export;
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
  out.write("\r\n", 2);
}

void CloseExportTextFile() {
  std::ofstream& out = TextFiles().Export;
  if (out.is_open()) out.close();
  out.clear();
}

int MergeTextFiles(const fs::path& pattern, const fs::path& output, bool deleteSources) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::path& p : ListMatchingFiles(pattern))
    if (fs::is_regular_file(p, ec) && p != output) files.push_back(p);
  if (files.empty()) return 0;
  if (CreateExportTextFile(output, false) == 0) return static_cast<int>(files.size());
  std::ifstream& in = TextFiles().Import;
  for (const fs::path& p : files) {
    ShowWaitingNotice("Copying file  " + Path8(p));
    if (WaitForFileAccess(p, kMergeWaitSeconds) == 0) {
      // Every line to the end of the file: an empty line is part of the file.
      std::string line;
      while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        WriteExportLine(line);
      }
      in.close();
      in.clear();
      if (deleteSources) DeleteFileChecked(p, true);
    }
    HideWaitingNotice();
  }
  CloseExportTextFile();
  return static_cast<int>(files.size());
}

}  // namespace nrx
