// The Qubica exchange: the line-up as a league header line and one line per lane
// position, the league's bowlers in a file of their own, and the scores file's bowler
// lines, a team number and up to five game groups of 27 characters (bowler ID, status,
// score, name) each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/imported_player.h"
#include "scoring/player_record.h"

namespace nrx {

struct TLineupExport;

inline constexpr std::size_t kQubicaGameGroup = 27;
inline constexpr int kQubicaMostGames = 5;

// Consecutive lines of one team take roster positions 1, 2, 3 ... in file order.
struct TQubicaLineState {
  int Team = -1;
  int Position = 0;
};

// A bowler line after the header: one finished player record for each game of the
// night (at most five) that the line reaches, its GameNumber set. A bowler ID above
// 999 does not fit the file and comes back blank, so the bowler is found by name.
std::vector<TPlayerRec> ReadQubicaLine(std::string_view line, int gamesPerNight,
                                       TQubicaLineState& state, bool ignoreIds,
                                       TBadIdRange& badIds);

// Marks the text of a scores file processed: "Y" in position 7 of a file that begins
// with "00" and holds the whole first record (32 characters). False, and the text
// unchanged, for any other file.
bool MarkQubicaFileProcessed(std::string& text);

// The 31 characters a lane line gives a roster slot: name (21, "?" for a bowler
// without one, "/K" at the end for bumpers), handicap, "V" for a vacancy, average and
// bowler ID; numbers in three digits, blank when they do not fit.
std::string QubicaBowlerField(const TPlayerRec& p, bool nicknames);

// The shift's line-up in the Qubica form into the export folder: the line-up file
// (stem ".r" and the shift) and the bowler file (".B"). Fixed fields keep their widths:
// a bowler ID above 999 goes out blank. False when the user would not replace the file
// or a file could not be written.
bool WriteQubicaExport(const TLineupExport& request);

}  // namespace nrx
