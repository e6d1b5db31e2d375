#include "compute/team_match.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "compute/bowler_parts.h"
#include "compute/match_play.h"
#include "compute/match_rules_internal.h"
#include "compute/pair_handicap.h"
#include "foundation/text_case.h"
#include "league/records/bowler_record.h"
#include "league/records/game_flags.h"
#include "league/records/part_totals.h"
#include "league/records/rule_flags.h"

namespace nrx {

using namespace match;

namespace {

// The per-game totals of a team, in the order the computation names them A1..A11.
constexpr NumberedAt<std::int16_t> kA1 = team::AverageSum;
constexpr NumberedAt<std::int16_t> kA2 = team::HandicapSum;
constexpr NumberedAt<std::int16_t> kA3 = team::BowledPins;
constexpr NumberedAt<std::int16_t> kA4 = team::SubstitutePins;
constexpr NumberedAt<std::int16_t> kA5 = team::ScratchScore;
constexpr NumberedAt<std::int16_t> kA6 = team::TeamHandicap;
constexpr NumberedAt<std::int16_t> kA7 = team::HdcpScore;
constexpr NumberedAt<std::int16_t> kA8 = team::RegularsBowled;
constexpr NumberedAt<std::int16_t> kA9 = team::SubstitutesCounted;
constexpr NumberedAt<std::int16_t> kA10 = team::OthersBowled;
constexpr NumberedAt<std::int16_t> kA11 = team::CountedPositions;
constexpr std::array<NumberedAt<std::int16_t>, 11> kTotals = {kA1, kA2, kA3, kA4,  kA5, kA6,
                                                              kA7, kA8, kA9, kA10, kA11};

constexpr int kSeries = 7;
constexpr int kWeek = 8;
constexpr int kLastCode = 16;

// The pending entry a pre-bowl or make-up bowler carries in its record.
namespace carried {
constexpr At<std::int16_t> PinsWithSubs = bowler::PrebowlEntryPinsWithSubs;
constexpr At<std::int16_t> HdcpTotal = bowler::PrebowlEntryHdcpTotal;
constexpr At<std::int16_t> PinsWithHdcp = bowler::PrebowlEntryPinsWithHdcp;
constexpr At<std::int16_t> Score(int g) {
  return bowler::PrebowlEntryScore[static_cast<std::size_t>(g)];
}
constexpr At<std::uint8_t> Code(int g) {
  return bowler::PrebowlEntryCode[static_cast<std::size_t>(g)];
}
constexpr At<std::int16_t> Average(int g) {
  return bowler::PrebowlEntryAverage[static_cast<std::size_t>(g)];
}
constexpr At<std::int16_t> Handicap(int g) {
  return bowler::PrebowlEntryHandicap[static_cast<std::size_t>(g)];
}
}  // namespace carried

template <class T>
At<T> Week(At<T> field) {
  return team::InBlock(teamblock::Week, field);
}

void SetCodes(TTeamRec& t, int index, std::uint8_t code) {
  t.Set(team::HdcpResult[index], code);
  t.Set(team::ScratchResult[index], code);
}

void Decide(TTeamRec& t, TTeamRec& o, NumberedAt<std::uint8_t> codes, int index, int d) {
  std::uint8_t a = 0, b = 0;
  DecideCodes(d, a, b);
  t.Set(codes[index], a);
  o.Set(codes[index], b);
}

// A team that bowls against a team whose line-up is not legal: `mode` is ForfeitMode.
void JudgeAlone(TTeamRec& t, int index, int scratch, int averageSum, int allowed, int mode) {
  switch (mode) {
    case 0:
      SetCodes(t, index, scratch < I16(averageSum - allowed) ? result::Forfeited : result::Won);
      break;
    case 1:
      SetCodes(t, index, result::NoDecision);
      break;
    case 2:
      SetCodes(t, index, result::Won);
      break;
    default:
      break;
  }
}

// A team that bowls against the bye team, by ByeMode.
void JudgeAgainstBye(TTeamRec& t, TTeamRec& bye, int index, int scratch, int averageSum,
                     int allowed) {
  switch (Rules().Get(rules::ByeMode)) {
    case 0:
      if (scratch < I16(averageSum - allowed)) {
        SetCodes(t, index, result::Forfeited);
        SetCodes(bye, index, result::Won);
      } else {
        SetCodes(t, index, result::Won);
        SetCodes(bye, index, result::Lost);
      }
      break;
    case 1:
      SetCodes(t, index, result::NoDecision);
      SetCodes(bye, index, result::NoDecision);
      break;
    case 2:
      SetCodes(t, index, result::Won);
      SetCodes(bye, index, result::Lost);
      break;
    default:
      break;
  }
}

// A forced result of game or series `index` (1 won, 2 lost, 4 tie) set on `t` and the
// opposite on `o`; false when `t` has none.
bool ApplyForced(TTeamRec& t, TTeamRec& o, int index, int forcedIndex) {
  switch (t.Get(team::ForcedResult[forcedIndex])) {
    case 1:
      t.Set(team::HdcpResult[index], result::Won);
      o.Set(team::HdcpResult[index], result::Lost);
      return true;
    case 2:
      t.Set(team::HdcpResult[index], result::Lost);
      o.Set(team::HdcpResult[index], result::Won);
      return true;
    case 4:
      t.Set(team::HdcpResult[index], result::Tie);
      o.Set(team::HdcpResult[index], result::Tie);
      return true;
    default:
      return false;
  }
}

// Counts the line-up of game g into the team's totals of that game. The sums are kept
// in ints and stored once: stored as 16 bits, they wrap just as adding to the record
// game by game would.
void TotalGame(TTeamRec& t, int g) {
  const TLeagueRules& r = Rules();
  const bool vacancyBowled = r.Get(rules::VacancyCount) >= r.Get(rules::CurrentWeek);
  int averages = 0, handicaps = 0, bowledPins = 0, substitutePins = 0, scratch = 0;
  int regulars = 0, substitutes = 0, others = 0;
  bool anyNotPrebowl = false;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const char code = t.Get(team::GameCode(p, g));
    if (t.Get(team::RosterID[p]) <= 0 || IsBlankCode(code) || code == 'P' || code == 'X') continue;
    if (t.Get(team::PrebowlEntry[p]) == 0) anyNotPrebowl = true;
    const std::int16_t score = t.Get(team::GameScore(p, g));
    handicaps += t.Get(team::GameHandicap(p, g));
    scratch += score;
    averages += t.Get(team::GameAverage(p, g));
    const char letter = t.Get(team::RosterLetter[p]);
    const bool regular = IsBlankCode(letter);
    const bool vacancy = code == 'V' || code == 'Y';
    if (code == 'S' || code == 'I' || code == 'K' || (vacancy && vacancyBowled)) {
      bowledPins += score;
      ++(regular ? regulars : others);
    } else if (code == 'A' || code == 'D' || vacancy) {
      substitutePins += score;
      ++substitutes;
    }
  }
  if (anyNotPrebowl) t.Set(team::AnyNotPrebowl, std::uint8_t{1});
  t.Set(kA1[g], I16(averages));
  t.Set(kA2[g], I16(handicaps));
  t.Set(kA3[g], I16(bowledPins));
  t.Set(kA4[g], I16(substitutePins));
  t.Set(kA5[g], I16(scratch));
  t.Set(kA7[g], std::int16_t{0});
  t.Set(kA8[g], I16(regulars));
  t.Set(kA9[g], I16(substitutes));
  t.Set(kA10[g], I16(others));
  t.Set(team::GameFlags[g], std::uint8_t{0});
  t.Set(kA11[g], I16(I16(regulars) + I16(substitutes) + I16(others)));
}

void CheckLegal(TTeamRec& t, int g) {
  const TLeagueRules& r = Rules();
  std::uint8_t flags = 0;
  std::uint8_t code = result::None;
  if (!IsBye(t)) {
    const auto regulars = static_cast<std::uint16_t>(t.Get(kA8[g]));
    const auto bowled = static_cast<std::uint16_t>(regulars + t.Get(kA10[g]));
    const bool fewRegulars = regulars < r.Get(rules::FromRoster);
    const bool fewBowled = bowled < r.Get(rules::LegalLineup);
    if (fewRegulars || fewBowled) {
      code = result::NotBowled;
      flags = static_cast<std::uint8_t>(kNotLegal | (fewRegulars ? kFewRegulars : 0) |
                                        (fewBowled ? kFewBowled : 0));
    }
    const int counted = t.Get(kA11[g]);
    const int full = r.Get(rules::BowlersPerTeam);
    if (counted < full)
      flags |= kShortLineup;
    else if (counted > full)
      flags |= kTooMany;
  }
  SetCodes(t, g, code);
  t.Set(team::GameFlags[g], flags);
}

void DecideGame(TTeamRec& t, TTeamRec& o, int g, int o_block) {
  const TLeagueRules& r = Rules();
  const std::uint8_t forfeitMode = r.Get(rules::ForfeitMode);
  const std::int16_t pins1 = r.Get(rules::ForfeitPins1);
  const std::int16_t pins2 = r.Get(rules::ForfeitPins2);
  if (IsBye(t)) {
    if (o.Get(team::HdcpResult[g]) != result::NotBowled)
      JudgeAgainstBye(o, t, g, o.Get(kA5[g]), o.Get(kA1[g]), pins2);
    return;
  }
  if (t.Get(team::HdcpResult[g]) == result::NotBowled) {
    if (o.Get(team::HdcpResult[g]) != result::NotBowled)
      JudgeAlone(o, g, o.Get(kA5[g]), o.Get(kA1[g]), pins1, forfeitMode);
    return;
  }
  for (int i : {kSeries, kSeries + o_block}) SetCodes(t, i, result::None);
  t.Set(kA7[g], I16(t.Get(kA5[g]) + t.Get(kA6[g])));
  if (IsBye(o)) {
    JudgeAgainstBye(t, o, g, t.Get(kA5[g]), t.Get(kA1[g]), pins2);
  } else if (o.Get(team::HdcpResult[g]) == result::NotBowled) {
    JudgeAlone(t, g, t.Get(kA5[g]), t.Get(kA1[g]), pins1, forfeitMode);
  } else {
    o.Set(kA7[g], I16(o.Get(kA5[g]) + o.Get(kA6[g])));
    const int d = Bit(r.Get(rules::LeagueFlags3), 4)
                      ? I16(t.Get(kA5[g]) - t.Get(kA1[g])) - I16(o.Get(kA5[g]) - o.Get(kA1[g]))
                      : t.Get(kA7[g]) - o.Get(kA7[g]);
    Decide(t, o, team::HdcpResult, g, d);
    Decide(t, o, team::ScratchResult, g, t.Get(kA5[g]) - o.Get(kA5[g]));
  }
}

// The week's totals of the team over every game of the week.
void TotalWeek(TTeamRec& t, TTeamRec& o, int blockOneLast) {
  const TLeagueRules& r = Rules();
  const int games = Games();
  const int full = r.Get(rules::BowlersPerTeam);
  const bool regularsOnly = Bit(r.Get(rules::LeagueFlags6), 2);
  const bool zeroHdcp = RuleOn(r, rules::TeamZeroHdcp);

  t.Set(Week(teamblock::GamesWon), std::int16_t{0});
  t.Set(Week(teamblock::GamesLost), std::int16_t{0});
  for (int k = 1; k <= 2; ++k) {
    for (auto f : {team::BlockHighScratchGame, team::BlockHighHdcpGame, team::BlockAverageSum,
                   team::BlockScratchSeries, team::BlockHdcpSeries})
      t.Set(f[k], std::int16_t{0});
  }

  for (int g = 1; g <= games; ++g) {
    t.Set(team::GameFlags[0],
          static_cast<std::uint8_t>(t.Get(team::GameFlags[0]) | t.Get(team::GameFlags[g])));
    const std::uint8_t code = t.Get(team::HdcpResult[g]);
    if (code != result::NotBowled) {
      for (auto f : {kA3, kA4, kA8, kA9, kA10, kA11, kA5}) Add(t, f[kSeries], t.Get(f[g]));
      t.Set(kA7[g], I16(t.Get(kA5[g]) + t.Get(kA6[g])));
      Add(t, kA6[kSeries], t.Get(kA6[g]));
      Add(t, kA7[kSeries], t.Get(kA7[g]));
    } else {
      // A game not bowled adds nothing to the highs and series.
      for (auto f : {kA3, kA4, kA5, kA6, kA7}) t.Set(f[g], std::int16_t{0});
    }
    const std::int16_t scratch = t.Get(kA5[g]);
    const std::int16_t hdcp = t.Get(kA7[g]);
    const bool fullRegulars = t.Get(kA8[g]) == full;
    if (fullRegulars || !regularsOnly) {
      t.Set(Week(teamblock::HighScratchGame),
            std::max(t.Get(Week(teamblock::HighScratchGame)), scratch));
      if (zeroHdcp || t.Get(kA6[g]) != 0)
        t.Set(Week(teamblock::HighHdcpGame), std::max(t.Get(Week(teamblock::HighHdcpGame)), hdcp));
    }
    if (t.Get(kA8[g]) < full && regularsOnly)
      t.Set(team::GameFlags[g],
            static_cast<std::uint8_t>(t.Get(team::GameFlags[g]) | kNotAllRegulars));
    Add(t, Week(teamblock::ScratchSeries), scratch);
    Add(t, Week(teamblock::HdcpSeries), hdcp);

    const int k = g <= blockOneLast ? 1 : 2;
    Add(t, team::BlockScratchSeries[k], scratch);
    Add(t, team::BlockHdcpSeries[k], hdcp);
    t.Set(team::BlockHighScratchGame[k], std::max(t.Get(team::BlockHighScratchGame[k]), scratch));
    t.Set(team::BlockHighHdcpGame[k], std::max(t.Get(team::BlockHighHdcpGame[k]), hdcp));
    Add(t, team::BlockAverageSum[k], t.Get(kA1[g]));

    if (g == 3) {
      t.Set(Week(teamblock::ScratchSeries13), t.Get(kA5[kSeries]));
      t.Set(Week(teamblock::HdcpSeries13), t.Get(kA7[kSeries]));
    } else if (g == 6) {
      t.Set(Week(teamblock::ScratchSeries46),
            I16(t.Get(kA5[kSeries]) - t.Get(Week(teamblock::ScratchSeries13))));
      t.Set(Week(teamblock::HdcpSeries46),
            I16(t.Get(kA7[kSeries]) - t.Get(Week(teamblock::HdcpSeries13))));
    }

    switch (code) {
      case result::Won:
        Add(t, Week(teamblock::GamesWon), 2);
        break;
      case result::Tie:
        Add(t, Week(teamblock::GamesWon), 1);
        Add(t, Week(teamblock::GamesLost), 1);
        break;
      default:
        Add(t, Week(teamblock::GamesLost), 2);
        break;
    }
  }

  for (TTeamRec* x : {&t, &o}) {
    for (int g = 1; g <= games; ++g) {
      Add(*x, team::PointsWon[kWeek], x->Get(team::PointsWon[g]));
      Add(*x, team::PointsLost[kWeek], x->Get(team::PointsLost[g]));
      Add(*x, team::PointsUnearned[kWeek], x->Get(team::PointsUnearned[g]));
    }
  }

  if (full * games != t.Get(kA8[kSeries]) && regularsOnly) {
    t.Set(team::GameFlags[kSeries],
          static_cast<std::uint8_t>(t.Get(team::GameFlags[kSeries]) | kNotAllRegulars));
    for (auto f : {teamblock::ScratchSeries, teamblock::HdcpSeries, teamblock::ScratchSeries13,
                   teamblock::ScratchSeries46, teamblock::HdcpSeries13, teamblock::HdcpSeries46})
      t.Set(Week(f), std::int16_t{0});
  } else if (!zeroHdcp &&
             t.Get(Week(teamblock::HdcpSeries)) == t.Get(Week(teamblock::ScratchSeries))) {
    t.Set(Week(teamblock::HdcpSeries), std::int16_t{0});
  }
  t.Set(team::GameFlags[0],
        static_cast<std::uint8_t>(t.Get(team::GameFlags[0]) | t.Get(team::GameFlags[kSeries])));

  t.Set(team::FullLineupEveryGame, std::uint8_t{1});
  const bool byeKeeps = r.Get(rules::ByePointsMode) != 0;
  if (IsBye(t)) {
    if (!byeKeeps)
      for (int i = 1; i <= kLastCode; ++i) SetCodes(t, i, result::None);
  } else {
    for (int g = 1; g <= games; ++g)
      if (t.Get(kA11[g]) != full) t.Set(team::FullLineupEveryGame, std::uint8_t{0});
  }
  if (IsBye(o) && !byeKeeps)
    for (int i = 1; i <= kLastCode; ++i) SetCodes(o, i, result::None);
}

bool ByeOrDraw(const TTeamRec& t) {
  return IsBye(t) || IsDraw(t);
}

// Individual points of both sides' line-up bowlers, and their sums into the teams.
void AwardIndividualPoints(int side, int oside) {
  const TLeagueRules& r = Rules();
  const int games = Games();
  const int full = std::min<int>(r.Get(rules::BowlersPerTeam), kRosterSlots);
  const bool apart = Bit(r.Get(rules::MatchPointsApart), 1);
  const int sides[] = {side, oside};
  for (int g = 1; g <= games; ++g) {
    for (int j = 1; j <= full; ++j) {
      for (int s : sides) {
        const int slot = MatchPositionSlot(TeamOf(s), j, g);
        if (slot > 0) AwardMatchPoints(s, slot, g);
      }
    }
    if (!apart) {
      for (int s : sides) {
        TTeamRec& t = TeamOf(s);
        Add(t, team::MatchPointsWon[kWeek], t.Get(team::MatchPointsWon[g]));
        Add(t, team::MatchPointsLost[kWeek], t.Get(team::MatchPointsLost[g]));
        Add(t, team::MatchPointsUnearned[kWeek], t.Get(team::MatchPointsUnearned[g]));
      }
    }
  }
  const bool two = Opponents() == 2;
  const int part = r.Get(rules::CurrentSplitPart);
  for (int s : sides) {
    TTeamRec& t = TeamOf(s);
    for (int p = 1; p <= kRosterSlots; ++p) {
      if (t.Get(team::RosterID[p]) <= 0) continue;
      if (Points().MatchHighGameWin > 0) {
        AwardMatchPoints(s, p, 8);
        if (two) AwardMatchPoints(s, p, 9);
      }
      if (two) {
        AwardMatchPoints(s, p, 10);
        AwardMatchPoints(s, p, 11);
      } else {
        AwardMatchPoints(s, p, 7);
      }
      ComputeBowlerPartStats(SlotBowler(s, p), part, false);
    }
  }
  if (!apart) {
    for (int s : sides) {
      TTeamRec& t = TeamOf(s);
      Add(t, team::MatchPointsWon[kWeek], t.Get(team::MatchPointsWon[kSeries]));
      Add(t, team::MatchPointsLost[kWeek], t.Get(team::MatchPointsLost[kSeries]));
      Add(t, team::MatchPointsUnearned[kWeek], t.Get(team::MatchPointsUnearned[kSeries]));
    }
  }
  const bool byeKeeps = r.Get(rules::ByePointsMode) != 0;
  for (int s : sides) {
    TTeamRec& t = TeamOf(s);
    if (!ByeOrDraw(t)) continue;
    const TTeamRec& o = TeamOf(3 - s);
    if (!byeKeeps) {
      t.Set(team::MatchPointsWon[kWeek], 0);
      t.Set(team::MatchPointsLost[kWeek], 0);
      t.Set(team::MatchPointsUnearned[kWeek], 0);
    } else {
      t.Set(team::MatchPointsWon[kWeek], o.Get(team::MatchPointsLost[kWeek]));
      t.Set(team::MatchPointsLost[kWeek], o.Get(team::MatchPointsWon[kWeek]));
    }
  }
}

void TotalWeekPoints(TTeamRec& t) {
  for (auto f : {team::PointsWon, team::PointsLost, team::PointsUnearned})
    Add(t, f[kWeek], t.Get(f[kSeries]));
  for (int g = 1; g <= kWeek; ++g)
    t.Set(team::WeekPointsWonByGame[g],
          static_cast<std::int32_t>(t.Get(team::PointsWon[g]) + t.Get(team::MatchPointsWon[g])));
  t.Set(team::WeekPointsLost, t.Get(team::PointsLost[kWeek]) + t.Get(team::MatchPointsLost[kWeek]));
  t.Set(team::WeekPointsUnearned,
        t.Get(team::PointsUnearned[kWeek]) + t.Get(team::MatchPointsUnearned[kWeek]));
  const std::pair<At<std::int32_t>, At<std::int32_t>> overrides[] = {
      {team::OverridePointsWon, team::WeekPointsWon},
      {team::OverridePointsLost, team::WeekPointsLost},
      {team::OverridePointsUnearned, team::WeekPointsUnearned}};
  for (const auto& [over, value] : overrides)
    if (t.Get(over) != team::NoOverride) t.Set(value, t.Get(over));
}

void SetMatchResult(TTeamRec& t, std::int16_t won, std::int16_t lost, std::uint8_t code) {
  t.Set(Week(teamblock::MatchesWon), won);
  t.Set(Week(teamblock::MatchesLost), lost);
  t.Set(team::ScratchResult[0], code);
}

void DecideMatchByPoints(TTeamRec& a, TTeamRec& b) {
  const std::int32_t pa = a.Get(team::WeekPointsWon);
  const std::int32_t pb = b.Get(team::WeekPointsWon);
  if (pa <= 0 && pb <= 0) {
    SetMatchResult(a, 0, 0, result::None);
    SetMatchResult(b, 0, 0, result::None);
  } else if (pa == pb) {
    SetMatchResult(a, 1, 1, result::Tie);
    SetMatchResult(b, 1, 1, result::Tie);
  } else {
    // Here the team with more points gets code 2, the other 1.
    TTeamRec& more = pa > pb ? a : b;
    TTeamRec& less = pa > pb ? b : a;
    SetMatchResult(more, 2, 0, 2);
    SetMatchResult(less, 0, 2, 1);
  }
}

void ApplyProBonus() {
  FindProBowler(1);
  FindProBowler(2);
  TTeamRec& one = TeamOf(1);
  TTeamRec& two = TeamOf(2);
  const bool pro1 = one.Get(team::ProBowlerID) != 0;
  const bool pro2 = two.Get(team::ProBowlerID) != 0;
  if (!pro1 && !pro2) return;
  if (!pro1) one.Set(team::ProHdcpSeries, two.Get(team::ProHdcpSeries));
  if (!pro2) two.Set(team::ProHdcpSeries, one.Get(team::ProHdcpSeries));
  for (int s = 1; s <= 2; ++s) {
    const TTeamRec& t = TeamOf(s);
    const std::int16_t pro = t.Get(team::ProBowlerID);
    for (int p = 1; p <= kRosterSlots; ++p) {
      const std::int16_t id = t.Get(team::RosterID[p]);
      if (id <= 0 || id == pro) continue;
      SlotBowler(s, p).Set(bowler::ProBonusSeries, t.Get(team::ProHdcpSeries));
    }
  }
}

}  // namespace

