#include "foundation/file_groups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/save_guard.h"
#include "support/kill_points.h"
#include "support/other_program.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class FileGroupTest : public test::PortsTest {
 protected:
  // The names left in a folder, sorted.
  static std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string Content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path Write(const std::string& relative, const std::string& text = "x") {
    return folder.Write(relative, text);
  }
  test::TempFolder folder;
};

TEST(SafeLeagueStemTest, KeepsOnlyCharactersSafeInAFileName) {
  const struct {
    const char* typed;
    const char* stem;
  } cases[] = {
      {"my league", "my_league"},
      {"a-b_c9", "a-b_c9"},
      {"../../etc/passwd", "etcpasswd"},
      {"x.nxr", "xnxr"},
      {"C:\\leagues\\m", "Cleaguesm"},
      {"Caf\xE9", "Caf"},
      {"", ""},
      {"*?", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.stem, SafeLeagueStem(c.typed)) << c.typed;
}

TEST_F(FileGroupTest, DeletingAMissingFileIsNoFailure) {
  EXPECT_FALSE(DeleteFileChecked(folder.Path() / "none.txt", false));
  ExpectNoMessages();
}

TEST_F(FileGroupTest, AFileThatCannotBeDeletedIsReportedUnlessQuiet) {
  Write("busy.dat/inside");
  const fs::path busy = folder.Path() / "busy.dat";
  EXPECT_TRUE(DeleteFileChecked(busy, true));
  ExpectNoMessages();
  EXPECT_TRUE(DeleteFileChecked(busy, false));
  ExpectMessages({"Unable to delete file: " + busy.string() +
                  "\r\nThis file is being used by another application or is write protected."});
  EXPECT_TRUE(fs::exists(busy / "inside"));
}

TEST_F(FileGroupTest, GroupDeleteTakesEveryFileOfTheStemAndStopsAtTheFirstFailure) {
  for (int i = 1; i <= 12; ++i) Write("L/STEM.a" + std::to_string(100 + i));
  bool failed = true;
  EXPECT_EQ(12, DeleteFileGroup(folder.Path() / "L" / "STEM", false, false, failed));
  EXPECT_FALSE(failed);
  EXPECT_EQ(std::vector<std::string>{}, Names(folder.Path() / "L"));

  // The third entry is a folder, which no file deletion takes.
  for (int i = 1; i <= 12; ++i) Write("L/STEM.a" + std::to_string(100 + i));
  fs::remove(folder.Path() / "L/STEM.a103");
  Write("L/STEM.a103/keep");
  EXPECT_EQ(12, DeleteFileGroup(folder.Path() / "L" / "STEM", false, false, failed));
  EXPECT_TRUE(failed);
  const fs::path third = folder.Path() / "L" / "STEM.a103";
  ExpectMessages({"Unable to delete file: " + third.string() +
                  "\r\nThis file is being used by another application or is write protected."});
  std::vector<std::string> left;
  for (int i = 3; i <= 12; ++i) left.push_back("STEM.a" + std::to_string(100 + i));
  EXPECT_EQ(left, Names(folder.Path() / "L"));
}

TEST_F(FileGroupTest, GroupDeleteLeavesOtherLeaguesFilesAlone) {
  for (const char* f :
       {"MON.nxr", "mon.NXT", "MON", "MON.X.nxr", "MON.X.nxt", "MONDAY.nxr", "MON__ss03.sss"})
    Write(f);
  bool failed = false;
  EXPECT_EQ(3, DeleteFileGroup(folder.Path() / "MON", false, true, failed));
  EXPECT_EQ((std::vector<std::string>{"MON.X.nxr", "MON.X.nxt", "MONDAY.nxr", "MON__ss03.sss"}),
            Names(folder.Path()));
  EXPECT_EQ(1, DeleteFileGroup(folder.Path() / "MON__*", false, true, failed));
  EXPECT_EQ((std::vector<std::string>{"MON.X.nxr", "MON.X.nxt", "MONDAY.nxr"}),
            Names(folder.Path()));
}

TEST_F(FileGroupTest, GroupDeleteTakesTheLeaguesExchangeFilesInBothScoringFolders) {
  Program().ScoringFolders = {folder.Path() / "out", folder.Path() / "in"};
  const struct {
    const char* stem;
    std::vector<std::string> leagues;  // other leagues beside it
    std::vector<std::string> present;  // in each scoring folder
    std::vector<std::string> kept;
  } cases[] = {
      {"ABC",
       {},
       {"ABC.lup", "ABC_____.lup", "ABC____1.lup", "ABC____9.txt", "ABCD.lup", "ABC____.lup"},
       {"ABCD.lup", "ABC____.lup"}},
      // LEAGUE11 is a league of its own: its files are not LEAGUE12's shift files.
      {"LEAGUE12",
       {"LEAGUE11"},
       {"LEAGUE12.lup", "LEAGUE11.lup", "LEAGUE13.lup", "LEAGUE19.x", "LEAGUE10.lup"},
       {"LEAGUE10.lup", "LEAGUE11.lup"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder.Path() / "lg");
    for (const std::string& l : c.leagues) Write("lg/" + l + ".nxr");
    for (const char* sub : {"out", "in"}) {
      fs::remove_all(folder.Path() / sub);
      for (const std::string& f : c.present) Write(std::string(sub) + "/" + f);
    }
    bool failed = true;
    DeleteFileGroup(folder.Path() / "lg" / c.stem, true, false, failed);
    EXPECT_FALSE(failed) << c.stem;
    EXPECT_EQ(c.kept, Names(folder.Path() / "out")) << c.stem;
    EXPECT_EQ(c.kept, Names(folder.Path() / "in")) << c.stem;
  }
}

TEST_F(FileGroupTest, CopyFileToReplacesTheTargetButNeverCopiesAFileOntoItself) {
  const fs::path a = Write("a.txt", "new");
  const fs::path b = Write("b.txt", "old");
  EXPECT_TRUE(CopyFileTo(a, b));
  EXPECT_EQ("new", Content(b));
  EXPECT_FALSE(CopyFileTo(a, a));
  EXPECT_EQ("new", Content(a));
  EXPECT_FALSE(CopyFileTo(folder.Path() / "missing", b));
  EXPECT_EQ("new", Content(b));
  EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), Names(folder.Path()));
}

