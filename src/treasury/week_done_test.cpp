#include "treasury/week_done.h"

#include <gtest/gtest.h>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "support/weekly_fees_fixture.h"

namespace nrx {
namespace {

class WeekDoneTest : public test::WeeklyFeesFixture {
 protected:
  void SetUp() override {
    WeeklyFeesFixture::SetUp();
    OpenLeague().Rules.Set(rules::LegalLineup, std::uint16_t{2});
  }
  static bool Done(int w) {
    return Treasury().Header.Get(treasury::WeekDone[static_cast<std::size_t>(w)]) != 0;
  }
  static void ChargeEveryTeam(int w) {
    for (std::size_t t = 0; t < 4; ++t)
      Treasury().BowlersCharged[static_cast<std::size_t>(w)][t] = 3;
  }
};

constexpr const char* kNotEveryTeam =
    "You haven't entered payments for every team yet. Do you want to mark this week as "
    "finished anyway?";
constexpr const char* kAlreadyDone =
    "This week has already been marked as finished, do you want to change that now?";

TEST_F(WeekDoneTest, AnExpertTogglesWithoutAQuestion) {
  Program().ExpertiseLevel = 2;
  ToggleWeekDone(3);
  EXPECT_TRUE(Done(3));
  EXPECT_EQ("Click Here for Week Done", WeekDoneState(3).Caption);
  EXPECT_EQ(TWeekDoneLook::kMarked, WeekDoneState(3).Look);
  ToggleWeekDone(3);
  EXPECT_FALSE(Done(3));
  EXPECT_EQ(TWeekDoneLook::kOpen, WeekDoneState(3).Look);
  ExpectNoMessages();
}

TEST_F(WeekDoneTest, ABeginnerIsAskedBothWays) {
  Program().ExpertiseLevel = 1;
  messages.Answer(kResultNo);
  ToggleWeekDone(3);
  EXPECT_FALSE(Done(3));
  messages.Answer(kResultYes);
  ToggleWeekDone(3);
  EXPECT_TRUE(Done(3));
  messages.Answer(kResultNo);
  ToggleWeekDone(3);
  EXPECT_TRUE(Done(3));
  messages.Answer(kResultYes);
  ToggleWeekDone(3);
  EXPECT_FALSE(Done(3));
  ExpectMessages({kNotEveryTeam, kNotEveryTeam, kAlreadyDone, kAlreadyDone});
}

// A complete week is marked without a question, and its button is off.
TEST_F(WeekDoneTest, ACompleteWeekIsMarkedAndItsButtonIsOff) {
  Program().ExpertiseLevel = 1;
  ChargeEveryTeam(2);
  FirstOpenFeeWeek(2);
  const TWeekDoneState state = WeekDoneState(2);
  EXPECT_EQ("Week Done", state.Caption);
  EXPECT_FALSE(state.Enabled);
  EXPECT_EQ(TWeekDoneLook::kComplete, state.Look);
  ToggleWeekDone(2);
  EXPECT_TRUE(Done(2));
  ExpectNoMessages();
}

// Taking the mark back recomputes the complete flags of the weeks up to it.
TEST_F(WeekDoneTest, ClearingTheMarkRecomputesCompleteWeeks) {
  Program().ExpertiseLevel = 3;
  ToggleWeekDone(2);
  ChargeEveryTeam(2);
  ASSERT_EQ(TWeekDoneLook::kMarked, WeekDoneState(2).Look);
  ToggleWeekDone(2);
  EXPECT_FALSE(Done(2));
  EXPECT_EQ(TWeekDoneLook::kComplete, WeekDoneState(2).Look);
}

}  // namespace
}  // namespace nrx
