// The short items that open a standing sheet: the sanction and lane certification line,
// the officers' lines and the three message boxes. Each prints at the current position
// and ends with a new line; an item with nothing to say prints nothing.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

void PrintSanctionLine();

// The LABS codes text; with print set it is also printed as a line of its own.
std::string LabsCodesText(bool print);

void PrintPresidentsLine();
void PrintSecretaryLine();

// Message box n, 1 to 3.
void PrintMessageBox(int box);
// The text file of message box n beside the league; empty with no league open.
std::filesystem::path MessageFileName(int box);

}  // namespace nrx
