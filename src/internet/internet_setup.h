// The account of the league's own web site that report pages are uploaded to, with a
// firewall to log on through and a set of e-mail fields kept for the user. One record
// for the whole run: read at start and whenever the setup screen opens, changed by its
// edits, stored by its Exit.
//
// It lives in a program-wide settings file of its own (section "Internet"); the three
// passwords are kept in that file's owner-only credentials file (credentials_file.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nrx {

struct TInternetSetup {
  std::string ReplyTo;         // "Reply to", 50
  std::string SMTP;            // 255
  std::string POP3;            // 255
  std::string EmailName;       // 30
  std::string EmailPassword;   // 30, in the credentials file
  std::string URL;             // the FTP host, 255
  std::string Path;            // the remote folder, 255
  std::string UploadName;      // 50
  std::string UploadPassword;  // 30, in the credentials file
  bool UseFirewall = false;
  std::string ProxyName;      // 50
  std::string ProxyUserID;    // 50, stored only
  std::uint16_t Port = 21;    // the firewall's port
  std::string ProxyPassword;  // 50, stored only, in the credentials file
  std::uint8_t FirewallType = 0;
  bool PassiveMode = false;
  // The upload account may log on without encryption (see TFtpAccount::PlainLogin).
  bool PlainLogin = false;

  bool operator==(const TInternetSetup&) const = default;
};

// The longest each text field may be.
namespace setup_len {
inline constexpr std::size_t kReplyTo = 50, kServer = 255, kEmailName = 30, kPassword = 30,
                             kUploadName = 50, kProxy = 50;
}

// The run's record.
TInternetSetup& InternetSetup();

// "internet_setup.ini" beside the program settings file.
std::filesystem::path InternetSetupPath();

// Every value with its default where the file has none (or an unreadable number).
void ReadInternetSetup(TInternetSetup& setup, const std::filesystem::path& path);
void ReadInternetSetup();
// Every value, the passwords first into the credentials file. False when a file could
// not be written.
bool WriteInternetSetup(const TInternetSetup& setup, const std::filesystem::path& path);
bool WriteInternetSetup();

}  // namespace nrx
