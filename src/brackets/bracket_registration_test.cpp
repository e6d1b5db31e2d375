#include "brackets/bracket_registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brackets/bracket_account.h"
#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/rosters/name_index.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

using namespace bracket_account;

class BracketRegistrationTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    ResetBracketFile(Brackets().Block);
    Brackets().Process = TBracketState{};
  }
  static void EnableSet(int set, bool team = false) {
    TBracketDef& d = Brackets().Block.Def(set);
    d.Set(bracket_def::Enabled, std::uint8_t{1});
    d.Set(bracket_def::TeamBracket, static_cast<std::uint8_t>(team));
    d.Set(bracket_def::EntryKind, static_cast<std::uint8_t>(team ? 2 : 0));
    RecomputeSetKinds(Brackets().Block);
  }
  // Bowler `id` renamed (and put on `team`, position `position` when given).
  static void Rename(std::int16_t id, const std::string& first, const std::string& last,
                     int team = -1, int position = 0) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, last);
    if (team >= 0) {
      b.Set(bowler::TeamNumber, static_cast<std::uint8_t>(team));
      b.Set(bowler::RosterPosition, static_cast<std::uint8_t>(position));
    }
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static std::vector<std::int32_t> BowlersOnly(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> v;
    for (const std::int32_t id : ids)
      if (id < kTeamEntrantBase) v.push_back(id);
    return v;
  }
};

TEST_F(BracketRegistrationTest, WithoutAnEnabledSetOnlyThePaymentsEdit) {
  TRegistrationWindow w;
  w.Open();
  ASSERT_GE(w.Entrants().size(), 8u);
  for (int c = kFirstSetColumn; c <= kLastSetColumn; ++c) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(RegistrationColumnShown(c));
  }
  std::vector<int> editable;
  for (int c = 0; c < kRegistrationColumns; ++c)
    if (!w.ReadOnly(1, c)) editable.push_back(c);
  EXPECT_EQ((std::vector<int>{kPaidInColumn, kPaidOutColumn}), editable);

  // An enabled singles set edits on bowler rows; team rows come only with a team set.
  EnableSet(2);
  w.Open();
  EXPECT_FALSE(w.ReadOnly(1, kFirstSetColumn + 1));
  EXPECT_EQ("Bwlr -2-", RegistrationHeading(kFirstSetColumn + 1));
  for (const std::int32_t id : w.Entrants()) EXPECT_LT(id, kTeamEntrantBase);
  Brackets().Block.Def(3).Set(bracket_def::EntryKind, std::uint8_t{2});  // in use, not enabled
  Brackets().Block.Def(3).Set(bracket_def::TeamBracket, std::uint8_t{1});
  RecomputeSetKinds(Brackets().Block);
  w.Open();
  ASSERT_EQ(kTeamEntrantBase + 1, w.Entrants().front());  // teams first by ID
  EXPECT_TRUE(w.ReadOnly(1, kFirstSetColumn + 1));        // a team row: not a bowler set
  EXPECT_EQ("Team -3-", RegistrationHeading(kFirstSetColumn + 2));
}

TEST_F(BracketRegistrationTest, ThirtyEntrantsPageOnceByTwelve) {
  EnableSet(1);
  // 8 bowlers on the teams, 22 more without a team.
  for (int k = 0; k < 22; ++k) {
    const std::int16_t id = CreateVacantBowler(2, 0, 0, ' ');
    ASSERT_GT(id, 0);
    Rename(id, "Extra", "X" + std::to_string(k), 0);
  }
  TRegistrationWindow w;
  w.Open();
  ASSERT_EQ(30u, w.Entrants().size());
  EXPECT_TRUE(w.ShowsScrollBar());
  const std::int32_t thirteenth = w.Entrants()[12];
  EXPECT_TRUE(w.PageDown());
  EXPECT_EQ(12, w.First());
  EXPECT_EQ(thirteenth, w.Row(1).Get(bowler::ID));
  EXPECT_EQ(0, w.Row(19).Get(bowler::ID));  // past the end of the list
  EXPECT_TRUE(w.ReadOnly(19, kPaidInColumn));
  EXPECT_FALSE(w.PageDown());
  EXPECT_EQ(12, w.First());
  EXPECT_TRUE(w.PageUp());
  EXPECT_EQ(0, w.First());
  EXPECT_FALSE(w.PageUp());
}

