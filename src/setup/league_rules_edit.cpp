#include "setup/league_rules_edit.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace nrx {

namespace {

// Scores are stored in the low 11 bits of a game word.
constexpr int kTopScore = 2047;
// Positions in a week's pairing table.
constexpr int kPositions = 200;

template <class T>
constexpr TRuleNumber Num(const char* name, At<T> f, int lo, int hi, int page, const char* caption,
                          const char* hint) {
  return TRuleNumber{name, f.off, sizeof(T), std::is_signed_v<T>, lo, hi, page, caption, hint};
}
template <class T>
constexpr TRuleNumber Table(const char* name, ArrayAt<T> f, int first, int last, int lo, int hi,
                            int page, const char* caption, const char* hint) {
  TRuleNumber n = Num(name, f[0], lo, hi, page, caption, hint);
  n.First = first;
  n.Last = last;
  return n;
}
template <class T>
constexpr TRuleNumber PerClass(const char* name, ArrayAt<T> f, int lo, int hi, int page,
                               const char* caption, const char* hint) {
  TRuleNumber n = Table(name, f, 1, 4, lo, hi, page, caption, hint);
  n.ClassTable = true;
  return n;
}

const TRuleNumber kNumbers[] = {
    Num("NumWeeks", rules::NumWeeks, 1, 99, kRulePageLeague,
        "Weeks in the season:", "How many weeks the league bowls this season"),

    Num("NumTeams", rules::NumTeams, 2, 200, kRulePageTeams, "Number of teams:",
        "How many teams bowl in the league (a BYE takes the place of a missing one)"),
    Num("BowlersPerTeam", rules::BowlersPerTeam, 1, 12, kRulePageTeams,
        "Bowlers per team:", "How many bowlers make a full line-up"),
    Num("LegalLineup", rules::LegalLineup, 0, 12, kRulePageTeams,
        "Legal line-up:", "The fewest bowlers a team may bowl with and still win points"),
    Num("FromRoster", rules::FromRoster, 0, 12, kRulePageTeams,
        "From the roster:", "How many bowlers of a legal line-up must be regulars of the team"),
    Num("VacancyCount", rules::VacancyCount, 0, 99, kRulePageTeams, "Vacancies count for weeks:",
        "For how many weeks a vacancy counts toward a legal line-up (0 never)"),
    Num("NumTeamDivisions", rules::NumTeamDivisions, 1, 16, kRulePageTeams,
        "Team divisions:", "How many divisions the teams are split into"),
    Num("NumBowlerDivisions", rules::NumBowlerDivisions, 1, 16, kRulePageTeams,
        "Bowler divisions:", "How many divisions the bowlers are split into"),

    Num("GamesPerWeek", rules::GamesPerWeek, 1, 6, kRulePageGames,
        "Games each week:", "How many games every bowler bowls a night"),
    Num("OpponentsPerWeek", rules::OpponentsPerWeek, 1, 2, kRulePageGames, "Opponents each week:",
        "1: one opponent a night; 2: half the games against each of two opponents"),
    Num("MaxScore", rules::MaxScore, 1, kTopScore, kRulePageGames,
        "Highest possible game:", "The highest score a game can have (300 in ten-pin)"),

    PerClass("HdcpPercent", rules::HdcpPercent, 0, 100, kRulePageHandicap, "Handicap percent:",
             "Handicap is this percentage of the difference between the base and the average"),
    PerClass("HdcpBase", rules::HdcpBase, 0, kTopScore, kRulePageHandicap,
             "Handicap base:", "The average the handicap is worked out from"),
    PerClass("HdcpNegPercent", rules::HdcpNegPercent, 0, 100, kRulePageHandicap,
             "Percent above the base:",
             "Percentage taken off a bowler whose average is above the base (0 none)"),
    PerClass("HdcpMax", rules::HdcpMax, 0, 999, kRulePageHandicap,
             "Highest handicap:", "The most handicap a bowler gets in a game (999 no limit)"),
    Num("TeamHdcpPercent", rules::TeamHdcpPercent, 0, 100, kRulePageHandicap,
        "Team handicap percent:", "Percentage of the team averages' difference given"),
    Num("TeamHdcpBase", rules::TeamHdcpBase, 0, 9999, kRulePageHandicap,
        "Team handicap base:", "The team average the team handicap is worked out from"),
    Num("TeamHdcpNegPercent", rules::TeamHdcpNegPercent, 0, 100, kRulePageHandicap,
        "Team percent above the base:", "Percentage taken off a team above the base"),
    Num("TeamHdcpMax", rules::TeamHdcpMax, 0, 9999, kRulePageHandicap,
        "Highest team handicap:", "The most handicap a team gets in a game (9999 no limit)"),
    Num("TeamMinAverage", rules::TeamMinAverage, 0, 9999, kRulePageHandicap,
        "Lowest team average:", "A team average is raised to at least this (0 none)"),
    Num("TeamMaxAverage", rules::TeamMaxAverage, 1, 9999, kRulePageHandicap,
        "Highest team average:", "A team average is cut to at most this (9999 none)"),

    Num("BookGames", rules::BookGames, 0, 99, kRulePageAverages, "Book average for games:",
        "Games bowled before the bowler's own average replaces the book average"),
    Num("BookWeeks", rules::BookWeeks, 0, 99, kRulePageAverages, "Book average for weeks:",
        "Weeks (or nights present) during which the book average is used"),
    Num("FirstAverageGames", rules::FirstAverageGames, 0, 99, kRulePageAverages,
        "First average for games:", "Games during which a new bowler's first average is used"),
    PerClass("ClassStartAverage", rules::ClassStartAverage, 0, kTopScore, kRulePageAverages,
             "Fixed starting average:", "The average a bowler without a book average starts with"),
    Num("MinimumAverage", rules::MinimumAverage, 0, kTopScore, kRulePageAverages,
        "Lowest average used:", "A bowler's average is raised to at least this (0 none)"),
    Num("HdcpScoresFromGame", rules::HdcpScoresFromGame, 1, 99, kRulePageAverages,
        "Handicap scores from game:", "Handicap scores count from this game of the bowler on"),

    // Entries 1..6 the games, 7 the series.
    Table("GamePoints", rules::GamePoints, 1, 7, 0, 99, kRulePagePoints, "",
          "Points for winning the game (with handicap)"),
    Table("ScratchPoints", rules::ScratchPoints, 1, 7, 0, 99, kRulePagePoints, "",
          "Points for winning the game without handicap"),
    Num("HighGamePoints", rules::HighGamePoints, 0, 99, kRulePagePoints,
        "Points for high game:", "Points for the team high game of a match"),
    Num("PlacePointsGame", rules::PlacePointsGame, 0, 99, kRulePagePoints,
        "Place points each game:", "Points for first place in each game (0 off)"),
    Num("PlacePointsSeries", rules::PlacePointsSeries, 0, 99, kRulePagePoints,
        "Place points for series:", "Points for first place in the series (0 off)"),
    Num("ForfeitPins1", rules::ForfeitPins1, 0, 999, kRulePagePoints,
        "Forfeit pins:", "Pins within its average a team must bowl against a forfeit"),
    Num("ForfeitPins2", rules::ForfeitPins2, 0, 999, kRulePagePoints,
        "Bye pins:", "Pins within its average a team must bowl against a bye"),

    PerClass("VacancyScore", rules::VacancyScore, 0, kTopScore, kRulePageAbsentees,
             "Vacancy score:", "The score of a vacancy in a line-up"),
    PerClass("DummyScore", rules::DummyScore, 0, kTopScore, kRulePageAbsentees,
             "Dummy score:", "The score of a dummy in a line-up"),
    PerClass("AbsenteePins", rules::AbsenteePins, 0, kTopScore, kRulePageAbsentees,
             "Absentee less pins:", "Pins taken off the average of an absent bowler"),
    PerClass("AbsenteePercent", rules::AbsenteePercent, 0, 100, kRulePageAbsentees,
             "Absentee less percent:", "Percent taken off the average of an absent bowler"),
    Num("AbsenteeStepPins", rules::AbsenteeStepPins, 0, 999, kRulePageAbsentees,
        "Pins off each absence:", "Pins taken off the absentee score for each counted absence"),
    Num("AbsenteeStepAfter", rules::AbsenteeStepAfter, 0, 99, kRulePageAbsentees,
        "After absences in a row:", "Absences in a row before the reduction starts"),

    Num("SplitParts", rules::SplitParts, 1, 8, kRulePageSplit,
        "Parts of the season:", "1: no split season; up to 8 parts, each with its own standings"),
    // Entry p - 1 is the first week of part p; part 1 always starts in week 1.
    Table("SplitStartWeeks", rules::SplitStartWeeks, 1, 7, 1, 99, kRulePageSplit, "",
          "The first week of this part of the season"),
};

constexpr TRuleSwitch Sw(const char* name, std::size_t off, std::uint8_t mask, std::uint8_t onValue,
                         int page, const char* caption, const char* hint) {
  return TRuleSwitch{name, off, mask, onValue, page, caption, hint};
}

const TRuleSwitch kSwitches[] = {
    Sw("DivisionSchedule", rules::DivisionSchedule.off, 0, 1, kRulePageTeams,
       "Teams bowl only within their division", "The schedule keeps each division apart"),
    Sw("UseDrawTeam", rules::UseDrawTeam.off, 0, 1, kRulePageTeams,
       "DRAW method (else the BYE system)",
       "A team without an opponent bowls against a DRAW team instead of a bye"),
    Sw("TeamTieRule", rules::TeamTieRule.off, 0, 1, kRulePageGames, "Tied teams occupy two places",
       "Else tied teams share the place"),
    Sw("TeamByPercent", rules::TeamByPercent.off, 0, 255, kRulePageGames,
       "Team standings by percentage won", "Else by points won"),
    Sw("HandicapLeague", rules::LeagueFlags1.off, 0x01, 0, kRulePageHandicap, "Handicap league",
       "Games are won and lost with handicap"),
    Sw("ScratchLeague", rules::LeagueFlags1.off, 0x02, 0, kRulePageHandicap, "Scratch league",
       "Games are won and lost without handicap"),
    Sw("SameHdcpAllClasses", rules::SameHdcpAllClasses.off, 0, 1, kRulePageHandicap,
       "Same handicap for all classes", "Women, boys and girls take the men's values"),
    Sw("FirstNightScratch", rules::FirstNightScratch.off, 0, 1, kRulePageHandicap,
       "No handicap on the first night", "Week 1 is bowled without handicap"),
    Sw("NewBowlerAverage", rules::NewBowlerAverage.off, 0, 1, kRulePageAverages,
       "Show a zero average for new bowlers",
       "Else a new bowler's average is the vacancy score until he has scores"),
    Sw("AbsenteeReductionOn", rules::AbsenteeReductionOn.off, 0, 1, kRulePageAbsentees,
       "Repeated absences reduce the absentee score", "Take pins off for absences in a row"),
    Sw("AbsenceCounterKind", rules::AbsenceCounterKind.off, 0, 1, kRulePageAbsentees,
       "Accumulate Absences", "Absences add up over the season instead of only in a row"),
    Sw("SplitTeamPoints", rules::SplitFlags.off, 0x01, 0, kRulePageSplit, "Team points start again",
       "Each part starts the team points from zero"),
    Sw("SplitMatchPoints", rules::SplitFlags.off, 0x02, 0, kRulePageSplit,
       "Matching points start again", "Each part starts the individual points from zero"),
    Sw("SplitAverages", rules::SplitFlags.off, 0x04, 0, kRulePageSplit, "Averages start again",
       "Each part starts the averages again"),
    Sw("SplitBowlerAwards", rules::SplitFlags.off, 0x08, 0, kRulePageSplit,
       "Individual awards start again", "Each part has its own individual awards"),
    Sw("SplitTeamAwards", rules::SplitFlags.off, 0x10, 0, kRulePageSplit, "Team awards start again",
       "Each part has its own team awards"),
    Sw("SplitTeamPins", rules::SplitFlags.off, 0x20, 0, kRulePageSplit, "Team pins start again",
       "Each part starts the team pins from zero"),
    Sw("SplitSeasonStandings", rules::SplitFlags.off, 0x40, 0, kRulePageSplit,
       "Standings by season totals", "The standings follow the whole season, not the part"),
};

const std::vector<TRuleChoice>& Choices() {
  static const std::vector<TRuleChoice> kChoices = {
      {"TeamHdcpMethod",
       rules::TeamHdcpMethod.off,
       kRulePageHandicap,
       "Team handicap:",
       "How a team's handicap is worked out",
       {"None", "Sum of the bowlers' handicaps", "Difference of the team averages",
        "Against a base"},
       {0, 1, 2, 3}},
      {"BookMethod",
       rules::BookMethod.off,
       kRulePageAverages,
       "Book average used for:",
       "How long the book (entering) average stays in use",
       {"Games", "League weeks", "Nights present"},
       {0, 1, 2}},
      {"FirstAverageMode",
       rules::FirstAverageMode.off,
       kRulePageAverages,
       "Without a book average:",
       "The average of a bowler who has no book average",
       {"The first night's average", "A fixed average"},
       {0, 1}},
      {"EarlyHdcpAverage",
       rules::EarlyHdcpAverage.off,
       kRulePageAverages,
       "Before that game:",
       "Handicap scores before the game number above",
       {"No handicap scores", "Book average", "Entering average"},
       {0, 1, 2}},
      {"BookOrEntering",
       rules::BookOrEntering.off,
       kRulePageAverages,
       "Average asked for:",
       "The average used where a book average is asked for",
       {"The book average", "The entering average"},
       {0, 1}},
      {"ForfeitMode",
       rules::ForfeitMode.off,
       kRulePagePoints,
       "Against a forfeit:",
       "When the opponent's line-up is not legal",
       {"Bowl within the forfeit pins of the average", "No wins or losses", "All points"},
       {0, 1, 2}},
      {"ByeMode",
       rules::ByeMode.off,
       kRulePagePoints,
       "Against a bye:",
       "When the opponent is the bye",
       {"Bowl within the bye pins of the average", "No wins or losses", "All points"},
       {0, 1, 2}},
      {"ByePointsMode",
       rules::ByePointsMode.off,
       kRulePagePoints,
       "Bye and draw teams:",
       "How bye and draw teams stand in the standings",
       {"No wins or losses", "Points they could have won, always last", "Like every other team"},
       {0, 1, 2}},
      {"AbsenteeStepMode",
       rules::AbsenteeStepMode.off,
       kRulePageAbsentees,
       "Reduction:",
       "How the absentee score is reduced",
       {"Progressive", "Fixed"},
       {0, 1}},
  };
  return kChoices;
}

int Clamp(const TRuleNumber& n, int v) {
  return std::clamp(v, n.Min, n.Max);
}

std::size_t Entry(const TRuleNumber& n, int index) {
  return n.Offset + (n.Last > 0 ? static_cast<std::size_t>(index) * n.Width : 0);
}

int Read(const TLeagueRules& r, std::size_t off, std::uint8_t width, bool isSigned) {
  if (width == 1) return r.Get(At<std::uint8_t>{off});
  if (isSigned) return r.Get(At<std::int16_t>{off});
  return r.Get(At<std::uint16_t>{off});
}

void Write(TLeagueRules& r, std::size_t off, std::uint8_t width, bool isSigned, int v) {
  if (width == 1)
    r.Set(At<std::uint8_t>{off}, static_cast<std::uint8_t>(v));
  else if (isSigned)
    r.Set(At<std::int16_t>{off}, static_cast<std::int16_t>(v));
  else
    r.Set(At<std::uint16_t>{off}, static_cast<std::uint16_t>(v));
}

int Value(const TLeagueRules& r, const char* name, int index = 0) {
  return GetRuleNumber(r, *FindRuleNumber(name), index);
}

std::string ClassName(int c) {
  static const char* const kNames[] = {"", "men", "women", "boys", "girls"};
  return kNames[c];
}

}  // namespace

