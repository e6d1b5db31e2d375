// The program entry: the Qt application, the program globals, the main window.
#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include <filesystem>

#include "foundation/locale_values.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_locale.h"
#include "foundation/ui/qt_text.h"
#include "shell/program_init.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  nrx::Locale() = nrx::LocaleValuesFromQt(QLocale::system());

  std::filesystem::path exe = QCoreApplication::applicationFilePath().toStdString();
  nrx::ProgramInit(nrx::DefaultProgramFolder(exe));

  QMainWindow window;
  window.setWindowTitle(nrx::ToQString(nrx::Program().ApplicationTitle));
  window.resize(800, 600);
  window.show();
  return app.exec();
}