TEST_F(BracketRegistrationTest, SortOrders) {
  EnableSet(1);
  Rename(ids[0][0], "VACANT", "Aaron");
  Rename(ids[0][1], "Zed", "Adams");
  Rename(ids[1][0], "Amy", "Young", 0);  // no team
  TRegistrationWindow w;
  w.Open();

  w.Resort(kSortLastName);
  std::vector<std::int32_t> v = BowlersOnly(w.Entrants());
  EXPECT_EQ(ids[0][1], v.front());  // "Adams"
  EXPECT_EQ(ids[0][0], v.back());   // VACANT last whatever the last name
  EXPECT_EQ(kSortLastName, Brackets().Block.Header.Get(bracket_header::RegistrationSortOrder));

  w.Resort(kSortFirstName);
  v = BowlersOnly(w.Entrants());
  EXPECT_EQ(ids[1][0], v.front());  // "Amy"
  EXPECT_NE(ids[0][0], v.back());   // VACANT among the V names, before "Zed"
  EXPECT_EQ(ids[0][1], v.back());

  for (const int mode : {kSortTeam, kSortLane}) {
    SCOPED_TRACE(mode);
    w.Resort(mode);
    EXPECT_EQ(ids[1][0], w.Entrants().back());  // without a team: last
  }
  w.Resort(kSortBowlerId);
  EXPECT_TRUE(std::is_sorted(w.Entrants().begin(), w.Entrants().end()));
}

TEST_F(BracketRegistrationTest, EntryChecks) {
  using namespace bracket_state;
  struct Case {
    const char* what;
    int limit, open, old;
    const char* typed;
    bool shuffled;
    int answer;  // 0: no question
    bool accepted;
    int stored;
    std::vector<std::string> messages;
  };
  const std::string lock =
      "This bracket is already locked. After you make changes, the bracket will be un-locked "
      "and you must re-shuffle all your brackets.\r\nDo you want to continue?";
  const Case cases[] = {
      {"limit 2 refuses 3",
       2,
       10,
       0,
       "3",
       false,
       0,
       false,
       0,
       {"Every bowler can enter this bracket only 2 times"}},
      {"limit 2 takes 2", 2, 2, 0, "2", false, 0, true, 2, {}},
      {"one open position",
       0,
       1,
       1,
       "3",
       false,
       0,
       false,
       1,
       {"Not enough open positions\r\nOnly 1 position(s) available"}},
      {"full: raising refused", 0, 0, 1, "2", false, 0, false, 1, {"The bracket is full"}},
      {"full: lowering taken", 0, 0, 3, "1", false, 0, true, 1, {}},
      {"full: to nothing", 0, 0, 3, " 0 ", false, 0, true, 0, {}},
      {"above a byte",
       0,
       999,
       0,
       "300",
       false,
       0,
       false,
       0,
       {"Every bowler can enter this bracket only 255 times"}},
      {"shuffled, Yes", 0, 5, 1, "2", true, kResultYes, true, 2, {lock}},
      {"shuffled, No", 0, 5, 1, "2", true, kResultNo, false, 1, {lock}},
  };
  EnableSet(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Brackets().Block.Def(1).Set(bracket_def::MaxEntriesPerBowler,
                                static_cast<std::uint8_t>(c.limit));
    Brackets().Process.Header.Set(OpenPositions, c.open);
    SetShuffledFlag(0, 1, c.shuffled);
    SetEntriesChangedFlag(0, 1, false);
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[2][0], b));
    TBracketAccount a = BowlerAccount(b);
    a.Set(Entries[0], static_cast<std::uint8_t>(c.old));
    SetBowlerAccount(b, a);
    ASSERT_EQ(0, WriteAnyBowler(ids[2][0], b));
    if (c.answer != 0) messages.Answer(c.answer);

    EXPECT_EQ(c.accepted, EnterBracketEntries(b, 1, c.typed));
    EXPECT_EQ(c.stored, BowlerAccount(b).Get(Entries[0]));
    EXPECT_EQ(c.accepted, IsSetEntriesChanged(0, 1));
    EXPECT_EQ(c.shuffled && !c.accepted, IsSetShuffled(0, 1));
    TBowlerRec stored;
    ASSERT_EQ(0, read_any_bowler(ids[2][0], stored));
    EXPECT_EQ(c.stored, BowlerAccount(stored).Get(Entries[0]));
    std::vector<std::string> shown;
    for (const TDialogRequest& r : messages.Take()) shown.push_back(r.Message);
    EXPECT_EQ(c.messages, shown);
  }
}

TEST_F(BracketRegistrationTest, OpenPositionsFollowEachAcceptedEntry) {
  EnableSet(1);
  Brackets().Block.Def(1).Set(bracket_def::MaxBrackets, std::uint16_t{1});  // 8 positions
  TRegistrationWindow w;
  w.Open();
  RegistrationStatusLine(kFirstSetColumn);  // the cursor lands in the set's column
  EXPECT_TRUE(w.Commit(1, kFirstSetColumn, "5"));
  EXPECT_FALSE(w.Commit(2, kFirstSetColumn, "5"));
  ExpectMessages({"Not enough open positions\r\nOnly 3 position(s) available"});
  EXPECT_TRUE(w.Commit(2, kFirstSetColumn, "3"));
  EXPECT_EQ(3, BowlerAccount(w.Row(2)).Get(Entries[0]));
}

