#include "awards/award_events.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/delivered_awards.h"
#include "league/lifecycle/league_open.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/test_league_events.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using TBytes = test::Bytes;

// The data store alone, with the awards' own entries.
class TAwardsOpenEvents final : public test::TTestComputationEvents,
                                public test::TTestBowlerDatabaseEvents,
                                public test::TTestOtherEvents,
                                public test::TTestWeekArchiveEvents,
                                public TAwardEvents,
                                public TLeagueEvents {};

TBytes Award(int group, int bowler) {
  TAwardRec r;
  r.Set(award::Kind, std::int32_t{-1});
  r.Set(award::Definition, std::int32_t{-1});
  r.Set(award::Week, std::uint8_t{1});
  r.Set(award::Bowler, static_cast<std::int16_t>(bowler));
  r.Set(award::Group, static_cast<std::uint8_t>(group));
  // Assigned by hand: the open's award run finds the week's other awards afresh.
  r.Set(award::Manual, std::uint8_t{1});
  return TBytes(r.bytes.begin(), r.bytes.end());
}

class AwardEventsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    InstallLeagueEvents(&events);
    Awards() = TAwardsState{};
    // The league's recompute finds the week's awards with the program's definitions.
    test::WriteBytes(AssociationAwardFile(), DeliveredAssociationAwardFile());
    CreateFourTeamLeague("AWARDS");
    ExpectNoMessages();
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    FourTeamLeagueTest::TearDown();
  }
  void Reopen() {
    ClearOpenLeague();
    ASSERT_EQ(0, Open_League(folder.Path(), "AWARDS", false, false));
    ExpectNoMessages();
  }
  fs::path File() const { return folder.Path() / "AWARDS.AW3"; }

  TAwardsOpenEvents events;
};

TEST_F(AwardEventsTest, OpeningALeagueRewritesItsAwardsInTheDefaultOrder) {
  const TBytes second = Award(7, 1), first = Award(2, 1);
  TBytes file = second;
  file.insert(file.end(), first.begin(), first.end());
  test::WriteBytes(File(), file);
  Reopen();
  TBytes sorted = first;
  sorted.insert(sorted.end(), second.begin(), second.end());
  EXPECT_EQ(sorted, test::ReadBytes(File()));
  EXPECT_EQ(2, Awards().AwardList.Count());
}

TEST_F(AwardEventsTest, OpeningALeagueRemovesAnEmptyAwardFile) {
  test::WriteBytes(File(), {});
  Reopen();
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
}  // namespace nrx
