// The program entry: the Qt application, the program globals, the main window.
#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_locale.h"
#include "foundation/ui/qt_ports.h"
#include "foundation/ui/qt_screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "shell/command_line.h"
#include "shell/program_init.h"
#include "shell/program_settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  nrx::Locale() = nrx::LocaleValuesFromQt(QLocale::system());
  nrx::Program().ScreenScale = nrx::PrimaryScreenScale();
  nrx::QtPorts ports;

  std::filesystem::path exe = QCoreApplication::applicationFilePath().toStdString();
  nrx::ProgramStart(exe);
  nrx::ApplyCommandLine(std::vector<std::string>(argv + 1, argv + argc));

  QMainWindow window;
  window.setWindowTitle(nrx::ToQString(nrx::Program().ApplicationTitle));
  window.resize(800, 600);
  window.show();
  int result = app.exec();

  nrx::WriteProgramSettings();
  nrx::ProgramEnd();
  return result;
}
