// Opening a league whose rules record holds counts no league can have, and a league
// whose bowler counter lags behind its bowlers file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/close_league_files.h"
#include "league/files/league_files.h"
#include "league/files/team_file.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/roster_editing.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/league_test_support.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::vector<std::uint8_t>>;

constexpr std::size_t kCheckWord = 8190;

class LeagueOpenCountsTest : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    LeagueOpenState() = TLeagueOpenState{};
    UseProgramFolders();

    // The first vacancy and four teams of four: bowlers 1..17, the counter at 18.
    CreateLeague(4, 4);
  }
  void CreateLeague(int teams, int perTeam) {
    ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", true, false));
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::NumTeams, static_cast<std::uint16_t>(teams));
    r.Set(rules::BowlersPerTeam, static_cast<std::uint16_t>(perTeam));
    r.Set(rules::NumWeeks, std::int16_t{30});
    Create_League();
    Close_League();
    // Once opened and closed, a league's files stay as they are through the next.
    OpenAndClose();
    ExpectNoMessages();
  }
  void TearDown() override {
    ClearOpenLeague();
    TeamSides() = TTeamSides{};
    LeagueTest::TearDown();
  }

  void OpenAndClose() {
    if (Open_League(folder.Path(), "MONDAY", false, false) == 0) Close_League();
  }

  Files Snapshot() const {
    Files files;
    for (const auto& e : fs::directory_iterator(folder.Path()))
      if (e.is_regular_file()) files[e.path().filename().string()] = Bytes(e.path());
    return files;
  }
  fs::path RulesFile() const { return folder.Path() / "MONDAY.nxr"; }

  // The settled rules file with `width` bytes at `off` set to `value` and its check word
  // made right.
  std::vector<std::uint8_t> HostileRules(const Files& settled, std::size_t off, int width,
                                         int value) const {
    std::vector<std::uint8_t> bytes = settled.at("MONDAY.nxr");
    for (int i = 0; i < width; ++i)
      bytes[off + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    const std::uint16_t check = Checksum16(bytes.data(), kCheckWord);
    bytes[kCheckWord] = static_cast<std::uint8_t>(check);
    bytes[kCheckWord + 1] = static_cast<std::uint8_t>(check >> 8);
    return bytes;
  }
};

int FieldValue(const std::vector<std::uint8_t>& bytes, std::size_t off, int width) {
  if (width == 1) return bytes[off];
  return static_cast<std::int16_t>(bytes[off] | bytes[off + 1] << 8);
}

TEST_F(LeagueOpenCountsTest, CountsNoLeagueCanHaveAreRepairedOrRefusedWithoutWritingAnything) {
  constexpr int kRefused = -32768;
  struct Case {
    const char* field;
    std::size_t off;
    int width;
    int value;
    int after;                     // the value stored after the open and close, or kRefused
    const char* alsoWritten = "";  // a file the league's new shape rightly rewrites
  };
  const Case cases[] = {
      {"NumTeams", 823, 2, 0, 0},
      {"NumTeams", 823, 2, 4, 4},  // 200: a league of that many, below
      {"NumTeams", 823, 2, 201, kRefused},
      {"NumTeams", 823, 2, 65535, kRefused},
      {"BowlersPerTeam", 829, 2, 0, 0},
      {"BowlersPerTeam", 829, 2, 12, 12},
      {"BowlersPerTeam", 829, 2, 13, kRefused},
      {"GamesPerWeek", 836, 2, 0, kRefused},
      {"GamesPerWeek", 836, 2, 6, 6},
      {"GamesPerWeek", 836, 2, 7, kRefused},
      {"NumWeeks", 819, 2, 0, 10},
      {"NumWeeks", 819, 2, 99, 99, "MONDAY.nxl"},  // dates for the weeks added
      {"NumWeeks", 819, 2, 100, 10},
      {"CurrentWeek", 2, 2, 0, 1},
      {"CurrentWeek", 2, 2, 30, 30},
      {"CurrentWeek", 2, 2, 31, 1},
      {"OpponentsPerWeek", 802, 1, 0, 1},
      {"OpponentsPerWeek", 802, 1, 3, 3},
      {"OpponentsPerWeek", 802, 1, 4, 1},
      {"NumTeamDivisions", 1577, 2, 0, 1},
      {"NumTeamDivisions", 1577, 2, 16, 16},
      {"NumTeamDivisions", 1577, 2, 17, 16},
      {"NumBowlerDivisions", 1579, 2, 0, 1},
      {"NumBowlerDivisions", 1579, 2, 16, 16},
      {"NumBowlerDivisions", 1579, 2, 65535, 16},
      {"SplitParts", 2280, 1, 0, 1},
      {"SplitParts", 2280, 1, 8, 8},
      {"SplitParts", 2280, 1, 255, 8},
      {"CurrentSplitPart", 2282, 1, 0, 1},
      {"CurrentSplitPart", 2282, 1, 255, 1},
      {"NumSquads", 1083, 1, 0, 1},
      {"NumSquads", 1083, 1, 255, 1},
      // The counter follows the bowlers file, whatever the rules say, up to what it holds.
      {"NextBowlerID", 0, 2, -5, 18},
      {"NextBowlerID", 0, 2, 0, 18},
      {"NextBowlerID", 0, 2, 5, 18},
      {"NextBowlerID", 0, 2, 18, 18},
      {"NextBowlerID", 0, 2, 19, kRefused},
      {"NextBowlerID", 0, 2, 1000, kRefused},
      {"NextBowlerID", 0, 2, 32767, kRefused},
  };
  const Files settled = Snapshot();
  // Derived from the other counts on every write of the schedule.
  const std::pair<std::size_t, std::size_t> derived[] = {{794, 8}, {3733, 1}};
  // Derived from the bowlers per team and from the split parts on every read.
  const std::pair<std::size_t, std::size_t> alsoDerived[] = {{866, 5}, {2281, 4}};

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
    for (const auto& [name, bytes] : settled) Put(folder.Path() / name, bytes);
    const std::vector<std::uint8_t> hostile = HostileRules(settled, c.off, c.width, c.value);
    Put(RulesFile(), hostile);

    const std::int16_t opened = Open_League(folder.Path(), "MONDAY", false, false);
    if (opened == 0) Close_League();
    const auto shown = messages.Take();
    Files after = Snapshot();
    ClearOpenLeague();

    if (c.after == kRefused) {
      EXPECT_EQ(-99, opened);
      ASSERT_EQ(1u, shown.size());
      EXPECT_EQ(0u, shown[0].Message.find("The league rules "));
      EXPECT_EQ(hostile, after["MONDAY.nxr"]);
    } else {
      EXPECT_EQ(0, opened);
      for (const auto& m : shown) ADD_FAILURE() << m.Message;
      std::vector<std::uint8_t> rules = after["MONDAY.nxr"];
      ASSERT_EQ(hostile.size(), rules.size());
      EXPECT_EQ(c.after, FieldValue(rules, c.off, c.width));
      // Nothing else of the record changes but what the repair implies.
      std::vector<std::uint8_t> expected = hostile;
      for (std::size_t i = 0; i < static_cast<std::size_t>(c.width); ++i)
        expected[c.off + i] = rules[c.off + i];
      for (auto [off, width] : alsoDerived)
        std::memcpy(expected.data() + off, rules.data() + off, width);
      for (auto [off, width] : derived)
        std::memcpy(expected.data() + off, rules.data() + off, width);
      for (std::size_t i : {kCheckWord, kCheckWord + 1}) expected[i] = rules[i];
      const auto differ = std::mismatch(expected.begin(), expected.end(), rules.begin());
      EXPECT_TRUE(differ.first == expected.end())
          << "the rules record changed at " << (differ.first - expected.begin());
    }
    for (const auto& [name, bytes] : settled) {
      if (name == "MONDAY.nxr" || name == c.alsoWritten) continue;
      EXPECT_TRUE(bytes == after[name]) << name << " changed";
    }
    EXPECT_EQ(settled.size(), after.size()) << "files were added";
  }
}

