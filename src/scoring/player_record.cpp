#include "scoring/player_record.h"

#include <stdexcept>
#include <string>

namespace nrx {

void InitPlayerRecord(TPlayerRec& rec) {
  rec.Clear();
  rec.Set(player::HandedLetter, ' ');
  rec.Set(player::SanctionLetter1, ' ');
  rec.Set(player::SanctionLetter2, ' ');
  rec.Set(player::RosterStatus, ' ');
  rec.Set(player::GameCode, ' ');
  for (std::size_t g = 0; g < player::WeekCodes.count; ++g) rec.Set(player::WeekCodes[g], ' ');
}

TPlayerTable& PlayerTable() {
  static TPlayerTable table{};
  return table;
}

TPlayerRec& BlockPlayer(int team, int line) {
  if (team < 1 || team > 12 || line < 0 || line > 12)
    throw std::out_of_range("player block " + std::to_string(team) + " line " +
                            std::to_string(line));
  return PlayerTable()[static_cast<std::size_t>(13 * (team - 1) + line)];
}

void FillSamplePlayers(int team) {
  static constexpr const char* kWords[12] = {"One",   "Two",   "Three", "Four", "Five",   "Six",
                                             "Seven", "Eight", "Nine",  "Ten",  "Eleven", "Twelve"};
  static constexpr char kCodes[6] = {'A', 'V', 'I', 'Y', 'D', 'P'};
  for (int i = 1; i <= 12; ++i) {
    TPlayerRec& p = BlockPlayer(team, i);
    p.Clear();
    const std::int32_t id = 12 * team + i;
    p.Set(player::BowlerId, id);
    p.Set(player::FullName, std::string("Bowler ") + kWords[i - 1]);
    p.Set(player::FirstName, "Bowler");
    p.Set(player::LastName, kWords[i - 1]);
    p.Set(player::MiddleInitial, "x");
    p.Set(player::ShortCode, "BxY");
    p.Set(player::Average, std::int16_t{123});
    p.Set(player::Handicap, std::int16_t{66});
    for (std::size_t g = 0; g < 6; ++g) {
      p.Set(player::PreBowledScores[g], static_cast<std::int16_t>(101 + g));
      p.Set(player::PreBowledCodes[g], kCodes[g]);
    }
    p.Set(player::PreBowledCount, std::uint8_t{1});
    p.Set(player::ScoringNumber, id + 100);
    p.Set(player::ExtraId2, id + 1100);
    p.Set(player::AbsenteeScore, std::int16_t{120});
    p.Set(player::EnteringAverage, std::int16_t{150});
    p.Set(player::MasterId, id + 11000);
    p.Set(player::SexClass, std::uint8_t{1});
    p.Set(player::Division, std::uint8_t{1});
    p.Set(player::Slot, static_cast<std::uint8_t>(i));
    p.Set(player::Lane, static_cast<std::uint8_t>(team));
  }
}

}  // namespace nrx
