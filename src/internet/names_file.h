// The league's names and addresses file: one quoted, comma-separated line per bowler
// for mail merges and other programs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "scoring/player_record.h"

namespace nrx {

// Whether the ID is one of the league's officers (President, Vice President,
// Secretary, Treasurer, Delegate, Coach; the supervisor shares the coach's field).
bool IsLeagueOfficer(std::int32_t bowlerId);

// A VACANT or DELETED bowler (in any case), or one whose status is "X".
bool IsPlaceholderBowler(const TPlayerRec& p);

// The bowlers the exports write, in ID order: every one the player fill can read (IDs 1
// up to the league's last), placeholders only when they hold an office.
std::vector<TPlayerRec> ExportedBowlers();

// Writes the header and a line for every bowler the player fill can read (IDs 1 up to
// the league's last), leaving out VACANT, DELETED and "X" bowlers unless they hold an
// office, then an empty line. A double quote inside a quoted field is doubled.
// LastOutputFile names the file once written. 0 written, -1 not.
int WriteBowlerNamesFile(const std::filesystem::path& path);

}  // namespace nrx
