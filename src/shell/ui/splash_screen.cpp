#include "shell/ui/splash_screen.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "foundation/locale_values.h"
#include "foundation/path_nocase.h"
#include "foundation/program_folders.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/ui/qt_locale.h"
#include "foundation/ui/qt_screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "internet/program_update.h"
#include "internet/ui/transfer_form.h"
#include "print/ui/report_screens.h"
#include "screens/menu_commands.h"
#include "screens/screen_services.h"
#include "screens/ui/form_helpers.h"
#include "settings/program_settings.h"
#include "shell/command_line.h"
#include "shell/program_init.h"
#include "shell/startup_password.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/qt_ports.h"
#include "shell/ui/shell_commands.h"
#include "shell/ui/single_instance.h"

namespace nrx {

namespace {
constexpr int kStartSound = 14;  // "bowling1.Wav"
constexpr int kStartSoundFallback = 1;
}  // namespace

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSplash"));
  setWindowTitle(ToQString(Program().ApplicationTitle));

  imgSplash = new QLabel(this);
  imgSplash->setObjectName(QStringLiteral("imgSplash"));
  imgSplash->setAlignment(Qt::AlignCenter);
  QPixmap picture;
  std::filesystem::path file = FindPathNoCase(Program().GraphicsFolder / GetSplashBitmapName());
  if (!file.empty()) picture.load(QString::fromStdString(file.string()));
  if (!picture.isNull()) {
    imgSplash->setPixmap(picture);
  } else {
    QFont big = imgSplash->font();
    big.setPointSizeF(big.pointSizeF() * 3);
    big.setBold(true);
    imgSplash->setFont(big);
    imgSplash->setText(ToQString(Program().ApplicationTitle));
    imgSplash->setMinimumSize(360, 160);
  }

  lstDebug = new QListWidget(this);
  lstDebug->setObjectName(QStringLiteral("lstDebug"));
  lstDebug->setVisible(Program().DebugMode);

  tmrStartup = new QTimer(this);
  tmrStartup->setSingleShot(true);
  tmrStartup->setInterval(100);
  connect(tmrStartup, &QTimer::timeout, this, [this] { tmrStartupTimer(); });

  auto* all = new QVBoxLayout(this);
  all->addWidget(imgSplash);
  all->addWidget(lstDebug);

  SetDebugTracePort(this);
}

TfrmSplash::~TfrmSplash() {
  SetDebugTracePort(nullptr);
}

void TfrmSplash::Add(std::string_view line) {
  lstDebug->setVisible(true);
  lstDebug->addItem(ToQString(line));
  lstDebug->scrollToBottom();
}

void TfrmSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  if (SplashSoundsEnabled()) PlayWave(kStartSound, kStartSoundFallback);
  ApplyHints(this);
  tmrStartup->start();
}

bool TfrmSplash::tmrStartupTimer() {
  tmrStartup->stop();
  // An update an earlier check downloaded is offered before anything else; installing
  // it ends the program.
  if (OfferWaitingUpdate(GetProductShortName() + ".txt") == TUpdateEnd::ExitProgram) {
    done(0);
    return false;
  }
  bool shown = false;
  if (StartupPasswordAccepted()) {
    // In debug mode the start window stays on view with its list.
    if (!Program().DebugMode) hide();
    for (;;) {
      TfrmMenu menu;
      shown = true;
      if (menu.exec() == kMenuResultExit) break;
    }
  }
  done(shown ? kMenuResultExit : 0);
  return shown;
}

int RunProgram(int argc, char** argv, const std::function<void()>& afterStart) {
  // The program ends when the start window closes, never because no window shows
  // between two showings of the main window.
  QApplication::setQuitOnLastWindowClosed(false);
  QCoreApplication::setApplicationName(QStringLiteral("nrx2004"));
  Locale() = LocaleValuesFromQt(QLocale::system());
  Program().ScreenScale = PrimaryScreenScale();
  QtPorts ports;
  // The report preview and the printing window live for the whole run.
  TReportScreens reportScreens;
  // So does the transfer window, hidden between jobs.
  TFrmInternet2002A transferWindow;
  SetTransferWindowPort(&transferWindow);

  TSingleInstance instance;
  if (!instance.Claim()) return 1;

  std::filesystem::path exe = QCoreApplication::applicationFilePath().toStdString();
  ProgramStart(exe);
  ApplyCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  EnableSplashSounds(!Program().SoundsOff);
  PutShellCommandsOnMenu();
  if (afterStart) afterStart();

  int result = 0;
  {
    TfrmSplash splash;
    QObject::connect(&splash, &QDialog::finished, qApp, [] { QCoreApplication::exit(0); });
    splash.show();
    result = QApplication::exec();
  }
  SetTransferWindowPort(nullptr);
  WriteProgramSettings();
  ProgramEnd();
  return result;
}

}  // namespace nrx
