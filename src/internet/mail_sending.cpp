#include "internet/mail_sending.h"

#include <curl/curl.h>

#include <memory>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "internet/curl_handles.h"
#include "internet/internet_endpoints.h"

namespace nrx {

namespace {

struct MimeDeleter {
  void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// A header value on one line, so that no text of the message adds a header of its own.
std::string OneLine(std::string text) {
  for (char& ch : text)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return text;
}

bool Unreachable(CURLcode rc) {
  return rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
         rc == CURLE_OPERATION_TIMEDOUT || rc == CURLE_URL_MALFORMAT;
}

struct TAccount {
  std::string SmtpHost, PopHost, Login, Password, Method;
  unsigned SmtpPort = 25, PopPort = 110;
};

// Stops a stalled server; a mail is small, so the limits are short.
void Limits(CURL* c) {
  TTransferLimits limits;
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.ConnectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.TotalSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.LowSpeedBytes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.LowSpeedSeconds);
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  const std::string& authorities = TransferAuthorityFile().native();
  if (!authorities.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, authorities.c_str());
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

// Empty when the POP box could be reached, logged on to and counted.
std::string CheckPopBox(const TAccount& a) {
  const CurlPtr curl = NewCurlHandle();
  if (!curl)
    return "Unable to connect to POP server to verify credentials. Check your POP settings";
  CURL* c = curl.get();
  Limits(c);
  const std::string url = HostUrl("pop3", a.PopHost, a.PopPort) + "/";
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "pop3");
  curl_easy_setopt(c, CURLOPT_USERNAME, a.Login.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, a.Password.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Discard);
  const CURLcode rc = curl_easy_perform(c);
  if (rc == CURLE_OK) return {};
  if (Unreachable(rc))
    return "Unable to connect to POP server to verify credentials. Check your POP settings";
  if (rc == CURLE_LOGIN_DENIED)
    return "Unable to verify credentials with your POP server. Check you UserName and Password";
  return "Unable to check mail before sending. Contact your Internet provider.";
}

std::string AuthMethodName(int method) {
  switch (method) {
    case 1:
      return "NONE";
    case 2:
      return "LOGIN";
    case 3:
      return "PLAIN";
    case 4:
      return "CRAM-MD5";
    case 5:
      return "NTLM";
    default:
      return {};
  }
}

int CancelOnRequest(void* view, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<TTransferView*>(view)->CancelRequested() ? 1 : 0;
}

// Hands the mail to the account's SMTP server; the library's result. With
// `cancellable` the view's Cancel stops the transfer.
CURLcode PerformSmtp(const TMailMessage& mail, const TAccount& a, TTransferView* view,
                     bool cancellable) {
  const CurlPtr curl = NewCurlHandle();
  if (!curl) return CURLE_FAILED_INIT;
  CURL* c = curl.get();
  Limits(c);
  const std::string url = HostUrl("smtp", a.SmtpHost, a.SmtpPort);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  // "NONE" sends no AUTH at all; no method lets the library choose among the server's.
  if (a.Method != "NONE") {
    curl_easy_setopt(c, CURLOPT_USERNAME, a.Login.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, a.Password.c_str());
    const std::string options = "AUTH=" + a.Method;
    if (!a.Method.empty()) curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, options.c_str());
  }
  const std::string from = "<" + OneLine(mail.FromAddress) + ">";
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  CurlListPtr recipients;
  std::string toLine;
  for (const std::string& to : mail.To) {
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    AppendLine(recipients, "<" + OneLine(to) + ">");
    NRX_GCC12_STRING_COPY_END;
    toLine += (toLine.empty() ? "" : ", ") + OneLine(to);
  }
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (const std::string& bcc : mail.Bcc) AppendLine(recipients, "<" + OneLine(bcc) + ">");
  NRX_GCC12_STRING_COPY_END;
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

