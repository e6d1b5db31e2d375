// Small services of the program shell that screens everywhere use: the sounds of the
// start window, the status clocks' format and the desktop calculator.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

// The click and effect sounds of the start window that the buttons of every screen
// use; on at start. Sounds still play only while Program().SoundsOff is clear.
void EnableSplashSounds(bool on);
bool SplashSoundsEnabled();

// The display format of the clock panes in the windows' status bars (the program
// setting "Date/Time Format"), and the clock text it gives now.
const std::string& StatusClockFormat();
std::string StatusClockText();

// The first desktop calculator program found in the folders of `searchPath` (a PATH
// value, folders separated by ':'); empty when there is none.
std::filesystem::path FindCalculator(std::string_view searchPath);

// Starts the calculator found on the PATH, as a program of its own that outlives this
// one; reports when there is none. True when it was started.
bool StartCalculator();

}  // namespace nrx
