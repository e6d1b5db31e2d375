#include "foundation/ui/qt_message_port.h"

#include "foundation/ui/orv_dialog.h"

namespace nrx {

int QtMessagePort::Run(const TDialogRequest& request) {
  return ShowOrvDialog(request);
}

}  // namespace nrx
