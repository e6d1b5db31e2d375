// The league rules' team points and individual match points.
#include "reports/forms/league_rules_sections.h"

#include <cstdint>
#include <string_view>

namespace nrx::rules_print {

using namespace bylaws;

namespace {

void PointsSentence(std::int16_t points, bool bonus, std::string_view rest) {
  if (PrintPointsPhrase(points, bonus, kFilled)) R(rest);
}

}  // namespace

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

}  // namespace nrx::rules_print
