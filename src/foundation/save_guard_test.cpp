#include "foundation/save_guard.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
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

  // The change run once after `lay`, then killed after each of its file changes in
  // turn and recovered: the folder is as before the change or as after it. The number
  // of kill points.
  int KilledAnywhere(const std::function<void()>& lay, const std::function<int()>& change) {
    lay();
    const Snapshot before = Take(dir);
    EXPECT_EQ(change(), 0);
    const Snapshot after = Take(dir);
    return test::ForEachKillPoint(lay, change, [&](int n) {
      EXPECT_GE(RecoverSaveGuard(journal), 0) << "kill " << n;
      messages.Take();
      const Snapshot now = Take(dir);
      EXPECT_TRUE(now == before || now == after) << "kill " << n;
    });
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

// A crash in the middle of the journal's count write leaves the count before it, which
// every data write so far relies on: the folder is put back as it was.
TEST_F(SaveGuardTest, AJournalCountTornAtItsWriteStillPutsTheFilesBack) {
  LayOut();
  const Snapshot before = Take(dir);
  const int writes =
      test::ForEachKillPoint([&] { LayOut(); }, [&] { return Change(); }, [](int) {});
  ASSERT_GT(writes, 10);
  const int torn = test::ForEachTornJournalCount(
      [&] { LayOut(); }, [&] { return Change(); },
      [&](int n) {
        EXPECT_EQ(RecoverSaveGuard(journal), 1) << "torn at write " << n;
        messages.Take();
        EXPECT_EQ(Take(dir), before) << "torn at write " << n;
      },
      writes, {0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_GT(torn, 8);
}

// A file too large to keep whole at once is kept a region at a time, and whole from the
// region after the first few on: killed anywhere, it is back or changed throughout.
TEST_F(SaveGuardTest, ALargeFileWrittenInManyPlacesIsKeptAllOrNothing) {
  const fs::path big = dir / "LEAGUE.nxb";
  auto lay = [&] {
    LayOut();
    WriteBytes(big, Records(20000, 3));  // 320,000 bytes
  };
  auto change = [&] {
    TSaveGuard guard(journal);
    for (std::int32_t at : {5, 19990, 700, 12000, 9, 15000, 300})
      if (WriteRecords(big, at, Records(2, static_cast<std::uint8_t>(at))) != 0) return -1;
    return guard.Commit();
  };
  const int kills = KilledAnywhere(lay, change);
  EXPECT_GT(kills, 7);
  // Three regions kept apart, then the whole file: one journal for them all.
  EXPECT_LT(kills, 7 * 2 + 3);
}

// Neighbouring records of a large file (a team's bowlers) are kept together, one batch
// for their block of the file, and a write across two blocks keeps both: killed
// anywhere, the file is back or changed throughout.
TEST_F(SaveGuardTest, NeighbouringRecordsOfALargeFileAreKeptInOneBatch) {
  const fs::path big = dir / "LEAGUE.nxb";
  auto lay = [&] {
    LayOut();
    WriteBytes(big, Records(20000, 3));  // 320,000 bytes, blocks of 4,096 records
  };
  const std::int32_t writes[] = {100, 101, 102, 103, 104, 3000, 4095, 5000};
  auto change = [&] {
    TSaveGuard guard(journal);
    for (std::int32_t at : writes)
      if (WriteRecords(big, at, Records(2, static_cast<std::uint8_t>(at))) != 0) return -1;
    return guard.Commit();
  };
  const int kills = KilledAnywhere(lay, change);
  // Each data write, two batches (blocks 0 and 1) and the commit.
  EXPECT_EQ(static_cast<int>(std::size(writes)) + 2 + 1, kills);
}

Bytes ReadRecords(const fs::path& path, std::int32_t at, int count) {
  TRecordFile f;
  RecFileInit(f, kRec, path);
  Bytes b(static_cast<std::size_t>(count) * kRec);
  EXPECT_EQ(RecFileRead(f, b.data(), at, count), 0);
  RecFileClose(f);
  return b;
}

// Writes held while a pass runs wait in memory, are read back as written, and reach
// their files after one journal batch for them all; a write that grows a file is not
// held and lets the held ones go first, so the files take the writes in their order.
TEST_F(SaveGuardTest, HeldWritesAreReadBackAndReachTheFilesAfterOneBatch) {
  LayOut();
  const Snapshot before = Take(dir);
  {
    TSaveGuard guard(journal);
    THeldWrites held;
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 2, Records(3, 9)), 0);
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 3, Records(1, 40)), 0);
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxb", 19, Records(1, 13)), 0);
    EXPECT_EQ(Take(dir), before);  // nothing on disk yet, not even a journal
    // Records 1 to 5, across held bytes and bytes as the file has them.
    Bytes expected = before.at("LEAGUE.nxt");
    const Bytes first = Records(3, 9), second = Records(1, 40);
    std::copy(first.begin(), first.end(), expected.begin() + 2 * kRec);
    std::copy(second.begin(), second.end(), expected.begin() + 3 * kRec);
    EXPECT_EQ(ReadRecords(dir / "LEAGUE.nxt", 1, 5),
              Bytes(expected.begin() + kRec, expected.begin() + 6 * kRec));
    EXPECT_EQ(ReadRecords(dir / "LEAGUE.nxb", 19, 1), Records(1, 13));

    // Record 4 on, growing the file: written at once, after the held ones.
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 4, Records(8, 60)), 0);
    const Bytes nxt = ReadBytes(dir / "LEAGUE.nxt");
    ASSERT_EQ(nxt.size(), 12u * kRec);
    EXPECT_EQ(Bytes(nxt.begin(), nxt.begin() + 4 * kRec),
              Bytes(expected.begin(), expected.begin() + 4 * kRec));
    EXPECT_EQ(Bytes(nxt.begin() + 4 * kRec, nxt.end()), Records(8, 60));
    EXPECT_EQ(ReadRecords(dir / "LEAGUE.nxb", 19, 1), Records(1, 13));
    ASSERT_EQ(guard.Commit(), 0);
  }
  EXPECT_FALSE(fs::exists(journal));

  // Rolled back while held: the held writes never reach their files.
  LayOut();
  {
    TSaveGuard guard(journal);
    THeldWrites held;
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 0, Records(1, 77)), 0);
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxb", 0, Records(1, 78)), 0);
    EXPECT_TRUE(guard.Wrote());
    EXPECT_EQ(guard.RollBack(), 0);
    EXPECT_EQ(Take(dir), before);
  }
  EXPECT_EQ(Take(dir), before);
  ExpectNoMessages();
}

