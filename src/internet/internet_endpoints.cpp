#include "internet/internet_endpoints.h"

#include "foundation/gcc12_false_warnings.h"
#include "foundation/ini_file.h"
#include "internet/transfer_engine.h"
#include "internet/update_signature.h"

namespace nrx {

TInternetEndpoints& InternetEndpoints() {
  static TInternetEndpoints endpoints;
  return endpoints;
}

void ReadInternetEndpoints(const TIniFile& installed) {
  TInternetEndpoints& e = InternetEndpoints();
  e.WebServiceFtpHost = installed.ReadString("Internet", "Web Service FTP Host", "");
  e.KioskStagingFolder = installed.ReadString("Kiosk", "Staging Folder", "");
  e.AssociationFtpHost = installed.ReadString("Internet", "Association FTP Host", "");
  e.AssociationLogin = installed.ReadString("Internet", "Association Login", "");
  e.AolMembersHost = installed.ReadString("Internet", "AOL Members Host", "");
  e.WebServiceUrl = installed.ReadString("Internet", "Web Service URL", "");
  e.RelaySmtpHost = installed.ReadString("Internet", "Relay SMTP Host", "");
  e.RelayPopHost = installed.ReadString("Internet", "Relay POP Host", "");
  e.RelayLogin = installed.ReadString("Internet", "Relay Login", "");
  e.RelayPassword = installed.ReadString("Internet", "Relay Password", "");
  e.MainWebFtpHost = installed.ReadString("Internet", "Main Web FTP Host", "");
  e.MainWebUrl = installed.ReadString("Internet", "Main Web URL", "");
  e.FallbackLogin = installed.ReadString("Internet", "Fallback Login", "");
  e.FallbackPassword = installed.ReadString("Internet", "Fallback Password", "");
  e.UploadErrorMailbox = installed.ReadString("Internet", "Upload Error Mailbox", "");
  e.UploadsMailbox = installed.ReadString("Internet", "Uploads Mailbox", "");
  e.SupportMailbox = installed.ReadString("Internet", "Support Mailbox", "");
  e.PlainLogins = installed.ReadBool("Internet", "Plain Logins", false);
  UpdateSigningKey() = installed.ReadString("Internet", "Update Signing Key", "");
  // A relative file of authorities lies beside the installed settings.
  std::filesystem::path authorities =
      installed.ReadString("Internet", "Trusted Authorities File", "");
  if (!authorities.empty() && authorities.is_relative())
    authorities = installed.Path().parent_path() / authorities;
  TransferAuthorityFile() = authorities;
  e.WebServiceUploadLogin = installed.ReadString("Internet", "Web Service Upload Login", "");
  e.WebServiceUploadPassword = installed.ReadString("Internet", "Web Service Upload Password", "");
  e.PackagePassword = installed.ReadString("Internet", "Package Password", "");
  e.AolMailDomain = installed.ReadString("Internet", "AOL Mail Domain", "");
}

std::string HostUrl(std::string_view scheme, const std::string& host, unsigned port) {
  std::string url = std::string(scheme) + "://" + host;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (host.find(':') == std::string::npos) url += ":" + std::to_string(port);
  NRX_GCC12_STRING_COPY_END;
  return url;
}

}  // namespace nrx