void ResetTeamPoints(int side) {
  TTeamRec& t = TeamOf(side);
  const TTeamRec& o = TeamOf(3 - side);
  t.Set(team::BlockOpponent[1], static_cast<std::uint8_t>(o.Get(team::TeamNumber) & 0xFF));
  t.Set(team::ProBowlerID, std::int16_t{0});
  t.Set(team::ProHdcpSeries, std::int16_t{0});
  for (int g = Games() + 1; g <= kWeek; ++g) {
    t.Set(team::PointsWon[g], 0);
    t.Set(team::PointsLost[g], 0);
    t.Set(team::PointsUnearned[g], 0);
  }
}

void PostTeamGames(int side, int p) {
  TTeamRec& t = TeamOf(side);
  if (IsDraw(t)) return;
  TBowlerRec& b = SlotBowler(side, p);
  b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(p));
  b.Set(bowler::LineupPosition2, static_cast<std::uint8_t>(p));
  b.Set(bowler::Lane1, t.Get(team::BlockLane[1]));
  b.Set(bowler::Lane2, t.Get(team::BlockLane[2]));
  const bool prebowl = b.Get(bowler::IsPrebowlEntry) == 1;
  t.Set(team::PrebowlEntry[p], b.Get(bowler::IsPrebowlEntry));
  t.Set(team::RosterLetter[p], b.Get(bowler::Status));

  if (IsBye(t)) {
    for (int g = 1; g <= kSeries; ++g) {
      t.Set(team::GameAverage(p, g), std::int16_t{0});
      t.Set(team::GameHandicap(p, g), std::int16_t{0});
      t.Set(team::GameScore(p, g), std::int16_t{0});
      t.Set(team::GameCode(p, g), ' ');
    }
    return;
  }

  t.Set(team::GameAverage(p, kSeries), std::int16_t{0});
  t.Set(team::GameCode(p, kSeries), ' ');
  const auto gi = [](int g) { return static_cast<std::size_t>(g); };
  const int games = Games();
  for (int g = 1; g <= games; ++g) {
    char code = b.Get(bowler::GameCode[gi(g)]);
    if (prebowl) {
      code = static_cast<char>(b.Get(carried::Code(g)));
      b.Set(bowler::GameCode[gi(g)], code);
      b.Set(bowler::GameAverage[gi(g)], b.Get(carried::Average(g)));
      b.Set(bowler::GameHandicap[gi(g)], b.Get(carried::Handicap(g)));
      b.Set(bowler::GameScore[gi(g)], b.Get(carried::Score(g)));
    }
    t.Set(team::GameCode(p, g), code);
    if (t.Get(team::GameCode(p, kSeries)) != 'S') t.Set(team::GameCode(p, kSeries), code);
    const std::int16_t average = b.Get(bowler::GameAverage[gi(g)]);
    t.Set(team::GameAverage(p, g), average);
    t.Set(team::GameHandicap(p, g), b.Get(bowler::GameHandicap[gi(g)]));
    t.Set(team::GameScore(p, g), b.Get(bowler::GameScore[gi(g)]));
    Add(t, team::GameAverage(p, kSeries), average);
  }

  const auto weekPins = bowler::InBlock(kBowlerWeek, bowler_block::PinsWithSubs);
  const auto weekHdcpPins = bowler::InBlock(kBowlerWeek, bowler_block::HdcpPins);
  if (prebowl) {
    t.Set(team::GameHandicap(p, kSeries), b.Get(carried::HdcpTotal));
    t.Set(team::GameScore(p, kSeries), b.Get(carried::PinsWithSubs));
    b.Set(weekPins, static_cast<std::int32_t>(b.Get(carried::PinsWithSubs)));
    b.Set(weekHdcpPins, static_cast<std::int32_t>(b.Get(carried::PinsWithHdcp)));
  } else {
    const std::int16_t pins = I16(b.Get(weekPins));
    t.Set(team::GameHandicap(p, kSeries), I16(I16(b.Get(weekHdcpPins)) - pins));
    t.Set(team::GameScore(p, kSeries), pins);
  }
}

