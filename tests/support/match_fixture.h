// A small hand-worked league for the team and match-play computations, held in memory:
// rules of a three-game handicap league with one opponent a week in week 2, and
// helpers that put a team and its line-up bowlers into a team side as the data store
// would (each bowler posted into the team's per-position tables). Header-only.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compute/team_match.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/team_sides.h"

namespace nrx::test {

// One line-up bowler: ID, status letter, the game average and handicap used for every
// game, the scores and the score codes of games 1..3.
struct TMatchBowler {
  std::int16_t ID = 0;
  char Letter = ' ';
  int Average = 0;
  int Handicap = 0;
  std::array<int, 3> Scores{};
  std::string Codes = "SSS";  // a game past the end is not bowled
  std::string FirstName = "Bowler";
};

struct TMatchTeam {
  int Number = 0;
  char Kind = ' ';
  std::vector<TMatchBowler> Bowlers;
};

// Two teams of four regulars for a handicap week against each other.
// Team 1: averages 630, handicaps 153 a game; scratch 630, 620, 660 (series 1910).
inline const TMatchTeam kTeam1{1,
                               ' ',
                               {{11, ' ', 180, 18, {190, 170, 200}},
                                {12, ' ', 160, 36, {150, 160, 170}},
                                {13, ' ', 150, 45, {160, 140, 150}},
                                {14, ' ', 140, 54, {130, 150, 140}}}};
// Team 2: averages 650, handicaps 135 a game; scratch 630, 638, 670 (series 1938).
inline const TMatchTeam kTeam2{2,
                               ' ',
                               {{21, ' ', 200, 0, {210, 190, 220}},
                                {22, ' ', 170, 27, {160, 180, 150}},
                                {23, ' ', 150, 45, {140, 150, 160}},
                                {24, ' ', 130, 63, {120, 118, 140}}}};

class MatchFixture : public ::testing::Test {
 protected:
  static constexpr int kWeek = 2;

  void SetUp() override { Fresh(); }
  void TearDown() override {
    TeamSides() = TTeamSides{};
    OpenLeague().Rules.Clear();
    OpenLeague().Weeks = {};
    RulesDerived() = TRulesDerived{};
  }

  static TLeagueRules& Rules() { return OpenLeague().Rules; }

  template <class T>
  static void SetRule(At<T> field, int value) {
    Rules().Set(field, static_cast<T>(value));
  }
  template <class T>
  static void SetRule(ArrayAt<T> field, std::size_t i, int value) {
    Rules().Set(field[i], static_cast<T>(value));
  }

  // Three games a week, four bowlers a team, a legal line-up of three bowlers with at
  // least two regulars; team handicap from the bowlers' own handicaps. One point a game,
  // two for the series (100 and 200 in hundredths); no scratch points. Forfeits: the
  // pins rule with 10 pins a game; the bye: the pins rule with 0 pins; a bye gets no
  // points.
  void Fresh() {
    TearDown();
    using namespace rules;
    SetRule(CurrentWeek, kWeek);
    SetRule(NumWeeks, 30);
    SetRule(GamesPerWeek, 3);
    SetRule(BowlersPerTeam, 4);
    SetRule(LegalLineup, 3);
    SetRule(FromRoster, 2);
    SetRule(OpponentsPerWeek, 1);
    SetRule(CurrentSplitPart, 1);
    SetRule(TeamHdcpMethod, 1);
    for (std::size_t g = 1; g <= 3; ++g) SetRule(GamePoints, g, 1);
    SetRule(GamePoints, 7, 2);
    SetRule(ForfeitMode, 0);
    SetRule(ForfeitPins1, 10);
    SetRule(ByeMode, 0);
    SetRule(ForfeitPins2, 0);
    SetRule(MaxScore, 300);
    SetWeekPoints(1);
  }

  // The current week's points kind, and the point tables that follow from it.
  static void SetWeekPoints(int kind) {
    OpenLeague().Weeks[kWeek].Set(week::PointsKind, static_cast<std::uint8_t>(kind));
    Derive();
  }
  static void Derive() { RefreshRulesDerived(Rules()); }

  // Puts the team into `side` with its bowlers in slots 1.. and posts each bowler.
  static void Load(int side, const TMatchTeam& m) {
    TTeamSide& s = TeamSides()[side];
    ClearTeam(s.Team);
    TTeamRec& t = s.Team;
    t.Set(team::TeamNumber, static_cast<std::int16_t>(m.Number));
    t.Set(team::Kind, m.Kind);
    for (int slot = 0; slot < 14; ++slot) ClearBowler(SlotBowler(side, slot));
    int p = 0;
    for (const TMatchBowler& mb : m.Bowlers) {
      ++p;
      t.Set(team::RosterID[p], mb.ID);
      TBowlerRec& b = SlotBowler(side, p);
      b.Set(bowler::ID, mb.ID);
      b.Set(bowler::Status, mb.Letter);
      b.Set(bowler::FirstName, mb.FirstName);
      int pins = 0, high = 0, hdcp = 0;
      for (std::size_t g = 1; g <= 3; ++g) {
        const char code = g <= mb.Codes.size() ? mb.Codes[g - 1] : ' ';
        const int score = mb.Scores[g - 1];
        b.Set(bowler::GameCode[g], code);
        b.Set(bowler::GameAverage[g], static_cast<std::int16_t>(mb.Average));
        b.Set(bowler::GameHandicap[g], static_cast<std::int16_t>(mb.Handicap));
        b.Set(bowler::GameScore[g], static_cast<std::int16_t>(score));
        if (code == ' ') continue;
        pins += score;
        hdcp += mb.Handicap;
        high = std::max(high, score);
      }
      b.Set(bowler::InBlock(9, bowler_block::PinsWithSubs), pins);
      b.Set(bowler::InBlock(9, bowler_block::HdcpPins), pins + hdcp);
      b.Set(bowler::InBlock(9, bowler_block::HighGame), static_cast<std::int16_t>(high));
      PostTeamGames(side, p);
    }
  }

  // Loads the pair and computes side 1, then side 2, as the pair loader does.
  static void ComputePair(const TMatchTeam& one, const TMatchTeam& two) {
    Load(1, one);
    Load(2, two);
    ComputeTeamMatch(1, 1);
    ComputeTeamMatch(2, 1);
  }

  static TTeamRec& Team(int side) { return TeamSides()[side].Team; }
  static TBowlerRec& Slot(int side, int slot) { return SlotBowler(side, slot); }

  // Handicap result codes of games 1..3 and the series, as digits ("1412").
  static std::string HdcpCodes(int side) {
    std::string s;
    for (int i : {1, 2, 3, 7}) s += static_cast<char>('0' + Team(side).Get(team::HdcpResult[i]));
    return s;
  }
  static std::string BowlerCodes(int side, int slot) {
    std::string s;
    for (std::size_t i : {1, 2, 3, 7})
      s += static_cast<char>('0' + Slot(side, slot).Get(bowler::MatchResultHdcp[i]));
    return s;
  }
};

}  // namespace nrx::test
