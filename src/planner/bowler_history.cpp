#include "planner/bowler_history.h"

#include <algorithm>
#include <cstdio>

#include "compute/game_word.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A game as the history prints it: the pins, with the code letter of every game but a
// plain bowled one ("150A" absent, "171X" not counted for the team).
std::string GameText(TGameWord word) {
  const char code = CodeLetterOf(word);
  std::string text = std::to_string(GamePins(word));
  if (code != 'S' && code != ' ') text += code;
  return text;
}

std::string WeekText(TGameWord marker) {
  if (!IsWeekMarker(marker)) return "Week " + std::to_string(marker);
  // A pre-bowl or make-up entry: bowled in one week for another.
  return "Week " + std::to_string((marker >> 8) & 0x7F) + " (for week " +
         std::to_string(marker & 0xFF) + ")";
}

}  // namespace

std::vector<std::string> BowlerHistoryLines(const TBowlerRec& b, const TLeagueRules& r) {
  const int games = std::clamp<int>(r.Get(rules::GamesPerWeek), 1, 6);
  const int weeks = std::clamp<int>(r.Get(rules::NumWeeks), 1, 99);
  const auto words = static_cast<std::size_t>(games + 1);
  std::vector<std::string> lines;
  const std::string name = TrimText(b.Get(bowler::FirstName) + " " + b.Get(bowler::LastName));
  lines.push_back("Bowling history of " + name + ", ID " + std::to_string(b.Get(bowler::ID)));
  // The week column is left-aligned, as its rows are.
  std::string heading = "Week" + std::string(20, ' ');
  for (int g = 1; g <= games; ++g) heading += Padded("Gm " + std::to_string(g), 7);
  heading += Padded("Series", 8) + Padded("Games", 7) + Padded("Average", 9);
  lines.push_back(heading);

  long pins = 0;
  int counted = 0;
  for (int w = 1; w <= weeks; ++w) {
    const std::size_t first = static_cast<std::size_t>(w) * words;
    if (first + words > bowler::GameHistory.count) break;
    const auto marker = static_cast<TGameWord>(b.Get(bowler::GameHistory[first]));
    if (marker == 0) continue;
    std::string line = WeekText(marker);
    line += std::string(line.size() < 24 ? 24 - line.size() : 1, ' ');
    long series = 0;
    for (int g = 1; g <= games; ++g) {
      const auto word =
          static_cast<TGameWord>(b.Get(bowler::GameHistory[first + static_cast<std::size_t>(g)]));
      line += Padded(GameText(word), 7);
      series += GamePins(word);
      if (RulesOfCode(CodeLetterOf(word)).CountsForAverage) {
        pins += GamePins(word);
        ++counted;
      }
    }
    char average[16];
    std::snprintf(average, sizeof average, "%.2f",
                  counted > 0 ? static_cast<double>(pins) / counted : 0.0);
    line +=
        Padded(std::to_string(series), 8) + Padded(std::to_string(counted), 7) + Padded(average, 9);
    lines.push_back(line);
  }
  if (lines.size() == 2) lines.push_back("No games bowled yet.");
  return lines;
}

}  // namespace nrx
