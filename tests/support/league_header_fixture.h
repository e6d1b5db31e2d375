// League files written straight from a rules record, for the tests of the league list:
// a current rules file with its check word, and a previous-version rules record.
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "league/records/rules_record.h"

namespace nrx::test {

// Mon 4 Sep 2023, Tue 5 Sep 2023, Thu 18 Apr 2024, Tue 9 Jan 2024 as day numbers.
inline constexpr double kMon = 45173, kTue = 45174, kApr18 = 45400, kJan9 = 45300;

struct THeaderLeague {
  std::string File;  // stem
  std::string Name;
  double Start = kMon;
  double Time = 18.5 / 24;
  double Last = kApr18;
  int FirstLane = 1;
  int Teams = 8;
};

inline void PutBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline void WriteHeaderLeague(const std::filesystem::path& folder, const THeaderLeague& l,
                              const std::function<void(TLeagueRules&)>& edit = {}) {
  TLeagueRules r;
  SetDefaultLeagueRules(r);
  r.Set(rules::LeagueName, l.Name);
  r.Set(rules::StartDate, l.Start);
  r.Set(rules::BowlingTime, l.Time);
  r.Set(rules::LastWeekDate, l.Last);
  r.Set(rules::NumTeams, static_cast<std::uint16_t>(l.Teams));
  r.Set(rules::NumWeeks, std::int16_t{30});
  r.Set(rules::CurrentWeek, std::int16_t{5});
  for (int i = 1; i <= l.Teams; ++i)
    r.Set(rules::LaneTable[static_cast<std::size_t>(i)],
          static_cast<std::uint8_t>(l.FirstLane + i - 1));
  if (edit) edit(r);
  r.Set(rules::CheckWord, Checksum16(r.data(), 8190));
  PutBytes(folder / (l.File + ".nxr"), {r.bytes.begin(), r.bytes.end()});
}

// The previous version's rules record: the name at 27, the start date (counted from
// 1 Jan of year 1) at 68, the number of teams at 383.
inline void WriteOldLeague(const std::filesystem::path& folder, const std::string& file,
                           const std::string& name) {
  std::vector<std::uint8_t> b(6016, 0);
  b[27] = static_cast<std::uint8_t>(name.size());
  std::copy(name.begin(), name.end(), b.begin() + 28);
  const double start = kMon + 693594.0;
  std::memcpy(&b[68], &start, 8);
  b[383] = 4;
  PutBytes(folder / (file + ".lg9"), b);
}

}  // namespace nrx::test
