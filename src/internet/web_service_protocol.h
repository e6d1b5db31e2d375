// The three steps that send the league package to the web service: the account check
// and the league check (form posts whose reply is one line of comma-separated fields),
// and the FTP upload of the package under a temporary name renamed when complete.
// Each step is a plain call that blocks; the uploader window runs it on a worker thread
// and cancels it through the view.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "internet/transfer_engine.h"

namespace nrx {

// The reply of the last step, overwritten by each.
struct tWVResponse {
  std::string Reply;        // the whole reply of the last check
  std::int32_t Number = 0;  // the user ID of the account check; 0 until one arrives
  bool Failed = true;       // set at the start of every step, cleared only on success
  std::int16_t Code = 0;    // the reply's first field, or one of the codes below
  std::string Message;      // the reply after its first field, or the error text
};

// The service refused the account or the league: the message is its reason.
inline constexpr std::int16_t kWVRefused = 10001;
// A check failed other than at the socket level: the status text, "POINT-" and the
// step reached.
inline constexpr std::int16_t kWVCheckFailed = 20001;
// A check could not reach the service.
inline constexpr std::int16_t kWVCheckUnreachable = 21001;
inline constexpr std::int16_t kWVUploadFailed = 20201;
inline constexpr std::int16_t kWVUploadUnreachable = 21201;
// The mail step: the mail went wrong, or its server could not be reached.
inline constexpr std::int16_t kWVMailFailed = 20301;
inline constexpr std::int16_t kWVMailUnreachable = 21301;

// "Error # " code " | " message.
std::string WVErrorLine(const tWVResponse& reply);

// Takes the first field off `text`: a field in double quotes ends at the next quote
// (which goes with the character after it), any other at the first comma (without one
// the field is all of the text). The field is trimmed of blanks, the rest is not.
std::string SplitFirstField(std::string& text);

struct TWVConnection {
  std::string ServiceUrl;  // "http://host" of the check pages
  std::string UserAgent;
  bool UseProxy = false;
  std::string ProxyAddress;
  std::uint16_t ProxyPort = 80;
};

// The code 1 accepts and the user ID arrives as Number; -1 is a refusal (kWVRefused) with
// the service's reason; any other code accepts and leaves Number as it was.
void RunAccountCheck(const TWVConnection& connection, const std::string& login,
                     const std::string& password, tWVResponse& reply, TTransferView* view);
// Granted with the code 1; any other code is a refusal (kWVRefused). Number is left.
void RunLeagueCheck(const TWVConnection& connection, const std::string& userID,
                    const std::string& leagueID, tWVResponse& reply, TTransferView* view);

struct TWVUpload {
  TFtpAccount Account;
  std::filesystem::path LocalFile;  // its file name is the final name on the server
  std::string RemoteTempPath;       // only its file name is used
};
// Deletes the temporary and the final name on the server (neither need be there),
// stores the file under the temporary name and renames it to the final name. The local
// file is found whatever the case of its name.
void RunLeagueUpload(const TWVUpload& upload, tWVResponse& reply, TTransferView* view);

struct TWVMail {
  std::string FromAddress;
  std::string ToAddress;
  std::string Subject;
  std::string Body;
  std::string SmtpHost;  // "host" or "host:port" (25 when none is given)
};
// Sends one plain mail from the sender to the one recipient through the SMTP host,
// without logging on. Failed is cleared only when the server took it; else the code
// says whether it could be reached and the message what went wrong.
void RunMailSend(const TWVMail& mail, tWVResponse& reply, TTransferView* view);

// An FTP host setting, "host" or "host:port": the host, and the port when one is given
// (else `port` is left).
std::string SplitFtpHost(const std::string& setting, unsigned& port);

// The file of that name in its folder, compared without regard to case; the path as
// given when none matches.
std::filesystem::path FindFileAnyCase(const std::filesystem::path& path);

}  // namespace nrx