// A held write keeps only the old bytes it changes: the batch it shares with the other
// held writes is flushed once anyway, so keeping the rest of a small file, or a region
// of a large one, would only make that flush longer. What a later write keeps over them
// (a region, once the held bytes are on disk) does not spoil the undo.
TEST_F(SaveGuardTest, HeldWritesKeepOnlyTheBytesTheyChange) {
  LayOut();
  WriteBytes(dir / "LEAGUE.nxb", Records(12000, 3));  // 192,000 bytes: kept whole unheld
  WriteBytes(dir / "LEAGUE.nxt", Records(40000, 5));  // 640,000 bytes: kept by regions
  const Snapshot before = Take(dir);
  {
    TSaveGuard guard(journal);
    {
      THeldWrites held;
      ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxb", 7, Records(1, 70)), 0);
      ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxb", 7, Records(1, 71)), 0);  // kept once
      ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 30000, Records(2, 72)), 0);
      ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 30001, Records(2, 73)), 0);  // one more
      ASSERT_EQ(held.Release(), 0);
    }
    // The header (the magic and two counts), each file's size and three stretches of old
    // bytes, four records in all: an entry is 28 bytes with these names, besides the
    // bytes it keeps.
    EXPECT_EQ(fs::file_size(journal), 24u + 5u * 28u + 4u * kRec);
    EXPECT_EQ(ReadRecords(dir / "LEAGUE.nxb", 7, 1), Records(1, 71));
    Bytes nxt = Records(2, 72);
    const Bytes last = Records(2, 73);
    nxt.resize(kRec);
    nxt.insert(nxt.end(), last.begin(), last.end());
    EXPECT_EQ(ReadRecords(dir / "LEAGUE.nxt", 30000, 3), nxt);

    // Not held: its region is kept as it now stands, over the held bytes.
    ASSERT_EQ(WriteRecords(dir / "LEAGUE.nxt", 30003, Records(1, 74)), 0);
    EXPECT_EQ(guard.RollBack(), 0);
  }
  EXPECT_EQ(Take(dir), before);
  ExpectNoMessages();
}

