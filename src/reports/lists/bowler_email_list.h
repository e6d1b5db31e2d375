// The league's bowlers for mass e-mail and mailing labels: who has an e-mail address
// and who a postal address, counted for the list's status table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

// Bits of TSpamListItem::Flags.
inline constexpr std::uint8_t kSpamHasEmail = 0x01;
inline constexpr std::uint8_t kSpamHasAddress = 0x04;

struct TSpamListItem {
  std::int16_t ID = 0;
  std::uint8_t MailingFlags = 0;  // the bowler's: 0x01 needs a label, 0x02 send e-mail
  std::string Name;
  std::string Email;
  std::uint8_t Flags = 0;
};

// The counters of the caller's tally; never reset by the fill.
struct TSpamCounters {
  std::int16_t WithEmail = 0;
  std::int16_t WithAddress = 0;
  std::int16_t Listed = 0;
};

// Mode 1: team captains; mode 2: captains and officers; any other mode every bowler.
inline constexpr int kSpamCaptains = 1;
inline constexpr int kSpamCaptainsAndOfficers = 2;

// Replaces `list` with the open league's bowlers of `mode` (records named "DELETED"
// left out), read one by one into the work slot of team side 1, and adds them to the
// counters.
void FillBowlerEmailList(std::vector<TSpamListItem>& list, int mode, TSpamCounters& counters);

// Before a report: the page counter and the work records the reports read bowlers and
// teams into start afresh.
void ResetReportState();
// Makes ResetReportState the print library's reset at each output it opens.
void InstallLeagueReportState();

}  // namespace nrx
