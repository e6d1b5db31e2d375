#include "foundation/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/file_lock_state.h"
#include "foundation/program_globals.h"
#include "foundation/replace_file.h"
#include "foundation/save_guard.h"
#include "support/other_program.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kRec = 4;

class RecordFileTest : public test::PortsTest {
 protected:
  void Put(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::optional<std::string> Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Replaces "{path}" in an expected message.
  static std::string WithPath(std::string text, const fs::path& p) {
    for (std::size_t at; (at = text.find("{path}")) != std::string::npos;)
      text.replace(at, 6, p.string());
    return text;
  }
  void ExpectTexts(const std::vector<std::string>& want, const std::string& name) {
    std::vector<std::string> got;
    for (const TDialogRequest& r : messages.Take()) got.push_back(r.Message);
    EXPECT_EQ(want, got) << name;
  }

  test::TempFolder temp;
  const fs::path dir = temp.Path();
};

TEST_F(RecordFileTest, ReadsAndWritesOnOneDescriptor) {
  enum Op { kRead, kWrite };
  struct Case {
    const char* name;
    const char* file;                   // name of the file in the folder
    std::optional<std::string> before;  // nullopt: missing
    bool shared;
    bool debug;
    Op op;
    std::int32_t recNo;
    std::int32_t count;
    int result;
    std::vector<std::string> messages;
    std::optional<std::string> after;  // nullopt: missing
    std::string buffer = "........";   // the buffer after a read
  };
  const std::string three = "AAAABBBBCCCC";
  const Case cases[] = {
      {"record 5 of a 3-record file", "f.dat", three, false, false, kRead, 5, 1, -1, {}, three},
      {"read running past the end",
       "f.dat",
       three,
       false,
       false,
       kRead,
       2,
       2,
       -1,
       {},
       three,
       "CCCC...."},
      {"read records 1 and 2", "f.dat", three, false, false, kRead, 1, 2, 0, {}, three, "BBBBCCCC"},
      {"read of a missing file",
       "f.dat",
       std::nullopt,
       false,
       false,
       kRead,
       0,
       1,
       -1,
       {"READ/OPEN error 0  4294967295  2\r\n{path}"},
       std::nullopt},
      {"read of a folder",
       "sub",
       std::nullopt,
       false,
       false,
       kRead,
       0,
       1,
       -1,
       {"READ/OPEN error 0  4294967295  5\r\n{path}"},
       std::nullopt},
      {"read of a negative record",
       "f.dat",
       three,
       false,
       false,
       kRead,
       -1,
       1,
       -1,
       {"READ SEEK error 131  4294967295\r\n{path}\r\nRecord Number: -1"},
       three},
      {"write creates a missing file",
       "f.dat",
       std::nullopt,
       false,
       false,
       kWrite,
       0,
       1,
       0,
       {},
       "wxyz"},
      {"write creates a missing file, debug mode",
       "f.dat",
       std::nullopt,
       false,
       true,
       kWrite,
       0,
       1,
       0,
       {"WRITE error 2  Creating missing file  4294967295\r\n{path}"},
       "wxyz"},
      {"write past the end extends the file",
       "f.dat",
       "AAAA",
       false,
       false,
       kWrite,
       2,
       1,
       0,
       {},
       std::string("AAAA\0\0\0\0wxyz", 12)},
      {"write over record 1", "f.dat", three, false, false, kWrite, 1, 1, 0, {}, "AAAAwxyzCCCC"},
      {"shared read-only write", "f.dat", three, true, false, kWrite, 0, 1, 0, {}, three},
      {"shared read-only write to a missing file",
       "f.dat",
       std::nullopt,
       true,
       false,
       kWrite,
       0,
       1,
       0,
       {},
       std::nullopt},
      {"write into a missing folder",
       "none/f.dat",
       std::nullopt,
       false,
       false,
       kWrite,
       0,
       1,
       -1,
       {"WRITE/CREATE error 2  4294967295\r\n{path}\r\nRecord Number: 0"},
       std::nullopt},
      // A file that exists but cannot be opened is never created over.
      {"write to a folder",
       "sub",
       std::nullopt,
       false,
       false,
       kWrite,
       0,
       1,
       -1,
       {"Access Denied. Data cannot be saved.\r\n{path}\r\nis on a CD or is a Read-Only file."},
       std::nullopt},
  };
  fs::create_directory(dir / "sub");
  for (const Case& c : cases) {
    const fs::path p = dir / c.file;
    fs::remove(dir / "f.dat");
    if (c.before) Put(p, *c.before);
    Program().DebugMode = c.debug;
    FileLockState().LeagueLocked = 0;

    TRecordFile f;
    RecFileInitShared(f, kRec, p, c.shared);
    std::string buf(8, '.');
    const std::string data = "wxyz";
    int r = c.op == kRead ? RecFileRead(f, buf.data(), c.recNo, c.count)
                          : RecFileWrite(f, data.data(), c.recNo, c.count);
    EXPECT_EQ(c.result, r) << c.name;
    std::vector<std::string> want;
    for (const std::string& m : c.messages) want.push_back(WithPath(m, p));
    ExpectTexts(want, c.name);
    EXPECT_EQ(0, FileLockState().LeagueLocked) << c.name;
    if (c.op == kRead) {
      EXPECT_EQ(c.buffer, buf) << c.name;
    }
    RecFileClose(f);
    if (c.file != std::string("sub")) {
      EXPECT_EQ(c.after, Contents(p)) << c.name;
    }
  }
}

TEST_F(RecordFileTest, MessagesOfAFailedOpenUseTheSevereProblemDialog) {
  fs::create_directory(dir / "sub");
  TRecordFile f;
  RecFileInit(f, kRec, dir / "sub");
  EXPECT_EQ(-1, RecFileOpen(f));
  std::vector<TDialogRequest> shown = messages.Take();
  ASSERT_EQ(1u, shown.size());
  EXPECT_EQ(kKindSevereProblem, shown[0].Kind);
  EXPECT_EQ(0x100u, shown[0].Flags);
  EXPECT_EQ(1, FileLockState().LeagueLocked);
}

TEST_F(RecordFileTest, OpenCloseAndCreateStates) {
  const fs::path p = dir / "f.dat";
  TRecordFile f;
  RecFileInit(f, kRec, p);

  // A missing file on an explicit open is silent and leaves LeagueLocked alone.
  EXPECT_EQ(-1, RecFileOpen(f));
  EXPECT_EQ(0, FileLockState().LeagueLocked);
  EXPECT_EQ(-1, RecFileClose(f));

  Put(p, "AAAABBBB");
  EXPECT_EQ(0, RecFileOpen(f));
  const int handle = f.Handle;
  EXPECT_EQ(0, RecFileOpen(f));
  EXPECT_EQ(handle, f.Handle);

  // Create on an open descriptor empties the file and leaves it open at length 0.
  EXPECT_EQ(0, RecFileCreate(f));
  EXPECT_EQ(1, f.IsOpen);
  EXPECT_EQ(0u, fs::file_size(p));
  EXPECT_EQ(0, RecFileWrite(f, "wxyz", 0, 1));
  EXPECT_EQ(0, RecFileClose(f));
  EXPECT_EQ(-1, RecFileClose(f));
  EXPECT_EQ(std::optional<std::string>("wxyz"), Contents(p));
  ExpectNoMessages();
}

TEST_F(RecordFileTest, AnotherProgramHoldingTheFile) {
  const fs::path p = dir / "league.nxr";
  Put(p, "AAAABBBB");
  test::OtherProgram other(p, kRec);
  ASSERT_TRUE(other.Holding());

  const std::string sharing = "Sharing violation: Access to the file \"" + p.string() +
                              "\"is DENIED because it is currently being accessed by some other "
                              "program.";
  const std::string denied =
      "Access to this league is DENIED because it is currently being accessed on another "
      "computer.";
  struct Case {
    const char* name;
    int (*op)(TRecordFile&);
    std::vector<std::string> messages;
    int locked;  // LeagueLocked after
  };
  const Case cases[] = {
      {"open", [](TRecordFile& f) { return RecFileOpen(f); }, {sharing}, 1},
      {"read",
       [](TRecordFile& f) {
         char buf[kRec];
         return RecFileRead(f, buf, 1, 1);
       },
       {"READ/OPEN error 1  4294967295  32\r\n" + p.string(), denied},
       1},
      {"write", [](TRecordFile& f) { return RecFileWrite(f, "wxyz", 0, 1); }, {sharing}, 1},
      // Creating reports its failure but leaves the flag to the callers.
      {"create",
       [](TRecordFile& f) { return RecFileCreate(f); },
       {"CREATE error 32  4294967295\r\n" + p.string()},
       0},
  };
  for (const Case& c : cases) {
    FileLockState().LeagueLocked = 0;
    TRecordFile f;
    RecFileInit(f, kRec, p);
    EXPECT_EQ(-1, c.op(f)) << c.name;
    ExpectTexts(c.messages, c.name);
    EXPECT_EQ(0, f.IsOpen) << c.name;
    EXPECT_EQ(c.locked, FileLockState().LeagueLocked) << c.name;
    EXPECT_EQ(std::optional<std::string>("AAAABBBB"), Contents(p)) << c.name;
  }

  // A shared read-only open reads alongside the writer.
  TRecordFile reader;
  RecFileInitShared(reader, kRec, p, true);
  char buf[kRec];
  EXPECT_EQ(0, RecFileRead(reader, buf, 1, 1));
  EXPECT_EQ("BBBB", std::string(buf, kRec));

  other.Release();
  TRecordFile f;
  RecFileInit(f, kRec, p);
  EXPECT_EQ(0, RecFileOpen(f));
  ExpectNoMessages();
}

TEST_F(RecordFileTest, LongPathsAreUsedWholeAndShownCut) {
  const fs::path folder = dir / std::string(120, 'd');
  fs::create_directory(folder);
  const fs::path p = folder / "league.nxb";
  TRecordFile f;
  RecFileInit(f, kRec, p);
  EXPECT_EQ(0, RecFileWrite(f, "wxyz", 0, 1));
  RecFileClose(f);
  EXPECT_EQ(std::optional<std::string>("wxyz"), Contents(p));

  RecFileInit(f, kRec, folder / "missing.nxb");
  char buf[kRec];
  EXPECT_EQ(-1, RecFileRead(f, buf, 0, 1));
  ExpectTexts(
      {"READ/OPEN error 0  4294967295  2\r\n" + (folder / "missing.nxb").string().substr(0, 100)},
      "long path");
}

TEST_F(RecordFileTest, AShortWriteIsAFailure) {
  const fs::path p = dir / "f.dat";
  TRecordFile f;
  RecFileInit(f, kRec, p);
  ASSERT_EQ(0, RecFileCreate(f));

  // Let the file hold 8 bytes only, then ask for 12.
  rlimit saved{};
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 8;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
  int r = RecFileWrite(f, "AAAABBBBCCCC", 0, 3);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(-1, r);
  ExpectTexts({"WRITE error 223   12  223\r\n" + p.string()}, "short write");
}

// While a read cache lives, a record is read from the disk once: a change made behind the
// program's back is not seen, the program's own writes are, and emptying the file
// forgets it. Without a cache every read goes to the disk.
TEST_F(RecordFileTest, AReadCacheAnswersRepeatedReadsWithWhatTheProgramWrote) {
  // Near the start of the file and far into it (the cache keeps those another way).
  for (const std::int32_t base : {0, 5000}) {
    SCOPED_TRACE(base);
    const fs::path p = dir / "cached.nxb";
    const std::string before(static_cast<std::size_t>(base) * kRec, '.');
    Put(p, before + "aaaabbbbcccc");
    TRecordFile f;
    RecFileInit(f, 4, p);
    char rec[5] = {};
    const auto read = [&](int r) {
      std::fill(std::begin(rec), std::end(rec), '\0');
      return RecFileRead(f, rec, base + r, 1) == 0 ? std::string(rec) : std::string("-");
    };
    const auto behind = [&](const std::string& bytes) {
      RecFileClose(f);
      Put(p, before + bytes);
    };
    {
      TRecordReadCache once;
      EXPECT_EQ("bbbb", read(1));
      behind("aaaaxxxxcccc");
      EXPECT_EQ("bbbb", read(1)) << "from memory";
      EXPECT_EQ("cccc", read(2));
      ASSERT_EQ(0, RecFileWrite(f, "yyyy", base + 1, 1));
      EXPECT_EQ("yyyy", read(1)) << "the program's own write";
      ASSERT_EQ(0, RecFileWrite(f, "zzzzwwww", base + 1, 2));
      EXPECT_EQ("zzzz", read(1)) << "a write of several records";
      EXPECT_EQ("wwww", read(2));
      ASSERT_EQ(0, RecFileCreate(f));
      EXPECT_EQ("-", read(1)) << "an emptied file";
    }
    behind("aaaabbbbcccc");
    EXPECT_EQ("bbbb", read(1));
    behind("aaaaxxxxcccc");
    EXPECT_EQ("xxxx", read(1)) << "no cache: from the disk";
    RecFileClose(f);
  }
  ExpectTexts({}, "cache");
}

// A pass about to read every record fills the cache in a few large reads, and one that
// only looks at a record looks at it where the cache keeps it.
TEST_F(RecordFileTest, ReadAheadFillsTheCacheAndKeptRecordsAreLookedAtInPlace) {
  const fs::path p = dir / "ahead.nxb";
  Put(p, "aaaabbbbccccdd");  // two and a half records after record 0's
  TRecordFile f;
  RecFileInit(f, kRec, p);
  const auto kept = [&](int r) {
    const std::uint8_t* at = RecFileKept(f, r);
    return at ? std::string(reinterpret_cast<const char*>(at), kRec) : std::string("-");
  };
  RecFileReadAhead(f, 0, 4);
  EXPECT_EQ("-", kept(0)) << "no cache: nothing kept";
  {
    TRecordReadCache once;
    char rec[kRec + 1] = {};
    ASSERT_EQ(0, RecFileRead(f, rec, 1, 1));
    ASSERT_EQ(0, RecFileWrite(f, "BBBB", 1, 1));  // kept as the program wrote it
    RecFileClose(f);
    Put(p, "aaaaxxxxccccdd");
    RecFileReadAhead(f, 0, 5);
    EXPECT_EQ("aaaa", kept(0));
    EXPECT_EQ("BBBB", kept(1)) << "a record kept already stays";
    EXPECT_EQ("cccc", kept(2));
    EXPECT_EQ("-", kept(3)) << "a torn last record is not kept";
    RecFileClose(f);
    Put(p, "yyyyxxxxzzzzdd");
    ASSERT_EQ(0, RecFileRead(f, rec, 2, 1));
    EXPECT_EQ("cccc", std::string(rec)) << "answered from memory";
    EXPECT_NE(0, RecFileRead(f, rec, 3, 1)) << "still past the end";
    ASSERT_EQ(0, RecFileWrite(f, "WWWW", 0, 1));
    EXPECT_EQ("WWWW", kept(0));
    ASSERT_EQ(0, ReplaceRecordFile(f, "qqqqrrrr", 2));
    EXPECT_EQ("-", kept(0)) << "a file replaced is forgotten";
    ASSERT_EQ(0, RecFileRead(f, rec, 0, 1));
    EXPECT_EQ("qqqq", std::string(rec));
    RecFileClose(f);
  }
  EXPECT_EQ("-", kept(0));
  ExpectTexts({}, "read ahead");
}

// The version of a kept record tells its bytes: the same while the cache answers with
// the same bytes, one never given before whenever it keeps new ones for the record.
// What a pass keeps with the cache goes with it.
TEST_F(RecordFileTest, AKeptRecordsVersionChangesWithItsBytesAndExtrasGoWithTheCache) {
  const fs::path p = dir / "versions.nxb";
  Put(p, "aaaabbbbcccc");
  TRecordFile f;
  RecFileInit(f, kRec, p);
  char rec[kRec + 1] = {};
  const auto read = [&](int r) { ASSERT_EQ(0, RecFileRead(f, rec, r, 1)); };
  EXPECT_EQ(0u, RecFileKeptVersion(f, 1)) << "no cache";
  struct TExtra : TReadCacheExtra {
    explicit TExtra(bool& gone) : Gone(gone) {}
    ~TExtra() override { Gone = true; }
    bool& Gone;
  };
  bool gone = false;
  const char tag = 0;
  EXPECT_EQ(nullptr, RecReadCacheKeep(&tag, std::make_unique<TExtra>(gone)));
  EXPECT_TRUE(gone) << "no cache: dropped";
  gone = false;
  {
    TRecordReadCache once;
    read(1);
    std::set<std::uint64_t> seen{0, RecFileKeptVersion(f, 1)};
    const struct {
      const char* name;
      std::function<void()> step;
      bool changes;
    } steps[] = {
        {"read again", [&] { read(1); }, false},
        {"another record read and written",
         [&] {
           read(2);
           ASSERT_EQ(0, RecFileWrite(f, "CCCC", 2, 1));
         },
         false},
        {"read ahead", [&] { RecFileReadAhead(f, 0, 3); }, false},
        {"written", [&] { ASSERT_EQ(0, RecFileWrite(f, "BBBB", 1, 1)); }, true},
        {"written within several, read again",
         [&] {
           ASSERT_EQ(0, RecFileWrite(f, "xxxxyyyy", 1, 2));
           EXPECT_EQ(0u, RecFileKeptVersion(f, 1)) << "not kept";
           read(1);
         },
         true},
        {"the file forgotten, read again",
         [&] {
           RecFileForget(p);
           read(1);
         },
         true},
        {"rolled back, read again",
         [&] {
           RecFilesRolledBack();
           read(1);
         },
         true},
        {"the file created afresh, written",
         [&] {
           ASSERT_EQ(0, RecFileCreate(f));
           ASSERT_EQ(0, RecFileWrite(f, "zzzzzzzz", 0, 2));
           read(1);
         },
         true},
    };
    for (const auto& s : steps) {
      const std::uint64_t before = RecFileKeptVersion(f, 1);
      s.step();
      const std::uint64_t after = RecFileKeptVersion(f, 1);
      if (s.changes)
        EXPECT_TRUE(seen.insert(after).second) << s.name << ": a version never given before";
      else
        EXPECT_EQ(before, after) << s.name;
    }
    auto* extra = RecReadCacheKeep(&tag, std::make_unique<TExtra>(gone));
    ASSERT_NE(nullptr, extra);
    EXPECT_EQ(extra, RecReadCacheExtra(&tag));
    EXPECT_EQ(nullptr, RecReadCacheExtra(&seen)) << "another tag";
    EXPECT_FALSE(gone);
    RecFileClose(f);
  }
  EXPECT_TRUE(gone) << "gone with the cache";
  EXPECT_EQ(nullptr, RecReadCacheExtra(&tag));
  EXPECT_EQ(0u, RecFileKeptVersion(f, 1));
  ExpectTexts({}, "versions");
}

// Files a pass leaves open are closed when it ends, and at once when its change is
// rolled back: the undo removes a file the change made, and a descriptor still open on
// it would write where nobody reads.
TEST_F(RecordFileTest, FilesKeptOpenAreClosedAtTheEndAndOnARollBack) {
  const fs::path kept = dir / "LEAGUE.nxt";
  const fs::path made = dir / "LEAGUE.nxb";
  Put(kept, "aaaabbbb");
  TRecordFile f, g;
  RecFileInit(f, kRec, kept);
  RecFileInit(g, kRec, made);
  ASSERT_EQ(0, RecFileOpen(f));
  EXPECT_EQ(0, RecFileCloseLater(f));
  EXPECT_FALSE(f.IsOpen) << "no pass: closed at once";
  {
    TKeepFilesOpen open;
    {
      TKeepFilesOpen inner;
      ASSERT_EQ(0, RecFileWrite(f, "cccc", 1, 1));
      EXPECT_EQ(0, RecFileCloseLater(f));
      EXPECT_EQ(0, RecFileCloseLater(f));
    }
    EXPECT_TRUE(f.IsOpen) << "the inner pass leaves it to the outer one";
    test::OtherProgram other(kept, kRec);
    EXPECT_FALSE(other.Holding()) << "still held against other writers";
  }
  EXPECT_FALSE(f.IsOpen);
  EXPECT_EQ("aaaacccc", Contents(kept).value_or("-"));

  {
    TRecordReadCache once;
    TKeepFilesOpen open;
    {
      TSaveGuard change(dir / "LEAGUE.jnl");
      char rec[kRec + 1] = {};
      ASSERT_EQ(0, RecFileRead(f, rec, 0, 1));
      ASSERT_EQ(0, RecFileWrite(f, "ffff", 0, 1));
      EXPECT_EQ(0, RecFileCloseLater(f));
      ASSERT_EQ(0, RecFileWrite(g, "dddd", 0, 1));  // a file the change makes
      EXPECT_EQ(0, RecFileCloseLater(g));
      ASSERT_TRUE(g.IsOpen);
      EXPECT_EQ(0, change.RollBack());
      EXPECT_FALSE(g.IsOpen) << "closed by the roll back";
      EXPECT_FALSE(fs::exists(made));
      ASSERT_EQ(0, RecFileRead(f, rec, 0, 1));
      EXPECT_EQ("aaaa", std::string(rec)) << "as the undo put it back, not as the cache had it";
    }
    // Opened afresh: the write reaches a file under the name.
    ASSERT_EQ(0, RecFileWrite(g, "eeee", 0, 1));
    EXPECT_EQ(0, RecFileCloseLater(g));
  }
  EXPECT_FALSE(g.IsOpen);
  EXPECT_EQ("eeee", Contents(made).value_or("-"));
  ExpectTexts({}, "kept open");
}

}  // namespace
}  // namespace nrx
