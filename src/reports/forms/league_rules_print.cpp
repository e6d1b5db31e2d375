#include "reports/forms/league_rules_print.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/money.h"
#include "foundation/real48.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "reports/forms/bylaws_paragraphs.h"
#include "treasury/prize_fund.h"

namespace nrx {

const std::array<std::array<std::uint8_t, 4>, kPrizeChoiceCodes> PrizePriorityTable = {{
    {0, 0, 0, 0},
    {3, 1, 4, 2},
    {1, 3, 2, 4},
    {4, 2, 3, 1},
    {2, 4, 1, 3},
    {3, 4, 1, 2},
    {4, 3, 2, 1},
    {3, 1, 4, 2},
    {1, 3, 2, 4},
    {3, 4, 1, 2},
    {4, 3, 2, 1},
}};

namespace {

using namespace bylaws;

constexpr TBylawsMode kFilled = TBylawsMode::Filled;
constexpr const char* kClassNames[] = {"", "Men", "Women", "Boys", "Girls"};
constexpr TColor kHeaderColour = 128;
// The split season's starting weeks, the team and the bowler divisions the record holds.
constexpr int kMostSplitParts = 8;
constexpr int kMostTeamDivisions = 17;
constexpr int kMostBowlerDivisions = 15;

TPrintEngine& E() {
  return PrintEngine();
}
const TLeagueRules& Rec() {
  return OpenLeague().Rules;
}
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}
void R(std::string_view text, std::uint8_t style = kPlain) {
  BylawsRun(text, style);
}
void Num(int value, std::uint8_t style = kB) {
  BylawsRun(BylawsNumber(value), style);
}
void Break() {
  BylawsBreak();
}
void Title(std::string_view title, float fit = 2.0f) {
  BylawsSectionTitle(title, 11, 7.75f, 0.25f, 0.25f, fit);
}
bool Flag(At<std::uint8_t> field) {
  return Rec().Get(field) != 0;
}
bool Bit(At<std::uint8_t> field, std::uint8_t bit) {
  return (Rec().Get(field) & bit) != 0;
}
bool HandicapLeague() {
  return Bit(rules::LeagueFlags1, 0x01);
}
std::string ClassName(int c) {
  return c >= 1 && c <= 4 ? kClassNames[c] : "";
}
int SeasonWeeks() {
  return std::clamp<int>(Rec().Get(rules::NumWeeks), 0, 100);
}
const TWeekRec& Week(int w) {
  return OpenLeague().Weeks[U(w)];
}
// A fee amount as "#0.00;;#" prints it: nothing for 0.
std::string Amount(double value) {
  if (value == 0) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}
double Real(Real48At f) {
  return GetReal48(Rec(), f);
}

// ---- 1. General league specifications.

void Sanctioning() {
  const std::uint8_t flags = Rec().Get(rules::LeagueFlags1);
  const bool abc = (flags & 0x08) != 0, wibc = (flags & 0x10) != 0, yaba = (flags & 0x20) != 0;
  const bool naba = (Rec().Get(rules::LeagueFlags6) & 0x01) != 0;
  const int n = int{abc} + int{wibc} + int{yaba} + int{naba};
  if (n == 0) {
    R("This league will not be sanctioned.");
  } else {
    std::string list;
    int k = 0;
    const auto add = [&](const char* name, bool youth) {
      ++k;
      list += name;
      if (k == n)
        list += ".";
      else if (k == n - 1 || youth)
        list += " and ";
      else
        list += ", ";
    };
    if (abc) add("the ABC", false);
    if (wibc) add("the WIBC", false);
    if (yaba) add("the YABA", true);
    if (naba) list += "the North American Bowling Association.";
    if (list.size() > 80) list.resize(80);
    R("This league will be sanctioned with ");
    R(list);
  }
  if (abc && wibc) {
    R("The average ABC playing strength per team is");
    Num(Rec().Get(rules::PlayingStrength));
  }
}

void LeagueKind() {
  const TLeagueRules& r = Rec();
  R("This is a");
  R(HandicapLeague() ? "handicap" : "scratch", kB);
  if (Bit(rules::LeagueFlags1, 0x04)) R(", senior", kB);
  const auto on = [&](int c) { return r.Get(rules::SexClassSwitch[U(c - 1)]) != 0; };
  const int single = r.Get(rules::SingleSexClass);
  if (single >= 1 && single <= 4) {
    R(ClassName(single) + "'s", kBI);
    R("league.");
  } else if (on(1) && on(2) && !on(3) && !on(4)) {
    R("mixed league.", kB);
  } else if ((on(1) || on(2)) && (on(3) || on(4))) {
    R("parent/child league consisting of");
    const int count = std::min<int>(r.Get(rules::NumSexClasses), 4);
    for (int k = 1; k <= count; ++k) {
      R(ClassName(r.Get(rules::SexClassList[U(k - 1)])), kB);
      PrintListSeparator(k, count);
    }
  } else {
    R("youth league for boys and girls");
  }
}

void GeneralSpecifications() {
  const TLeagueRules& r = Rec();
  Title("General League Specifications", 0);
  R("This league shall be called:");
  R(r.Get(rules::LeagueName), kB);
  Break();
  Sanctioning();
  LeagueKind();
  R("This league shall bowl");
  Num(r.Get(rules::GamesPerWeek));
  R("games per night.");
  if (r.Get(rules::OpponentsPerWeek) > 1) R("Teams will bowl games against 2 opponents");
  if (Flag(rules::DivisionSchedule))
    R("Teams will only bowl teams in their own division except on special position nights.");
  Break();
  R("This league shall consist of");
  Num(r.Get(rules::NumTeams));
  R("teams with a playing strength of");
  Num(r.Get(rules::BowlersPerTeam));
  R("bowlers per team. The minimum legal lineup shall consist of");
  Num(r.Get(rules::LegalLineup));
  R("eligible players of which");
  Num(r.Get(rules::FromRoster));
  R("must be from the team's current roster.");
  if (r.Get(rules::VacancyCount) > 0) {
    R("VACANCIES", kB);
    R("shall count towards a legal lineup for the first");
    Num(r.Get(rules::VacancyCount));
    R("weeks of the league");
  }
  R("Injured bowler scores (type \"I\" scores)", kB);
  R("shall count towards a legal lineup.");
  Break();
  R("The league will bowl on");
  R(FormatDateTime("dddd", r.Get(rules::StartDate)), kB);
  R("at");
  R(FormatDateTime("t", r.Get(rules::BowlingTime)), kB);
  R("for");
  Num(r.Get(rules::NumWeeks));
  R("weeks beginning on");
  R(FormatDateTime("mmmm d, yyyy", Week(1).Get(week::WeekDate)) + ".", kB);
  const int teams = std::clamp<int>(r.Get(rules::NumTeams), 1, kLeagueMaxTeams);
  R("The league shall bowl on lanes");
  R(std::to_string(r.Get(rules::LaneTable[1])) + " - " +
        std::to_string(r.Get(rules::LaneTable[U(teams)])) + ".",
    kB);
  Break();
}

// ---- 2 to 4. The season's parts and its special nights.

void SplitSeason() {
  const TLeagueRules& r = Rec();
  const int parts = r.Get(rules::SplitParts);
  if (parts <= 1 || parts > kMostSplitParts) return;
  R("Split Season:", kBI);
  R("The league season shall be divided into");
  Num(parts, kPlain);
  R("parts, with the segments beginning with weeks");
  for (int k = 1; k <= parts; ++k) {
    Num(r.Get(rules::SplitStartWeeks[U(k - 1)]), kPlain);
    PrintListSeparator(k, parts);
  }
  R("At the start of each split, the following will be restarted:");
  const std::uint8_t restarted = r.Get(rules::SplitFlags);
  const std::array<const char*, 6> names = {"Team-Points",         "Match-Points",
                                            "Individual-Averages", "Individual-Awards",
                                            "Team-Awards",         "Team-Pinfall"};
  for (std::size_t b = 0; b < names.size(); ++b)
    if ((restarted & (1u << b)) != 0) R(names[b], kB);
  Break();
}

// The weeks 1..last whose field is (or is not) 0, up to `count` of them, then a blank
// for each place still open.
void WeekList(int last, int count, bool wantZero, At<std::uint8_t> field) {
  int k = 0;
  for (int w = 1; w <= last && k < count; ++w) {
    if ((Week(w).Get(field) == 0) != wantZero) continue;
    Num(w);
    PrintListSeparator(++k, count);
  }
  while (k < count) {
    R("___", kB);
    PrintListSeparator(++k, count);
  }
}

void PositionRounds() {
  const int n = static_cast<std::int8_t>(Rec().Get(rules::NumSpecialWeeks));
  if (n <= 0) return;
  R("Position Rounds:", kBI);
  R("The league season shall have");
  Num(n, kPlain);
  R("position rounds. They will be the following weeks:");
  WeekList(SeasonWeeks(), n, false, week::PositionRound);
  Break();
}

void NoPointNights() {
  const int weeks = SeasonWeeks();
  const int final = Rec().Get(rules::FinalWeek);
  int c = 0;
  for (int w = 1; w <= weeks; ++w)
    if (Week(w).Get(week::PointsKind) == 0) ++c;
  const bool funNight = weeks == final + 1;
  if (!funNight && c <= 1) return;
  R("No-Point Nights:", kBI);
  if (funNight) {
    R("The final night of bowling will be a sweeps/fun-night and no points will be awarded.");
    if (c > 0) R("In addition, no points will be awards on the following weeks:");
  } else if (c > 0) {
    R("No points will be awards on the following weeks:");
  }
  if (c > 0) WeekList(std::clamp(final, 0, 100), c, true, week::PointsKind);
  Break();
}

// ---- 5. Averages and handicaps.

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

// ---- 6 and 7. Points.

void PointsSentence(std::int16_t points, bool bonus, std::string_view rest) {
  if (PrintPointsPhrase(points, bonus, kFilled)) R(rest);
}

void TeamPoints() {
  const TLeagueRules& r = Rec();
  Title("Team Points and Team Results");
  PointsSentence(r.Get(rules::GamePoints[1]), false, "awarded to the winner of each team game");
  if (PrintPointsPhrase(r.Get(rules::GamePoints[7]), false, kFilled)) {
    R("awarded for the winner of the team");
    R(HandicapLeague() ? "series (total pinfall with handicap)." : "series.");
  }
  PointsSentence(r.Get(rules::ScratchPoints[1]), true,
                 "awarded to the winner of each scratch game (without handicap).");
  PointsSentence(r.Get(rules::ScratchPoints[7]), true,
                 "awarded to the winner of the team scratch series SCRATCH (without handicap).");
  PointsSentence(r.Get(rules::HighGamePoints), true, "awarded to the team with the high game.");
  Break();
  PrintTeamOpponentRule(r.Get(rules::ByeMode), r.Get(rules::ForfeitPins2), "BYE", kFilled);
  Break();
  PrintTeamOpponentRule(r.Get(rules::ForfeitMode), r.Get(rules::ForfeitPins1), "FORFEIT", kFilled);
  Break();
  if (Flag(rules::TeamByPercent)) {
    R("Team standings are determined by the percentage of wins to losses for each team.");
    R("(See rule 114c for explaination when you have a BYE team, etc.)");
  } else {
    R("Team standings are determined by the actual number of points won (rather than the "
      "percentage");
    R("of wins as per rule 114c.)");
  }
  Break();
  const std::int16_t game = r.Get(rules::PlacePointsGame);
  const std::int16_t series = r.Get(rules::PlacePointsSeries);
  if (game + series > 0) {
    R("Regressive Point System:", kBI);
    if (PrintPointsPhrase(game, false, kFilled)) {
      R("awarded to the first place team for each game.");
      R("The remaining teams are awarded lesser points based on their place each game.");
    }
    if (PrintPointsPhrase(series, false, kFilled)) {
      R("awarded to the first place team for final team series.");
      R("The remaining teams are awarded lesser points based on their place in team series.");
    }
    Break();
  }
}

void MatchPoints() {
  const TLeagueRules& r = Rec();
  if ((r.Get(rules::LeagueFlags3) & 0x01) == 0) return;
  Title("Individual Match Points and Results");
  PointsSentence(r.Get(rules::MatchGamePoints[1]), false,
                 "awarded to the winner of each match game.");
  if (PrintPointsPhrase(r.Get(rules::MatchGamePoints[7]), false, kFilled)) {
    R("awarded for the winner of each");
    R(HandicapLeague() ? "match-series (total pinfall with handicap)." : "match-series.");
  }
  PointsSentence(r.Get(rules::MatchHighGamePoints), false,
                 "awarded to the player in each match with the high game for the series.");
  if (const int pins = r.Get(rules::PinsPerBonusPoint); pins > 0) {
    R("Peterson Points: 1 point will be awarded for each");
    Num(pins);
    R("pins of total pinfall.");
  }
  Break();
  PrintPlayerOpponentRule(r.Get(rules::MatchVsAbsentRule), r.Get(rules::MatchVsAbsentPins),
                          r.Get(rules::MatchTieToPresent), "ABSENTEE", kFilled);
  Break();
  PrintPlayerOpponentRule(r.Get(rules::MatchByeRule), r.Get(rules::MatchByePins),
                          r.Get(rules::Option2879), "BYE", kFilled);
  Break();
  PrintPlayerOpponentRule(r.Get(rules::MatchForfeitRule), r.Get(rules::MatchForfeitPins), 0,
                          "FORFEIT", kFilled);
  Break();
  PrintPlayerOpponentRule(r.Get(rules::MatchVsSubstituteRule), r.Get(rules::MatchVsSubstitutePins),
                          r.Get(rules::MatchTieToPresentSub), "VACANCY", kFilled);
  Break();
  if (Flag(rules::AbsentEarns)) {
    R("Absent players are allowed to earn points.");
  } else {
    R("Absent players may not earn points. Points they would have won");
    switch (r.Get(rules::AbsentWinRule)) {
      case 0:
        R("are not awarded and become \"unearned\" points.");
        break;
      case 1:
        R("are awarded only to the team winning the game.");
        break;
      case 2:
        R("are awarded only to the absent player's team.");
        break;
      default:
        break;
    }
  }
  R("When you have an absentee or vacancy bowling against another absentee or vacancy, the "
    "points are");
  switch (r.Get(rules::BothMissingRule)) {
    case 0:
      R("awarded to the team winning the game.");
      break;
    case 1:
      R("awarded to the player with the higher score.");
      break;
    case 2:
      R("split between the two absent/vacancy positions.");
      break;
    case 3:
      R("awarded only to the team of the player with the higher score.");
      break;
    default:
      break;
  }
  Break();
  if (Flag(rules::MatchHdcpByDifference)) {
    R("The handicap for determinimg the winner of a match in match-play will be based on");
    R(BylawsNumber(r.Get(rules::HdcpPercent[1])) + "%");
    R("of the difference in the players' averages");
    R("where the lower average bowler receives a handicap; the higher average bowler gets no "
      "handicap.");
    R("(Not commonly done this way. Normally, both bowlers receive a handicap.)", kI);
  }
  const int sort = r.Get(rules::LineupSort);
  if (sort == 1 || sort == 2) {
    R(sort == 1 ? "The bowlers must order themselves on the roster from low to high average."
                : "The bowlers must order themselves on the roster from high to low average.");
    R("The exception is when both teams have a vacancy or absentee, they must be placed "
      "opposite");
    R("each other, even if this results in the roster being out of order.");
  }
  R("The team scheduled to bowl on the ODD (left hand) lane shall enter its lineup first.");
  R("When both teams have a vacancy or absentee, they must be placed opposite each other.");
  Break();
  if (Flag(rules::BowlerPointsByPercent)) {
    R("Individual match-point standings are determined by the percentage of wins to losses for "
      "each bowler.");
    R("(See rule 114c for explaination when you have a BYE team, etc.)");
  } else {
    R("Individual match-point standings are determined");
    R("by the actual number of points won (rather than the percentage");
    R("of wins as per rule 114.)");
  }
  Break();
}

// ---- 8. Divisions.

void Divisions() {
  const TLeagueRules& r = Rec();
  int teamDivisions = r.Get(rules::NumTeamDivisions);
  int bowlerDivisions = r.Get(rules::NumBowlerDivisions);
  // Counts past the record's tables are not set.
  if (teamDivisions > kMostTeamDivisions) teamDivisions = 0;
  if (bowlerDivisions > kMostBowlerDivisions) bowlerDivisions = 0;
  if (teamDivisions + bowlerDivisions <= 2) return;
  TPrintEngine& e = E();
  const std::uint8_t flags = r.Get(rules::DivisionFlags);
  Title("Divisions");
  if (teamDivisions > 1) {
    R("Team Divisions", kBIU);
    Break();
    R("The teams shall be divided into");
    Num(teamDivisions);
    R("divisions for the purpose of determining");
    if ((flags & 0x01) != 0) {
      e.PrnParaIndent(1.0f);
      R((flags & 0x02) != 0 ? "the Team Standings" : "the Team Standings.", kBI);
      if ((flags & 0x02) != 0) R("and");
    }
    if ((flags & 0x02) != 0) {
      e.PrnParaIndent(1.0f);
      R("the Team Weekly and Season High Scores.", kBI);
    }
    BylawsToSecond();
    R("The divisions will be called:");
    for (int n = 1; n <= teamDivisions; ++n) {
      R(BylawsNumber(n) + "=", kB);
      R(r.Get(rules::TeamDivisionNames[U(n - 1)]), kBI);
      PrintListSeparator(n, teamDivisions);
    }
    Break();
  }
  if (bowlerDivisions > 1) {
    R("Bowler Divisions", kBIU);
    Break();
    R("The bowlers shall be divided into");
    Num(bowlerDivisions);
    R("divisions. The following will be separated by division:");
    const std::array<const char*, 4> separated = {"Weekly and Season High Scores",
                                                  "Most Improved Average", "High Averages",
                                                  "Match Point Standings"};
    for (std::size_t b = 0; b < separated.size(); ++b) {
      if ((flags & (0x04u << b)) == 0) continue;
      e.PrnParaIndent(1.0f);
      R(separated[b], kBI);
    }
    BylawsToSecond();
    R("The divisions will be");
    const int method = r.Get(rules::BowlerDivisionMethod);
    const std::array<const char*, 9> methods = {
        "assigned by the league secretary.",
        "determined by each bowler's book average.",
        "assigned each week based on each bowler's current average.",
        "determined by date of birth.",
        "determined by age as of last August 1.",
        "based on sex and book average.",
        "assigned each week based on sex and current average.",
        "determined by sex and current age.",
        "determined by sex and age as of last Auguat 1."};
    if (method >= 0 && method < static_cast<int>(methods.size())) R(methods[U(method)]);
    Break();
    for (int n = 1; n <= bowlerDivisions; ++n) {
      if (n > 1) e.PrnNewLine();
      e.PrnTextRight(BylawsNumber(n) + " =", e.CurrentStyle, 11, 0.6f, -1, 0.3f, kBlack, kFontBold);
      e.PrnTextAt(r.Get(rules::BowlerDivisionNames[U(n - 1)]), "Arial", 11, 1.4f, -1, kBlack, 0);
      if (method != 0) {
        const std::string range = BylawsNumber(r.Get(rules::DivisionRanges[U(2 * n)])) + " to " +
                                  BylawsNumber(r.Get(rules::DivisionRanges[U(2 * n + 1)]));
        e.PrnTextCentered(range, e.CurrentStyle, 11, 3.0f, -1, 0, kBlack, kFontBold);
      }
      if (method > 4) {
        for (int c = 1; c <= 4; ++c) {
          const float x = 3.5f + 0.5f * static_cast<float>(c);
          if (r.Get(rules::DivisionAdmission[U(5 * n + c)]) != 0)
            e.PrnTextCentered(ClassName(c), e.CurrentStyle, 10, x, -1, 0, kBlack, kFontItalic);
          else
            e.PrnTextCentered("----", e.CurrentStyle, 11, x, -1, 0, kBlack, 0);
        }
      }
    }
    Break();
  }
}

// ---- 9 and 10. Awards.

void HighScorePrizes(const char* opening, bool scratch, bool handicap) {
  R(opening);
  if (scratch) R("scratch", kB);
  if (scratch && handicap) R("and");
  if (handicap) R("handicap", kB);
  R("scores for the season.");
}

void TieSentence(bool share, const std::string& plural) {
  const std::string one = plural.substr(0, plural.size() - 1);
  R("In the event of a tie:", kBI);
  if (share) {
    R("The " + plural + " involved in the tie shall share equally in the prizes for");
    R("the places involved in the tie.");
    R("Example: If a tie for first and second, the 2 " + plural +
      " will occupy first and second place");
    R("and the next eligible " + one + " will be in third place.");
    R("The cash prizes for first and second will be combined together and divided");
    R("equally between the two " + plural + ".");
  } else {
    R("The " + plural + " involved in the tie shall receive duplicate awards and will occupy the");
    R("same place in the standings");
    R("Example: If a tie for first and second, the 2 " + plural +
      " will occupy first place and the");
    R("next eligible " + one + " will be in second place.");
  }
  Break();
}

void TeamAwards() {
  const TLeagueRules& r = Rec();
  const bool scratch = Flag(rules::TeamScratchAwards);
  const bool handicap = Flag(rules::TeamHdcpAwards);
  Title("Team Awards");
  if (scratch || handicap) {
    HighScorePrizes("This league will award team prizes for the high", scratch, handicap);
    if (r.Get(rules::TeamHdcpMethod) == 2 && handicap) {
      R("( Note: As only 1 team receives a handicap, and the handicap is based on who ", kI);
      R("a team bowls, the team handicap awards have little meaning. For handicap awards to "
        "have ",
        kI);
      R("any real meaning, both teams should receive a handicap figured from the same base.)", kI);
    }
    Break();
    PrintZeroHandicapRule(Flag(rules::TeamZeroHdcp), handicap, "team", kFilled);
    if (handicap) {
      const int week = static_cast<std::int8_t>(r.Get(rules::TeamHdcpWeeks));
      R("Team handicap scores will be counted towards league prizes beginning with scores "
        "bowled in week");
      R(BylawsNumber(week) + ".", kB);
      if (week > 1) R("Scores bowled prior to that shall not count for handicap awards.");
      Break();
    }
  } else {
    R("This league does not award team high game or team high series prizes.", kI);
    Break();
  }
  PrintPrizeChoice(r.Get(rules::TeamSeasonPriority), "Season", "Team", scratch, handicap);
  PrintPrizeChoice(r.Get(rules::TeamWeeklyPriority), "Weekly", "Team", scratch, handicap);
  TieSentence(Flag(rules::TeamTieRule), "teams");
}

void IndividualAwards() {
  const TLeagueRules& r = Rec();
  const bool scratch = Flag(rules::BowlerScratchAwards);
  const bool handicap = Flag(rules::BowlerHdcpAwards);
  const bool overAverage = Flag(rules::BowlerPinsOverAwards);
  const bool bookAverage = Flag(rules::EarlyHdcpAverage);
  Title("Individual Awards");
  if (scratch || handicap || overAverage) {
    HighScorePrizes("This league will award individual prizes for the high", scratch, handicap);
    Break();
    if (handicap) {
      const int game = r.Get(rules::HdcpScoresFromGame);
      R("Individual handicap scores will be counted towards league prizes starting with each "
        "bowler's game #");
      R(BylawsNumber(game) + ".", kB);
      if (game > 1) {
        R("Scores bowled prior to that shall not count for handicap");
        R(bookAverage ? "awards unless a bowler has a book average. In that case, the handicap "
                        "for those scores shall be based on the book average."
                      : "awards.");
        if (Flag(rules::RetroHdcpOn)) {
          R("However, when game");
          R(BylawsNumber(game) + ".", kB);
          R("is reached, the handicap at that time");
          R(" shall be applied to those previously bowled games to qualify them for");
          R(bookAverage ? "awards (except those with a book average)." : "awards.");
        }
      }
      Break();
    }
    PrintZeroHandicapRule(Flag(rules::ZeroHdcpIncluded), handicap, "bowler", kFilled);
    if (overAverage) {
      R("This league awards prizes for the most pins over average in a game and for series.");
      Break();
    }
  } else {
    R("This league does not award individual high game or high series prizes.", kI);
    Break();
  }
  PrintPrizeChoice(r.Get(rules::BowlerSeasonPriority), "Season", "Bowler", scratch, handicap);
  PrintPrizeChoice(r.Get(rules::BowlerWeeklyPriority), "Weekly", "Bowler", scratch, handicap);
  TieSentence(Flag(rules::BowlerTieRule), "players");
  if (Flag(rules::HighAverageExcluded))
    R("The bowler with the High Average is not eligible for league game and series awards");
  if (Flag(rules::MostImprovedExcluded))
    R("The bowler with the Most Improved Average is not eligible for league game and series "
      "awards");
  R(Flag(rules::TemporarySubsEligible)
        ? "Temporary substitute bowlers are eligible for league prizes."
        : "Temporary substitute bowlers are not eligible to receive league prizes.");
  R(Flag(rules::PermanentSubsEligible)
        ? "Permanent substitute bowlers are eligible for league prizes."
        : "Permanent substitute bowlers are not eligible to receive league prizes.");
  Break();
  R("Most Improved Average:", kBI);
  R("The Most-Improved-Average is determined by comparing the bowler's average at");
  Num(r.Get(rules::EstablishGames));
  R("games and the average at the end of the season.");
  if (Flag(rules::EstablishedIsBook))
    R("However, if a bowler has a book average, the book average shall be used in determining "
      "the change in average at the end of the season.");
  Break();
  R("At the end of the season, a bowler must have completed");
  Num(r.Get(rules::AwardGames));
  R("of the games to be eligible for a league award.");
  Break();
  R("Pre-bowled and Make-Up games");
  R(Flag(rules::PrebowlCountsForHighs) ? "shall" : "do not", kI);
  R("qualify for league awards.");
  BylawsToFirst();
  R("Pre-bowled and Make-Up games");
  R(Flag(rules::PrebowlCountsAssoc) ? "shall" : "do not", kI);
  R("qualify for association awards.");
  Break();
  if (Bit(rules::LeagueFlags1, 0x10)) {
    R("This is a WIBC sanctioned league ");
    R(Flag(rules::AwardProgram)
          ? "and we are using the new \"Pin-Point Awards and Recognition Program\"."
          : "and we are still using the older \"Traditional Awards program\".");
    Break();
  }
}

// ---- 11. Fees.

void SubTitle(const char* text) {
  E().PrnTextAt(text, "Arial", 12, 0.5f, -1, kBlack, kFontBold | kFontItalic);
  E().PrnNewLine();
}

void Fees() {
  TPrintEngine& e = E();
  const TLeagueRules& r = Rec();
  bool feesTitled = false;
  const auto feesTitle = [&] {
    if (feesTitled) return;
    feesTitled = true;
    Title("Sanction/Team Fees");
    e.PrnNewLine();
  };
  double dues = 0;
  for (int k = 0; k < 4; ++k) dues += Real(rules::TotalDues(k));
  if (dues != 0) {
    feesTitle();
    SubTitle("Sanction Fees");
    for (int row : {0, 5, 1, 2, 3, 6, 4}) PrintFeeTableRow(row, 1);
    e.PrnNewLine();
  }
  if (const double discount = Real(rules::SeniorDiscount); discount != 0) {
    if (dues == 0) {
      feesTitle();
      SubTitle("Sanction Fees");
    }
    RuleParagraph(11, 7.5f, 0.85f, 1.0f);
    R("Senior discount is ");
    R(Amount(discount), kB);
    R("dollars.");
    Break();
  }
  struct TeamFee {
    TextAt name;
    Real48At amount;
    At<std::uint8_t> week;
  };
  bool teamTitled = false;
  for (const TeamFee& f : {TeamFee{rules::FeeName1, rules::TeamFeeAmount1, rules::TeamFeeWeek1},
                           TeamFee{rules::FeeName2, rules::TeamFeeAmount2, rules::TeamFeeWeek2}}) {
    const double amount = Real(f.amount);
    const int week = r.Get(f.week);
    if (amount <= 0 || week <= 0) continue;
    feesTitle();
    if (!teamTitled) {
      teamTitled = true;
      e.PrnTextAt("Team Fees", "Arial", 12, 0.5f, -1, kBlack, kFontBold | kFontItalic);
      e.PrnNewLine();
      e.PrnNewLine();
      RuleParagraph(11, 7.5f, 0.85f, 1.0f);
    }
    R(r.Get(f.name), kB);
    R("of");
    R(Amount(amount), kB);
    R(" dollars which is due by week ");
    R(BylawsNumber(week) + ".", kB);
    Break();
  }

  bool weeklyTitled = false;
  const auto weeklyTitle = [&] {
    if (weeklyTitled) return;
    weeklyTitled = true;
    Title("Weekly Bowler Fees");
    e.PrnNewLine();
    RuleParagraph(12, 7.5f, 0.5f, 0.5f);
  };
  if (const int grace = r.Get(rules::VacancyGraceWeeks); grace > 0) {
    weeklyTitle();
    R("Grace period (weeks) for vacancies in a team at the start of a season is ");
    Num(grace);
    R(".");
    Break();
  }
  const int last = r.Get(rules::PrepaidLastWeeks), byWeek = r.Get(rules::PrepaidByWeek);
  if (last > 0 && byWeek > 0) {
    weeklyTitle();
    R("The last ");
    Num(last);
    R(" weeks of bowling must be pre-paid by week ");
    Num(byWeek);
    R(".");
    R(Flag(rules::PrepaidLastWeeksOptional) ? " This fee is only paid by regular team members."
                                            : " This fee must be paid by every bowler.");
    Break();
  }
  if (const double special = Real(rules::SpecialFeeAmount); special > 0) {
    weeklyTitle();
    R("Specail fee for ");
    R(r.Get(rules::SpecialFeeName), kB);
    R(" of ");
    R(Amount(special), kB);
    // The record keeps no due week of its own for this fee: a rule to fill in.
    R(" dollars must be paid by week ");
    R("____", kB);
    R(".");
    R(Flag(rules::SpecialFeeRegularsOnly) ? " This fee is only paid by regular team members."
                                          : " This fee must be paid by every bowler.");
    Break();
  }
  double weekly = 0;
  for (int c = 0; c < rules::kWeeklyFeeColumns; ++c)
    for (int at : {48, 54, 60}) weekly += Real(rules::WeeklyFee(c, at));
  if (weekly != 0) {
    weeklyTitle();
    for (int row : {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 15, 13}) {
      if (row < 0)
        e.PrnNewLine();
      else
        PrintFeeTableRow(row, 2);
    }
    e.PrnNewLine();
  }
}

// ---- 12. The prize list.

void PrintPrizeLine(const TPrizeFundRec& fund, int row, const std::string& name) {
  RuleParagraph(11, 7.5f, 0.5f, 1.85f);
  R(name + " -", kB);
  const int place = fund.Get(prize_row::Place(row));
  const char* suffix = place == 1                 ? "st"
                       : place == 2               ? "nd"
                       : place == 3               ? "rd"
                       : place >= 4 && place <= 9 ? "th"
                                                  : "";
  R(BylawsNumber(place) + suffix, kB);
  R(":", kB);
  bool first = true;
  const auto item = [&](const std::string& text) {
    if (!first) R(",");
    first = false;
    R(text);
  };
  if (const std::int32_t cash = fund.Get(prize_row::Cash(row)); cash != 0)
    item(CentsToMoney(cash) + " cash prize");
  if (fund.Get(prize_row::Individual(row)) != 0) {
    item("Individual Trophy");
  } else {
    if (fund.Get(prize_row::Sponsor(row)) != 0) item("Sponsor Trophy");
    if (fund.Get(prize_row::Team(row)) != 0) item("Team Trophy");
    if (fund.Get(prize_row::EachBowler(row)) != 0)
      item(BylawsNumber(Rec().Get(rules::BowlersPerTeam)) + " Individual Trophies");
  }
  if (const std::int32_t budget = fund.Get(prize_row::TrophyBudget(row)); budget > 0)
    item(CentsToMoney(budget) + " budgeted for trophies.");
  Break();
}

std::string Trim(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void PrizeList() {
  std::error_code ec;
  if (!std::filesystem::exists(PrizeFundFileName(), ec)) return;
  LoadPrizeFund();
  // The places after a prize's first keep their ditto mark in the fund, which the prize
  // screen relies on; the list names them from a copy.
  const TPrizeFundRec fund = PrizeFund();
  std::string above;
  for (int row = 1; row <= kPrizeRows; ++row) {
    std::string name = fund.Get(prize_row::Description(row));
    if (name.empty()) break;
    if (row == 1) {
      Title("Prize List");
      E().PrnNewLine();
      RuleParagraph(11, 7.5f, 0.5f, 1.85f);
    }
    if (!Trim(name).empty() && Trim(name)[0] == '"') {
      name = above.substr(0, std::min<std::size_t>(above.size(), 20));
    } else {
      above = name;
    }
    PrintPrizeLine(fund, row, name);
  }
}

}  // namespace

void PrintPrizePriorityLine(int position, int code, bool scratchPrizes, bool handicapPrizes) {
  if (code < 0 || code >= kPrizeChoiceCodes || position < 1 || position > 4) return;
  static const char* const kKinds[] = {"", "Scratch-Game    ", "Handicap-Game    ",
                                       "Scratch-Series    ", "Handicap-Series    "};
  const int kind = PrizePriorityTable[U(code)][U(position - 1)];
  const bool scratchKind = kind == 1 || kind == 3;
  const bool handicapKind = kind == 2 || kind == 4;
  if ((scratchKind && scratchPrizes) || (handicapKind && handicapPrizes)) {
    BylawsToSecond(0.5f);
    R(kKinds[kind], kBI);
  }
}

void PrintPrizeChoice(int code, std::string_view kind, std::string_view subject, bool scratchPrizes,
                      bool handicapPrizes) {
  if (code < 0 || code >= kPrizeChoiceCodes) return;
  const std::string s(subject);
  R("If a " + s + " qualifies for more than one ");
  R(kind, kB);
  R("game and/or series prize, the " + s + " may receive");
  const bool both = scratchPrizes && handicapPrizes;
  if (code == 0) {
    R("ALL", kBI);
    R("prizes.");
  } else if ((code == 7 || code == 8) && both) {
    R("1 scratch", kBI);
    R("and");
    R("1 handicap", kBI);
    R("award, with the");
    R(code == 7 ? "series" : "game", kB);
    R("taking priority over the");
    R(code == 7 ? "game" : "series", kB);
    R("award.");
  } else if (code >= 9 && both) {
    R("1 game", kBI);
    R("and");
    R("1 series", kBI);
    R("award, with the");
    R(code == 9 ? "scratch" : "handicap", kB);
    R("award taking priority over the");
    R(code == 9 ? "handicap" : "scratch", kB);
    R("award.");
  } else {
    R("only 1", kBI);
    R("award. The prize will be awarded based on the following priority:");
    for (int p = 1; p <= 4; ++p) PrintPrizePriorityLine(p, code, scratchPrizes, handicapPrizes);
  }
  Break();
}

void PrintFeeTableRow(int row, int table) {
  TPrintEngine& e = E();
  const TStyleRec& cur = e.CurrentStyle;
  const auto line = [&](float x, float length, float thickness) {
    e.PrnLine(true, x, e.CurYIn - e.TopIn, length, thickness);
  };
  const auto money = [&](double v, int size, float x, float width, std::uint8_t style) {
    if (v == 0)
      e.PrnTextRight("----", cur, size, x, -1, width, kBlack, 0);
    else
      e.PrnTextRight(Amount(v), cur, size, x, -1, width, kBlue, style);
  };
  if (table == 1) {
    const std::array<float, 4> xs = {2.0f, 3.0f, 4.0f, 5.0f};
    switch (row) {
      case 0: {
        e.PrnTextRight("Fee", cur, 12, 0.5f, -1, 1.0f, kBlack, kFontBold);
        const std::array<const char*, 4> heads = {"ABC", "WIBC", "YABA", "Other"};
        for (std::size_t k = 0; k < 4; ++k)
          e.PrnTextRight(heads[k], cur, 12, xs[k], -1, 1.0f, kHeaderColour, kFontBold);
        break;
      }
      case 1:
      case 2:
      case 3: {
        Real48At (*field)(int) = row == 1   ? rules::NationalDues
                                 : row == 2 ? rules::StateDues
                                            : rules::LocalDues;
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += Real(field(k));
        if (sum == 0) return;
        const std::array<const char*, 3> labels = {"National Dues", "State Dues", "Local Dues"};
        e.PrnTextRight(labels[U(row - 1)], cur, 10, 0.5f, -1, 1.0f, kBlack, 0);
        for (int k = 0; k < 4; ++k) {
          const double v = Real(field(k));
          money(v, v == 0 ? 12 : 10, xs[U(k)], 1.0f, 0);
        }
        break;
      }
      case 4:
        e.PrnTextRight("Total Dues", cur, 10, 0.5f, -1, 1.0f, kBlack, kFontBold);
        for (int k = 0; k < 4; ++k) money(Real(rules::TotalDues(k)), 10, xs[U(k)], 1.0f, kFontBold);
        break;
      case 5:
      case 6: {
        const float thickness = row == 5 ? 0.01f : 0.02f;
        line(0.8f, 0.7f, thickness);
        for (float x : {2.5f, 3.5f, 4.5f, 5.5f}) line(x, 0.5f, thickness);
        break;
      }
      default:
        return;
    }
    e.PrnNewLine();
    return;
  }
  if (table != 2) return;
  const std::array<float, 5> xs = {2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
  const auto sumAt = [&](int at) {
    double sum = 0;
    for (int c = 0; c < rules::kWeeklyFeeColumns; ++c) sum += Real(rules::WeeklyFee(c, at));
    return sum;
  };
  const bool optional = sumAt(54) + sumAt(60) != 0;
  switch (row) {
    case 0:
      e.PrnTextRight("Regular Fee", cur, 11, 2.8f, -1, 0.5f, kHeaderColour, kFontBold);
      e.PrnTextRight("Absent Bowler", cur, 11, 4.85f, -1, 0.5f, kHeaderColour, kFontBold);
      e.PrnTextRight("Vacancy", cur, 11, 6.1f, -1, 0.5f, kHeaderColour, kFontBold);
      e.PrnNewLine();
      line(2.1f, 1.4f, 0.01f);
      line(4.1f, 1.4f, 0.01f);
      line(5.95f, 0.7f, 0.01f);
      break;
    case 1: {
      e.PrnTextRight("Bowler Fee", cur, 12, 0.5f, -1, 1.0f, kBlack, kFontBold);
      const std::array<const char*, 5> heads = {"Adult", "Child", "Adult", "Child", "Both"};
      for (std::size_t c = 0; c < 5; ++c)
        e.PrnTextRight(heads[c], cur, 12, xs[c], -1, 0.5f, kHeaderColour, kFontBold);
      break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12: {
      static const int kOffsets[] = {0, 0, 0, 18, 12, 6, 24, 30, 36, 42, 0, 54, 60};
      static const char* const kLabels[] = {"",
                                            "",
                                            "Lineage",
                                            "Service Fee",
                                            "Treasurer Fee",
                                            "Secretary Fee",
                                            "Prize Fund",
                                            "Trophy Fund",
                                            "Banquet",
                                            "Miscellaneous",
                                            "",
                                            "Optional Fee 1",
                                            "Optional Fee 2"};
      const int at = kOffsets[row];
      if (sumAt(at) == 0) return;
      e.PrnTextRight(kLabels[row], cur, 10, 0.5f, -1, 1.0f, kBlack, 0);
      for (int c = 0; c < rules::kWeeklyFeeColumns; ++c)
        money(Real(rules::WeeklyFee(c, at)), 10, xs[U(c)], 0.5f, 0);
      break;
    }
    case 10:
      if (!optional) return;
      e.PrnTextRight("Sub Total", cur, 10, 0.5f, -1, 1.0f, kBlack, kFontBold);
      for (int c = 0; c < rules::kWeeklyFeeColumns; ++c)
        money(Real(rules::WeeklyFee(c, 48)), 10, xs[U(c)], 0.5f, kFontBold);
      break;
    case 13:
      e.PrnTextRight("Total", cur, 10, 0.5f, -1, 1.0f, kBlack, kFontBold);
      for (int c = 0; c < rules::kWeeklyFeeColumns; ++c) {
        double total = 0;
        for (int at : {48, 54, 60}) total += Real(rules::WeeklyFee(c, at));
        money(total, 10, xs[U(c)], 0.5f, kFontBold);
      }
      break;
    case 14:
      if (!optional) return;
      for (float x : xs) line(x, 0.5f, 0.01f);
      break;
    case 15:
      line(0.5f, 1.0f, 0.02f);
      for (float x : xs) line(x, 0.5f, 0.02f);
      break;
    default:
      return;
  }
  e.PrnNewLine();
}

int PrintLeagueRules() {
  TPrintEngine& e = E();
  const TLeagueRules& r = Rec();
  const bool colour = (r.Get(rules::PrintBlack) & 0x01) == 0;
  StartBylawsReport("League Rules", r.Get(rules::LeagueName) + " Bylaws", 6, colour);
  PrintBylawsHeading(0.56f);
  GeneralSpecifications();
  SplitSeason();
  PositionRounds();
  NoPointNights();
  AveragesAndHandicaps();
  TeamPoints();
  MatchPoints();
  Divisions();
  TeamAwards();
  IndividualAwards();
  if (Bit(rules::LeagueFlags1, 0x80)) {
    Fees();
    PrizeList();
  }
  return e.PrnCloseReportPreview(true, 66);
}

}  // namespace nrx
