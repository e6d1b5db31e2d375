// The shuffle: a set's entries placed into its brackets over many randomised tries, so
// that nobody meets the same opponent in the first game of two brackets and, as far as
// possible, not in the second either. The best-rated result is kept in the working copy
// and the one with the fewest collisions in the undo copy.
#pragma once

#include <functional>

#include "brackets/bracket_state.h"

namespace nrx {

// Called where the shuffle lets the screen's messages run (its timer and STOP button):
// every 16 brackets walked, every 64 entrants placed and after every try. A STOP sets
// StopRequested in the state; the run ends before its next try.
using TLetMessagesRun = std::function<void()>;

// Runs `tries` tries over the table `state` holds (BuildShuffleTable). slotOrderMode:
// 0 empty groups first, 1 part-filled groups first, 2 either at random, 3 the three in
// turn; strategyMode 0..9 one placement order, 10 all in turn. With `continueRun` the
// copies keep the best results of an earlier run. The result is in `state` (the working
// copy's with `useBestRating`, else the undo copy's) and in the two copies.
// 0; -1 when the state cannot be shuffled (no brackets, a fill count beyond what a state
// holds): nothing is changed.
int ShuffleBrackets(TBracketState& state, int tries, int slotOrderMode, bool useBestRating,
                    bool continueRun, int strategyMode, const TLetMessagesRun& letMessagesRun = {});

// Counts the meetings of the state's brackets and sets its Rating, Game1Conflicts,
// Game2Conflicts, MostPairMeetings, MostRepeats and MostRepeatsEntries.
void RateShuffle(TBracketState& state);

// Spreads the byes of brackets with two or more empty slots so that no first-game pair
// is left empty while another is full, moves lone entrants to the first slot of their
// pair (where first-game groups are made of pairs) and counts BracketsByOpenSlots.
// Whether an entrant was moved between pairs.
bool CompactByes(TBracketState& state);

}  // namespace nrx