void AwardGamePoints(int side, int g) {
  TTeamRec& t = TeamOf(side);
  std::int32_t won = 0, lost = 0, unearned = 0;
  if (WeekPointsKind() > 0) {
    const TPointTables& pt = Points();
    const auto i = static_cast<std::size_t>(g);
    const std::uint8_t hdcp = t.Get(team::HdcpResult[g]);
    switch (hdcp) {
      case 0:
      case 2:
      case 3:
        lost = pt.GameWin[i];
        break;
      case 1:
        won = pt.GameWin[i];
        break;
      case 4:
        won = lost = pt.GameTie[i];
        break;
      case 6:
        lost = unearned = pt.GameWin[i];
        break;
      default:
        break;
    }
    if (pt.ScratchWin[i] > 0) {
      switch (t.Get(team::ScratchResult[g])) {
        case 0:
        case 2:
          lost += pt.ScratchWin[i];
          break;
        case 1:
          won += pt.ScratchWin[i];
          break;
        case 3:
          lost += pt.ScratchWin[i];
          if (hdcp == result::NotBowled) unearned += pt.ScratchTie[i];
          break;
        case 4:
          won += pt.ScratchTie[i];
          lost += pt.ScratchTie[i];
          break;
        case 6:
          lost += pt.ScratchWin[i];
          unearned += pt.ScratchWin[i];
          break;
        default:
          break;
      }
    }
  }
  t.Set(team::PointsWon[g], won);
  t.Set(team::PointsLost[g], lost);
  t.Set(team::PointsUnearned[g], unearned);
}

