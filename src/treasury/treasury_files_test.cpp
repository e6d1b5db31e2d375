#include "treasury/treasury_files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/league_open.h"
#include "league/records/treasury_header.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/other_program.h"
#include "support/treasury_fixture.h"
#include "treasury/sanction_file.h"
#include "treasury/transactions.h"
#include "treasury/weekly_fees_session.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 2 * 12822;

// The treasury of the small league opened as the weekly fees screen opens it.
class TreasuryOpenTest : public test::TreasuryFixture {
 protected:
  void SetUp() override {
    TreasuryFixture::SetUp();
    ann = AddBowler({"Ann", "Lee", 1});
  }

  // Forgets what the treasury holds, as a program started afresh would.
  static void Forget() {
    ResetTreasuryFiles();
    Treasury() = TTreasuryState{};
    ClearTreasuryHeader(Treasury().Header, true);
  }

  // A treasury with money in every file: two payments of Ann, a team's, a journal line
  // and a fine.
  void StoreSomeMoney() {
    ASSERT_EQ(0, OpenWeeklyFeesFiles());
    for (std::int32_t paid : {1000, 500}) {
      TBowlerPayRec t;
      ClearBowlerTransaction(t);
      t.Set(bowler_pay::BowlerID, ann);
      t.Set(bowler_pay::Paid, paid);
      ASSERT_GT(AppendBowlerTransaction(t, 0), 0);
    }
    ReadTeam(1, 1);  // made and written at once
    messages.Reset();
    TTeamPayRec team;
    ClearTeamTransaction(team);
    team.Set(team_pay::TeamNumber, std::uint16_t{1});
    team.Set(team_pay::Paid, 4000);
    ASSERT_EQ(1, AppendTeamTransaction(team, 0));
    ASSERT_EQ(0, LoadWeeklySummaries());
    ASSERT_EQ(1, AddTestJournalLine(1, 1, 1500));
    TFineRec fine;
    ClearFineRec(fine);
    fine.Set(fine::Who, std::int32_t{ann});
    fine.Set(fine::Amount, 100);
    ASSERT_EQ(1, WriteFineRec(fine, -1));
    ASSERT_EQ(0, SaveWeeklySummaries());
    ASSERT_EQ(0, WriteTreasuryHeader(Stem()));
    CloseFinanceFiles();
    ExpectNoMessages();
  }

  std::string Damaged(const std::string& extension) const {
    return "The file\r\n" + File(extension).string() +
           "\r\nis damaged or too short and could not be read. It has been left as it is.";
  }

  std::int16_t ann = 0;
};

