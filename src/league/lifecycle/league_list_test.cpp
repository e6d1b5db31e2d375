#include "league/lifecycle/league_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "support/league_header_fixture.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

using test::kApr18;
using test::kJan9;
using test::kMon;
using test::kTue;
using TLeague = test::THeaderLeague;

class LeagueListTest : public test::LeagueTest {
 protected:
  using Edit = std::function<void(TLeagueRules&)>;

  void WriteLeague(const TLeague& l, const Edit& edit = {}) {
    test::WriteHeaderLeague(folder.Path(), l, edit);
  }
  void WriteOldLeague(const std::string& file, const std::string& name) {
    test::WriteOldLeague(folder.Path(), file, name);
  }

  std::vector<std::string> Fill(TLeagueListState& state) {
    FillLeagueListFromFolder(list, state, folder.Path(),
                             LeagueFolderListing(folder.Path(), "*.nxr;*.lg9"), kNow);
    std::vector<std::string> titles;
    for (int i = 0; i < list.Count(); ++i)
      titles.push_back(list.Visible(i, state.SortDescending).Field(kListTitle));
    return titles;
  }

  TLeagueList list;
};

TEST_F(LeagueListTest, EntriesOfAFolderCarryEachLeaguesHeader) {
  WriteLeague({"MONDAY", "Monday Mixers"}, [](TLeagueRules& r) {
    r.Set(rules::RecomputedByProgram, std::uint8_t{1});
    r.Set(rules::LeagueCounters[0], std::int16_t{2});
  });
  WriteLeague({"tues", "Tuesday Trios", kTue, 19.0 / 24, kJan9, 9, 8});
  WriteOldLeague("OLD", "Old Timers");

  TLeagueListState state;
  state.SortColumn = 0;
  Fill(state);
  ASSERT_EQ(3, list.Count());
  struct Row {
    std::string title, file, day, time, lanes, starts, ends, vacancies, index;
  };
  const Row expected[] = {
      {"Monday Mixers", "MONDAY.nxr", " Mon ", "6:30 PM", "1-8", "09/04/2023", "04/18/2024",
       "Yes:   2", "0"},
      {"*** Old Timers", "OLD.lg9", " Mon ", "12:00 AM", "0-0", "09/04/2023", "", "Old File Type",
       "1"},
      {"Tuesday Trios", "tues.nxr", " Tue ", "7:00 PM", "9-16", "09/05/2023", "01/09/2024",
       "Unknown", "2"},
  };
  for (int i = 0; i < 3; ++i) {
    const TLeagueListEntry& e = list.Stored(i);
    const Row& x = expected[i];
    EXPECT_EQ(x.file, e.Field(kListKey)) << x.file;
    EXPECT_EQ(x.title, e.Field(kListTitle)) << x.file;
    EXPECT_EQ(x.file, e.Field(kListFile)) << x.file;
    EXPECT_EQ(x.day, e.Field(kListDay)) << x.file;
    EXPECT_EQ(x.time, e.Field(kListTime)) << x.file;
    EXPECT_EQ(x.lanes, e.Field(kListLanes)) << x.file;
    EXPECT_EQ(x.starts, e.Field(kListStarts)) << x.file;
    if (!x.ends.empty()) {
      EXPECT_EQ(x.ends, e.Field(kListEnds)) << x.file;
    }
    EXPECT_EQ(x.vacancies, e.Field(kListVacancies)) << x.file;
    EXPECT_EQ(x.index, e.Field(kListIndex)) << x.file;
  }
  EXPECT_EQ(folder.Path(), Program().CurrentFolder);
  EXPECT_EQ(16, state.HighestLane);
  EXPECT_EQ(0, OpenLeague().Rules.Get(rules::NeedsRecompute));
  EXPECT_TRUE(NoLeagueOpen()) << "building the list opens no league";
  ExpectNoMessages();
}

TEST_F(LeagueListTest, AStemWithBothFileKindsIsReadFromTheCurrentFile) {
  WriteLeague({"X", "Xavier"});
  WriteOldLeague("X", "Old X");
  TLeagueListState state;
  EXPECT_EQ((std::vector<std::string>{"Xavier", "Xavier"}), Fill(state));
}

