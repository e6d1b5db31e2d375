// How the bracket results screen reaches the kiosk update, which sits above the
// brackets: the program installs the real one, tests a recording one. Calling it with
// nothing installed throws, naming the entry.
#pragma once

namespace nrx {

class TKioskUpdatePort {
 public:
  virtual ~TKioskUpdatePort() = default;
  // Brings every kiosk's copy of the open league up to date; with `ask`, asks before
  // updating while kiosk export is off.
  virtual void UpdateKiosks(bool ask) = 0;
};

// Installs `port` (not owned; it must outlive its use). nullptr removes it.
void InstallKioskUpdatePort(TKioskUpdatePort* port);
TKioskUpdatePort& KioskUpdatePort();

}  // namespace nrx
