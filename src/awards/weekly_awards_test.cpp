#include "awards/weekly_awards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "awards/award_kinds.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "awards/league_stats.h"
#include "compute/league_tables.h"
#include "compute/pair_work.h"
#include "compute/week_statistics.h"
#include "foundation/record_file.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/files/league_change.h"
#include "league/lifecycle/league_open.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/file_bytes.h"
#include "support/four_team_league.h"
#include "support/kill_points.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kSanctionedABC = 0x08;

struct TWeek {
  std::vector<int> games;  // counted games of the week
  int gamesBefore = 40;
  int average = 150;  // entering and current
  int sex = 1;
  std::string first = "Al";
  std::string last = "Adams";
  std::int16_t maskB = 0;  // at the start of the week
};

// The run on the four-team league's bowlers, ABC-sanctioned, in week 3.
class WeeklyAwardsTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    Awards() = TAwardsState{};
    CreateFourTeamLeague("AWARDS");
    FillNumberedBowlers(false);
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::LeagueFlags1,
          static_cast<std::uint8_t>(r.Get(rules::LeagueFlags1) | kSanctionedABC));
    r.Set(rules::CurrentWeek, std::int16_t{3});
    ExpectNoMessages();
  }
  void TearDown() override {
    Awards() = TAwardsState{};
    FourTeamLeagueTest::TearDown();
  }

  // Bowler `id`'s week, as the computation leaves it.
  static void Bowl(std::int16_t id, const TWeek& w) {
    using namespace bowler;
    TBowlerRec b;
    ASSERT_EQ(0, read_any_bowler(id, b));
    b.Set(FirstName, w.first);
    b.Set(LastName, w.last);
    b.Set(SexClass, static_cast<std::uint8_t>(w.sex));
    b.Set(BookAverage, static_cast<std::int16_t>(w.average));
    b.Set(EnteringWeekAverage, static_cast<std::int16_t>(w.average));
    b.Set(CurrentGameAverage, static_cast<std::int16_t>(w.average));
    b.Set(InBlock(0, bowler_block::Games), std::int32_t{w.gamesBefore});
    b.Set(InBlock(0, bowler_block::Pins), std::int32_t{w.gamesBefore * w.average});
    b.Set(AwardFlagWordsClosed[1], w.maskB);
    int pins = 0, high = 0;
    for (std::size_t g = 1; g <= w.games.size(); ++g) {
      const auto score = static_cast<std::int16_t>(w.games[g - 1]);
      b.Set(GameScore[g], score);
      b.Set(GameCode[g], 'S');
      b.Set(GameAverage[g], static_cast<std::int16_t>(w.average));
      b.Set(RunningGames[g - 1],
            static_cast<std::uint16_t>(w.gamesBefore + static_cast<int>(g) - 1));
      b.Set(SetScores[g - 1], score);
      pins += score;
      high = std::max<int>(high, score);
    }
    b.Set(SetTotals[0], static_cast<std::int16_t>(pins));
    b.Set(InBlock(9, bowler_block::Pins), std::int32_t{pins});
    b.Set(InBlock(9, bowler_block::ScratchSeries), static_cast<std::int16_t>(pins));
    b.Set(InBlock(9, bowler_block::HighGame), static_cast<std::int16_t>(high));
    ASSERT_EQ(0, WriteAnyBowler(id, b));
  }

  // The kinds of the week's awards of bowler `id` in the award file, with the
  // previously-earned flag as a minus sign.
  std::vector<int> Found(std::int16_t id) {
    tAwardList list;
    EXPECT_EQ(0, list.LoadWeekAwards(3));
    std::vector<int> kinds;
    for (int i = 0; i < list.Count(); ++i) {
      const TAwardRec& r = list.GetAward(i)->Rec();
      if (r.Get(award::Bowler) != id) continue;
      const int kind = r.Get(award::Kind);
      kinds.push_back(r.Get(award::PreviouslyEarned) != 0 ? -kind : kind);
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
  static TBowlerRec Stored(std::int16_t id) {
    TBowlerRec b;
    EXPECT_EQ(0, read_any_bowler(id, b));
    return b;
  }
  fs::path AwardFile() const { return folder.Path() / "AWARDS.AW3"; }
  fs::path BowlerFile() const { return folder.Path() / "AWARDS.nxb"; }
};

TEST_F(WeeklyAwardsTest, TheWeeksAwardsGoIntoTheFileAndTheMasks) {
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});
  Bowl(ids[0][1], {.games = {180, 180, 180}});
  ASSERT_EQ(0, FindWeeklyAwards());
  EXPECT_EQ((std::vector<int>{57, 58}), Found(ids[0][0]));
  EXPECT_EQ((std::vector<int>{71}), Found(ids[0][1]));
  EXPECT_EQ(256 | 512, Stored(ids[0][0]).Get(bowler::AwardFlagWords[1]));
  // The week's high-score table of the men.
  EXPECT_EQ(230, Awards().HighGameTable[1][0].Score);
  EXPECT_EQ(ids[0][0], Awards().HighGameTable[1][0].Bowler);
  EXPECT_EQ(540, Awards().HighSeriesTable[1][0].Score);
  EXPECT_EQ(3, Awards().AwardItems.Count);
}

