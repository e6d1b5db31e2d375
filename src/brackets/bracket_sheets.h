// The two blank forms of bracket night at the desk: the sign-up sheet (a row per bowler,
// a box per enabled set, "Entered" and "Paid" ticks) and the score sheets (lane by lane,
// the bowlers of the league team on it with a box per game still to bowl).
#pragma once

#include <string>

#include "brackets/bracket_block.h"

namespace nrx {

// "Team " for a team set, the fee without zero decimals, " HDCP" for a handicapped set.
std::string BracketSetFeeLabel(const TBracketDef& def);

// The preview's result; -1 (said) with no enabled set.
int PrintBracketSignUpSheets(bool preview = true);
int PrintBracketScoreSheets(bool preview = true);
// One lane's block at the current line; the height it took (inches).
float PrintLaneScoreBlock(int lane, float x);

}  // namespace nrx
