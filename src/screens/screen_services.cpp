#include "screens/screen_services.h"

#include "foundation/dates.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {
bool splashSounds = true;
}  // namespace

void EnableSplashSounds(bool on) {
  splashSounds = on;
}

bool SplashSoundsEnabled() {
  return splashSounds;
}

const std::string& StatusClockFormat() {
  return ProgramSettings().DateTimeFormat;
}

std::string StatusClockText() {
  return FormatDateTime(StatusClockFormat(), Now());
}

}  // namespace nrx
