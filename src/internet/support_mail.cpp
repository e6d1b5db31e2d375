#include "internet/support_mail.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#include "foundation/file_names.h"
#include "foundation/ini_file.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "internet/mass_email.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

constexpr const char* kBar = "[=================================================]";
constexpr const char* kPrinters = "PRINTERS-------------------------";
constexpr const char* kEnvironment = "ENVIRONMENT----------------------";
constexpr const char* kFonts = "FONTS----------------------------";
constexpr const char* kSection = "Support";

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

bool IsRequiredFont(std::string_view font) {
  const std::string upper = Upper(font);
  for (const char* prefix : {"MS", "ORV", "BOWL", "ARIAL"})
    if (upper.starts_with(prefix)) return true;
  return false;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
  return text;
}

}  // namespace

bool IsWellFormedSupportAddress(std::string_view address) {
  if (address.find_first_of(" !#") != std::string_view::npos) return false;
  const std::size_t at = address.find('@');
  if (at == std::string_view::npos) return false;
  return address.find('.', at + 2) != std::string_view::npos;
}

std::string SupportSubject(std::string_view customer) {
  return " UR=>" + std::string(customer);
}

TMailMessage SupportConfirmationMail(const std::string& address) {
  const std::string& title = Program().ApplicationTitle;
  TMailMessage mail;
  mail.FromName = "Your Orv Software Program";
  mail.FromAddress = address;
  mail.To = {address};
  mail.Subject = "Support E-Mail";
  mail.Body = "A support message was attempted to be sent to Orv Software from " + title +
              ".\r\nIf you have entered your e-mail address correctly, you should receive a "
              "comformation e-mail with an assigned tracking number.Once you receive your "
              "tracking number, please use this in the subject line of your "
              "correspondence.\r\nThank you for using " +
              title + "!\r\nOrv Software Support";
  return mail;
}

TMailMessage SupportMail(const TSupportRequest& r, bool toSupport,
                         const std::string& supportAddress) {
  TMailMessage mail;
  mail.Subject = SupportSubject(r.Customer);
  mail.FromAddress = r.Email;
  if (toSupport) {
    mail.To = {supportAddress};
    mail.FromName = r.FirstName + " " + r.LastName;
  } else {
    mail.To = {r.Email};
    mail.FromName = "Your Orv Software Program";
  }
  if (r.SendFiles) mail.Attachments = AttachmentPaths(r.Attachments);

  std::vector<std::string> body;
  const bool filesNamed = r.SendFiles && IsNonBlank(r.Attachments);
  if (!toSupport)
    body.push_back("-- Your support Message: ---------------------------------------------------");
  else if (filesNamed)
    body.push_back(
        "-- Customer's support Message (Note: File is attached): "
        "---------------------------------------------------");
  else
    body.push_back(
        "-- Customer's support Message: ---------------------------------------------------");
  body.push_back(r.FirstName + " " + r.LastName + "     Customer Number: " + r.Customer);
  body.push_back("");
  body.push_back("Email:" + r.Email);
  body.push_back("");
  body.insert(body.end(), r.Questions.begin(), r.Questions.end());
  body.push_back("");
  if (toSupport) {
    body.push_back("Customer Information from program:");
    body.push_back(kBar);
    body.push_back(ProgramVersionText());
  }
  if (r.IncludeComputer) {
    body.push_back("");
    body.push_back("Customer System Information:");
    body.push_back(kBar);
    for (const std::string& item : r.Computer) {
      if (item == kFonts) break;
      body.push_back(item);
    }
    body.push_back("FONTS[" + std::to_string(r.Fonts.size()) + "]-----------------------");
    if (toSupport) {
      body.push_back("Customer has the folling required fonts");
      for (const std::string& font : r.Fonts)
        if (IsRequiredFont(font)) body.push_back(font);
    } else {
      std::string line;
      for (std::size_t i = 0; i < r.Fonts.size(); ++i) {
        line += (line.empty() ? "" : ",") + r.Fonts[i];
        if (i % 4 == 3) {
          body.push_back(line);
          line.clear();
        }
      }
      if (!line.empty()) body.push_back(line);
    }
  }
  mail.Body = Joined(body);
  return mail;
}

TComputerFacts LocalComputerFacts() {
  TComputerFacts f;
  utsname u{};
  if (uname(&u) == 0) {
    f.Processor = u.machine;
    f.Platform = u.sysname;
    f.Build = u.release;
  }
  struct sysinfo memory {};
  if (sysinfo(&memory) == 0) {
    f.PhysicalBytes = std::uint64_t{memory.totalram} * memory.mem_unit;
    // Virtual memory: the memory and the swap space together.
    f.VirtualBytes = (std::uint64_t{memory.totalram} + memory.totalswap) * memory.mem_unit;
  }
  if (const char* lang = std::getenv("LANG")) f.Language = lang;
  if (const char* desktop = std::getenv("XDG_CURRENT_DESKTOP")) f.Desktop = desktop;
  return f;
}

std::vector<std::string> ComputerDescription(const TComputerFacts& f) {
  std::vector<std::string> lines;
  lines.push_back(f.Processor);
  lines.push_back(f.Platform + " " + f.Build);
  lines.push_back(std::to_string(f.PhysicalBytes) + " Physical");
  lines.push_back(std::to_string(f.VirtualBytes) + " Virtual");
  lines.push_back(kPrinters);
  lines.insert(lines.end(), f.Printers.begin(), f.Printers.end());
  lines.push_back(kEnvironment);
  lines.push_back("LANG=" + f.Language);
  lines.push_back("XDG_CURRENT_DESKTOP=" + f.Desktop);
  lines.push_back(kFonts);
  lines.insert(lines.end(), f.Fonts.begin(), f.Fonts.end());
  return lines;
}

std::vector<std::string> SupportQuestionnaire() {
  return {"Have you checked the public message forum for an answer?",
          "Have you checked the manual and program HELP for an answer?",
          "Have you check the Frequently Asked Questions for an answer?",
          "",
          "What is the nature of the problem?",
          "",
          "When did the problem start?",
          "",
          "Does this problem affect all bowlers or teams?",
          "",
          "If only 1 or a few, what are the bowler or team names and ID numbers? ",
          "",
          "If a calculation is wrong, how did you to the calculation that made you think the "
          "program is wrong?",
          "",
          "",
          "--- Other information regarding my problem ---------------"};
}

TSupportUser ReadSupportUser() {
  const TIniFile ini(ProgramIniPath());
  return {ini.ReadString(kSection, "First Name", ""), ini.ReadString(kSection, "Last Name", ""),
          ini.ReadString(kSection, "Cust Num", "")};
}

void WriteSupportUser(const TSupportUser& user) {
  TIniFile ini(ProgramIniPath());
  ini.WriteString(kSection, "First Name", user.FirstName);
  ini.WriteString(kSection, "Last Name", user.LastName);
  ini.WriteString(kSection, "Cust Num", user.Customer);
  ini.UpdateFile();
}

}  // namespace nrx
