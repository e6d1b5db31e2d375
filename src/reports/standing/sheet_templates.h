// Standing-sheet layouts saved as template files in the program's templates folder and
// loaded into another league's printed, web or press-sheet layout.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// "n2k4_" + the trimmed layout name + ".sst" in the standing-sheet templates folder.
std::filesystem::path StandingTemplateFile(std::string_view layoutName);

// A template named by the user, inside the templates folder; false for a blank name
// or one that leads anywhere else (an absolute path, "..", a link out of the folder).
bool ResolveStandingTemplate(std::string_view typed, std::filesystem::path& file);

// The template files in the templates folder (a ".sst" ending in any case), sorted.
std::vector<std::string> StandingTemplateNames();

// Stores the live options into the layout being edited and saves it as the template of
// its name, asking before an existing file is replaced. 0 saved, -1 not.
int SaveLayoutTemplate();

// Loads the template the user named into layout n (1..3), after the user confirms,
// and makes it the live layout. A template that is outside the folder, cannot be read
// or fails its check word is reported and leaves layout n as it was. 0 loaded, -1 not.
int LoadLayoutTemplate(int n, std::string_view typed);

}  // namespace nrx
