// Writes a league of the previous version from a description: the rules (.lg9), the
// schedule (.ln9, 100 weeks of the older 412-byte layout), the teams (.tm9), the
// bowlers (.NX9), the pre-bowl entries (.pm9) and the week archives (.W<n>), laid out
// as the conversion reads them. What a test does not describe stays 0, except what an
// old league always had (a version text, its counts). Header-only.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/gcc12_false_warnings.h"
#include "league/convert/old_records.h"
#include "league/records/old_rules_record.h"
#include "league/records/week_record.h"

namespace nrx::test {

struct TOldTeamDesc {
  std::int16_t Number = 1;
  std::string Name;
  std::uint8_t Division = 1;
  std::array<std::int16_t, 12> Roster{};
  std::array<char, 12> Letters{};
};

struct TOldBowlerDesc {
  std::int16_t ID = 1;
  std::string First, Last;
  std::uint8_t Team = 0, Position = 0;
  char Status = ' ';
  std::uint8_t SexClass = 1;
  std::int16_t EnteringAverage = 0;
  std::int32_t Birthday = 0;  // old numbering
  std::function<void(TOldBowlerRec&)> Edit;
};

struct TOldLeagueDesc {
  std::string Version = "13.1";
  std::string Name = "Old League";
  std::int16_t Teams = 4, Weeks = 10, CurrentWeek = 1, PerTeam = 2, Games = 3;
  std::int32_t FirstWeekDate = 0;  // day number in our numbering; weekly after it
  // Pairings of a week: position k (1..) holds team Pairs[w][k-1]; weeks left out pair
  // the teams in order.
  std::map<int, std::vector<std::uint8_t>> Pairs;
  std::vector<TOldTeamDesc> TeamList;   // record n = TeamList[n]
  std::vector<TOldBowlerDesc> Bowlers;  // record = ID; NextBowlerID = highest ID + 1
  std::vector<TOldPreBowlRec> PreBowl;  // records 1.. (the header is written)
  std::map<int, std::vector<TOldArchiveRec>> Archives;  // week -> records
  std::function<void(TOldLeagueRules&)> EditRules;
  bool WriteSchedule = true;
};

template <std::size_t N>
void WriteOldRecords(const std::filesystem::path& path, const std::vector<RecordImage<N>>& recs) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& r : recs) out.write(reinterpret_cast<const char*>(r.data()), N);
}

inline std::filesystem::path OldLeagueFile(const std::filesystem::path& stem,
                                           const std::string& extension) {
  return std::filesystem::path(stem.string() + extension);
}

// The old archive records of a week: a header, then the given teams and bowlers.
inline TOldArchiveRec OldArchiveHeader(std::int16_t bowlers, std::int16_t teams,
                                       std::int16_t records) {
  TOldArchiveRec h;
  h.Set(old_archive::Kind, std::uint8_t{1});
  h.Set(old_archive::BowlerCount, bowlers);
  h.Set(old_archive::TeamCount, teams);
  h.Set(old_archive::Label, "Week");
  h.Set(old_archive::RecordCount, records);
  return h;
}

inline TOldArchiveRec OldArchiveTeam(std::uint8_t team, const std::string& name,
                                     const std::vector<std::int16_t>& roster) {
  TOldArchiveRec t;
  t.Set(old_archive::Kind, std::uint8_t{3});
  t.Set(old_archive::Team, team);
  for (std::size_t i = 0; i < roster.size() && i < 12; ++i)
    t.Set(old_archive::RosterID[i], roster[i]);
  t.Set(old_archive::TeamName, name);
  return t;
}

// Games as archive words: pins with the bowled code (1) in the top four bits.
inline TOldArchiveRec OldArchiveBowler(std::int16_t id, std::uint8_t team, std::uint8_t position,
                                       const std::vector<int>& games) {
  TOldArchiveRec b;
  b.Set(old_archive::Kind, std::uint8_t{2});
  b.Set(old_archive::BowlerID, id);
  for (std::size_t g = 0; g < games.size() && g < 6; ++g)
    b.Set(old_archive::Games[g], static_cast<std::uint16_t>(0x1000 | games[g]));
  b.Set(old_archive::TeamNumber, team);
  b.Set(old_archive::RosterPosition, position);
  b.Set(old_archive::Status, 'S');
  return b;
}

// Four teams of two: team t has bowlers 2t - 1 and 2t in slots 1 and 2, team record 0
// is the old work record, and the archive of week 1 holds every bowler's games
// `games(team, slot)`.
inline TOldLeagueDesc FourTeamOldLeague(
    const std::function<std::vector<int>(int team, int slot)>& games) {
  TOldLeagueDesc d;
  d.TeamList.emplace_back().Number = 0;
  std::vector<TOldArchiveRec> w1 = {OldArchiveHeader(8, 4, 13)};
  for (int t = 1; t <= 4; ++t) {
    TOldTeamDesc team;
    team.Number = static_cast<std::int16_t>(t);
    team.Name = "Team " + std::to_string(t);
    team.Roster[0] = static_cast<std::int16_t>(2 * t - 1);
    team.Roster[1] = static_cast<std::int16_t>(2 * t);
    team.Letters[0] = team.Letters[1] = ' ';
    d.TeamList.push_back(team);
    w1.push_back(
        OldArchiveTeam(static_cast<std::uint8_t>(t), team.Name, {team.Roster[0], team.Roster[1]}));
  }
  for (int t = 1; t <= 4; ++t)
    for (int j = 1; j <= 2; ++j) {
      TOldBowlerDesc b;
      b.ID = static_cast<std::int16_t>(2 * t - 2 + j);
      // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      b.First = "B" + std::to_string(b.ID);
      NRX_GCC12_STRING_COPY_END;
      b.Last = "Old";
      b.Team = static_cast<std::uint8_t>(t);
      b.Position = static_cast<std::uint8_t>(j);
      d.Bowlers.push_back(b);
      w1.push_back(OldArchiveBowler(b.ID, b.Team, b.Position, games(t, j)));
    }
  d.Archives[1] = w1;
  return d;
}

