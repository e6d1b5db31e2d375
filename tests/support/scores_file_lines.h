// Lines of a scores file in the program's own interface format, laid out by the
// format's tables for tests and benchmarks: the header (11), a team at a lane (14) and
// a bowler's game (15, a finished game without frames); AK-Micro's score line.
#pragma once

#include <string>
#include <string_view>

#include "scoring/interface_format.h"

namespace nrx::test {

// The night of week 5, October 5, 2004 at 18:30 unless told otherwise.
struct TScoresHeader {
  std::string_view League = "Monday Mixers";
  int Week = 5, Year = 2004, Month = 10, Day = 5, Hour = 18, Minute = 30;
};

inline std::string OwnScoresHeader(const TScoresHeader& n = {}) {
  TFixedLine h(200, '?');
  h.Put(1, "11");
  h.Put(3, "0004");
  h.Text(24, 42, n.League);
  h.Put(90, "N");
  h.Fill(91, 100, ' ');
  h.Num(101, 3, 1);
  h.Num(104, 3, 4);
  h.Num(107, 3, 4);
  h.Num(110, 1, 2);
  h.Num(111, 2, 3);
  h.Num(113, 4, n.Week);
  h.Num(121, 4, n.Year);
  h.Num(125, 2, n.Month);
  h.Num(127, 2, n.Day);
  h.Num(129, 2, n.Hour);
  h.Num(131, 2, n.Minute);
  h.Num(137, 2, 10);
  h.Put(139, "M");
  return h.Str();
}

inline std::string OwnTeamRecord(int team, int game, int lane, std::string_view name) {
  TFixedLine t(223);
  t.Put(1, "14");
  t.Text(3, 42, name);
  t.Num(46, 8, team);
  t.Num(54, 8, team);
  t.Num(72, 3, lane);
  t.Num(117, 2, game);
  return t.Str();
}

struct TScoreLine {
  int Team, Slot, Id;
  std::string First, Last;
  char Code;
  int Score, Game, Lane;
};
inline std::string OwnScoreRecord(const TScoreLine& l) {
  TFixedLine s(254);
  s.Put(1, "15");
  s.Num(3, 8, l.Team);
  s.Num(11, 2, l.Slot);
  s.Num(13, 8, l.Id);
  s.Text(29, 16, l.First);
  s.Text(46, 16, l.Last);
  s.Put(122, std::string(1, l.Code));
  s.Num(123, 4, l.Score);
  s.Num(127, 2, l.Game);
  s.Num(229, 2, 99);  // frame 99, ball 9: the game is over
  s.Num(231, 1, 9);
  s.Num(232, 3, l.Lane);
  return s.Str();
}

// An AK-Micro L.C.S. score line (15) of a finished game, without names: the bowler is
// known by its ID; the lane is the team's number.
inline std::string AKMicroScoreRecord(int team, int slot, int id, int score, int game) {
  TFixedLine l(254);
  l.Put(1, "15");
  l.Num(3, 3, team);
  l.Num(6, 2, slot);
  l.Num(8, 5, id);
  l.Put(98, "S");
  l.Num(99, 3, score);
  l.Num(102, 1, game);
  l.Num(193, 2, 99);
  l.Num(195, 1, 9);
  l.Num(196, 3, team);
  return l.Str();
}

}  // namespace nrx::test
