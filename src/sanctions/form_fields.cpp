#include "sanctions/form_fields.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "sanctions/sanction_form_totals.h"

namespace nrx {

namespace {

constexpr std::uint8_t kSeniorLeague = 0x04;  // rules flags at 846
constexpr std::uint8_t kAbc = 0x08;
constexpr std::uint8_t kWibc = 0x10;
constexpr std::uint8_t kYaba = 0x20;
constexpr std::uint8_t kNoRostersOnSheet = 0x01;  // rules flags at 847
constexpr std::uint8_t kTraveling = 0x20;

// The state of the printed application: the totals of its last refresh.
struct TFormTotalsState {
  TSanctionFormTotalsSet Totals{};
  std::int32_t Balance = 0;
  bool Stale = false;
};

TFormTotalsState& FormTotals() {
  static TFormTotalsState state;
  return state;
}

using TValue = std::optional<std::string>;

// Values the forms print where a section has no data of its own; no form asks for them.
TValue Sample(int field, int section) {
  switch (field) {
    case 1:
    case 14:
      return "Starlite Lanes";
    case 5:
      return "4321 Bowling Avenue";
    case 9:
      return "USA";
    case 10:
      return "1234567890";
    case 15:
      return "ABC1234";
    case 16:
      return "Wednesday";
    case 17:
      return "11:15p";
    case 18:
      return "09/17/1997";
    case 19:
      return "10/08/1997";
    case 20:
      return section == 9 ? " 4" : "4";
    case 36:
      return "5555551234";
    default:
      return std::nullopt;
  }
}

bool OneOf(int v, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// A nine-digit ZIP code written with its dash fills the nine boxes of the form.
std::string ZipWithoutDash(const std::string& zip) {
  const std::size_t dash = zip.find('-');
  if (dash == std::string::npos) return zip;
  return (zip.substr(0, dash) + zip.substr(dash + 1)).substr(0, 20);
}

std::string Cut(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

std::string YesNo(bool yes) {
  return yes ? "Y" : "N";
}

// MMDDYYYY of a day number.
std::string EightDigitDate(std::int32_t day) {
  const std::chrono::year_month_day d = DayNumberToDate(day);
  return IntTo2Digits(static_cast<std::int32_t>(static_cast<unsigned>(d.month()))) +
         IntTo2Digits(static_cast<std::int32_t>(static_cast<unsigned>(d.day()))) +
         std::to_string(static_cast<int>(d.year()));
}

std::string WeekDateDigits(int week) {
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size())) return "";
  return EightDigitDate(OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate));
}

std::string YouthLeagueLetter(const TLeagueRules& r) {
  auto on = [&](std::size_t k) { return r.Get(rules::SexClassSwitch[k]) != 0; };
  const bool men = on(0), women = on(1), boys = on(2), girls = on(3);
  if (boys && girls) return "M";
  if ((men || women) && (boys || girls)) return "A";
  if (boys || men) return "B";
  if (girls || women) return "G";
  return (r.Get(rules::LeagueFlags2) & kTraveling) != 0 ? "T" : "";
}

std::string LeagueTypeDigit(std::uint8_t flags) {
  switch (flags & (kAbc | kWibc | kYaba)) {
    case kAbc:
      return "1";
    case kAbc | kYaba:
      return "2";
    case kWibc:
      return "3";
    case kWibc | kYaba:
      return "4";
    case kAbc | kWibc:
      return "5";
    default:
      return "6";
  }
}

TValue LeagueField(int field) {
  const TLeagueRules& r = OpenLeague().Rules;
  const std::uint8_t flags = r.Get(rules::LeagueFlags1);
  const int teamSize = r.Get(rules::BowlersPerTeam);
  const int strength = r.Get(rules::PlayingStrength);
  switch (field) {
    case 1:
      return r.Get(rules::LeagueName);
    case 10:
    case 11:
      return r.Get(rules::MenSanctionNumber);
    case 12:
      return r.Get(rules::YouthSanctionNumber);
    case 16:
      return FormatDateTime("dddd", r.Get(rules::StartDate));
    case 17:
      return FormatDateTime("h:nn am/pm", r.Get(rules::BowlingTime));
    case 18:
      return WeekDateDigits(1);
    case 19:
      return WeekDateDigits(r.Get(rules::NumWeeks));
    case 20:
      return IntTo2Digits(r.Get(rules::NumWeeks) % 100);
    case 21:
      return IntTo2Digits(r.Get(rules::NumTeams) % 100);
    case 22:
      return YesNo((flags & kSeniorLeague) != 0);
    case 23:
      return LeagueTypeDigit(flags);
    case 24:
      return IntTo2Digits(strength);
    case 25:
      return IntTo2Digits(std::max(0, teamSize - strength));
    case 26:
      return std::to_string(std::min(teamSize, 5));
    case 38:
      return IntTo7DigitsSpace(FormTotals().Balance);
    case 39:
      return YesNo(r.Get(rules::SecretaryID) == r.Get(rules::TreasurerID));
    case 44:
      return YesNo(r.Get(rules::SplitParts) > 0);
    case 45:
      return YesNo((r.Get(rules::LeagueFlags2) & kNoRostersOnSheet) != 0);
    case 46: {
      auto on = [&](std::size_t k) { return r.Get(rules::SexClassSwitch[k]) != 0; };
      return std::string(on(0) || on(2) ? "M" : " ") + (on(1) || on(3) ? "F" : " ");
    }
    case 47:
      return (r.Get(rules::LeagueFlags2) & kTraveling) != 0 ? "T" : "";
    case 50:
      return YouthLeagueLetter(r);
    default:
      if (OneOf(field, {2, 3, 5, 6, 7, 8, 9, 13, 14, 15})) return "";
      return std::nullopt;
  }
}

// A place of the league record: the bowling center (section 4) or the bank (22).
TValue PlaceField(int section, int field) {
  const TLeagueRules& r = OpenLeague().Rules;
  const BytesAt block = section == 4 ? rules::CenterAddress : rules::AssocAddress;
  auto text = [&](TextAt f) { return r.Get(InAddress(block, f)); };
  switch (field) {
    case 4:
      return text(address::Street);
    case 6:
      return text(address::City);
    case 7:
      return text(address::State);
    case 8:
      return ZipWithoutDash(text(address::Zip));
    case 11:
    case 12:
    case 13:
      return "";
    default:
      break;
  }
  if (section == 4) {
    if (field == 1 || field == 14) return text(address::Name);
    if (field == 15) return r.Get(rules::LaneCertification);
    if (field == 2 || field == 3) return "";
    if (OneOf(field, {5, 9, 10, 16, 17, 18, 19, 20})) return Sample(field, section);
    return std::nullopt;
  }
  if (field == 14) return text(address::Name);
  if (field == 34) return text(address::Phones[0]);
  if (field == 35) return text(address::Phones[1]);
  if (OneOf(field, {1, 5, 9, 10, 15, 16, 17, 18, 19, 20, 36})) return Sample(field, section);
  return std::nullopt;
}

std::int16_t OfficerID(int section) {
  const TLeagueRules& r = OpenLeague().Rules;
  switch (section) {
    case 5:
      return r.Get(rules::SecretaryID);
    case 6:
      return r.Get(rules::PresidentID);
    case 7:
      return r.Get(rules::DelegateID);
    case 8:
      return r.Get(rules::CoachID);
    case 21:
      return r.Get(rules::TreasurerID);
    default:
      return r.Get(rules::YouthDirectorID);
  }
}

TValue OfficerField(int section, int field) {
  const std::int16_t id = OfficerID(section);
  TBowlerRec b;
  if (id <= 0 || read_any_bowler(id, b) != 0 || b.Get(bowler::ID) <= 0) return std::nullopt;
  const bool listed = section == 7 || section == 8 || section == 21 || section == 23;
  const std::string first = b.Get(bowler::FirstName), last = b.Get(bowler::LastName),
                    middle = b.Get(bowler::MiddleInitial);
  switch (field) {
    case 2:
      return first;
    case 3:
      return last;
    case 4:
      return b.Get(bowler::Street);
    case 6:
      return b.Get(bowler::City);
    case 7:
      return b.Get(bowler::State);
    case 8:
      return ZipWithoutDash(b.Get(bowler::Zip));
    case 11:
    case 12:
    case 13:
      return "";
    case 34:
      return b.Get(bowler::Phone);
    case 35:
      return b.Get(bowler::WorkPhone);
    case 37: {
      const int sex = b.Get(bowler::SexClass);
      return sex == 1 || sex == 3 ? "M" : sex == 2 || sex == 4 ? "F" : "";
    }
    case 51:
      return b.Get(bowler::Email);
    default:
      break;
  }
  if (field == 10 && !listed) {
    const std::int32_t a = b.Get(bowler::NationalID1), c = b.Get(bowler::NationalID2);
    return a > 0 && c > 0 ? std::to_string(a) + "-" + std::to_string(c) : "";
  }
  if (field == 48 && !listed) return middle;
  if (field == 40 && listed)
    return Cut(Cut(Cut(Cut(last + ", ", 17) + first, 32) + " ", 33) + middle, 34);
  if (field == 49 && listed)
    return Cut(Cut(Cut(Cut(first + " ", 16) + middle, 17) + " ", 18) + last, 33);
  if (OneOf(field, {1, 5, 9, 14, 15, 16, 17, 18, 19, 20, 36}) || (field == 10 && listed))
    return Sample(field, section);
  return std::nullopt;
}

// Sections 9, 10, 11: the league's local ABC, WIBC or YABA association.
TValue AssociationField(int section, int field) {
  const int a = section - 8;  // 1 ABC, 2 WIBC, 3 YABA
  const TAddressEntry office = OwnerRecord().EntryAt(3 * a);
  const TSanctionFormTotals& t = FormTotals().Totals[static_cast<std::size_t>(a)];
  using namespace sanction_form;
  auto count = [](int n) { return IntTo3Digits(n); };
  auto dollars = [](std::int32_t cents) { return FormatHundredths("#,##0.00;;#", cents); };
  switch (field) {
    case 1:
      return office.Get(address_entry::Company);
    case 7:
      return office.Get(address_entry::State);
    case 10:
    case 11:
    case 12:
      return field - 9 == a
                 ? OwnerRecord().Get(owner::AssociationNumbers[static_cast<std::size_t>(a - 1)])
                 : "";
    case 27:
      return count(t.Get(Regular));
    case 28:
      return a == 1 ? count(t.Get(Lifetime)) : "";
    case 29:
      return a == 1 ? "" : count(t.Get(Lifetime));
    case 30:
      return count(t.Get(OtherLeague) + (a == 3 ? t.Get(OtherAssoc) : 0));
    case 31:
      return count(t.Get(OtherAssoc));
    case 32:
      return count(t.Get(MemberSum));
    case 33:
      if (a == 3) return dollars(t.Get(DuesAll));
      return t.Get(DuesAll) == 0 ? "   000" : IntTo6DigitsSpace(t.Get(DuesAll));
    default:
      break;
  }
  if (a == 3 && field == 41) return dollars(t.Get(DuesNational));
  if (a == 3 && field == 42) return dollars(t.Get(DuesLocal));
  if (a == 3 && field == 43) return dollars(t.Get(DuesState));
  if (OneOf(field, {2, 3, 5, 6, 8, 9, 13, 14, 15})) return "";
  if (field >= 16 && field <= 20) return Sample(field, section);
  return std::nullopt;
}

TValue FieldValue(int section, int field) {
  switch (section) {
    case 1:
      return LeagueField(field);
    case 4:
    case 22:
      return PlaceField(section, field);
    case 5:
    case 6:
    case 7:
    case 8:
    case 21:
    case 23:
      return OfficerField(section, field);
    case 9:
    case 10:
    case 11:
      return AssociationField(section, field);
    default:
      return std::nullopt;
  }
}

}  // namespace

void SetFormTotalsStale(bool stale) {
  FormTotals().Stale = stale;
}

std::string GetFormFieldText(int section, int field) {
  TFormTotalsState& s = FormTotals();
  if (s.Stale && ((field >= 24 && field <= 33) || field == 38)) {
    s.Balance = TotalSanctionForm(s.Totals);
    s.Stale = false;
  }
  const TValue value = FieldValue(section, field);
  if (value) return UpperCaseText(*value);
  if (!Program().DebugMode) return "";
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return "[" + std::to_string(section) + " " + std::to_string(field) + "]";
  NRX_GCC12_STRING_COPY_END;
}

}  // namespace nrx
