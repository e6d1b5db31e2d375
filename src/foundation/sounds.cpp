#include "foundation/sounds.h"

#include <iterator>
#include <system_error>

#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"

namespace nrx {
namespace {

class SilentPort final : public SoundPort {
 public:
  void Play(const std::filesystem::path&, bool) override {}
};

SoundPort* g_port = nullptr;

constexpr const char* kSoundFiles[] = {
    "Strike.Wav", "VioldOrc.Wav", "Diaphone.Wav", "Chime.Wav",    "Cat1.Wav",     "Cat2.Wav",
    "Cat3.Wav",   "Cat6.Wav",     "Flush2.Wav",   "WoodBlok.Wav", "triangle.Wav", "Cymbal1.Wav",
    "Xylo_c.Wav", "bowling1.Wav", "slowstrk.Wav", "bong.Wav",     "strike3.Wav",
};
constexpr int kSoundCount = static_cast<int>(std::size(kSoundFiles));

bool PlayEither(int number, int fallback, int playFlags) {
  if (Program().SoundsOff) return false;
  return PlaySoundFile(number, playFlags) || PlaySoundFile(fallback, playFlags);
}

}  // namespace

void SetSoundPort(SoundPort* port) {
  g_port = port;
}

SoundPort& Sounds() {
  static SilentPort silent;
  return g_port ? *g_port : silent;
}

std::string GetSoundFileName(int number) {
  if (number < 1 || number > kSoundCount) return "x";
  return kSoundFiles[number - 1];
}

bool PlaySoundFile(int number, int playFlags) {
  if (number < 1 || number > kSoundCount) return false;
  const std::filesystem::path& folder = Program().ProgramFolder;
  const std::string name = GetSoundFileName(number);
  for (const std::filesystem::path& candidate :
       {folder / name, folder / "media" / name, folder / "sounds" / name}) {
    std::filesystem::path found = FindPathNoCase(candidate);
    std::error_code ec;
    if (!found.empty() && std::filesystem::is_regular_file(found, ec))
      return PlaySoundPath(found, playFlags);
  }
  return false;
}

bool PlayWave(int number, int fallback) {
  return PlayEither(number, fallback, kSoundAsync);
}

bool PlayWaveSync(int number, int fallback) {
  return PlayEither(number, fallback, kSoundSync);
}

bool PlaySoundPath(const std::filesystem::path& path, int playFlags) {
  if (Program().SoundsOff) return false;
  Sounds().Play(path, playFlags == kSoundSync);
  return true;
}

}  // namespace nrx
