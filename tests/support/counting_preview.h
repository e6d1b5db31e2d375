// A report preview that only counts the reports shown. Header-only.
#pragma once

#include "print/engine/print_ports.h"

namespace nrx::test {

class CountingPreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override {
    ++shown;
    return 0;
  }
  int shown = 0;
};

}  // namespace nrx::test
