#include "treasury/fee_week_moves.h"

#include <gtest/gtest.h>

#include "support/weekly_fees_fixture.h"

namespace nrx {
namespace {

class FeeWeekMovesTest : public test::WeeklyFeesFixture {
 protected:
  static std::int32_t Regular(int w) {
    return TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(w)][1].Get(fee_code::Amount[0]);
  }
  static void ClearWeek(int w) {
    TFeeCodeSet& set = TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(w)];
    for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(set[static_cast<std::size_t>(i)], i);
  }
  static std::int32_t RegularOnFile(int w) {
    TFeeCodeSet read{};
    TRecordFile f;
    RecFileInitShared(f, sizeof(TFeeCodeRec), FeeCodeFileName(Stem(), w), true);
    EXPECT_EQ(0, RecFileRead(f, read.data(), 0, kFeeCodes)) << "week " << w;
    RecFileClose(f);
    return read[1].Get(fee_code::Amount[0]);
  }
};

// Weeks 5 and 6 never set: both take week 4's fees and both files are written. With no
// earlier week holding a regular fee nothing is copied and no file is made.
TEST_F(FeeWeekMovesTest, FeeCodesComeForwardFromTheNearestWeekWithARegularFee) {
  TreasuryFiles().FeeCodesByWeek[4][1].Set(fee_code::Amount[0], 1250);
  ClearWeek(5);
  ClearWeek(6);
  CopyFeeCodesForward(6);
  for (int w : {5, 6}) {
    EXPECT_EQ(1250, Regular(w)) << "week " << w;
    EXPECT_EQ(1250, RegularOnFile(w)) << "week " << w;
    EXPECT_EQ(w,
              TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(w)][1].Get(fee_code::Week));
    EXPECT_EQ("R",
              TreasuryFiles().FeeCodesByWeek[static_cast<std::size_t>(w)][1].Get(fee_code::Code));
  }

  for (int w = 1; w <= 3; ++w) ClearWeek(w);
  std::filesystem::remove(FeeCodeFileName(Stem(), 3));
  CopyFeeCodesForward(3);
  EXPECT_EQ(0, Regular(3));
  EXPECT_FALSE(std::filesystem::exists(FeeCodeFileName(Stem(), 3)));
  CopyFeeCodesForward(1);  // nothing stands before week 1
  EXPECT_EQ(0, Regular(1));
  ExpectNoMessages();
}

// The treasurer in week 5 of a 30-week season whose header knows 32 weeks.
TEST_F(FeeWeekMovesTest, AWeekMoveGoesAtMostOneWeekBeyondTheTreasurersWeek) {
  Treasury().Header.Set(treasury::HighestNumWeeks, std::uint8_t{32});
  const std::string tooFar =
      "Going more than one week beyond your current week of bowling may cause problems and "
      "isn't allowed.";
  const std::string beyond =
      "This week is beyond the end of the season as indicated by your setup.";
  const struct {
    int week;
    bool ask;
    TFeeWeekMove result;
    int shown;
    std::vector<std::string> said;
  } cases[] = {
      {7, true, TFeeWeekMove::TooFarAhead, 5, {tooFar}},
      {7, false, TFeeWeekMove::TooFarAhead, 5, {}},
      {6, true, TFeeWeekMove::Shown, 6, {}},
      {2, true, TFeeWeekMove::Shown, 2, {}},
      {31, true, TFeeWeekMove::Shown, 31, {beyond}},
      {33, true, TFeeWeekMove::Unknown, 5, {}},
      {0, true, TFeeWeekMove::Unknown, 5, {}},
  };
  for (const auto& c : cases) {
    S().Work.ShownWeek = kTreasurerWeek;
    EXPECT_EQ(c.result, MoveToFeeWeek(c.week, c.ask)) << "week " << c.week;
    EXPECT_EQ(c.shown, S().Work.ShownWeek) << "week " << c.week;
    std::vector<std::string> said;
    for (const TDialogRequest& r : messages.Take()) said.push_back(r.Message);
    EXPECT_EQ(c.said, said) << "week " << c.week;
  }
}

