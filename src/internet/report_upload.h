// A report's pages made into picture files, kept in a folder or sent by FTP to the
// league's own web site with the account of Internet Setup (internet_setup.h).
//
// What the pictures are (format, scale, pages, names) is kept per report kind in the
// league's settings file, or in "upload.ini" in the program folder with no league open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "internet/internet_setup.h"
#include "internet/transfer_engine.h"

namespace nrx {

class TIniFile;

inline constexpr int kUploadJpeg = 0, kUploadGif = 1, kUploadBmp = 2;

struct TPageUploadSettings {
  int PageCount = 2;  // 1..99
  std::uint8_t Format = kUploadGif;
  std::string SaveFolder;  // 50
  std::string NamePrefix;  // 80: the league's name
  std::string ReportPart;  // 60: the report code, and "_" qualifier "_"
  double Scale = 0.8;      // of the preview page, 0.5..1.5
  int JpegQuality = 50;
  std::uint8_t ColourIndex = 2;     // 0 8 bit, 1 16 bit, 2 24 bit
  std::uint8_t CaseConversion = 0;  // 0 keep, 1 lower, 2 upper
  bool WeekCode = false;
  std::uint8_t SendTo = 0;  // 0 the web site, 1 files only
  std::string LeagueID;     // kept and written back unchanged
  std::string ReportCode;   // 6
};

// The 6-character code of report kinds 1..44, "report" for any other.
std::string ReportCodeForKind(int kind);
// The code, with "_" + qualifier + "_" after it when the qualifier is not blank.
std::string ReportPartFor(const std::string& code, const std::string& qualifier);

// The league's settings file, or "upload.ini" in the program folder when no league is
// open (an empty league path).
std::filesystem::path UploadSettingsFile(const std::filesystem::path& leagueSettingsFile);

// The values before any are read; the pictures go to the league's folder.
TPageUploadSettings FactoryUploadSettings(const std::string& leagueFolder);
// The factory values, then section "Default Upload".
void LoadDefaultUploadSettings(TPageUploadSettings& s, const TIniFile& ini,
                               const std::string& leagueFolder);
void SaveDefaultUploadSettings(const TPageUploadSettings& s, TIniFile& ini);
// "Reset": the defaults, the prefix and report part kept as they are.
void ResetUploadSettings(TPageUploadSettings& s, const TIniFile& ini,
                         const std::string& leagueFolder);

// Section "Upload " + the report code (page count defaulting to the report's pages).
void ReadReportUploadSettings(TPageUploadSettings& s, const TIniFile& ini, int reportPages,
                              const std::string& leagueFolder);
void WriteReportUploadSettings(const TPageUploadSettings& s, TIniFile& ini);

// ".jpg", ".gif" or ".bmp", in the case conversion's case.
std::string UploadExtension(const TPageUploadSettings& s);
// Prefix, report part and folder lower- or upper-cased as the conversion says.
void ApplyCaseConversion(TPageUploadSettings& s);
// Folder + prefix + part + the page in two digits at least + the week in two digits
// when the week code is on and the week is above 0 + the extension.
std::filesystem::path PageFileName(const TPageUploadSettings& s, int page, int currentWeek);
// The name shown as an example: page "01", week "01" when the week box is ticked.
std::string SampleFileName(const TPageUploadSettings& s, bool weekBox);

// The site's FTP account; through the firewall, its host and port with the login
// "login@site host", always passive.
TFtpAccount ReportUploadAccount(const TInternetSetup& setup);

// Sends the files under their own names, in order; stops at the first failure, and
// after any page when the view asks to cancel. The last transfer's result; a cancel
// gives error 10004 (interrupted).
TTransferResult UploadPageFiles(const std::vector<std::filesystem::path>& files,
                                const TFtpAccount& account, TTransferView* view);

}  // namespace nrx
