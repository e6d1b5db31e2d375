// The program's message port: every message goes to the one message dialog.
#pragma once

#include "foundation/message_dialog.h"

namespace nrx {

class QtMessagePort final : public MessagePort {
 public:
  int Run(const TDialogRequest& request) override;
};

}  // namespace nrx
