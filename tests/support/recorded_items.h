// The recorded items of the report in the print engine, one per line, as the goldens
// keep them. Header-only.
#pragma once

#include <string>

#include "print/engine/print_engine.h"

namespace nrx::test {

inline std::string RecordedItems() {
  std::string text;
  for (const std::string& item : PrintEngine().Recording.Items) text += item + "\n";
  return text;
}

}  // namespace nrx::test