TEST_F(LeagueListTest, UnreadableHeadersAreListedWithTheirStatus) {
  struct Case {
    const char* what;
    std::function<void(TLeagueRules&)> edit;
    bool spoilCheckWord;
    std::string title;
  } cases[] = {
      {"version 1599", [](TLeagueRules& r) { r.Set(rules::VersionLastUsed, std::uint16_t{1599}); },
       false, "Good"},
      {"version 1600", [](TLeagueRules& r) { r.Set(rules::VersionLastUsed, std::uint16_t{1600}); },
       false, ".Invalid Data File"},
      {"bad check word", nullptr, true, ".Invalid CRC"},
  };
  for (const Case& c : cases) {
    WriteLeague({"L", "Good"}, c.edit);
    if (c.spoilCheckWord) {
      auto bytes = Bytes(folder.Path() / "L.nxr");
      bytes[8190] ^= 0xFF;
      Put(folder.Path() / "L.nxr", bytes);
    }
    TLeagueListState state;
    EXPECT_EQ(std::vector<std::string>{c.title}, Fill(state)) << c.what;
  }
  // The search leaves such leagues out.
  TLeagueListState state;
  FillLeagueListFromSearch(list, state, {folder.Path() / "L.nxr"}, kNow);
  EXPECT_EQ(0, list.Count());
}

TEST_F(LeagueListTest, FiltersPassLeaguesByDayAndDates) {
  const double minute = 1.0 / 1440;
  struct Case {
    const char* what;
    int whatToShow, dayFilter;
    double start, last;
    bool listed;
  } cases[] = {
      {"current, ended exactly 22 days ago", 0, 0, kMon, kNow - 22, false},
      {"current, a minute later", 0, 0, kMon, kNow - 22 + minute, true},
      {"completed, ends tomorrow", 2, 0, kMon, kNow + 1, false},
      {"completed, ends a minute before", 2, 0, kMon, kNow + 1 - minute, true},
      {"future, started 15 days ago", 3, 0, kNow - 15, kApr18, false},
      {"future, a minute later", 3, 0, kNow - 15 + minute, kApr18, true},
      {"all, Monday tab", 1, 2, kMon, kJan9, true},
      {"all, Tuesday tab", 1, 3, kMon, kJan9, false},
  };
  for (const Case& c : cases) {
    WriteLeague({"L", "League", c.start, 0.75, c.last});
    TLeagueListState state;
    state.WhatToShow = c.whatToShow;
    state.DayFilter = c.dayFilter;
    EXPECT_EQ(c.listed ? 1 : 0, static_cast<int>(Fill(state).size())) << c.what;
  }
}

TEST_F(LeagueListTest, EqualKeysFallBackToTitlesAndDescendingReversesAll) {
  WriteLeague({"A1", "Bravo"});
  WriteLeague({"A2", "alpha"});
  WriteLeague({"A3", "Charlie"});
  WriteLeague({"A4", "Early", kMon, 17.0 / 24});
  struct Case {
    int column;
    bool descending;
    std::vector<std::string> titles;
  } cases[] = {
      {2, false, {"Early", "alpha", "Bravo", "Charlie"}},
      {2, true, {"Charlie", "Bravo", "alpha", "Early"}},
      {1, false, {"alpha", "Bravo", "Charlie", "Early"}},
      {0, true, {"Early", "Charlie", "alpha", "Bravo"}},
  };
  for (const Case& c : cases) {
    TLeagueListState state;
    state.SortColumn = c.column;
    state.SortDescending = c.descending;
    EXPECT_EQ(c.titles, Fill(state)) << "column " << c.column << " descending " << c.descending;
  }
}

TEST_F(LeagueListTest, SearchEntriesKeepTheirFolders) {
  fs::create_directories(folder.Path() / "a");
  WriteLeague({"a/DEEP", "Deep League"});
  TLeagueListState state;
  state.SearchScope = 1;
  state.SortColumn = 0;
  const std::vector<fs::path> found = {folder.Path() / "a" / "DEEP.nxr"};
  FillLeagueListFromSearch(list, state, found, kNow);
  ASSERT_EQ(1, list.Count());
  TLeagueListEntry e = list.Stored(0);
  EXPECT_EQ("DEEP", e.Field(kListKey));
  EXPECT_EQ("DEEP.nxr", e.Field(kListFile));

  Program().CurrentFolder = folder.Path();
  EXPECT_EQ(folder.Path() / "a", EntryFolder(e, state, found));
  e.Fields[kListIndex] = "1";
  EXPECT_EQ(folder.Path(), EntryFolder(e, state, found)) << "index out of range";
}

