// Short wave-file sounds by number, played through the installed SoundPort and never
// while Program().SoundsOff is set.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

// Play flags.
inline constexpr int kSoundSync = 0;   // returns when the sound has ended
inline constexpr int kSoundAsync = 1;  // returns at once

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // Plays an existing wave file; waits for its end when `wait`.
  virtual void Play(const std::filesystem::path& file, bool wait) = 0;
};

// Installs the port sounds go through (not owned); nullptr restores the silent fallback.
void SetSoundPort(SoundPort* port);
SoundPort& Sounds();

// The wave file of sound 1-17; "x" (no sound) for any other number.
std::string GetSoundFileName(int number);

// Looks for the sound's file in the program folder, then in its "media" and "sounds"
// sub-folders (names matched without regard to case) and plays the first found; true
// when one was found and handed over.
bool PlaySoundFile(int number, int playFlags);

// Plays the sound, or the fallback number when its file is missing; false when sounds
// are off or neither was found.
bool PlayWave(int number, int fallback);
bool PlayWaveSync(int number, int fallback);

// Plays the file unless sounds are off; true when it was handed over.
bool PlaySoundPath(const std::filesystem::path& path, int playFlags);

}  // namespace nrx
