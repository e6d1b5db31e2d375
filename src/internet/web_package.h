// The league package the web service publishes standings, statistics and bowler pages
// from: eight comma-separated text files, the standing sheet and statistics pages as
// pictures, the league backup, all packed into one archive with the package password.
// Every file lies in the program folder's "Web_Temp" and its name starts with the
// package prefix.
//
// The text files use "." for decimals, "/" in dates and ":" in times whatever the
// desktop's locale, and English day and month names.
#pragma once

#include <filesystem>
#include <string>

#include "internet/internet_settings.h"

namespace nrx {

// The league's web league ID, the season letter (x w s u f y), week 1's year and the
// current week in two digits, in lower case: "leag7f200407".
std::string MakePackagePrefix();

// The program folder's "Web_Temp".
std::filesystem::path WebTempFolder();

// Deletes the files of the folder whose names begin with the prefix (any case); the
// number deleted.
int DeletePrefixedFiles(const std::filesystem::path& folder, const std::string& prefix);

// Each writer creates or replaces its file; false when it could not be written.
bool WriteLeagueRulesFile(const std::filesystem::path& path, const TOrvWEBINFO& settings);
// Tells the user once per file when birthdays outside 1890 to 2015 were met.
bool WriteBowlerDataFile(const std::filesystem::path& path);
bool WriteBowlerScoresFile(const std::filesystem::path& path);
bool WriteTeamScoresFile(const std::filesystem::path& path);
bool WriteVersionFile(const std::filesystem::path& path);
bool WriteScoringSystemFile(const std::filesystem::path& path);
bool WriteVacancyFile(const std::filesystem::path& path);
bool WriteLeagueDateFile(const std::filesystem::path& path);

// Saving the recorded pages of the preview as pictures belongs to the screens; the
// program installs it once, tests install one of their own.
class TPagePicturesPort {
 public:
  virtual ~TPagePicturesPort() = default;
  // The preview's pages as pictures `base` + two-digit page number + the format's
  // extension (0 BMP, 1 JPEG, 2 GIF, 4 PNG), lower-cased, at the scale in percent; the
  // number of pages.
  virtual int SavePages(int format, const std::filesystem::path& base, int scalePercent) = 0;
};
// nullptr uninstalls; saving with nothing installed throws std::logic_error.
void InstallPagePictures(TPagePicturesPort* port);
TPagePicturesPort& PagePictures();

// The picture extension of a format number; empty for a number without one.
std::string PictureExtension(int format);

// The web standing sheet built into the preview and saved as pictures base01... in the
// format and scale; the number of pages.
int SaveStandingSheetPictures(const std::filesystem::path& base, int format, int scalePercent);

// Builds the whole package for the open league. The league's files are saved and
// closed for the backup and opened again. 0 built; -1 when a file could not be
// written or an archive not made (the user has been told).
int BuildWebPackage();

// The package archive: Web_Temp / prefix + "finalx00.zip".
std::filesystem::path PackageArchivePath(const std::string& prefix);

// Sends the built package the older way (the two checks and an FTP upload with its
// fallbacks), without a window. True when sent; the user is told what failed, and with
// `showMessage` of the success. The package's files are deleted afterwards either way:
// they hold personal data and the association password.
bool SendWebPackage(bool showMessage);

}  // namespace nrx
