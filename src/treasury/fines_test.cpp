#include "treasury/fines.h"

#include <gtest/gtest.h>

#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "support/file_bytes.h"
#include "support/kill_points.h"
#include "support/weekly_fees_fixture.h"
#include "treasury/team_money.h"
#include "treasury/transactions.h"

namespace nrx {
namespace {

class Fines : public test::WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    Show(1);
    line = LineOf(ids[0]);
    ASSERT_GT(line, 0);
  }
  static int LineOf(std::int16_t id) {
    for (int j = 1; j < kFeeLines; ++j)
      if (S().Work.Bowlers[static_cast<std::size_t>(j)].BowlerID == id) return j;
    return 0;
  }
  // A new fine of the owner, as the panel stores it.
  static std::int32_t Add(const TFineOwner& owner, std::int64_t amount, int week = 5,
                          int reason = 3) {
    TFineRec work;
    ClearFineRec(work);
    EXPECT_TRUE(SaveFine(owner, work, reason, amount, week, FineListLines(owner)));
    return work.Get(fine::Number);
  }
  static TFineRec Stored(std::int32_t n) {
    TFineRec f;
    ReadFineRec(f, n);
    return f;
  }
  static std::int32_t BowlerHeadOnFile(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b.Get(bowler::FineChainHead);
  }
  static std::vector<std::int32_t> Numbers(const std::vector<std::string>& lines) {
    std::vector<std::int32_t> n;
    for (const std::string& l : lines) n.push_back(FineLineRecord(l));
    return n;
  }
  int line = 0;
};

TEST_F(Fines, AnOwnerWithoutFinesHasTheOneNoFinesLine) {
  EXPECT_EQ(std::vector<std::string>{"0\tNo fines"}, FineListLines(TeamFineOwner()));
  EXPECT_EQ(std::vector<std::string>{"0\tNo fines"}, FineListLines(BowlerFineOwner(line)));
  EXPECT_FALSE(IsFineLine("0\tNo fines"));
}

// A negative amount is stored as its absolute value; the first fine becomes the head
// on the file and in the working set, a second is linked both ways; both count in their
// week's money.
TEST_F(Fines, FinesChainFromTheHeadAndPostIntoTheirWeek) {
  const TFineOwner owner = BowlerFineOwner(line);
  const std::int32_t first = Add(owner, -500);
  ASSERT_GT(first, 0);
  EXPECT_EQ(500, Stored(first).Get(fine::Amount));
  EXPECT_EQ(first, BowlerHeadOnFile(ids[0]));
  EXPECT_EQ(first, FineChainHead(owner));
  const std::int32_t second = Add(owner, 250, 5, 30);
  EXPECT_EQ(second, Stored(first).Get(fine::Next));
  EXPECT_EQ(first, Stored(second).Get(fine::Previous));
  EXPECT_EQ(-1, Stored(second).Get(fine::Next));

  const std::vector<std::string> lines = FineListLines(owner);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(std::to_string(first) + "\t1\t5\t10/02/23\tTardiness\t$5.00\t", lines[0]);
  EXPECT_TRUE(IsFineLine(lines[0]));
  EXPECT_EQ(std::to_string(second) + "\t2\t5\t10/02/23\tOther\t$2.50\t", lines[1]);

  const TBowlerWeekMoney& week = S().Work.Line(5, line);
  EXPECT_EQ(750, week.FineLevied);
  EXPECT_EQ(1, week.Fined);
  EXPECT_EQ(750, S().Work.LinePay(5, line).Get(bowler_pay::FineLevied));
  // Saved and loaded again, the week still holds the fines.
  ASSERT_EQ(0, SaveTeamMoney());
  ASSERT_EQ(0, LoadTeamMoney(1, 1));
  EXPECT_EQ(750, S().Work.Line(5, LineOf(ids[0])).FineLevied);
  EXPECT_EQ(first, S().Work.Bowlers[static_cast<std::size_t>(LineOf(ids[0]))].FineHead);
  ExpectNoMessages();
}

