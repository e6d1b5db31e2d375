#include "internet/web_service_protocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <system_error>

#include "internet/mail_sending.h"
#include "internet/transfer_errors.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// A whole number, as the reply must carry it: an optional sign and digits only.
std::optional<std::int32_t> WholeNumber(const std::string& text) {
  std::int32_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  if (begin != end && *begin == '+') ++begin;
  const auto [at, ec] = std::from_chars(begin, end, value);
  if (begin == end || ec != std::errc() || at != end) return std::nullopt;
  return value;
}

// The reply's lines as one.
std::string OneLine(const std::string& body) {
  std::string out;
  for (char ch : body)
    if (ch != '\r' && ch != '\n') out += ch;
  return out;
}

const char* ReasonPhrase(long status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    default:
      return "";
  }
}

std::string StatusText(long status) {
  if (status <= 0) return {};
  std::string text = "HTTP/1.1 " + std::to_string(status);
  if (const char* reason = ReasonPhrase(status); *reason) text += std::string(" ") + reason;
  return text;
}

// Failures of the connection itself, as against the answers of a server.
bool SocketLevel(int code) {
  return code == 10052 || code == 10060 || code == 10061 || code == 11001;
}

struct TCheckMarks {
  const char* Post;
  const char* Field;
  const char* Number;
};

// One check: the post, the first field as the code, the rest as the message. False,
// with the failure in `reply`, when the post or the reading failed.
bool PostCheck(const TWVConnection& connection, const std::string& path, const std::string& body,
               const TCheckMarks& marks, bool http10, tWVResponse& reply, TTransferView* view) {
  reply.Failed = true;
  reply.Message.clear();
  reply.Code = 0;
  THttpRequest request;
  request.Url = connection.ServiceUrl + path;
  request.Body = body;
  request.UserAgent = connection.UserAgent;
  request.Accept = "text/html, */*";
  request.Http10 = http10;
  if (connection.UseProxy) {
    request.ProxyServer = connection.ProxyAddress;
    request.ProxyPort = connection.ProxyPort;
  }
  // No step has a time limit of its own: Abort ends a hanging one.
  request.Limits.TotalSeconds = 0;
  request.Limits.LowSpeedSeconds = 0;
  request.MaxReplyBytes = kCheckReplyBytes;
  const TTransferResult result = HttpPost(request, view);
  if (!result.Ok()) {
    reply.Failed = true;
    if (result.Code == 144 || (result.Code == 11013 && !result.Description.empty())) {
      reply.Code = kWVCheckFailed;
      reply.Message =
          TransferErrorText("http", result.Code, result.Description) + " POINT-" + marks.Post;
    } else if (SocketLevel(result.Code)) {
      reply.Code = kWVCheckUnreachable;
      reply.Message = TransferErrorText("http", result.Code, result.Description);
    } else {
      reply.Code = kWVCheckFailed;
      reply.Message = StatusText(result.HttpStatus) + "POINT-" + marks.Post;
    }
    return false;
  }
  reply.Reply = result.Body;
  std::string rest = OneLine(result.Body);
  reply.Failed = false;
  const std::optional<std::int32_t> code = WholeNumber(SplitFirstField(rest));
  if (!code || *code < INT16_MIN || *code > INT16_MAX) {
    reply.Failed = true;
    reply.Code = kWVCheckFailed;
    reply.Message = StatusText(result.HttpStatus) + "POINT-" + marks.Field;
    return false;
  }
  reply.Code = static_cast<std::int16_t>(*code);
  reply.Message = rest;
  return true;
}

}  // namespace

std::string WVErrorLine(const tWVResponse& reply) {
  return "Error # " + std::to_string(reply.Code) + " | " + reply.Message;
}

std::string SplitFirstField(std::string& text) {
  std::string field;
  if (text.empty()) return field;
  if (text.front() == '"') {
    const auto close = text.find('"', 1);
    if (close == std::string::npos) {
      field = text.substr(1);
      text.clear();
    } else {
      field = text.substr(1, close - 1);
      text.erase(0, std::min(text.size(), close + 2));
    }
  } else {
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
      field = text;
      text.clear();
    } else {
      field = text.substr(0, comma);
      text.erase(0, comma + 1);
    }
  }
  return Trimmed(field);
}

