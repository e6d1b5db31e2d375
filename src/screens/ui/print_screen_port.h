// The print-screen service for the screens of the screen kit, which sits below the
// print library's screens: the print library installs itself here at start; until
// then a print-screen key does nothing.
#pragma once

#include <string>

class QWidget;

namespace nrx {

class PrintScreenPort {
 public:
  virtual ~PrintScreenPort() = default;
  virtual void ShowPrintScreen(QWidget* form, const std::string& title) = 0;
};

void SetPrintScreenPort(PrintScreenPort* port);
PrintScreenPort& PrintScreenService();

}  // namespace nrx