// A write of the bytes the file already holds (or the change's held writes will put
// there) keeps nothing and writes nothing, so a pass that stores every record it read
// costs no journal; a write that does change bytes is kept as before.
TEST_F(SaveGuardTest, AWriteThatChangesNothingKeepsNothing) {
  struct Case {
    bool holding, cached;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(std::string(c.holding ? "held" : "") + (c.cached ? "cached" : ""));
    LayOut();
    const Snapshot before = Take(dir);
    const Bytes nxt = before.at("LEAGUE.nxt");
    const fs::path teams = dir / "LEAGUE.nxt";
    {
      std::optional<TRecordReadCache> cache;
      if (c.cached) cache.emplace();
      TSaveGuard guard(journal);
      std::optional<THeldWrites> held;
      if (c.holding) held.emplace();
      TRecordFile f;
      RecFileInit(f, kRec, teams);
      Bytes record(kRec);
      for (std::int32_t r = 2; r < 5; ++r) {
        if (c.cached) {
          ASSERT_EQ(RecFileRead(f, record.data(), r, 1), 0);
        }
        const Bytes same(nxt.begin() + r * kRec, nxt.begin() + (r + 1) * kRec);
        ASSERT_EQ(RecFileWrite(f, same.data(), r, 1), 0);
      }
      if (held) {
        ASSERT_EQ(held->Release(), 0);
      }
      EXPECT_FALSE(guard.Wrote());
      EXPECT_EQ(Take(dir), before);  // not even a journal

      // Changed, then written again as it now stands: kept once, and undone.
      const Bytes changed = Records(1, 90);
      ASSERT_EQ(RecFileWrite(f, changed.data(), 1, 1), 0);
      ASSERT_EQ(RecFileWrite(f, changed.data(), 1, 1), 0);
      if (held) {
        ASSERT_EQ(held->Release(), 0);
      }
      EXPECT_TRUE(guard.Wrote());
      // The header, the file's size and its old bytes: the record alone when held, the
      // whole small file otherwise.
      EXPECT_EQ(fs::file_size(journal), 24u + 2u * 28u + (c.holding ? kRec : nxt.size()));
      RecFileClose(f);
      EXPECT_EQ(ReadRecords(teams, 1, 1), changed);
      EXPECT_EQ(guard.RollBack(), 0);
    }
    EXPECT_EQ(Take(dir), before);
  }
  ExpectNoMessages();
}

// Killed anywhere while its writes are held and let go, a change is all or nothing, and
// the writes of both files cost one journal batch between them.
TEST_F(SaveGuardTest, HeldWritesKilledAnywhereAreAllOrNothing) {
  const fs::path big = dir / "LEAGUE.nxb";
  auto lay = [&] {
    LayOut();
    WriteBytes(big, Records(20000, 3));  // 320,000 bytes
  };
  const std::int32_t writes[] = {100, 101, 3000, 9000, 15000, 19990};
  auto change = [&] {
    TSaveGuard guard(journal);
    {
      THeldWrites held;
      for (std::int32_t at : writes) {
        if (WriteRecords(big, at, Records(2, static_cast<std::uint8_t>(at))) != 0) return -1;
        if (WriteRecords(dir / "LEAGUE.nxt", at % 9, Records(1, static_cast<std::uint8_t>(at))) !=
            0)
          return -1;
      }
      if (held.Release() != 0) return -1;
    }
    return guard.Commit();
  };
  const int kills = KilledAnywhere(lay, change);
  // Each data write, one batch and the commit.
  EXPECT_EQ(2 * static_cast<int>(std::size(writes)) + 1 + 1, kills);

  // A file replaced while a write is held: its old bytes share the held write's batch,
  // so the held write costs its own data write and nothing more.
  auto replacing = [&](bool withHeldWrite) {
    return [&, withHeldWrite] {
      TSaveGuard guard(journal);
      THeldWrites held;
      if (withHeldWrite && WriteRecords(dir / "LEAGUE.nxt", 1, Records(1, 90)) != 0) return -1;
      TRecordFile weeks;
      RecFileInit(weeks, kRec, dir / "LEAGUE.nxl");
      const Bytes w = Records(5, 19);
      if (ReplaceRecordFile(weeks, w.data(), 5) != 0) return -1;
      return guard.Commit();
    };
  };
  EXPECT_EQ(KilledAnywhere(lay, replacing(true)), KilledAnywhere(lay, replacing(false)) + 1);
}