TEST_F(FileGroupTest, CopyFilesToNewStemLowersTheRestOfEachName) {
  Write("MON.NXR", "r");
  Write("MON.Nxt", "t");
  Write("MONDAY.nxr");
  CopyFilesToNewStem(folder.Path() / "MON", "NEW");
  EXPECT_EQ((std::vector<std::string>{"MON.NXR", "MON.Nxt", "MONDAY.nxr", "NEW.nxr", "NEW.nxt"}),
            Names(folder.Path()));
  EXPECT_EQ("r", Content(folder.Path() / "NEW.nxr"));
}

TEST_F(FileGroupTest, CopyLeagueAsCopiesEveryFileOfTheLeague) {
  Write("lg/MON.nxr", "rules");
  Write("lg/MON.NXT", "teams");
  Write("lg/MON__ss3.SSS", "sheet");
  Write("lg/MON.X.nxr", "another league");
  EXPECT_TRUE(CopyLeagueAs(folder.Path() / "lg" / "MON", "my copy", {}, false));
  EXPECT_EQ((std::vector<std::string>{"MON.NXT", "MON.X.nxr", "MON.nxr", "MON__ss3.SSS",
                                      "my_copy.nxr", "my_copy.nxt", "my_copy__ss3.SSS"}),
            Names(folder.Path() / "lg"));
  EXPECT_EQ("teams", Content(folder.Path() / "lg" / "my_copy.nxt"));

  // Into the target folder when it exists, else beside the league.
  fs::create_directory(folder.Path() / "to");
  EXPECT_TRUE(CopyLeagueAs(folder.Path() / "lg" / "MON", "B", folder.Path() / "to", false));
  EXPECT_EQ((std::vector<std::string>{"B.nxr", "B.nxt", "B__ss3.SSS"}),
            Names(folder.Path() / "to"));
  EXPECT_TRUE(CopyLeagueAs(folder.Path() / "lg" / "MON", "C", folder.Path() / "gone", false));
  EXPECT_TRUE(fs::exists(folder.Path() / "lg" / "C.nxr"));
  ExpectNoMessages();
}

