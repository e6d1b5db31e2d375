#include "internet/internet_settings.h"

#include <optional>
#include <string_view>

#include "foundation/ini_file.h"
#include "internet/credentials_file.h"
#include "internet/internet_endpoints.h"
#include "league/lifecycle/open_league.h"
#include "settings/program_settings.h"

namespace nrx {

namespace fs = std::filesystem;

void tSiteUpload::Reset() {
  *this = tSiteUpload();
}

void tOrvWeb::Reset() {
  *this = tOrvWeb();
}

void tOrvemail::Reset() {
  *this = tOrvemail();
}

void TOrvWEBINFO::Reset() {
  ConnectViaProxy = false;
  HTTPProxyAddress.clear();
  HTTPProxyPort = 80;
  FTPProxyAddress.clear();
  FTPProxyPort = 21;
  FTPPlainLogin = false;
  Email.Reset();
  for (tOrvWeb& site : Sites) site.Reset();
}

TInternetIniPaths CurrentInternetIniPaths() {
  return {ProgramIniPath(), OpenLeague().Files.SettingsFile};
}

namespace {

constexpr const char* kSections[5] = {"Wyvale", "Bowlcom", "AOL", "Web1", "Web2"};
constexpr const char* kUseKeys[5] = {"Use_WV", "Use_BC", "Use_AOL", "Use_Web1", "Use_Web2"};

// Which keys of a site copy a site stores.
enum CopyField : unsigned {
  kHost = 1,
  kID = 2,
  kLogin = 4,
  kPassword = 8,
  kPath = 16,
  kMode = 32,
  kScale = 64,
  kPages = 128,
  kWeekCode = 256,
  kLower = 512,
  kAll = 1023,
};
constexpr unsigned kCopyFields[5] = {
    kID | kLogin | kPassword | kPages,
    kID | kPassword | kPages,
    kHost | kPath | kMode | kScale | kPages | kWeekCode | kLower,
    kAll,
    kAll,
};

std::string Cut(std::string text, std::size_t cap) {
  if (text.size() > cap) text.resize(cap);
  return text;
}

// A number the file holds outside the field's range reads as the default.
template <class T>
T ReadNumber(const TIniFile& ini, std::string_view section, std::string_view key, T def) {
  const int v = ini.ReadInteger(section, key, def);
  if (v < 0 || v > static_cast<int>(static_cast<T>(~T{0}))) return def;
  return static_cast<T>(v);
}

// A settings file with its credentials file. Passwords are read from the credentials;
// one still in the settings file is taken from there and moved.
class TStore {
 public:
  explicit TStore(const fs::path& path) : ini_(path), creds_(CredentialsPathFor(path)) {}

  TIniFile& Ini() { return ini_; }

  std::string ReadPassword(std::string_view section, std::string_view key) {
    if (ini_.ValueExists(section, key)) {
      std::string value = ini_.ReadString(section, key, "");
      creds_.WriteString(section, key, value);
      ini_.DeleteKey(section, key);
      moved_ = true;
      return value;
    }
    return creds_.ReadString(section, key, "");
  }
  void WritePassword(std::string_view section, std::string_view key, std::string_view value) {
    creds_.WriteString(section, key, value);
    ini_.DeleteKey(section, key);
    credsChanged_ = true;
  }

  // The credentials first, so that a password never leaves the settings file before it
  // is safe in its own.
  bool Save() {
    if ((moved_ || credsChanged_) &&
        (PrepareCredentialsFile(creds_.Path()) != 0 || creds_.UpdateFile() != 0))
      return false;
    return ini_.UpdateFile() == 0;
  }
  bool SaveMoved() { return !moved_ || Save(); }