const char* RulePageTitle(int page) {
  static const char* const kTitles[] = {"League",   "Teams",  "Games",     "Handicap",
                                        "Averages", "Points", "Absentees", "Split Season"};
  return page >= 0 && page < kRulePageCount ? kTitles[page] : "";
}

std::span<const TRuleNumber> RuleNumbers() {
  return kNumbers;
}

const TRuleNumber* FindRuleNumber(std::string_view name) {
  for (const TRuleNumber& n : kNumbers)
    if (name == n.Name) return &n;
  return nullptr;
}

int GetRuleNumber(const TLeagueRules& r, const TRuleNumber& n, int index) {
  return Read(r, Entry(n, index), n.Width, n.Signed);
}

void SetRuleNumber(TLeagueRules& r, const TRuleNumber& n, int value, int index) {
  const int v = Clamp(n, value);
  Write(r, Entry(n, index), n.Width, n.Signed, v);
  // Bowlers of no known class are worked out like men.
  if (n.ClassTable && index == 1) Write(r, Entry(n, 0), n.Width, n.Signed, v);
}

std::span<const TRuleSwitch> RuleSwitches() {
  return kSwitches;
}

bool GetRuleSwitch(const TLeagueRules& r, const TRuleSwitch& s) {
  const std::uint8_t b = r.Get(At<std::uint8_t>{s.Offset});
  if (s.Mask != 0) return (b & s.Mask) != 0;
  // Flag bytes mean yes when they hold exactly 1; the 255-kind are read as any non-zero.
  return s.OnValue == 1 ? b == 1 : b != 0;
}

