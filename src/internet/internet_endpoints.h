// The maker's endpoints and built-in accounts: values of the settings the program
// installs beside itself ([Internet]), not of the code, so that tests can point them at
// a local server.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

class TIniFile;

struct TInternetEndpoints {
  std::string WebServiceFtpHost;   // site 0's fixed host
  std::string AssociationFtpHost;  // site 1's fixed host
  std::string AssociationLogin;    // site 1's fixed login
  std::string AolMembersHost;      // site 2's fixed ID
  std::string WebServiceUrl;       // the web service's pages, "https://host"
  // The maker's mail relay and POP host, and the relay's account.
  std::string RelaySmtpHost;
  std::string RelayPopHost;
  std::string RelayLogin;
  std::string RelayPassword;
  // The maker's main web host: its FTP host (with the fallback upload account) and its
  // pages; the mailboxes of upload errors and of uploaded files.
  std::string MainWebFtpHost;
  std::string MainWebUrl;
  std::string FallbackLogin;
  std::string FallbackPassword;
  std::string UploadErrorMailbox;
  std::string UploadsMailbox;
  // The folder the kiosk archives are made in ([Kiosk] "Staging Folder"); a relative one
  // lies under the program folder.
  std::string KioskStagingFolder;
  // The web service's upload account, the password of its league packages and the
  // mail domain that completes the AOL members' password.
  std::string WebServiceUploadLogin;
  std::string WebServiceUploadPassword;
  std::string PackagePassword;
  std::string AolMailDomain;
  // Where the support form's questions go.
  std::string SupportMailbox;
  // The maker's servers take their built-in logins without encryption ([Internet]
  // "Plain Logins"); off, those passwords are sent only over TLS.
  bool PlainLogins = false;
};

// "scheme://host:port"; a host that carries its own port (host:port) keeps it.
std::string HostUrl(std::string_view scheme, const std::string& host, unsigned port);

TInternetEndpoints& InternetEndpoints();

// Reads the [Internet] section of the installed settings; a missing key is empty. It
// also sets the file of trusted authorities (TransferAuthorityFile, empty: the system's)
// and the key updates are verified with (UpdateSigningKey).
void ReadInternetEndpoints(const TIniFile& installed);

}  // namespace nrx
