#include "awards/association_awards.h"

#include <algorithm>

#include "awards/award_run_internal.h"
#include "awards/awards_state.h"
#include "awards/weekly_awards.h"
#include "compute/game_word.h"
#include "league/rosters/team_sides.h"

namespace nrx {

using namespace award_run;

namespace {

constexpr int kABC = 1, kWIBC = 2, kYABA = 3;

// The youth rules judge on the entering average for a bowler's first two weeks, the
// exact average in the third, the current average after.
int YouthBasis(const TBowlerRec& b) {
  const int row = b.Get(bowler::WeekSlot);
  if (row < 2) return EnteringAverage(b);
  if (row == 2) return ExactAverage(b);
  return CurrentAverage(b);
}

int GameLevel(int score) {
  return std::max(0, (score - 60) / 20);
}

int SeriesLevel(int series) {
  if (series < 199) return 0;
  const int level = (series - 150) / 50;
  return level > 4 ? level - 1 : level;
}

int AverageLevel(int average) {
  constexpr int kTops[] = {50, 70, 90, 100, 120, 140, 160, 180, 200, 220};
  int level = 1;
  for (int top : kTops) {
    if (average <= top) return level;
    ++level;
  }
  return level;
}

}  // namespace

void CheckGameAwards(int side, int slot, int s, int a, int n, int set, int gameInSet) {
  TBowlerRec& b = SlotBowler(side, slot);
  const auto& flags = Awards().AssociationFlags;
  OfferHighGame(b.Get(bowler::SexClass), s, b.Get(bowler::ID));
  const auto add = [&](int kind, int average, int mask) {
    AddAward(side, slot, kind, s, average, kAwardTypeGame, set, gameInSet, mask);
  };

  if (flags[kYABA]) {
    const int basis = YouthBasis(b);
    if (basis != 0 && s - basis >= 100) add(25, basis, 32);
    if (s == 298) add(26, a, 16);
    if (s == 299) add(27, a, 8);
    if (s == 300) add(28, a, 0);
  }

  const int basis = n < 22 ? EnteringAverage(b) : CurrentAverage(b);
  if (flags[kWIBC]) {
    const int d = basis != 0 ? s - basis : 0;
    if (d >= 100 && (b.Get(bowler::AwardFlagWords[1]) & 32) == 0)
      add(91, basis, 32);
    else if (d >= 75)
      add(90, basis, 16);
    if (s >= 200 && basis >= 1 && basis <= 150) add(80, basis, 4096);
    if (s >= 275 && s <= 297) add(81, a, 8192);
    if (s == 298) add(82, a, 1);
    if (s == 299) add(83, a, 2);
    if (s == 300) add(84, a, 4096);
  }

  if (flags[kABC]) {
    const bool hasBasis = basis != 0;
    const int d = s - basis;
    const int age = b.Get(bowler::AgeNow);
    if (hasBasis && d >= 100) add(68, basis, 512);
    if (hasBasis && d >= 75 && age >= 55) add(67, basis, 256);
    if (hasBasis && s >= 200 && s <= 297) {
      if (s >= 225 && basis <= 150) add(58, basis, 512);
      if (s >= 250 && basis <= 170) add(59, basis, 1024);
      if (basis <= 140) add(57, basis, 256);
    }
    if (s == 298) add(61, a, 16);
    if (s == 299) add(62, a, 8);
    if (s == 300) add(63, a, 4);
  }
}

void CheckSeriesAwards(int side, int slot, int S, int e, int n, int set) {
  TBowlerRec& b = SlotBowler(side, slot);
  const auto& flags = Awards().AssociationFlags;
  const int sex = b.Get(bowler::SexClass);
  OfferHighSeries(sex, WeekSeries(b), b.Get(bowler::ID));
  const auto add = [&](int kind, int average, int mask) {
    AddAward(side, slot, kind, S, average, kAwardTypeSeries, set, 4, mask);
  };
  const int basis = n < 21 ? EnteringAverage(b) : CurrentAverage(b);
  const bool hasBasis = basis != 0;
  const int d = S - 3 * basis;

  if (flags[kABC]) {
    if (hasBasis && S >= 600 && S <= 699 && basis <= 160) add(60, basis, 2048);
    if (S >= 700 && S <= 799) add(64, e, 1);
    if (S >= 800 && S <= 899) add(65, e, 2);
    if (S == 900) add(66, e, 0);
    if (hasBasis && d >= 150) add(70, basis, 64);
    if (hasBasis && d >= 125 && b.Get(bowler::AgeNow) >= 55) add(69, basis, 32);
  }
  if (flags[kWIBC]) {
    if (hasBasis && S >= 400 && S <= 499 && basis <= 115) add(89, basis, 128);
    if (hasBasis && S >= 500 && S <= 599 && basis <= 140) add(85, basis, 1024);
    if (hasBasis && S >= 600 && S <= 699 && basis <= 175) add(86, basis, 2048);
    if (S >= 700 && S <= 799) add(87, e, 16384);
    if (S >= 800 && S <= 899) add(88, e, 32768);
    if (hasBasis && d >= 125) add(92, basis, 4);
  }
  if (flags[kYABA]) {
    int youth = YouthBasis(b);
    if (youth == 0) youth = CurrentAverage(b);
    const int before = RecognisedAtWeekStart(b, 1);
    if (S >= 700 && S <= 799 && (sex == 2 || sex == 4) && S > before) add(29, youth, 1);
    if (S >= 800 && S <= 899 && S > before) add(30, youth, 2);
  }
}

void YouthEmblemStep(int side, int slot, int average, int row) {
  TBowlerRec& b = SlotBowler(side, slot);
  TAwardsState& s = Awards();
  const int games = GamesPerWeek();
  const int averageLevel = AverageLevel(average);
  // Game g of week row r of the youth history; 0 for a game not bowled or outside it.
  const auto historyGame = [&b, games](int r, int g) {
    if (r < 0) return 0;
    const auto at = static_cast<std::size_t>(r * (games + 1) + g);
    if (at >= bowler::GameHistory.count) return 0;
    const auto word = static_cast<TGameWord>(b.Get(bowler::GameHistory[at]));
    if (IsWeekMarker(word)) return 0;
    const TGameWord code = GameCode(word);
    return code == kCodeS || code == kCodeX ? GamePins(word) : 0;
  };
  const auto gameEmblem = [&](int score, int gameInSet) {
    const int level = GameLevel(score);
    if (level > GameLevel(Recognised(b, 0)) && averageLevel <= level && score < 298)
      AddAward(side, slot, level + 1, score, average, kAwardTypeGame, 0, gameInSet, 0);
  };
  const auto seriesEmblem = [&](int series) {
    const int level = SeriesLevel(series);
    const int previous = SeriesLevel(Recognised(b, 1));
    if (averageLevel > level || level >= 12) return;
    if (level == 4 && series >= 400 && Recognised(b, 1) < 400)
      AddAward(side, slot, 17, series, average, kAwardTypeSeries, 0, 4, 0);
    else if (level > previous)
      AddAward(side, slot, level <= 4 ? level + 12 : level + 13, series, average, kAwardTypeSeries,
               0, 4, 0);
  };

  auto& slots = s.YouthTemplate;
  if (games >= 3) {
    for (int j = 0; j < 3; ++j) slots[G(j)] = static_cast<std::int16_t>(historyGame(row, j + 1));
    int k = 1;
    int sum = 0;
    for (int g = 1; g <= games; ++g) {
      const int score = historyGame(row, g);
      slots[G(k - 1)] = static_cast<std::int16_t>(score);
      sum += score;
      gameEmblem(score, k);
      if (g == 3 || g == 6) {
        seriesEmblem(sum);
        sum = 0;
      } else if (k < 3) {
        ++k;
      }
      // From the third game on the template holds the last three games.
      if (k == 3 && g >= 3) {
        slots[0] = slots[1];
        slots[1] = slots[2];
      }
    }
    return;
  }

  // The template is shared by every bowler of the run: a game emblem of a one- or
  // two-game week shows this bowler's games only, not those left by the last bowler.
  slots = {};
  for (int g = 1; g <= games; ++g) {
    const int score = historyGame(row, g);
    slots[G(g - 1)] = static_cast<std::int16_t>(score);
    gameEmblem(score, g);
  }
  if (b.Get(bowler::WeekSlot) == 0) return;
  // A three-game series across weeks: this week's first game after the games before it.
  if (games == 1 && row < 2) return;
  slots[2] = static_cast<std::int16_t>(historyGame(row, 1));
  if (games == 2) {
    slots[0] = static_cast<std::int16_t>(historyGame(row - 1, 1));
    slots[1] = static_cast<std::int16_t>(historyGame(row - 1, 2));
  } else {
    slots[1] = static_cast<std::int16_t>(historyGame(row - 1, 1));
    slots[0] = static_cast<std::int16_t>(historyGame(row - 2, 1));
  }
  const int sum = slots[0] + slots[1] + slots[2];
  if (sum > 0 && slots[0] == slots[1] && slots[1] == slots[2] && s.AssociationFlags[kYABA])
    AddAward(side, slot, 31, slots[0], WeekEnteringAverage(b), kAwardTypeGame, 0, 5, 0);
  seriesEmblem(sum);
}

}  // namespace nrx