void AwardSeriesPoints(int side, std::uint8_t code, std::int32_t value, bool countHalves) {
  if (WeekPointsKind() == 0) return;
  TTeamRec& t = TeamOf(side);
  const auto won = team::PointsWon[kSeries];
  const auto lost = team::PointsLost[kSeries];
  const auto unearned = team::PointsUnearned[kSeries];
  const auto seriesWon = Week(teamblock::SeriesWon);
  const auto seriesLost = Week(teamblock::SeriesLost);
  switch (code) {
    case 0:
    case 2:
      Add(t, lost, value);
      if (countHalves) Add(t, seriesLost, 2);
      break;
    case 1:
      Add(t, won, value);
      if (countHalves) Add(t, seriesWon, 2);
      break;
    case 3:
      t.Set(lost, value);
      if (countHalves) Add(t, seriesLost, 2);
      break;
    case 4:
      Add(t, won, value / 2);
      Add(t, lost, value / 2);
      if (countHalves) {
        Add(t, seriesWon, 1);
        Add(t, seriesLost, 1);
      }
      break;
    case 6:
      Add(t, lost, value);
      Add(t, unearned, value);
      if (countHalves) Add(t, seriesLost, 2);
      break;
    default:
      break;
  }
}

void AwardResultPoints(int side, int index, std::int16_t value) {
  if (WeekPointsKind() == 0) return;
  TTeamRec& t = TeamOf(side);
  switch (t.Get(team::HdcpResult[index])) {
    case 1:
      Add(t, team::PointsWon[kWeek], value);
      break;
    case 2:
      Add(t, team::PointsLost[kWeek], value);
      break;
    case 3:
      Add(t, team::PointsUnearned[kWeek], value);
      Add(t, team::PointsLost[kWeek], value);
      break;
    case 4:
      Add(t, team::PointsWon[kWeek], value / 2);
      Add(t, team::PointsLost[kWeek], value / 2);
      break;
    default:
      break;
  }
}

