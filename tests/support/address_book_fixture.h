// The small team league with a few more bowlers, so that a letter tab holds several
// (D: Davis, Dodd, Dunn; M: Morgan) and one bowler is on no team (Gus Free), its Bowler
// Search list built, the program owner record at its defaults in the program folder,
// and the address book's state fresh. Header-only, like the fixtures it extends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compute/league_work.h"
#include "league/files/league_files.h"
#include "league/records/owner_record.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "planner/address_book.h"
#include "support/file_bytes.h"
#include "support/team_fixture.h"

namespace nrx::test {

class AddressBookFixture : public TeamFixture {
 protected:
  void SetUp() override {
    TeamFixture::SetUp();
    UseProgramFolders();
    SetDefaultOwnerRecord(OwnerRecord());
    AddrBookState() = TAddrBookState{};
    AddSmallTeams();
    davis = AddBowler({"Dan", "Davis", 0, 1, 'S'});
    dodd = AddBowler({"Dee", "Dodd", 0, 2, 'S'});
    dunn = AddBowler({"Don", "Dunn", 0, 1, 'S'});
    morgan = AddBowler({"Moe", "Morgan", 0, 1, 'S'});
    gus = AddBowler({"Gus", "Free", 0, 1, 'S'});
    ASSERT_EQ(0, WriteLeagueRules());
    ASSERT_EQ(0, BuildAlphaList());
  }
  void TearDown() override {
    AddrBookState() = TAddrBookState{};
    TeamFixture::TearDown();
  }

  static constexpr int kTabD = 5;
  static constexpr int kTabM = 14;
  static constexpr int kTabZ = 27;

  // The stored rules' bowler counter.
  std::int16_t StoredNextBowlerID() const {
    const auto bytes = ReadBytes(LeagueFileName(".nxr"));
    return bytes.size() < 2 ? std::int16_t{-1}
                            : static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
  }
  // The name parts of the tab's bowler rows ("Davis, Dan", ...).
  static std::vector<std::string> TabNames(int tab) {
    std::vector<std::string> names;
    for (const std::string& row : EntryListRows(tab)) {
      const auto a = row.find('\t');
      const auto b = row.find('\t', a + 1);
      if (a != std::string::npos && b != std::string::npos && b > a + 1)
        names.push_back(row.substr(a + 1, b - a - 1));
    }
    return names;
  }
  // A team's roster filled to `count` bowlers with new bowlers of its own.
  void FillTeam(int teamNumber, int count) {
    std::vector<std::int16_t> roster;
    const TTeamRec t = StoredTeam(teamNumber);
    for (int p = 1; p <= 12; ++p)
      if (t.Get(team::RosterID[p]) > 0) roster.push_back(t.Get(team::RosterID[p]));
    while (static_cast<int>(roster.size()) < count)
      roster.push_back(
          AddBowler({"Extra" + std::to_string(roster.size()), "Player", teamNumber, 1, ' '}));
    AddTeam(teamNumber, roster);
    ASSERT_EQ(0, WriteLeagueRules());
    ASSERT_EQ(0, BuildAlphaList());
  }

  std::int16_t davis = 0, dodd = 0, dunn = 0, morgan = 0, gus = 0;
};

}  // namespace nrx::test