TEST_F(Fines, RemovingALineRelinksTheChain) {
  const TFineOwner owner = TeamFineOwner();
  const std::int32_t a = Add(owner, 100), b = Add(owner, 200), c = Add(owner, 300);
  EXPECT_EQ(a, Treasury().TeamFineHeads[0]);
  EXPECT_EQ(600, S().Work.TeamWeeks[5].FineLevied);

  RemoveFineLine(owner, FineListLines(owner), 0);  // the first of three
  EXPECT_EQ(b, Treasury().TeamFineHeads[0]);
  EXPECT_EQ(0, Stored(b).Get(fine::Previous));
  EXPECT_EQ((std::vector<std::int32_t>{b, c}), Numbers(FineListLines(owner)));
  EXPECT_EQ(500, S().Work.TeamWeeks[5].FineLevied);
  EXPECT_EQ(1, S().Work.TeamWeeks[5].Fined);

  const std::int32_t d = Add(owner, 400);
  RemoveFineLine(owner, FineListLines(owner), 1);  // the middle one
  EXPECT_EQ(d, Stored(b).Get(fine::Next));
  EXPECT_EQ(b, Stored(d).Get(fine::Previous));
  EXPECT_EQ((std::vector<std::int32_t>{b, d}), Numbers(FineListLines(owner)));
  EXPECT_EQ(600, S().Work.TeamWeeks[5].FineLevied);
  EXPECT_EQ(1, S().Work.TeamWeeks[5].Fined);
  ExpectNoMessages();
}

TEST_F(Fines, RemovingTheOnlyFineClearsTheHeadAndTheMark) {
  const TFineOwner owner = BowlerFineOwner(line);
  const std::int32_t n = Add(owner, 500);
  RemoveFineLine(owner, FineListLines(owner), 0);
  EXPECT_EQ(0, BowlerHeadOnFile(ids[0]));
  EXPECT_EQ(std::vector<std::string>{"0\tNo fines"}, FineListLines(owner));
  EXPECT_EQ(0, S().Work.Line(5, line).FineLevied);
  EXPECT_EQ(0, S().Work.Line(5, line).Fined);
  EXPECT_EQ(n, Stored(n).Get(fine::Number));  // the record stays, unlinked
  ExpectNoMessages();
}

// A change that also moves the fine to another week takes the old amount out of the
// old week.
TEST_F(Fines, AChangedFineLeavesItsOldWeek) {
  const TFineOwner owner = BowlerFineOwner(line);
  const std::int32_t n = Add(owner, 700, 3);
  EXPECT_EQ(700, S().Work.Line(3, line).FineLevied);
  TFineRec work = Stored(n);
  EXPECT_TRUE(SaveFine(owner, work, 2, 900, 3, FineListLines(owner)));
  EXPECT_EQ(900, S().Work.Line(3, line).FineLevied);
  work = Stored(n);
  EXPECT_TRUE(SaveFine(owner, work, 2, 900, 5, FineListLines(owner)));
  EXPECT_EQ(0, S().Work.Line(3, line).FineLevied);
  EXPECT_EQ(900, S().Work.Line(5, line).FineLevied);
  EXPECT_EQ(5, Stored(n).Get(fine::Week));
  EXPECT_EQ(kStartDay + 28, Stored(n).Get(fine::WeekDate));
  ExpectNoMessages();
}

// A link back, to itself or to another owner's fine ends the walk.
TEST_F(Fines, TheWalkEndsAtALinkThatDoesNotGrowOrLeavesTheOwner) {
  const TFineOwner owner = BowlerFineOwner(line);
  const std::int32_t a = Add(owner, 100), b = Add(owner, 200);
  TFineRec f = Stored(b);
  f.Set(fine::Next, a);  // back to the first
  ASSERT_EQ(b, WriteFineRec(f, b));
  EXPECT_EQ((std::vector<std::int32_t>{a, b}), Numbers(FineListLines(owner)));
  f.Set(fine::Next, b);  // to itself
  ASSERT_EQ(b, WriteFineRec(f, b));
  EXPECT_EQ(2u, FineListLines(owner).size());

  const std::int32_t other = Add(BowlerFineOwner(LineOf(ids[1])), 300);
  f.Set(fine::Next, other);
  ASSERT_EQ(b, WriteFineRec(f, b));
  const std::vector<std::string> lines = FineListLines(owner);
  ASSERT_EQ(3u, lines.size());
  const std::string o = std::to_string(other);
  EXPECT_EQ(o + "\tFine record #" + o + " doesn't match ID Number", lines[2]);
  EXPECT_FALSE(IsFineLine(lines[2]));

  f.Set(fine::Next, 90);  // beyond the file's count
  ASSERT_EQ(b, WriteFineRec(f, b));
  EXPECT_EQ("90\tUnable to fine record #90", FineListLines(owner).back());
  // Removing that line cuts the chain at its predecessor, posting nothing.
  RemoveFineLine(owner, FineListLines(owner), 2);
  EXPECT_EQ(-1, Stored(b).Get(fine::Next));
  EXPECT_EQ(300, S().Work.Line(5, line).FineLevied);
  ExpectNoMessages();
}

