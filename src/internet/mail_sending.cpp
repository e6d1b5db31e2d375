#include "internet/mail_sending.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <ctime>
#include <memory>
#include <random>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/win1252.h"
#include "internet/curl_handles.h"
#include "internet/internet_endpoints.h"
#include "internet/transfer_errors.h"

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

bool IsPlainAscii(std::string_view text) {
  for (char ch : text) {
    const auto u = static_cast<unsigned char>(ch);
    if (u < 0x20 || u > 0x7E) return false;
  }
  return true;
}

std::string Base64(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// UTF-8 text as encoded words (base64), each within the 75 characters a word may take
// and never splitting a character; folded so that every header line stays short.
std::string EncodedWords(std::string_view utf8) {
  constexpr std::size_t kBytesPerWord = 45;  // 60 characters of base64
  std::string out;
  while (!utf8.empty()) {
    std::size_t n = std::min(kBytesPerWord, utf8.size());
    // Back up to the start of a character.
    while (n < utf8.size() && n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    if (n == 0) n = std::min(kBytesPerWord, utf8.size());
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(utf8.substr(0, n)) + "?=";
    utf8.remove_prefix(n);
  }
  return out;
}

// A program text (Windows-1252) as a header value: short plain ASCII as it stands,
// anything else as encoded words of UTF-8. A display name with a character that would
// end the name early is quoted.
std::string HeaderText(std::string_view text, bool displayName) {
  const std::string line = OneLine(std::string(text));
  if (IsPlainAscii(line) && line.size() <= 66) {
    if (!displayName || line.find_first_of("()<>[]:;@\\,.\"") == std::string::npos) return line;
    std::string quoted = "\"";
    for (char ch : line) {
      if (ch == '"' || ch == '\\') quoted += '\\';
      quoted += ch;
    }
    return quoted + "\"";
  }
  return EncodedWords(Win1252ToUtf8(line));
}

// "Mon, 28 Dec 2026 21:55:00 +0000", in UTC whatever the locale.
std::string MailDate(std::time_t now) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm t{};
  gmtime_r(&now, &t);
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[t.tm_wday % 7],
                t.tm_mday, kMonths[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

// A message ID no other mail has: the time, random bits and the sender's domain.
std::string MessageId(std::time_t now, const std::string& fromAddress) {
  std::random_device random;
  char unique[64];
  std::snprintf(unique, sizeof unique, "%llx.%08x%08x", static_cast<unsigned long long>(now),
                random(), random());
  const auto at = fromAddress.rfind('@');
  std::string domain = at == std::string::npos ? std::string() : fromAddress.substr(at + 1);
  if (domain.empty() || !IsPlainAscii(domain) || domain.find_first_of("<> ") != std::string::npos)
    domain = "localhost";
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return "<" + std::string(unique) + "@" + domain + ">";
  NRX_GCC12_STRING_COPY_END;
}

// The text with every line ending CRLF, whatever the lines ended with.
std::string CrlfLines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

// The attachment's file name as the disposition names it: as it stands when plain, else
// in the RFC 2231 form too (the file system's bytes taken as UTF-8, as Linux writes them).
std::string DispositionHeader(const std::filesystem::path& file) {
  const std::string name = file.filename().native();
  std::string fallback;
  std::string encoded;
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : name) {
    const auto u = static_cast<unsigned char>(ch);
    const bool plain = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                       u == '.' || u == '-' || u == '_';
    fallback += (u >= 0x20 && u < 0x7F && u != '"' && u != '\\') ? ch : '_';
    if (plain) {
      encoded += ch;
    } else {
      encoded += '%';
      encoded += kHex[u >> 4];
      encoded += kHex[u & 15];
    }
  }
  // The encoded name comes first: readers take the first name they understand.
  std::string header = "Content-Disposition: attachment;";
  if (fallback != name) header += " filename*=UTF-8''" + encoded + ";\r\n";
  return header + " filename=\"" + fallback + "\"";
}

// The server could not be reached at all (a server that stalls was reached).
// A mail goes with all its attachments or not at all: the first that is not a file is
// named (its path shown as the program's text).
std::string MissingAttachmentText(const TMailMessage& mail) {
  for (const auto& file : mail.Attachments) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
      return "Can't open AttachedFile. " + Utf8ToWin1252(file.native()) +
             " is not a file that can be read; the mail was not sent.";
  }
  return {};
}

bool Unreachable(CURLcode rc) {
  return rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
         rc == CURLE_URL_MALFORMAT;
}

constexpr const char* kMailCancelled = "The mail was cancelled.";

struct TAccount {
  std::string SmtpHost, PopHost, Login, Password, Method;
  unsigned SmtpPort = 25, PopPort = 110;
  // The password may go to a server that offers no TLS.
  bool PlainLogin = false;
};

// A password goes only over TLS, unless the account was set to log on without it.
void Encryption(CURL* c, const TAccount& a, bool sendsPassword) {
  const bool required = sendsPassword && !a.PlainLogin;
  curl_easy_setopt(c, CURLOPT_USE_SSL,
                   static_cast<long>(required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
}

// Stops a stalled server; a mail is small, so the limits are short.
void Limits(CURL* c) {
  const TTransferLimits& limits = MailLimits();
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.ConnectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.TotalSeconds);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.LowSpeedBytes);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.LowSpeedSeconds);
  const std::string& authorities = TransferAuthorityFile().native();
  if (!authorities.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, authorities.c_str());
}

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
  return size * count;
}