void RunAccountCheck(const TWVConnection& connection, const std::string& login,
                     const std::string& password, tWVResponse& reply, TTransferView* view) {
  const std::string body = FormField("UserName", login) + "&" + FormField("Password", password);
  if (!PostCheck(connection, "/OrvPost/VerifyUserNamePassword.asp", body, {"1A", "1D", "1I"}, false,
                 reply, view))
    return;
  // -1 is the service's refusal. Any other code lets the run go on with the user ID as it
  // was: the league check that follows still has to grant the upload.
  if (reply.Code == -1) {
    reply.Code = kWVRefused;
    reply.Failed = true;
    return;
  }
  if (reply.Code != 1) return;
  const std::optional<std::int32_t> id = WholeNumber(Trimmed(reply.Message));
  if (!id) {
    reply.Failed = true;
    reply.Code = kWVCheckFailed;
    reply.Message = StatusText(200) + "POINT-1I";
    return;
  }
  reply.Number = *id;
}

void RunLeagueCheck(const TWVConnection& connection, const std::string& userID,
                    const std::string& leagueID, tWVResponse& reply, TTransferView* view) {
  const std::string body = FormField("UserID", userID) + "&" + FormField("LeagueID", leagueID);
  if (!PostCheck(connection, "/OrvPost/VerifyUserIDLeagueID.asp", body, {"2A", "2D", "2D"}, true,
                 reply, view))
    return;
  if (reply.Code != 1) {
    reply.Code = kWVRefused;
    reply.Failed = true;
  }
}

void RunMailSend(const TWVMail& mail, tWVResponse& reply, TTransferView* view) {
  reply.Failed = true;
  reply.Message.clear();
  reply.Code = 0;
  TMailMessage message;
  message.FromAddress = mail.FromAddress;
  message.To = {mail.ToAddress};
  message.Subject = mail.Subject;
  message.Body = mail.Body;
  bool unreachable = false;
  const std::string status = SendPlainMail(message, mail.SmtpHost, 25, view, unreachable);
  if (status == "Success") {
    reply.Failed = false;
    return;
  }
  reply.Code = unreachable ? kWVMailUnreachable : kWVMailFailed;
  reply.Message = status;
}

std::string SplitFtpHost(const std::string& setting, unsigned& port) {
  const auto colon = setting.rfind(':');
  if (colon == std::string::npos || colon + 1 == setting.size()) return setting;
  unsigned value = 0;
  const char* begin = setting.data() + colon + 1;
  const char* end = setting.data() + setting.size();
  const auto [at, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || at != end || value == 0 || value > 65535) return setting;
  port = value;
  return setting.substr(0, colon);
}

fs::path FindFileAnyCase(const fs::path& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  auto lower = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
  };
  const std::string wanted = lower(path.filename().string());
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && lower(it->path().filename().string()) == wanted)
      return it->path();
  return path;
}

void RunLeagueUpload(const TWVUpload& upload, tWVResponse& reply, TTransferView* view) {
  reply.Failed = true;
  reply.Message.clear();
  reply.Code = 0;
  TFtpRequest request;
  request.Account = upload.Account;
  request.Account.RemotePath.clear();
  request.RemoteName = fs::path(upload.RemoteTempPath).filename().string();
  request.RenameTo = upload.LocalFile.filename().string();
  request.LocalFile = FindFileAnyCase(upload.LocalFile);
  request.Before = {"DELE " + request.RemoteName, "DELE " + request.RenameTo};
  request.Limits.TotalSeconds = 0;
  request.Limits.LowSpeedSeconds = 0;
  const TTransferResult result = FtpUpload(request, view);
  if (result.Ok()) {
    reply.Failed = false;
    return;
  }
  reply.Code = SocketLevel(result.Code) ? kWVUploadUnreachable : kWVUploadFailed;
  reply.Message = TransferErrorText("ftp", result.Code, result.Description);
}

}  // namespace nrx
