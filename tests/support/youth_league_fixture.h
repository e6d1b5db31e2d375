// The four-team league with four youth bowlers whose qualifying list entries are made
// by hand (not by a weekly run), both periods ranked. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "awards/awards_state.h"
#include "awards/youth_list.h"
#include "compute/league_work.h"
#include "league/files/bowler_file.h"
#include "league/records/owner_record.h"
#include "league/rosters/award_work_table.h"
#include "league/rosters/name_index.h"
#include "support/four_team_league.h"

namespace nrx::test {

inline constexpr const char* kYouthNames[4][2][2] = {{{"Adams", "Amy"}, {"Baker", "Ben"}},
                                                     {{"Clark", "Cora"}, {"Dunn", "Dora"}},
                                                     {{"Evans", "Eve"}, {"Frost", "Finn"}},
                                                     {{"Gray", "Gus"}, {"Hill", "Hana"}}};

// Four children with youth entries made by hand; Evans and the rest have none.
//   Amy  girl 14, handicap in period 1 (30), series 400 / 380, period-1 qualifier
//   Ben  boy 11 (always handicap), series 300
//   Cora girl 13, handicap in period 1 (20), series 0 / 390
//   Dora girl 15, scratch, series 0 / 360, qualifier of the scratch division
class YouthLeagueTest : public FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    Awards() = TAwardsState{};
    AwardWorkTable() = TAwardWorkTable{};
    CreateFourTeamLeague("YOUTH");
    FillBowlers([](int t, int j) { return std::string(kYouthNames[t - 1][j - 1][0]); },
                [](int t, int j) { return std::string(kYouthNames[t - 1][j - 1][1]); }, false);
    ASSERT_EQ(0, BuildAlphaList());
    const std::array<std::uint8_t, 4> weeks = {5, 6, 20, 21};
    for (std::size_t i = 0; i < 4; ++i)
      OpenLeague().Rules.Set(rules::YouthQualifyingWeeks[i], weeks[i]);
    Add(Amy(), 2, 14, {400, 380, 0, 0}, 0x01, 30, 150);
    Add(Ben(), 1, 11, {300, 0, 0, 0}, 0x00, 60, 0);
    Add(Cora(), 2, 13, {0, 390, 0, 0}, 0x01, 20, 0);
    Add(Dora(), 2, 15, {0, 360, 0, 0}, 0x00, 0, 0);
    RankYouthList(1);
    RankYouthList(2);
    // The youth association offices, all complete, so the forms have their addresses.
    for (int n = 0; n < 4; ++n) SetYouthOffice(n, "Youth Office " + std::to_string(n), "53129");
    ExpectNoMessages();
  }
  void TearDown() override {
    SetDefaultOwnerRecord(OwnerRecord());
    AwardWorkTable() = TAwardWorkTable{};
    Awards() = TAwardsState{};
    FourTeamLeagueTest::TearDown();
  }

  // Youth office n (0 national .. 3 other) of the owner record.
  static void SetYouthOffice(int n, const std::string& name, const std::string& zip) {
    TAddressEntry e = OwnerRecord().EntryAt(owner::kYouthNationalOffice + n);
    e.Set(address_entry::Company, name);
    e.Set(address_entry::Street, std::to_string(100 + n) + " Main St");
    e.Set(address_entry::City, "Greendale");
    e.Set(address_entry::State, "WI");
    e.Set(address_entry::Zip, zip);
    OwnerRecord().SetEntry(owner::kYouthNationalOffice + n, e);
  }

  std::int16_t Amy() const { return ids[0][0]; }
  std::int16_t Ben() const { return ids[0][1]; }
  std::int16_t Cora() const { return ids[1][0]; }
  std::int16_t Dora() const { return ids[1][1]; }

  static void Add(std::int16_t id, std::uint8_t sex, std::uint8_t age,
                  std::array<std::int16_t, 4> series, std::uint8_t flags, std::int16_t handicap,
                  std::int16_t average) {
    TAwardWorkTable& t = AwardWorkTable();
    TAwardWorkEntry& e = t.Entries[static_cast<std::size_t>(++t.Count)];
    e = TAwardWorkEntry{};
    e.BowlerID = id;
    e.SexClass = sex;
    e.Age = age;
    e.Series = series;
    e.YouthFlags = flags;
    e.Handicap[0] = handicap;
    e.Average[0] = average;
    ComputeYouthEntry(id);
  }
  // The entry of the bowler (entries move when a period is ranked).
  static int EntryOf(std::int16_t id) {
    for (int n = 1; n <= YouthListCount(); ++n)
      if (YouthEntry(n).BowlerID == id) return n;
    ADD_FAILURE() << "no entry for " << id;
    return 0;
  }
  static std::uint8_t Flags(std::int16_t id) { return YouthEntry(EntryOf(id)).YouthFlags; }
  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b;
  }
};

// The questions of the accept and decline answers.
inline constexpr const char* kAlreadyAccepted =
    "This child as already accepted entry into the Pepsi Tournament.\r\n"
    "Has this child now decided to DECLINE?";
inline constexpr const char* kDidNotQualify =
    "This child did not qualify for the Pepsi Tournament. Do you wish to allow the child to "
    "accept, anyway?";
inline constexpr const char* kAcceptedFirst =
    "This child has already accepted in the first qualifying period. Accepting in the second "
    "period will remove this child from the first period. Do you wish to allow the child to "
    "accept for the second qualifying round?";

}  // namespace nrx::test
