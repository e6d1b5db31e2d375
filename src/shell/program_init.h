// Start-up of the program globals, before any window exists.
#pragma once

#include <filesystem>

namespace nrx {

// Sets ProgramFolder and CurrentFolder to `programFolder`, forces the program's short
// date format from the locale's ("mm/dd/yyyy" when its first or second letter is an
// M, else "dd/mm/yyyy"), clears ExportFormat, creates the program's folder tree and
// sets the program paths and system file names.
void ProgramInit(const std::filesystem::path& programFolder);

// Where the program keeps its files: the folder of the program file when it may be
// written there, otherwise the user's data folder ($XDG_DATA_HOME or
// ~/.local/share, + "nrx2004").
std::filesystem::path DefaultProgramFolder(const std::filesystem::path& executable);

// The program's start, before any window: ProgramInit in DefaultProgramFolder, the
// files delivered beside the executable copied in where that is another folder, the
// settings installed beside the executable, the program settings file read (and written
// back, so that it holds every key), DialogIconSet drawn, LeagueLocked cleared and the program memo
// file opened, the program owner record loaded.
void ProgramStart(const std::filesystem::path& executable);

// The program's end: closes the program memo file.
void ProgramEnd();

// The program memo file: "nrx2k4.str" in the system files folder.
std::filesystem::path ProgramMemoPath();

}  // namespace nrx
