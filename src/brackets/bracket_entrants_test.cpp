#include "brackets/bracket_entrants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/rosters/listed_bowlers.h"
#include "league/rosters/team_sides.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

using namespace bracket_account;

std::vector<std::pair<std::int32_t, int>> Listed() {
  const TRegistrationList& r = Brackets().Registrations;
  std::vector<std::pair<std::int32_t, int>> v;
  for (std::size_t k = 1; k <= r.RegCount; ++k) v.emplace_back(r.RegIds[k], r.RegEntries[k]);
  return v;
}

TEST(RegistrationListTest, EntriesReplaceAddOrRemoveKeepingTheOrder) {
  ClearRegistrationList();
  SetRegistration(5, 2);
  SetRegistration(9, 1);
  SetRegistration(30003, 4);
  SetRegistration(7, 0);  // not listed: nothing
  EXPECT_EQ((std::vector<std::pair<std::int32_t, int>>{{5, 2}, {9, 1}, {30003, 4}}), Listed());
  SetRegistration(9, 3);
  SetRegistration(5, 0);
  EXPECT_EQ((std::vector<std::pair<std::int32_t, int>>{{9, 3}, {30003, 4}}), Listed());
  EXPECT_EQ(0, Brackets().Registrations.RegIds[3]);
  SetRegistration(30003, -1);
  EXPECT_EQ((std::vector<std::pair<std::int32_t, int>>{{9, 3}}), Listed());

  // A full list takes no more.
  ClearRegistrationList();
  for (int id = 1; id <= kMaxRegistrations + 5; ++id) SetRegistration(id, 1);
  EXPECT_EQ(kMaxRegistrations, Brackets().Registrations.RegCount);
  EXPECT_EQ(kMaxRegistrations, Brackets().Registrations.RegIds[kMaxRegistrations]);
}

TEST(BracketAccountTest, FeesFlagsAndBalanceFollowTheEntries) {
  ResetBracketFile(Brackets().Block);
  Brackets().Block.Def(1).Set(bracket_def::EntryFee, std::int32_t{200});
  Brackets().Block.Def(3).Set(bracket_def::EntryFee, std::int32_t{150});
  Brackets().Block.Def(9).Set(bracket_def::EntryFee, std::int32_t{1000});  // never counted

  TBracketAccount a;
  a.Set(Refunds, std::int32_t{50});
  a.Set(Winnings, std::int32_t{900});
  a.Set(ExtraAmount, std::int32_t{25});
  a.Set(AmountPaid, std::int32_t{100});
  a.Set(AccountFlags, kActiveFlag);
  ComputeBracketAccount(a);  // no entries: nothing owed, nothing won
  EXPECT_EQ(0, a.Get(FeesDue));
  EXPECT_EQ(0, a.Get(Refunds));
  EXPECT_EQ(0, a.Get(Winnings));
  EXPECT_EQ(0, a.Get(ExtraAmount));
  EXPECT_EQ(0, a.Get(AccountFlags));
  EXPECT_EQ(100, a.Get(Balance));

  a.Set(Entries[0], std::uint8_t{2});
  a.Set(Entries[2], std::uint8_t{1});
  a.Set(Entries[8], std::uint8_t{5});
  a.Set(Winnings, std::int32_t{900});
  a.Set(AmountPaidOut, std::int32_t{300});
  a.Set(ExtraCount1, std::uint8_t{1});
  a.Set(ExtraAmount, std::int32_t{25});
  ComputeBracketAccount(a);
  EXPECT_EQ(550, a.Get(FeesDue));
  EXPECT_EQ(kExtrasFlag | kEnteredFlag, a.Get(AccountFlags));
  EXPECT_EQ(100 + 900 + 25 - 550 - 300, a.Get(Balance));
  // The account's bytes at their offsets.
  EXPECT_EQ(550 & 0xFF, a.bytes[32]);
  EXPECT_EQ(0xC0, a.bytes[17]);

  // Hostile fees cannot wrap the sums round.
  Brackets().Block.Def(2).Set(bracket_def::EntryFee, std::int32_t{2000000000});
  a.Set(Entries[1], std::uint8_t{255});
  ComputeBracketAccount(a);
  EXPECT_EQ(2147483647, a.Get(FeesDue));
  EXPECT_LT(a.Get(Balance), 0);
}

class BracketEntrantsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("MONDAY");
    FillNumberedBowlers(false);
    ResetBracketFile(Brackets().Block);
  }
  static void SetEntries(std::int16_t id, int set, int n) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    TBracketAccount a = BowlerAccount(b);
    a.Set(Entries[static_cast<std::size_t>(set - 1)], static_cast<std::uint8_t>(n));
    SetBowlerAccount(b, a);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
};

