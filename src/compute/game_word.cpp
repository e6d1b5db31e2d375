#include "compute/game_word.h"

#include <array>

namespace nrx {

namespace {

struct TCodeEntry {
  char Letter;
  TGameWord Mask;
  TScoreCodeRules Rules;
};

constexpr std::array<TCodeEntry, 9> kCodes{{
    {'S', kCodeS, {true, true, true, false}},
    {'X', kCodeX, {true, true, true, false}},
    {'K', kCodeK, {false, false, true, false}},
    {'I', kCodeI, {false, true, true, true}},
    {'A', kCodeA, {false, true, true, true}},
    {'D', kCodeD, {false, true, false, true}},
    {'V', kCodeV, {false, true, true, true}},
    {'Y', kCodeY, {false, true, true, true}},
    {'P', kCodeP, {false, false, false, false}},
}};

const TCodeEntry* FindCode(char code) {
  for (const TCodeEntry& e : kCodes)
    if (e.Letter == code) return &e;
  return nullptr;
}

}  // namespace

TGameWord CodeMaskOf(char code) {
  const TCodeEntry* e = FindCode(code);
  return e ? e->Mask : 0;
}

char CodeLetterOf(TGameWord word) {
  const TGameWord mask = GameCode(word);
  for (const TCodeEntry& e : kCodes)
    if (e.Mask == mask) return e.Letter;
  return ' ';
}

TGameWord MakeGameWord(char code, int pins) {
  return static_cast<TGameWord>(CodeMaskOf(code) | (static_cast<unsigned>(pins) & kPinsMask));
}

TGameWord WeekMarker(int currentWeek) {
  return static_cast<TGameWord>(currentWeek & 0x7FFF);
}

TGameWord PendingWeekMarker(int currentWeek, int entryWeek) {
  return static_cast<TGameWord>(kMarkerBit | ((currentWeek & 0x7F) << 8) | (entryWeek & 0xFF));
}

TScoreCodeRules RulesOfCode(char code) {
  if (const TCodeEntry* e = FindCode(code)) return e->Rules;
  // A letter outside the table (from a stored record: score entry refuses it) counts
  // for nothing but still adds its handicap, as every code but blank, D and P does.
  const bool blank = code == ' ' || code == '\0';
  return TScoreCodeRules{false, false, !blank, false};
}

TMatchClass MatchClassOf(char code) {
  switch (code) {
    case 'K':
    case 'S':
      return TMatchClass::Bowled;
    case 'A':
    case 'I':
      return TMatchClass::Absent;
    case 'D':
    case 'V':
    case 'Y':
      return TMatchClass::Substitute;
    default:
      return TMatchClass::None;
  }
}

int WeekBowledStatus(std::string_view codes) {
  int status = 0;
  for (char c : codes) {
    if (c == 'S' || c == 'X') return 2;
    if (c != ' ' && c != '\0') status = 1;
  }
  return status;
}

}  // namespace nrx
