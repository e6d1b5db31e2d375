#include "foundation/save_guard.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/other_program.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::ReadBytes;
using test::WriteBytes;

constexpr std::uint16_t kRec = 16;

// Every file of a folder by name (an absent file is simply not there).
using Snapshot = std::map<std::string, Bytes>;

Snapshot Take(const fs::path& folder) {
  Snapshot s;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) s[e.path().filename().string()] = ReadBytes(e.path());
  return s;
}

Bytes Records(int count, std::uint8_t fill) {
  Bytes b(static_cast<std::size_t>(count) * kRec);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(fill + i % 7);
  return b;
}

int WriteRecords(const fs::path& path, std::int32_t at, const Bytes& b) {
  TRecordFile f;
  RecFileInit(f, kRec, path);
  const int rc = RecFileWrite(f, b.data(), at, static_cast<std::int32_t>(b.size() / kRec));
  RecFileClose(f);
  return rc;
}

class SaveGuardTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    dir = folder.Path() / "league";
    fs::create_directories(dir);
    journal = dir / "LEAGUE.jnl";
  }

  // The league as it stands before every change.
  void LayOut() {
    for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    WriteBytes(dir / "LEAGUE.nxt", Records(10, 1));
    WriteBytes(dir / "LEAGUE.nxb", Records(20, 50));
    WriteBytes(dir / "LEAGUE.nxl", Records(3, 100));
    WriteBytes(dir / "LEAGUE.x1", Records(2, 150));
    WriteBytes(dir / "LEAGUE.nxp", Records(4, 200));
  }

  // One change of every kind a league command makes: records written in place (two of
  // them overlapping), a file grown, a new file, a file replaced through a temporary
  // file, a file emptied and a file removed.
  int Change() {
    TSaveGuard guard(journal);
    if (WriteRecords(dir / "LEAGUE.nxt", 2, Records(3, 9)) != 0) return -1;
    if (WriteRecords(dir / "LEAGUE.nxt", 3, Records(3, 11)) != 0) return -1;
    if (WriteRecords(dir / "LEAGUE.nxb", 18, Records(5, 13)) != 0) return -1;
    if (WriteRecords(dir / "LEAGUE.x2", 0, Records(2, 17)) != 0) return -1;
    TRecordFile weeks;
    RecFileInit(weeks, kRec, dir / "LEAGUE.nxl");
    const Bytes w = Records(5, 19);
    if (ReplaceRecordFile(weeks, w.data(), 5) != 0) return -1;
    TRecordFile prebowl;
    RecFileInit(prebowl, kRec, dir / "LEAGUE.nxp");
    if (RecFileCreate(prebowl) != 0) return -1;
    RecFileClose(prebowl);
    if (GuardedRemove(dir / "LEAGUE.x1") != 0) return -1;
    return guard.Commit();
  }

  test::TempFolder folder;
  fs::path dir;
  fs::path journal;
};

TEST_F(SaveGuardTest, ACommittedChangeStaysAndAFailedOneIsUndoneInTheProgram) {
  LayOut();
  const Snapshot before = Take(dir);
  ASSERT_EQ(Change(), 0);
  const Snapshot after = Take(dir);
  EXPECT_NE(after, before);
  EXPECT_FALSE(after.count("LEAGUE.jnl"));
  EXPECT_FALSE(after.count("LEAGUE.x1"));
  EXPECT_EQ(after.at("LEAGUE.nxt").size(), 10u * kRec);
  EXPECT_EQ(after.at("LEAGUE.nxb").size(), 23u * kRec);
  EXPECT_TRUE(after.at("LEAGUE.nxp").empty());

  // The same change given up before its commit: every file is back as it was.
  LayOut();
  {
    TSaveGuard guard(journal);
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 2, Records(3, 9)), 0);
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.x2", 0, Records(2, 17)), 0);
    ASSERT_EQ(GuardedRemove(dir / "LEAGUE.x1"), 0);
    EXPECT_TRUE(fs::exists(journal));
  }
  EXPECT_EQ(Take(dir), before);
  ExpectNoMessages();
}

TEST_F(SaveGuardTest, AJoinedGuardLeavesTheCommitToTheOutermost) {
  LayOut();
  const Snapshot before = Take(dir);
  {
    TSaveGuard outer(journal);
    {
      TSaveGuard inner(journal);
      EXPECT_FALSE(inner.Outermost());
      ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 0, Records(1, 3)), 0);
      EXPECT_EQ(inner.Commit(), 0);
    }
    EXPECT_TRUE(outer.Active());
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxb", 0, Records(1, 5)), 0);
    EXPECT_EQ(outer.RollBack(), 0);
  }
  EXPECT_EQ(Take(dir), before);
}

TEST_F(SaveGuardTest, FilesOfOtherFoldersAreWrittenStraightAway) {
  LayOut();
  const fs::path elsewhere = folder.Path() / "program.dat";
  WriteBytes(elsewhere, Records(1, 1));
  {
    TSaveGuard guard(journal);
    ASSERT_EQ(WriteRecords(elsewhere, 0, Records(1, 40)), 0);
  }
  EXPECT_EQ(ReadBytes(elsewhere), Records(1, 40));
  EXPECT_FALSE(fs::exists(journal));  // nothing of the league was touched
}