TEST_F(BracketEntrantsTest, ATeamEntrantLooksLikeABowler) {
  ASSERT_EQ(0, ReadTeamByNumber(7));
  CurrentTeam().Team.Set(team::Name, "Pin Pals of the Northside");
  TBracketAccount a;
  a.Set(Entries[1], std::uint8_t{4});
  SetTeamAccount(CurrentTeam().Team, a);
  ASSERT_EQ(0, WriteTeamByNumber());

  TBowlerRec p;
  ASSERT_EQ(0, MakeTeamPseudoBowler(p, 30007));
  EXPECT_EQ(30007, p.Get(bowler::ID));
  EXPECT_EQ("Team 7", p.Get(bowler::FirstName));
  EXPECT_EQ("Pin Pals of the", p.Get(bowler::LastName));
  EXPECT_EQ(7, p.Get(bowler::TeamNumber));
  EXPECT_EQ(4, BowlerAccount(p).Get(Entries[1]));

  // Written back, only the account reaches the team record.
  TBracketAccount changed = BowlerAccount(p);
  changed.Set(AmountPaid, std::int32_t{700});
  SetBowlerAccount(p, changed);
  ASSERT_EQ(0, WriteBracketEntrant(p));
  ASSERT_EQ(0, ReadTeamByNumber(7));
  EXPECT_EQ(700, TeamAccount(CurrentTeam().Team).Get(AmountPaid));

  TEntrantName name;
  BracketEntrantName(30007, true, name);
  EXPECT_EQ("Pin Pals of the", name.First);
  EXPECT_EQ("", name.Last);
  BracketEntrantName(65535, true, name);
  EXPECT_EQ("BYE", name.Last);
  EXPECT_EQ("Pin Pals of the", name.First);  // a bye changes only the last name
  BracketEntrantName(0, false, name);
  EXPECT_EQ("", name.First);
}

TEST_F(BracketEntrantsTest, TheRegistrationListHoldsTheEnteredInIdOrder) {
  SetEntries(ids[2][0], 2, 3);
  SetEntries(ids[0][1], 2, 1);
  SetEntries(ids[1][0], 1, 5);  // another set
  BuildRegistrationList(2, 1);
  EXPECT_EQ(2, Brackets().Registrations.RegSet);
  std::vector<std::pair<std::int32_t, int>> expected{{ids[0][1], 1}, {ids[2][0], 3}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, Listed());

  Brackets().Block.Def(2).Set(bracket_def::TeamBracket, std::uint8_t{1});
  ASSERT_EQ(0, ReadTeamByNumber(3));
  TBracketAccount a;
  a.Set(Entries[1], std::uint8_t{2});
  SetTeamAccount(CurrentTeam().Team, a);
  ASSERT_EQ(0, WriteTeamByNumber());
  BuildRegistrationList(2, 1);
  EXPECT_EQ((std::vector<std::pair<std::int32_t, int>>{{30003, 2}}), Listed());
}

TEST_F(BracketEntrantsTest, GameScoresCodesAndHandicaps) {
  struct Case {
    int score, handicap;
    char code;
    bool handicapped;
    int expected;
  };
  const Case cases[] = {
      {180, 20, 'S', false, 180}, {180, 20, 'S', true, 200}, {0, 20, ' ', true, 0},
      {0, 0, ' ', false, 0},      {170, 20, 'A', true, 1},   {0, 0, 'D', false, 1},
      {150, 0, 'V', false, 1},    {150, 0, 'I', false, 1},   {150, 0, 'Y', true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " " << c.code << " " << c.handicapped);
    TBowlerRec& w = SlotBowler(2, 0);
    w.Set(bowler::GameScore[2], static_cast<std::int16_t>(c.score));
    w.Set(bowler::GameHandicap[2], static_cast<std::int16_t>(c.handicap));
    w.Set(bowler::GameCode[2], c.code);
    EXPECT_EQ(c.expected, BracketGameScore(2, c.handicapped, false));
  }
  EXPECT_EQ(0, BracketGameScore(13, false, false));
  ASSERT_EQ(0, ReadTeamByNumber(2));
  CurrentTeam().Team.Set(team::ScratchScore[3], std::int16_t{610});
  CurrentTeam().Team.Set(team::HdcpScore[3], std::int16_t{690});
  EXPECT_EQ(610, BracketGameScore(3, false, true));
  EXPECT_EQ(690, BracketGameScore(3, true, true));
}