TEST_F(WeeklyAwardsTest, WhoGetsNoAssociationAward) {
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140, .first = "pro", .last = ""});
  Bowl(ids[1][0], {.games = {230, 150, 160}, .average = 140, .sex = 0});
  Bowl(ids[2][0], {.games = {230, 150, 160}, .average = 140, .first = "Pro", .last = "Shop"});
  ASSERT_EQ(0, FindWeeklyAwards());
  EXPECT_TRUE(Found(ids[0][0]).empty());
  EXPECT_TRUE(Found(ids[1][0]).empty());
  EXPECT_EQ((std::vector<int>{57, 58}), Found(ids[2][0]));  // a last name: an ordinary bowler
  EXPECT_EQ(1, OpenLeague().Rules.Get(rules::NoSexBowlers));
}

TEST_F(WeeklyAwardsTest, AnAwardEarnedInAnEarlierWeekIsPreviouslyEarned) {
  Bowl(ids[0][0], {.games = {205, 150, 160}, .average = 140, .maskB = 256});
  ASSERT_EQ(0, FindWeeklyAwards());
  EXPECT_EQ((std::vector<int>{-57}), Found(ids[0][0]));
}

TEST_F(WeeklyAwardsTest, WeekOneStartsTheMasksFromNothing) {
  OpenLeague().Rules.Set(rules::CurrentWeek, std::int16_t{1});
  Bowl(ids[0][0], {.games = {205, 150, 160}, .average = 140, .maskB = 0x7FFF});
  ASSERT_EQ(0, FindWeeklyAwards());
  const TBowlerRec b = Stored(ids[0][0]);
  EXPECT_EQ(256, b.Get(bowler::AwardFlagWords[1]));
  EXPECT_EQ(0, b.Get(bowler::AwardFlagWordsClosed[1]));
  EXPECT_EQ(0, b.Get(bowler::AwardFlagWords[0]));
}

TEST_F(WeeklyAwardsTest, HandAssignedAwardsAndEarlierWeeksStayAndARerunChangesNothing) {
  TAwardRec manual;
  manual.Set(award::Kind, std::int32_t{57});
  manual.Set(award::Week, std::uint8_t{3});
  manual.Set(award::Bowler, ids[3][0]);
  manual.Set(award::Manual, std::uint8_t{1});
  manual.Set(award::Group, std::uint8_t{1});
  TAwardRec earlier = manual;
  earlier.Set(award::Week, std::uint8_t{2});
  earlier.Set(award::Manual, std::uint8_t{0});
  test::Bytes file(manual.bytes.begin(), manual.bytes.end());
  file.insert(file.end(), earlier.bytes.begin(), earlier.bytes.end());
  test::WriteBytes(AwardFile(), file);
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});

  ASSERT_EQ(0, FindWeeklyAwards());
  const test::Bytes awards = test::ReadBytes(AwardFile());
  const test::Bytes bowlers = test::ReadBytes(BowlerFile());
  ASSERT_EQ(4u * 64, awards.size());  // both kept, the two found
  ASSERT_EQ(0, FindWeeklyAwards());
  EXPECT_EQ(awards, test::ReadBytes(AwardFile()));
  EXPECT_EQ(bowlers, test::ReadBytes(BowlerFile()));
}

