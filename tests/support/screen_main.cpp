// The main of every screen test program: an offscreen QApplication around the cases.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/scripted_messages.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  nrx::test::ResetProgramState();
  return RUN_ALL_TESTS();
}
