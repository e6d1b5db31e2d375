// The recap sheets' bridge to the open league: the recap part of the scoring and recap
// settings filled from the rules record and the recap week, the two teams of a lane
// pair loaded into player blocks 1 and 2, and the recap screen's choices written back.
#pragma once

#include "scoring/recap_data.h"

namespace nrx {

void LoadRecapOptions(int mode);
// Copies the recap screen's choices back into the open league's rules record.
void SaveRecapOptions(const TRecapData& data);
// Pair `pair` of the recap week (side 1 on `lane`, side 2 on the next) for game set
// `index` (1 or 2).
void LoadRecapLanePair(int pair, int lane, int index);
// The team at `position` of week `week`'s pairing list into side 1 or 2 with its whole
// roster (`fullRoster`) or its line-up: the side's team header, its team line (record 0
// of the block) and its twelve bowler lines.
void LoadLaneTeam(int position, int week, int side, bool fullRoster);
// Team `teamNumber` with its whole roster into work team `workTeam` (1..12): its lane
// this week, its roster IDs, and its players on the lanes of their own records.
void LoadScoringTeam(int teamNumber, int workTeam);
// The next lane pair of the scoring system's squad list: none (0).
int NextScoringRecapPair();

// The short-date text of a day cut to five characters, as the recap forms print it.
std::string RecapDateText(std::int32_t dayNumber);

}  // namespace nrx
