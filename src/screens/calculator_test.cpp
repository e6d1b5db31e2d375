#include "screens/calculator.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

fs::path MakeProgram(const test::TempFolder& folder, const std::string& relative, bool executable) {
  fs::path p = folder.Write(relative, "#!/bin/sh\n");
  fs::permissions(
      p, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
  return p;
}

TEST(FindCalculatorTest, TheFirstKnownCalculatorOnThePath) {
  test::TempFolder folder;
  const std::string a = (folder.Path() / "a").string(), b = (folder.Path() / "b").string();
  fs::path kcalc = MakeProgram(folder, "a/kcalc", true);
  fs::path gnome = MakeProgram(folder, "b/gnome-calculator", true);
  MakeProgram(folder, "a/xcalc", false);                      // not executable
  fs::create_directories(folder.Path() / "a" / "mate-calc");  // a folder, not a program
  struct Case {
    const char* name;
    std::string path;
    fs::path want;
  } cases[] = {
      {"preferred calculator in a later folder", a + ":" + b, gnome},
      {"only one there", a, kcalc},
      {"empty entries passed over", "::" + a + ":", kcalc},
      {"none", (folder.Path() / "c").string(), {}},
      {"empty PATH", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.want, FindCalculator(c.path)) << c.name;
}

}  // namespace
}  // namespace nrx
