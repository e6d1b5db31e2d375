#include "shell/ui/single_instance.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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

// Sets an environment variable for one scope (unset when `value` is null).
class TEnvVar {
 public:
  TEnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~TEnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  TEnvVar(const TEnvVar&) = delete;
  TEnvVar& operator=(const TEnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Without a runtime folder the lock lives in the shared temporary folder: it must be
// this user's own, whatever the user's name says, and never one another user made.
TEST_F(SingleInstanceTest, WithoutARuntimeFolderEachUserHasALockFolderOfItsOwn) {
  test::TempFolder temp;
  const TEnvVar runtime("XDG_RUNTIME_DIR", nullptr);
  const TEnvVar tmpdir("TMPDIR", temp.Path().c_str());
  const std::filesystem::path expected = temp.Path() / ("nrx2004-" + std::to_string(::geteuid()));
  for (const char* user : {"alice", "bob", static_cast<const char*>(nullptr)}) {
    const TEnvVar name("USER", user);
    EXPECT_EQ(expected.string(), SingleInstanceFolder().toStdString()) << (user ? user : "-");
  }
  struct stat st {};
  ASSERT_EQ(0, ::stat(expected.c_str(), &st));
  EXPECT_EQ(0700u, st.st_mode & 0777);

  TSingleInstance first;
  ASSERT_TRUE(first.Claim());
  TSingleInstance second;
  EXPECT_FALSE(second.Claim());
  ExpectMessages({"You may only run 1 copy of this program at a time"});
}

TEST_F(SingleInstanceTest, ALockFolderOfAnotherUserIsNeverShared) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to hand a folder to another user";
  test::TempFolder temp, home;
  const TEnvVar runtime("XDG_RUNTIME_DIR", nullptr);
  const TEnvVar tmpdir("TMPDIR", temp.Path().c_str());
  const TEnvVar homeDir("HOME", home.Path().c_str());
  const std::filesystem::path taken = temp.Path() / ("nrx2004-" + std::to_string(::geteuid()));
  std::filesystem::create_directory(taken);
  ASSERT_EQ(0, ::chown(taken.c_str(), 65534, 65534));
  const std::string folder = SingleInstanceFolder().toStdString();
  EXPECT_NE(taken.string(), folder);
  EXPECT_EQ(0u, folder.rfind(home.Path().string(), 0)) << folder;
  TSingleInstance only;
  EXPECT_TRUE(only.Claim());
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