// The awards the run keeps (earlier weeks', and this week's assigned by hand) come first
// in the file in the order of the list's sort, whatever the file's order and wherever this
// week's own awards stood among them; the week's awards found follow.
TEST_F(WeeklyAwardsTest, TheAwardsKeptComeOutInTheListsOrder) {
  struct Kept {
    int week;
    int manual;
    int group;
    int score;
    int bowler;  // ids[bowler / 2][bowler % 2]
  };
  // File order: this week's own awards (dropped and made again) among the kept ones,
  // whose groups, scores and names all run against the list's orders.
  const std::vector<Kept> file = {{3, 0, 1, 230, 0}, {2, 0, 6, 100, 7}, {1, 0, 3, 200, 5},
                                  {3, 0, 1, 540, 0}, {3, 1, 2, 300, 6}, {2, 0, 1, 250, 2},
                                  {3, 0, 2, 180, 3}, {1, 1, 6, 150, 1}, {2, 0, 3, 120, 4},
                                  {3, 1, 1, 400, 4}, {2, 0, 6, 210, 3}};
  const std::vector<std::pair<const char*, TAwardCompare>> orders = {
      {"by group", CompareAwardsByGroup},
      {"by name", CompareAwardsByName},
      {"by score", CompareAwardsByScore}};
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});
  const char* last[] = {"Zorn", "Young", "Xu", "Webb", "Vance", "Ulm", "Tate", "Sims"};
  for (int n = 1; n < 8; ++n) Bowl(ids[n / 2][n % 2], {.games = {150, 140, 130}, .last = last[n]});
  test::Bytes bytes;
  for (const Kept& k : file) {
    TAwardRec r;
    r.Set(award::Kind, std::int32_t{57});
    r.Set(award::Week, static_cast<std::uint8_t>(k.week));
    r.Set(award::Bowler, ids[k.bowler / 2][k.bowler % 2]);
    r.Set(award::Manual, static_cast<std::uint8_t>(k.manual));
    r.Set(award::Group, static_cast<std::uint8_t>(k.group));
    r.Set(award::Score, static_cast<std::int16_t>(k.score));
    bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
  }
  const test::Bytes bowlers = test::ReadBytes(BowlerFile());
  for (const auto& [what, compare] : orders) {
    SCOPED_TRACE(what);
    test::WriteBytes(AwardFile(), bytes);
    test::WriteBytes(BowlerFile(), bowlers);
    CloseLeagueFiles();
    // What stays of the file, in the list's order: the whole file sorted, then this
    // week's own awards taken out.
    tAwardList whole;
    whole.Compare = compare;
    ASSERT_EQ(0, whole.LoadAllAwards());
    whole.DropAutoAwards();
    test::Bytes kept;
    for (int i = 0; i < whole.Count(); ++i)
      kept.insert(kept.end(), whole.GetAward(i)->Rec().bytes.begin(),
                  whole.GetAward(i)->Rec().bytes.end());
    ASSERT_EQ(8u * 64, kept.size());

    Awards().AwardList.Compare = compare;
    ASSERT_EQ(0, FindWeeklyAwards());
    const test::Bytes saved = test::ReadBytes(AwardFile());
    ASSERT_EQ(kept.size() + 2 * 64, saved.size());  // and the two found
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), saved.begin()));
  }
}

