#include "league/rosters/officer_texts.h"

#include "foundation/message_dialog.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {
namespace {

constexpr std::size_t kOfficerLineMax = 100;
constexpr const char* kLineBreak = "\r\n";

std::string Cut(std::string text, std::size_t max) {
  if (text.size() > max) text.resize(max);
  return text;
}

std::string OfficerName(int side, int slot) {
  return FormatBowlerName(side, slot, false, false, false, false, false);
}

// " is on " and the lane of the officer's team in the report week, or the blank to
// fill in by hand.
std::string LaneText(const TBowlerRec& officer, bool showLane) {
  const int lane = LaneOfTeamInWeek(officer.Get(bowler::TeamNumber));
  if (lane != 0 && showLane) return " is on " + std::to_string(lane);
  return " is on Lane ___";
}

void FillFromBowler(TAwardMailAddress& a, const TBowlerRec& b, const std::string& name) {
  a.Name = Cut(name, 20);
  a.Line1 = Cut(b.Get(bowler::Company), 35);
  a.Line2 = Cut(b.Get(bowler::Street), 35);
  a.City = Cut(b.Get(bowler::City), 20);
  a.State = Cut(b.Get(bowler::State), 20);
  a.Zip = Cut(b.Get(bowler::Zip), 10);
  a.Phone = Cut(b.Get(bowler::Phone), 20);
}

void FillFromEntry(TAwardMailAddress& a, const TLeagueRules& r, BytesAt entry) {
  a.Name = Cut(r.Get(InAddress(entry, address::Contact)), 20);
  a.Line1 = Cut(r.Get(InAddress(entry, address::Name)), 35);
  a.Line2 = Cut(r.Get(InAddress(entry, address::Street)), 35);
  a.City = Cut(r.Get(InAddress(entry, address::City)), 20);
  a.State = Cut(r.Get(InAddress(entry, address::State)), 20);
  a.Zip = Cut(r.Get(InAddress(entry, address::Zip)), 10);
  const TextAt phone1 = address_entry::Phones[0];
  a.Phone = Cut(r.Get(TextAt{entry.off + phone1.off, phone1.cap}), 20);
}

bool CheckMailAddress(const TAwardMailAddress& a, const std::string& whose) {
  TMailingAddress m;
  ClearMailingAddress(m);
  m.FirstName = a.Name;
  m.Company = a.Line1;
  m.Street = a.Line2;
  m.City = a.City;
  m.State = a.State;
  m.Zip = a.Zip;
  m.Phone1 = a.Phone;
  return CheckAddress(m, whose);
}

struct TOfficerMail {
  At<std::int16_t> Field;
  const char* Missing;  // shown when no bowler holds the office
  const char* Whose;    // names the officer in the completeness warning
};

bool MailToOfficer(TAwardMailAddress& a, const TOfficerMail& officer) {
  const std::int16_t id = OpenLeague().Rules.Get(officer.Field);
  if (id <= 0) {
    ShowDialog(officer.Missing, kKindWarning, kBtnOk);
    return false;
  }
  // The reader has reported a failure; its defaults are nobody's address.
  if (ReadSlotBowler(2, 13, id) != 0) return false;
  FillFromBowler(a, SlotBowler(2, 13), OfficerName(2, 13));
  return CheckMailAddress(a, officer.Whose);
}

}  // namespace

std::string SecretaryLineText(bool treasurerLine, bool showLane) {
  const TLeagueRules& r = OpenLeague().Rules;
  const std::int16_t secretary = r.Get(rules::SecretaryID);
  const std::int16_t treasurer = r.Get(rules::TreasurerID);
  std::string text;
  if (treasurerLine) {
    if (treasurer > 0 && treasurer != secretary) {
      ReadSlotBowler(2, 0, treasurer);
      text = "Treasurer: " + OfficerName(2, 0) + LaneText(SlotBowler(2, 0), showLane);
    }
  } else if (secretary > 0) {
    ReadSlotBowler(2, 0, secretary);
    const std::string title = secretary == treasurer ? "Secretary/Treasurer: " : "Secretary: ";
    text = title + OfficerName(2, 0) + LaneText(SlotBowler(2, 0), showLane) + "     ";
  }
  return Cut(text, kOfficerLineMax);
}

std::string BowlerAddressBlock(std::int16_t id) {
  if (id <= 0) return {};
  ReadSlotBowler(2, 0, id);
  const TBowlerRec& b = SlotBowler(2, 0);
  return b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName) + kLineBreak +
         b.Get(bowler::Street) + kLineBreak + b.Get(bowler::City) + ", " + b.Get(bowler::State) +
         "  " + b.Get(bowler::Zip) + kLineBreak + FormatPhoneNumber(b.Get(bowler::Phone)) +
         kLineBreak + FormatPhoneNumber(b.Get(bowler::WorkPhone));
}

TAwardMailAddress& AwardMailAddress() {
  return OpenLeague().AwardMail;
}

bool SetAwardMailAddress(int kind, std::int16_t bowlerID) {
  TAwardMailAddress& a = AwardMailAddress();
  a = TAwardMailAddress{};
  const TLeagueRules& r = OpenLeague().Rules;
  switch (kind) {
    case kMailSecretary:
      return MailToOfficer(
          a, {rules::SecretaryID,
              "You failed to indicate a League Secretary to mail the awards to. Designate the "
              "Secretary on the bowler maintenance screen.",
              " the league secretary"});
    case kMailCenter:
      FillFromEntry(a, r, rules::CenterAddress);
      return CheckMailAddress(a, "the bowling center");
    case kMailOwner:
      FillFromEntry(a, r, rules::OwnerAddress);
      return CheckMailAddress(a, " program owner's name & address.");
    case kMailPresident:
      return MailToOfficer(
          a, {rules::PresidentID,
              "You failed to indicate a League President to mail the awards to. Designate the "
              "President on the bowler maintenance screen.",
              " the league president"});
    case kMailCoach:
      return MailToOfficer(
          a, {rules::CoachID,
              "You failed to indicate a YABA Coach to mail the awards to. Designate the YABA "
              "Coach on the bowler maintenance screen.",
              " the Yaba Coach"});
    case kMailYouthDirector:
      return MailToOfficer(
          a, {rules::YouthDirectorID,
              "You failed to indicate a Youth Director to mail the awards to. Designate the "
              "Youth Director on the bowler maintenance screen.",
              " the Youth Director"});
    case kMailBowler: {
      if (bowlerID <= 0 || ReadSlotBowler(2, 13, bowlerID) != 0) return false;
      const std::string name = OfficerName(2, 13);
      FillFromBowler(a, SlotBowler(2, 13), name);
      return CheckMailAddress(a, name);
    }
    default:
      return false;
  }
}

bool CheckAwardAddresses(const TAddressEntry& e) {
  const bool complete =
      IsNonBlank(e.Get(address_entry::Company)) && IsNonBlank(e.Get(address_entry::Street)) &&
      IsNonBlank(e.Get(address_entry::City)) && IsNonBlank(e.Get(address_entry::State)) &&
      IsNonBlank(e.Get(address_entry::Zip));
  if (!complete) {
    ShowDialog(
        "Either you failed to enter your association address, the return address or you failed "
        "to indicate which address to use (if YABA).\r\nGo to bowler maintenance, Sanctioning or "
        "YABA screen to fill in the required addresses.",
        kKindWarning, kBtnOk);
  }
  return complete;
}

}  // namespace nrx
