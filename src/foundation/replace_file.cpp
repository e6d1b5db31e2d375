#include "foundation/replace_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "foundation/message_dialog.h"
#include "foundation/save_guard.h"

namespace nrx {

int OpenOrCreateMissing(TRecordFile& file) {
  if (RecFileOpen(file) == 0) return 0;
  std::error_code ec;
  if (std::filesystem::exists(file.Path, ec) || ec) return -1;
  return RecFileCreate(file);
}

int SyncRecordFile(const TRecordFile& file) {
  if (file.IsOpen && ::fsync(file.Handle) == 0) return 0;
  ShowInfo("WRITE error " + std::to_string(file.IsOpen ? errno : EBADF) + "\r\n" +
           file.Path.string());
  return -1;
}

bool SyncFileToDisk(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const bool ok = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  return ok;
}

int ReplaceRecordFile(TRecordFile& file, const void* records, std::int32_t count) {
  std::filesystem::path temporary = file.Path;
  temporary += ".new";
  return ReplaceRecordFileVia(file, temporary, records, count);
}

int ReplaceRecordFileVia(TRecordFile& file, const std::filesystem::path& temporary,
                         const void* records, std::int32_t count) {
  if (file.SharedReadOnly) return 0;
  std::error_code ec;
  const bool exists = std::filesystem::exists(file.Path, ec);
  if (ec) {
    ShowInfo(
        "Unable to check the file"
        "\r\n" +
        file.Path.string());
    return -1;
  }
  if (exists && RecFileOpen(file) != 0) return -1;

  TRecordFile temp;
  RecFileInit(temp, file.RecSize, temporary);
  int status = RecFileCreate(temp);
  if (status == 0) status = RecFileWrite(temp, records, 0, count);
  if (status == 0) status = SyncRecordFile(temp);
  if (temp.IsOpen && RecFileClose(temp) != 0) status = -1;
  if (status == 0 && GuardBeforeWholeFile(file.Path) != 0) status = -1;
  if (status == 0) {
    std::filesystem::rename(temporary, file.Path, ec);
    if (!ec) {
      RecFileForget(file.Path);
      NoteFileWrite();
    }
    if (ec) {
      ShowInfo("RENAME error " + std::to_string(ec.value()) + "\r\n" + temporary.string() + "\r\n" +
               file.Path.string());
      status = -1;
    }
  }
  if (status != 0) std::filesystem::remove(temporary, ec);
  if (file.IsOpen) RecFileClose(file);
  return status;
}

}  // namespace nrx
