// What the league rules editor offers: every rule the computation reads, with the
// range the editor allows, and the checks made when the user saves, which repair a
// value where the league file has a repair for it and refuse the others.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "league/records/rules_record.h"

namespace nrx {

// The pages of the editor, in their order.
enum RulePage : int {
  kRulePageLeague,
  kRulePageTeams,
  kRulePageGames,
  kRulePageHandicap,
  kRulePageAverages,
  kRulePagePoints,
  kRulePageAbsentees,
  kRulePageSplit,
  kRulePageCount,
};
const char* RulePageTitle(int page);

// A whole number of the rules record, or the entries First..Last of a table of them.
// A class table holds one entry per sex class: the editor shows classes 1 to 4, and
// the unknown class 0 follows class 1.
struct TRuleNumber {
  const char* Name;  // the field's name; the control is "spn" + Name (+ the index)
  std::size_t Offset;
  std::uint8_t Width;  // 1, 2
  bool Signed;
  int Min, Max;
  int Page;
  const char* Caption;
  const char* Hint;
  int First = 0, Last = 0;  // both 0: a single number
  bool ClassTable = false;
};
std::span<const TRuleNumber> RuleNumbers();
const TRuleNumber* FindRuleNumber(std::string_view name);
// `index` is the table entry, ignored for a single number.
int GetRuleNumber(const TLeagueRules& r, const TRuleNumber& n, int index = 0);
// Stores the value clamped to the number's range; class 1 of a class table also goes
// to class 0.
void SetRuleNumber(TLeagueRules& r, const TRuleNumber& n, int value, int index = 0);

// A yes/no rule: a bit of a flag byte, or a whole byte holding `OnValue` for yes.
struct TRuleSwitch {
  const char* Name;  // the control is "ck" + Name
  std::size_t Offset;
  std::uint8_t Mask;  // 0: the whole byte
  std::uint8_t OnValue;
  int Page;
  const char* Caption;
  const char* Hint;
};
std::span<const TRuleSwitch> RuleSwitches();
bool GetRuleSwitch(const TLeagueRules& r, const TRuleSwitch& s);
// A byte that already means yes keeps its value when `on` is set again.
void SetRuleSwitch(TLeagueRules& r, const TRuleSwitch& s, bool on);

// A rule chosen from a list: choice i stores Values[i].
struct TRuleChoice {
  const char* Name;  // the control is "cmb" + Name
  std::size_t Offset;
  int Page;
  const char* Caption;
  const char* Hint;
  std::vector<std::string> Texts;
  std::vector<std::uint8_t> Values;
};
std::span<const TRuleChoice> RuleChoices();
// The index of the stored value; an unknown value shows as the first choice.
int GetRuleChoice(const TLeagueRules& r, const TRuleChoice& c);
void SetRuleChoice(TLeagueRules& r, const TRuleChoice& c, int index);

// The absentee winning rule is two fields on the record: the four choices the editor
// offers, 0..2 the rule itself and 3 "absent players win and lose as if present".
int GetAbsentWinChoice(const TLeagueRules& r);
void SetAbsentWinChoice(TLeagueRules& r, int choice);

// What saving found in one rule.
struct TRuleFinding {
  std::string Field;     // the field's name, for the editor to go to its control
  std::string Message;   // told to the user
  bool Refused = false;  // false: the value has been repaired
};
// Checks the edited rules against one another, repairs what the league file repairs
// and returns every finding; nothing may be saved while one is refused. The season
// cannot end before the week the league is in (CurrentWeek).
std::vector<TRuleFinding> CheckEditedRules(TLeagueRules& edited);

}  // namespace nrx