void CompareHighGames(int side, int opponent, std::int16_t value, int index,
                      std::int16_t opponentValue) {
  TTeamRec& t = TeamOf(side);
  TTeamRec& o = TeamOf(opponent);
  std::uint8_t a = result::None, b = result::None;
  if (value + opponentValue <= 0) {
    a = b = result::None;
  } else if (value == opponentValue) {
    a = b = result::Tie;
  } else {
    a = value > opponentValue ? result::Won : result::Lost;
    b = value > opponentValue ? result::Lost : result::Won;
  }
  t.Set(team::HdcpResult[index], a);
  o.Set(team::HdcpResult[index], b);
}

void ComputeSeriesResult(int side, int opponent, std::int16_t scratch, int games, int index,
                         std::int16_t opponentHdcpSeries, std::int16_t hdcpSeries,
                         std::int16_t opponentScratch) {
  const TLeagueRules& r = Rules();
  TTeamRec& t = TeamOf(side);
  TTeamRec& o = TeamOf(opponent);
  const std::uint8_t forfeitMode = r.Get(rules::ForfeitMode);
  const int pins1 = I16(games * r.Get(rules::ForfeitPins1));
  const int pins2 = I16(games * r.Get(rules::ForfeitPins2));
  const std::int16_t averages = t.Get(kA1[kSeries]);
  const std::int16_t opponentAverages = o.Get(kA1[kSeries]);
  if (IsBye(t)) {
    if (o.Get(team::ScratchResult[index]) != result::NotBowled)
      JudgeAgainstBye(o, t, index, opponentScratch, opponentAverages, pins2);
  } else if (t.Get(team::HdcpResult[index]) == result::NotBowled) {
    if (o.Get(team::HdcpResult[index]) != result::NotBowled)
      JudgeAlone(o, index, opponentScratch, opponentAverages, pins1, forfeitMode);
  } else if (IsBye(o)) {
    JudgeAgainstBye(t, o, index, scratch, averages, pins2);
  } else if (o.Get(team::HdcpResult[index]) == result::NotBowled) {
    JudgeAlone(t, index, scratch, averages, pins1, forfeitMode);
  } else {
    const int d = Bit(r.Get(rules::LeagueFlags3), 4)
                      ? I16(scratch - averages) - I16(opponentScratch - opponentAverages)
                      : hdcpSeries - opponentHdcpSeries;
    Decide(t, o, team::HdcpResult, index, d);
    Decide(t, o, team::ScratchResult, index, scratch - opponentScratch);
  }
}

