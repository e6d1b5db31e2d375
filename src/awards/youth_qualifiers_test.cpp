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
#include "support/youth_league_fixture.h"

namespace nrx {
namespace {

class YouthQualifiersTest : public test::YouthLeagueTest {
 protected:
  static std::vector<std::string> Texts(int mode, int division) {
    std::vector<std::string> t;
    for (const TYouthLine& l : YouthListLines(mode, division)) t.push_back(l.Text);
    return t;
  }
};

using test::kAcceptedFirst;
using test::kAlreadyAccepted;
using test::kDidNotQualify;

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