 private:
  TIniFile ini_;
  TIniFile creds_;
  bool moved_ = false;
  bool credsChanged_ = false;
};

void ReadCopy(TStore& store, std::string_view section, unsigned fields, tSiteUpload& c) {
  const TIniFile& ini = store.Ini();
  if (fields & kHost) c.Host = Cut(ini.ReadString(section, "Host", ""), 100);
  if (fields & kID) c.ID = Cut(ini.ReadString(section, "ID", ""), 15);
  if (fields & kLogin) c.Login = Cut(ini.ReadString(section, "Login", ""), 30);
  if (fields & kPassword) c.Password = Cut(store.ReadPassword(section, "Password"), 20);
  if (fields & kPath) c.UploadPath = Cut(ini.ReadString(section, "Upload_Path", ""), 100);
  if (fields & kMode) c.GraphicMode = ReadNumber<std::uint8_t>(ini, section, "Graphic_Mode", 4);
  if (fields & kScale) c.Scale = ReadNumber<std::uint8_t>(ini, section, "Scale", 100);
  if (fields & kPages) c.Pages = ReadNumber<std::uint8_t>(ini, section, "Pages", 2);
  if (fields & kWeekCode) c.UseWeekCode = ini.ReadBool(section, "Use_Week_Code", false);
  if (fields & kLower) c.UseLowerCase = ini.ReadBool(section, "Use_LowerCase", false);
}

void WriteCopy(TStore& store, std::string_view section, unsigned fields, const tSiteUpload& c) {
  TIniFile& ini = store.Ini();
  if (fields & kHost) ini.WriteString(section, "Host", c.Host);
  if (fields & kID) ini.WriteString(section, "ID", c.ID);
  if (fields & kLogin) ini.WriteString(section, "Login", c.Login);
  if (fields & kPassword) store.WritePassword(section, "Password", c.Password);
  if (fields & kPath) ini.WriteString(section, "Upload_Path", c.UploadPath);
  if (fields & kMode) ini.WriteInteger(section, "Graphic_Mode", c.GraphicMode);
  if (fields & kScale) ini.WriteInteger(section, "Scale", c.Scale);
  if (fields & kPages) ini.WriteInteger(section, "Pages", c.Pages);
  if (fields & kWeekCode) ini.WriteBool(section, "Use_Week_Code", c.UseWeekCode);
  if (fields & kLower) ini.WriteBool(section, "Use_LowerCase", c.UseLowerCase);
}

void ApplyFixedValues(int site, tSiteUpload& c) {
  const TInternetEndpoints& e = InternetEndpoints();
  switch (site) {
    case kSiteWebService:
      c.Host = Cut(e.WebServiceFtpHost, 100);
      c.UploadPath.clear();
      c.GraphicMode = 4;
      c.Scale = 85;
      c.UseWeekCode = false;
      c.UseLowerCase = true;
      break;
    case kSiteAssociation:
      c.Host = Cut(e.AssociationFtpHost, 100);
      c.Login = Cut(e.AssociationLogin, 30);
      c.UploadPath.clear();
      c.GraphicMode = 4;
      c.Scale = 80;
      c.UseWeekCode = false;
      c.UseLowerCase = true;
      break;
    case kSiteAol:
      c.ID = Cut(e.AolMembersHost, 15);
      c.Login = "anonymous";
      c.Password.clear();
      break;
    default:
      break;
  }
}

}  // namespace

bool ReadInternetSettings(TOrvWEBINFO& info, const TInternetIniPaths& paths) {
  info.Reset();
  TStore program(paths.Program);
  // With no league, an empty settings file: every league key reads as its default.
  std::optional<TStore> league;
  if (!paths.League.empty()) league.emplace(paths.League);
  TStore none{fs::path{}};
  TStore& lg = league ? *league : none;
  const TIniFile& p = program.Ini();
  const TIniFile& l = lg.Ini();

  info.ConnectViaProxy = p.ReadBool("Firewall", "Connect_via_Proxy", false);
  info.HTTPProxyAddress = Cut(p.ReadString("Firewall", "HTTP_ProxyAddress", ""), 100);
  info.HTTPProxyPort = ReadNumber<std::uint16_t>(p, "Firewall", "HTTP_ProxyPort", 80);
  info.FTPProxyAddress = Cut(p.ReadString("Firewall", "FTP_ProxyAddress", ""), 100);
  info.FTPProxyPort = ReadNumber<std::uint16_t>(p, "Firewall", "FTP_ProxyPort", 21);
  info.FTPPassive = p.ReadBool("Firewall", "FTP_Passive", false);
  info.FTPPlainLogin = p.ReadBool("Firewall", "FTP_Plain_Login", false);

  tOrvemail& m = info.Email;
  m.SMTPProxyPort = ReadNumber<std::uint16_t>(p, "Firewall", "SMTP_ProxyPort", 25);
  m.POPProxyPort = ReadNumber<std::uint16_t>(p, "Firewall", "POP_ProxyPort", 110);
  m.EmailName = Cut(p.ReadString("EMail", "Email_Name", ""), 50);
  m.EmailAddress = Cut(p.ReadString("EMail", "Email_Address", ""), 100);
  m.SMTPServer = Cut(p.ReadString("EMail", "SMTP_Server", ""), 100);
  m.POPServer = Cut(p.ReadString("EMail", "POP_Server", ""), 100);
  m.LoginName = Cut(p.ReadString("EMail", "Email_Login_Name", ""), 30);
  m.LoginPassword = Cut(program.ReadPassword("EMail", "Email_Login_Password"), 20);
  m.Authenticate = p.ReadBool("EMail", "Email_Authenticate", true);
  m.UseProxy = p.ReadBool("EMail", "Email_Use_Proxy", false);
  m.AuthMethod = ReadNumber<std::uint8_t>(p, "EMail", "Email_Auth_Method", 0);
  m.PlainLogin = p.ReadBool("EMail", "Email_Plain_Login", false);

  for (int s = 0; s < 5; ++s) {
    tOrvWeb& site = info.Sites[static_cast<std::size_t>(s)];
    const char* section = kSections[s];
    site.Use = l.ReadBool(section, kUseKeys[s], false);
    site.UseGlobal = l.ReadBool(section, "Use_Global", false);
    site.UseProxy = l.ReadBool(section, "Use_Proxy", false);
    if (s == kSiteWebService) info.UseWVAlternate = l.ReadBool(section, "Use_WV_IP", false);
    if (s != kSiteAssociation) site.Revision = ReadNumber<std::uint8_t>(l, section, "Revision", 1);
    if (s >= kSiteAol) site.Passive = l.ReadBool(section, "Passive", true);
    ReadCopy(program, section, kCopyFields[s], site.Global);
    ReadCopy(lg, section, kCopyFields[s], site.League);
    ApplyFixedValues(s, site.Global);
    ApplyFixedValues(s, site.League);
  }
  info.Sites[kSiteSpare].Use = false;

  // A password moved out of a settings file is saved at once; nothing else is written.
  program.SaveMoved();
  if (league) league->SaveMoved();
  return true;
}

bool ReadInternetSettings(TOrvWEBINFO& info) {
  return ReadInternetSettings(info, CurrentInternetIniPaths());
}

bool WriteInternetSettings(const TOrvWEBINFO& info, const TInternetIniPaths& paths) {
  TStore program(paths.Program);
  std::optional<TStore> league;
  if (!paths.League.empty()) league.emplace(paths.League);
  TIniFile& p = program.Ini();

  p.WriteBool("Firewall", "Connect_via_Proxy", info.ConnectViaProxy);
  p.WriteString("Firewall", "HTTP_ProxyAddress", info.HTTPProxyAddress);
  p.WriteInteger("Firewall", "HTTP_ProxyPort", info.HTTPProxyPort);
  p.WriteString("Firewall", "FTP_ProxyAddress", info.FTPProxyAddress);
  p.WriteInteger("Firewall", "FTP_ProxyPort", info.FTPProxyPort);
  p.WriteBool("Firewall", "FTP_Passive", info.FTPPassive);
  p.WriteBool("Firewall", "FTP_Plain_Login", info.FTPPlainLogin);
  const tOrvemail& m = info.Email;
  p.WriteInteger("Firewall", "SMTP_ProxyPort", m.SMTPProxyPort);
  p.WriteInteger("Firewall", "POP_ProxyPort", m.POPProxyPort);
  p.WriteString("EMail", "Email_Name", m.EmailName);
  p.WriteString("EMail", "Email_Address", m.EmailAddress);
  p.WriteString("EMail", "SMTP_Server", m.SMTPServer);
  p.WriteString("EMail", "POP_Server", m.POPServer);
  p.WriteString("EMail", "Email_Login_Name", m.LoginName);
  program.WritePassword("EMail", "Email_Login_Password", m.LoginPassword);
  p.WriteBool("EMail", "Email_Authenticate", m.Authenticate);
  p.WriteBool("EMail", "Email_Use_Proxy", m.UseProxy);
  p.WriteInteger("EMail", "Email_Auth_Method", m.AuthMethod);
  p.WriteBool("EMail", "Email_Plain_Login", m.PlainLogin);

  for (int s = 0; s < 5; ++s) {
    const tOrvWeb& site = info.Sites[static_cast<std::size_t>(s)];
    const char* section = kSections[s];
    WriteCopy(program, section, kCopyFields[s], site.Global);
    if (!league) continue;
    TIniFile& l = league->Ini();
    l.WriteBool(section, kUseKeys[s], site.Use);
    l.WriteBool(section, "Use_Global", site.UseGlobal);
    l.WriteBool(section, "Use_Proxy", site.UseProxy);
    if (s == kSiteWebService) l.WriteBool(section, "Use_WV_IP", info.UseWVAlternate);
    if (s != kSiteAssociation) l.WriteInteger(section, "Revision", site.Revision);
    if (s >= kSiteAol) l.WriteBool(section, "Passive", site.Passive);
    WriteCopy(*league, section, kCopyFields[s], site.League);
  }

  bool ok = program.Save();
  if (league && !league->Save()) ok = false;
  return ok;
}

bool WriteInternetSettings(const TOrvWEBINFO& info) {
  return WriteInternetSettings(info, CurrentInternetIniPaths());
}

}  // namespace nrx
