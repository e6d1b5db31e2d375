// The program's sounds through Qt Multimedia; silent where there is no audio output.
#pragma once

#include <filesystem>

#include "foundation/sounds.h"

namespace nrx {

class QtSoundPort final : public SoundPort {
 public:
  void Play(const std::filesystem::path& file, bool wait) override;
};

}  // namespace nrx
