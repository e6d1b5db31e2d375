#include "shell/ui/program_application.h"

#include "league/lifecycle/command_guard.h"

namespace nrx {

TProgramApplication::TProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    try {
      ReportCurrentFault("The last action on the screen");
    } catch (...) {
    }
    return true;
  }
}

}  // namespace nrx
