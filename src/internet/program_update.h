// Keeping the program up to date, and the ways to the maker's support and the league's
// pages on the web service.
//
// The update check works over two files in the updates folder: the version file the
// maker publishes (a line per item, see below) and the update it names. An update that
// has been downloaded and not yet installed stays there with its version file, so the
// next check (or the start of the program) asks at once whether to install it. The
// program never runs an update itself: one that comes with the maker's signature
// (update_signature.h) is handed to the desktop to open; any other is deleted.
//
// Version file lines (the first is line 0): 0 the newest version "a.b.c"; 1 the update's
// file name; 7 "1" when the file is valid; 9 a page to open instead of any update
// handling; 10 a page to open and 11 a message to show before the versions are compared.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

// The program folder's "updates" folder.
std::filesystem::path UpdatesFolder();

// The version file's name as the program keeps and fetches it (upper case).
std::string VersionFileName(const std::string& name);

// Fetches the version file into the updates folder: its line 0 when the file is valid,
// "" when it is not, "Error:" + the user's text of the failure.
std::string DownloadVersionFile(const std::string& versionFileName);

enum class TUpdateEnd {
  Stay,
  ExitProgram,  // the update was handed to the desktop: the program ends now
};

// The whole check: fetches the version file, compares, asks, downloads, offers to
// install. Callers pass GetProductShortName() + ".txt".
TUpdateEnd CheckForProgramUpdate(const std::string& versionFileName);

// At program start: when an update was downloaded by an earlier check and waits, asks
// whether to install it now; nothing is fetched.
TUpdateEnd OfferWaitingUpdate(const std::string& versionFileName);

enum class TDownloadEnd { Downloaded, Failed, Cancelled };

// Downloads the update and its signature into `folder` from `hostUrl` + "/_servefiles/";
// a failed or cancelled download leaves neither the update nor its temporary copy.
TDownloadEnd DownloadProgramUpdate(const std::string& updateFileName,
                                   const std::filesystem::path& folder, const std::string& hostUrl);

// The web version as a.b-x, for the support form; "" on failure (shown to the user) or
// when the version file is not valid.
std::string FetchWebVersionText(const std::string& versionFileName);

// Versions compare as texts, character code by character code; a beginning of another
// text is lower than it.
bool IsLowerVersion(const std::string& a, const std::string& b);

// "Chat Available" (the chat page was opened) or "Chat Unavailable".
std::string OpenSupportChat();
// Opens the maker's message board for the program (callers pass GetProductShortName()).
void OpenSupportForums(const std::string& programName);
// "1" when the league's page was opened, "0" when the registration page was, the
// league having no ID on the web service.
std::string OpenLeagueWebPage(const std::string& leagueID);

}  // namespace nrx
