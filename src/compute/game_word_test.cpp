#include "compute/game_word.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(GameWord, EachCodeLetterHasItsMask) {
  struct Case {
    char code;
    TGameWord mask;
  } cases[] = {{'X', 0x0800}, {'S', 0x1000}, {'K', 0x1800}, {'A', 0x2000}, {'V', 0x3000},
               {'D', 0x4000}, {'I', 0x5000}, {'Y', 0x6000}, {'P', 0x7000}, {' ', 0},
               {'Q', 0},      {'s', 0},      {'\0', 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.mask, CodeMaskOf(c.code)) << "code '" << c.code << "'";
    EXPECT_EQ(c.mask | 187, MakeGameWord(c.code, 187)) << "code '" << c.code << "'";
  }
}

TEST(GameWord, DecodesCodeAndPinsFromTheWord) {
  struct Case {
    TGameWord word;
    char letter;
    int pins;
  } cases[] = {
      {0x1800 | 200, 'K', 200},  // K only from both bits together
      {0x0800 | 200, 'X', 200}, {0x1000 | 200, 'S', 200},
      {0x2000, 'A', 0},         {0x7000 | 2047, 'P', 2047},
      {0x2800 | 5, ' ', 5},  // A with X is no code
      {150, ' ', 150},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.letter, CodeLetterOf(c.word)) << std::hex << c.word;
    EXPECT_EQ(c.pins, GamePins(c.word)) << std::hex << c.word;
  }
}

TEST(GameWord, PinsBeyondTheFieldDoNotChangeTheCode) {
  EXPECT_EQ('S', CodeLetterOf(MakeGameWord('S', 2048 + 100)));
  EXPECT_EQ(100, GamePins(MakeGameWord('S', 2048 + 100)));
}

TEST(GameWord, MarkerWords) {
  EXPECT_EQ(0x8503, PendingWeekMarker(5, 3));
  EXPECT_TRUE(IsWeekMarker(PendingWeekMarker(5, 3)));
  EXPECT_EQ(12, WeekMarker(12));
  EXPECT_FALSE(IsWeekMarker(WeekMarker(12)));
}

TEST(ScoreCodes, WhatEachCodeCountsFor) {
  struct Case {
    char code;
    bool average, subPins, handicap, substitute;
    TMatchClass match;
  } cases[] = {
      {'S', true, true, true, false, TMatchClass::Bowled},
      {'X', true, true, true, false, TMatchClass::None},
      {'K', false, false, true, false, TMatchClass::Bowled},
      {'I', false, true, true, true, TMatchClass::Absent},
      {'A', false, true, true, true, TMatchClass::Absent},
      {'D', false, true, false, true, TMatchClass::Substitute},
      {'V', false, true, true, true, TMatchClass::Substitute},
      {'Y', false, true, true, true, TMatchClass::Substitute},
      {'P', false, false, false, false, TMatchClass::None},
      {' ', false, false, false, false, TMatchClass::None},
      {'\0', false, false, false, false, TMatchClass::None},
      // a letter outside the table still adds its handicap: only blank, D and P do not
      {'Q', false, false, true, false, TMatchClass::None},
      {'s', false, false, true, false, TMatchClass::None},
  };
  for (const Case& c : cases) {
    TScoreCodeRules r = RulesOfCode(c.code);
    EXPECT_EQ(c.average, r.CountsForAverage) << "code '" << c.code << "'";
    EXPECT_EQ(c.subPins, r.InSubstitutePins) << "code '" << c.code << "'";
    EXPECT_EQ(c.handicap, r.AddsHandicap) << "code '" << c.code << "'";
    EXPECT_EQ(c.substitute, r.IsSubstitute) << "code '" << c.code << "'";
    EXPECT_EQ(c.match, MatchClassOf(c.code)) << "code '" << c.code << "'";
  }
}

TEST(ScoreCodes, WeekBowledStatus) {
  struct Case {
    const char* codes;
    int status;
  } cases[] = {{"      ", 0}, {"AAA", 1}, {"APX", 2}, {"  S", 2}, {"K  ", 1}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(c.status, WeekBowledStatus(c.codes)) << c.codes;
}

}  // namespace
}  // namespace nrx
