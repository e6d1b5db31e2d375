#include "league/lifecycle/league_utilities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/rosters/name_index.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

constexpr const char* kDeleteQuestion =
    "This will delete people with no scores\r\nand allow you to re-use those\r\nbowler ID "
    "numbers. Continue?";

// Offsets of the bowler record.
constexpr At<std::int32_t> kReportPins{1797 + 42};
constexpr At<std::int32_t> kSeasonGames{1702 + 46};
constexpr At<std::int32_t> kMoney472{472};
constexpr At<std::int32_t> kMoney476{476};

class LeagueUtilitiesTest : public test::LeagueFixture {
 protected:
  // Changes the stored record of bowler `id`.
  template <class F>
  static void Change(std::int16_t id, F change) {
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    change(b);
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }
  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b)) << "bowler " << id;
    return b;
  }
};

TEST_F(LeagueUtilitiesTest, DeletesOnlyQuittersWithNothingRecorded) {
  struct TCase {
    const char* name;
    char status;
    At<std::int32_t> field;
    std::int32_t value;
    bool deleted;
  } cases[] = {
      {"quitter who never bowled", 'Q', kReportPins, 0, true},
      {"quitter with pins", 'Q', kReportPins, 180, false},
      {"quitter with one game of no pins", 'Q', kSeasonGames, 1, false},
      {"quitter with a sanction line", 'Q', kMoney472, 1, false},
      {"quitter with money", 'Q', kMoney476, 500, false},
      {"substitute who never bowled", 'S', kReportPins, 0, false},
  };
  std::vector<std::int16_t> ids;
  for (const TCase& c : cases) {
    const std::string last = "Case" + std::to_string(ids.size());
    const std::int16_t id = AddBowler({"Pat", last, 1, 1, c.status});
    Change(id, [&](TBowlerRec& b) { b.Set(c.field, c.value); });
    ids.push_back(id);
  }

  EXPECT_EQ(1, DeleteQuitters(false));
  ExpectNoMessages();

  for (std::size_t i = 0; i < ids.size(); ++i) {
    const TBowlerRec b = Stored(ids[i]);
    EXPECT_EQ(cases[i].deleted ? "DELETED" : "Pat", b.Get(bowler::FirstName)) << cases[i].name;
    EXPECT_EQ(cases[i].deleted ? "" : "Case" + std::to_string(i), b.Get(bowler::LastName))
        << cases[i].name;
    EXPECT_EQ(ids[i], b.Get(bowler::ID)) << cases[i].name;
  }
  // The freed ID goes to the next new bowler.
  EXPECT_EQ(ids[0], AddBowler({"New", "Bowler", 2, 1, ' '}));
}

TEST_F(LeagueUtilitiesTest, AsksBeforeDeleting) {
  const std::int16_t id = AddBowler({"Quinn", "Gone", 1, 1, 'Q'});
  for (int answer : {kResultNo, kResultYes}) {
    messages.Answer(answer);
    EXPECT_EQ(answer == kResultYes ? 1 : -1, DeleteQuitters(true)) << answer;
    const std::vector<TDialogRequest> shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(kDeleteQuestion, shown[0].Message);
    EXPECT_EQ(kKindQuestion, shown[0].Kind);
    EXPECT_EQ(kBtnYes | kBtnNo, shown[0].Flags);
    EXPECT_EQ("Delete_Quitters", shown[0].HelpTopic);
    EXPECT_EQ(answer == kResultYes ? "DELETED" : "Quinn", Stored(id).Get(bowler::FirstName));
  }
}

TEST_F(LeagueUtilitiesTest, DeletedBowlerHoldsNoOffice) {
  const std::int16_t other = AddBowler({"Stay", "Here", 1, 1, ' '});
  const std::int16_t gone = AddBowler({"Quit", "Officer", 1, 1, 'Q'});
  const At<std::int16_t> offices[] = {{805}, {807}, {809}, {811}, {813},
                                      {815}, {817}, {853}, {1450}};
  TLeagueRules& r = OpenLeague().Rules;
  for (At<std::int16_t> f : offices) r.Set(f, gone);
  r.Set(offices[1], other);

  EXPECT_EQ(1, DeleteQuitters(false));

  for (At<std::int16_t> f : offices)
    EXPECT_EQ(f.off == offices[1].off ? other : 0, r.Get(f)) << "office at " << f.off;
}

TEST_F(LeagueUtilitiesTest, UnreadableBowlerIsLeftAlone) {
  // Bowler 1 is deleted, so the work slot then holds a quitter with nothing recorded;
  // bowler 2's record is cut short and must not be taken for that quitter.
  AddBowler({"Quit", "Early", 1, 1, 'Q'});
  AddBowler({"Stay", "Here", 1, 1, ' '});
  const std::filesystem::path file = BowlersFile();
  CloseLeagueFiles();
  std::vector<std::uint8_t> bytes = Bytes(file);
  bytes.resize(2 * 3328 + 20);
  Put(file, bytes);

  EXPECT_EQ(1, DeleteQuitters(false));

  // Ours, then the list rebuild's own report of the same record.
  ExpectMessages({"Error in \"read_any_bowler\"  2", "Error reading bowler #2",
                  "wrong bowler ID in record: 2"});
  CloseLeagueFiles();
  const std::vector<std::uint8_t> after = Bytes(file);
  ASSERT_GE(after.size(), bytes.size());
  // The list rebuild rewrites record 0; the damaged record stays as it was.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 2 * 3328, bytes.end()),
            std::vector<std::uint8_t>(after.begin() + 2 * 3328, after.begin() + bytes.size()));
}

}  // namespace
}  // namespace nrx