// The sponsor fee of week 8 is brought up each time week 8 is entered while the
// treasurer is below it, once only after; a change of fees every time.
TEST_F(FeeWeekMovesTest, AReminderComesOnceTheTreasurersWeekHasReachedIt) {
  Treasury().Header.Set(treasury::SponsorFeeAmount, 2500);
  OpenLeague().Rules.Set(rules::FeeSetupMarks[8], std::uint8_t{0b101});
  const int treasurerWeeks[] = {7, 7, 8, 8, 9};
  for (int round = 0; round < 5; ++round) {
    const int c = treasurerWeeks[round];
    Treasury().Header.Set(treasury::TreasurerWeek, static_cast<std::uint8_t>(c));
    S().Work.ShownWeek = 7;
    ASSERT_EQ(TFeeWeekMove::Shown, MoveToFeeWeek(8, true));
    std::vector<std::string> said;
    for (const TDialogRequest& r : messages.Take()) said.push_back(r.Message);
    std::vector<std::string> expected;
    if (round < 3) expected.push_back("Team Sponsor Fee of $25.00 is due this week.");
    expected.push_back("Fees have changed begining this week.");
    EXPECT_EQ(expected, said) << "treasurer week " << c << ", round " << round;
  }
  // Going back a week brings up no reminder.
  S().Work.ShownWeek = 8;
  OpenLeague().Rules.Set(rules::FeeRemindersShown, std::uint8_t{0});
  ASSERT_EQ(TFeeWeekMove::Shown, MoveToFeeWeek(8, false));
  ExpectNoMessages();
}

// A team taken out of the order after week 3 is listed after the league's teams as an
// old team with the weeks it was in.
TEST_F(FeeWeekMovesTest, TheTeamListKeepsTeamsThatLeftTheOrder) {
  for (int w = 1; w <= 3; ++w) {
    TWeekRec& week = OpenLeague().Weeks[static_cast<std::size_t>(w)];
    week.Set(week::WeekTeamCount, std::uint8_t{5});
    week.Set(week::TeamRecordOf[5], std::uint8_t{5});
  }
  ASSERT_NO_FATAL_FAILURE(WriteGoneTeam("Gone Team"));
  messages.Reset();
  EXPECT_EQ(5, BuildReportTeamOrder(5));
  ASSERT_EQ(5u, S().Teams.size());
  for (int t = 1; t <= 4; ++t) {
    const TFeeTeamEntry& e = S().Teams[static_cast<std::size_t>(t - 1)];
    EXPECT_EQ(t, e.Number);
    EXPECT_FALSE(e.Old);
    EXPECT_EQ(1, e.FirstWeek);
    EXPECT_EQ(5, e.LastWeek);
  }
  const TFeeTeamEntry& old = S().Teams[4];
  EXPECT_TRUE(old.Old);
  EXPECT_EQ(5, old.Record);
  EXPECT_EQ("Gone Team", old.Name);
  EXPECT_EQ(1, old.FirstWeek);
  EXPECT_EQ(3, old.LastWeek);
}

// Week 2 has nobody charged: it is pointed out once, and not again in the same run.
TEST_F(FeeWeekMovesTest, AnIncompleteWeekIsPointedOutOnce) {
  OpenLeague().Rules.Set(rules::LegalLineup, std::uint16_t{2});
  for (int w = 1; w <= 5; ++w)
    for (int t = 0; t < 4; ++t)
      Treasury().BowlersCharged[static_cast<std::size_t>(w)][static_cast<std::size_t>(t)] =
          w == 2 || w == 3 ? 0 : 2;
  ReportIncompleteFeeWeek(6);
  ExpectMessages(
      {"It appears that atleast one week (week #2) does not have complete treasurer "
       "information. It is suggested that you look at that week."});
  ReportIncompleteFeeWeek(6);
  ReportIncompleteFeeWeek(2);  // nothing before week 2 is open
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