void FindProBowler(int side) {
  TTeamRec& t = TeamOf(side);
  t.Set(team::ProBowlerID, std::int16_t{0});
  t.Set(team::ProHdcpSeries, std::int16_t{0});
  for (int p = 1; p <= kRosterSlots; ++p) {
    const std::int16_t id = t.Get(team::RosterID[p]);
    if (id <= 0) continue;
    const TBowlerRec& b = SlotBowler(side, p);
    if (UpperCaseText(b.Get(bowler::FirstName)) != "PRO") continue;
    t.Set(team::ProBowlerID, id);
    t.Set(team::ProHdcpSeries, I16(b.Get(bowler::InBlock(kBowlerWeek, bowler_block::HdcpSeries))));
    return;
  }
}

void AccumulateTeamTotals(int side, int part) {
  TTeamRec& t = TeamOf(side);
  t.Set(Week(teamblock::PointsWon), t.Get(team::WeekPointsWon));
  t.Set(Week(teamblock::PointsLost), t.Get(team::WeekPointsLost));
  t.Set(Week(teamblock::PointsUnearned), t.Get(team::WeekPointsUnearned));
  t.Set(Week(teamblock::Place), t.Get(team::SeasonPlace));
  t.Set(Week(teamblock::Pins), static_cast<std::int32_t>(t.Get(kA3[kSeries])));
  t.Set(Week(teamblock::GamesBowled),
        static_cast<std::int32_t>(t.Get(kA8[kSeries]) + t.Get(kA10[kSeries])));
  t.Set(Week(teamblock::ScratchPins), static_cast<std::int32_t>(t.Get(kA5[kSeries])));
  t.Set(Week(teamblock::CountedPositions),
        static_cast<std::int32_t>(static_cast<std::uint16_t>(t.Get(kA11[kSeries]))));
  t.Set(Week(teamblock::HdcpPins), static_cast<std::int32_t>(t.Get(kA7[kSeries])));
  t.Set(Week(teamblock::Division), t.Get(team::Division));
  SumTeamPartTotals(t, part);
}

