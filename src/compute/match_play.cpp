#include "compute/match_play.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "compute/game_word.h"
#include "compute/match_rules_internal.h"
#include "compute/result_codes.h"
#include "league/records/bowler_record.h"
#include "league/records/rule_flags.h"

namespace nrx {

using namespace match;

namespace {

constexpr int kSeries = 7;
constexpr int kMaxPositions = 8;

// One bowler in a contest: the position's values over the contest's games.
struct TContestant {
  int Side = 0;
  int Slot = 0;  // 0: the position is empty
  char Code = ' ';
  int Score = 0;
  int Average = 0;
  int Handicap = 0;
  int High = 0;
  std::array<int, 7> GameAverages{};  // by game, for the handicap by difference
  bool Present() const { return Slot > 0; }
  TBowlerRec& Bowler() const { return SlotBowler(Side, Slot); }
};

// A game (index 1..6) or a series (7, 10, 11) over games First..Last.
struct TContest {
  int Index = 0;
  int First = 0;
  int Last = 0;
  int TeamIndex = 0;  // the team result the contest starts from and tests
  int Games() const { return Last - First + 1; }
};

std::uint8_t& CodeRef(std::array<std::uint8_t, 2>& codes, bool scratch) {
  return codes[scratch ? 1 : 0];
}

void SetCode(const TContestant& c, int index, std::uint8_t hdcp, std::uint8_t scratch) {
  TBowlerRec& b = c.Bowler();
  b.Set(bowler::MatchResultHdcp[static_cast<std::size_t>(index)], hdcp);
  b.Set(bowler::MatchResultScratch[static_cast<std::size_t>(index)], scratch);
}
void SetCode(const TContestant& c, int index, std::uint8_t code) {
  SetCode(c, index, code, code);
}
std::array<std::uint8_t, 2> Codes(const TContestant& c, int index) {
  const TBowlerRec& b = c.Bowler();
  return {b.Get(bowler::MatchResultHdcp[static_cast<std::size_t>(index)]),
          b.Get(bowler::MatchResultScratch[static_cast<std::size_t>(index)])};
}

// The contest's values of the bowler at `slot` from its team's per-position tables.
TContestant Contestant(int side, int slot, const TContest& k) {
  TContestant c;
  c.Side = side;
  c.Slot = slot;
  if (slot <= 0) return c;
  const TTeamRec& t = TeamOf(side);
  const bool scratch = ScratchLeague();
  if (k.Index < kSeries) {
    const int g = k.Index;
    c.Code = t.Get(team::GameCode(slot, g));
    c.Score = t.Get(team::GameScore(slot, g));
    c.Average = t.Get(team::GameAverage(slot, g));
    c.Handicap = scratch ? 0 : t.Get(team::GameHandicap(slot, g));
    c.GameAverages[static_cast<std::size_t>(g)] = c.Average;
    return c;
  }
  // The summary code: S when any game of the series was S, else its last game's code.
  c.Code = t.Get(team::GameCode(slot, k.Last));
  for (int g = k.First; g <= k.Last; ++g) {
    const std::int16_t average = t.Get(team::GameAverage(slot, g));
    c.GameAverages[static_cast<std::size_t>(g)] = average;
    if (t.Get(team::GameCode(slot, g)) == 'S') c.Code = 'S';
  }
  if (Opponents() == 1) {
    c.Score = t.Get(team::GameScore(slot, kSeries));
    c.Average = t.Get(team::GameAverage(slot, kSeries));
    c.Handicap = scratch ? 0 : t.Get(team::GameHandicap(slot, kSeries));
    c.High = SlotBowler(side, slot).Get(bowler::InBlock(kBowlerWeek, bowler_block::HighGame));
  } else {
    for (int g = k.First; g <= k.Last; ++g) {
      const std::int16_t score = t.Get(team::GameScore(slot, g));
      c.Score = I16(c.Score + score);
      c.Average = I16(c.Average + t.Get(team::GameAverage(slot, g)));
      if (!scratch) c.Handicap = I16(c.Handicap + t.Get(team::GameHandicap(slot, g)));
      c.High = std::max<int>(c.High, score);
    }
  }
  return c;
}

// One bowler judged alone by rule 0 (pins), 1 (no decision) or 2 (win).
void JudgeAlone(const TContestant& c, const TContest& k, int rule, int pins) {
  if (!c.Present()) return;
  switch (rule) {
    case 0:
      SetCode(c, k.Index,
              c.Score < I16(c.Average - pins * k.Games()) ? result::Forfeited : result::Won);
      break;
    case 1:
      SetCode(c, k.Index, result::NoDecision);
      break;
    case 2:
      SetCode(c, k.Index, result::Won);
      break;
    default:
      break;
  }
}

void CompareMatchScores(const TContestant& m, const TContestant& n, const TContest& k) {
  const TLeagueRules& r = Rules();
  int s = I16(m.Score - n.Score);
  int h = 0;
  if (RuleOn(r, rules::MatchHdcpByDifference)) {
    const int cls = m.Present() ? m.Bowler().Get(bowler::SexClass) : 0;
    const int percent = r.Get(rules::HdcpPercent[static_cast<std::size_t>(cls <= 4 ? cls : 0)]);
    int given = 0;
    for (int g = k.First; g <= k.Last; ++g) {
      const auto i = static_cast<std::size_t>(g);
      given += (m.GameAverages[i] - n.GameAverages[i]) * percent / 100;
    }
    h = I16(s - given);
  } else {
    h = ScratchLeague() ? s : I16(s + m.Handicap - n.Handicap);
  }
  if (Bit(r.Get(rules::LeagueFlags3), 5)) s = h = I16(s + (n.Average - m.Average));
  std::uint8_t mh = 0, nh = 0, ms = 0, ns = 0;
  DecideCodes(h, mh, nh);
  DecideCodes(s, ms, ns);
  SetCode(m, k.Index, mh, ms);
  SetCode(n, k.Index, nh, ns);
}

bool AbsentEarns() {
  return Rules().Get(rules::AbsentEarns) != 0;
}

// A bowled position B against an absent or substitute position X.
void RuleBowledVsMissing(const TContestant& b, const TContestant& x, const TContest& k, int rule,
                         int pins, int tieToPresent) {
  const bool earns = AbsentEarns();
  switch (rule) {
    case 0:
      if (b.Score < I16(b.Average - pins * k.Games())) {
        SetCode(x, k.Index, earns ? result::Won : result::WonUnearned);
        SetCode(b, k.Index, result::Lost);
      } else {
        SetCode(x, k.Index, earns ? result::Lost : result::None);
        SetCode(b, k.Index, result::Won);
      }
      break;
    case 1:
      SetCode(b, k.Index, result::NoDecision);
      SetCode(x, k.Index, result::NoDecision);
      break;
    case 2:
      SetCode(b, k.Index, result::Won);
      SetCode(x, k.Index, result::Lost);
      break;
    case 3: {
      CompareMatchScores(x, b, k);
      std::array<std::uint8_t, 2> bc = Codes(b, k.Index), xc = Codes(x, k.Index);
      for (bool scratch : {false, true}) {
        std::uint8_t& bk = CodeRef(bc, scratch);
        std::uint8_t& xk = CodeRef(xc, scratch);
        if (tieToPresent == 0 && xk == result::Tie) {
          bk = result::Won;
          xk = result::Lost;
        }
        if (!earns)
          xk = xk == result::Won   ? result::WonUnearned
               : xk == result::Tie ? result::TieUnearned
                                   : result::None;
      }
      SetCode(b, k.Index, bc[0], bc[1]);
      SetCode(x, k.Index, xc[0], xc[1]);
      break;
    }
    default:
      break;
  }
}

std::uint8_t Unearned(std::uint8_t code, bool losses) {
  switch (code) {
    case result::Won:
      return result::WonUnearned;
    case result::Tie:
      return result::TieUnearned;
    case result::Lost:
      return losses ? result::LostUnearned : code;
    default:
      return code;
  }
}

void MakeUnearned(const TContestant& c, int index, bool losses) {
  const std::array<std::uint8_t, 2> codes = Codes(c, index);
  SetCode(c, index, Unearned(codes[0], losses), Unearned(codes[1], losses));
}

// Two positions that both hold an absent or substitute score.
void RuleBothMissing(const TContestant& m, const TContestant& n, const TContest& k) {
  const bool earns = AbsentEarns();
  switch (Rules().Get(rules::BothMissingRule)) {
    case 0:
      MakeUnearned(m, k.Index, true);
      MakeUnearned(n, k.Index, true);
      break;
    case 1:
      CompareMatchScores(m, n, k);
      if (!earns) {
        MakeUnearned(m, k.Index, false);
        MakeUnearned(n, k.Index, false);
      }
      break;
    case 2:
      SetCode(m, k.Index, earns ? result::Tie : result::TieUnearned);
      SetCode(n, k.Index, earns ? result::Tie : result::TieUnearned);
      break;
    case 3:
      CompareMatchScores(m, n, k);
      MakeUnearned(m, k.Index, false);
      MakeUnearned(n, k.Index, false);
      break;
    default:
      break;
  }
}

// Both positions present: the contest by the classes of their codes.
void MeetPresent(const TContestant& m, const TContestant& n, const TContest& k) {
  const TLeagueRules& r = Rules();
  const TMatchClass cm = MatchClassOf(m.Code);
  const TMatchClass cn = MatchClassOf(n.Code);
  const int absentRule = r.Get(rules::MatchVsAbsentRule);
  const int absentPins = r.Get(rules::MatchVsAbsentPins);
  const int absentTie = r.Get(rules::MatchTieToPresent);
  const int subRule = r.Get(rules::MatchVsSubstituteRule);
  const int subPins = r.Get(rules::MatchVsSubstitutePins);
  const int subTie = r.Get(rules::MatchTieToPresentSub);
  const auto missing = [](TMatchClass c) {
    return c == TMatchClass::Absent || c == TMatchClass::Substitute;
  };
  if (cm == TMatchClass::Bowled && cn == TMatchClass::Bowled) {
    CompareMatchScores(m, n, k);
  } else if (cm == TMatchClass::Bowled && cn == TMatchClass::Absent) {
    RuleBowledVsMissing(m, n, k, absentRule, absentPins, absentTie);
  } else if (cm == TMatchClass::Absent && cn == TMatchClass::Bowled) {
    RuleBowledVsMissing(n, m, k, absentRule, absentPins, absentTie);
  } else if (cm == TMatchClass::Bowled && cn == TMatchClass::Substitute) {
    RuleBowledVsMissing(m, n, k, subRule, subPins, subTie);
  } else if (cm == TMatchClass::Substitute && cn == TMatchClass::Bowled) {
    RuleBowledVsMissing(n, m, k, subRule, subPins, subTie);
  } else if (missing(cm) && missing(cn)) {
    RuleBothMissing(m, n, k);
  }
}

// The case analysis of one position: the side's bowler m against the opponent's n.
void Meet(const TContestant& m, const TContestant& n, const TContest& k, bool clearSeries) {
  const TLeagueRules& r = Rules();
  const TTeamRec& t = TeamOf(m.Side);
  const TTeamRec& o = TeamOf(n.Side);
  const int forfeitRule = r.Get(rules::MatchForfeitRule);
  const int forfeitPins = r.Get(rules::MatchForfeitPins);
  const int byeRule = r.Get(rules::MatchByeRule);
  const int byePins = r.Get(rules::MatchByePins);
  const bool sideOut = t.Get(team::HdcpResult[k.TeamIndex]) == result::NotBowled;
  const bool opponentOut = o.Get(team::HdcpResult[k.TeamIndex]) == result::NotBowled;

  if (!m.Present() && !n.Present()) return;
  if (sideOut) {
    if (!opponentOut) JudgeAlone(n, k, forfeitRule, forfeitPins);
  } else if (IsBye(t)) {
    if (!opponentOut) JudgeAlone(n, k, byeRule, byePins);
  } else if (!m.Present()) {
    if (!opponentOut) JudgeAlone(n, k, forfeitRule, forfeitPins);
  } else if (opponentOut) {
    if (clearSeries) SetCode(m, kSeries, result::None);
    JudgeAlone(m, k, forfeitRule, forfeitPins);
  } else if (IsBye(o)) {
    JudgeAlone(m, k, byeRule, byePins);
  } else if (!n.Present()) {
    JudgeAlone(m, k, forfeitRule, forfeitPins);
  } else {
    MeetPresent(m, n, k);
  }
}

void StartFromTeam(const TContestant& c, const TContest& k) {
  if (c.Present()) SetCode(c, k.Index, TeamOf(c.Side).Get(team::HdcpResult[k.TeamIndex]));
}

void PlayGame(int side, int oside, int g, int j, int block) {
  const TContest k{g, g, g, g};
  const TContestant m = Contestant(side, MatchPositionSlot(TeamOf(side), j, g), k);
  const TContestant n = Contestant(oside, MatchPositionSlot(TeamOf(oside), j, g), k);
  StartFromTeam(m, k);
  StartFromTeam(n, k);
  const auto opponentID = block == 1 ? bowler::Opponent1 : bowler::Opponent2;
  if (m.Present() && n.Present()) {
    m.Bowler().Set(opponentID, TeamOf(oside).Get(team::RosterID[n.Slot]));
    n.Bowler().Set(opponentID, TeamOf(side).Get(team::RosterID[m.Slot]));
  }
  if (Opponents() == 2) {
    const std::size_t field = static_cast<std::size_t>(block - 1);
    for (const TContestant* c : {&m, &n}) {
      if (!c->Present()) continue;
      Add(c->Bowler(), bowler::MatchBlockSeries[field], c->Score + c->Handicap);
    }
  }
  Meet(m, n, k, true);
}

void PlaySeries(int side, int oside, int first, int last, int j, int block) {
  const bool two = Opponents() == 2;
  const TContest k{two ? 9 + block : kSeries, first, last, two ? kSeries + block : kSeries};
  const TContestant m = Contestant(side, MatchPositionSlot(TeamOf(side), j, last), k);
  const TContestant n = Contestant(oside, MatchPositionSlot(TeamOf(oside), j, last), k);
  StartFromTeam(m, k);
  StartFromTeam(n, k);
  Meet(m, n, k, false);

  if (!m.Present() || !n.Present() || Points().MatchHighGameWin <= 0) return;
  if (MatchClassOf(m.Code) != TMatchClass::Bowled || MatchClassOf(n.Code) != TMatchClass::Bowled)
    return;
  const int index = block == 2 ? 9 : 8;
  std::uint8_t a = result::Tie, b = result::Tie;
  if (m.High != n.High) {
    a = m.High > n.High ? result::Won : result::Lost;
    b = m.High > n.High ? result::Lost : result::Won;
  }
  const auto at = static_cast<std::size_t>(index);
  m.Bowler().Set(bowler::MatchResultHdcp[at], a);
  n.Bowler().Set(bowler::MatchResultHdcp[at], b);
}

// The team's individual point entry of a bowler result index.
int TeamEntry(int index) {
  if (index == 10 || index == 11) return kSeries;
  if (index == 9) return 8;
  return index;
}

// The team result a not-earned bowler result is weighed against.
int TeamResultIndex(int index) {
  if (index < kSeries) return index;
  if (index == 10) return 8;
  if (index == 11) return 9;
  return kSeries;
}

}  // namespace

int MatchPositionSlot(const TTeamRec& t, int position, int game) {
  if (position < 1 || position > kMaxPositions || game < 1 || game > 6) return 0;
  int seen = 0;
  for (int p = 1; p <= kRosterSlots; ++p) {
    const char code = t.Get(team::GameCode(p, game));
    if (t.Get(team::RosterID[p]) <= 0 || IsBlankCode(code) || code == 'P') continue;
    if (++seen == position) return p;
  }
  return 0;
}

void ComputeIndividualMatches(int side, int oside, int first, int last) {
  const TLeagueRules& r = Rules();
  const int games = Games();
  const bool two = Opponents() == 2;
  const int block = first == 1 ? 1 : 2;
  for (int s : {side, oside}) {
    TTeamRec& t = TeamOf(s);
    for (int e = 1; e <= 8; ++e) {
      t.Set(team::MatchPointsWon[e], 0);
      t.Set(team::MatchPointsLost[e], 0);
      t.Set(team::MatchPointsUnearned[e], 0);
    }
  }
  for (int slot = 1; slot <= 13; ++slot) {
    TBowlerRec& b = SlotBowler(side, slot);
    const auto clear = [&b](int i) {
      b.Set(bowler::MatchResultHdcp[static_cast<std::size_t>(i)], std::uint8_t{0});
      b.Set(bowler::MatchResultScratch[static_cast<std::size_t>(i)], std::uint8_t{0});
    };
    for (int i = first; i <= last; ++i) clear(i);
    for (int i = games + 1; i <= 9; ++i) clear(i);
    if (two) {
      const auto field = bowler::MatchBlockSeries[static_cast<std::size_t>(block - 1)];
      for (int s : {side, oside}) SlotBowler(s, slot).Set(field, std::int16_t{0});
    }
  }
  if (!Bit(r.Get(rules::LeagueFlags3), 0) || WeekPointsKind() <= 0) return;

  const auto opponentID = block == 1 ? bowler::Opponent1 : bowler::Opponent2;
  for (int s : {side, oside})
    for (int slot = 1; slot <= kRosterSlots; ++slot)
      SlotBowler(s, slot).Set(opponentID, std::int16_t{0});

  const int full = std::min<int>(r.Get(rules::BowlersPerTeam), kRosterSlots);
  for (int g = std::max(1, first); g <= last; ++g)
    for (int j = 1; j <= full; ++j) PlayGame(side, oside, g, j, block);
  if (last < 1 || last > games) return;
  for (int j = 1; j <= full; ++j) PlaySeries(side, oside, std::max(1, first), last, j, block);
}

void AwardMatchPoints(int side, int slot, int index) {
  if (index < 1 || index > 11) return;
  const TLeagueRules& r = Rules();
  const TPointTables& pt = Points();
  TTeamRec& t = TeamOf(side);
  TTeamRec& o = TeamOf(3 - side);
  TBowlerRec& b = SlotBowler(side, slot);
  const auto W = bowler::InBlock(kBowlerWeek, bowler_block::PointsWon);
  const auto L = bowler::InBlock(kBowlerWeek, bowler_block::PointsLost);
  const auto U = bowler::InBlock(kBowlerWeek, bowler_block::PointsUnearned);

  std::int32_t v = 0, x = 0;
  if (index <= kSeries) {
    v = pt.MatchWin[static_cast<std::size_t>(index)];
    x = pt.MatchScratchWin[static_cast<std::size_t>(index)];
  } else if (index <= 9) {
    v = pt.MatchHighGameWin;
  } else {
    v = pt.MatchWin[kSeries];
    x = pt.MatchScratchWin[kSeries];
  }

  const std::int32_t wonOverride = b.Get(bowler::PointsOverride[0]);
  const std::int32_t lostOverride = b.Get(bowler::PointsOverride[1]);
  const bool noWon = wonOverride == team::NoOverride;
  const bool noLost = lostOverride == team::NoOverride;
  // The week's overrides count once, with the first series result of the week.
  if (index == kSeries || index == 10) {
    if (!noWon) {
      Add(t, team::MatchPointsWon[kSeries], wonOverride);
      b.Set(W, wonOverride);
    }
    if (!noLost) {
      Add(t, team::MatchPointsLost[kSeries], lostOverride);
      b.Set(L, lostOverride);
    }
  }

  // A week without points gives no bonus points either.
  const TTeamRec& lineup = t;
  if (index < kSeries && WeekPointsKind() > 0 && lineup.Get(team::GameCode(slot, index)) == 'S') {
    const int rows = std::min<int>(r.Get(rules::PetersonRangeCount), 40);
    const int d =
        lineup.Get(team::GameScore(slot, index)) - lineup.Get(team::GameAverage(slot, index));
    for (int row = 0; row < rows; ++row) {
      const auto at = static_cast<std::size_t>(3 * row);
      if (d < r.Get(rules::PetersonRanges[at]) || d > r.Get(rules::PetersonRanges[at + 1]))
        continue;
      const std::int32_t bonus = r.Get(rules::PetersonRanges[at + 2]) * 100;
      Add(t, team::MatchPointsWon[index], bonus);
      Add(b, W, bonus);
      break;
    }
  }
  if (index >= kSeries && IsBlankCode(lineup.Get(team::GameCode(slot, 1)))) return;

  const int e = TeamEntry(index);
  const auto tw = team::MatchPointsWon[e];
  const auto tl = team::MatchPointsLost[e];
  const auto tu = team::MatchPointsUnearned[e];
  const int absentWinRule = r.Get(rules::AbsentWinRule);
  const std::uint8_t teamResult = t.Get(team::HdcpResult[TeamResultIndex(index)]);

  const auto apply = [&](std::uint8_t code, std::int32_t value) {
    const std::int32_t half = value / 2;
    switch (code) {
      case result::None:
        if (noLost) Add(t, tl, value);
        break;
      case result::Won:
        if (noWon) {
          Add(t, tw, value);
          Add(b, W, value);
        }
        break;
      case result::Lost:
      case result::NotBowled:
        if (noLost) {
          Add(t, tl, value);
          Add(b, L, value);
        }
        break;
      case result::Tie:
        if (noLost) {
          Add(t, tl, half);
          Add(b, L, half);
        }
        if (noWon) {
          Add(t, tw, half);
          Add(b, W, half);
        }
        break;
      case result::Forfeited:
        if (noLost) {
          Add(t, tl, value);
          Add(b, L, value);
        }
        Add(t, tu, value);
        Add(b, U, value);
        break;
      case result::WonUnearned:
      case result::LostUnearned: {
        const bool won = code == result::WonUnearned;
        if (absentWinRule == 2) {
          if (noWon) Add(t, won ? tw : tl, value);
        } else if (absentWinRule == 1) {
          if (teamResult == (won ? result::Won : result::Lost)) {
            Add(t, won ? tw : tl, value);
          } else {
            Add(t, won ? tl : tw, value);
            Add(o, tw, value);
            Add(o, tl, -value);
          }
        } else {
          Add(t, tu, value);
        }
        Add(b, U, value);
        break;
      }
      case result::TieUnearned:
        if (noWon) Add(t, tw, half);
        if (noLost) {
          Add(t, tl, half);
          Add(b, L, half);
        }
        Add(b, U, half);
        break;
      default:
        break;
    }
  };
  const auto at = static_cast<std::size_t>(index);
  apply(b.Get(bowler::MatchResultHdcp[at]), v);
  apply(b.Get(bowler::MatchResultScratch[at]), x);
}

}  // namespace nrx