std::string NoEncryptionText(const std::string& host) {
  return "Unable to log on safely: the mail server " + host +
         " offers no encryption, so your password was not sent. If your provider has no "
         "encrypted logon, tick \"" +
         kPlainLoginCaption + "\" in the E-Mail settings; the password then travels unencrypted.";
}

// Empty when the POP box could be reached, logged on to and counted.
std::string CheckPopBox(const TAccount& a, TTransferView* view) {
  const CurlPtr curl = NewCurlHandle();
  if (!curl)
    return "Unable to connect to POP server to verify credentials. Check your POP settings";
  CURL* c = curl.get();
  Limits(c);
  Encryption(c, a, true);
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  const std::string url = HostUrl("pop3", a.PopHost, a.PopPort) + "/";
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "pop3");
  curl_easy_setopt(c, CURLOPT_USERNAME, a.Login.c_str());
  curl_easy_setopt(c, CURLOPT_PASSWORD, a.Password.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Discard);
  const CURLcode rc = PerformWithCancel(c, view);
  if (rc == CURLE_OK) return {};
  if (rc == CURLE_ABORTED_BY_CALLBACK) return kMailCancelled;
  if (Unreachable(rc))
    return "Unable to connect to POP server to verify credentials. Check your POP settings";
  if (rc == CURLE_PEER_FAILED_VERIFICATION) return CertificateRefusalText(a.PopHost, errorText);
  if (rc == CURLE_LOGIN_DENIED)
    return "Unable to verify credentials with your POP server. Check you UserName and Password";
  if (rc == CURLE_USE_SSL_FAILED) return NoEncryptionText(a.PopHost);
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

// Hands the mail to the account's SMTP server; the library's result and its text. The
// view's Cancel stops the transfer at any step, a silent server's too.
CURLcode PerformSmtp(const TMailMessage& mail, const TAccount& a, TTransferView* view,
                     std::string& detail) {
  const CurlPtr curl = NewCurlHandle();
  if (!curl) return CURLE_FAILED_INIT;
  CURL* c = curl.get();
  Limits(c);
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  Encryption(c, a, a.Method != "NONE" && !a.Password.empty());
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
    // A long list is folded, one line per address where need be.
    const std::string address = OneLine(to);
    const auto lineStart = toLine.rfind('\n');
    const std::size_t lineLength =
        lineStart == std::string::npos ? toLine.size() + 4 : toLine.size() - lineStart;
    if (!toLine.empty()) toLine += lineLength + address.size() > 76 ? ",\r\n " : ", ";
    toLine += address;
  }
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  for (const std::string& bcc : mail.Bcc) AppendLine(recipients, "<" + OneLine(bcc) + ">");
  NRX_GCC12_STRING_COPY_END;
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

  // The program's texts are Windows-1252; the mail carries UTF-8, said so in every part.
  const std::time_t now = std::time(nullptr);
  CurlListPtr headers;
  const std::string name = HeaderText(mail.FromName, true);
  AppendLine(headers, "From: " + (name.empty() ? from : name + " " + from));
  AppendLine(headers, "To: " + toLine);
  AppendLine(headers, "Subject: " + HeaderText(mail.Subject, false));
  AppendLine(headers, "Date: " + MailDate(now));
  AppendLine(headers, "Message-ID: " + MessageId(now, OneLine(mail.FromAddress)));
  AppendLine(headers, std::string("X-Mailer: Orv Software-CHILDLL/libcurl ") +
                          curl_version_info(CURLVERSION_NOW)->version);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

  // Quoted-printable keeps every line of the text within 76 characters and CRLF ended.
  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(c));
  const std::string body = CrlfLines(Win1252ToUtf8(mail.Body));
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, body.data(), body.size());
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  for (const auto& file : mail.Attachments) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_filedata(part, file.c_str());
    curl_mime_type(part, "application/octet-stream");
    curl_mime_encoder(part, "base64");
    CurlListPtr disposition;
    AppendLine(disposition, DispositionHeader(file));
    curl_mime_headers(part, disposition.release(), 1);
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

  LogStep(view, "Sending Email");
  const CURLcode rc = PerformWithCancel(c, view);
  detail = errorText[0] ? errorText : curl_easy_strerror(rc);
  if (rc != CURLE_OK) LogStep(view, "Mail server: " + detail);
  return rc;
}