// The week's high-score tables hold the hundred best scores offered of each sex class,
// from the best down, an equal score after those offered before it; a score of nothing
// stays out.
TEST(WeeklyHighScores, TheTableHoldsTheBestOfWhatWasOffered) {
  struct Case {
    const char* what;
    int offers;
    std::function<int(int)> score;  // of offer n
  };
  const std::vector<Case> cases = {
      {"fewer than fit", 40, [](int n) { return 100 + (n * 37) % 90; }},
      {"rising", 250, [](int n) { return 50 + n; }},
      {"falling", 250, [](int n) { return 300 - n; }},
      {"many equal to the last row", 300, [](int n) { return n < 100 ? 200 + n % 3 : 200; }},
      {"scattered with ties", 400, [](int n) { return 90 + (n * 53) % 211; }},
      {"nothing and less", 120, [](int n) { return n % 2 == 0 ? 0 : -n; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Awards().HighGameTable = {};
    std::vector<THighScoreEntry> offered;
    for (int n = 0; n < c.offers; ++n) {
      const auto bowler = static_cast<std::int16_t>(n + 1);
      OfferHighGame(2, c.score(n), bowler);
      if (c.score(n) > 0) offered.push_back({static_cast<std::int16_t>(c.score(n)), bowler});
    }
    std::stable_sort(
        offered.begin(), offered.end(),
        [](const THighScoreEntry& a, const THighScoreEntry& b) { return a.Score > b.Score; });
    offered.resize(100);
    const auto& rows = Awards().HighGameTable[2];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(offered[i].Score, rows[i].Score) << i;
      EXPECT_EQ(offered[i].Bowler, rows[i].Bowler) << i;
    }
    for (std::size_t sex : {0u, 1u, 3u, 4u}) EXPECT_EQ(0, Awards().HighGameTable[sex][0].Score);
  }
  Awards() = TAwardsState{};
}

TEST_F(WeeklyAwardsTest, ADamagedAwardFileIsReportedAndTheLeagueLeftAsItWas) {
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});
  TAwardRec earlier;
  earlier.Set(award::Week, std::uint8_t{2});
  test::Bytes damaged(earlier.bytes.begin(), earlier.bytes.end());
  damaged.resize(64 + 20, 0xEE);  // a record cut short
  test::WriteBytes(AwardFile(), damaged);
  const test::Bytes bowlers = test::ReadBytes(BowlerFile());

  EXPECT_EQ(-1, FindWeeklyAwards());
  EXPECT_EQ(damaged, test::ReadBytes(AwardFile()));
  EXPECT_EQ(bowlers, test::ReadBytes(BowlerFile()));
  const auto shown = messages.Take();
  ASSERT_FALSE(shown.empty());
  for (const auto& m : shown)
    EXPECT_NE(std::string::npos, m.Message.find("AWARDS.AW3")) << m.Message;
}

// Killed at every write of the run, the league comes back as it was, and the run then
// gives exactly the files of an uninterrupted one.
TEST_F(WeeklyAwardsTest, ARunKilledAnywhereIsPutBackAndRunAgainToTheSameFiles) {
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});
  Bowl(ids[1][1], {.games = {180, 180, 180}});
  const test::Bytes startBowlers = test::ReadBytes(BowlerFile());
  ASSERT_EQ(0, FindWeeklyAwards());
  const test::Bytes awards = test::ReadBytes(AwardFile());
  const test::Bytes bowlers = test::ReadBytes(BowlerFile());

  int undone = 0;
  const auto reset = [&] {
    test::WriteBytes(BowlerFile(), startBowlers);
    fs::remove(AwardFile());
    CloseLeagueFiles();
  };
  const int kills = test::ForEachKillPoint(
      reset, [] { return FindWeeklyAwards(); },
      [&](int n) {
        SCOPED_TRACE("killed after write " + std::to_string(n));
        ASSERT_LE(0, RecoverLeagueChange());
        // Either the whole run is in the files or none of it; then it is run again.
        if (!fs::exists(AwardFile())) {
          EXPECT_EQ(startBowlers, test::ReadBytes(BowlerFile()));
          ++undone;
        }
        ASSERT_EQ(0, FindWeeklyAwards());
        EXPECT_EQ(awards, test::ReadBytes(AwardFile()));
        EXPECT_EQ(bowlers, test::ReadBytes(BowlerFile()));
        messages.Take();
      });
  EXPECT_GT(kills, 2);
  EXPECT_GT(undone, 0);
}

