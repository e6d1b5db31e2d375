#include "shell/ui/qt_ports.h"

#include "foundation/file_opener.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/sounds.h"
#include "foundation/ui/password_screen.h"
#include "foundation/ui/qt_file_opener.h"
#include "foundation/ui/qt_help_port.h"
#include "foundation/ui/qt_message_port.h"
#include "foundation/ui/qt_sound_port.h"
#include "foundation/ui/waiting_screen.h"
#include "foundation/wait_window.h"
#include "screens/ui/folder_screens.h"

namespace nrx {

struct QtPorts::Ports {
  QtMessagePort messages;
  QtPasswordPort passwords;
  QtWaitWindow wait;
  QtStatusWindow status;
  QtSoundPort sounds;
  QtHelpPort help;
  QtFileOpener opener;
  QtFolderPicker folders;
};

QtPorts::QtPorts() : ports_(std::make_unique<Ports>()) {
  SetMessagePort(&ports_->messages);
  SetPasswordPort(&ports_->passwords);
  SetWaitWindowPort(&ports_->wait);
  SetStatusWindowPort(&ports_->status);
  SetSoundPort(&ports_->sounds);
  SetHelpPort(&ports_->help);
  SetFileOpenerPort(&ports_->opener);
  SetFolderPickerPort(&ports_->folders);
}

QtPorts::~QtPorts() {
  SetMessagePort(nullptr);
  SetPasswordPort(nullptr);
  SetWaitWindowPort(nullptr);
  SetStatusWindowPort(nullptr);
  SetSoundPort(nullptr);
  SetHelpPort(nullptr);
  SetFileOpenerPort(nullptr);
  SetFolderPickerPort(nullptr);
}

}  // namespace nrx
