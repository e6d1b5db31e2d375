#include "planner/bowler_fields.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

constexpr std::array<const char*, kAssociationItems> kAssociationItemTexts = {
    "Not Sanctioned",
    "ABC only",
    "WIBC only",
    "ABC and WIBC",
    "YABA only",
    "YABA and ABC",
    "YABA and WIBC",
    "YABA+ABC+WIBC",
    "NABA only",
    "NABA + ABC",
    "NABA + WIBC",
    "NABA + ABC and WIBC",
    "NABA + YABA only",
    "NABA + YABA and ABC",
    "NABA + YABA and WIBC",
    "NABA + YABA+ABC+WIBC"};

std::string TwoDigits(unsigned n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u", n % 100);
  return text;
}

}  // namespace

void ForceAddressBookDateFormat() {
  std::string& format = Program().ShortDateFormat;
  const auto isM = [&](std::size_t i) {
    return format.size() > i && std::toupper(static_cast<unsigned char>(format[i])) == 'M';
  };
  format = isM(0) || isM(1) ? "mm/dd/yyyy" : "dd/mm/yyyy";
}

bool DayFirstDates() {
  const std::string& format = Program().ShortDateFormat;
  return !format.empty() && std::toupper(static_cast<unsigned char>(format[0])) == 'D';
}

std::string GradeText(std::uint8_t grade) {
  if (grade == 13) return "K";
  return IntToStrBlankZero(grade);
}

std::uint8_t ParseGradeText(std::string_view text) {
  const std::string t = TrimText(text);
  if (t == "K" || t == "k") return 13;
  return static_cast<std::uint8_t>(StrToShortInt(t));
}

TBirthdayParse ParseBirthdayText(std::string_view text, bool dayFirst) {
  std::string digits;
  for (char c : text)
    if (c != '/' && c != '-' && c != '.') digits += c;
  if (!IsNonBlank(digits)) return {};
  digits.resize(8, ' ');
  const int first = StrToShortInt(TrimText(digits.substr(0, 2)));
  const int second = StrToShortInt(TrimText(digits.substr(2, 2)));
  int year = StrToShortInt(TrimText(digits.substr(4, 4)));
  const int day = dayFirst ? first : second;
  const int month = dayFirst ? second : first;
  if (day + month + year == 0) return {TBirthdayText::None, 0};
  if (year >= 1 && year <= 99) year += 1900;
  if (!IsValidDate(static_cast<std::int16_t>(day), static_cast<std::int16_t>(month),
                   static_cast<std::int16_t>(year)))
    return {TBirthdayText::Invalid, 0};
  return {TBirthdayText::Valid,
          DateToDayNumber(year, static_cast<unsigned>(month), static_cast<unsigned>(day))};
}

std::string BirthdayText(std::int32_t dayNumber, bool dayFirst) {
  if (dayNumber <= 0) return "";
  const std::chrono::year_month_day d = DayNumberToDate(dayNumber);
  if (!d.ok()) return "";
  const auto day = static_cast<unsigned>(d.day());
  const auto month = static_cast<unsigned>(d.month());
  const int year = static_cast<int>(d.year());
  if (year < 1 || year > 9999) return "";
  char yearText[8];
  std::snprintf(yearText, sizeof yearText, "%04d", year);
  return (dayFirst ? TwoDigits(day) + "/" + TwoDigits(month)
                   : TwoDigits(month) + "/" + TwoDigits(day)) +
         "/" + yearText;
}

std::string NationalIdText(const TBowlerRec& b) {
  return RangeText({b.Get(bowler::NationalID1), b.Get(bowler::NationalID2)}, false);
}

bool SetNationalIdText(TBowlerRec& b, std::string_view text) {
  TTwoPartNumber pair;
  if (ParseRangeText(text, pair) != 0) return false;
  b.Set(bowler::NationalID1, pair.First);
  b.Set(bowler::NationalID2, pair.Second);
  return true;
}

std::string AssociationItemText(int index) {
  return index >= 0 && index < kAssociationItems
             ? kAssociationItemTexts[static_cast<std::size_t>(index)]
             : "";
}

int AssociationIndex(const TBowlerRec& b) {
  int index = 0;
  for (std::size_t k = 0; k < 4; ++k)
    if (b.Get(bowler::SanctionFlags[k]) != 0) index |= 1 << k;
  return index;
}

void SetAssociationIndex(TBowlerRec& b, int index) {
  for (std::size_t k = 0; k < 4; ++k)
    b.Set(bowler::SanctionFlags[k], static_cast<std::uint8_t>((index >> k) & 1));
}

void SetAverageText(TBowlerRec& b, At<std::int16_t> field, std::string_view text) {
  const std::int16_t value = StrToShortInt(TrimText(text));
  if (value != b.Get(field)) Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  b.Set(field, value);
}

std::string TeamStatusText(const TBowlerRec& b) {
  const char status = b.Get(bowler::Status);
  if (status == 'L') return "Loaned from team " + std::to_string(b.Get(bowler::HomeTeam));
  if (b.Get(bowler::TeamNumber) == 0) return "";
  switch (status) {
    case 'S':
      return "as a Substitute";
    case 'P':
      return "as a Permanent Substitute";
    case 'T':
      return "as a Temporary Substitute";
    default:
      return "";
  }
}

}  // namespace nrx
