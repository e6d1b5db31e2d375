// A ZIP archive given to the restore: listed, its leagues' passwords asked, its entries
// unpacked over the league folder under the save guard, so that its directory, names,
// sizes and compressed data are taken as they stand in the file.
#include <filesystem>

#include "foundation/folder_picker.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "internet/file_dialogs.h"
#include "internet/restore_backup.h"

namespace nrx::fuzz {

namespace {

// The archive chosen, and the league folder to restore it into.
class TChosenArchive final : public FileDialogPort, public FolderPickerPort {
 public:
  bool Run(const TFileDialogRequest&, std::filesystem::path& chosen) override {
    chosen = ProgramFolder() / "backup.zip";
    return true;
  }
  bool Pick(const TFolderPickRequest&, std::filesystem::path& chosen) override {
    chosen = LeagueFolder();
    return true;
  }
};

}  // namespace

void FuzzRestoreArchive(const std::uint8_t* data, std::size_t size) {
  PrepareInput("backup.zip", data, size, true);
  static TChosenArchive chosen;
  SetFileDialogPort(&chosen);
  SetFolderPickerPort(&chosen);
  RestoreBackup(LeagueFolder());
  SetFileDialogPort(nullptr);
  SetFolderPickerPort(nullptr);
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzRestoreArchive)
