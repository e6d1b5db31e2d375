// A print-screen service that prints nothing and records each request's title.
#pragma once

#include <string>
#include <vector>

#include "screens/ui/print_screen_port.h"

namespace nrx::test {

class RecordedPrintScreen final : public PrintScreenPort {
 public:
  RecordedPrintScreen() { SetPrintScreenPort(this); }
  ~RecordedPrintScreen() override { SetPrintScreenPort(nullptr); }
  void ShowPrintScreen(QWidget*, const std::string& title) override { titles.push_back(title); }
  std::vector<std::string> titles;
};

}  // namespace nrx::test
