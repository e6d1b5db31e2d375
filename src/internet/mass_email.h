// The mass e-mail list: the league's bowlers with their ticks and what was done for
// each since the list was filled (e-mailed, labelled), the screen's status counts, the
// one mail to the new recipients and the label rows for the labelled ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "internet/mail_sending.h"
#include "reports/lists/bowler_email_list.h"

namespace nrx {

// Done marks of an entry.
inline constexpr std::uint8_t kSpamEmailed = 1;
inline constexpr std::uint8_t kSpamLabelled = 4;

struct TMassEmailEntry {
  TSpamListItem Bowler;
  bool Ticked = false;
  std::uint8_t Done = 0;

  bool HasEmail() const { return (Bowler.Flags & kSpamHasEmail) != 0; }
  bool HasAddress() const { return (Bowler.Flags & kSpamHasAddress) != 0; }
  // The name, followed by " Email Sent" and " Labeled" for what was done.
  std::string Text() const;
};

struct TMassEmailCounts {
  int WithEmail = 0;
  int Emailed = 0;
  int WithAddress = 0;
  int Labelled = 0;
  int Listed = 0;
  int EmailRemaining() const { return WithEmail - Emailed; }
  int LabelsRemaining() const { return WithAddress - Labelled; }
  int SentTotal() const { return Emailed + Labelled; }
  int RemainingTotal() const { return Listed - SentTotal(); }
};

class TMassEmailList {
 public:
  // The open league's bowlers of the "Send To" mode (kSpamCaptains, ...), sorted by
  // name, each ticked when the bowler asks for labels or e-mail; marks cleared.
  void Fill(int mode);
  // Clears every done mark and every count.
  void Reselect();
  void TickAll();
  void TickNone();
  void TickInverse();
  // The counts from the entries as they stand.
  void Recount();

  std::vector<TMassEmailEntry>& Entries() { return entries_; }
  const std::vector<TMassEmailEntry>& Entries() const { return entries_; }
  const TMassEmailCounts& Counts() const { return counts_; }

  // Ticked, with an e-mail address and nothing done yet.
  std::vector<std::size_t> NewRecipients() const;
  // Ticked entries already e-mailed.
  int AlreadySent() const;
  // One mail from the secretary to the secretary, every new recipient blind-copied;
  // the attachments (comma separated, in the file system's encoding).
  TMailMessage BuildMail(const std::string& secretaryAddress, const std::string& subject,
                         const std::string& body, std::string_view attachments) const;
  // The new recipients marked e-mailed (once the mail went out); how many.
  int MarkEmailed();
  // The label rows of the list report cleared and filled with the ticked entries with a
  // street address and nothing done yet, which are marked labelled; how many.
  int MarkLabels();

 private:
  std::vector<TMassEmailEntry> entries_;
  TMassEmailCounts counts_;
};

// The names of a comma-separated list (in the file system's encoding), in order. Each is
// kept, so that the sending names a missing one rather than dropping it.
std::vector<std::filesystem::path> AttachmentPaths(std::string_view names);

}  // namespace nrx
