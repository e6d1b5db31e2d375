// The program's folder tree, its system file names and the product texts.
#pragma once

#include <string>

namespace nrx {

// Creates the program's sub-folders under ProgramFolder where they are missing (a
// folder that cannot be created is passed over) and sets the folder paths.
void CreateProgramFolders();

// Sets the system file names; true.
bool InitSystemFileNames();

std::string GetProductTitle();      // "NRX-2004"
std::string GetProductShortName();  // "NRX2004b"
std::string GetProductCode();       // "NRXX2004"
int GetVersionNumber();             // 227
std::string GetVersionText();       // "227"
std::string GetTagBitmapName();
std::string GetSplashBitmapName();

}  // namespace nrx