// What a run leaves: the league's files, the rules, the run's items and high-score
// tables, the statistics and the bowlers' summary entries.
struct TRunOutcome {
  test::LeagueFileSet files;
  std::vector<std::uint8_t> rules;
  std::vector<std::vector<std::uint8_t>> items;
  std::vector<int> tables;
  std::vector<double> stats;
  std::vector<double> summaries;
  std::vector<std::uint8_t> definitions;
  std::vector<std::uint32_t> state;  // the week's award bits, the last item, flags, template
};

TRunOutcome Outcome(const fs::path& stem) {
  TRunOutcome o;
  o.files = test::ReadLeagueFiles(stem);
  const TAwardsState& a = Awards();
  o.rules.assign(OpenLeague().Rules.bytes.begin(), OpenLeague().Rules.bytes.end());
  for (int i = 0; i < a.AwardItems.Count; ++i) {
    const auto& bytes = a.AwardItems.Items[static_cast<std::size_t>(i)].bytes;
    o.items.emplace_back(bytes.begin(), bytes.end());
  }
  for (const THighScoreTable* t : {&a.HighGameTable, &a.HighSeriesTable})
    for (const auto& rows : *t)
      for (const THighScoreEntry& e : rows) o.tables.insert(o.tables.end(), {e.Score, e.Bowler});
  const TWeekStatistics& w = WeekStatistics();
  const auto add = [&o](const auto& cells) {
    o.stats.insert(o.stats.end(), cells.begin(), cells.end());
  };
  for (const auto* c : {&w.PeopleBowled, &w.GamesBowled, &w.GamesAboveAverage, &w.GamesBelowAverage,
                        &w.RaisedAverage, &w.LoweredAverage, &a.PinsOver, &a.PinsUnder})
    add(*c);
  for (const auto* v : {&w.ActualAverage, &w.PinsPerGame, &w.RaisedBy, &w.LoweredBy,
                        &w.AverageBefore, &w.AverageAfter, &w.AverageChange})
    add(*v);
  for (const auto& c : w.SeriesInRange) add(c);
  for (const auto& c : w.GamesInRange) add(c);
  for (const auto& row : a.WeekAwardBits) o.state.insert(o.state.end(), row.begin(), row.end());
  o.state.insert(o.state.end(), a.LastAwardItem.bytes.begin(), a.LastAwardItem.bytes.end());
  o.state.insert(o.state.end(), a.AssociationFlags.begin(), a.AssociationFlags.end());
  for (const std::int16_t g : a.YouthTemplate) o.state.push_back(static_cast<std::uint16_t>(g));
  // The work slot, as the run leaves it.
  for (const std::uint8_t byte : SlotBowler(2, 0).bytes) o.state.push_back(byte);
  for (const TAwardDefRec& d : a.AwardDefs)
    o.definitions.insert(o.definitions.end(), d.bytes.begin(), d.bytes.end());
  for (const TBowlerSummary& e : LeagueTables().Summary) {
    o.summaries.insert(o.summaries.end(),
                       {e.Average, static_cast<double>(e.Games), static_cast<double>(e.WeekGames),
                        static_cast<double>(e.StatusClass), static_cast<double>(e.Division)});
    o.summaries.insert(o.summaries.end(), e.Keys.begin(), e.Keys.end());
  }
  return o;
}

