#include "controls/grid/grid_edit_mask.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(GridEditMask, PicturesTurnIntoLineEditMasks) {
  const struct {
    const char* mask;
    const char* inputMask;
  } cases[] = {
      {"", ""},
      {"000", "999;_"},
      {"!99/99/00;1;_", "00/00/99;_"},
      {"!999-9999;0; ", "000-0000; "},
      {">LL<ll", ">AA<aa;_"},
      {"<>Aa", "!Nn;_"},
      {"Cc#", "Xx#;_"},
      {"\\A00", "\\A99;_"},
      {"ID-X 00", "I\\D-\\X 99;_"},
      {"00:00;1", "99:99;_"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.inputMask, TranslateEditMask(c.mask)) << c.mask;
}

}  // namespace
}  // namespace nrx
