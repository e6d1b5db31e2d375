#include "internet/transfer_errors.h"

#include <string>

namespace nrx {

namespace {

// The network errors ftp and http share; smtp reads them with ".sm" for ".w".
const char* NetworkText(int code) {
  switch (code) {
    case 10050:
      return "Can not connect to the network. It is currently down.";
    case 10051:
      return "The network is currently unreachable.";
    case 10052:
      return "The connection was dropped or reset.";
    case 10060:
      return "The connection to the server timed out.";
    case 10061:
    case 10065:
      return "Could not connect to the server.";
    case 10064:
      return "The server is currently down. Please try again later.";
    case 10068:
      return "The server is busy. Please try again later.";
    case 10069:
      return "There is a problem with the server. Please try again later.";
    default:
      return nullptr;
  }
}

constexpr const char* kDnsText = "DNS Problems. Unable to find Server. Please try again later.";
constexpr const char* kNotFoundText =
    "Unable to find or connect to server. Check your Internet connection and please try again.";

std::string Numbered(int code, std::string_view tag, std::string_view text) {
  return "Error " + std::to_string(code) + "." + std::string(tag) + " - " + std::string(text);
}

const char* FtpText(int code) {
  switch (code) {
    case 101:
      return "An error occured during connecting to the server. Please try again later.";
    case 102:
      return "Can't connect to server.";
    case 141:
      return "Unable to log into server. Please try again later.";
    case 142:
      return "An error occured while comunicating with the server.";
    case 143:
      return "Program busy performing current action.";
    case 144:
      return "There was a problem with the reports file.";
    case 145:
      return "Can't open reports file for reading.";
    case 146:
      return "The server offers no encryption, so the password was not sent. If the site has "
             "no encrypted logon, allow logging on without encryption in its settings; the "
             "password then travels unencrypted.";
    case 147:
      return "There is an interface problem.";
    case 301:
      return "User canceled transfer, connection was interrupted or you may need to activate "
             "Proxy settings.";
    case 302:
      return "Can't send reports file.";
    case 311:
    case 312:
      return "Error trying to connect to server.";
    default:
      return nullptr;
  }
}

std::string Ftp(int code, std::string_view description) {
  if (description.substr(0, 8) == "141: 530")
    return "Error 530.fi - Incorrect Login. Please check user and password settings.";
  if (const char* t = FtpText(code)) return Numbered(code, "fi", t);
  if (const char* t = NetworkText(code)) return Numbered(code, "w", t);
  if (code == 11001 || code == 11002 || code == 11004 || code == 11013)
    return Numbered(code, "w",
                    code == 11013 ? "The connection to the server was denied." : kDnsText);
  return "Unknown Transfer communication error connecting to server.";
}

std::string Http(int code) {
  switch (code) {
    case 151:
      return "Unable to log into server. Please try again later.";
    case 152:
      return "No server specified in URL";
    case 153:
      return "Specified URLScheme is invalid.";
    case 144:
      return "The server's reply was too long, so the transfer was stopped.";
    case 301:
      return "User canceled transfer or operation was interrupted.";
    case 302:
      return "Can't open AttachedFile.";
    case 11001:
      return Numbered(code, "w", kNotFoundText);
    case 11002:
    case 11004:
      return Numbered(code, "w", kDnsText);
    case 11013:
      return Numbered(code, "w", "The connection to the server was denied.");
    default:
      break;
  }
  if (const char* t = NetworkText(code)) return Numbered(code, "w", t);
  return "Unknown Login communication error connecting to server.";
}

std::string Smtp(int code) {
  switch (code) {
    case 102:
      return "The Mail Server is not valid";
    case 161:
      return "There is a problem with the Send Mail Protocal.";
    case 162:
      return "Error communicating with the mail server.";
    case 163:
      return "Mail server was not specified";
    case 164:
      return "Sender was not specified.";
    case 165:
      return "Recipient was not specified.";
    case 166:
      return "Preently busy performing current action.";
    case 301:
      return "User canceled transfer or operation was interrupted.";
    case 302:
      return "Can't open AttachedFile.";
    case 10013:
      return Numbered(code, "sm", "Access was denied to mail server. It may be currently down.");
    case 10039:
      return Numbered(code, "sm", "Destination address is required.");
    case 10040:
      return Numbered(code, "sm", "E-Mail message too long.");
    case 11001:
      return Numbered(code, "sm", kNotFoundText);
    case 11002:
    case 11003:
    case 11004:
      return Numbered(code, "sm", kDnsText);
    case 11013:
      return Numbered(code, "sm",
                      "Non-recoverable error. Exit program, reboot computer and retry.");
    default:
      break;
  }
  if (const char* t = NetworkText(code)) return Numbered(code, "sm", t);
  return "Unknown mail communication error connecting to server.";
}

}  // namespace

std::string CertificateRefusalText(std::string_view server, std::string_view libraryText) {
  const bool otherHost = libraryText.find("does not match") != std::string_view::npos ||
                         libraryText.find("matches target host") != std::string_view::npos;
  std::string text = "Unable to trust the server " + std::string(server) + ": its certificate ";
  text += otherHost ? "is made out for another host" : "is not signed by a trusted authority";
  text +=
      ", so nothing was sent. The trusted authorities are the system's, or those of the "
      "file named by \"Trusted Authorities File\" in the [Internet] section of the "
      "program's installed settings (nrx2004-defaults.ini).";
  return text;
}

std::string TransferErrorText(std::string_view kind, int code, std::string_view description) {
  if (code == 11013 && description.starts_with("Unable to trust the server "))
    return std::string(description);
  if (kind == "ftp") return Ftp(code, description);
  if (kind == "http") return Http(code);
  if (kind == "smtp") return Smtp(code);
  return {};
}

}  // namespace nrx
