// The transfer engine over libcurl: HTTP(S) posts and FTP uploads, with real waits (connect, total
// and low-speed limits) and Cancel honoured while the user interface stays alive.
// Library results become the error codes of the user's error texts
// (transfer_errors.h): refused 10061, timed out 10060, unknown host 11001, ...
//
// TLS is always verified: against the system's authorities, or the file of authorities
// the installed settings name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// What the transfer window shows and how it is cancelled. The engine calls it from
// the thread that runs the transfer, often during a transfer: an implementation keeps
// its window alive there (processing its events) and answers whether Cancel was pressed.
class TTransferView {
 public:
  virtual ~TTransferView() = default;
  virtual void SetAction(std::string_view text) = 0;  // the current step in words
  virtual void Log(std::string_view line) = 0;        // the details log; never a secret
  virtual void SetProgress(int percent) = 0;
  virtual bool CancelRequested() = 0;
  // The details log is on view: a job that ends lets the user read it first.
  virtual bool DetailsShown() { return false; }
};

// The window's calls for routines that may run without one.
inline void ShowAction(TTransferView* view, std::string_view text) {
  if (view) view->SetAction(text);
}
inline void LogStep(TTransferView* view, std::string_view line) {
  if (view) view->Log(line);
}

struct TTransferLimits {
  long ConnectSeconds = 20;
  long TotalSeconds = 300;
  // A transfer slower than this many bytes a second for LowSpeedSeconds is dropped.
  long LowSpeedBytes = 1;
  long LowSpeedSeconds = 60;
};

// Enough for the one-line replies of the web service's checks.
inline constexpr std::uint64_t kCheckReplyBytes = 16 * 1024;

struct THttpRequest {
  std::string Url;
  std::string Body;
  std::string ContentType = "application/x-www-form-urlencoded";
  std::string UserAgent;
  std::string Accept;       // empty: the library's own
  bool Http10 = false;      // HTTP/1.0 rather than the library's choice
  std::string ProxyServer;  // empty: none
  unsigned ProxyPort = 80;
  TTransferLimits Limits;
  // A reply kept in memory stops the transfer past this size (error 144).
  std::uint64_t MaxReplyBytes = 1 << 20;
};

struct TTransferResult {
  int Code = 0;  // 0 success, else an error code of TransferErrorText
  std::string Description;
  long HttpStatus = 0;
  std::string Body;
  bool Ok() const { return Code == 0; }
};

// The file of trusted authorities TLS is verified against; empty: the system's.
std::filesystem::path& TransferAuthorityFile();

// Posts the body; an HTTP error status is error 151 with the status as its description. A
// reply longer than the request's MaxReplyBytes is error 144 (see ReplyTooLongText).
TTransferResult HttpPost(const THttpRequest& request, TTransferView* view);

// The description of a reply cut off at `maxBytes`.
std::string ReplyTooLongText(std::uint64_t maxBytes);

// Fetches the address into `file` (written whole or not at all: a failed, cancelled or
// oversized fetch leaves no file). A reply larger than `maxBytes` is error 144.
TTransferResult HttpGetFile(const THttpRequest& request, const std::filesystem::path& file,
                            std::uint64_t maxBytes, TTransferView* view);

struct TFtpAccount {
  std::string Host;
  unsigned Port = 21;  // 0: 21
  std::string User;
  std::string Password;
  bool Passive = true;
  std::string RemotePath;  // empty: the login folder
  // The user chose to log on without encryption. Off, a password goes only over TLS: a
  // server that offers none is error 146 and never sees it.
  bool PlainLogin = false;
};

struct TFtpRequest {
  TFtpAccount Account;
  std::string RemoteName;
  std::filesystem::path LocalFile;
  std::string RenameTo;  // renamed to this after the upload when not empty
  // Commands sent just before the upload, in the upload's folder; a failure of any is
  // ignored (deleting a file that is not there).
  std::vector<std::string> Before;
  TTransferLimits Limits;
};

// Uploads one file in binary mode, taking TLS when the server offers it (and requiring it
// for a password, see TFtpAccount::PlainLogin). A refused
// login is error 141 with a description beginning "141: 530".
TTransferResult FtpUpload(const TFtpRequest& request, TTransferView* view);

// Form fields encoded for a post: name "=" value pairs joined by "&", each encoded so
// that a blank is "+" and "&", "=", "+", "%" and other characters change no field.
std::string FormField(std::string_view name, std::string_view value);

}  // namespace nrx
