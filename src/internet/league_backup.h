// League backups packed without a dialog: the archive a league is mailed or uploaded
// as, with the comment that tells which program and which owner made it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// "Backup from NRX2004b[<version>] by <first> <last> c/o <organisation>   &&NRX2004b,
// <version>&&" (no blank after the comma), from the program owner record.
std::string BackupComment();
// The same without the part from "   &&" on: the archives copied to the kiosks.
std::string KioskBackupComment();

// The masks of a ";"-separated list, empty ones left out.
std::vector<std::string> SplitMasks(std::string_view masks);

// A league's four masks, on its file stem: its own files, its files of the selected
// scoring system, and its two groups of side files.
std::vector<std::string> LeagueBackupMasks(std::string_view stem, std::string_view scoringCode);
// stem + "__Data_thru_Wk_" + week, without extension.
std::string LeagueBackupArchiveName(std::string_view stem, int week);

// The files of `sourceFolder` the masks name (";"-separated, the first on the league's
// stem), without regard to case, each once, in mask order. The first mask's ".zip" and
// ".uue" files (old archives) and its ".jnl" (the save guard's journal) are left out.
std::vector<std::filesystem::path> BackupFileList(const std::filesystem::path& sourceFolder,
                                                  std::string_view masks);

// Packs the masks' files of `sourceFolder` into destination / archiveName + ".zip"
// (an empty destination: the league folder) at deflate level 6 with BackupComment and,
// when given, the password. The source folder's "_" files are cleared before and after.
// No dialog; a failed run shows "There was an error processing your archive. Please
// try again". LastOutputFile names the archive when one was written and is empty
// otherwise. 0 written; -1 failed, or no file to pack (no message then).
int BackupFilesQuietly(const std::filesystem::path& sourceFolder, std::string_view masks,
                       std::string_view archiveName, std::filesystem::path destination,
                       std::string_view password = {});

// The open league closed, packed quietly as its stem + "__Data_thru_Wk_" + the current
// week + ".zip" beside its files (the four masks), and opened again without its
// password. True with the archive in zipName; false, zipName empty, when no league is
// open or no archive was made (the league is opened again all the same).
bool zqAttach(std::filesystem::path& zipName);

}  // namespace nrx
