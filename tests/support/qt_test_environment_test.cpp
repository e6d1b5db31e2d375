// What ctest gives every screen test program: the locale, the offscreen platform and a
// home folder of its own, so that no test reads or writes the user's settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

TEST(ScreenTestEnvironment, CtestGivesEveryVariable) {
  EXPECT_EQ("C.UTF-8", Variable("LANG"));
  EXPECT_EQ(0u, Variable("QT_QPA_PLATFORM").find("offscreen"));
  const std::string home = Variable("HOME");
  const std::string own = "/test-home/support_qt_test_environment_test";
  ASSERT_GE(home.size(), own.size()) << home;
  EXPECT_EQ(own, home.substr(home.size() - own.size()));
}

}  // namespace
