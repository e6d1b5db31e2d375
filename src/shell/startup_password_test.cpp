#include "shell/startup_password.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "foundation/program_globals.h"
#include "support/scripted_passwords.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class StartupPasswordTest : public test::PasswordPortsTest {
 protected:
  void SetUp() override {
    PasswordPortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
  }
  test::TempFolder folder;
};

TEST_F(StartupPasswordTest, NoPasswordAsksNothing) {
  EXPECT_TRUE(StartupPasswordAccepted());
  ASSERT_EQ(0, WriteStartupPassword({"   ", "blanks"}));
  EXPECT_TRUE(StartupPasswordAccepted());
  EXPECT_TRUE(passwords.Asked().empty());
}

TEST_F(StartupPasswordTest, TheFileIsTheOwnersOnlyAndReadsBack) {
  ASSERT_EQ(0, WriteStartupPassword({"bowl300", "perfect game"}));
  struct stat st {};
  ASSERT_EQ(0, ::stat(StartupPasswordPath().c_str(), &st));
  EXPECT_EQ(static_cast<mode_t>(S_IRUSR | S_IWUSR), st.st_mode & 0777);
  TStartupPassword read;
  ASSERT_EQ(0, ReadStartupPassword(read));
  EXPECT_EQ("bowl300", read.Password);
  EXPECT_EQ("perfect game", read.Hint);

  // An empty password removes the file.
  ASSERT_EQ(0, WriteStartupPassword({"", ""}));
  EXPECT_FALSE(fs::exists(StartupPasswordPath()));
}

TEST_F(StartupPasswordTest, ALineBreakCannotAddALine) {
  ASSERT_EQ(0, WriteStartupPassword({"pw", "hint\nPassword=evil"}));
  TStartupPassword read;
  ASSERT_EQ(0, ReadStartupPassword(read));
  EXPECT_EQ("pw", read.Password);
  EXPECT_EQ("hint Password=evil", read.Hint);
}

TEST_F(StartupPasswordTest, ThePasswordOrTheMasterPasswordLetsTheProgramStart) {
  Program().MasterPassword = "master";
  ASSERT_EQ(0, WriteStartupPassword({"bowl300", "perfect game"}));
  struct Case {
    const char* name;
    const char* entered;
    bool accepted;
  } cases[] = {{"the password in another case", "BOWL300", true},
               {"the master password", "master", true}};
  for (const Case& c : cases) {
    passwords.Enter(c.entered);
    EXPECT_EQ(c.accepted, StartupPasswordAccepted()) << c.name;
  }
  passwords.Cancel();
  EXPECT_FALSE(StartupPasswordAccepted());
  ExpectNoMessages();
}

TEST_F(StartupPasswordTest, AFileThatCannotBeReadRefusesTheStart) {
  // A folder where the file should be: it is there but cannot be read as a file.
  fs::create_directories(StartupPasswordPath());
  EXPECT_FALSE(StartupPasswordAccepted());
  ExpectMessages({"The start-up password file " + StartupPasswordPath().string() +
                  " cannot be read, so the program cannot start."});
}

}  // namespace
}  // namespace nrx
