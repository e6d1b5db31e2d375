#include "foundation/text_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundation/dates.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class TextFilesTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    // Every look at the clock is one second later, so waits end at once.
    SetClock([this] { return (seconds_++) / 86400.0; });
  }
  void TearDown() override {
    CloseExportTextFile();
    SetClock({});
    PortsTest::TearDown();
  }
  static std::string Content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Ten lines "<tag> 1" to "<tag> 10", the fifth empty.
  static std::string TenLines(const std::string& tag, const char* end) {
    std::string text;
    for (int i = 1; i <= 10; ++i) text += (i == 5 ? "" : tag + " " + std::to_string(i)) + end;
    return text;
  }
  static std::string Expected(const std::string& tag) { return TenLines(tag, "\r\n"); }

  test::TempFolder folder;

 private:
  double seconds_ = 0;
};

TEST_F(TextFilesTest, MergeCopiesEveryLineOfEveryMatchingFile) {
  folder.Write("in/a.bif", TenLines("a", "\r\n"));
  folder.Write("in/b.BIF", TenLines("b", "\n"));
  folder.Write("in/c.bif", TenLines("c", "\r\n").substr(0, TenLines("c", "\r\n").size() - 2));
  folder.Write("in/d.txt", "not merged\r\n");
  const fs::path out = folder.Path() / "merged.txt";
  EXPECT_EQ(3, MergeTextFiles(folder.Path() / "in" / "*.bif", out, false));
  EXPECT_EQ(Expected("a") + Expected("b") + Expected("c"), Content(out));
  EXPECT_TRUE(fs::exists(folder.Path() / "in" / "a.bif"));

  EXPECT_EQ(3, MergeTextFiles(folder.Path() / "in" / "*.bif", out, true));
  EXPECT_FALSE(fs::exists(folder.Path() / "in" / "a.bif"));
  EXPECT_FALSE(fs::exists(folder.Path() / "in" / "c.bif"));
  EXPECT_TRUE(fs::exists(folder.Path() / "in" / "d.txt"));

  // Nothing matched: no file is made.
  EXPECT_EQ(0, MergeTextFiles(folder.Path() / "in" / "*.bif", folder.Path() / "none.txt", false));
  EXPECT_FALSE(fs::exists(folder.Path() / "none.txt"));
}

TEST_F(TextFilesTest, AFileAnotherProgramIsWritingIsWaitedForThenTheUserDecides) {
  folder.Write("in/a.bif", TenLines("a", "\r\n"));
  const fs::path busy = folder.Write("in/b.bif", TenLines("b", "\r\n"));
  // Another program holds it as the record files hold what they write.
  const int fd = ::open(busy.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(0, ::fcntl(fd, F_OFD_SETLK, &lock));

  messages.Answer(kResultRetry);
  messages.Answer(kResultCancel);
  const fs::path out = folder.Path() / "merged.txt";
  EXPECT_EQ(2, MergeTextFiles(folder.Path() / "in" / "*.bif", out, true));
  ::close(fd);
  const std::string text = "Unable to gain access to the file: " + busy.string();
  const auto shown = messages.Shown();
  ExpectMessages({text, text});
  ASSERT_EQ(2u, shown.size());
  EXPECT_EQ(kBtnRetry | kBtnCancel, shown[0].Flags);
  // The busy file was neither merged nor deleted.
  EXPECT_EQ(Expected("a"), Content(out));
  EXPECT_TRUE(fs::exists(busy));
}

TEST_F(TextFilesTest, AnExistingExportFileIsReplacedOnlyWhenTheUserAgrees) {
  const fs::path f = folder.Write("export.txt", "old");
  const std::string question =
      "The file \"" + f.string() + "\" exists\r\nDo you wish to over-write it?";

  messages.Answer(kResultNo);
  EXPECT_EQ(0, CreateExportTextFile(f, true));
  ExpectMessages({question});
  EXPECT_EQ("old", Content(f));

  messages.Answer(kResultYes);
  EXPECT_EQ(1, CreateExportTextFile(f, true));
  ExpectMessages({question});
  WriteExportLine("line one");
  CloseExportTextFile();
  EXPECT_EQ("line one\r\n", Content(f));

  EXPECT_EQ(1, ConfirmOverwriteFile(f, false));
  EXPECT_EQ(1, ConfirmOverwriteFile(folder.Path() / "new.txt", true));
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
