#include "scoring/imported_player.h"

#include <cmath>
#include <string>

#include "foundation/text_case.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

namespace {

constexpr std::string_view kSexLetters = "MWBG";

}  // namespace

std::int16_t AverageFromHandicap(std::int16_t handicap, std::uint8_t sexClass) {
  const std::size_t c = std::min<std::size_t>(sexClass, 4);
  const int percent = Rules().Get(rules::HdcpPercent[c]);
  const int base = Rules().Get(rules::HdcpBase[c]);
  if (percent <= 0) return 0;
  const double average = std::trunc(base - handicap * 100.0 / percent);
  return static_cast<std::int16_t>(average <= 0 ? base : std::min(average, 32767.0));
}

void NormalizeImportedPlayer(TPlayerRec& rec, char separator, bool ignoreIds, TBadIdRange& badIds) {
  const std::int32_t id = rec.Get(player::BowlerId);
  if (ignoreIds) {
    rec.Set(player::BowlerId, std::int32_t{0});
  } else if (id > 0) {
    TPlayerRec known;
    // Only the names are taken: the bowler is read as stored, without the week's recompute.
    if (id <= 32767 && FillPlayerNamesFromBowlerId(static_cast<std::int16_t>(id), known)) {
      for (const TextAt f : {player::FirstName, player::LastName, player::Nickname, player::Suffix,
                             player::MiddleInitial})
        rec.Set(f, known.Get(f));
      rec.Set(player::Bumpers, known.Get(player::Bumpers));
    } else {
      badIds.Widen(id);
    }
  }

  // "SMITH-W": the lanes tag the sex, or bumpers with K, onto the last name.
  std::string last = rec.Get(player::LastName);
  const std::size_t at = last.find(separator);
  if (at != std::string::npos) {
    if (at + 1 < last.size()) {
      const char tag = UpperCaseChar(last[at + 1]);
      if (tag == 'K') {
        rec.Set(player::SexLetter, ' ');
        rec.Set(player::Bumpers, std::uint8_t{1});
      } else {
        rec.Set(player::SexLetter, tag);
      }
    }
    last.resize(at);
    rec.Set(player::LastName, last);
  }
  if (rec.Get(player::SexLetter) == 'F') rec.Set(player::SexLetter, 'W');
  const std::size_t letter = kSexLetters.find(rec.Get(player::SexLetter));
  if (letter != std::string_view::npos)
    rec.Set(player::SexClass, static_cast<std::uint8_t>(letter + 1));

  rec.Set(player::Average,
          AverageFromHandicap(rec.Get(player::Handicap), rec.Get(player::SexClass)));

  if (rec.Get(player::RosterStatus) == 'B') rec.Set(player::RosterStatus, 'A');
  if (rec.Get(player::RosterStatus) == 'P') {
    rec.Set(player::RosterStatus, 'T');
    const char code = rec.Get(player::GameCode);
    if (code != ' ' && code != 'A' && code != 'V') rec.Set(player::GameCode, 'X');
  }
}

}  // namespace nrx