class LeagueInfoTest : public LeagueListTest {
 protected:
  void WriteBowler(std::int16_t id, const std::string& first, const std::string& last,
                   const std::string& phone) {
    std::vector<std::uint8_t> bytes = Bytes(folder.Path() / "INFO.nxb");
    bytes.resize(static_cast<std::size_t>(id + 1) * 3328, 0);
    TBowlerRec b;
    b.Set(bowler::ID, id);
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, last);
    b.Set(bowler::Phone, phone);
    std::copy(b.bytes.begin(), b.bytes.end(), bytes.begin() + id * 3328);
    Put(folder.Path() / "INFO.nxb", bytes);
  }
  TLeagueInfoPanel Info(const Edit& edit) {
    WriteLeague({"INFO", "Info League"}, [&](TLeagueRules& r) {
      r.Set(rules::NextBowlerID, std::int16_t{3});
      r.Set(rules::BowlersPerTeam, std::uint16_t{4});
      r.Set(rules::SexClassSwitch[0], std::uint8_t{1});
      r.Set(rules::SexClassSwitch[1], std::uint8_t{1});
      r.Set(rules::SexClassSwitch[2], std::uint8_t{0});
      r.Set(rules::SexClassSwitch[3], std::uint8_t{0});
      r.Set(rules::LeagueFlags1, std::uint8_t{0x05});
      r.Set(rules::LeagueFlags3, std::uint16_t{0x08});
      r.Set(rules::RecomputedByProgram, std::uint8_t{1});
      edit(r);
    });
    TLeagueListState state;
    Fill(state);
    EXPECT_EQ(1, list.Count());
    return ReadLeagueInfo(list.Stored(0), state, {});
  }
};

TEST_F(LeagueInfoTest, DescribesTheSelectedLeague) {
  Program().DefaultAreaCode = "616";
  Program().PrintAreaCode = 0;
  WriteBowler(1, "John", "Smith", "6165551234");
  const TLeagueInfoPanel p = Info([](TLeagueRules& r) {
    r.Set(rules::PresidentID, std::int16_t{1});
    r.Set(rules::SecretaryID, std::int16_t{1});
    r.Set(rules::TreasurerID, std::int16_t{1});
  });
  EXPECT_TRUE(p.Readable);
  EXPECT_EQ("Info League", p.LeagueName);
  EXPECT_EQ("Monday  6:30 PM  Lanes 1-8", p.BowlingDay);
  EXPECT_EQ("8 teams of  4 Men and Women", p.LeagueType);
  EXPECT_EQ("Handicap, No-Tap, Seniors", p.Type);
  EXPECT_EQ("Week 5 of 30  ---  ", p.Week.substr(0, 19));
  EXPECT_EQ("", p.Info);
  EXPECT_EQ("Pres: John Smith 555-1234", p.Pres);
  EXPECT_EQ("Sec/Trs: John Smith 555-1234", p.Sec);
  EXPECT_EQ("", p.Treas);
  EXPECT_EQ(folder.Path(), p.Directory);
  ExpectNoMessages();
}

TEST_F(LeagueInfoTest, OfficersOutsideTheLeagueAreNotSpecified) {
  const TLeagueInfoPanel p = Info([](TLeagueRules& r) {
    r.Set(rules::PresidentID, std::int16_t{3});  // NextBowlerID: not a bowler yet
    r.Set(rules::SecretaryID, std::int16_t{0});
    r.Set(rules::TreasurerID, std::int16_t{-1});
    r.Set(rules::CurrentWeek, std::int16_t{30});
  });
  EXPECT_EQ("President: not specified", p.Pres);
  EXPECT_EQ("Secretary: not specified", p.Sec);
  EXPECT_EQ("Treasurer: not specified", p.Treas);
  EXPECT_EQ("Last week of the league", p.Info);
  EXPECT_TRUE(p.InfoBlinks);
}

TEST_F(LeagueListTest, UnreadableOrPreviousVersionLeaguesGetNoDetails) {
  WriteOldLeague("OLD", "Old Timers");
  WriteLeague({"BAD", "Bad"},
              [](TLeagueRules& r) { r.Set(rules::VersionLastUsed, std::uint16_t{1700}); });
  TLeagueListState state;
  state.SortColumn = 0;
  Fill(state);
  ASSERT_EQ(2, list.Count());
  const TLeagueInfoPanel bad = ReadLeagueInfo(list.Stored(0), state, {});
  EXPECT_FALSE(bad.Readable);
  EXPECT_EQ("", bad.LeagueName);
  const TLeagueInfoPanel old = ReadLeagueInfo(list.Stored(1), state, {});
  EXPECT_TRUE(old.OldFileType);
  EXPECT_EQ("Old Timers", old.LeagueName);
  EXPECT_EQ("League must be copied & converted to open", old.Openings);
  EXPECT_EQ("", old.Pres);
}

}  // namespace
}  // namespace nrx