TEST_F(TreasuryOpenTest, ADamagedMoneyFileIsReportedByNameAndNothingIsWritten) {
  StoreSomeMoney();
  const test::LeagueFileSet stored = test::ReadLeagueFiles(Stem());
  struct Case {
    const char* extension;
    std::size_t cut;             // bytes taken off its end; all of it with 0
    std::int32_t sanctionLines;  // else the count in the sanction file's record 0
  } cases[] = {
      {".py3", 128, -1}, {".py3", 5, -1}, {".py3", 0, -1},  {".py4", 256, -1},
      {".py2", 256, -1}, {".py2", 1, -1}, {".py5", 32, -1}, {".py1", 3, -1},
      {".sn2", 0, -1},   {".sn2", 1, -1}, {".sn2", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.extension) + " less " + std::to_string(c.cut));
    test::LayLeagueFiles(Stem(), stored);
    test::Bytes bytes = stored.at(File(c.extension).filename().string());
    if (c.sanctionLines >= 0)
      std::memcpy(&bytes[sanction::HeaderCount.off], &c.sanctionLines, 4);
    else
      bytes.resize(c.cut == 0 ? 0 : bytes.size() - c.cut);
    test::WriteBytes(File(c.extension), bytes);
    const test::LeagueFileSet damaged = test::ReadLeagueFiles(Stem());
    Forget();
    const bool sanctions = std::string(c.extension) == ".sn2";
    EXPECT_EQ(sanctions ? -1 : -100, OpenWeeklyFeesFiles());
    ExpectMessages({Damaged(c.extension)});
    // Nor does a way in past the screen's own check write anything.
    EXPECT_EQ(-1, sanctions ? OpenSanctionFile(Stem(), false) : OpenPaymentFiles(Stem()));
    ExpectMessages({Damaged(c.extension)});
    TBowlerPayRec t;
    ClearBowlerTransaction(t);
    t.Set(bowler_pay::BowlerID, ann);
    EXPECT_EQ(-1, AppendBowlerTransaction(t, 0));
    EXPECT_EQ(-1, WriteBowlerTransaction(t, 1));
    TSanctionRec line;
    ClearSanctionRec(line);
    EXPECT_EQ(-1, WriteSanctionRecord(line, 0));
    EXPECT_EQ(damaged, test::ReadLeagueFiles(Stem()));
    messages.Reset();
  }
  // Put back whole, the files open again with every payment.
  test::LayLeagueFiles(Stem(), stored);
  Forget();
  ASSERT_EQ(0, OpenWeeklyFeesFiles());
  TBowlerPayRec second;
  ReadBowlerTransaction(second, 2);
  EXPECT_EQ(500, second.Get(bowler_pay::Paid));
  ExpectNoMessages();
}

// Whole records that hold no transaction, a missing file whose records the header still
// counts or the bowlers still point into, and a sanction count below 0: refused by name,
// and every file stays as it was.
TEST_F(TreasuryOpenTest, MoneyRecordsOutOfRangeOrAFileStillCountedAndMissingAreRefused) {
  StoreSomeMoney();
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(ann, b));
  b.Set(bowler::SanctionChainHead, std::int32_t{1});
  ASSERT_EQ(0, WriteAnyBowler(ann, b));
  const test::LeagueFileSet stored = test::ReadLeagueFiles(Stem());
  auto random = [](test::Bytes& bytes, std::size_t from, std::size_t size) {
    std::uint32_t x = 12345;
    for (std::size_t i = from; i < from + size; ++i) {
      x = x * 1103515245u + 12345u;
      bytes[i] = static_cast<std::uint8_t>(x >> 16);
    }
  };
  const std::string missingPy4 =
      "The money file\r\n" + File(".py4").string() + "\r\nis missing, but the treasurer file\r\n" +
      File(".thr").string() +
      "\r\ncounts 1 of its records. The treasury has not been opened, and its files have "
      "been left as they are.";
  const std::string missingSn2 =
      "The sanction file\r\n" + File(".sn2").string() +
      "\r\nis missing, but the league's bowlers still have sanction lines in it. The "
      "sanctions have not been opened, and the league's files have been left as they are.";
  const struct {
    const char* what;
    const char* extension;
    std::function<void(test::Bytes&)> damage;  // none: the file removed
    int opened;
    std::string message;
  } cases[] = {
      {"a random bowler transaction", ".py3", [&](test::Bytes& f) { random(f, 2 * 128, 128); },
       -100, Damaged(".py3")},
      {"a random team transaction", ".py4", [&](test::Bytes& f) { random(f, 256, 256); }, -100,
       Damaged(".py4")},
      {"a week beyond the season", ".py3",
       [](test::Bytes& f) { f[128 + bowler_pay::Week.off] = 0xFF; }, -100, Damaged(".py3")},
      {"a link past the file", ".py3",
       [](test::Bytes& f) { f[128 + bowler_pay::Next.off + 2] = 0x01; }, -100, Damaged(".py3")},
      {"a team past the last", ".py4",
       [](test::Bytes& f) { f[256 + team_pay::TeamNumber.off] = 0xC9; }, -100, Damaged(".py4")},
      {"the team transactions missing", ".py4", nullptr, -100, missingPy4},
      {"a sanction count below 0", ".sn2",
       [](test::Bytes& f) { std::memset(&f[sanction::HeaderCount.off], 0xFF, 4); }, -1,
       Damaged(".sn2")},
      {"the sanction lines missing", ".sn2", nullptr, -1, missingSn2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::LayLeagueFiles(Stem(), stored);
    if (c.damage) {
      test::Bytes bytes = stored.at(File(c.extension).filename().string());
      c.damage(bytes);
      test::WriteBytes(File(c.extension), bytes);
    } else {
      fs::remove(File(c.extension));
    }
    const test::LeagueFileSet damaged = test::ReadLeagueFiles(Stem());
    Forget();
    EXPECT_EQ(c.opened, OpenWeeklyFeesFiles());
    ExpectMessages({c.message});
    CloseFinanceFiles();
    EXPECT_EQ(damaged, test::ReadLeagueFiles(Stem()));
    messages.Reset();
  }
  test::LayLeagueFiles(Stem(), stored);
  Forget();
  EXPECT_EQ(0, OpenWeeklyFeesFiles());
  ExpectNoMessages();
}

