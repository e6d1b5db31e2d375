#include "foundation/file_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "foundation/dates.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class FileCheckTest : public test::PortsTest {
 protected:
  test::TempFolder folder;
};

TEST(WildcardTest, MatchesWithoutCaseAndTakesBareNamesForDotStar) {
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"MON.*", "mon.nxr", true},
      {"MON.*", "MON", true},
      {"MON.*", "MONDAY.nxr", false},
      {"MON__ss05*.*", "MON__ss05a.sss", true},
      {"MON__ss05*.*", "MON__ss06.sss", false},
      {"*.bif", "abc.BIF", true},
      {"a?c.txt", "abc.txt", true},
      {"a?c.txt", "ac.txt", false},
      {"*", "anything", true},
      {"MON.*", "MON.X.nxr", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.match, WildcardMatch(c.pattern, c.name)) << c.pattern << " " << c.name;
}

TEST_F(FileCheckTest, PathIsDirectory) {
  const fs::path file = folder.Write("f.txt");
  const struct {
    fs::path path;
    bool folder;
  } cases[] = {
      {"C:\\", true},
      {"C:", true},
      {"c:/", true},
      {file, false},
      {folder.Path(), true},
      {folder.Path().string() + "/", true},
      {folder.Path() / "missing", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.folder, PathIsDirectory(c.path)) << c.path;
}

TEST_F(FileCheckTest, AMissingExchangeFolderIsExplained) {
  EXPECT_TRUE(CheckExportDir(folder.Path()));
  ExpectNoMessages();
  const fs::path missing = folder.Path() / "scoring";
  EXPECT_FALSE(CheckExportDir(missing));
  ExpectMessages({"The Import/Export directory " + missing.string() +
                  " does not exist or the drive is not valid.\r\nEither your network has "
                  "failed, someone erased the directory, or the wrong directory was selected "
                  "in:   Automatic Scoring Setup"});
}

TEST_F(FileCheckTest, ReadOnlyFilesAreWarnedAbout) {
  const fs::path writable = folder.Write("w.nxr");
  const fs::path locked = folder.Write("r.nxr");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(ReadOnlyWarning(writable));
  EXPECT_FALSE(ReadOnlyWarning(folder.Path() / "missing.nxr"));
  ExpectNoMessages();
  EXPECT_TRUE(ReadOnlyWarning(locked));
  ExpectMessages({"Data cannot be saved and will be lost.\r\n" + locked.string() +
                  "\r\nis on a CD or is a Read-Only file. You must correct this in order for "
                  "this program to run properly."});
}

TEST_F(FileCheckTest, FileDateTimeIsTheLocalTimeOfTheLastChange) {
  const char* tz = std::getenv("TZ");
  const std::string saved = tz ? tz : "";
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  const fs::path f = folder.Write("f.txt");
  // 15 March 2024 18:00:00 UTC.
  const struct utimbuf when { 1710525600, 1710525600 };
  ASSERT_EQ(0, ::utime(f.c_str(), &when));
  EXPECT_DOUBLE_EQ(45366.75, GetFileDateTime(f));
  EXPECT_EQ(0.0, GetFileDateTime(folder.Path() / "missing"));
  if (tz)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

TEST_F(FileCheckTest, FilesSizeAddsTheMatchingFiles) {
  folder.Write("a.dat", std::string(1, 'x'));
  folder.Write("b.DAT", std::string(10, 'x'));
  folder.Write("c.dat", std::string(100, 'x'));
  folder.Write("d.txt", std::string(1000, 'x'));
  folder.Write("e.dat/inside", std::string(10000, 'x'));
  EXPECT_EQ(111, GetFilesSize(folder.Path() / "*.dat"));
  EXPECT_EQ(0, GetFilesSize(folder.Path() / "none" / "*.*"));
}

}  // namespace
}  // namespace nrx
