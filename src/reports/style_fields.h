// The field texts of style-driven reports for the open league: each row's team (read
// for the current week) or bowler, re-read only when the row's number or ID changes.
#pragma once

#include <optional>
#include <string>

#include "league/records/bowler_record.h"
#include "league/records/team_record.h"
#include "print/styles/style_report.h"

namespace nrx {

class TLeagueStyleFields : public IStyleFieldSource {
 public:
  std::optional<std::string> FieldText(int code, int row) override;
  bool LoadListRow() override;

  // The work records; cleared marks (0) mean none loaded.
  TTeamRec Team;
  TBowlerRec Bowler;
  int TeamNumber = 0;
  int BowlerID = 0;
  // How often a record was read (the generator must not re-read the same row).
  int TeamReads = 0, BowlerReads = 0;

 private:
  bool LoadTeam(int number);
  bool LoadBowler(int id);
};

// The program's reader, installed as the generator's field source.
TLeagueStyleFields& LeagueStyleFields();
void InstallLeagueStyleFields();

}  // namespace nrx
