// Before a league is opened for work, its teams, bowlers and week files are checked
// for the shape the league needs. Opening a league writes to these files (new teams
// past the end, vacancies, the schedule at close), so a damaged one must be found
// first: it is reported by name and the league is not opened, leaving every file as
// it is for a backup or a repair by hand.
#pragma once

namespace nrx {

// True when the open league's teams, bowlers and week files may be worked with; false
// after a message naming the damaged file. A missing file is not damaged: the open
// makes what the design makes for it (new teams, a schedule from the lane files),
// except a teams file missing while the rules list teams, which is refused by name.
//
// Damaged means: empty, not a whole number of records of a layout the program knows,
// an older week file with fewer weeks than the league's teams need, or a roster that
// names a bowler past the end of the bowlers file. A teams file with fewer records
// than the league's team count is a league that grew: its new teams are made.
bool LeagueFilesWhole();

}  // namespace nrx
