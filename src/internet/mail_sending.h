// Sending mail with the user's mail settings or through the maker's relay, each step
// shown on the transfer window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "internet/internet_settings.h"
#include "internet/transfer_engine.h"

namespace nrx {

struct TMailMessage {
  std::string FromName;
  std::string FromAddress;
  std::vector<std::string> To;
  std::string Subject;
  std::string Body;
  std::vector<std::filesystem::path> Attachments;
  // Blind copies: on the envelope only, so no recipient sees another's address.
  std::vector<std::string> Bcc;
};

// The e-mail settings' choice to log on without encryption.
inline constexpr const char* kPlainLoginCaption = "Log on without encryption";

// "Success" or what went wrong; a failure to reach, trust or log on to a server is also
// shown to the user (those texts begin "Unable to "). With the user's settings and
// authentication on, the POP box is checked first (POP before SMTP). A password goes
// only over TLS unless the account was set to log on without encryption; TLS is taken
// whenever the server offers it. The view's Cancel ends the sending at any step.
// The mail is one MIME message: the program's Windows-1252 texts become UTF-8 here.
std::string SendMailMessage(const TMailMessage& mail, bool useMakerRelay,
                            const TOrvWEBINFO& settings, TTransferView* view);
// The same with the settings read afresh.
std::string SendMailMessage(const TMailMessage& mail, bool useMakerRelay, TTransferView* view);

// One mail handed straight to the SMTP server at `smtpHost` and `smtpPort` (0: 25)
// without logging on. It shows nothing, so that it may run on a worker thread, and the
// view's Cancel stops it. "Success" or what went wrong; `unreachable` tells whether the
// server could not be reached at all.
std::string SendPlainMail(const TMailMessage& mail, const std::string& smtpHost, unsigned smtpPort,
                          TTransferView* view, bool& unreachable);

// The time limits of every mail transfer (the defaults of TTransferLimits); a server
// that stays silent past them is reported as timed out.
TTransferLimits& MailLimits();

// The mail library's registration: libcurl needs none, so there is nothing to do.
void RegisterMailComponent();

}  // namespace nrx
