#include "internet/ftp_uploads.h"

#include <filesystem>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/text_case.h"
#include "internet/internet_endpoints.h"
#include "internet/mail_sending.h"
#include "internet/transfer_errors.h"
#include "internet/web_service_checks.h"

namespace nrx {

namespace fs = std::filesystem;

std::string UploadSiteFiles(const std::string& siteName, const std::string& fileList,
                            bool lowerCase, const TFtpAccount& account, TTransferView* view) {
  std::string status = "1";
  ShowAction(view, "Connecting to Internet");
  LogStep(view, siteName + ": Connecting to Internet");
  ShowAction(view, siteName + ": Connecting to Server");

  std::string_view rest = fileList;
  for (int n = 0; n < 255; ++n) {
    const auto semicolon = rest.find(';');
    const std::string entry(rest.substr(0, semicolon));
    if (entry.empty()) {
      status = siteName + ":Nothing to Send.";
    } else if (!fs::exists(entry)) {
      status = "There was a problem. One or more files did not exist to be sent";
    } else {
      const std::string name = fs::path(entry).filename().string();
      TFtpRequest request;
      request.Account = account;
      // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      if (account.RemotePath.empty()) request.Account.RemotePath = ".";
      NRX_GCC12_STRING_COPY_END;
      request.RemoteName = lowerCase ? LowerCaseText(name) : UpperCaseText(name);
      request.LocalFile = entry;
      LogStep(view, siteName + ": Connecting to Server");
      ShowAction(view, siteName + ": Transfering data to Server");
      LogStep(view, siteName + ": Transfer File");
      const TTransferResult result = FtpUpload(request, view);
      if (result.Ok()) {
        LogStep(view, siteName + ": File Transferred");
        ShowAction(view, siteName + ": Disconnecting from Server");
        LogStep(view, siteName + ": Disconnected from Server");
      } else {
        ShowAction(view, siteName + ": Connection Error");
        LogStep(view, siteName + ": Connection Error");
        status = TransferErrorText("ftp", result.Code, result.Description);
      }
    }
    if (semicolon == std::string_view::npos) break;
    rest = rest.substr(semicolon + 1);
  }
  ShowAction(view, siteName + ": Finishing data tranfer");
  LogStep(view, siteName + ": Disconnected from Winsock");
  return status;
}

}  // namespace nrx

namespace nrx {

namespace {

// One attempt; "Success" or what went wrong. `componentError` tells a refused or
// broken transfer from a file that was not there.
std::string UploadAttempt(const std::string& prefix, const fs::path& localFile,
                          const std::string& remoteName, const TFtpAccount& account, bool rename,
                          TTransferView* view, bool& componentError) {
  componentError = false;
  if (localFile.empty()) return "Nothing to Send.";
  ShowAction(view, "Connecting to Server");
  LogStep(view, prefix + "Connecting to server at " + account.Host);
  if (!fs::exists(localFile)) {
    LogStep(view, prefix + "Transfer Error");
    return "There was a problem. One or more files did not exist to be sent";
  }
  TFtpRequest request;
  request.Account = account;
  request.RemoteName = fs::path(remoteName).filename().string();
  request.LocalFile = localFile;
  if (rename) request.RenameTo = localFile.filename().string();
  ShowAction(view, "Transfering data to Server");
  LogStep(view, prefix + "Transfer File");
  const TTransferResult result = FtpUpload(request, view);
  ShowAction(view, "Disconnecting from Server");
  if (!result.Ok()) {
    componentError = true;
    ShowAction(view, "Connection Error");
    const std::string status = TransferErrorText("ftp", result.Code, result.Description);
    LogStep(view, prefix + "Comm Error: " + status);
    return status;
  }
  LogStep(view, prefix + "Transfer Completed");
  LogStep(view, prefix + "Disconnecting from Server");
  return "Success";
}

TMailMessage MakerMail(const std::string& to, const std::string& subject, const std::string& status,
                       const TFtpAccount& account, const TOrvWEBINFO& settings) {
  const TInternetEndpoints& e = InternetEndpoints();
  TMailMessage mail;
  mail.FromName =
      settings.Email.EmailName.empty() ? e.UploadErrorMailbox : settings.Email.EmailName;
  mail.FromAddress = e.UploadErrorMailbox;
  mail.To = {to};
  mail.Subject = subject;
  mail.Body = "Result=" + status + ". Host=" + account.Host + "\r\n" +
              (account.Passive ? "Passive=True" : "Passive=False");
  return mail;
}

}  // namespace

namespace {

std::string UploadReport(const fs::path& localFile, const std::string& remoteName,
                         const TFtpAccount& account, const TOrvWEBINFO& settings,
                         TTransferView* view) {
  ShowAction(view, "Connecting to Internet");
  bool componentError = false;
  std::string status =
      UploadAttempt("Wyvale: ", localFile, remoteName, account, true, view, componentError);
  if (status == "Success") return status;

  const TInternetEndpoints& e = InternetEndpoints();
  SendMailMessage(
      MakerMail(e.UploadErrorMailbox, "WV Transfer Error - Stage 1", status, account, settings),
      true, settings, view);

  TFtpAccount fallback = account;
  fallback.Host = e.MainWebFtpHost;
  fallback.User = e.FallbackLogin;
  fallback.Password = e.FallbackPassword;
  fallback.PlainLogin = e.PlainLogins;
  status = UploadAttempt("Wyvale: Retry #1 - ", localFile, remoteName, fallback, false, view,
                         componentError);
  if (!componentError) {
    // Only the service learns the file's final name.
    LogStep(view, "Wyvale: Retry #2 - Transfer File");
    const std::string data = "action=upload&" + FormField("file1", remoteName) + "&" +
                             FormField("name", localFile.filename().string());
    const std::string error =
        PostFormData(e.MainWebUrl + "/cgi-bin/bc/wv.cgi", data, settings.HTTPProxyPort,
                     settings.ConnectViaProxy ? settings.HTTPProxyAddress : "", view);
    LogStep(view, "Wyvale: Retry #3 - Finished Transfer");
    if (!error.empty())
      status = error;
    else
      LogStep(view, "Wyvale: Retry #2 - Disconnecting from Server");
  }

  if (status != "Success") {
    TMailMessage mail = MakerMail(e.UploadsMailbox, "Upload File", status, account, settings);
    mail.Attachments = {localFile};
    SendMailMessage(mail, true, settings, view);
  }
  return status;
}

}  // namespace

std::string FtpUploadReport(const fs::path& localFile, const std::string& remoteName,
                            const TFtpAccount& account, const TOrvWEBINFO& settings,
                            TTransferView* view) {
  const std::string status = UploadReport(localFile, remoteName, account, settings, view);
  if (view && view->DetailsShown()) ShowInfo("Please click OK to continue");
  return status;
}

}  // namespace nrx
