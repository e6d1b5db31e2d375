// Help opens in the desktop's viewer: the topic's unpacked page, or the help file.
#pragma once

#include "foundation/help_calls.h"

namespace nrx {

class QtHelpPort final : public HelpPort {
 public:
  void Show(const THelpRequest& request) override;
};

}  // namespace nrx