inline void WriteOldLeague(const std::filesystem::path& stem, const TOldLeagueDesc& d) {
  using namespace old_rules;
  TOldLeagueRules r;
  std::int16_t next = 1;
  for (const auto& b : d.Bowlers) next = std::max<std::int16_t>(next, b.ID + 1);
  r.Set(old_rules::NextBowlerID, next);
  r.Set(old_rules::CurrentWeek, d.CurrentWeek);
  r.Set(old_rules::VersionText, d.Version);
  r.Set(old_rules::LeagueName, d.Name);
  r.Set(old_rules::NumWeeks, d.Weeks);
  r.Set(old_rules::NumTeams, static_cast<std::uint16_t>(d.Teams));
  r.Set(old_rules::BowlersPerTeam, static_cast<std::uint16_t>(d.PerTeam));
  r.Set(At<std::uint16_t>{391}, static_cast<std::uint16_t>(d.Games));  // games a week
  r.Set(At<std::uint8_t>{92}, std::uint8_t{1});                        // opponents a week
  r.Set(At<std::uint8_t>{4}, std::uint8_t{1});                         // class 1 (men) on
  r.Set(At<std::uint8_t>{5}, std::uint8_t{1});                         // class 2 (women) on
  r.Set(At<double>{84}, 0.9);                                          // ending time
  if (d.EditRules) d.EditRules(r);
  WriteOldRecords<kOldRulesRecSize>(OldLeagueFile(stem, ".lg9"), {r});

  if (d.WriteSchedule) {
    std::vector<RecordImage<week::OldSize>> weeks(100);
    for (int w = 0; w < 100; ++w) {
      TWeekRec full;
      full.Set(week::WeekDate, w == 0 || d.FirstWeekDate == 0
                                   ? std::int32_t{0}
                                   : d.FirstWeekDate + 7 * (w - 1) + 109571);
      full.Set(week::PointsKind, std::uint8_t{1});
      full.Set(week::WeekTeamCount, static_cast<std::uint8_t>(d.Teams));
      for (std::size_t t = 0; t < week::TeamRecordOf.count; ++t) {
        full.Set(week::TeamRecordOf[t], static_cast<std::uint8_t>(t));
        full.Set(week::Pairing[t], static_cast<std::uint8_t>(t));
      }
      if (auto p = d.Pairs.find(w); p != d.Pairs.end())
        for (std::size_t k = 0; k < p->second.size(); ++k)
          full.Set(week::Pairing[k + 1], p->second[k]);
      std::copy_n(full.data(), week::OldSize, weeks[static_cast<std::size_t>(w)].data());
    }
    WriteOldRecords<week::OldSize>(OldLeagueFile(stem, ".ln9"), weeks);
  }

  std::vector<RecordImage<kOldTeamRecSize>> teams;
  for (const auto& t : d.TeamList) {
    TOldTeamRec rec;
    rec.Set(old_team::RecordNumber, static_cast<std::int16_t>(teams.size()));
    rec.Set(old_team::Kind, ' ');
    rec.Set(old_team::Name, t.Name);
    rec.Set(old_team::Division, t.Division);
    for (std::size_t i = 0; i < 12; ++i) {
      rec.Set(old_team::RosterID[i], t.Roster[i]);
      rec.Set(old_team::RosterLetter[i], t.Letters[i]);
    }
    rec.Set(old_team::TeamNumber, t.Number);
    teams.push_back(rec);
  }
  if (!teams.empty()) WriteOldRecords(OldLeagueFile(stem, ".tm9"), teams);

  std::vector<RecordImage<kOldBowlerRecSize>> bowlers(static_cast<std::size_t>(next));
  for (const auto& b : d.Bowlers) {
    TOldBowlerRec rec;
    rec.Set(old_bowler::ID, b.ID);
    rec.Set(old_bowler::FirstName, b.First);
    rec.Set(old_bowler::LastName, b.Last);
    rec.Set(old_bowler::TeamNumber, b.Team);
    rec.Set(old_bowler::RosterPosition, b.Position);
    rec.Set(old_bowler::Status, b.Status);
    rec.Set(old_bowler::SexClass, b.SexClass);
    rec.Set(old_bowler::EnteringAverage, b.EnteringAverage);
    rec.Set(old_bowler::Birthday, b.Birthday);
    if (b.Edit) b.Edit(rec);
    bowlers[static_cast<std::size_t>(b.ID)] = rec;
  }
  if (!d.Bowlers.empty()) WriteOldRecords(OldLeagueFile(stem, ".NX9"), bowlers);

  if (!d.PreBowl.empty()) {
    std::vector<RecordImage<kOldPreBowlRecSize>> pre(1);
    pre[0].Set(old_prebowl::BowlerID, static_cast<std::int16_t>(d.PreBowl.size()));
    for (const auto& p : d.PreBowl) pre.push_back(p);
    WriteOldRecords(OldLeagueFile(stem, ".pm9"), pre);
  }
  for (const auto& [w, recs] : d.Archives) {
    std::vector<RecordImage<kOldArchiveRecSize>> out(recs.begin(), recs.end());
    WriteOldRecords(OldLeagueFile(stem, ".W" + std::to_string(w)), out);
  }
}

}  // namespace nrx::test