// Before a run, every bowler read whole and stored, then read again, as the recompute's
// passes read and store them, and the summary entries spoilt (the run rebuilds them as
// its reads do).
void ReadAsTheRecomputeDoes() {
  const int next = OpenLeague().Rules.Get(rules::NextBowlerID);
  for (int id = 1; id < next; ++id) {
    ReadBowler(1, 1, static_cast<std::int16_t>(id));
    WriteBowlerIfChanged(1, 1);
  }
  for (int id = 1; id < next; ++id) ReadBowler(1, 1, static_cast<std::int16_t>(id));
  for (TBowlerSummary& e : LeagueTables().Summary) e.Division = 99;
}

// A user group's game (225) and series (540) definitions, for every sex.
void DefineGroupAwards() {
  TAwardsState& a = Awards();
  a.AwardDefCount = 2;
  for (std::size_t p : {1u, 2u}) {
    TAwardDefRec& d = a.AwardDefs[p];
    d.Set(award_def::Id, static_cast<std::int32_t>(500 + p));
    d.Set(award_def::Kind, static_cast<std::uint8_t>(p == 1 ? 0x02 : 0x04));
    d.Set(award_def::Group, std::int16_t{6});
    d.Set(award_def::Basis, std::uint8_t{1});
    d.Set(award_def::WhichGame, std::uint8_t{2});
    d.Set(award_def::Scores[0], static_cast<std::int16_t>(p == 1 ? 225 : 540));
    d.Set(award_def::Sexes, std::uint8_t{0x1E});
    d.Set(award_def::Bit, static_cast<std::int32_t>(p));
  }
}

