#include "brackets/shuffle_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/shuffle_table.h"
#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "support/league_test_support.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

using namespace bracket_state;

class ShuffleSessionTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetBracketSeedSource([] { return 20240315u; });
    ResetBracketFile(Brackets().Block);
    Brackets().Process = TBracketState{};
    Brackets().DebugMode = false;
    ShuffleSession() = TShuffleSession{};
  }
  void TearDown() override {
    SetBracketSeedSource({});
    SetPasswordPort(nullptr);
    LeagueTest::TearDown();
  }
  // `count` entrants of one entry each (IDs from 101), the table of set 1, week 3.
  static void Register(int count, int entries = 1) {
    ClearRegistrationList();
    for (int i = 0; i < count; ++i) SetRegistration(101 + i, entries);
    ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, Brackets().Process, 1));
  }
  static TBracketStateHeader& H() { return Brackets().Process.Header; }
};

TEST_F(ShuffleSessionTest, TheStartPageBeforeAndAfterAShuffle) {
  TShuffleSummary s = RefreshShuffleSummary();
  EXPECT_FALSE(s.StartEnabled);
  EXPECT_EQ("", s.StartCaption);
  EXPECT_EQ("", s.UndoCaption);
  EXPECT_EQ("", s.AdvancedCaption);

  Register(21);
  s = RefreshShuffleSummary();
  EXPECT_TRUE(s.StartEnabled);
  EXPECT_EQ(kLampByes, s.Lamp);
  EXPECT_EQ("Assign Bowlers to Brackets", s.StartCaption);
  EXPECT_EQ("Registration is open", s.Status);
  EXPECT_EQ("3 Brackets Processed with 3 BYEs", s.Label1);
  EXPECT_EQ("2 Full brackets.", s.Label2);
  EXPECT_EQ("3 People needed to fill next bracket", s.Label3);
  EXPECT_EQ("21 total registrations", s.Label4);
  EXPECT_EQ("21 people entered brackets", s.Label5);
  EXPECT_EQ("21 actual entries were processed.", s.Label6);
  EXPECT_EQ("", s.Label7);
  EXPECT_EQ("", s.Label12);

  ASSERT_EQ(0, StartShuffle(false, true, {}));
  s = RefreshShuffleSummary();
  EXPECT_TRUE(s.Assigned);
  EXPECT_EQ("Re-do Bracket Assignments", s.StartCaption);
  EXPECT_EQ("Bowlers have been assigned to this set of brackets", s.Status);
  EXPECT_EQ(0, s.Label8.rfind("0 conflicts in the first game    ", 0));
  EXPECT_EQ(0, s.Label12.rfind("Assigning bowlers completed with no conflicts.     No. tries: ", 0))
      << s.Label12;
  EXPECT_EQ(1, H().Get(Locked));
  EXPECT_EQ(1, H().Get(ShuffledNow));

  // Another shuffle is asked for first; No keeps everything.
  messages.Answer(kResultNo);
  const int placed = H().Get(EntriesPlaced);
  EXPECT_EQ(1, StartShuffle(false, true, {}));
  EXPECT_EQ(placed, H().Get(EntriesPlaced));
  ASSERT_EQ(1u, messages.Take().size());

  // A typed fill count drops the assignment without a question.
  ChangeFillCount(4);
  EXPECT_EQ(0, H().Get(EntriesPlaced));
  s = RefreshShuffleSummary();
  EXPECT_FALSE(s.Assigned);
  EXPECT_EQ(4, H().Get(FillBrackets));
}

TEST_F(ShuffleSessionTest, StopInTheFirstTryEndsBeforeTheSecond) {
  Register(40, 3);
  int calls = 0;
  ASSERT_EQ(0, StartShuffle(false, false, [&] {
              if (++calls == 1) H().Set(StopRequested, std::uint8_t{1});
            }));
  EXPECT_EQ(1, Brackets().Undo.Header.Get(EndReason));
  EXPECT_EQ(1, Brackets().Undo.Header.Get(TryNumber));
  EXPECT_EQ(0, RefreshShuffleSummary().Label12.rfind(
                   "Assigning bowlers was terminated by the user. ", 0));
}

