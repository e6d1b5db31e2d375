#include "internet/program_update.h"

#include <fstream>
#include <vector>

#include "foundation/file_names.h"
#include "foundation/file_opener.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "internet/internet_endpoints.h"
#include "internet/internet_settings.h"
#include "internet/transfer_engine.h"
#include "internet/transfer_errors.h"
#include "internet/transfer_window.h"
#include "internet/update_signature.h"
#include "league/lifecycle/league_access.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramUpdater = "Program Updater";
constexpr const char* kDownloadingUpdate = "Downloading program update";
constexpr std::uint64_t kLargestTextReply = 64 * 1024;
constexpr std::uint64_t kLargestUpdate = 512ull * 1024 * 1024;

void Remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// The lines of a small text file, whatever its line ends; empty when it cannot be read.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size > kLargestTextReply) return lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Line(const std::vector<std::string>& lines, std::size_t index) {
  return index < lines.size() ? lines[index] : std::string();
}

// A request to the maker's main web host (or `host`) with the user's proxy.
THttpRequest MakerRequest(const std::string& path, const std::string& agent,
                          const std::string& host = InternetEndpoints().MainWebUrl) {
  TOrvWEBINFO info;
  ReadInternetSettings(info);
  THttpRequest request;
  request.Url = host + path;
  request.UserAgent = agent;
  if (info.ConnectViaProxy) {
    request.ProxyServer = info.HTTPProxyAddress;
    request.ProxyPort = info.HTTPProxyPort;
  }
  return request;
}

std::string UpdateCheckAgent() {
  return "Orv Update Check [" + Program().ApplicationTitle + "] / 5.00";
}

// Only web pages from the maker's files are handed to the desktop: a file, a program or
// a mail address named there is never opened.
bool OpenWebPage(const std::string& address) {
  const std::string lower = LowerCaseText(address.substr(0, 8));
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return false;
  for (char ch : address)
    if (static_cast<unsigned char>(ch) <= ' ') return false;
  OpenLinkWithDesktop(address);
  return true;
}

// The update's name from the version file: a plain file name, or nothing.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  for (char ch : name)
    if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 32) return false;
  return true;
}

struct TVersionInfo {
  bool Valid = false;
  std::vector<std::string> Lines;
};

TVersionInfo ReadVersionFile(const fs::path& path) {
  TVersionInfo v;
  v.Lines = ReadLines(path);
  v.Valid = Line(v.Lines, 7) == "1";
  return v;
}

// After a download: the update is the maker's when its signature checks out; else it is
// deleted with its signature.
bool UpdateIsVerified(const fs::path& update) {
  if (VerifyUpdateSignature(update, UpdateSignatureFile(update), UpdateSigningKey())) return true;
  Remove(update);
  Remove(UpdateSignatureFile(update));
  ShowInfo(
      "The downloaded update could not be verified as the maker's and has been deleted. "
      "Please try again later.");
  return false;
}

// The install question; Yes hands the update to the desktop and ends the program.
TUpdateEnd OfferInstall(const fs::path& update, const fs::path& versionFile, bool wasWaiting) {
  if (!UpdateIsVerified(update)) {
    Remove(versionFile);
    return TUpdateEnd::Stay;
  }
  const int answer = ShowDialog(
      "The update is ready to be installed. Exit the program and run the update?(Click \"No\" "
      "to wait)",
      kKindQuestion, kBtnYes | kBtnNo);
  if (answer == kResultYes) {
    FileOpener().Open(update);
    CloseLeagueAndReset();
    Remove(versionFile);
    return TUpdateEnd::ExitProgram;
  }
  if (wasWaiting) Remove(versionFile);
  return TUpdateEnd::Stay;
}

// Fetches one file of the maker's "_servefiles" into `target` through a temporary copy
// beside it, so that a failure leaves what was there before.
TTransferResult FetchServedFile(const std::string& host, const std::string& name,
                                const fs::path& target, std::uint64_t maxBytes, TTransferView* view,
                                long totalSeconds) {
  THttpRequest request = MakerRequest("/_servefiles/" + name, UpdateCheckAgent(), host);
  request.Limits.TotalSeconds = totalSeconds;
  fs::path temp = target.parent_path() / ("tmp_" + target.filename().string());
  TTransferResult result = HttpGetFile(request, temp, maxBytes, view);
  if (result.Ok()) {
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
      Remove(temp);
      result.Code = 144;
      result.Description = ec.message();
    }
  }
  return result;
}

}  // namespace

