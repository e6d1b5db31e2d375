#include "awards/youth_qualifiers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "awards/awards_state.h"
#include "awards/youth_list.h"
#include "league/files/bowler_file.h"
#include "league/rosters/award_work_table.h"
#include "league/rosters/name_index.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

constexpr const char* kNames[4][2][2] = {{{"Adams", "Amy"}, {"Baker", "Ben"}},
                                         {{"Clark", "Cora"}, {"Dunn", "Dora"}},
                                         {{"Evans", "Eve"}, {"Frost", "Finn"}},
                                         {{"Gray", "Gus"}, {"Hill", "Hana"}}};

// Four children with youth entries made by hand; Evans and the rest have none.
//   Amy  girl 14, handicap in period 1 (30), series 400 / 380, period-1 qualifier
//   Ben  boy 11 (always handicap), series 300
//   Cora girl 13, handicap in period 1 (20), series 0 / 390
//   Dora girl 15, scratch, series 0 / 360, qualifier of the scratch division
class YouthQualifiersTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    Awards() = TAwardsState{};
    AwardWorkTable() = TAwardWorkTable{};
    CreateFourTeamLeague("YOUTH");
    FillBowlers([](int t, int j) { return std::string(kNames[t - 1][j - 1][0]); },
                [](int t, int j) { return std::string(kNames[t - 1][j - 1][1]); }, false);
    ASSERT_EQ(0, BuildAlphaList());
    const std::array<std::uint8_t, 4> weeks = {5, 6, 20, 21};
    for (std::size_t i = 0; i < 4; ++i)
      OpenLeague().Rules.Set(rules::YouthQualifyingWeeks[i], weeks[i]);
    Add(Amy(), 2, 14, {400, 380, 0, 0}, 0x01, 30, 150);
    Add(Ben(), 1, 11, {300, 0, 0, 0}, 0x00, 60, 0);
    Add(Cora(), 2, 13, {0, 390, 0, 0}, 0x01, 20, 0);
    Add(Dora(), 2, 15, {0, 360, 0, 0}, 0x00, 0, 0);
    RankYouthList(1);
    RankYouthList(2);
    ExpectNoMessages();
  }
  void TearDown() override {
    AwardWorkTable() = TAwardWorkTable{};
    Awards() = TAwardsState{};
    FourTeamLeagueTest::TearDown();
  }

  std::int16_t Amy() const { return ids[0][0]; }
  std::int16_t Ben() const { return ids[0][1]; }
  std::int16_t Cora() const { return ids[1][0]; }
  std::int16_t Dora() const { return ids[1][1]; }

  static void Add(std::int16_t id, std::uint8_t sex, std::uint8_t age,
                  std::array<std::int16_t, 4> series, std::uint8_t flags, std::int16_t handicap,
                  std::int16_t average) {
    TAwardWorkTable& t = AwardWorkTable();
    TAwardWorkEntry& e = t.Entries[static_cast<std::size_t>(++t.Count)];
    e = TAwardWorkEntry{};
    e.BowlerID = id;
    e.SexClass = sex;
    e.Age = age;
    e.Series = series;
    e.YouthFlags = flags;
    e.Handicap[0] = handicap;
    e.Average[0] = average;
    ComputeYouthEntry(id);
  }
  // The entry of the bowler (entries move when a period is ranked).
  static int EntryOf(std::int16_t id) {
    for (int n = 1; n <= YouthListCount(); ++n)
      if (YouthEntry(n).BowlerID == id) return n;
    ADD_FAILURE() << "no entry for " << id;
    return 0;
  }
  static std::uint8_t Flags(std::int16_t id) { return YouthEntry(EntryOf(id)).YouthFlags; }
  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b;
  }
  static std::vector<std::string> Texts(int mode, int division) {
    std::vector<std::string> t;
    for (const TYouthLine& l : YouthListLines(mode, division)) t.push_back(l.Text);
    return t;
  }
};

constexpr const char* kAlreadyAccepted =
    "This child as already accepted entry into the Pepsi Tournament.\r\n"
    "Has this child now decided to DECLINE?";
constexpr const char* kDidNotQualify =
    "This child did not qualify for the Pepsi Tournament. Do you wish to allow the child to "
    "accept, anyway?";
constexpr const char* kAcceptedFirst =
    "This child has already accepted in the first qualifying period. Accepting in the second "
    "period will remove this child from the first period. Do you wish to allow the child to "
    "accept for the second qualifying round?";

TEST_F(YouthQualifiersTest, AcceptingADeclinedChildWaitsUntilTheAnswerIsCleared) {
  YouthDeclines(EntryOf(Amy()), 1);
  ExpectNoMessages();
  EXPECT_EQ(0x05, Flags(Amy()));
  EXPECT_EQ(0x05, Stored(Amy()).Get(bowler::YouthFlags));

  YouthAccepts(EntryOf(Amy()), 1);
  ExpectNoMessages();
  EXPECT_EQ(0x05, Stored(Amy()).Get(bowler::YouthFlags));

  YouthClearAnswer(EntryOf(Amy()), 1);
  EXPECT_EQ(0x01, Stored(Amy()).Get(bowler::YouthFlags));
  // Ranked again at once: the cleared child qualifies again.
  EXPECT_EQ(1, YouthEntry(EntryOf(Amy())).Mark[0]);

  YouthAccepts(EntryOf(Amy()), 1);
  ExpectNoMessages();
  const TBowlerRec b = Stored(Amy());
  EXPECT_EQ(0x11, b.Get(bowler::YouthFlags));
  EXPECT_EQ(1, b.Get(bowler::YouthQualifierMark[0]));
  EXPECT_EQ(0, b.Get(bowler::YouthQualifierMark[1]));
}

