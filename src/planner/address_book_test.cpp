#include "planner/address_book.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/memo_store.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/bowler_search_list.h"
#include "planner/bowler_fields.h"
#include "support/address_book_fixture.h"

namespace nrx {
namespace {

using test::ReadBytes;

class AddressBookTest : public test::AddressBookFixture {};

TEST_F(AddressBookTest, TheTagSaysWhereTheBookOpens) {
  struct Case {
    int tag;
    int tab, entry;
    std::int16_t shown;  // the work record's ID; -1 a new bowler, 0 not a bowler tab
  } cases[] = {
      {0, kFirstLetterTab, 1, 3},       // "A": Adams
      {-1, kFirstLetterTab, 1, 3},      // compact, the same place
      {5 * 100000 + 3, kTabD, 3, 11},   // Dunn, the third of D
      {5 * 100000 + 4, kTabD, 4, -1},   // D's new-bowler row
      {12, kAddressTab, 12, 0},         // "YABA Local Association"
      {2, kAddressTab, 2, 0},           // the bowling center
      {5 * 100000 + 99, kTabD, 4, -1},  // past the tab: its last row
  };
  for (const Case& c : cases) {
    ApplyShowTag(c.tag);
    const TAddrBookState& s = AddrBookState();
    EXPECT_EQ(c.tab, s.Tab) << c.tag;
    EXPECT_EQ(c.entry, s.Entry) << c.tag;
    if (c.shown != 0) {
      EXPECT_EQ(c.shown, WorkBowler().Get(bowler::ID)) << c.tag;
    }
  }
}

TEST_F(AddressBookTest, TheTitleNamesTheWeekTheLeagueAndTheWeeksDateWhileTheWeekIsKept) {
  TLeagueRules& r = Rules();
  r.Set(rules::NumWeeks, std::int16_t{30});
  r.Set(rules::LeagueName, std::string("Tuesday Mixed"));
  OpenLeague().Weeks[1].Set(week::WeekDate, DateToDayNumber(2024, 9, 17));
  r.Set(rules::CurrentWeek, std::int16_t{1});
  const std::string date = BirthdayText(DateToDayNumber(2024, 9, 17), DayFirstDates());
  ASSERT_FALSE(date.empty());
  EXPECT_EQ("Week 1 of 30  ---  Tuesday Mixed  ---  " + date, AddressBookCaption());
  // A week past the weeks held names no date rather than reading past them.
  const auto past = static_cast<std::int16_t>(OpenLeague().Weeks.size());
  r.Set(rules::CurrentWeek, past);
  EXPECT_EQ("Week " + std::to_string(past) + " of 30  ---  Tuesday Mixed  ---  ",
            AddressBookCaption());
}

TEST_F(AddressBookTest, TabsListTheLetterGroups) {
  EXPECT_EQ("Owner, Center, Bank, Associations", AddressBookTabCaption(0));
  EXPECT_EQ("No Last Name", AddressBookTabCaption(1));
  EXPECT_EQ("A", AddressBookTabCaption(2));
  EXPECT_EQ("Z", AddressBookTabCaption(27));
  EXPECT_EQ((std::vector<std::string>{"Davis, Dan", "Dodd, Dee", "Dunn, Don"}), TabNames(kTabD));
  const std::vector<std::string> rows = EntryListRows(kTabD);
  ASSERT_EQ(4u, rows.size());
  EXPECT_EQ("9\tDavis, Dan\tsub \t", rows[0]);
  EXPECT_EQ("Enter a New Bowler ...\t\t\t", rows[3]);
  // A bowler on a team shows the team; the addresses are listed by title.
  EXPECT_EQ("3\tAdams, Bud\t2 \t", EntryListRows(kFirstLetterTab)[0]);
  EXPECT_EQ("This Belongs to...\t", EntryListRows(kAddressTab)[0]);
  EXPECT_EQ("Other Assoc/Tourn. Dir.\t", EntryListRows(kAddressTab)[12]);
}

// A new bowler typed on the "M" tab and left with PageDown is written under the next
// free ID with the league's raised bowler count, and takes its place in name order.
TEST_F(AddressBookTest, ANewBowlerIsWrittenWhenLeftAndListedInOrder) {
  ASSERT_TRUE(ChangeTab(kTabM));
  GoToNewBowler();
  ASSERT_EQ(2, AddrBookState().Entry);
  TBowlerRec& b = WorkBowler();
  ASSERT_EQ(-1, b.Get(bowler::ID));
  b.Set(bowler::FirstName, "Mike");
  b.Set(bowler::LastName, "Mason");
  AddrBookState().Modified = true;
  const std::int16_t next = Rules().Get(rules::NextBowlerID);

  NextEntry();

  const TBowlerRec stored = StoredBowler(next);
  EXPECT_EQ(next, stored.Get(bowler::ID));
  EXPECT_EQ("Mason", stored.Get(bowler::LastName));
  EXPECT_EQ(next + 1, StoredNextBowlerID());
  EXPECT_EQ((std::vector<std::string>{"Mason, Mike", "Morgan, Moe"}), TabNames(kTabM));
  // PageDown went on from the new bowler to the one after it.
  EXPECT_EQ(kTabM, AddrBookState().Tab);
  EXPECT_EQ(2, AddrBookState().Entry);
  EXPECT_EQ(morgan, WorkBowler().Get(bowler::ID));
}

TEST_F(AddressBookTest, ABlankNewBowlerWritesNothing) {
  ASSERT_TRUE(ChangeTab(kTabM));
  GoToNewBowler();
  AddrBookState().Modified = true;  // typed, then cleared again
  const auto bowlers = ReadBytes(BowlersFile());
  const auto rules = ReadBytes(LeagueFileName(".nxr"));
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  NextEntry();
  EXPECT_EQ(bowlers, ReadBytes(BowlersFile()));
  EXPECT_EQ(rules, ReadBytes(LeagueFileName(".nxr")));
  EXPECT_EQ(next, Rules().Get(rules::NextBowlerID));
  EXPECT_EQ(kTabM + 1, AddrBookState().Tab);
}

TEST_F(AddressBookTest, PagingRunsThroughEveryTabAndStopsAtTheEnds) {
  struct Case {
    const char* name;
    int tab, entry;
    bool forward;
    int tabAfter, entryAfter;
  } cases[] = {
      {"PageDown on Z's new-bowler row stays", kTabZ, 2, true, kTabZ, 2},
      {"PageUp at the first of No Last Name goes to the last address", 1, 1, false, 0, 13},
      {"PageDown after the last address goes to No Last Name", 0, 13, true, 1, 1},
      {"PageUp at the first address stays", 0, 1, false, 0, 1},
      {"PageUp at the first of B goes to A's new-bowler row", 3, 1, false, 2, 2},
      {"PageDown on D's new-bowler row goes to E", kTabD, 4, true, kTabD + 1, 1},
      {"PageDown within D", kTabD, 1, true, kTabD, 2},
  };
  for (const Case& c : cases) {
    ApplyShowTag(c.tab * 100000 + c.entry);
    if (c.tab == kAddressTab) ApplyShowTag(c.entry);
    ASSERT_EQ(c.tab, AddrBookState().Tab) << c.name;
    if (c.forward)
      NextEntry();
    else
      PreviousEntry();
    EXPECT_EQ(c.tabAfter, AddrBookState().Tab) << c.name;
    EXPECT_EQ(c.entryAfter, AddrBookState().Entry) << c.name;
  }
}

TEST_F(AddressBookTest, AnotherScreenOverTheBookReturnsToTheSameEntry) {
  ApplyShowTag(kTabD * 100000 + 2);
  ASSERT_EQ(dodd, WorkBowler().Get(bowler::ID));
  WorkBowler().Set(bowler::City, "Dayton");
  AddrBookState().Modified = true;
  DeactivateAddressBook();
  EXPECT_EQ("Dayton", StoredBowler(dodd).Get(bowler::City)) << "saved when left";
  // The screen over it works in the same slots.
  ClearBowler(WorkBowler());
  AddrBookState().Tab = kFirstLetterTab;
  ActivateAddressBook();
  EXPECT_EQ(kTabD, AddrBookState().Tab);
  EXPECT_EQ(2, AddrBookState().Entry);
  EXPECT_EQ(dodd, WorkBowler().Get(bowler::ID));
}

TEST_F(AddressBookTest, ALeftBowlerIsWrittenAndUnDoReadsItBack) {
  ApplyShowTag(kTabD * 100000 + 1);
  WorkBowler().Set(bowler::Street, "1 Lane Way");
  AddrBookState().Modified = true;
  ReloadEntry();
  EXPECT_EQ("", WorkBowler().Get(bowler::Street)) << "Un-Do";
  WorkBowler().Set(bowler::Street, "2 Lane Way");
  AddrBookState().Modified = true;
  ASSERT_TRUE(PickEntry(2));
  EXPECT_EQ("2 Lane Way", StoredBowler(davis).Get(bowler::Street));
  EXPECT_EQ(dunn, WorkBowler().Get(bowler::ID));
}

// "Deleted" typed as a first name is refused: a bowler keeps the first name it had,
// the rest of what was typed is written.
TEST_F(AddressBookTest, TheFirstNameDeletedIsRefused) {
  ApplyShowTag(kTabD * 100000 + 1);
  const std::string first = StoredBowler(davis).Get(bowler::FirstName);
  WorkBowler().Set(bowler::FirstName, "deleted");
  WorkBowler().Set(bowler::Street, "3 Lane Way");
  AddrBookState().Modified = true;
  ASSERT_TRUE(PickEntry(2));
  ExpectMessages(
      {"\"deleted\" cannot be a bowler's first name: the program marks deleted "
       "bowlers with it, and a new bowler may be given their ID. Type another first "
       "name."});
  EXPECT_EQ(first, StoredBowler(davis).Get(bowler::FirstName));
  EXPECT_EQ("3 Lane Way", StoredBowler(davis).Get(bowler::Street));
}

TEST_F(AddressBookTest, AnInvalidBirthdayHoldsTheUserOnTheEntry) {
  ApplyShowTag(kTabD * 100000 + 1);
  AddrBookState().BirthdayInvalid = true;
  EXPECT_FALSE(ChangeTab(kTabM));
  EXPECT_FALSE(PickEntry(2));
  EXPECT_EQ(kTabD, AddrBookState().Tab);
  EXPECT_EQ(1, AddrBookState().Entry);
}

TEST_F(AddressBookTest, TheResultIsTheBowlerOnABowlerTab) {
  ApplyShowTag(kTabD * 100000 + 3);
  EXPECT_EQ(dunn, AddressBookResult(1));
  EXPECT_EQ(0, AddressBookResult(0));
  ApplyShowTag(kTabD * 100000 + 4);
  EXPECT_EQ(-1, AddressBookResult(1)) << "a discarded new bowler";
  ApplyShowTag(12);
  EXPECT_EQ(0, AddressBookResult(1));
}

TEST_F(AddressBookTest, NotesAreStoredWithTheBowlerAndReadBack) {
  ApplyShowTag(kTabD * 100000 + 1);
  SetWorkBowlerNotes("Pays by check");
  ASSERT_TRUE(PickEntry(1));
  EXPECT_GT(StoredBowler(davis).Get(bowler::MemoLink), 0);
  EXPECT_EQ("", AddrBookState().Notes) << "Dodd has none";
  ASSERT_TRUE(PickEntry(0));
  EXPECT_EQ("Pays by check", AddrBookState().Notes);
  // A new bowler's notes go with its first write.
  GoToNewBowler();
  WorkBowler().Set(bowler::LastName, "Dix");
  SetWorkBowlerNotes("New this season");
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  NextEntry();
  EXPECT_EQ("New this season", MemoLoad(StoredBowler(next).Get(bowler::MemoLink)));
}

TEST_F(AddressBookTest, ClearingEverySeeMeReminderAsksFirst) {
  for (const std::int16_t id : {davis, dunn}) {
    ASSERT_EQ(0, ReadBowler(1, 0, id));
    SlotBowler(1, 0).Set(bowler::SeeMe, std::uint8_t{1});
    ASSERT_EQ(0, WriteBowler(1, 0));
  }
  ApplyShowTag(kTabD * 100000 + 1);
  for (const int answer : {kResultNo, kResultYes}) {
    messages.Answer(answer);
    EXPECT_EQ(answer == kResultYes, ClearAllSeeMeFlags());
    ExpectMessages({"Clear all \"See Me\" flags?"});
    EXPECT_EQ(answer == kResultYes ? 0 : 1, StoredBowler(davis).Get(bowler::SeeMe));
    EXPECT_EQ(answer == kResultYes ? 0 : 1, StoredBowler(dunn).Get(bowler::SeeMe));
  }
  EXPECT_EQ(0, WorkBowler().Get(bowler::SeeMe));
}

TEST_F(AddressBookTest, TheIdBoxFindsTheBowlersLine) {
  EXPECT_GT(LookUpBowlerId(std::to_string(dodd)), 0);
  EXPECT_EQ(dodd, ParseAlphaListEntry(AddrBookState().LookupPosition));
  EXPECT_EQ(0, LookUpBowlerId("999"));
  EXPECT_EQ(0, LookUpBowlerId("x"));
}

}  // namespace
}  // namespace nrx
