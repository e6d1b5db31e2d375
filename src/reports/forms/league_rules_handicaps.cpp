// The league rules' averages and handicaps: the team handicap, then every class's.
#include "reports/forms/league_rules_sections.h"

#include <string>

namespace nrx::rules_print {

using namespace bylaws;

namespace {

void TeamHandicap() {
  const TLeagueRules& r = Rec();
  RuleParagraph(11, 7.75f, 0.25f, 0.25f);
  R("Team Handicap:", kBIU);
  Break();
  const int percent = r.Get(rules::TeamHdcpPercent);
  const int base = r.Get(rules::TeamHdcpBase);
  switch (r.Get(rules::TeamHdcpMethod)) {
    case 1:
      R("The TEAM handicap shall be the sum of the bowlers' individual handicaps.");
      break;
    case 2:
      R("The TEAM handicap shall be");
      Num(percent, kPlain);
      R("percent of the difference in team averages where the lower average team receives the "
        "handicap");
      R("and the higher average team receives no handicap");
      break;
    case 3:
      R("The TEAM handicap shall be");
      R(BylawsNumber(percent) + "%");
      R("of the difference between the team average and");
      R(BylawsNumber(base) + ".", kB);
      break;
    default:
      break;
  }
  if (const int negative = r.Get(rules::TeamHdcpNegPercent); negative != 0) {
    R("If the team average is above");
    Num(base, kPlain);
    R("then the team receives a");
    R("negative", kIU);
    R(BylawsNumber(negative) + "%");
    R("handicap per game.");
  }
  if (const int both = r.Get(rules::TeamHdcpAboveBasePercent); both != 0) {
    R("If both teams are above");
    Num(base, kPlain);
    R("then the lower average team receives");
    R(BylawsNumber(both) + "%");
    R("of the difference in team averages.");
  }
  if (const int bonus = r.Get(rules::TeamHdcpBonusPercent); bonus != 0) {
    R("If one team's average is above");
    Num(base, kPlain);
    R("then the opponent receives");
    R(BylawsNumber(bonus) + "%");
    R("of the amount above as a bonus, in addition to the regular handicap.");
  }
  const int limit = r.Get(rules::TeamHdcpMax);
  if (limit >= 999) {
    R("The team handicap shall not be limited.");
  } else {
    R("The team handicap shall be limited to");
    Num(limit, kPlain);
    R("pins per game.");
  }
  if (const int minimum = r.Get(rules::TeamMinAverage); minimum > 0) {
    R("A minimum team average of");
    Num(minimum, kPlain);
    R("shall apply.");
  }
  Break();
}

}  // namespace

void AveragesAndHandicaps() {
  const TLeagueRules& r = Rec();
  Title("Averages & Handicaps");
  if (HandicapLeague()) TeamHandicap();
  R("Individual Handicaps", kBIU);
  Break();
  if (Flag(rules::SameHdcpAllClasses)) {
    PrintIndividualHandicapRules(1, "", kFilled);
  } else {
    const int count = std::min<int>(r.Get(rules::NumSexClasses), 4);
    for (int k = 1; k <= count; ++k) {
      const int c = r.Get(rules::SexClassList[U(k - 1)]);
      PrintIndividualHandicapRules(c, ClassName(c), kFilled);
    }
  }
  const int kind = r.Get(rules::BookOrEntering);
  const std::string average = kind == 0   ? "book/entering average"
                              : kind == 1 ? "alternate average"
                                          : "";
  if (const int games = r.Get(rules::BookGames); games > 0) {
    R("A bowler's");
    R(average, kB);
    R("shall be used for the first");
    Num(games);
    R("games bowled.");
  }
  if (const int weeks = static_cast<std::int8_t>(r.Get(rules::BookWeeks)); weeks > 0) {
    R("A bowler's");
    R(average, kB);
    R("shall be used for the first");
    Num(weeks);
    R("weeks of the league season.");
  }
  const int firstGames = r.Get(rules::FirstAverageGames);
  if (r.Get(rules::FirstAverageMode) == 0 || firstGames == 0) {
    R("For bowlers without a book average, the first night's average shall be used for the "
      "first");
    Num(std::max<int>(r.Get(rules::GamesPerWeek), firstGames));
    R("games bowled.");
  }
  R(Flag(rules::NewBowlerAverage)
        ? "New bowlers without a book average should show zero for the average until scores "
          "are entered."
        : "New bowlers without a book average should use the Vacancy value for average until "
          "scores are entered.");
  Break();
  bool limits = false;
  if (const int drop = r.Get(rules::AverageDropLimitPins); drop > 0) {
    limits = true;
    R("A bowler's average may not go more than");
    Num(drop);
    R("pins below his book average.");
    BylawsToFirst();
  }
  if (const int minimum = r.Get(rules::MinimumAverage); minimum > 0) {
    limits = true;
    R("A minimum individual average of");
    Num(minimum);
    R("shall apply.");
    BylawsToFirst();
  }
  if (const int after = r.Get(rules::AbsenteeStepAfter); after > 0) {
    limits = true;
    R("If absent more than");
    Num(after);
    R(Flag(rules::AbsenceCounterKind) ? "weeks during the season, the absentee score drops"
                                      : "in a row, the absentee score drops");
    const int step = r.Get(rules::AbsenteeStepPins);
    switch (r.Get(rules::AbsenteeStepMode)) {
      case 0:
        R("an additional");
        Num(step);
        R("pins each time the player is absent.");
        break;
      case 1:
        R("an additionsl");
        Num(step);
        R("pins thereafter.");
        break;
      default:
        break;
    }
  }
  if (limits) Break();
  if (Flag(rules::FirstNightScratch)) {
    R("Note:", kB);
    R("While this is a handicap league, the first night of bowling will be scratch (without "
      "handicap).",
      kI);
    Break();
  }
}

}  // namespace nrx::rules_print
