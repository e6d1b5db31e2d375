#include "scoring/recap_data.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "scoring/player_record.h"

namespace nrx {

TRecapData& RecapData() {
  static TRecapData data;
  return data;
}

namespace {

int MostTeamsOnOneLane(const TRecapData& d) {
  std::map<int, int> perLane;
  const int teams = std::clamp<int>(d.NumTeams, 0, 200);
  int most = 1;
  for (int pos = 1; pos <= teams; ++pos) {
    const int lane = d.LaneTable[static_cast<std::size_t>(pos)];
    if (lane > 0) most = std::max(most, ++perLane[lane]);
  }
  return most;
}

}  // namespace

void AssignRecapEntryLines(TRecapData& d, bool multiple) {
  const int entries = MostTeamsOnOneLane(d);
  d.EntriesPerLane = static_cast<std::uint8_t>(entries);
  const int b = std::clamp<int>(d.BowlersPerTeam, 1, 12);
  auto code = [&d](int line) -> std::uint8_t& {
    return d.LineCodes[static_cast<std::size_t>(line)];
  };
  for (int line = 1; line <= 12; ++line) code(line) = line <= b ? 1 : 0;

  if (multiple) {
    int line = b + 1;
    for (int entry = 2; entry <= entries && line <= 12; ++entry)
      for (int k = 0; k < b && line <= 12; ++k) code(line++) = static_cast<std::uint8_t>(entry);
    return;
  }
  auto put = [&](std::initializer_list<std::pair<int, int>> lines) {
    for (const auto& [line, c] : lines) code(line) = static_cast<std::uint8_t>(c);
  };
  if (entries == 2 && b < 5) {
    for (int line = 9 - b; line <= 8; ++line) code(line) = 2;
    code(8 - b) = 12;
    const int count = 8 - 2 * b;
    std::vector<int> summary;
    if (d.HandicapLeague) {
      if (count == 1)
        summary = {51};
      else if (count == 2)
        summary = {21, 51};
      else if (count >= 3)
        summary = {21, 31, 41};
    } else {
      if (count == 1)
        summary = {51};
      else if (count >= 2)
        summary = {31, 41};
    }
    for (std::size_t i = 0; i < summary.size(); ++i)
      code(b + 1 + static_cast<int>(i)) = static_cast<std::uint8_t>(summary[i]);
  } else if (entries == 2 && b <= 7) {
    for (int line = b + 1; line <= 8; ++line) code(line) = 2;
  } else if (entries == 3 && b == 3) {
    put({{4, 21}, {5, 12}, {6, 2}, {7, 2}, {8, 2}});
  } else if (entries == 3 && b == 2) {
    put({{3, 12}, {4, 2}, {5, 2}, {6, 13}, {7, 3}, {8, 3}});
  } else if (entries == 3 && b == 1) {
    put({{4, 2}, {8, 3}});
  } else if (entries == 4 && b == 2) {
    put({{3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}});
  } else if (entries == 4 && b == 1) {
    put({{3, 2}, {5, 3}, {7, 4}});
  } else if (entries == 5 && b == 1) {
    put({{3, 2}, {5, 3}, {7, 4}, {8, 5}});
  }
}

void MakeSampleRecapTeam(TRecapData& d, int team) {
  TRecapTeamHeader& t = d.Teams[static_cast<std::size_t>(team == 2 ? 2 : 1)];
  t = TRecapTeamHeader{};
  t.Name = team == 2 ? "Team Two" : "Team One";
  t.Number = team;
  t.Handicap = 321;
  t.SecondValue = 432;
  t.Average = 654;
  t.Lane = static_cast<std::int16_t>(team);
  t.Code = 1;
  t.Identifier = team + 1000;
}

void MakeSampleRecapBowlers(int team) {
  FillSamplePlayers(team);
}

}  // namespace nrx
