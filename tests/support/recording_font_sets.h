// The print library's side of the font/graphics sets as tests of the lower layers see
// it: factory fonts of one mark byte, and the last style table installed. Installed for
// the life of the object.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/font_set_file.h"

namespace nrx::test {

class RecordingFontSets final : public FontSetPort {
 public:
  explicit RecordingFontSets(std::uint8_t factoryMark = 0xF0) : mark_(factoryMark) {
    InstallFontSetPort(this);
  }
  ~RecordingFontSets() override { InstallFontSetPort(nullptr); }
  RecordingFontSets(const RecordingFontSets&) = delete;
  RecordingFontSets& operator=(const RecordingFontSets&) = delete;

  TFontStyleTable FactoryStyleTable() const override {
    TFontStyleTable t;
    t.fill(mark_);
    return t;
  }
  void ApplyFontSet(std::span<const std::uint8_t> t) override {
    applied.assign(t.begin(), t.end());
  }

  std::vector<std::uint8_t> applied;

 private:
  std::uint8_t mark_;
};

}  // namespace nrx::test