// A change killed after its n-th write: the journal it left behind.
class InterruptedTest : public SaveGuardTest {
 protected:
  static constexpr std::size_t kHeader = 24;  // magic, two slots of a count and check sum

  Bytes Interrupted(int n) {
    LayOut();
    EXPECT_EQ(test::RunKilledAfter(n, [&] { return Change(); }), 1);
    return ReadBytes(journal);
  }
  static std::uint32_t Sum(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
      h ^= data[i];
      h *= 16777619u;
    }
    return h;
  }
  static std::size_t Length(const Bytes& b, std::size_t entry) {
    return static_cast<std::size_t>(test::Int32At(b, entry));
  }
  // Where each entry starts.
  static std::vector<std::size_t> Entries(const Bytes& b) {
    std::vector<std::size_t> starts;
    for (std::size_t at = kHeader; at + 4 <= b.size(); at += 4 + Length(b, at) + 4)
      starts.push_back(at);
    return starts;
  }
  // Changes one byte of an entry's body and gives the entry a matching check sum, so
  // that only what the entry says is wrong.
  static void Rewrite(Bytes& b, std::size_t entry, std::size_t at, std::uint8_t value) {
    const std::size_t length = Length(b, entry);
    b[entry + 4 + at] = value;
    const std::uint32_t h = Sum(b.data() + entry + 4, length);
    for (std::size_t i = 0; i < 4; ++i)
      b[entry + 4 + length + i] = static_cast<std::uint8_t>(h >> (8 * i));
  }
  // Gives every entry of the file `from` the name `to` (of the same length).
  static void Rename(Bytes& b, const std::string& from, const std::string& to) {
    for (std::size_t e : Entries(b))
      if (std::string(b.begin() + static_cast<std::ptrdiff_t>(e + 6),
                      b.begin() + static_cast<std::ptrdiff_t>(e + 6 + from.size())) == from)
        for (std::size_t i = 0; i < to.size(); ++i)
          Rewrite(b, e, 2 + i, static_cast<std::uint8_t>(to[i]));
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

// The journal of a change killed after the teams and bowlers files were written: any
// journal short of what those writes rely on, or saying more than it may, is refused
// by name and changes nothing, the league staying as the kill left it.
TEST_F(InterruptedTest, AJournalThatCannotBeTrustedChangesNothing) {
  const Bytes good = Interrupted(6);
  const std::vector<std::size_t> entries = Entries(good);
  ASSERT_EQ(entries.size(), 5u);  // teams: size, bytes; bowlers: size, bytes; x2: size
  const std::size_t last = entries.back();
  // The teams file's size entry; its body: kind, name length, "LEAGUE.nxt", the size
  // at 12.
  const std::size_t teams = entries[0];
  ASSERT_EQ(good[teams + 4], 1);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
  };
  const std::vector<Case> cases = {
      {"0 bytes", [](Bytes& b) { b.clear(); }},
      {"the magic only", [](Bytes& b) { b.resize(8); }},
      {"another header", [](Bytes& b) { b[0] = 'X'; }},
      {"counts that do not match their check sums",
       [](Bytes& b) {
         b[8] ^= 1;
         b[16] ^= 1;
       }},
      {"the last entry torn", [&](Bytes& b) { b.resize(b.size() - 3); }},
      {"a byte of the last entry flipped", [&](Bytes& b) { b[last + 6] ^= 0x20; }},
      {"the last entry dropped", [&](Bytes& b) { b.resize(last); }},
      {"half the entries", [&](Bytes& b) { b.resize(entries[2]); }},
      {"half the bytes", [](Bytes& b) { b.resize(b.size() / 2); }},
      {"an entry's length out of bounds", [&](Bytes& b) { b[entries[1] + 3] = 0x7F; }},
      {"a changed byte inside an entry that is not the last", [&](Bytes& b) { b[teams + 9] ^= 1; }},
      {"a name that climbs out of the folder", [&](Bytes& b) { Rewrite(b, teams, 2, '/'); }},
      {"an entry of an unknown kind", [&](Bytes& b) { Rewrite(b, teams, 0, 7); }},
      {"the teams file crafted as one the change made (size -1)",
       [&](Bytes& b) {
         for (std::size_t i = 0; i < 8; ++i) Rewrite(b, teams, 12 + i, 0xFF);
       }},
      {"old bytes at an offset no file reaches",
       [&](Bytes& b) { Rewrite(b, entries[1], 19, 0x7F); }},
      {"the teams file crafted smaller than its old bytes",
       [&](Bytes& b) { Rewrite(b, teams, 12, 0x10); }},
      {"the files of another league", [](Bytes& b) { Rename(b, "LEAGUE.nxt", "OTHERS.nxt"); }},
  };
  WriteBytes(dir / "OTHERS.nxt", Records(10, 77));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bad = good;
    c.damage(bad);
    WriteBytes(journal, bad);
    const Snapshot before = Take(dir);
    EXPECT_EQ(RecoverSaveGuard(journal), -1);
    ExpectMessages({std::string(kLeagueJournalUnusable) + "\r\n" + journal.string()});
    EXPECT_EQ(Take(dir), before);
  }
}