TEST_F(FileGroupTest, CopyLeagueAsRefusesUnusableNames) {
  Write("lg/MON.nxr");
  Write("lg/tue.NXR");
  const struct {
    const char* name;
    bool limit8;
    bool debug;
    bool copied;
    const char* message;
  } cases[] = {
      {"ELEVENCHARS", true, false, false,
       "Your system is limited to filenames of 8 characters or less."},
      {"ELEVENCHARS", true, true, true,
       "Your system is limited to filenames of 8 characters or less."},
      {"ELEVENCHARS", false, false, true, nullptr},
      {"", false, false, false, "Please use a filename with 1 or more characters."},
      {"../..", false, false, false, "Please use a filename with 1 or more characters."},
      {"MON", false, false, false, "The league filename chosen already exists"},
      {"TUE", false, false, false, "The league filename chosen already exists"},
  };
  for (const auto& c : cases) {
    fs::remove(folder.Path() / "lg" / "ELEVENCHARS.nxr");
    Program().DebugMode = c.debug;
    EXPECT_EQ(c.copied, CopyLeagueAs(folder.Path() / "lg" / "MON", c.name, {}, c.limit8))
        << c.name << " debug " << c.debug;
    if (c.message)
      ExpectMessages({c.message});
    else
      ExpectNoMessages();
  }
  EXPECT_EQ((std::vector<std::string>{"MON.nxr", "tue.NXR"}), Names(folder.Path() / "lg"));
}

TEST_F(FileGroupTest, AFailedCopyLeavesNoHalfLeagueAndOverwritesNothing) {
  Write("lg/MON.nxr", "rules");
  Write("lg/MON.nxt", "teams");
  Write("lg/NEW.nxt", "someone's teams");
  EXPECT_FALSE(CopyLeagueAs(folder.Path() / "lg" / "MON", "NEW", {}, false));
  EXPECT_EQ((std::vector<std::string>{"MON.nxr", "MON.nxt", "NEW.nxt"}),
            Names(folder.Path() / "lg"));
  EXPECT_EQ("someone's teams", Content(folder.Path() / "lg" / "NEW.nxt"));
  // A league without files is not copied either.
  EXPECT_FALSE(CopyLeagueAs(folder.Path() / "lg" / "NONE", "OTHER", {}, false));
}

// A change killed after it wrote the teams file leaves MON.jnl, whose entries name
// MON's files: a copy never takes it, and copies the league as it was before that
// change or not at all.
TEST_F(FileGroupTest, ACopyNeverTakesTheJournalOfAnUnfinishedChange) {
  const fs::path lg = folder.Path() / "lg";
  const fs::path journal = lg / "MON.jnl";
  const std::string putBack =
      "The league's last change was interrupted before it was finished, so the league has "
      "been put back as it was before that change.";
  const std::string damaged = std::string(kLeagueJournalUnusable) + "\r\n" + journal.string();
  const std::string busy =
      "This league is being changed by another copy of the program right now. Copy it "
      "again when that change is done.";
  enum Journal { kLeft, kDamaged, kHeld };
  const struct {
    const char* what;
    Journal journal;
    bool copied;
    std::string message;
  } cases[] = {
      {"left by the kill", kLeft, true, putBack},
      {"damaged", kDamaged, false, damaged},
      {"held by a program making the change", kHeld, false, busy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(lg);
    Write("lg/MON.nxr", "rules");
    Write("lg/MON.nxt", "teams");
    ASSERT_EQ(1, test::RunKilledAfter(2, [&] {
                TSaveGuard change(journal);
                TRecordFile teams;
                RecFileInit(teams, 1, lg / "MON.nxt");
                return RecFileWrite(teams, "TEAMS", 0, 5);
              }));
    ASSERT_TRUE(fs::exists(journal));
    if (c.journal == kDamaged) fs::resize_file(journal, 8);
    std::optional<test::OtherProgram> other;
    if (c.journal == kHeld) other.emplace(journal, 1);
    EXPECT_EQ(c.copied, CopyLeagueAs(lg / "MON", "COPY", {}, false));
    ExpectMessages({c.message});
    if (c.copied) {
      EXPECT_EQ((std::vector<std::string>{"COPY.nxr", "COPY.nxt", "MON.nxr", "MON.nxt"}),
                Names(lg));
      EXPECT_EQ("teams", Content(lg / "COPY.nxt"));
      EXPECT_EQ("teams", Content(lg / "MON.nxt"));
    } else {
      EXPECT_EQ("TEAMS", Content(lg / "MON.nxt"));
      EXPECT_FALSE(fs::exists(lg / "COPY.nxr"));
      EXPECT_TRUE(fs::exists(journal));
    }
  }
  // Copying the files to a new stem leaves the journal behind too.
  CopyFilesToNewStem(lg / "MON", "NEW");
  EXPECT_TRUE(fs::exists(lg / "NEW.nxt"));
  EXPECT_FALSE(fs::exists(lg / "NEW.jnl"));
}

}  // namespace
}  // namespace nrx
