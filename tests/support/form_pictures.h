// The pictures the program installs in its system files folder (the forms' logos and
// title pictures), copied into the test program's system folder, and the program's
// picture reader in the print engine, so that printed forms show them as the installed
// program does. Header-only; call it after the print engine is reset.
#pragma once

#include <filesystem>

#include "foundation/program_globals.h"
#include "print/engine/print_engine.h"
#include "print/ui/qt_picture_loader.h"

namespace nrx::test {

inline void InstallFormPictures() {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(NRX_TEST_DATA_DIR) / "../../src/app/system_files";
  fs::create_directories(Program().SystemFolder);
  for (const fs::directory_entry& f : fs::directory_iterator(shipped))
    fs::copy_file(f.path(), Program().SystemFolder / f.path().filename(),
                  fs::copy_options::overwrite_existing);
  static TQtPictureLoader loader;
  PrintEngine().SetPictureLoader(&loader);
}

}  // namespace nrx::test
