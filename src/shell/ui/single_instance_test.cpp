#include "shell/ui/single_instance.h"

#include <gtest/gtest.h>

#include <QString>

#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class SingleInstanceTest : public test::PortsTest {};

TEST_F(SingleInstanceTest, ASecondCopyIsRefusedUntilTheFirstEnds) {
  test::TempFolder folder;
  const QString dir = QString::fromStdString(folder.Path().string());
  {
    TSingleInstance first(dir);
    ASSERT_TRUE(first.Claim());
    ExpectNoMessages();
    TSingleInstance second(dir);
    EXPECT_FALSE(second.Claim());
    EXPECT_FALSE(second.Held());
    ExpectMessages({"You may only run 1 copy of this program at a time"});
  }
  TSingleInstance third(dir);
  EXPECT_TRUE(third.Claim());
}

}  // namespace
}  // namespace nrx
