// Reading and writing the league's teams (<league>.nxt): into the two team sides or
// the one current-team record, by team number through the current week's team order
// table. Every routine reports its own problems; results are for callers that need
// them: 0 done, -1 failed (reported), -99 the league is locked (files closed).
#pragma once

#include <cstdint>
#include <string>

#include "league/records/team_record.h"

namespace nrx {

// The record for work by team number. A record that could not be read is marked so
// that it is never written over the stored team.
struct TCurrentTeam {
  TTeamRec Team;
  bool Unreadable = false;
};

TCurrentTeam& CurrentTeam();

// Teams are numbered 0..200; record 201 takes the team numbers outside that range.
inline constexpr int kHighestTeamNumber = 200;
inline constexpr int kOutOfRangeTeamRecord = 201;

// The record holding team `teamNumber` in the current week; `outOfRange` for a number
// outside 0..200.
int TeamRecordNumber(int teamNumber, int outOfRange);

// Reads team `teamNumber` into the side. A record beyond the end of the file (or a
// missing file) becomes a new team, written at once; any other failure leaves the side
// a cleared record that is never written.
int ReadTeam(int side, int teamNumber);
// As ReadTeam, for record `recordNumber` (0..201) whatever the current week's order
// holds: a team that has left the order keeps its own record.
int ReadTeamAtRecord(int side, int recordNumber, int teamNumber);
// Writes the side's team at its record number, unless that lies outside 0..200 (the
// side is then cleared), and refreshes the team name table; with `onlyChanged` a
// record the disk already holds byte for byte (as read into the side, with no write to
// it since) is not written again. Computes nothing: the computation's WriteTeam and
// WriteTeamIfChanged also post the standings row.
int WriteSideTeam(int side, bool onlyChanged);
int ReadTeamByNumber(int teamNumber);
int WriteTeamByNumber();

// The defaults of an empty team.
void ClearTeam(TTeamRec& team);
// Clears the side and makes it team `teamNumber` (record `teamNumber`), with vacancy
// bowlers in the first positions when it is one of the league's teams; writes it.
int InitNewTeam(int side, int teamNumber);

// The roster ID of position 1..12 of the side's team; one outside 0..NextBowlerID is
// cleared to 0 in the team.
std::int16_t RosterSlotID(int side, int position);
// The team and its 12 roster bowlers into the side, each with the team's number; posts
// nothing (the computation's ReadTeamBowlers also posts their games into the team).
int ReadTeamRoster(int side, int teamNumber);
// The team and the bowlers of its next line-up into the side.
int ReadTeamLineupBowlers(int side, int teamNumber);
// Closes up the roster, writes every roster bowler (WriteSlotBowler; SaveSlotBowler for
// StoreRosterSlot) and the team (WriteSideTeam), and closes the bowlers and teams
// files (RecFileCloseLater: a pass over every team keeps them open), all or nothing. The
// computation's SaveTeamSlot, SaveRosterSlot and SaveTeamSlotIfChanged also keep the bowlers'
// summary entries and post the standings row.
int StoreTeamSlot(int side);
int StoreRosterSlot(int side);
// As StoreTeamSlot with WriteSlotBowlerIfChanged and an unchanged team left unwritten.
int StoreTeamSlotIfChanged(int side);

// Recounts the class openings from the league's make-up limits; true when places are
// open.
bool CountTeamOpenings(TTeamRec& team);

// Reads team `teamNumber` through side 1 and copies its name (as stored) into the team
// name table. 0, or -99 locked.
int ReadTeamName(int teamNumber);
// ReadTeamName for teams 1..NumTeams, then closes the teams file; posts nothing (the
// computation's ReadAllTeamNames also posts each standings row).
int ReadTeamNameTable();

// Lookups in week `week`'s team order table.
// The first team number 1..200 stored in record `recordNumber`; 0 when none.
int TeamOrderIndex(int recordNumber, int week);
// The first place 1..the week's team count held by record `recordNumber`; 0 when none.
int TeamOrderPosition(int recordNumber, int week);
// The record of place `place`; 0 beyond the week's team count.
int TeamAtOrderPosition(int place, int week);
// The name stored in team record `recordNumber` (0..200), read without touching the
// sides; blank when it cannot be read.
std::string TeamNameAtRecord(int recordNumber);

}  // namespace nrx
