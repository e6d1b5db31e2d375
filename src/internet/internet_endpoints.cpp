#include "internet/internet_endpoints.h"

#include "foundation/ini_file.h"

namespace nrx {

TInternetEndpoints& InternetEndpoints() {
  static TInternetEndpoints endpoints;
  return endpoints;
}

void ReadInternetEndpoints(const TIniFile& installed) {
  TInternetEndpoints& e = InternetEndpoints();
  e.WebServiceFtpHost = installed.ReadString("Internet", "Web Service FTP Host", "");
  e.AssociationFtpHost = installed.ReadString("Internet", "Association FTP Host", "");
  e.AssociationLogin = installed.ReadString("Internet", "Association Login", "");
  e.AolMembersHost = installed.ReadString("Internet", "AOL Members Host", "");
  e.WebServiceUrl = installed.ReadString("Internet", "Web Service URL", "");
}

}  // namespace nrx
