#include "internet/ftp_uploads.h"

#include <filesystem>

#include "foundation/text_case.h"
#include "internet/transfer_errors.h"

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
      request.Host = account.Host;
      request.Port = account.Port;
      request.User = account.User;
      request.Password = account.Password;
      request.Passive = account.Passive;
      request.RemotePath = account.RemotePath.empty() ? "." : account.RemotePath;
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