TEST_F(ShuffleSessionTest, UndoBringsBackTheAssignmentAndItsRegistrations) {
  Register(16);
  ASSERT_EQ(0, StartShuffle(false, true, {}));
  const TBracketState before = Brackets().Process;
  const TRegistrationList registered = Brackets().Registrations;

  messages.Answer(kResultYes);
  ASSERT_TRUE(ReOpenRegistration());
  messages.Take();
  EXPECT_EQ(0, H().Get(Locked));
  EXPECT_EQ("Un-Do Changes", RefreshShuffleSummary().UndoCaption);
  SetRegistration(101, 0);

  UndoShuffle();
  EXPECT_EQ(before.Header.bytes, H().bytes);
  EXPECT_EQ(before.Brackets, Brackets().Process.Brackets);
  EXPECT_EQ(registered.RegCount, Brackets().Registrations.RegCount);
  EXPECT_EQ(registered.RegIds, Brackets().Registrations.RegIds);

  // The no-byes lamp asks first when assigned, then drops the assignment.
  messages.Answer(kResultYes);
  ASSERT_TRUE(ChooseByes(kLampNoByes));
  messages.Take();
  EXPECT_EQ(kLampNoByes, RefreshShuffleSummary().Lamp);
  EXPECT_EQ(2, H().Get(BracketCount));
}

TEST_F(ShuffleSessionTest, TimesOnTheSegmentDisplay) {
  const double second = 1.0 / 86400;
  struct Case {
    double seconds;
    const char* led;
  };
  const Case cases[] = {
      {5 * 60 + 12, "   5:12"}, {3600 + 5 * 60 + 12, " 1:05:12"},
      {15 * 60 + 2, "  15:02"}, {11 * 3600, "11:00:00"},
      {0, "   0:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.led, LedTimeText(c.seconds * second)) << c.seconds;
  EXPECT_EQ("01:05:12", ElapsedText((3600 + 312) * second));
}

TEST_F(ShuffleSessionTest, OnlyAMatchedPasswordTurnsOnDebugMode) {
  test::ScriptedPasswords passwords;
  SetPasswordPort(&passwords);
  // Nothing installed: nothing to ask, and that is no match.
  EXPECT_FALSE(AskBracketDebugMode());
  Program().BracketDebugPassword = "dimrocks";
  Program().BracketDebugPassword2 = "quarrytune";
  Brackets().DebugMode = true;
  passwords.Enter("granite");
  passwords.Cancel();
  EXPECT_FALSE(AskBracketDebugMode());
  messages.Take();
  passwords.Enter("QUARRYTUNE");
  EXPECT_TRUE(AskBracketDebugMode());
  EXPECT_EQ("Advanced Options", RefreshShuffleSummary().AdvancedCaption);
  EXPECT_EQ(0u, passwords.UnusedAnswers());
}

TEST_F(ShuffleSessionTest, HelpTopicsAndTheScreenOfAWeek) {
  EXPECT_EQ("Bracket_financial_setup", BracketHelpTopic(1, 2));
  EXPECT_EQ("Payout_display", BracketHelpTopic(2, 4));
  EXPECT_EQ("Welcome", BracketHelpTopic(2, 9));
  EXPECT_EQ("Shuffle_Brackets", BracketHelpTopic(4, 0));
  EXPECT_EQ("", BracketHelpTopic(7, 0));

  struct Screen : TShuffleScreenPort {
    bool answer = false;
    std::uint8_t locked = 0;
    bool ShowBracketShuffle() override {
      Brackets().Process.Header.Set(Locked, locked);
      return answer;
    }
  } screen;
  OpenLeague().Files.Stem = folder.Path() / "TEST";
  InstallShuffleScreenPort(&screen);
  SetShuffledFlag(3, 2, true);
  SetEntriesChangedFlag(3, 2, true);
  screen.answer = true;
  EXPECT_TRUE(ShuffleSetForWeek(3, 2));
  EXPECT_TRUE(IsSetShuffled(3, 2));
  EXPECT_FALSE(IsSetEntriesChanged(3, 2));
  EXPECT_EQ(2, Brackets().CurrentSet);
  messages.Take();
  screen.answer = false;  // cancelled: the set keeps the state's lock
  EXPECT_FALSE(ShuffleSetForWeek(3, 2));
  EXPECT_FALSE(IsSetShuffled(3, 2));
  messages.Take();
  InstallShuffleScreenPort(nullptr);
}

}  // namespace
}  // namespace nrx