// What went wrong with a mail the server did not take, in words.
std::string SmtpFailureText(CURLcode rc, const std::string& host, const std::string& detail) {
  switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
      return "The mail server " + host +
             " stopped answering and the connection timed out; the "
             "mail was not sent.";
    case CURLE_USE_SSL_FAILED:
      return NoEncryptionText(host);
    case CURLE_PEER_FAILED_VERIFICATION:
      return CertificateRefusalText(host, detail);
    case CURLE_ABORTED_BY_CALLBACK:
      return kMailCancelled;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      // The library names the step the server refused ("RCPT failed: 550") or the broken
      // connection.
      return "The mail server " + host + " did not take the mail (" + detail + ").";
    default:
      return "The mail was not sent (" + host + ": " + detail + ").";
  }
}

}  // namespace

void RegisterMailComponent() {}

TTransferLimits& MailLimits() {
  static TTransferLimits limits;
  return limits;
}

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
         "LOGIN",         a.SmtpPort,     a.PopPort,    e.PlainLogins};
  } else {
    a.SmtpHost = m.SMTPServer;
    a.PopHost = m.POPServer;
    a.Login = m.LoginName;
    a.Password = m.LoginPassword;
    a.Method = AuthMethodName(m.AuthMethod);
    a.PlainLogin = m.PlainLogin;
  }

  if (!useMakerRelay && m.Authenticate) {
    LogStep(view, "Server Pre-Authentication");
    const std::string refused = CheckPopBox(a, view);
    if (!refused.empty()) {
      if (refused != kMailCancelled) ShowInfo(refused);
      return refused;
    }
  }

  if (std::string missing = MissingAttachmentText(mail); !missing.empty()) return missing;

  std::string detail;
  const CURLcode rc = PerformSmtp(mail, a, view, detail);
  LogStep(view, "Disconnecting from server");
  if (rc == CURLE_OK) return "Success";
  // The refusals of the server and the login are shown here; the rest is the caller's.
  std::string status;
  if (Unreachable(rc))
    status =
        "Unable to connect to SMTP server to verify credentials. Check your mail server settings.";
  else if (rc == CURLE_LOGIN_DENIED)
    status = "Unable to verify credentials with your SMTP server. Check your Username and Password";
  else if (rc == CURLE_USE_SSL_FAILED || rc == CURLE_PEER_FAILED_VERIFICATION)
    status = SmtpFailureText(rc, a.SmtpHost, detail);
  else
    return SmtpFailureText(rc, a.SmtpHost, detail);
  ShowInfo(status);
  return status;
}

std::string SendPlainMail(const TMailMessage& mail, const std::string& smtpHost, unsigned smtpPort,
                          TTransferView* view, bool& unreachable) {
  unreachable = false;
  if (std::string missing = MissingAttachmentText(mail); !missing.empty()) return missing;
  TAccount a;
  a.SmtpHost = smtpHost;
  a.SmtpPort = smtpPort == 0 ? 25 : smtpPort;
  a.Method = "NONE";
  std::string detail;
  const CURLcode rc = PerformSmtp(mail, a, view, detail);
  LogStep(view, "Disconnecting from server");
  if (rc == CURLE_OK) return "Success";
  unreachable = Unreachable(rc) || rc == CURLE_OPERATION_TIMEDOUT;
  if (Unreachable(rc)) return "Unable to connect to SMTP server. Check your mail server settings.";
  return SmtpFailureText(rc, a.SmtpHost, detail);
}

std::string SendMailMessage(const TMailMessage& mail, bool useMakerRelay, TTransferView* view) {
  TOrvWEBINFO settings;
  ReadInternetSettings(settings);
  return SendMailMessage(mail, useMakerRelay, settings, view);
}

}  // namespace nrx