TEST_F(SaveGuardTest, AProgramKilledAnywhereLeavesTheOldFilesOrTheNewOnes) {
  LayOut();
  const Snapshot before = Take(dir);
  ASSERT_EQ(Change(), 0);
  const Snapshot after = Take(dir);

  bool committed = false;
  const int kills = test::ForEachKillPoint([&] { LayOut(); }, [&] { return Change(); },
                                           [&](int n) {
                                             const int rc = RecoverSaveGuard(journal);
                                             messages.Take();
                                             const Snapshot now = Take(dir);
                                             if (now == after) {
                                               committed = true;
                                               EXPECT_EQ(rc, 0) << "kill " << n;
                                             } else {
                                               EXPECT_FALSE(committed) << "kill " << n;
                                               EXPECT_EQ(now, before) << "kill " << n;
                                               EXPECT_GE(rc, 0) << "kill " << n;
                                             }
                                             EXPECT_FALSE(fs::exists(journal)) << "kill " << n;
                                           });
  EXPECT_GT(kills, 10);
  EXPECT_TRUE(committed);  // the last kill comes after the commit
}

// A change killed after its n-th write: the journal it left behind.
class InterruptedTest : public SaveGuardTest {
 protected:
  Bytes Interrupted(int n) {
    LayOut();
    EXPECT_EQ(test::RunKilledAfter(n, [&] { return Change(); }), 1);
    return ReadBytes(journal);
  }
  // Changes one byte of an entry's body and gives the entry a matching check sum, so
  // that only what the entry says is wrong. Entries start after the 8-byte header.
  static void Rewrite(Bytes& journalBytes, std::size_t entryStart, std::size_t at,
                      std::uint8_t value) {
    const auto length = static_cast<std::size_t>(journalBytes[entryStart]) |
                        static_cast<std::size_t>(journalBytes[entryStart + 1]) << 8;
    journalBytes[entryStart + 4 + at] = value;
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < length; ++i) {
      h ^= journalBytes[entryStart + 4 + i];
      h *= 16777619u;
    }
    for (int i = 0; i < 4; ++i)
      journalBytes[entryStart + 4 + length + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(h >> (8 * i));
  }
};

TEST_F(InterruptedTest, AnInterruptedChangeIsUndoneOnceAndSaysSo) {
  LayOut();
  const Snapshot before = Take(dir);
  Interrupted(6);
  ASSERT_TRUE(fs::exists(journal));
  EXPECT_NE(Take(dir).at("LEAGUE.nxt"), before.at("LEAGUE.nxt"));
  EXPECT_EQ(RecoverSaveGuard(journal), 1);
  ExpectMessages(
      {"The league's last change was interrupted before it was finished, so the league has "
       "been put back as it was before that change."});
  EXPECT_EQ(Take(dir), before);
  EXPECT_EQ(RecoverSaveGuard(journal), 0);
}

TEST_F(InterruptedTest, AJournalThatCannotBeTrustedChangesNothing) {
  const Bytes good = Interrupted(6);
  ASSERT_GT(good.size(), 40u);
  // The first entry: its length at 8, its body from 12 (kind, name length, the name
  // "LEAGUE.nxt", the size), its check sum at 32.
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    bool resum;  // give the entry a matching check sum
  };
  const std::vector<Case> cases = {
      {"another header", 0, 'X', false},
      {"an entry's length out of bounds", 11, 0x7F, false},
      {"a changed byte inside an entry that is not the last", 20, 0x55, false},
      {"a name that climbs out of the folder", 14, '/', true},
      {"an entry of an unknown kind", 12, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bad = good;
    if (c.resum)
      Rewrite(bad, 8, c.at - 12, c.value);
    else
      bad[c.at] ^= c.value;
    WriteBytes(journal, bad);
    const Snapshot before = Take(dir);
    EXPECT_EQ(RecoverSaveGuard(journal), -1);
    ExpectMessages(
        {"The league's last change was not finished, and the file that would undo it is "
         "damaged, so the league's files are left as they are.\r\n" +
         journal.string()});
    EXPECT_EQ(Take(dir), before);
  }
}

TEST_F(InterruptedTest, AnEntryCutShortAtTheEndIsOneWhoseWriteNeverBegan) {
  LayOut();
  const Snapshot before = Take(dir);
  // The 5th write keeps the second range of the teams file; its own write never came.
  Bytes cut = Interrupted(5);
  cut.resize(cut.size() - 3);
  WriteBytes(journal, cut);
  EXPECT_EQ(RecoverSaveGuard(journal), 1);
  messages.Take();
  EXPECT_EQ(Take(dir), before);
}

TEST_F(SaveGuardTest, OldBytesThatCannotBeKeptStopTheWholeChange) {
  LayOut();
  const Snapshot before = Take(dir);
  // A child whose files may not grow past 64 bytes: the journal's second entry fails.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool refused = false;
    {
      TSaveGuard guard(journal);
      const int first = WriteRecords(dir / "LEAGUE.nxt", 2, Records(1, 9));
      const int second = WriteRecords(dir / "LEAGUE.nxt", 4, Records(1, 9));
      refused = first == -1 && second == -1 && guard.Commit() == -1;
    }  // undone here
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status)) << "a write went ahead without its old bytes kept";
  EXPECT_EQ(Take(dir), before);
}

TEST_F(SaveGuardTest, AChangeAnotherProgramIsInTheMiddleOfIsLeftAlone) {
  LayOut();
  WriteBytes(journal, Bytes(8, 0));
  test::OtherProgram other(journal, 1);
  ASSERT_TRUE(other.Holding());
  EXPECT_EQ(RecoverSaveGuard(journal), -99);
  EXPECT_TRUE(fs::exists(journal));
}

}  // namespace
}  // namespace nrx
