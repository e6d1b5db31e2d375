// The e-mail and label list of the four-team league: who each mode lists, the records
// named "DELETED" left out, the address flags and the counters added to; and the report
// state that starts afresh at each output the print library opens.
#include "reports/lists/bowler_email_list.h"

#include <gtest/gtest.h>

#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/records/bowler_record.h"
#include "league/records/team_record.h"
#include "league/rosters/team_sides.h"
#include "print/engine/print_engine.h"
#include "support/fake_paint_device.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

class BowlerEmailListTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("Mail League");
    FillNumberedBowlers(false);
    // B11 captains team 1, B21 is an officer, B31 was deleted; B12 and B21 have
    // e-mail, B11 a street address.
    Change(0, 0, [](TBowlerRec& b) {
      b.Set(bowler::Captain, std::uint8_t{1});
      b.Set(bowler::Street, "12 Main St");
      b.Set(bowler::MailingFlags, std::uint8_t{1});
    });
    Change(0, 1, [](TBowlerRec& b) { b.Set(bowler::Email, "b12@example.org"); });
    Change(1, 0, [](TBowlerRec& b) {
      b.Set(bowler::Officer, std::uint8_t{3});
      b.Set(bowler::Email, "b21@example.org");
    });
    Change(2, 0, [](TBowlerRec& b) { b.Set(bowler::FirstName, "Deleted"); });
  }

  template <class F>
  void Change(int t, int j, F change) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(ids[t][j], b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(ids[t][j], b));
  }

  static std::vector<std::string> Names(const std::vector<TSpamListItem>& list) {
    std::vector<std::string> names;
    for (const TSpamListItem& item : list) names.push_back(item.Name);
    return names;
  }
};

TEST_F(BowlerEmailListTest, ModesListTheirBowlersAndCountTheirAddresses) {
  std::vector<TSpamListItem> list(3);  // an earlier fill is replaced
  TSpamCounters counters;
  FillBowlerEmailList(list, 0, counters);
  // The league's vacancy record is one of its bowler records and is listed too.
  EXPECT_EQ((std::vector<std::string>{"Vacant ", "B11 Bowler", "B12 Bowler", "B21 Bowler",
                                      "B22 Bowler", "B32 Bowler", "B41 Bowler", "B42 Bowler"}),
            Names(list));
  EXPECT_EQ(2, counters.WithEmail);
  EXPECT_EQ(1, counters.WithAddress);
  EXPECT_EQ(8, counters.Listed);
  EXPECT_EQ(ids[0][0], list[1].ID);
  EXPECT_EQ(kSpamHasAddress, list[1].Flags);
  EXPECT_EQ(1, list[1].MailingFlags);
  EXPECT_EQ(kSpamHasEmail, list[2].Flags);
  EXPECT_EQ("b12@example.org", list[2].Email);
  EXPECT_EQ(0, list[4].Flags);

  FillBowlerEmailList(list, kSpamCaptains, counters);
  EXPECT_EQ(std::vector<std::string>{"B11 Bowler"}, Names(list));
  FillBowlerEmailList(list, kSpamCaptainsAndOfficers, counters);
  EXPECT_EQ((std::vector<std::string>{"B11 Bowler", "B21 Bowler"}), Names(list));
  // The counters are the caller's tally and only grow.
  EXPECT_EQ(2 + 0 + 1, counters.WithEmail);
  EXPECT_EQ(1 + 1 + 1, counters.WithAddress);
  EXPECT_EQ(8 + 1 + 2, counters.Listed);
}

TEST_F(BowlerEmailListTest, OnlyDeletedRecordsGiveAnEmptyList) {
  TBowlerRec vacancy;
  ASSERT_EQ(0, read_any_bowler(1, vacancy));
  vacancy.Set(bowler::FirstName, "deleted");
  ASSERT_EQ(0, WriteAnyBowler(1, vacancy));
  for (int t = 0; t < 4; ++t)
    for (int j = 0; j < 2; ++j)
      Change(t, j, [](TBowlerRec& b) { b.Set(bowler::FirstName, "DELETED"); });
  std::vector<TSpamListItem> list;
  TSpamCounters counters{4, 5, 6};
  FillBowlerEmailList(list, 0, counters);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(4, counters.WithEmail);
  EXPECT_EQ(5, counters.WithAddress);
  EXPECT_EQ(6, counters.Listed);
}

TEST_F(BowlerEmailListTest, EachOpenedOutputStartsTheReportStateAfresh) {
  test::FakePaintDevice metrics;
  ResetPrintEngine();
  PrintEngine().SetTextMetrics(&metrics);
  auto fill = [this] {
    PrintEngine().PageNo = 4;
    CurrentTeam().Team.Set(team::TeamNumber, std::int16_t{3});
    for (TTeamSide& side : TeamSides().Sides)
      for (std::size_t slot : {std::size_t{0}, std::size_t{1}, std::size_t{13}})
        side.Slots[slot].Set(bowler::ID, ids[1][0]);
  };
  auto slotIds = [] {
    std::vector<int> seen;
    for (const TTeamSide& side : TeamSides().Sides)
      for (std::size_t slot : {std::size_t{0}, std::size_t{1}, std::size_t{13}})
        seen.push_back(side.Slots[slot].Get(bowler::ID));
    return seen;
  };
  const int id = ids[1][0];

  // Nothing installed: the print library alone keeps the values.
  fill();
  PrintEngine().PrnOpenOutput(true);
  EXPECT_EQ(3, CurrentTeam().Team.Get(team::TeamNumber));
  EXPECT_EQ((std::vector<int>{id, id, id, id, id, id}), slotIds());

  InstallLeagueReportState();
  fill();
  PrintEngine().PrnOpenOutput(true);
  EXPECT_EQ(1, PrintEngine().PageNo) << "the opened output counts its pages from 1";
  EXPECT_EQ(0, CurrentTeam().Team.Get(team::TeamNumber));
  // Slots 0 and 13 of both sides are read afresh by the next report; the others keep
  // their bowler.
  EXPECT_EQ((std::vector<int>{0, id, 0, 0, id, 0}), slotIds());
  ResetPrintEngine();
}

}  // namespace
}  // namespace nrx
