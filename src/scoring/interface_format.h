// The program's own scoring interface format: fixed-column text lines (Windows-1252,
// CR LF) in which a night's line-up goes to the lanes and the scores come back. The
// one line builder every writer uses, the field readers, the exchange files' names,
// the ball words and the reading of the scoring system's team and score lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "scoring/player_record.h"

namespace nrx {

// The format's banner of 107 characters, written into the line-up's " 7 " record and
// shown on the scoring setup screen.
std::string_view InterfaceBanner();

// One fixed-column line of `width` characters; positions count from 1. No field
// writes past its own width or past the end of the line.
class TFixedLine {
 public:
  explicit TFixedLine(std::size_t width, char fill = ' ');
  void Fill(std::size_t from, std::size_t to, char c);
  // The trimmed text, left-aligned, cut to `width`, blank-padded; characters below a
  // blank become blanks.
  void Text(std::size_t pos, std::size_t width, std::string_view text);
  // Right-aligned with leading blanks: zero is blanks and a final "0", a minus sign
  // stands before the digits, a two-character field holds the value modulo 100, a
  // value with more digits than the field keeps its leading characters.
  void Num(std::size_t pos, std::size_t width, std::int32_t value);
  void YN(std::size_t pos, bool yes);
  // The characters as they are (cut at the end of the line).
  void Put(std::size_t pos, std::string_view raw);
  const std::string& Str() const { return line_; }

 private:
  std::string line_;
};

// A numeric field by its exact columns (leading blanks and thousands separators
// skipped, one minus, up to the first other character; empty or missing reads 0).
std::int32_t FieldNumber(std::string_view line, std::size_t pos, std::size_t width);
// A text field up to its width or a NUL, trimmed.
std::string FieldText(std::string_view line, std::size_t pos, std::size_t width);

// The exchange files' stem: the league file name's first 8 characters with the
// 8-character limit, else its first 20.
std::string InterfaceStem(std::string_view leagueFile, bool limit8);
// ".r00": a full stop, the kind letter and the shift modulo 100 in two digits.
std::string ShiftExtension(char kind, int shift);

// The ball word of a ball written as two characters ("-" stands for 0): the thrown
// flag 0x8000, the foul, split and rule bits and pins 1 to 10 in the low ten bits; 0
// when the ball was not thrown.
std::int32_t BallWord(char low, char high);

// What a reader takes from a team record (14, or 04).
struct TScoreTeamLine {
  std::string Name;
  std::int32_t Number = 0, SecondNumber = 0;
  std::int32_t Handicap = 0, Average = 0;
  std::int32_t FirstLane = 0;
  std::int32_t Game = 0;
  std::int32_t Extra = 0;  // positions 119-122
};
TScoreTeamLine ReadTeamRecord(std::string_view line);

// How the scoring system reports ball by ball ("Score_Sheet": "Y" pin counts, "P" pins
// left standing, else none) and whether a zero game counts as not bowled.
struct TScoreLineRules {
  char ScoreSheet = 'N';
  bool IgnoreZero = true;
  // "Last_Length" 0: the lanes send the whole name in the first-name field (read by
  // the formats that split it again).
  bool JoinedName = false;
};

// Where a score line keeps its ten frames: three balls of two characters and the
// running score, frame after frame. With `CountFlag` a ball whose second character has
// bit 32 set carries its pin count in the first character whatever "Score_Sheet" says.
struct TFrameColumns {
  std::size_t First = 129, Stride = 10, ScoreWidth = 4;
  bool CountFlag = false;
};
// The frames of the program's own score line (129-228, running scores of four).
inline constexpr TFrameColumns kOwnFrameColumns{129, 10, 4, false};
// The frames of `line` into `rec`: ball words, pin counts ("Y" from the low bits, else
// pins left standing) and running scores.
void ReadScoreFrames(std::string_view line, const TFrameColumns& columns, char scoreSheet,
                     TPlayerRec& rec);
// The end of a score line after its game: the frames (when "Score_Sheet" asks for
// them), the current frame, ball and lane from position `progress` on (2, 1 and 3
// characters; no lane: the team's this week), and a game still in progress or a zero
// ignored as score 0 or a blank code.
void ReadScoreLineEnd(std::string_view line, const TFrameColumns& frames, std::size_t progress,
                      const TScoreLineRules& rules, TPlayerRec& rec);
// A score line (15) into a cleared player record. False for a line of game 0, which is
// not a game. A game still in progress has score 0 and a blank code. A line without a
// lane takes the lane of its team this week.
bool ReadScoreLine(std::string_view line, const TScoreLineRules& rules, TPlayerRec& rec);

}  // namespace nrx
