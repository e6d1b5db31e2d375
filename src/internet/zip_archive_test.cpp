#include "internet/zip_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "internet/zip_test_tools.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

using test::ReadWholeFile;
using test::RunCommand;
using test::WriteRawArchive;

class RecordingProgress final : public ZipProgressPort {
 public:
  void FileStatus(std::string_view name, int) override { lastFile = name; }
  void GlobalStatus(int percent) override { lastGlobal = percent; }
  bool Cancelled() override { return cancel; }
  std::string lastFile;
  int lastGlobal = -1;
  bool cancel = false;
};

TEST(ZipArchiveTest, EntryNamesThatCouldLeaveTheTargetAreRefused) {
  struct Case {
    const char* name;
    bool safe;
  };
  for (const Case& c :
       {Case{"league.dat", true}, Case{"system_files/a.ini", true}, Case{"a..b", true},
        Case{"", false}, Case{"/etc/passwd", false}, Case{"../x", false}, Case{"a/../../x", false},
        Case{"a/..", false}, Case{"c:/x", false}, Case{"a\\..\\x", false}})
    EXPECT_EQ(SafeZipEntryName(c.name), c.safe) << c.name;
}

TEST(ZipArchiveTest, ArchiveHoldsEntriesCommentAndPacksWithProgress) {
  test::TempFolder dir;
  const fs::path a = dir.Write("a.dat", std::string(5000, 'a'));
  const fs::path b = dir.Write("sub/b.txt", "bee");
  TZipOptions options;
  options.Level = 9;
  options.Comment = "Backup from test   &&X,1&&";
  RecordingProgress progress;
  options.Progress = &progress;
  std::string error;
  const fs::path archive = dir.Path() / "out.zip";
  ASSERT_EQ(WriteZipArchive(archive, {{"a.dat", a}, {"sub/b.txt", b}}, options, error), 0) << error;
  EXPECT_EQ(progress.lastGlobal, 100);
  EXPECT_EQ(progress.lastFile, "sub/b.txt");

  TZipListing listing;
  ASSERT_TRUE(ListZipArchive(archive, listing, error)) << error;
  EXPECT_EQ(listing.Comment, options.Comment);
  EXPECT_EQ(listing.Names, (std::vector<std::string>{"a.dat", "sub/b.txt"}));

  std::string out;
  ASSERT_EQ(RunCommand("unzip -z " + archive.string(), &out), 0) << out;
  EXPECT_NE(out.find(options.Comment), std::string::npos) << out;
  const fs::path unpacked = dir.Path() / "unpacked";
  ASSERT_EQ(RunCommand("unzip -q " + archive.string() + " -d " + unpacked.string(), &out), 0)
      << out;
  EXPECT_EQ(ReadWholeFile(unpacked / "a.dat"), std::string(5000, 'a'));
}

TEST(ZipArchiveTest, PasswordArchiveOpensOnlyWithThePassword) {
  test::TempFolder dir;
  const fs::path a = dir.Write("a.dat", "secret league");
  TZipOptions options;
  options.Password = "pa55word";
  std::string error;
  const fs::path archive = dir.Path() / "locked.zip";
  ASSERT_EQ(WriteZipArchive(archive, {{"a.dat", a}}, options, error), 0) << error;
  std::string out;
  const std::string seven = "7zz x -y -o" + (dir.Path() / "x").string() + " " + archive.string();
  EXPECT_NE(RunCommand(seven + " -pwrong", &out), 0) << out;
  EXPECT_NE(RunCommand(seven + " -p", &out), 0) << out;
  ASSERT_EQ(RunCommand(seven + " -ppa55word", &out), 0) << out;
  EXPECT_EQ(ReadWholeFile(dir.Path() / "x" / "a.dat"), "secret league");
}

TEST(ZipArchiveTest, FailedOrCancelledJobLeavesTheOlderArchive) {
  test::TempFolder dir;
  const fs::path a = dir.Write("a.dat", "new");
  const fs::path archive = dir.Write("old.zip", "the older archive");
  fs::create_symlink(a, dir.Path() / "link.dat");

  RecordingProgress cancelling;
  cancelling.cancel = true;
  TZipOptions cancelled;
  cancelled.Progress = &cancelling;
  struct Case {
    const char* what;
    std::vector<TZipEntry> entries;
    TZipOptions options;
    int result;
  };
  const std::vector<Case> cases = {
      {"missing source", {{"a.dat", a}, {"gone.dat", dir.Path() / "gone.dat"}}, {}, -1},
      {"link", {{"link.dat", dir.Path() / "link.dat"}}, {}, -1},
      {"unsafe name", {{"../a.dat", a}}, {}, -1},
      {"cancelled", {{"a.dat", a}}, cancelled, -2},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(WriteZipArchive(archive, c.entries, c.options, error), c.result) << c.what;
    EXPECT_EQ(ReadWholeFile(archive), "the older archive") << c.what;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 3)
      << "no temporary file is left behind";
}

TEST(ZipArchiveTest, UnpackKeepsFoldersReplacesFilesAndSkipsWhatWouldLeaveTheFolder) {
  test::TempFolder dir;
  const fs::path target = dir.Path() / "program";
  fs::create_directories(target / "system_files");
  std::ofstream(target / "system_files" / "nrx2k4.def") << "old";
  fs::create_directories(dir.Path() / "outside");
  fs::create_symlink(dir.Path() / "outside", target / "escape");
  const fs::path archive = dir.Path() / "in.zip";
  WriteRawArchive(archive,
                  {{"system_files/nrx2k4.def", "new"},
                   {"nrx2k4.ini", "ini"},
                   {"../evil.txt", "x"},
                   {"/tmp/abs.txt", "x"},
                   {"escape/through-link.txt", "x"}},
                  {"link.txt"});

  TUnzipResult result;
  std::string error;
  ASSERT_EQ(ExtractZipArchive(archive, target, {}, nullptr, result, error), 0) << error;
  EXPECT_EQ(result.Written, 2);
  EXPECT_EQ(result.Skipped, 4);
  EXPECT_EQ(ReadWholeFile(target / "system_files" / "nrx2k4.def"), "new");
  EXPECT_EQ(ReadWholeFile(target / "nrx2k4.ini"), "ini");
  EXPECT_FALSE(fs::exists(dir.Path() / "evil.txt"));
  EXPECT_FALSE(fs::exists(dir.Path() / "outside" / "through-link.txt"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(target / "link.txt")));
}

TEST(ZipArchiveTest, UnpackOfAPasswordArchiveNeedsThePassword) {
  test::TempFolder dir;
  const fs::path a = dir.Write("a.dat", "secret");
  TZipOptions options;
  options.Password = "right";
  std::string error;
  const fs::path archive = dir.Path() / "locked.zip";
  ASSERT_EQ(WriteZipArchive(archive, {{"a.dat", a}}, options, error), 0) << error;
  TUnzipResult result;
  const fs::path target = dir.Path() / "t";
  fs::create_directories(target);
  EXPECT_EQ(ExtractZipArchive(archive, target, "wrong", nullptr, result, error), -1);
  EXPECT_FALSE(fs::exists(target / "a.dat"));
  EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 0);
  ASSERT_EQ(ExtractZipArchive(archive, target, "right", nullptr, result, error), 0) << error;
  EXPECT_EQ(ReadWholeFile(target / "a.dat"), "secret");
}

}  // namespace
}  // namespace nrx