// What follows the counted entries was being added when the program died: the data
// write it announced never began. A journal of the first version counts nothing and
// is read to its end; one of the second version has a single count.
TEST_F(InterruptedTest, WhatTheCountDoesNotCoverIsLeftOut) {
  LayOut();
  const Snapshot before = Take(dir);
  const Bytes good = Interrupted(6);
  const std::vector<std::size_t> entries = Entries(good);
  Bytes longer = good;
  longer.insert(longer.end(), good.begin() + static_cast<std::ptrdiff_t>(entries[1]),
                good.begin() + static_cast<std::ptrdiff_t>(entries[2]) - 3);
  Bytes first(good.begin(), good.begin() + 8);
  first[6] = '1';
  first.insert(first.end(), good.begin() + static_cast<std::ptrdiff_t>(kHeader), good.end());
  first.resize(first.size() - 3);  // its last entry torn: that write never began
  // A journal of the second version: one count, its check sum over the magic and it.
  Bytes second(good.begin(), good.begin() + 12);
  second[6] = '2';
  second[8] = static_cast<std::uint8_t>(entries.size());
  const std::uint32_t sum = Sum(second.data(), second.size());
  for (std::size_t i = 0; i < 4; ++i) second.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
  second.insert(second.end(), good.begin() + static_cast<std::ptrdiff_t>(kHeader), good.end());
  for (const Bytes& left : {longer, first, second}) {
    Interrupted(6);
    WriteBytes(journal, left);
    EXPECT_EQ(RecoverSaveGuard(journal), 1);
    messages.Take();
    EXPECT_EQ(Take(dir), before);
  }
}

// A journal the program died making, before it took the journal's name, was relied on
// by no data write: it goes, unless another program is making it right now.
TEST_F(SaveGuardTest, AHalfMadeJournalIsRemovedUnlessAnotherProgramIsMakingIt) {
  LayOut();
  const Snapshot before = Take(dir);
  WriteBytes(dir / "LEAGUE.jnl.newAbc123", Bytes(8, 1));
  WriteBytes(dir / "LEAGUE.jnl.newHeld99", Bytes(8, 1));
  test::OtherProgram other(dir / "LEAGUE.jnl.newHeld99", 1);
  ASSERT_TRUE(other.Holding());
  EXPECT_EQ(RecoverSaveGuard(journal), 0);
  Snapshot expected = before;
  expected["LEAGUE.jnl.newHeld99"] = Bytes(8, 1);
  EXPECT_EQ(Take(dir), expected);
  ExpectNoMessages();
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
