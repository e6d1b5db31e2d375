// The AMF BOSS exchange: comma-separated lines of 24 fields instead of fixed columns,
// tied to the league by its three-character event code: the line-up goes out as one
// file for the whole night, the scores come back in files of the same lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/dates.h"
#include "scoring/interface_format.h"
#include "scoring/player_record.h"
#include "scoring/score_file_info.h"

namespace nrx {

struct TLineupExport;

// Lines are cut at this length.
inline constexpr std::size_t kAMFBossLineLength = 255;

// A time of day as the system writes it ("8:30 PM", "20:30", "8:30:15 PM"), as the
// fraction of a day; none when the text is not a time.
std::optional<TDateTime> ReadAMFBossTime(std::string_view text);

// Fills the frames of `rec` from a ball string (two characters a frame, three in the
// tenth): the pin counts, the ball words, each thrown frame's running score (the line's
// game score), the last frame thrown and the frame and ball after the last thrown ball.
void ReadAMFBossBalls(std::string_view balls, TPlayerRec& rec);

// One line into the cleared `rec` and `team`, and into `info` the league name and the
// night the line carries. False when the line is no score line: no name, a VACANT
// first name (the rest is then left unread), or a night time that is not a time. The
// scores-found flag is the caller's: a game score above 0.
bool ReadAMFBossLine(std::string_view line, TPlayerRec& rec, TScoreTeamLine& team,
                     TScoreFileInfo& info);

// The field of `line` (counting from 1) as the reader splits it: where it starts and
// how many characters it spans, its quotes included; none when the line ends first.
struct TCsvSpan {
  std::size_t Start = 0, Length = 0;
};
std::optional<TCsvSpan> AMFBossFieldSpan(std::string_view line, int field);

// Marks the text of a scores file processed: the "N" that opens field 23 of the first
// line (the processed mark) becomes "Y", whatever the week. False, and the text
// unchanged, when the first line has no such mark.
bool MarkAMFBossFileProcessed(std::string& text);

// The line-up file's name: the event code (letters and digits only) and "00001.BIF".
std::string AMFBossLineupName(std::string_view eventCode);
// The scores files the system writes for the event: the code, anything, ".bif".
std::string AMFBossScoresPattern(std::string_view eventCode);

// Every lane position of the night (whatever the shift) into the export folder as one
// file of 24-field lines, or with `Dummy` made-up scores into the import folder. False
// when the user would not replace the file or it could not be written.
bool WriteAMFBossExport(const TLineupExport& request);

}  // namespace nrx
