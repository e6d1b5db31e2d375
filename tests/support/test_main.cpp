// The main of every logic test program.
#include <gtest/gtest.h>

#include "support/scripted_messages.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  nrx::test::ResetProgramState();
  return RUN_ALL_TESTS();
}
