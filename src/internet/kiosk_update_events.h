// The kiosk update behind the bracket results screen's Kiosks button, installed by the
// program.
#pragma once

#include "brackets/kiosk_update_port.h"
#include "internet/kiosk_update.h"

namespace nrx {

class TKioskUpdateEvents final : public TKioskUpdatePort {
 public:
  void UpdateKiosks(bool ask) override { nrx::UpdateKiosks(ask); }
};

}  // namespace nrx
