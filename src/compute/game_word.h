// Score codes and the 16-bit game word in which a game is kept in the team and
// bowler records: pins in bits 0-10, the code mask in bits 11-14, bit 15 set only
// in a week marker word.
#pragma once

#include <cstdint>
#include <string_view>

namespace nrx {

using TGameWord = std::uint16_t;

inline constexpr TGameWord kPinsMask = 0x07FF;
inline constexpr TGameWord kCodeMask = 0x7800;
inline constexpr TGameWord kMarkerBit = 0x8000;

// The code masks. K is the S and X bits together, not a bit of its own.
inline constexpr TGameWord kCodeX = 0x0800;
inline constexpr TGameWord kCodeS = 0x1000;
inline constexpr TGameWord kCodeK = 0x1800;
inline constexpr TGameWord kCodeA = 0x2000;
inline constexpr TGameWord kCodeV = 0x3000;
inline constexpr TGameWord kCodeD = 0x4000;
inline constexpr TGameWord kCodeI = 0x5000;
inline constexpr TGameWord kCodeY = 0x6000;
inline constexpr TGameWord kCodeP = 0x7000;

// What a code counts for in the weekly computation.
struct TScoreCodeRules {
  bool CountsForAverage;  // pins and one game in the bowler's average
  bool InSubstitutePins;  // in the bowler's pins with substitute scores
  bool AddsHandicap;      // handicap added to the bowler's handicap total: all but blank, D, P
  bool IsSubstitute;      // A, D, I, V, Y: a substitute code of the bowler's week
};

// Individual match play sorts the codes into three classes.
enum class TMatchClass { None, Bowled, Absent, Substitute };

// The mask of a code letter; any letter not a score code (blank included) gives 0.
TGameWord CodeMaskOf(char code);
// The code letter of a game word; ' ' when its code bits are not a score code.
char CodeLetterOf(TGameWord word);

// Pins above 2047 cannot be held and keep only their low 11 bits.
TGameWord MakeGameWord(char code, int pins);
inline TGameWord GameCode(TGameWord word) {
  return word & kCodeMask;
}
inline int GamePins(TGameWord word) {
  return word & kPinsMask;
}

// The marker word of a normal week of the bowler.
TGameWord WeekMarker(int currentWeek);
// The marker word of a week made from a pre-bowl or make-up entry.
TGameWord PendingWeekMarker(int currentWeek, int entryWeek);
inline bool IsWeekMarker(TGameWord word) {
  return (word & kMarkerBit) != 0;
}

TScoreCodeRules RulesOfCode(char code);
TMatchClass MatchClassOf(char code);

// A week's bowled status of a bowler: 2 when a game has S or X, else 1 when a game
// has any code, else 0.
int WeekBowledStatus(std::string_view codes);

}  // namespace nrx
