// How the brackets reach the shuffle screen: the screen's side installs the real one,
// tests a scripted one. Calling it with nothing installed throws, naming the entry.
#pragma once

namespace nrx {

class TShuffleScreenPort {
 public:
  virtual ~TShuffleScreenPort() = default;
  // Shows the shuffle screen on the process state (set and week made current); true
  // when it closed with OK, false with Cancel.
  virtual bool ShowBracketShuffle() = 0;
};

// Installs `port` (not owned; it must outlive its use). nullptr removes it.
void InstallShuffleScreenPort(TShuffleScreenPort* port);
TShuffleScreenPort& ShuffleScreenPort();

// Makes set `set` of week `week` current, shows the shuffle screen and sets the week's
// flags: OK marks the set shuffled with its entries unchanged and saves the week file
// with the bracket file's flags in one change (when that fails, reported, the flags go
// back, the state is read back from the file and the result is false); Cancel never marks
// it shuffled over a week file the screen did not save (the flag is cleared when the
// screen re-opened registration, else kept) and reads the state back from the file.
bool ShuffleSetForWeek(int week, int set);

}  // namespace nrx