void SetRuleSwitch(TLeagueRules& r, const TRuleSwitch& s, bool on) {
  const At<std::uint8_t> f{s.Offset};
  const std::uint8_t b = r.Get(f);
  if (s.Mask != 0) {
    r.Set(f, static_cast<std::uint8_t>(on ? b | s.Mask : b & ~s.Mask));
    return;
  }
  if (on == GetRuleSwitch(r, s)) return;
  r.Set(f, on ? s.OnValue : std::uint8_t{0});
}

std::span<const TRuleChoice> RuleChoices() {
  return Choices();
}

int GetRuleChoice(const TLeagueRules& r, const TRuleChoice& c) {
  const std::uint8_t b = r.Get(At<std::uint8_t>{c.Offset});
  const auto it = std::find(c.Values.begin(), c.Values.end(), b);
  return it == c.Values.end() ? 0 : static_cast<int>(it - c.Values.begin());
}

void SetRuleChoice(TLeagueRules& r, const TRuleChoice& c, int index) {
  if (index < 0 || index >= static_cast<int>(c.Values.size())) return;
  r.Set(At<std::uint8_t>{c.Offset}, c.Values[static_cast<std::size_t>(index)]);
}

int GetAbsentWinChoice(const TLeagueRules& r) {
  const int rule = r.Get(rules::AbsentWinRule);
  if (rule > 2) return 3;
  if (rule == 0 && r.Get(rules::AbsentEarns) == 1) return 3;
  return rule;
}

