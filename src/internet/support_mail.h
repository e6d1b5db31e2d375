// The technical support form's mails: the address check, the confirmation notice to the
// user, the question to support and the user's copy, the description of the computer,
// and the user's names kept between runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internet/mail_sending.h"

namespace nrx {

// "@", a "." from the second character after it on, and no blank, "!" or "#".
bool IsWellFormedSupportAddress(std::string_view address);

// What the user filled in on the form.
struct TSupportRequest {
  std::string FirstName;
  std::string LastName;
  std::string Customer;
  std::string Email;
  std::vector<std::string> Questions;  // the questionnaire, line by line
  std::string Attachments;             // comma separated, in the file system's encoding
  bool SendFiles = false;
  bool IncludeComputer = true;
  std::vector<std::string> Computer;  // ComputerDescription's lines
  std::vector<std::string> Fonts;
};

// " UR=>" + the customer number.
std::string SupportSubject(std::string_view customer);
// The notice to the user's own address that a support message is on its way.
TMailMessage SupportConfirmationMail(const std::string& address);
// The question to `supportAddress` (toSupport) or the user's copy.
TMailMessage SupportMail(const TSupportRequest& request, bool toSupport,
                         const std::string& supportAddress);

// What the description says of the computer. Of the environment only the language and
// the desktop are told: other variables may hold what is nobody else's business.
struct TComputerFacts {
  std::string Processor;
  std::string Platform;
  std::string Build;
  std::uint64_t PhysicalBytes = 0;
  std::uint64_t VirtualBytes = 0;
  std::vector<std::string> Printers;
  std::string Language;  // LANG
  std::string Desktop;   // XDG_CURRENT_DESKTOP
  std::vector<std::string> Fonts;
};
// The facts a logic library can find itself: processor, system, memory, language and
// desktop (printers and fonts are the screens' to add).
TComputerFacts LocalComputerFacts();
// One item a line, the fonts last after "FONTS----------------------------".
std::vector<std::string> ComputerDescription(const TComputerFacts& facts);

// The questionnaire the form starts with.
std::vector<std::string> SupportQuestionnaire();

// The user's names and customer number (program settings, section "Support").
struct TSupportUser {
  std::string FirstName;
  std::string LastName;
  std::string Customer;
};
TSupportUser ReadSupportUser();
void WriteSupportUser(const TSupportUser& user);

}  // namespace nrx
