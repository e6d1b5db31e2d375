// The program's folder tree, its system file names and the product texts.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

// Creates the program's sub-folders under ProgramFolder where they are missing (a
// folder that cannot be created is passed over) and sets the folder paths.
void CreateProgramFolders();

// Sets the system file names; true.
bool InitSystemFileNames();

// The files the program is delivered with, beside the program file ("nrx2k4.abc",
// "nrx2k4.sx0", "system_files/nrx2k4.def"): when ProgramFolder is another folder (the
// user's data folder), each one missing there is copied in from `deliveredFolder`, so
// that the program finds it. A file already in ProgramFolder is the user's and is kept.
void CopyDeliveredFiles(const std::filesystem::path& deliveredFolder);

std::string GetProductTitle();      // "NRX-2004"
std::string GetProductShortName();  // "NRX2004b"
std::string GetProductCode();       // "NRXX2004"
int GetVersionNumber();             // 227
std::string GetVersionText();       // "227"
std::string GetTagBitmapName();
std::string GetSplashBitmapName();

}  // namespace nrx