void SetAbsentWinChoice(TLeagueRules& r, int choice) {
  if (choice < 0 || choice > 3) return;
  r.Set(rules::AbsentWinRule, static_cast<std::uint8_t>(choice == 3 ? 0 : choice));
  r.Set(rules::AbsentEarns, static_cast<std::uint8_t>(choice == 3 ? 1 : 0));
}

std::vector<TRuleFinding> CheckEditedRules(TLeagueRules& r) {
  std::vector<TRuleFinding> found;
  auto refuse = [&](const char* field, std::string message) {
    found.push_back({field, std::move(message), true});
  };
  auto repaired = [&](const char* field, std::string message) {
    found.push_back({field, std::move(message), false});
  };

  std::string name = r.Get(rules::LeagueName);
  if (name.find_first_not_of(' ') == std::string::npos)
    refuse("LeagueName", "Please give the league a name.");

  const int weeks = Value(r, "NumWeeks");
  const int current = r.Get(rules::CurrentWeek);
  if (current > weeks)
    refuse("NumWeeks", "The league is in week " + std::to_string(current) +
                           ", so the season must have at least " + std::to_string(current) +
                           " weeks.");

  const int perTeam = Value(r, "BowlersPerTeam");
  const int legal = Value(r, "LegalLineup");
  if (legal > perTeam)
    refuse("LegalLineup", "A legal line-up (" + std::to_string(legal) +
                              ") cannot have more bowlers than a full team (" +
                              std::to_string(perTeam) + ").");
  else if (Value(r, "FromRoster") > legal)
    refuse("FromRoster",
           "The bowlers who must come from the roster (" + std::to_string(Value(r, "FromRoster")) +
               ") cannot be more than a legal line-up (" + std::to_string(legal) + ").");

  const int games = Value(r, "GamesPerWeek");
  const int opponents = Value(r, "OpponentsPerWeek");
  if (opponents > 1 && (opponents > games || games % 2 != 0)) {
    r.Set(rules::OpponentsPerWeek, std::uint8_t{1});
    repaired("OpponentsPerWeek",
             "Two opponents a night bowl half of the games each, which needs an even number "
             "of games: the league now has one opponent a night.");
  }
  const int teams = Value(r, "NumTeams");
  if (teams * r.Get(rules::OpponentsPerWeek) > kPositions)
    refuse("NumTeams", "With two opponents a night a league can have at most " +
                           std::to_string(kPositions / 2) + " teams.");

  if (r.Get(rules::TeamMaxAverage) <= r.Get(rules::TeamMinAverage)) {
    r.Set(rules::TeamMaxAverage, std::int16_t{9999});
    repaired("TeamMaxAverage",
             "The highest team average must be above the lowest: it is now 9999 (no limit).");
  }

  if (r.Get(rules::DivisionSchedule) != 0 && r.Get(rules::NumTeamDivisions) <= 1) {
    r.Set(rules::DivisionSchedule, std::uint8_t{0});
    repaired("DivisionSchedule",
             "Teams can bowl only within their division when there are at least 2 divisions: "
             "that choice has been turned off.");
  }

  const std::string bye = r.Get(rules::ByeTeamName);
  if (bye.size() < 3) {
    r.Set(rules::ByeTeamName, "BYE");
    repaired("ByeTeamName", "The bye team's name needs 3 letters or more: it is now \"BYE\".");
  }

  const int top = Value(r, "MaxScore");
  for (const char* field : {"VacancyScore", "DummyScore", "ClassStartAverage"}) {
    for (int c = 1; c <= 4; ++c) {
      const int v = Value(r, field, c);
      if (v > top) {
        refuse(field, std::string(FindRuleNumber(field)->Caption) + " " + std::to_string(v) +
                          " for " + ClassName(c) + " is above the highest possible game (" +
                          std::to_string(top) + ").");
        break;
      }
    }
  }

  // Only the field the book method uses is kept.
  if (r.Get(rules::BookMethod) != 0)
    r.Set(rules::BookGames, std::int16_t{0});
  else
    r.Set(rules::BookWeeks, std::uint8_t{0});

  r.Set(rules::SplitStartWeeks[0], std::uint8_t{1});
  const int parts = Value(r, "SplitParts");
  for (int p = 2; p <= parts; ++p) {
    const int start = r.Get(rules::SplitStartWeeks[static_cast<std::size_t>(p - 1)]);
    const int before = r.Get(rules::SplitStartWeeks[static_cast<std::size_t>(p - 2)]);
    if (start <= before || start > weeks) {
      refuse("SplitStartWeeks",
             "Part " + std::to_string(p) + " of the season must start after week " +
                 std::to_string(before) + " and by week " + std::to_string(weeks) + ".");
      break;
    }
  }
  return found;
}

}  // namespace nrx
