// The printed sections of the league rules, one file for each, and the few helpers they
// share: every section reads the open league and prints through the bylaws paragraphs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "reports/forms/bylaws_paragraphs.h"

namespace nrx::rules_print {

inline constexpr TBylawsMode kFilled = TBylawsMode::Filled;

inline TPrintEngine& E() {
  return PrintEngine();
}
inline const TLeagueRules& Rec() {
  return OpenLeague().Rules;
}
inline std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
inline void R(std::string_view text, std::uint8_t style = bylaws::kPlain) {
  BylawsRun(text, style);
}
inline void Num(int value, std::uint8_t style = bylaws::kB) {
  BylawsRun(BylawsNumber(value), style);
}
inline void Break() {
  BylawsBreak();
}
inline void Title(std::string_view title, float fit = 2.0f) {
  BylawsSectionTitle(title, 11, 7.75f, 0.25f, 0.25f, fit);
}
inline bool Flag(At<std::uint8_t> field) {
  return Rec().Get(field) != 0;
}
inline bool Bit(At<std::uint8_t> field, std::uint8_t bit) {
  return (Rec().Get(field) & bit) != 0;
}
inline bool HandicapLeague() {
  return Bit(rules::LeagueFlags1, 0x01);
}
// "Men", "Women", "Boys" or "Girls" for sex classes 1 to 4; empty for any other.
inline std::string ClassName(int c) {
  constexpr const char* kClassNames[] = {"", "Men", "Women", "Boys", "Girls"};
  return c >= 1 && c <= 4 ? kClassNames[c] : "";
}

// The sections, in the order the report prints them.
// league_rules_general.cpp
void GeneralSpecifications();
void SplitSeason();
void PositionRounds();
void NoPointNights();
// league_rules_handicaps.cpp
void AveragesAndHandicaps();
// league_rules_points.cpp
void TeamPoints();
void MatchPoints();
// league_rules_divisions.cpp
void Divisions();
// league_rules_awards.cpp
void TeamAwards();
void IndividualAwards();
// league_rules_fees.cpp
void Fees();
// league_rules_prize_list.cpp
void PrizeList();

}  // namespace nrx::rules_print
