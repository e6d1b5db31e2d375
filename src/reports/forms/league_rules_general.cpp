// The league rules' general specifications, split season, position rounds and no-point
// nights.
#include "reports/forms/league_rules_sections.h"

#include <array>
#include <string>

#include "foundation/dates.h"

namespace nrx::rules_print {

using namespace bylaws;

namespace {

// The split season's starting weeks the record holds.
constexpr int kMostSplitParts = 8;

int SeasonWeeks() {
  return std::clamp<int>(Rec().Get(rules::NumWeeks), 0, 100);
}
const TWeekRec& Week(int w) {
  return OpenLeague().Weeks[U(w)];
}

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

}  // namespace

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

// The season's parts and its special nights.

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

}  // namespace nrx::rules_print
