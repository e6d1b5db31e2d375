// Scripted sound and help ports: they play and open nothing and record each request.
#pragma once

#include <filesystem>
#include <vector>

#include "foundation/help_calls.h"
#include "foundation/sounds.h"

namespace nrx::test {

class ScriptedSounds final : public SoundPort {
 public:
  struct TPlayed {
    std::filesystem::path File;
    bool Wait;
  };
  void Play(const std::filesystem::path& file, bool wait) override {
    played.push_back({file, wait});
  }
  std::vector<TPlayed> played;
};

class ScriptedHelp final : public HelpPort {
 public:
  void Show(const THelpRequest& request) override { shown.push_back(request); }
  std::vector<THelpRequest> shown;
};

}  // namespace nrx::test
