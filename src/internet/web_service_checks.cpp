#include "internet/web_service_checks.h"

#include <fstream>
#include <sstream>

#include "foundation/file_names.h"
#include "foundation/text_fields.h"
#include "internet/internet_endpoints.h"
#include "internet/transfer_errors.h"
#include "league/records/owner_record.h"

namespace nrx {

namespace {
std::string Post(const std::string& url, std::string body, unsigned proxyPort,
                 const std::string& proxyServer, TTransferView* view, std::string* reply) {
  ShowAction(view, "Connecting to Internet");
  THttpRequest request;
  request.Url = url;
  request.Body = std::move(body);
  request.UserAgent = ReportUploaderAgent();
  request.ProxyServer = proxyServer;
  request.ProxyPort = proxyPort ? proxyPort : 80;
  request.MaxReplyBytes = kCheckReplyBytes;
  ShowAction(view, "Connecting to Server");
  LogStep(view, "Wyvale: Send Data");
  TTransferResult result = HttpPost(request, view);
  if (!result.Ok()) {
    ShowAction(view, "Connection Error");
    std::string text = TransferErrorText("http", result.Code, result.Description);
    LogStep(view, "Wyvale: Com Error: " + text);
    return text;
  }
  LogStep(view, "Wyvale: Data Sent");
  ShowAction(view, "Disconnecting from Server");
  LogStep(view, "Wyvale: Disconnect Socket");
  if (reply) *reply = std::move(result.Body);
  return {};
}

// The reply's lines joined without separators.
std::string JoinedReply(const std::string& body) {
  std::string out;
  for (char ch : body)
    if (ch != '\r' && ch != '\n') out += ch;
  return out;
}

std::string Page(std::string_view path) {
  return InternetEndpoints().WebServiceUrl + std::string(path);
}

}  // namespace

std::string ReportUploaderAgent() {
  return "Orv Software Report Uploader[" +
         std::to_string(OwnerRecord().Get(owner::InstallationNumber)) + "]/" + ProgramVersionText();
}

std::string PostFormData(const std::string& url, const std::string& data, unsigned proxyPort,
                         const std::string& proxyServer, TTransferView* view, std::string* reply) {
  return Post(url, data, proxyPort, proxyServer, view, reply);
}

std::string PostFile(const std::string& url, const std::filesystem::path& filePath,
                     unsigned proxyPort, const std::string& proxyServer, TTransferView* view,
                     std::string* reply) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return TransferErrorText("http", 302, "");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Post(url, bytes.str(), proxyPort, proxyServer, view, reply);
}

TAccessCheck VerifyUserAccess(const std::string& userName, const std::string& password,
                              unsigned proxyPort, const std::string& proxyServer,
                              TTransferView* view) {
  LogStep(view, "Wyvale: Verify User Access");
  ShowAction(view, "Verifying User Access");
  const std::string body = FormField("UserName", userName) + "&" + FormField("Password", password);
  std::string reply;
  const std::string error = PostFormData(Page("/OrvPost/VerifyUserNamePassword.asp"), body,
                                         proxyPort, proxyServer, view, &reply);
  LogStep(view, "Wyvale: Verify User Access Completed");
  if (!error.empty()) {
    LogStep(view, "Wyvale: Com Error" + error);
    return {false, error};
  }
  std::string rest = JoinedReply(reply);
  const std::string code = NextCsvField(rest);
  LogStep(view, "Wyvale: Result");
  if (code == "1") return {true, rest};
  // A refusal shows its reason; a reply without one is shown whole.
  return {false, rest.empty() ? JoinedReply(reply) : rest};
}

std::string VerifyLeagueAccess(const std::string& userID, const std::string& leagueID,
                               unsigned proxyPort, const std::string& proxyServer,
                               TTransferView* view) {
  ShowAction(view, "Verifying League Access");
  LogStep(view, "Wyvale: Verify League Permissions");
  const std::string body = FormField("UserID", userID) + "&" + FormField("LeagueID", leagueID);
  LogStep(view, "Wyvale: Verify League Permissions");
  std::string reply;
  const std::string error = PostFormData(Page("/OrvPost/VerifyUserIDLeagueID.asp"), body, proxyPort,
                                         proxyServer, view, &reply);
  LogStep(view, "Wyvale: League Permissions Requested");
  if (!error.empty()) {
    LogStep(view, "Wyvale: Com Error " + error);
    return error;
  }
  std::string rest = JoinedReply(reply);
  if (NextCsvField(rest) == "1") {
    LogStep(view, "Wyvale: League Permission Granted");
    return "1";
  }
  LogStep(view, "Wyvale: League Permission Not Granted");
  return kLeagueNotAssignedText;
}

}  // namespace nrx