fs::path UpdatesFolder() {
  return Program().ProgramFolder / "updates";
}

std::string VersionFileName(const std::string& name) {
  return UpperCaseText(name);
}

bool IsLowerVersion(const std::string& a, const std::string& b) {
  return a < b;
}

std::string DownloadVersionFile(const std::string& versionFileName) {
  const std::string name = VersionFileName(versionFileName);
  const fs::path folder = UpdatesFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    ShowInfo("Could not create the Updates directory. Please check your hard drive.");
    return "Error:";
  }
  TTransferJob job(kProgramUpdater, "Checking for version update");
  ShowAction(job.View(), "Checking for version update");
  const fs::path local = folder / name;
  const TTransferResult result = FetchServedFile(InternetEndpoints().MainWebUrl, name, local,
                                                 kLargestTextReply, job.View(), 60);
  if (!result.Ok()) return "Error:" + TransferErrorText("http", result.Code, result.Description);
  const TVersionInfo v = ReadVersionFile(local);
  return v.Valid ? Line(v.Lines, 0) : std::string();
}

TDownloadEnd DownloadProgramUpdate(const std::string& updateFileName, const fs::path& folder,
                                   const std::string& hostUrl) {
  TTransferJob job(kProgramUpdater, kDownloadingUpdate);
  TTransferView* view = job.View();
  const fs::path update = folder / updateFileName;
  const fs::path signature = UpdateSignatureFile(update);
  LogStep(view, "Checking Proxy Settings");
  LogStep(view, "Connecting to Internet");
  LogStep(view, "Preparing for update");
  Remove(update);
  Remove(signature);
  Remove(folder / ("tmp_" + updateFileName));
  LogStep(view, "Downloading update");
  ShowAction(view, "Downloading update");
  if (view) view->SetProgress(0);

  TTransferResult result =
      FetchServedFile(hostUrl, updateFileName, update, kLargestUpdate, view, 3600);
  if (result.Ok())
    result = FetchServedFile(hostUrl, updateFileName + ".sig", signature, 1024, view, 60);
  LogStep(view, "Download complete");
  if (view) view->SetProgress(0);
  LogStep(view, "Registering Update");

  const bool cancelled = job.Cancelled() || result.Code == 301;
  if (result.Ok() && !cancelled) return TDownloadEnd::Downloaded;
  Remove(update);
  Remove(signature);
  job.Hide();
  if (cancelled) {
    ShowInfoTimed("Transferring of the update has been cancelled by the user.", 5);
    return TDownloadEnd::Cancelled;
  }
  ShowInfoTimed(TransferErrorText("http", result.Code, result.Description), 10);
  return TDownloadEnd::Failed;
}

TUpdateEnd CheckForProgramUpdate(const std::string& versionFileName) {
  const fs::path folder = UpdatesFolder();
  const fs::path versionFile = folder / VersionFileName(versionFileName);

  // What an earlier check left: the version downloaded last.
  std::string previous;
  if (Exists(versionFile)) {
    const TVersionInfo old = ReadVersionFile(versionFile);
    if (!old.Lines.empty() && Line(old.Lines, 8) != "1" && old.Valid)
      previous = VersionTextWithLetter(Line(old.Lines, 0));
  }

  const std::string fetched = DownloadVersionFile(versionFileName);
  if (fetched.starts_with("Error:")) {
    if (fetched.size() > 6) ShowInfoTimed(fetched.substr(6), 10);
    return TUpdateEnd::Stay;
  }
  if (!Exists(versionFile)) return TUpdateEnd::Stay;
  const TVersionInfo v = ReadVersionFile(versionFile);
  if (!v.Valid) return TUpdateEnd::Stay;
  if (IsNonBlank(Line(v.Lines, 9))) {
    OpenWebPage(TrimText(Line(v.Lines, 9)));
    return TUpdateEnd::Stay;
  }
  if (IsNonBlank(Line(v.Lines, 11))) ShowInfo(Line(v.Lines, 11));
  if (IsNonBlank(Line(v.Lines, 10))) OpenWebPage(TrimText(Line(v.Lines, 10)));

  const std::string updateName = TrimText(Line(v.Lines, 1));
  if (!IsPlainFileName(updateName)) {
    Remove(versionFile);
    return TUpdateEnd::Stay;
  }
  const fs::path update = folder / updateName;
  const std::string web = VersionTextWithLetter(Line(v.Lines, 0));
  const bool already = !IsLowerVersion(previous, web) && Exists(update);

  bool agreed = false;
  bool cancelled = false;
  if (!already) {
    const std::string installed = ProgramVersionText();
    std::string question;
    if (IsLowerVersion(installed, web))
      question = "The current version of the program is " + web + ".\r\nYou have version " +
                 installed + " installed. \r\nDo you wish to download the new version?";
    else if (IsLowerVersion(web, installed))
      question = "You have version " + installed + " installed. \r\n This is NEWER than version " +
                 web + " which is presently on the web site.Do you wish to download it?";
    else
      question = "You have version " + web +
                 " which is the current version.\r\nDo you wish to download it anyway?";
    agreed = ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
    if (!agreed && installed == web) {
      Remove(update);
      Remove(UpdateSignatureFile(update));
      Remove(versionFile);
    }
    if (agreed)
      cancelled = DownloadProgramUpdate(updateName, folder, InternetEndpoints().MainWebUrl) ==
                  TDownloadEnd::Cancelled;
  }

  if ((!agreed && !already) || cancelled) {
    Remove(versionFile);
    return TUpdateEnd::Stay;
  }
  if (!Exists(update)) return TUpdateEnd::Stay;
  return OfferInstall(update, versionFile, already);
}