TEST_F(LeagueOpenCountsTest, ALeagueOfTheMostTeamsOpensAsItIs) {
  CreateLeague(kLeagueMaxTeams, 4);  // 801 of the 999 bowlers a league may hold
  const Files settled = Snapshot();
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  EXPECT_EQ(kLeagueMaxTeams, OpenLeague().Rules.Get(rules::NumTeams));
  Close_League();
  ExpectNoMessages();
  EXPECT_TRUE(settled == Snapshot());
}

// Each close has the treasury forget the closed league's money, so that the next league
// opened starts from its own.
TEST_F(LeagueOpenCountsTest, EachCloseHasTheTreasuryForgetTheLeaguesMoney) {
  int forgotten = 0;
  events.OnResetTreasuryFiles = [&forgotten] { ++forgotten; };
  OpenAndClose();
  EXPECT_EQ(1, forgotten);
  events.OnResetTreasuryFiles = nullptr;
}

TEST_F(LeagueOpenCountsTest, BowlersAddedBeforeACrashStayOnTheirRoster) {
  ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
  ASSERT_EQ(18, OpenLeague().Rules.Get(rules::NextBowlerID));
  ASSERT_EQ(0, ReadTeamRoster(1, 2));
  const std::vector<std::uint8_t> staleRules = Bytes(RulesFile());
  const int first = AddNewRosterBowler(1, {"Ann", "Baker"}, 2);
  const int second = AddNewRosterBowler(1, {"Bob", "Carter"}, 1);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  ASSERT_EQ(19, TeamSides()[1].Team.Get(team::RosterID[static_cast<std::size_t>(second)]));
  ExpectNoMessages();

  // The program dies here and the rules file from before the new bowlers is put back:
  // the bowlers and the team are on disk, the raised counter is not, and nothing of
  // the open league survives.
  CloseLeagueFiles();
  TeamSides() = TTeamSides{};
  ClearNameIndex();
  ClearOpenLeague();
  test::WriteBytes(RulesFile(), staleRules);
  ASSERT_EQ(18, static_cast<std::int16_t>(staleRules[0] | staleRules[1] << 8));

  for (int reopen = 1; reopen <= 2; ++reopen) {
    SCOPED_TRACE("open " + std::to_string(reopen));
    ASSERT_EQ(0, Open_League(folder.Path(), "MONDAY", false, false));
    EXPECT_EQ(20, OpenLeague().Rules.Get(rules::NextBowlerID));
    ASSERT_EQ(0, ReadTeamRoster(1, 2));
    const TTeamRec& t = TeamSides()[1].Team;
    EXPECT_EQ(18, t.Get(team::RosterID[static_cast<std::size_t>(first)]));
    EXPECT_EQ(19, t.Get(team::RosterID[static_cast<std::size_t>(second)]));
    EXPECT_EQ("Carter", SlotBowler(1, second).Get(bowler::LastName));
    EXPECT_EQ(19, FindLeagueBowler("Carter, Bob"));
    EXPECT_EQ(18, FindLeagueBowler("Baker, Ann"));
    Close_League();
    ExpectNoMessages();
  }
}

}  // namespace
}  // namespace nrx