TEST_F(TreasuryOpenTest, AMissingHeaderBesideTheMoneyFilesIsRefused) {
  StoreSomeMoney();
  fs::remove(File(".thr"));
  const test::LeagueFileSet before = test::ReadLeagueFiles(Stem());
  for (const char* extension : {".py1", ".py2", ".py3", ".py4", ".py5"}) {
    SCOPED_TRACE(extension);
    // That money file alone beside the league.
    test::LeagueFileSet only;
    for (const auto& [name, bytes] : before)
      if (fs::path(name).extension().string().rfind(".py", 0) != 0) only[name] = bytes;
    const std::string money = File(extension).filename().string();
    only[money] = before.at(money);
    test::LayLeagueFiles(Stem(), only);
    Forget();
    EXPECT_EQ(-100, OpenWeeklyFeesFiles());
    ExpectMessages({"The treasurer file\r\n" + File(".thr").string() +
                    "\r\nis missing, but the league's money files are there:\r\n" +
                    File(extension).string() +
                    "\r\nWithout it their payments cannot be read. The files have been left "
                    "as they are and not opened."});
    EXPECT_EQ(only, test::ReadLeagueFiles(Stem()));
  }
}

TEST_F(TreasuryOpenTest, AHeaderThatIsRefusedMovesNoFeeSetupAway) {
  StoreSomeMoney();
  Forget();
  ASSERT_EQ(0, OpenWeeklyFeesFiles());
  for (int w : {2, 3}) {
    TFeeCodeSet codes;
    ReadFeeCodesForWeek(codes, kFeeCodes - 1, w);  // the week's own file
  }
  CloseFinanceFiles();
  const test::LeagueFileSet stored = test::ReadLeagueFiles(Stem());
  ASSERT_TRUE(stored.contains(File(".t3").filename().string()));
  // Another start of the league, and no date at all (the messages are the header's).
  for (double stamp : {45100.25, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(stamp);
    test::LeagueFileSet files = stored;
    test::Bytes& header = files.at(File(".thr").filename().string());
    std::memcpy(&header[treasury::LeagueStartStamp.off], &stamp, sizeof stamp);
    test::LayLeagueFiles(Stem(), files);
    Forget();
    EXPECT_EQ(-100, OpenWeeklyFeesFiles());
    EXPECT_EQ(1u, messages.Take().size());
    EXPECT_EQ(files, test::ReadLeagueFiles(Stem()));
  }
}

// The first fee setup of a league makes the treasurer header and the files beside it;
// a kill at any write, or a disk that fills, must leave a treasury that opens.
TEST_F(TreasuryOpenTest, TheFirstFeeSetupKilledOrOnAFullDiskLeavesATreasuryThatOpens) {
  const test::LeagueFileSet league = test::ReadLeagueFiles(Stem());
  const fs::path defaults = ProgramMoneyFileName(".wfd");
  auto freshLeague = [&] {
    Forget();
    test::LayLeagueFiles(Stem(), league);
    fs::remove(defaults);
  };
  auto opensWhole = [&](const std::string& after) {
    Forget();
    EXPECT_GE(RecoverLeagueChange(), 0) << after;
    messages.Reset();
    EXPECT_EQ(0, OpenWeeklyFeesFiles()) << after;
    ExpectNoMessages();
    EXPECT_EQ(kHeaderSize, test::ReadBytes(File(".thr")).size()) << after;
    CloseFinanceFiles();
  };
  const int kills = test::ForEachKillPoint(
      freshLeague, [] { return OpenWeeklyFeesFiles(); },
      [&](int n) { opensWhole("killed after write " + std::to_string(n)); });
  EXPECT_GT(kills, 3);

  // A full disk: the files may not grow past the limit in a child.
  for (rlim_t limit : {1000, 20000}) {
    freshLeague();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit small{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &small);
      ::_exit(OpenWeeklyFeesFiles() == 0 ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the setup did not fail on a disk full at " << limit;
    opensWhole("a disk full at " + std::to_string(limit));
  }
}

// A posting on a disk that fills at its first write fails and leaves every count of the
// treasurer header as it was, so that the header saved after it still opens the treasury.
TEST_F(TreasuryOpenTest, APostingFailedOnAFullDiskLeavesTheCountsAsTheFilesHoldThem) {
  StoreSomeMoney();
  const test::LeagueFileSet stored = test::ReadLeagueFiles(Stem());
  const std::int16_t id = ann;
  const struct {
    const char* what;
    std::function<bool()> post;  // true when it was refused
  } cases[] = {
      {"a bowler transaction",
       [id] {
         TBowlerPayRec t;
         ClearBowlerTransaction(t);
         t.Set(bowler_pay::BowlerID, id);
         return AppendBowlerTransaction(t, 0) < 0;
       }},
      {"a team transaction",
       [] {
         TTeamPayRec t;
         ClearTeamTransaction(t);
         t.Set(team_pay::TeamNumber, std::uint16_t{1});
         return AppendTeamTransaction(t, 0) < 0;
       }},
      {"a fine",
       [id] {
         TFineRec f;
         ClearFineRec(f);
         f.Set(fine::Who, std::int32_t{id});
         return WriteFineRec(f, -1) < 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::LayLeagueFiles(Stem(), stored);
    Forget();
    ASSERT_EQ(0, OpenWeeklyFeesFiles());
    CloseFinanceFiles();
    const int refused = test::RunInChild([&] {
      bool failed = false;
      {
        test::TFullDisk full(64);
        if (OpenWeeklyFeesFiles() != 0) return 2;
        failed = c.post();
      }
      WriteTreasuryHeader(Stem());  // as the close saves it
      CloseFinanceFiles();
      return failed ? 1 : 0;
    });
    EXPECT_EQ(1, refused);
    Forget();
    messages.Reset();
    EXPECT_EQ(0, OpenWeeklyFeesFiles());
    ExpectNoMessages();
    CloseFinanceFiles();
    EXPECT_EQ(stored, test::ReadLeagueFiles(Stem()));
  }
}

TEST_F(TreasuryOpenTest, TheLeagueCloseLeavesNoMoneyFileLocked) {
  StoreSomeMoney();
  Forget();
  ASSERT_EQ(0, OpenWeeklyFeesFiles());
  ASSERT_EQ(0, LoadWeeklySummaries());
  TFineRec fine;
  ReadFineRec(fine, 1);
  Close_League();
  for (const char* extension : {".py1", ".py2", ".py3", ".py4", ".py5", ".sn2"}) {
    if (!fs::exists(File(extension))) continue;
    test::OtherProgram other(File(extension), 32);
    EXPECT_TRUE(other.Holding()) << extension << " is still locked";
  }
}

}  // namespace
}  // namespace nrx