TEST_F(BracketRegistrationTest, PaymentShortcuts) {
  struct Case {
    const char* what;
    int column;
    std::int32_t due, paid, paidOut, winnings;
    const char* typed;
    std::int32_t paidAfter, paidOutAfter;
  };
  const Case cases[] = {
      {"p pays what is due", kPaidInColumn, 0, 0, 0, 0, "p", 1500, 0},
      {"- clears the payment", kPaidInColumn, 0, 1500, 0, 0, "-", 0, 0},
      {"an amount", kPaidInColumn, 0, 0, 0, 0, " 7.25", 725, 0},
      {"+ settles an owed 5.00", kPaidOutColumn, 0, 1000, 0, 0, "+", 1500, 0},
      {"+ pays out 12.00", kPaidOutColumn, 0, 1500, 0, 1200, "+", 1500, 1200},
      {"- clears the paid out", kPaidOutColumn, 0, 1500, 300, 0, "-", 1500, 0},
  };
  Brackets().Block.Def(1).Set(bracket_def::EntryFee, std::int32_t{500});
  EnableSet(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[0][0], b));
    TBracketAccount a = BowlerAccount(b);
    a.Set(Entries[0], std::uint8_t{3});  // 15.00 due
    a.Set(AmountPaid, c.paid);
    a.Set(AmountPaidOut, c.paidOut);
    a.Set(Winnings, c.winnings);
    a.Set(AccountFlags, kEnteredFlag);
    ComputeBracketAccount(a);
    SetBowlerAccount(b, a);
    if (c.column == kPaidInColumn)
      EnterAmountPaidIn(b, c.typed);
    else
      EnterAmountPaidOut(b, c.typed);
    EXPECT_EQ(c.paidAfter, BowlerAccount(b).Get(AmountPaid));
    EXPECT_EQ(c.paidOutAfter, BowlerAccount(b).Get(AmountPaidOut));
  }
}

TEST_F(BracketRegistrationTest, StatusLines) {
  using namespace bracket_state;
  EnableSet(1);
  EXPECT_EQ(0, (RegistrationStatusLine(kFirstSetColumn).rfind("0 Full brackets;  ", 0)));
  EXPECT_EQ("", RegistrationStatusLine(kBalanceColumn));
  EXPECT_NE(std::string::npos, RegistrationStatusLine(kPaidInColumn).find("enter \"+\" or \"P\""));

  // A locked (shuffled) set: its week file gives the state.
  TBracketState& p = Brackets().Process;
  p.Header.Set(Locked, std::uint8_t{1});
  p.Header.Set(Week, BracketCurrentWeek());
  p.Header.Set(SetNumber, std::uint8_t{1});
  ASSERT_EQ(0, SaveWeekBracketFile(p, OpenLeague().Files.Stem));
  SetShuffledFlag(0, 1, true);
  EXPECT_EQ(0,
            RegistrationStatusLine(kFirstSetColumn).rfind("***Locked***   0 Brackets Filled;", 0));
}

TEST_F(BracketRegistrationTest, ColoursOfRows) {
  EnableSet(1);
  TRegistrationWindow w;
  w.Open();
  EXPECT_EQ(0xFFFFD9u, w.Colours(1, 1, 5).Background);                // bowler, read-only, odd
  EXPECT_EQ(0xFFFFF1u, w.Colours(2, kFirstSetColumn, 5).Background);  // editable, even
  EXPECT_EQ(0xFFFF50u, w.Colours(5, 1, 5).Background);                // the active row
  EXPECT_EQ(0x000080u, w.Colours(1, kRefundColumn, 5).Text);
  TBracketAccount a = BowlerAccount(w.Row(1));
  a.Set(AmountPaid, std::int32_t{100});
  SetBowlerAccount(w.Row(1), a);
  w.RefreshRow(1);
  const TRegistrationCell balance = w.Colours(1, kBalanceColumn, 5);
  EXPECT_EQ(0x008000u, balance.Background);
  EXPECT_EQ(0xFFFFFFu, balance.Text);
  EXPECT_TRUE(balance.Bold);
  EXPECT_EQ("$1.00", w.CellText(1, kBalanceColumn));
  EXPECT_EQ("", w.CellText(1, kFirstSetColumn));  // 0 shows blank
}

}  // namespace
}  // namespace nrx
