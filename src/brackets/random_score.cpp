#include "brackets/random_score.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace {

using namespace random_score;

constexpr std::array<int, 17> kMultipliers = {1,  2,  3,  5,  7,  11, 13, 17, 19,
                                              23, 29, 31, 37, 43, 47, 53, 57};
// Draws tried before the lowest free score is taken instead.
constexpr int kMostDraws = 1000;

bool RecentlyDrawn(const TRandomScoreSettings& s, int number) {
  const int recent = std::min<int>(s.Get(NoRepeatCount), kRandomScoreHistory);
  for (int k = 0; k < recent; ++k)
    if (s.Get(HistoryNumber[static_cast<std::size_t>(k)]) == number) return true;
  return false;
}

}  // namespace

void SetRandomScoreDefaults(TRandomScoreSettings& settings) {
  settings = TRandomScoreSettings{};
  settings.Set(MinScore, std::uint16_t{100});
  settings.Set(MaxScore, std::uint16_t{200});
  settings.Set(NoRepeatCount, std::uint16_t{20});
}

std::filesystem::path RandomScorePath() {
  return Program().SystemFolder / "zorb.duh";
}

int LoadRandomScoreSettings(TRandomScoreSettings& settings) {
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kRandomScoreSize), RandomScorePath());
  std::error_code ec;
  if (!std::filesystem::exists(file.Path, ec) && !ec)
    return ReplaceRecordFile(file, settings.bytes.data(), 1);
  if (RecFileOpen(file) != 0) return -1;
  TRandomScoreSettings read;
  int status = RecFileRead(file, read.bytes.data(), 0, 1);
  if (RecFileClose(file) != 0) status = -1;
  if (status != 0) {
    // A read that came up short says nothing itself; the file is named and left alone.
    ShowInfo("The random score settings file \"" + file.Path.string() +
             "\" is damaged. It was not read.");
    return -1;
  }
  settings = read;
  return 0;
}

int SaveRandomScoreSettings(const TRandomScoreSettings& settings) {
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(kRandomScoreSize), RandomScorePath());
  return ReplaceRecordFile(file, settings.bytes.data(), 1);
}

void CheckRandomScoreSettings(TRandomScoreSettings& settings) {
  int lowest = settings.Get(MinScore);
  int highest = std::min<int>(settings.Get(MaxScore), kHighestRandomScore);
  if (lowest == 0) lowest = 5;
  if (lowest >= highest) highest = lowest + 5;
  int repeats = settings.Get(NoRepeatCount);
  if (highest - lowest < repeats) repeats = highest - lowest - 3;
  // At least one score of the range must stay free of the latest ones.
  repeats = std::clamp(repeats, 0, std::min(kRandomScoreHistory, highest - lowest));
  settings.Set(MinScore, static_cast<std::uint16_t>(lowest));
  settings.Set(MaxScore, static_cast<std::uint16_t>(highest));
  settings.Set(NoRepeatCount, static_cast<std::uint16_t>(repeats));
}

int RandomScoreFrom(TDateTime now, int multiplier, int lowest, int highest) {
  const double product = now * multiplier;
  const double fraction = product - std::floor(product);
  const auto v = static_cast<std::int64_t>(fraction * 100000.0);
  return lowest + static_cast<int>(v % (highest - lowest + 1));
}

int GenerateRandomScore(TRandomScoreSettings& settings, TDateTime now, std::minstd_rand& picks) {
  CheckRandomScoreSettings(settings);
  const int lowest = settings.Get(MinScore);
  const int highest = settings.Get(MaxScore);
  std::uniform_int_distribution<std::size_t> pick(0, kMultipliers.size() - 1);
  int number = RandomScoreFrom(now, kMultipliers[pick(picks)], lowest, highest);
  for (int draws = 1; RecentlyDrawn(settings, number) && draws < kMostDraws; ++draws)
    number = RandomScoreFrom(now, kMultipliers[pick(picks)], lowest, highest);
  // A clock standing still can give only repeats; the check leaves a free score.
  for (int n = lowest; RecentlyDrawn(settings, number) && n <= highest; ++n) number = n;
  for (std::size_t k = kRandomScoreHistory - 1; k > 0; --k) {
    settings.Set(HistoryNumber[k], settings.Get(HistoryNumber[k - 1]));
    settings.Set(HistoryTime[k], settings.Get(HistoryTime[k - 1]));
  }
  settings.Set(LastNumber, static_cast<std::uint16_t>(number));
  settings.Set(LastTime, now);
  settings.Set(HistoryNumber[0], static_cast<std::uint16_t>(number));
  settings.Set(HistoryTime[0], now);
  return number;
}

std::vector<std::string> RandomScoreHistoryLines(const TRandomScoreSettings& settings) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k < kRandomScoreListed; ++k) {
    const int number = settings.Get(HistoryNumber[k]);
    if (number == 0) break;
    // A damaged file's time must not reach the formatting.
    const TDateTime stored = settings.Get(HistoryTime[k]);
    const TDateTime at = std::isfinite(stored) && std::abs(stored) < 3e6 ? stored : 0.0;
    lines.push_back(IntTo3Digits(static_cast<std::int32_t>(k) + 1) + "-> " + IntTo3Digits(number) +
                    "    " + FormatShortDate(DayNumberOf(at)) + "  " + FormatDateTime("t", at));
  }
  return lines;
}

}  // namespace nrx