TUpdateEnd OfferWaitingUpdate(const std::string& versionFileName) {
  const fs::path folder = UpdatesFolder();
  const fs::path versionFile = folder / VersionFileName(versionFileName);
  if (!Exists(versionFile)) return TUpdateEnd::Stay;
  const TVersionInfo v = ReadVersionFile(versionFile);
  const std::string updateName = TrimText(Line(v.Lines, 1));
  if (!v.Valid || Line(v.Lines, 8) == "1" || !IsPlainFileName(updateName)) return TUpdateEnd::Stay;
  const fs::path update = folder / updateName;
  if (!Exists(update)) return TUpdateEnd::Stay;
  // Waiting since an earlier check: No keeps it waiting for the next start.
  return OfferInstall(update, versionFile, false);
}

std::string FetchWebVersionText(const std::string& versionFileName) {
  const std::string fetched = DownloadVersionFile(versionFileName);
  if (fetched.starts_with("Error:")) {
    if (fetched.size() > 6) ShowInfoTimed(fetched.substr(6), 10);
    return std::string();
  }
  // A version file that is not valid names no version.
  return fetched.empty() ? std::string() : VersionTextWithLetter(fetched);
}

std::string OpenSupportChat() {
  const fs::path local = Program().ProgramFolder / "Chatstatus.txt";
  TTransferResult result;
  {
    TTransferJob job(kProgramUpdater, kDownloadingUpdate);
    result =
        HttpGetFile(MakerRequest("/cgi-bin/chatcheck/chat.cgi?custform=yes2", UpdateCheckAgent()),
                    local, kLargestTextReply, job.View());
  }
  // A failed request says nothing: chat is simply not available.
  if (!result.Ok()) return "Chat Unavailable";
  const std::string first = TrimText(Line(ReadLines(local), 0));
  if (UpperCaseText(first.substr(0, 4)) == "HTTP" && OpenWebPage(first)) return "Chat Available";
  ShowInfo("The Orv Technical Support Staff is not chatting at this time. " + first);
  return "Chat Unavailable";
}

void OpenSupportForums(const std::string& programName) {
  const fs::path local = Program().ProgramFolder / "Chatstatus.txt";
  TTransferResult result;
  {
    TTransferJob job(kProgramUpdater, "Checking for version update");
    result = HttpGetFile(
        MakerRequest("/cgi-bin/bbsredir/bbsredir.cgi?" + FormField("Program", programName),
                     "Orv BBS Jump [" + Program().ApplicationTitle + "] / 5.00"),
        local, kLargestTextReply, job.View());
  }
  if (result.Ok()) {
    const std::string first = TrimText(Line(ReadLines(local), 0));
    if (!first.empty()) OpenWebPage(first);
  }
  Remove(local);
}

std::string OpenLeagueWebPage(const std::string& leagueID) {
  const std::string id = TrimText(leagueID);
  if (id.empty()) {
    ShowInfo("You have not registered your league with Wyvale. You will now be taken to the site.");
    OpenLinkWithDesktop(InternetEndpoints().WebServiceUrl + "/Secure/Register.asp");
    return "0";
  }
  OpenLinkWithDesktop(InternetEndpoints().WebServiceUrl + "/Includes/Reports/LeagueFiles.asp?" +
                      FormField("LeagueID", id));
  return "1";
}

}  // namespace nrx
