#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

class NoPrintScreen final : public PrintScreenPort {
 public:
  void ShowPrintScreen(QWidget*, const std::string&) override {}
};

NoPrintScreen gNoPrintScreen;
PrintScreenPort* gPort = &gNoPrintScreen;

}  // namespace

void SetPrintScreenPort(PrintScreenPort* port) {
  gPort = port ? port : &gNoPrintScreen;
}

PrintScreenPort& PrintScreenService() {
  return *gPort;
}

}  // namespace nrx