TEST_F(BracketEntrantsTest, LabelsOfNamesAndLanes) {
  const std::int16_t id = ids[1][0];
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(id, b));
  b.Set(bowler::GameHandicap[0], std::int16_t{23});
  ASSERT_EQ(0, WriteAnyBowler(id, b));
  EXPECT_EQ(23, BowlerHandicapById(id));

  EXPECT_EQ("/5/", BracketEntrantLabel(5, id, false, false));
  EXPECT_EQ("BYE", BracketEntrantLabel(21, 65535, false, false));
  EXPECT_EQ("Lane --", BracketEntrantLabel(22, 65535, true, false));
  EXPECT_EQ("", BracketEntrantLabel(21, -2, false, false));
  Program().DebugMode = true;
  EXPECT_EQ("PENDING", BracketEntrantLabel(21, -2, false, true));
  Program().DebugMode = false;
  EXPECT_EQ("B21 Bowler", BracketEntrantLabel(21, id, false, false));
  EXPECT_EQ(OpenLeague().TeamNames[2], BracketEntrantLabel(21, 30002, false, true));
  const std::string lane = std::to_string(LaneOfEntry(30002));
  EXPECT_EQ("Lane " + lane + "  ", BracketEntrantLabel(22, id, false, false));
  EXPECT_EQ("Ln=" + lane + "  hcp=23", BracketEntrantLabel(22, id, true, false));
  EXPECT_EQ("Lane " + lane + "  ", BracketEntrantLabel(22, 30002, false, true));
}

TEST_F(BracketEntrantsTest, ARefreshedAccountTakesTheNewTotalsAndIsStored) {
  Brackets().Block.Def(1).Set(bracket_def::EntryFee, std::int32_t{100});
  const std::int16_t id = ids[3][1];
  SetEntries(id, 1, 3);
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(id, b));
  TBracketAccount stored = BowlerAccount(b);
  stored.Set(AmountPaid, std::int32_t{300});
  SetBowlerAccount(b, stored);
  ASSERT_EQ(0, WriteAnyBowler(id, b));

  TBracketAccount a;
  a.Set(Refunds, std::int32_t{100});
  a.Set(Winnings, std::int32_t{-40});     // never below nothing
  a.Set(AmountPaid, std::int32_t{9999});  // the record's own is kept
  ASSERT_EQ(0, RefreshBracketAccount(id, a));
  EXPECT_EQ(300, a.Get(FeesDue));
  EXPECT_EQ(300, a.Get(AmountPaid));
  EXPECT_EQ(0, a.Get(Winnings));
  EXPECT_EQ(100 + 300 - 300, a.Get(Balance));
  ASSERT_EQ(0, read_any_bowler(id, b));
  EXPECT_EQ(a, BowlerAccount(b));
}

TEST_F(BracketEntrantsTest, OpponentCountsKeepEntrantsActiveOnlyWhilePending) {
  const std::int16_t playing = ids[0][0], out = ids[1][1];
  for (const std::int16_t id : {playing, out}) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    TBracketAccount a = BowlerAccount(b);
    a.Set(Winnings, std::int32_t{500});
    a.Set(AccountFlags, static_cast<std::uint16_t>(kEnteredFlag | (id == out ? kActiveFlag : 0)));
    SetBowlerAccount(b, a);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  ASSERT_EQ(0, ReadTeamByNumber(3));
  TBracketAccount t;
  t.Set(Winnings, std::int32_t{800});
  SetTeamAccount(CurrentTeam().Team, t);
  ASSERT_EQ(0, WriteTeamByNumber());

  const auto line = [](int pending, int won, std::int32_t id) {
    return "002;00" + std::to_string(pending) + ";000;00" + std::to_string(won) +
           ";2;Name;Lane 1;" + std::to_string(id) + ";1;2";
  };
  ASSERT_EQ(0, ApplyOpponentCounts({line(1, 0, playing), line(0, 1, out), line(0, 0, 30003),
                                    "broken;line", ";;;;;;;"}));
  TBowlerRec b;
  ASSERT_EQ(0, read_any_bowler(playing, b));
  EXPECT_EQ(kEnteredFlag | kActiveFlag, BowlerAccount(b).Get(AccountFlags));
  EXPECT_EQ(0, BowlerAccount(b).Get(Winnings));
  ASSERT_EQ(0, read_any_bowler(out, b));
  EXPECT_EQ(kEnteredFlag, BowlerAccount(b).Get(AccountFlags));
  EXPECT_EQ(500, BowlerAccount(b).Get(Winnings));
  ASSERT_EQ(0, ReadTeamByNumber(3));
  EXPECT_EQ(0, TeamAccount(CurrentTeam().Team).Get(Winnings));
  ExpectNoMessages();
}

}  // namespace
}  // namespace nrx
