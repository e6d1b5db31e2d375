// The packing window every backup, restore and kiosk copy shows while it runs, behind
// the installed ZipFormPort (the program's window, or a recorder in tests), and the
// program-wide switch that keeps it up between the kiosk update's three copies.
#pragma once

#include <string>
#include <string_view>

#include "internet/zip_archive.h"

namespace nrx {

class ZipFormPort : public ZipProgressPort {
 public:
  // Creates the window when there is none (hidden).
  virtual void Prepare() = 0;
  virtual void SetVisible(bool visible) = 0;
  // The run's title ("Backing Up Files", "Restoring Files", "Backing Up Files for Kiosk").
  virtual void SetTitle(std::string_view title) = 0;
  // The archive line: the archive's path during an interactive backup.
  virtual void SetArchiveText(std::string_view text) = 0;
  // Releases the window.
  virtual void Release() = 0;
};

// Installs the port (not owned); nullptr restores the fallback, which shows nothing and
// never cancels.
void SetZipFormPort(ZipFormPort* port);
ZipFormPort& ZipForm();

// While set, the window stays up between runs and is not released.
bool& KeepZipFormOpen();

// The window created when needed, visible only while KeepZipFormOpen.
void PrepareZipForm();
void ShowZipForm();
// Releases the window unless KeepZipFormOpen.
void CloseZipForm();

// Keeps the window up for its lifetime; on every way out the switch is lowered and the
// window closed once.
class TKeepZipFormOpen {
 public:
  TKeepZipFormOpen();
  ~TKeepZipFormOpen();
  TKeepZipFormOpen(const TKeepZipFormOpen&) = delete;
  TKeepZipFormOpen& operator=(const TKeepZipFormOpen&) = delete;
};

}  // namespace nrx
