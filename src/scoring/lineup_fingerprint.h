// What the line-up sent to the lanes is made of, as one number: the league's rules and
// weeks as they are held, its team, bowler and pre-bowl files, its messages for the
// lanes and where the line-up goes. A league closed with the same number it was opened
// or last sent with has nothing new for the lanes.
#pragma once

#include <cstdint>

namespace nrx {

std::uint64_t LineupFingerprint();

// The number noted at the league's open and after each line-up sent.
void NoteLineupFingerprint();
// Whether the line-up may differ from the one the lanes have: true unless the open
// league's number was noted and is the same now.
bool LineupMayHaveChanged();
// Forgets the noted number (no league, or a new one).
void ForgetLineupFingerprint();

}  // namespace nrx
