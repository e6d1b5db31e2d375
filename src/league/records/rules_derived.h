// Values that follow from the rules record rather than being edited: the report block
// selectors, the week's point tables, the sex classes in use and the team make-up
// limits; and small league helpers built on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"

namespace nrx {

// Point values in hundredths, index 0..7 (7 the series), for the current week.
struct TPointTables {
  std::array<std::int32_t, 8> GameWin{}, GameTie{};
  std::array<std::int32_t, 8> ScratchWin{}, ScratchTie{};
  std::array<std::int32_t, 8> MatchWin{}, MatchTie{};
  std::array<std::int32_t, 8> MatchScratchWin{}, MatchScratchTie{};
  std::int32_t MatchHighGameWin = 0, MatchHighGameTie = 0;
  std::int32_t HighGameWin = 0, HighGameTie = 0;
  std::int32_t PlaceGame = 0, PlaceSeries = 0;
};

struct TRulesDerived {
  std::int16_t NumPairs = 0;
  TPointTables PointTables;
  // Sanctioning organisations 1 "A", 2 "W", 3 "Y", 4 "N" (index 0 unused).
  std::array<bool, 5> SanctionOrg{};
  int SanctionOrgCount = 0;
};

TRulesDerived& RulesDerived();

// Block selectors, number of pairs and point tables (from the current week's points
// kind in OpenLeague().Weeks).
void RefreshRulesDerived(TLeagueRules& rules);
// Class list, single class, league make-up and team make-up limits; then
// SyncHandicapColumns.
void DeriveSexClasses(TLeagueRules& rules);
// With one handicap for all classes, classes 2..4 take class 1's per-class values.
void SyncHandicapColumns(TLeagueRules& rules);

// The organisation switches from the open league's rules.
void SetSanctionOrgFlags();
// The association (1 ABC, 2 WIBC, 3 YABA, 4 NABA) of the bowler's n-th membership flag;
// the last one set when fewer than n are, 0 when none is.
int NthSanctionOrg(const TBowlerRec& bowler, int n);
int EffectiveAwardKind(int kind, bool switch1, bool switch2);
// True, after the sound and the message, when the value is outside low..high.
bool CheckValueRange(int value, int low, int high);

// A stored ID number as three, two and four characters joined by "-" (or run together
// while the program prints ID numbers without dashes); stored with or without dashes
// alike. "--" and a blank number give "".
std::string FormatIdNumber(std::string_view stored);
// The ID number of the bowler in slot `slot` (0..13) of side 1 or 2.
std::string FormatIdNumber(int side, int slot);

// The stored handicap of game 1 of bowler `id` (0 when the bowler cannot be read).
std::int16_t BowlerHandicapById(std::int16_t id);

std::string ClassCountText(int sexClass, int count);
std::string LeagueOpeningsText();

// Makes standing-sheet message file n (1..3, <league>.nm1 ...) with its first record
// when it is missing; a file that is there is never changed. 0, or -1 when the file
// could not be made or is there but unreadable (reported).
int CreateMessageFile(int n);

}  // namespace nrx
