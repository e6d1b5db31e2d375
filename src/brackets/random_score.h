// The results screen's random score generator for side games: its settings and history
// kept in `zorb.duh` in the system folder, the settings brought within bounds, a score
// drawn from the clock that repeats none of the latest, and the history as listed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/dates.h"
#include "foundation/record_image.h"

namespace nrx {

inline constexpr std::size_t kRandomScoreSize = 2048;
inline constexpr int kRandomScoreHistory = 100;
inline constexpr int kRandomScoreListed = 20;
inline constexpr int kHighestRandomScore = 300;

namespace random_score {
inline constexpr At<std::uint16_t> LastNumber{0};
inline constexpr At<double> LastTime{2};
// Newest first.
inline constexpr ArrayAt<std::uint16_t> HistoryNumber{11, 100, 11};
inline constexpr ArrayAt<double> HistoryTime{13, 100, 11};
inline constexpr At<std::uint16_t> MinScore{1111};
inline constexpr At<std::uint16_t> MaxScore{1113};
inline constexpr At<std::uint16_t> NoRepeatCount{1115};
}  // namespace random_score

struct TRandomScoreSettings : RecordImage<kRandomScoreSize> {};

// Cleared, with scores 100..200 and no repeat of the last 20.
void SetRandomScoreDefaults(TRandomScoreSettings& settings);
std::filesystem::path RandomScorePath();
// Record 0 of the file; a missing file is created with `settings` as they stand. A file
// that cannot be opened or read is reported and kept, `settings` unchanged. 0 or -1.
int LoadRandomScoreSettings(TRandomScoreSettings& settings);
// The settings replace the file whole. 0 or -1 (reported).
int SaveRandomScoreSettings(const TRandomScoreSettings& settings);

// The highest score at most 300, the lowest at least 5 and below the highest (else the
// highest is 5 above it), and the no-repeat count within 0..100 and below the number of
// scores in the range, so that drawing always ends.
void CheckRandomScoreSettings(TRandomScoreSettings& settings);

// The score the clock value `now` gives with multiplier `multiplier`.
int RandomScoreFrom(TDateTime now, int multiplier, int lowest, int highest);
// A checked draw at `now` that is none of the no-repeat count newest scores; it becomes
// the last number and the newest history entry. `picks` chooses the multipliers.
int GenerateRandomScore(TRandomScoreSettings& settings, TDateTime now, std::minstd_rand& picks);

// Up to 20 history lines, newest first, ending at an empty entry:
// "001-> 187    <date>  <time>".
std::vector<std::string> RandomScoreHistoryLines(const TRandomScoreSettings& settings);

}  // namespace nrx
