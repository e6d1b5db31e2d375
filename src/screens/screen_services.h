// Small services that screens everywhere use: the sounds of the start window and the
// status clocks' format.
#pragma once

#include <string>

namespace nrx {

// The click and effect sounds of the start window that the buttons of every screen
// use; on at start. Sounds still play only while Program().SoundsOff is clear.
void EnableSplashSounds(bool on);
bool SplashSoundsEnabled();

// The display format of the clock panes in the windows' status bars (the program
// setting "Date/Time Format"), and the clock text it gives now.
const std::string& StatusClockFormat();
std::string StatusClockText();

}  // namespace nrx
