#include "internet/mass_email.h"

#include <algorithm>
#include <system_error>

#include "foundation/text_numbers.h"
#include "reports/lists/list_printing.h"

namespace nrx {

std::string TMassEmailEntry::Text() const {
  std::string text = Bowler.Name;
  if (Done & kSpamEmailed) text += " Email Sent";
  if (Done & kSpamLabelled) text += " Labeled";
  return text;
}

void TMassEmailList::Fill(int mode) {
  std::vector<TSpamListItem> bowlers;
  TSpamCounters unused;
  FillBowlerEmailList(bowlers, mode, unused);
  std::stable_sort(bowlers.begin(), bowlers.end(),
                   [](const TSpamListItem& a, const TSpamListItem& b) { return a.Name < b.Name; });
  entries_.clear();
  for (TSpamListItem& b : bowlers) {
    TMassEmailEntry e;
    e.Ticked = b.MailingFlags != 0;
    e.Bowler = std::move(b);
    entries_.push_back(std::move(e));
  }
  Reselect();
  Recount();
}

void TMassEmailList::Reselect() {
  for (TMassEmailEntry& e : entries_) e.Done = 0;
  counts_ = {};
}

void TMassEmailList::TickAll() {
  for (TMassEmailEntry& e : entries_) e.Ticked = true;
  Reselect();
}

void TMassEmailList::TickNone() {
  for (TMassEmailEntry& e : entries_) e.Ticked = false;
  Reselect();
}

void TMassEmailList::TickInverse() {
  for (TMassEmailEntry& e : entries_) e.Ticked = !e.Ticked;
  Reselect();
}

void TMassEmailList::Recount() {
  counts_ = {};
  for (const TMassEmailEntry& e : entries_) {
    ++counts_.Listed;
    if (e.HasEmail()) ++counts_.WithEmail;
    if (e.HasAddress()) ++counts_.WithAddress;
    if (e.Done & kSpamEmailed) ++counts_.Emailed;
    if (e.Done & kSpamLabelled) ++counts_.Labelled;
  }
}

std::vector<std::size_t> TMassEmailList::NewRecipients() const {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const TMassEmailEntry& e = entries_[i];
    if (e.Ticked && e.HasEmail() && e.Done == 0) at.push_back(i);
  }
  return at;
}

int TMassEmailList::AlreadySent() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return e.Ticked && (e.Done & kSpamEmailed) != 0;
  }));
}

TMailMessage TMassEmailList::BuildMail(const std::string& secretaryAddress,
                                       const std::string& subject, const std::string& body,
                                       std::string_view attachments) const {
  TMailMessage mail;
  mail.FromName = "Your League Secretary";
  mail.FromAddress = secretaryAddress;
  mail.To = {secretaryAddress};
  for (const std::size_t i : NewRecipients())
    mail.Bcc.push_back(TrimText(entries_[i].Bowler.Email));
  mail.Subject = subject;
  mail.Body = body;
  mail.Attachments = AttachmentPaths(attachments);
  return mail;
}

int TMassEmailList::MarkEmailed() {
  const std::vector<std::size_t> recipients = NewRecipients();
  for (const std::size_t i : recipients) entries_[i].Done |= kSpamEmailed;
  return static_cast<int>(recipients.size());
}

int TMassEmailList::MarkLabels() {
  ClearListRows();
  TListReportState& s = ListReport();
  s.Who = 7;  // every name: the list already holds only the bowlers wanted
  s.Order = 0;
  s.DivisionFilter = 0;
  s.SectionSexes.fill(true);
  int marked = 0;
  for (TMassEmailEntry& e : entries_) {
    if (!e.Ticked || e.Done != 0 || !e.HasAddress()) continue;
    if (!AddListBowler(e.Bowler.ID)) continue;
    e.Done |= kSpamLabelled;
    ++marked;
  }
  return marked;
}

std::vector<std::filesystem::path> AttachmentPaths(std::string_view names) {
  std::vector<std::filesystem::path> files;
  std::size_t from = 0;
  while (from <= names.size()) {
    std::size_t comma = names.find(',', from);
    if (comma == std::string_view::npos) comma = names.size();
    const std::string name = TrimText(std::string(names.substr(from, comma - from)));
    if (!name.empty()) files.emplace_back(name);
    from = comma + 1;
  }
  return files;
}

}  // namespace nrx
