#include "scoring/qubica_format.h"

#include <algorithm>
#include <string>

#include "foundation/text_case.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "scoring/interface_format.h"
#include "scoring/player_names.h"

namespace nrx {

namespace {

bool FirstNameIs(const TPlayerRec& rec, std::string_view word) {
  return UpperCaseText(rec.Get(player::FirstName)) == word;
}

}  // namespace

std::vector<TPlayerRec> ReadQubicaLine(std::string_view line, int gamesPerNight,
                                       TQubicaLineState& state, bool ignoreIds,
                                       TBadIdRange& badIds) {
  const std::int32_t team = std::clamp(FieldNumber(line, 1, 2), 0, 99);
  if (team != state.Team) {
    state.Team = team;
    state.Position = 0;
  }
  state.Position = std::min(state.Position + 1, 255);

  std::vector<TPlayerRec> games;
  const int count = std::clamp(gamesPerNight, 0, kQubicaMostGames);
  for (int g = 1; g <= count; ++g) {
    const std::size_t at = 3 + kQubicaGameGroup * static_cast<std::size_t>(g - 1);
    if (line.size() < at + 6) break;  // a short line: the games it does not reach
    TPlayerRec& rec = games.emplace_back();
    InitPlayerRecord(rec);
    rec.Set(player::BowlerId, std::clamp(FieldNumber(line, at, 3), 0, 999));
    const std::int32_t score = std::clamp(FieldNumber(line, at + 4, 3), 0, 999);
    rec.Set(player::GameScore, static_cast<std::int16_t>(score));
    rec.Set(player::GameNumber, static_cast<std::uint8_t>(g));
    rec.Set(player::TeamNumber, static_cast<std::int16_t>(team));
    rec.Set(player::Slot, static_cast<std::uint8_t>(state.Position));
    rec.Set(player::RosterStatus, ' ');
    rec.Set(player::GameCode, ' ');
    ParsePersonName(FieldText(line, at + 7, 20), rec);
    const char status = line[at + 2];  // the line reaches the score, so its status too
    if (score > 0) {
      rec.Set(player::GameCode, 'S');
      if (FirstNameIs(rec, "VACANT") || FirstNameIs(rec, "FIRST") || FirstNameIs(rec, "LAST")) {
        rec.Set(player::GameCode, 'V');
        rec.Set(player::FirstName, "VACANT");
        rec.Set(player::LastName, "");
      }
      if (status == 'A' || status == 'B') rec.Set(player::GameCode, 'A');
      if (status == 'V') rec.Set(player::GameCode, 'V');
    }
    NormalizeImportedPlayer(rec, '/', ignoreIds, badIds);
    if (FirstNameIs(rec, "FIRST")) {
      // The lanes' placeholder for a vacancy carries the class's vacancy score.
      const std::size_t c = std::min<std::size_t>(rec.Get(player::SexClass), 4);
      rec.Set(player::FirstName, "VACANT");
      rec.Set(player::LastName, std::to_string(Rules().Get(rules::VacancyScore[c])));
    }
  }
  return games;
}

}  // namespace nrx