  CurlListPtr headers;
  AppendLine(headers, "From: " + OneLine(mail.FromName) + " " + from);
  AppendLine(headers, "To: " + toLine);
  AppendLine(headers, "Subject: " + OneLine(mail.Subject));
  AppendLine(headers, std::string("X-Mailer: Orv Software-CHILDLL/libcurl ") +
                          curl_version_info(CURLVERSION_NOW)->version);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, mail.Body.data(), mail.Body.size());
  curl_mime_type(text, "text/plain");
  for (const auto& file : mail.Attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_filedata(part, file.c_str());
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

  if (cancellable && view) {
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, CancelOnRequest);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, view);
  }
  LogStep(view, "Sending Email");
  return curl_easy_perform(c);
}

}  // namespace

void RegisterMailComponent() {}

std::string SendMailMessage(const TMailMessage& mail, bool useMakerRelay,
                            const TOrvWEBINFO& settings, TTransferView* view) {
  ShowAction(view, "Sending E-Mail Message(s)");
  LogStep(view, "Initialize Data");
  LogStep(view, "Initializing SMTP Session");
  LogStep(view, "Check Proxy Settings");
  const tOrvemail& m = settings.Email;
  TAccount a;
  a.SmtpPort = m.UseProxy ? m.SMTPProxyPort : 25;
  a.PopPort = m.UseProxy ? m.POPProxyPort : 110;
  if (useMakerRelay) {
    const TInternetEndpoints& e = InternetEndpoints();
    a = {e.RelaySmtpHost, e.RelayPopHost, e.RelayLogin, e.RelayPassword,
         "LOGIN",         a.SmtpPort,     a.PopPort};
  } else {
    a.SmtpHost = m.SMTPServer;
    a.PopHost = m.POPServer;
    a.Login = m.LoginName;
    a.Password = m.LoginPassword;
    a.Method = AuthMethodName(m.AuthMethod);
  }

  if (!useMakerRelay && m.Authenticate) {
    LogStep(view, "Server Pre-Authentication");
    const std::string refused = CheckPopBox(a);
    if (!refused.empty()) {
      ShowInfo(refused);
      return refused;
    }
  }

  for (const auto& file : mail.Attachments) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "Can't open AttachedFile.";
  }

  const CURLcode rc = PerformSmtp(mail, a, view, false);
  LogStep(view, "Disconnecting from server");
  if (rc == CURLE_OK) return "Success";
  std::string status = "Failed, check log.xml for errors.";
  if (Unreachable(rc))
    status =
        "Unable to connect to SMTP server to verify credentials. Check your mail server settings.";
  else if (rc == CURLE_LOGIN_DENIED)
    status = "Unable to verify credentials with your SMTP server. Check your Username and Password";
  else
    return status;
  ShowInfo(status);
  return status;
}

std::string SendPlainMail(const TMailMessage& mail, const std::string& smtpHost, unsigned smtpPort,
                          TTransferView* view, bool& unreachable) {
  unreachable = false;
  for (const auto& file : mail.Attachments) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "Can't open AttachedFile.";
  }
  TAccount a;
  a.SmtpHost = smtpHost;
  a.SmtpPort = smtpPort == 0 ? 25 : smtpPort;
  a.Method = "NONE";
  const CURLcode rc = PerformSmtp(mail, a, view, true);
  LogStep(view, "Disconnecting from server");
  if (rc == CURLE_OK) return "Success";
  unreachable = Unreachable(rc);
  if (rc == CURLE_ABORTED_BY_CALLBACK) return "The mail was cancelled.";
  if (unreachable) return "Unable to connect to SMTP server. Check your mail server settings.";
  return "Failed, check log.xml for errors.";
}

std::string SendMailMessage(const TMailMessage& mail, bool useMakerRelay, TTransferView* view) {
  TOrvWEBINFO settings;
  ReadInternetSettings(settings);
  return SendMailMessage(mail, useMakerRelay, settings, view);
}

}  // namespace nrx
