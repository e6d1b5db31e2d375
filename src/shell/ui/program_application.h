// The program's application object. Its one addition is the last net under the
// screens: an exception that escapes an event a screen handles (a button's command
// meeting a damaged file) is reported and the open league dropped without saving,
// instead of ending the program with the league half-changed in memory.
#pragma once

#include <QApplication>

namespace nrx {

class TProgramApplication : public QApplication {
 public:
  TProgramApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace nrx