// The run after a change works again only the bowlers the change reached, taking the
// others from the run before, and leaves exactly what a run from nothing leaves on the
// same league.
TEST_F(WeeklyAwardsTest, ARunAfterAChangeGivesWhatAFullRunGives) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int worked;           // bowlers whose awards were worked out again; -1 every one
    std::int16_t bowler;  // whose awards are then
    std::vector<int> found;
  };
  const fs::path stem = folder.Path() / "AWARDS";
  // Bowlers of perfect games after the league's own, enough to fill the run's award items
  // part way through them.
  std::vector<std::int16_t> perfect;
  for (int n = 0; n < 110; ++n) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    ASSERT_EQ(0, WriteSlotBowler(1, 0));
    perfect.push_back(b.Get(bowler::ID));
    Bowl(perfect.back(), {.games = {300, 300, 300}, .first = "P" + std::to_string(n)});
  }
  // Last of all, a bowler of a plain night: the work slot ends holding their record.
  {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    ASSERT_EQ(0, WriteSlotBowler(1, 0));
    Bowl(b.Get(bowler::ID), {.games = {140, 150, 160}, .first = "Plain"});
  }
  const std::vector<Case> cases = {
      {"nothing", [] {}, 0, ids[0][1], {71, 502}},
      {"an award won",
       [this] {
         Bowl(ids[1][0], {.games = {250, 150, 160}});
       },
       1,
       ids[1][0],
       {58, 59, 68, 501, 502}},
      {"an award lost",
       [this] {
         Bowl(ids[0][1], {.games = {180, 150, 180}});
       },
       1,
       ids[0][1],
       {}},
      {"a girl's series",
       [this] {
         Bowl(ids[2][0], {.games = {120, 125, 130}, .average = 110, .sex = 4});
       },
       1,
       ids[2][0],
       {}},
      {"a bowler past the full table",
       [&perfect] {
         Bowl(perfect.back(), {.games = {300, 299, 300}, .first = "Last"});
       },
       1,
       perfect.back(),
       {-501, -501, 501, 502}},
      {"the league's rules",
       [] { OpenLeague().Rules.Set(rules::YouthBookAverage, std::uint8_t{1}); },
       -1,
       ids[0][1],
       {71, 502}},
  };
  DefineGroupAwards();
  const auto startDefinitions = Awards().AwardDefs;
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});
  Bowl(ids[0][1], {.games = {180, 180, 180}});
  Bowl(ids[2][0], {.games = {100, 105, 110}, .average = 110, .sex = 4});
  Bowl(ids[3][1], {.games = {190, 150, 160}, .sex = 0});
  const test::LeagueFileSet startFiles = test::ReadLeagueFiles(stem);
  const TLeagueRules startRules = OpenLeague().Rules;
  const auto layOut = [&](const test::LeagueFileSet& files, const TLeagueRules& rules,
                          const std::array<std::int16_t, 3>& youthTemplate) {
    test::LayLeagueFiles(stem, files);
    CloseLeagueFiles();
    OpenLeague().Rules = rules;
    Awards().AwardDefs = startDefinitions;
    Awards().YouthTemplate = youthTemplate;
    Awards().RunMemo = TAwardRunMemo{};
  };
  // Each case bare; with a read cache alive through the three runs, as a recompute keeps
  // one; and with the weeks worked out as well, every bowler read whole and stored, then
  // read again, before each run, as the recompute's passes read and store them.
  enum Mode { kBare, kCached, kAfterReads };
  for (const Mode mode : {kBare, kCached, kAfterReads})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (mode == kCached       ? ", read cache alive"
                                          : mode == kAfterReads ? ", after the recompute's reads"
                                                                : ""));
      TeamSides().RecomputeOnRead = mode == kAfterReads;
      layOut(startFiles, startRules, {});
      std::optional<TRecordReadCache> cache;
      if (mode != kBare) cache.emplace();
      const auto run = [mode] {
        if (mode == kAfterReads) ReadAsTheRecomputeDoes();
        return FindWeeklyAwards();
      };
      // The first run writes what it found into the bowlers; the second finds them as it
      // leaves them, as every run after a recompute does; after the third, the bowlers it
      // took as the reads left them and left as they were are known to be steady.
      ASSERT_EQ(0, run());
      ASSERT_EQ(0, run());
      ASSERT_EQ(0, run());
      ASSERT_EQ(kAwardItemCapacity, Awards().AwardItems.Count);
      c.change();
      const test::LeagueFileSet changedFiles = test::ReadLeagueFiles(stem);
      const TLeagueRules changedRules = OpenLeague().Rules;
      const auto youthTemplate = Awards().YouthTemplate;

      ASSERT_EQ(0, run());
      const int worked = Awards().RunMemo.Worked;
      const int reused = Awards().RunMemo.Reused;
      // Bowlers taken as the reads just before left them: only after such reads, and not
      // after a change of the rules (the reads' weeks then differ from what is stored).
      // Of them, those the runs before left as read are worked on where the reads keep them.
      if (mode == kAfterReads && c.worked >= 0) {
        EXPECT_GT(Awards().RunMemo.ReadsTaken, 0);
        EXPECT_GT(Awards().RunMemo.Looked, 0);
      } else {
        EXPECT_EQ(0, Awards().RunMemo.ReadsTaken);
        EXPECT_EQ(0, Awards().RunMemo.Looked);
      }
      const TRunOutcome kept = Outcome(stem);
      if (mode != kAfterReads) {
        EXPECT_EQ(c.found, Found(c.bowler));
      }
      cache.reset();

      layOut(changedFiles, changedRules, youthTemplate);
      ASSERT_EQ(0, run());
      EXPECT_EQ(0, Awards().RunMemo.Reused);
      const TRunOutcome full = Outcome(stem);
      EXPECT_EQ(full.files, kept.files);
      EXPECT_EQ(full.rules, kept.rules);
      EXPECT_EQ(full.items, kept.items);
      EXPECT_EQ(full.tables, kept.tables);
      EXPECT_EQ(full.stats, kept.stats);
      EXPECT_EQ(full.summaries, kept.summaries);
      EXPECT_EQ(full.definitions, kept.definitions);
      EXPECT_EQ(full.state, kept.state);
      if (c.worked >= 0) {
        // Besides the bowler whose awards filled the table, some of them dropped: always worked.
        EXPECT_EQ(c.worked + 1, worked);
        EXPECT_EQ(Awards().RunMemo.Worked, worked + reused);
      } else {
        EXPECT_EQ(0, reused);
      }
      messages.Take();
    }
  TeamSides().RecomputeOnRead = false;
}

