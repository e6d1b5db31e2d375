#include "internet/kiosk_copy.h"

#include <fmt/format.h>

#include <chrono>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/drive_checks.h"
#include "foundation/file_checks.h"
#include "foundation/message_dialog.h"
#include "internet/credentials_file.h"
#include "internet/league_backup.h"
#include "internet/zip_archive.h"
#include "internet/zip_form.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

// A name no file of the folder has yet.
std::string UniqueBaseName(const fs::path& folder, char prefix) {
  std::random_device random;
  std::error_code ec;
  for (;;) {
    const std::string name = fmt::format("{}{:08X}", prefix, random());
    if (!fs::exists(folder / (name + ".zip"), ec)) return name;
  }
}

void TidyWorkFolder(const fs::path& folder) {
  std::error_code ec;
  const auto limit = fs::file_time_type::clock::now() - std::chrono::hours(24 * 7);
  std::vector<fs::path> old;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || entry.path().filename().string().size() <= 4) continue;
    if (entry.last_write_time(ec) < limit) old.push_back(entry.path());
  }
  for (const fs::path& file : old) fs::remove(file, ec);
}

struct TKioskServed {
  int Found = 0;   // kiosk folders there
  int Served = 0;  // those the archive was copied to
};

// Packed once, the archive is copied to the kiosk folders of both forms: the short
// form ("update") first, then the long one ("kioskorv/update").
TKioskServed ZipToKioskFolders(std::string_view masks, const fs::path& workFolder, char prefix) {
  PrepareZipForm();
  ZipForm().SetTitle("Backing Up Files for Kiosk");
  std::error_code ec;
  fs::create_directories(workFolder, ec);
  std::vector<TZipEntry> entries;
  for (const std::string& mask : SplitMasks(masks))
    for (const fs::path& file : ListMatchingFiles(fs::path(mask)))
      if (fs::is_regular_file(fs::symlink_status(file, ec)) && !IsCredentialsFile(file))
        entries.push_back({file.filename().string(), file});
  const fs::path archive = workFolder / (UniqueBaseName(workFolder, prefix) + ".zip");
  bool packed = entries.empty();  // nothing to pack is no failure
  if (!entries.empty()) {
    TZipOptions options;
    options.Level = 9;
    options.Comment = KioskBackupComment();
    options.Progress = &ZipForm();
    std::string error;
    packed = WriteZipArchive(archive, entries, options, error) == 0;
    if (!packed) ShowInfo("There was an error processing the kiosk files.");
  }
  ShowZipForm();
  TKioskServed result;
  for (const char* form : {"update", "kioskorv/update"})
    for (char letter = 'M'; letter <= 'R'; ++letter) {
      if (GetDriveKind(letter) != DriveKind::kRemote) continue;
      const fs::path kiosk = DriveRoot(letter) / form;
      if (!fs::is_directory(kiosk, ec)) continue;
      ++result.Found;
      if (!packed) continue;
      if (entries.empty() || fs::copy_file(archive, kiosk / archive.filename(),
                                           fs::copy_options::overwrite_existing, ec))
        ++result.Served;
    }
  TidyWorkFolder(workFolder);
  ZipForm().SetVisible(KeepZipFormOpen());
  CloseZipForm();
  return result;
}

}  // namespace

int CopyFilesToKiosks(std::string_view masks, const fs::path& workFolder, char prefix) {
  const TKioskServed kiosks = ZipToKioskFolders(masks, workFolder, prefix);
  if (kiosks.Found == 0)
    ShowInfoTimed(
        "No Kiosks were found!\r\n\r\nCheck your network connections, drive mappings and be "
        "sure the kiosks are turned on.\r\nOr turn off \"Update Kiosks\" in SETUP.",
        30);
  return kiosks.Served;
}

}  // namespace nrx
