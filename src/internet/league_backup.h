// League backups packed without a dialog: the archive a league is mailed or uploaded
// as, with the comment that tells which program and which owner made it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "internet/file_dialogs.h"

namespace nrx {

// "Backup from NRX2004b[<version>] by <first> <last> c/o <organisation>   &&NRX2004b,
// <version>&&" (no blank after the comma), from the program owner record.
std::string BackupComment();
// The same without the part from "   &&" on: the archives copied to the kiosks.
std::string KioskBackupComment();

// The reminder a backup to a fixed drive shows.
inline constexpr const char* kHardDriveReminder =
    "A Back-up saved to the hard drive may be useless if the drive becomes damaged or erased. "
    "Save back-ups on CD, DVD, floppy or other removable media for extra data protection.";
// The removable drive (A or B) a folder is on, or 0. A stored text such as "a:\" names
// the drive itself.
char RemovableDriveOf(const std::filesystem::path& folder);
// The same folder, written with or without a closing separator.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// The save dialog of a backup: "Select Backup Directory" at the folder, the file proposed.
TFileDialogRequest BackupFileRequest(const std::filesystem::path& folder, std::string fileName);

// The masks of a ";"-separated list, empty ones left out.
std::vector<std::string> SplitMasks(std::string_view masks);

// A league's masks, on its file stem: its own files, its files of the selected scoring
// system and the saved import lists of that system's weeks, and its two groups of side
// files.
std::vector<std::string> LeagueBackupMasks(std::string_view stem, std::string_view scoringCode);
// stem + "__Data_thru_Wk_" + week, without extension.
std::string LeagueBackupArchiveName(std::string_view stem, int week);

// The files of `sourceFolder` the masks name (";"-separated, the first on the league's
// stem), without regard to case, each once, in mask order. The first mask's ".zip" and
// ".uue" files (old archives), the save guard's journals and the program's own
// temporary files are left out.
std::vector<std::filesystem::path> BackupFileList(const std::filesystem::path& sourceFolder,
                                                  std::string_view masks);

// Packs the masks' files of `sourceFolder` into destination / archiveName + ".zip"
// (an empty destination: the league folder) at deflate level 6 with BackupComment and,
// when given, the password. The source folder's "_" files are cleared before and after.
// No dialog; a failed run shows "There was an error processing your archive. Please
// try again". LastOutputFile names the archive when one was written and is empty
// otherwise. 0 written; -1 failed, or no file to pack (no message then).
// An archive for elsewhere (mailed, uploaded) leaves the league's credentials file out:
// its passwords never leave this computer.
enum class TBackupUse { Kept, Sent };
int BackupFilesQuietly(const std::filesystem::path& sourceFolder, std::string_view masks,
                       std::string_view archiveName, std::filesystem::path destination,
                       std::string_view password = {}, TBackupUse use = TBackupUse::Kept);

// The backup of the masks' files of `sourceFolder` as archiveName + ".zip". Quiet: as
// BackupFilesQuietly. Otherwise the user chooses the file through the save dialog,
// starting at the destination, or when none is given at the remembered place ("Last
// Backup Directory", then "Last_Backup_Location" of the program settings' "Backup"
// section), with the removable-media reminders every other time ("Floppy_Reminds");
// the source folder itself is refused as destination (compared without regard to case
// and punctuation); success is remembered and announced. 0 written; -1 not (cancelled,
// nothing to pack, or failed: reported).
int BackupFiles(const std::filesystem::path& sourceFolder, std::string_view masks,
                std::string_view archiveName, const std::filesystem::path& destination, bool quiet,
                std::string_view password = {});

// The masks of LeagueBackupMasks joined by ";", with the selected scoring system.
std::string LeagueMaskList(std::string_view stem);
// A closed league of `folder` backed up as stem + "__Data_thru_Wk_" + week: chosen by the
// user, or for an e-mail quietly into the program's "temp" folder (LastOutputFile names
// the archive; sent, so without the credentials file). As BackupFiles.
int BackupLeague(const std::filesystem::path& folder, std::string_view stem, int week,
                 bool forEmail);
// The open league saved, backed up interactively and opened again. -1 when none is open
// or no archive was made.
int BackupOpenLeague();
// At the close of the league of path stem `stem` (its files closed), whose current week
// is `week`: the interactive backup when "Backup Reminder" is set. -1 when not made.
int BackupLeagueAtClose(const std::filesystem::path& stem, int week);

// The open league closed, packed quietly as its stem + "__Data_thru_Wk_" + the current
// week + ".zip" beside its files (the league masks), and opened again without its
// password; sent, so without the credentials file. True with the archive in zipName; false, zipName
// empty, when no league is open or no archive was made (the league is opened again all the same).
bool zqAttach(std::filesystem::path& zipName);

}  // namespace nrx
