// How the address book reads and writes a bowler's typed fields: the school grade,
// the birthday in the program's date order, the national association ID pair, the
// associations the bowler is sanctioned in and the averages that force a recompute.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/record_image.h"
#include "league/records/bowler_record.h"

namespace nrx {

// "mm/dd/yyyy" when the first or second character of the program's short date format
// is an "M" of either case, "dd/mm/yyyy" otherwise; the program's format becomes it.
void ForceAddressBookDateFormat();
// True when the program's short date format puts the day first.
bool DayFirstDates();

// 13 (kindergarten) shows "K", 0 nothing.
std::string GradeText(std::uint8_t grade);
// "K" or "k" is 13; anything else is read as a number.
std::uint8_t ParseGradeText(std::string_view text);

enum class TBirthdayText { Empty, None, Valid, Invalid };
struct TBirthdayParse {
  TBirthdayText Kind = TBirthdayText::Empty;
  std::int32_t DayNumber = 0;  // for Valid; 0 for None
};
// The birthday box's eight digits (separators and blanks allowed), in the program's
// date order: nothing typed is Empty, all zero None, a year 1..99 is 19xx.
TBirthdayParse ParseBirthdayText(std::string_view text, bool dayFirst);
// "01/02/1985" in the program's order; empty for no birthday or an impossible one.
std::string BirthdayText(std::int32_t dayNumber, bool dayFirst);

// The ID pair as "a-b", empty when not set.
std::string NationalIdText(const TBowlerRec& b);
// Stores a typed pair: empty gives 0 and 0. False, the record unchanged, when the text
// cannot be read.
bool SetNationalIdText(TBowlerRec& b, std::string_view text);

// The associations box: ABC 1 + WIBC 2 + YABA 4 + NABA 8.
inline constexpr int kAssociationItems = 16;
std::string AssociationItemText(int index);
int AssociationIndex(const TBowlerRec& b);
void SetAssociationIndex(TBowlerRec& b, int index);

// A typed average or game count; a changed value marks the league for a recompute.
void SetAverageText(TBowlerRec& b, At<std::int16_t> field, std::string_view text);

// The bowler's status text beside the team box ("as a Substitute", "Loaned from team 3"),
// empty when none.
std::string TeamStatusText(const TBowlerRec& b);

}  // namespace nrx