// A bowler the run works on where the reads keep them, last of the league: the work slot
// still ends holding their record as the read and the award rules leave it.
TEST_F(WeeklyAwardsTest, TheWorkSlotEndsAsARunLeavesItAfterABowlerWorkedInPlace) {
  DefineGroupAwards();
  const auto last = static_cast<std::int16_t>(OpenLeague().Rules.Get(rules::NextBowlerID) - 1);
  Bowl(ids[0][0], {.games = {230, 150, 160}, .average = 140});
  Bowl(last, {.games = {230, 160, 170}, .first = "Last"});
  const auto definitions = Awards().AwardDefs;
  TeamSides().RecomputeOnRead = true;
  {
    TRecordReadCache cache;
    // Other work uses the slot between runs.
    for (int n = 0; n < 4; ++n) {
      ReadAsTheRecomputeDoes();
      ClearBowler(SlotBowler(2, 0));
      ASSERT_EQ(0, FindWeeklyAwards());
    }
    EXPECT_GT(Awards().RunMemo.Looked, 0);
    const TBowlerRec inPlace = SlotBowler(2, 0);
    EXPECT_EQ(last, inPlace.Get(bowler::ID));

    Awards().RunMemo = TAwardRunMemo{};
    Awards().AwardDefs = definitions;
    ReadAsTheRecomputeDoes();
    ASSERT_EQ(0, FindWeeklyAwards());
    EXPECT_EQ(0, Awards().RunMemo.Looked);
    EXPECT_EQ(inPlace.bytes, SlotBowler(2, 0).bytes);
  }
  TeamSides().RecomputeOnRead = false;
  messages.Take();
}

TEST(AwardKindTexts, ValueTextAndSexClass) {
  struct Case {
    int kind, sex;
    const char* text;
  };
  const Case cases[] = {
      {57, 1, "200 High Game Recognition"},
      {31, 4, "Triplicate Award (Girls)"},
      {2, 3, "80  High Game Award"},
      {103, 2, "5 -Pins over Game  (Women)"},
      {0, 0, "Has a Birthday on: (NoSex)"},
      {99, 5, "undefined (Sex-Not-Indicated)"},
      {146, 1, "500  Series,Bowl America \"Topper\""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, GetAwardText(c.kind, c.sex)) << c.kind;
}

TEST(AwardItemLayout, FieldsAtTheirOffsets) {
  TAwardItem item;
  item.Set(award_item::Key, std::int32_t{0x01020304});
  item.Set(award_item::Week, std::uint8_t{5});
  item.Set(award_item::Bowler, std::int16_t{0x0607});
  item.Set(award_item::Age, std::uint8_t{8});
  item.Set(award_item::Kind, std::int16_t{0x090A});
  item.Set(award_item::Score, std::int16_t{0x0B0C});
  item.Set(award_item::Average, std::int16_t{0x0D0E});
  item.Set(award_item::PreviouslyEarned, std::uint8_t{0x0F});
  item.Set(award_item::Games[0], std::int16_t{0x1011});
  item.Set(award_item::Games[1], std::int16_t{0x1213});
  item.Set(award_item::Games[2], std::int16_t{0x1415});
  item.Set(award_item::GameInSet, std::uint8_t{0x16});
  const std::array<std::uint8_t, 22> bytes = {4,    3,    2,    1,    5,    7,    6,    8,
                                              0x0A, 9,    0x0C, 0x0B, 0x0E, 0x0D, 0x0F, 0x11,
                                              0x10, 0x13, 0x12, 0x15, 0x14, 0x16};
  EXPECT_EQ(bytes, item.bytes);
}

}  // namespace
}  // namespace nrx