TEST_F(YouthQualifiersTest, AcceptingTheSecondPeriodAsksAndMovesTheAcceptance) {
  struct TCase {
    std::vector<int> answers;
    std::vector<std::string> asked;
    std::uint8_t flags;
  };
  const TCase cases[] = {
      {{kResultYes, kResultYes}, {kDidNotQualify, kAcceptedFirst}, 0x21},
      {{kResultYes, kResultNo}, {kDidNotQualify, kAcceptedFirst}, 0x11},
      {{kResultNo}, {kDidNotQualify}, 0x11},
  };
  for (const TCase& c : cases) {
    YouthAccepts(EntryOf(Amy()), 1);
    ASSERT_EQ(0x11, Flags(Amy()));
    for (int a : c.answers) messages.Answer(a);
    YouthAccepts(EntryOf(Amy()), 2);
    std::vector<std::string> asked;
    for (const TDialogRequest& r : messages.Take()) {
      asked.push_back(r.Message);
      EXPECT_EQ(kKindQuestion, r.Kind);
      EXPECT_EQ("Setting_up_for_the_Coca_Cola_tournament", r.HelpTopic);
    }
    EXPECT_EQ(c.asked, asked);
    EXPECT_EQ(c.flags, Stored(Amy()).Get(bowler::YouthFlags));
    YouthClearAnswer(EntryOf(Amy()), 2);
  }
}

TEST_F(YouthQualifiersTest, DecliningAsksOnlyWhenTheChildHadAccepted) {
  YouthDeclines(EntryOf(Dora()), 1);
  ExpectNoMessages();
  EXPECT_EQ(0x04, Stored(Dora()).Get(bowler::YouthFlags));

  YouthClearAnswer(EntryOf(Dora()), 1);
  YouthAccepts(EntryOf(Dora()), 1);
  messages.Answer(kResultNo);
  YouthDeclines(EntryOf(Dora()), 1);
  ExpectMessages({kAlreadyAccepted});
  EXPECT_EQ(0x10, Stored(Dora()).Get(bowler::YouthFlags));

  messages.Answer(kResultYes);
  YouthDeclines(EntryOf(Dora()), 1);
  ExpectMessages({kAlreadyAccepted});
  EXPECT_EQ(0x04, Stored(Dora()).Get(bowler::YouthFlags));
}

TEST_F(YouthQualifiersTest, OnlyAChildOver11MovesBetweenScratchAndHandicap) {
  YouthSetHandicap(EntryOf(Amy()), 1, false);
  EXPECT_EQ(0x00, Stored(Amy()).Get(bowler::YouthFlags));
  EXPECT_EQ(5, YouthEntry(EntryOf(Amy())).Division[0]);
  YouthSetHandicap(EntryOf(Amy()), 2, true);
  EXPECT_EQ(0x02, Stored(Amy()).Get(bowler::YouthFlags));

  const std::uint8_t before = Stored(Ben()).Get(bowler::YouthFlags);
  YouthSetHandicap(EntryOf(Ben()), 1, false);
  EXPECT_EQ(0x03, Flags(Ben()));
  EXPECT_EQ(before, Stored(Ben()).Get(bowler::YouthFlags));
}

TEST_F(YouthQualifiersTest, TheAllBowlersPageShowsTwoLinesPerYouthEntryInNameOrder) {
  const std::vector<TYouthLine> lines = YouthListLines(1, 0);
  ASSERT_EQ(8u, lines.size());
  EXPECT_EQ("Adams, Amy\tGirl\t14#H\t3#150#1#400#30#430#1# \t", lines[0].Text);
  // A qualifier of the first period is marked on its second-period line.
  EXPECT_EQ("\t\t\tScr\t5#-#2#-#-#-#-#M\t", lines[1].Text);
  const std::int16_t order[] = {Amy(), Ben(), Cora(), Dora()};
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(order[i / 2], YouthEntry(lines[i].Entry).BowlerID) << i;
}

TEST_F(YouthQualifiersTest, AZeroSeriesShowsABlankTotal) {
  struct TCase {
    int division;
    std::vector<std::string> lines;
  };
  const TCase cases[] = {
      {3,
       {"Adams, Amy\tGirl\t14#H\t3#150#5#400#30#430#1# \t", "\t\t\t\t\t\t6#380#30#410#",
        "Clark, Cora\tGirl\t13#H\t3#-#5#-#20##-# \t", "\t\t\t\t\t\t6#390#20#410#"}},
      {5, {"Dunn, Dora\tGirl\t15#Scr\t5#-#5#-#-##1# \t", "\t\t\t\t\t\t6#360#-#360#"}},
      {6, {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.lines, Texts(2, c.division)) << c.division;
}

TEST_F(YouthQualifiersTest, TheSummaryCountsEachPeriodAndDivision) {
  const std::vector<std::string> t = Texts(0, 0);
  ASSERT_EQ(16u, t.size());
  EXPECT_EQ("First Qualifying Period", t[0]);
  EXPECT_EQ("11 & under Boys\tHandicap\t2#5#1#1#-#-#", t[2]);
  EXPECT_EQ("12 & over Girls\tHandicap\t3#5#2#1#-#-#", t[3]);
  EXPECT_EQ(" ", t[7]);
  EXPECT_EQ("Second Qualifying Period", t[8]);
  EXPECT_EQ("12 & over Girls\tScratch\t5#5#-#-#-#-#", t[13]);
}

}  // namespace
}  // namespace nrx
