// The field texts of style-driven reports for the open league: each row's team (read
// for the current week) or bowler, re-read only when the row's number or ID changes.
#pragma once

#include <optional>
#include <string>

#include "league/records/bowler_record.h"
#include "league/records/team_record.h"
#include "print/styles/style_report.h"
#include "treasury/week_money.h"

namespace nrx {

class TLeagueStyleFields : public IStyleFieldSource {
 public:
  std::optional<std::string> FieldText(int code, int row) override;
  bool LoadListRow() override;
  void ForgetRecords() override;
  bool RowHasPreBowlEntry(int row) override;

  // The work records; cleared marks (0) mean none loaded.
  TTeamRec Team;
  TBowlerRec Bowler;
  int TeamNumber = 0;
  int BowlerID = 0;
  // How often a record was read (the generator must not re-read the same row).
  int TeamReads = 0, BowlerReads = 0;
  // The row team's captain, read once for each captain asked for.
  TBowlerRec Captain;
  int CaptainID = 0;
  // The row bowler's money of the report week, read again for another bowler or week.
  TBowlerWeekMoney Money;
  int MoneyBowlerID = 0, MoneyWeek = 0, MoneyReads = 0;
  // Positions of the fields that step through a row: the game of last week's
  // handicap and scratch scores, the game of the bowler's week and the season part.
  int HdcpGame = 1, ScratchGame = 1, WeekGame = 1, SeasonPart = 0;
  // The text of the last field asked for, which the half-point mark follows.
  std::string LastText;

 private:
  bool LoadTeam(int number);
  bool LoadBowler(int id);
  const TBowlerRec* LoadCaptain();
  bool LoadMoney();
  std::optional<std::string> SteppedText(int code);
  std::optional<std::string> RecordFieldText(int code, int row);
  int LastRow = 0;
};

// The program's reader, installed as the generator's field source.
TLeagueStyleFields& LeagueStyleFields();
void InstallLeagueStyleFields();

}  // namespace nrx
