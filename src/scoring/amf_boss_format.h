// The AMF BOSS exchange: comma-separated lines of 24 fields instead of fixed columns,
// tied to the league by its three-character event code. This side reads the scores
// the system sends back.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/dates.h"
#include "scoring/interface_format.h"
#include "scoring/player_record.h"
#include "scoring/score_file_info.h"

namespace nrx {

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

}  // namespace nrx
