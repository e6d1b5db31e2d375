// The AK-Micro L.C.S. exchange: fixed-column records like the program's own format,
// with shorter records and fields in columns of their own. The line-up goes out as
// date-named files (line-up, day and bowler file); the scores come back as lane
// records and score lines.
#pragma once

#include <string>
#include <string_view>

#include "foundation/dates.h"
#include "scoring/imported_player.h"
#include "scoring/interface_format.h"
#include "scoring/player_record.h"

namespace nrx {

struct TLineupExport;

// A lane record (14) of a scores file: the team's name, numbers, game, handicap,
// average, first lane and the number the import lists beside the team.
TScoreTeamLine ReadAKMicroTeamRecord(std::string_view line);

// The frames of an AK-Micro score line (103-192, running scores of three); a ball whose
// second character has bit 32 carries its pin count whatever "Score_Sheet" says.
inline constexpr TFrameColumns kAKMicroFrameColumns{103, 9, 3, true};

// A score line (15) into the cleared `rec`, its roster position in `Slot`, finished for
// identifying (separator "-"). False for a line of game 0, which is not a game. A game
// still in progress has score 0 and a blank code; the format carries no bumpers.
bool ReadAKMicroLine(std::string_view line, const TScoreLineRules& rules, bool ignoreIds,
                     TBadIdRange& badIds, TPlayerRec& rec);

// Marks the text of a scores file processed: "Y" in position 94 and the time `now` in
// positions 160-169 (year less 1980, month, day, hour, minute, two characters each).
// False, and the text unchanged, when it does not hold the whole first record (192
// characters).
bool MarkAKMicroFileProcessed(std::string& text, TDateTime now);

// The line-up file's name without its folder: month, day, hour and minute of the night
// (the hour 2 later for each shift after the first), "." and the lane of lane position
// 1 in two digits, "R".
std::string AKMicroLineupName(TDateTime night, int shift, int firstLane);

// The shift's line-up in the AK-Micro form into the export folder (line-up, day and
// bowler file), or with `Dummy` a scores file of made-up games. False when the user
// would not replace the file or a file could not be written.
bool WriteAKMicroExport(const TLineupExport& request);

}  // namespace nrx
