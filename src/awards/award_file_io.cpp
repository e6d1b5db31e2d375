#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "awards/award_file_io_internal.h"
#include "foundation/save_guard.h"

namespace nrx::awards_io {

namespace fs = std::filesystem;

TByteReader::TByteReader(const fs::path& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) error_ = errno;
}

TByteReader::~TByteReader() {
  if (fd_ >= 0) ::close(fd_);
}

long TByteReader::Read(void* buffer, std::size_t n) {
  auto* p = static_cast<char*>(buffer);
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd_, p + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      error_ = errno;
      return -1;
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return static_cast<long>(got);
}

int TByteReader::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && ::close(fd) == 0) return 0;
  error_ = fd >= 0 ? errno : EBADF;
  return -1;
}

int WriteWholeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  fs::path temporary = path;
  temporary += ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) ok = false;
    if (w > 0) done += static_cast<std::size_t>(w);
  }
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = GuardBeforeWholeFile(path) == 0;
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return -1;
  }
  NoteFileWrite();
  return 0;
}

bool FileHolds(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size != bytes.size()) return false;
  TByteReader f(path);
  if (!f.IsOpen()) return false;
  std::vector<std::uint8_t> held(bytes.size() + 1);
  // One byte more than expected shows a file that grew since its size was taken.
  const long got = f.Read(held.data(), held.size());
  return got == static_cast<long>(bytes.size()) &&
         std::equal(bytes.begin(), bytes.end(), held.begin());
}

int RemoveFileQuietly(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return ec ? -1 : 0;
  if (GuardBeforeWholeFile(path) != 0) return -1;
  if (!fs::remove(path, ec) || ec) return -1;
  NoteFileWrite();
  return 0;
}

}  // namespace nrx::awards_io
