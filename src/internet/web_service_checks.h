// The web service's two account checks and the form posts they are built on, as the
// transfer window runs them: each step shown on the window and written to its log.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "internet/transfer_engine.h"

namespace nrx {

// "Orv Software Report Uploader[" installation number "]/" version.
std::string ReportUploaderAgent();

// Posts form data (already encoded, see FormField); the reply is left in `reply`.
// Empty on success, else the user's text of the error.
std::string PostFormData(const std::string& url, const std::string& data, unsigned proxyPort,
                         const std::string& proxyServer, TTransferView* view,
                         std::string* reply = nullptr);
// Posts a file's bytes as the body.
std::string PostFile(const std::string& url, const std::filesystem::path& filePath,
                     unsigned proxyPort, const std::string& proxyServer, TTransferView* view,
                     std::string* reply = nullptr);

// The account check. Only the code 1 grants access: Text is then the user ID; any other
// code, or a failed post, is a refusal whose reason is Text (never read as a user ID).
struct TAccessCheck {
  bool Granted = false;
  std::string Text;
};
TAccessCheck VerifyUserAccess(const std::string& userName, const std::string& password,
                              unsigned proxyPort, const std::string& proxyServer,
                              TTransferView* view);

// "1" when the league may be uploaded, else a message for the user.
std::string VerifyLeagueAccess(const std::string& userID, const std::string& leagueID,
                               unsigned proxyPort, const std::string& proxyServer,
                               TTransferView* view);

inline constexpr const char* kLeagueNotAssignedText =
    "Our records indicate that you are not the user assigned to this League. If this is "
    "incorrect, please visit Wyvale and check our FAQs regarding reassignment of League IDs.";

}  // namespace nrx
