#include "scoring/akmicro_format.h"

namespace nrx {

TScoreTeamLine ReadAKMicroTeamRecord(std::string_view line) {
  TScoreTeamLine t;
  t.Name = FieldText(line, 3, 42);
  t.Number = FieldNumber(line, 46, 3);
  t.SecondNumber = FieldNumber(line, 49, 6);
  t.Handicap = FieldNumber(line, 55, 4);
  t.Average = FieldNumber(line, 59, 4);
  t.FirstLane = FieldNumber(line, 63, 3);
  t.Game = FieldNumber(line, 81, 1);
  t.Extra = FieldNumber(line, 82, 4);
  return t;
}

}  // namespace nrx
