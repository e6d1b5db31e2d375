#include "internet/internet_setup.h"

#include <string_view>

#include "foundation/ini_file.h"
#include "internet/credentials_file.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

constexpr std::string_view kSection = "Internet";

std::string Cut(std::string text, std::size_t cap) {
  if (text.size() > cap) text.resize(cap);
  return text;
}

}  // namespace

TInternetSetup& InternetSetup() {
  static TInternetSetup setup;
  return setup;
}

std::filesystem::path InternetSetupPath() {
  return ProgramIniPath().parent_path() / "internet_setup.ini";
}

void ReadInternetSetup(TInternetSetup& s, const std::filesystem::path& path) {
  using namespace setup_len;
  const TIniFile ini(path);
  const TIniFile creds(CredentialsPathFor(path));
  const auto text = [&ini](std::string_view key, std::size_t cap) {
    return Cut(ini.ReadString(kSection, key, ""), cap);
  };
  const auto secret = [&creds](std::string_view key, std::size_t cap) {
    return Cut(creds.ReadString(kSection, key, ""), cap);
  };
  s.ReplyTo = text("Reply to", kReplyTo);
  s.SMTP = text("SMTP", kServer);
  s.POP3 = text("POP3", kServer);
  s.EmailName = text("Email name", kEmailName);
  s.EmailPassword = secret("Email Password", kPassword);
  s.URL = text("URL", kServer);
  s.Path = text("Path", kServer);
  s.UploadName = text("Upload name", kUploadName);
  s.UploadPassword = secret("Upload password", kPassword);
  s.UseFirewall = ini.ReadBool(kSection, "Use Firewall", false);
  s.ProxyName = text("Proxy name", kProxy);
  s.ProxyUserID = text("Proxy User ID", kProxy);
  const int port = ini.ReadInteger(kSection, "Port", 21);
  s.Port = port >= 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : 21;
  s.ProxyPassword = secret("Proxy password", kProxy);
  const int type = ini.ReadInteger(kSection, "Firewall Type", 0);
  s.FirewallType = type >= 0 && type <= 255 ? static_cast<std::uint8_t>(type) : 0;
  s.PassiveMode = ini.ReadBool(kSection, "Passive Mode", false);
  s.PlainLogin = ini.ReadBool(kSection, "Plain Login", false);
}

void ReadInternetSetup() {
  ReadInternetSetup(InternetSetup(), InternetSetupPath());
}

bool WriteInternetSetup(const TInternetSetup& s, const std::filesystem::path& path) {
  // The passwords first, into a file no one else may read.
  const std::filesystem::path credsPath = CredentialsPathFor(path);
  if (PrepareCredentialsFile(credsPath) != 0) return false;
  TIniFile creds(credsPath);
  creds.WriteString(kSection, "Email Password", s.EmailPassword);
  creds.WriteString(kSection, "Upload password", s.UploadPassword);
  creds.WriteString(kSection, "Proxy password", s.ProxyPassword);
  if (creds.UpdateFile() != 0) return false;

  TIniFile ini(path);
  ini.WriteString(kSection, "Reply to", s.ReplyTo);
  ini.WriteString(kSection, "SMTP", s.SMTP);
  ini.WriteString(kSection, "POP3", s.POP3);
  ini.WriteString(kSection, "Email name", s.EmailName);
  ini.WriteString(kSection, "URL", s.URL);
  ini.WriteString(kSection, "Path", s.Path);
  ini.WriteString(kSection, "Upload name", s.UploadName);
  ini.WriteBool(kSection, "Use Firewall", s.UseFirewall);
  ini.WriteString(kSection, "Proxy name", s.ProxyName);
  ini.WriteString(kSection, "Proxy User ID", s.ProxyUserID);
  ini.WriteInteger(kSection, "Port", s.Port);
  ini.WriteInteger(kSection, "Firewall Type", s.FirewallType);
  ini.WriteBool(kSection, "Passive Mode", s.PassiveMode);
  ini.WriteBool(kSection, "Plain Login", s.PlainLogin);
  return ini.UpdateFile() == 0;
}

bool WriteInternetSetup() {
  return WriteInternetSetup(InternetSetup(), InternetSetupPath());
}

}  // namespace nrx
