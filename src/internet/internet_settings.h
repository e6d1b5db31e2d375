// The settings the program needs to reach the internet: the proxy, the e-mail account
// and six upload sites. Each user makes its own object, reads it, uses it and drops
// it; the settings files are the only lasting store.
//
// Proxy and e-mail settings and the global copy of each site's settings are in the
// program settings file; the league's choices and its own copy of each site's settings
// are in the league settings file. Passwords are kept in neither: each settings file
// has an owner-only credentials file beside it (see credentials_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace nrx {

// Every field starts at its reset value.
struct tSiteUpload {
  void Reset();

  std::string Host;              // 100
  std::string ID;                // 15
  std::string Login;             // 30
  std::string Password;          // 20
  std::string UploadPath;        // 100
  std::uint8_t GraphicMode = 0;  // 0 BMP, 1 JPEG, 2 GIF, 4 PNG
  std::uint8_t Scale = 100;      // percent
  std::uint8_t Pages = 1;
  bool UseWeekCode = false;
  bool UseLowerCase = false;
};

struct tOrvWeb {
  void Reset();
  // The copy a user of the settings works with: the global one when the site is set to
  // use it, else the league's. The two are never merged.
  const tSiteUpload& Chosen() const { return UseGlobal ? Global : League; }

  bool Use = false;
  bool UseGlobal = false;
  bool UseProxy = false;
  tSiteUpload League;
  tSiteUpload Global;
  std::uint8_t Revision = 1;
  bool Passive = true;
};

struct tOrvemail {
  void Reset();

  std::uint16_t SMTPProxyPort = 25;
  std::uint16_t POPProxyPort = 110;
  std::string EmailName;      // 50
  std::string EmailAddress;   // 100
  std::string SMTPServer;     // 100
  std::string POPServer;      // 100
  std::string LoginName;      // 30
  std::string LoginPassword;  // 20
  bool Authenticate = false;
  bool UseProxy = false;
  // 0 the mail library's choice, 1 "NONE", 2 "LOGIN", 3 "PLAIN", 4 "CRAM-MD5", 5 "NTLM".
  std::uint8_t AuthMethod = 0;
  // The user chose to log on without encryption: the password may travel in the clear to
  // a server that offers no TLS. Off, a password is sent only over TLS.
  bool PlainLogin = false;
};

// The sites by index.
inline constexpr int kSiteWebService = 0;
inline constexpr int kSiteAssociation = 1;
inline constexpr int kSiteAol = 2;
inline constexpr int kSiteWeb1 = 3;
inline constexpr int kSiteWeb2 = 4;
inline constexpr int kSiteSpare = 5;  // never stored, never in use

struct TOrvWEBINFO {
  // Resets everything but the passive FTP and alternate location flags.
  void Reset();

  bool ConnectViaProxy = false;
  std::string HTTPProxyAddress;  // 100
  std::uint16_t HTTPProxyPort = 80;
  std::string FTPProxyAddress;  // 100
  std::uint16_t FTPProxyPort = 21;
  bool FTPPassive = false;
  // The user's FTP sites may take the password in the clear (see tOrvemail::PlainLogin).
  bool FTPPlainLogin = false;
  tOrvemail Email;
  std::array<tOrvWeb, 6> Sites;
  bool UseWVAlternate = false;
};

// The two settings files. An empty league path means no league: its keys read as
// their defaults and nothing is written there.
struct TInternetIniPaths {
  std::filesystem::path Program;
  std::filesystem::path League;
};
// The program settings file and the open league's settings file.
TInternetIniPaths CurrentInternetIniPaths();

// Resets `info` and fills it from the settings files; the fixed values of the web
// service, the association site and AOL replace what the files hold for them. A
// password still found in a settings file moves to its credentials file. Always true.
bool ReadInternetSettings(TOrvWEBINFO& info, const TInternetIniPaths& paths);
bool ReadInternetSettings(TOrvWEBINFO& info);

// Stores `info` (the fixed values are never written). True when every file was written.
bool WriteInternetSettings(const TOrvWEBINFO& info, const TInternetIniPaths& paths);
bool WriteInternetSettings(const TOrvWEBINFO& info);

}  // namespace nrx
