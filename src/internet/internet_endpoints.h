// The maker's endpoints and built-in accounts: values of the settings the program
// installs beside itself ([Internet]), not of the code, so that tests can point them at
// a local server.
#pragma once

#include <string>

namespace nrx {

class TIniFile;

struct TInternetEndpoints {
  std::string WebServiceFtpHost;   // site 0's fixed host
  std::string AssociationFtpHost;  // site 1's fixed host
  std::string AssociationLogin;    // site 1's fixed login
  std::string AolMembersHost;      // site 2's fixed ID
  std::string WebServiceUrl;       // the web service's pages, "https://host"
};

TInternetEndpoints& InternetEndpoints();

// Reads the [Internet] section of the installed settings; a missing key is empty.
void ReadInternetEndpoints(const TIniFile& installed);

}  // namespace nrx