void ComputeTeamMatch(int side, int firstGame) {
  const TLeagueRules& r = Rules();
  const int oside = 3 - side;
  TTeamRec& t = TeamOf(side);
  TTeamRec& o = TeamOf(oside);
  const int games = Games();
  const int half = games / 2;
  const int opponents = Opponents();
  const int block = firstGame == 1 ? 1 : 2;
  const int blockOneLast = games / opponents;
  const int first = std::max(1, firstGame);
  const int last = block == 1 ? blockOneLast : games;

  ResetTeamPoints(1);
  ResetTeamPoints(2);

  for (int i : {kSeries, kSeries + block}) SetCodes(t, i, result::NotBowled);
  for (auto f : {kA1, kA3, kA4, kA5, kA6, kA7, kA8, kA9, kA10, kA11})
    t.Set(f[kSeries], std::int16_t{0});
  for (auto f : {teamblock::HighScratchGame, teamblock::ScratchSeries, teamblock::HighHdcpGame,
                 teamblock::HdcpSeries})
    t.Set(Week(f), std::int16_t{0});
  if (!IsDraw(t)) {
    for (int g = games + 1; g <= kSeries; ++g) {
      t.Set(team::ScratchResult[g], result::NotBowled);
      for (std::size_t i = 2; i < kTotals.size(); ++i) t.Set(kTotals[i][g], std::int16_t{0});
    }
    t.Set(kA1[kSeries], std::int16_t{0});
    t.Set(team::AnyNotPrebowl, std::uint8_t{0});
    t.Set(team::GameFlags[0], std::uint8_t{0});
  }

  const bool scratchLeague = ScratchLeague();
  for (int g = first; g <= last; ++g) {
    // The opponent's side of the game as its line-up stands now, not as its last
    // computation left it: side 1 is computed before side 2 has been.
    if (!IsDraw(o)) TotalGame(o, g);
    CheckLegal(o, g);
    o.Set(kA6[g], scratchLeague ? std::int16_t{0} : o.Get(kA2[g]));
    if (!IsDraw(t)) TotalGame(t, g);
    CheckLegal(t, g);
    for (TTeamRec* x : {&t, &o}) {
      const std::uint8_t forced = x->Get(team::ForcedResult[g]);
      if (forced > 0) x->Set(team::HdcpResult[g], forced);
    }
    t.Set(kA6[g], scratchLeague ? std::int16_t{0} : t.Get(kA2[g]));
    t.Set(team::HdcpBeforePair[g], t.Get(kA6[g]));
    Add(t, kA1[kSeries], t.Get(kA1[g]));

    std::int16_t a = t.Get(kA1[g]), h = t.Get(kA6[g]);
    std::int16_t a2 = o.Get(kA1[g]), h2 = o.Get(kA6[g]);
    ComputePairHandicaps(a, h, h2, a2);
    t.Set(kA1[g], a);
    t.Set(kA6[g], h);
    o.Set(kA1[g], a2);
    o.Set(kA6[g], h2);

    DecideGame(t, o, g, block);
    if (!ApplyForced(t, o, g, g)) ApplyForced(o, t, g, g);
    AwardGamePoints(1, g);
    AwardGamePoints(2, g);
  }

  TotalWeek(t, o, blockOneLast);

  const TPointTables& pt = Points();
  if (r.Get(rules::HighGamePoints) > 0 && WeekPointsKind() != 0) {
    if (opponents == 1) {
      CompareHighGames(side, oside, t.Get(Week(teamblock::HighHdcpGame)), 12,
                       o.Get(Week(teamblock::HighHdcpGame)));
      t.Set(team::HdcpResult[13], result::None);
      o.Set(team::HdcpResult[13], result::None);
    } else {
      CompareHighGames(side, oside, t.Get(team::BlockHighHdcpGame[block]), 11 + block,
                       o.Get(team::BlockHighHdcpGame[block]));
    }
  }
  if (opponents == 1) {
    ComputeSeriesResult(side, oside, t.Get(kA5[kSeries]), games, kSeries, o.Get(kA7[kSeries]),
                        t.Get(kA7[kSeries]), o.Get(kA5[kSeries]));
  } else {
    ComputeSeriesResult(side, oside, t.Get(team::BlockScratchSeries[block]), half, kSeries + block,
                        o.Get(team::BlockHdcpSeries[block]), t.Get(team::BlockHdcpSeries[block]),
                        o.Get(team::BlockScratchSeries[block]));
  }

  ComputeIndividualMatches(side, oside, first, last);

  const bool byeKeeps = r.Get(rules::ByePointsMode) != 0;
  for (TTeamRec* x : {&t, &o})
    if (IsBye(*x) && !byeKeeps)
      for (int i = 1; i <= kLastCode; ++i) SetCodes(*x, i, result::WonUnearned);

  for (TTeamRec* x : {&t, &o}) {
    x->Set(team::PointsWon[kSeries], 0);
    x->Set(team::PointsLost[kSeries], 0);
    x->Set(team::PointsUnearned[kSeries], 0);
    x->Set(Week(teamblock::SeriesWon), std::int16_t{0});
    x->Set(Week(teamblock::SeriesLost), std::int16_t{0});
  }

  for (int i = kSeries; i <= kSeries + 2; ++i)
    if (!ApplyForced(t, o, i, kSeries)) ApplyForced(o, t, i, kSeries);

  for (int s : {side, oside}) {
    TTeamRec& x = TeamOf(s);
    if (opponents == 1) {
      AwardSeriesPoints(s, x.Get(team::HdcpResult[kSeries]), pt.GameWin[kSeries], true);
    } else {
      for (int i : {8, 9})
        AwardSeriesPoints(s, x.Get(team::HdcpResult[i]), pt.GameWin[kSeries], true);
    }
  }
  if (pt.ScratchWin[kSeries] > 0) {
    for (int s : {side, oside}) {
      TTeamRec& x = TeamOf(s);
      if (opponents == 1) {
        AwardSeriesPoints(s, x.Get(team::ScratchResult[kSeries]), pt.ScratchWin[kSeries], false);
      } else {
        for (int i : {8, 9})
          AwardSeriesPoints(s, x.Get(team::ScratchResult[i]), pt.ScratchWin[kSeries], false);
      }
    }
  }

  for (int s : {side, oside}) {
    for (int p = 1; p <= kRosterSlots; ++p) {
      if (TeamOf(s).Get(team::RosterID[p]) <= 0) continue;
      TBowlerRec& b = SlotBowler(s, p);
      for (auto f :
           {bowler_block::PointsWon, bowler_block::PointsLost, bowler_block::PointsUnearned})
        b.Set(bowler::InBlock(kBowlerWeek, f), 0);
    }
  }

  if (Bit(r.Get(rules::LeagueFlags3), 0)) AwardIndividualPoints(side, oside);

  const auto high = static_cast<std::int16_t>(pt.HighGameWin);
  AwardResultPoints(side, 12, high);
  AwardResultPoints(oside, 12, high);
  AwardResultPoints(side, 13, high);
  AwardResultPoints(oside, 13, high);

  TotalWeekPoints(t);
  TotalWeekPoints(o);
  if (!byeKeeps) {
    for (TTeamRec* x : {&t, &o}) {
      if (!ByeOrDraw(*x)) continue;
      x->Set(team::WeekPointsWon, 0);
      x->Set(team::WeekPointsLost, 0);
      x->Set(team::WeekPointsUnearned, 0);
    }
  }
  DecideMatchByPoints(t, o);

  if (RuleOn(r, rules::ProLeague)) ApplyProBonus();

  const int part = r.Get(rules::CurrentSplitPart);
  AccumulateTeamTotals(1, part);
  AccumulateTeamTotals(2, part);
}

}  // namespace nrx
