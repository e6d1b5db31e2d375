// The start window: the first window of the program, with the debug list that trace
// lines go to in debug mode. Its start-up timer asks the start-up password and runs
// the main window until it closes with kMenuResultExit.
#pragma once

#include <functional>

#include <QDialog>

#include "foundation/debug_trace.h"

class QLabel;
class QListWidget;
class QTimer;

namespace nrx {

class TfrmSplash : public QDialog, public DebugTracePort {
  Q_OBJECT

 public:
  explicit TfrmSplash(QWidget* parent = nullptr);
  ~TfrmSplash() override;

  void Add(std::string_view line) override;  // a line of the debug list

  // The steps of the start-up timer: the start-up password, then the main window
  // shown again and again until it closes with kMenuResultExit; then this window
  // closes. Returns whether the main window was shown.
  bool tmrStartupTimer();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* imgSplash;
  QListWidget* lstDebug;
  QTimer* tmrStartup;
  bool activated_ = false;
};

// The whole run of the program once the QApplication exists: the regional values,
// the ports, one copy per user, the program start and command line, the start window
// and the main window, and the program end. `afterStart` runs once the program start
// has read the settings (the services that need the program folder start there).
// Returns the process's exit code.
int RunProgram(int argc, char** argv, const std::function<void()>& afterStart = {});

}  // namespace nrx
