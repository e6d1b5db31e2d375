// The main of every screen test program: an offscreen QApplication around the cases.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>

#include "support/scripted_messages.h"

namespace {

// Qt unloads its picture plugins when the application ends; the JPEG library they pull
// in keeps thread-local data, and the leak checker of the sanitizer builds crashes
// scanning that data once the library is gone. Keeping the library loaded for the whole
// run avoids it; where the library is missing nothing changes.
void KeepPictureLibrariesLoaded() {
  dlopen("libjpeg.so.62", RTLD_NOW | RTLD_NODELETE);
}

}  // namespace

int main(int argc, char** argv) {
  KeepPictureLibrariesLoaded();
  // Offscreen always; a test may give the offscreen screen a size of its own.
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  nrx::test::ResetProgramState();
  return RUN_ALL_TESTS();
}