// Every crash while a fine is added or removed leaves the fine file, the chain's links,
// the head and the count as they were or as the change made them.
TEST_F(Fines, AKilledFineChangeLeavesTheOldChainOrTheNew) {
  const TFineOwner owner = BowlerFineOwner(line);
  ASSERT_GT(Add(owner, 100), 0);
  auto add = [&] {
    TFineRec work;
    ClearFineRec(work);
    return SaveFine(owner, work, 1, 200, 5, FineListLines(owner)) ? 0 : -1;
  };
  auto removeFirst = [&] {
    RemoveFineLine(owner, FineListLines(owner), 0);
    return 0;
  };
  for (const std::function<int()>& change : {std::function<int()>(add), {removeFirst}}) {
    const test::LeagueFileSet before = test::ReadLeagueFiles(Stem());
    const TTreasuryState header = Treasury();
    const auto bowlers = S().Work.Bowlers;
    auto reset = [&] {
      test::LayLeagueFiles(Stem(), before);
      Treasury() = header;
      S().Work.Bowlers = bowlers;
      CloseFinanceFiles();
      ASSERT_EQ(0, OpenPaymentFiles(Stem()));
    };
    ASSERT_EQ(0, change());
    const test::LeagueFileSet after = test::ReadLeagueFiles(Stem());
    ASSERT_NE(before, after);
    const int kills = test::ForEachKillPoint(reset, change, [&](int n) {
      ASSERT_GE(RecoverLeagueChange(), 0) << "write " << n;
      const test::LeagueFileSet now = test::ReadLeagueFiles(Stem());
      EXPECT_TRUE(now == before || now == after) << "killed after write " << n;
    });
    EXPECT_GT(kills, 0);
    // The next case starts from what this one made.
    reset();
    ASSERT_EQ(0, change());
    ASSERT_EQ(after, test::ReadLeagueFiles(Stem()));
  }
  messages.Reset();
}

TEST_F(Fines, AnotherTeamsFineIsNotPostedIntoTheLoadedTeam) {
  TFineRec f;
  ClearFineRec(f);
  f.Set(fine::OfTeam, std::uint8_t{1});
  f.Set(fine::Who, 2);
  f.Set(fine::Week, std::uint8_t{5});
  f.Set(fine::Amount, 400);
  PostFineToMoneyRecords(f, 0, true);
  EXPECT_EQ(0, S().Work.TeamWeeks[5].FineLevied);
  f.Set(fine::Who, 1);
  PostFineToMoneyRecords(f, 0, true);
  EXPECT_EQ(400, S().Work.TeamWeeks[5].FineLevied);
}

TEST(FineReasons, AReasonBeyondTheListIsOther) {
  EXPECT_EQ("Abuse of Bowling Alley Equipment", FineReasonText(0));
  EXPECT_EQ("Whinny and Annoying", FineReasonText(23));
  for (int reason : {24, 25, 30, 255, -1}) EXPECT_EQ("Other", FineReasonText(reason)) << reason;
}

// The last fine cannot be read: Yes removes that line and keeps the panel open, NO
// stores nothing.
TEST_F(Fines, AnUnreadableLastFineIsOfferedForRemoval) {
  const TFineOwner owner = BowlerFineOwner(line);
  const std::int32_t a = Add(owner, 100);
  TFineRec f = Stored(a);
  f.Set(fine::Next, 90);
  ASSERT_EQ(a, WriteFineRec(f, a));
  messages.Answer(kResultNo);
  TFineRec work;
  ClearFineRec(work);
  EXPECT_TRUE(SaveFine(owner, work, 1, 100, 5, FineListLines(owner)));
  ExpectMessages({"Unable to fine previous fine record. DO YOU WANT THAT RECORD REMOVED?",
                  "Unable to save the new fine record."});
  EXPECT_EQ(a, Treasury().Header.Get(treasury::FineCount));
  messages.Answer(kResultYes);
  ClearFineRec(work);
  EXPECT_FALSE(SaveFine(owner, work, 1, 100, 5, FineListLines(owner)));
  ExpectMessages({"Unable to fine previous fine record. DO YOU WANT THAT RECORD REMOVED?"});
  EXPECT_EQ(std::vector<std::int32_t>{a}, Numbers(FineListLines(owner)));
}

}  // namespace
}  // namespace nrx
