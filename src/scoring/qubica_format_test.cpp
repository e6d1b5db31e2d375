// Reading the Qubica scores file's bowler lines, written by hand after the format's
// table: roster positions by team, the game groups, codes and vacancies, and lines
// that are short or carry IDs the league does not have.
#include "scoring/qubica_format.h"

#include <gtest/gtest.h>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "support/four_team_league.h"

namespace nrx {
namespace {

// A game group: bowler ID (3), status (1), score (3), name (20).
std::string Group(const char* id, char status, const char* score, const char* name) {
  std::string g = std::string(id) + status + score + name;
  g.resize(kQubicaGameGroup, ' ');
  return g;
}

class QubicaLineTest : public test::FourTeamLeagueTest {
 protected:
  void SetUp() override {
    FourTeamLeagueTest::SetUp();
    CreateFourTeamLeague("QUBICA");
    FillBowlers([](int, int) { return std::string("Lee"); },
                [](int t, int j) { return "Ann" + std::to_string(t) + std::to_string(j); }, false);
  }
  TQubicaLineState state;
  TBadIdRange bad;
};

TEST_F(QubicaLineTest, EachGameOfALineIsAPlayerInTheTeamsNextPosition) {
  const std::string line = " 3" + Group("  0", ' ', "187", "JOHN SMITH") +
                           Group("  0", ' ', "  0", "JOHN SMITH") +
                           Group("  0", 'A', "150", "JOHN SMITH");
  const std::vector<TPlayerRec> games = ReadQubicaLine(line, 3, state, false, bad);
  ASSERT_EQ(3u, games.size());
  const struct {
    int score;
    char code;
  } kWant[] = {{187, 'S'}, {0, ' '}, {150, 'A'}};
  for (std::size_t g = 0; g < 3; ++g) {
    EXPECT_EQ(static_cast<int>(g + 1), games[g].Get(player::GameNumber));
    EXPECT_EQ(kWant[g].score, games[g].Get(player::GameScore)) << g;
    EXPECT_EQ(kWant[g].code, games[g].Get(player::GameCode)) << g;
    EXPECT_EQ(3, games[g].Get(player::TeamNumber));
    EXPECT_EQ(1, games[g].Get(player::Slot));
    EXPECT_EQ("JOHN", games[g].Get(player::FirstName));
    EXPECT_EQ("SMITH", games[g].Get(player::LastName));
  }
  // The team's next line is position 2; another team starts again at 1.
  EXPECT_EQ(2, ReadQubicaLine(line, 3, state, false, bad)[0].Get(player::Slot));
  EXPECT_EQ(1, ReadQubicaLine(" 4" + line.substr(2), 3, state, false, bad)[0].Get(player::Slot));
  EXPECT_EQ(1, ReadQubicaLine(line, 3, state, false, bad)[0].Get(player::Slot));
}

TEST_F(QubicaLineTest, CodesNamesAndIdsOfAGame) {
  Rules().Set(rules::VacancyScore[1], std::int16_t{140});
  const std::string ann = std::to_string(ids[0][1]);
  struct Case {
    std::string group;
    char code;
    std::string first, last;
    char sex;
    int id;
  } const kCases[] = {
      {Group("  0", 'V', "160", "MARY JONES"), 'V', "MARY", "JONES", '\0', 0},
      {Group("  0", 'B', "160", "MARY JONES/F"), 'A', "MARY", "JONES", 'W', 0},
      {Group("  0", ' ', "160", "VACANT"), 'V', "VACANT", "", '\0', 0},
      {Group("  0", ' ', "160", "last"), 'V', "VACANT", "", '\0', 0},
      {Group("  0", ' ', "160", "FIRST"), 'V', "VACANT", "", '\0', 0},
      {Group("  0", ' ', "  0", "FIRST /M"), ' ', "VACANT", "140", 'M', 0},
      {Group(("  " + ann).substr(ann.size() - 1).c_str(), ' ', "160", "ANN LEE"), 'S', "Ann12",
       "Lee", '\0', ids[0][1]},
      {Group("   ", ' ', "160", "JOHN SMITH/K"), 'S', "JOHN", "SMITH", ' ', 0},
  };
  for (const Case& c : kCases) {
    const auto games = ReadQubicaLine(" 1" + c.group, 1, state, false, bad);
    ASSERT_EQ(1u, games.size()) << c.group;
    EXPECT_EQ(c.code, games[0].Get(player::GameCode)) << c.group;
    EXPECT_EQ(c.first, games[0].Get(player::FirstName)) << c.group;
    EXPECT_EQ(c.last, games[0].Get(player::LastName)) << c.group;
    EXPECT_EQ(c.sex, games[0].Get(player::SexLetter)) << c.group;
    EXPECT_EQ(c.id, games[0].Get(player::BowlerId)) << c.group;
  }
  EXPECT_FALSE(bad.Any());
  const auto bumpers =
      ReadQubicaLine(" 1" + Group("   ", ' ', "160", "JOHN SMITH/K"), 1, state, false, bad);
  EXPECT_EQ(1, bumpers[0].Get(player::Bumpers));
  ReadQubicaLine(" 1" + Group("998", ' ', "160", "JOHN SMITH"), 1, state, false, bad);
  EXPECT_EQ(998, bad.Lowest) << "an ID the league does not have";
}

TEST_F(QubicaLineTest, ShortAndForeignLines) {
  const std::string two =
      " 2" + Group("  0", ' ', "187", "JOHN SMITH") + Group("  0", ' ', "190", "JOHN SMITH");
  struct Case {
    std::string line;
    int games;
    std::size_t read;
  } const kCases[] = {
      {"", 3, 0},
      {" 2", 3, 0},
      {" 2  0 18", 3, 0},
      {two, 3, 2},  // the third game is not in the line
      {two, 1, 1},  // nor asked for
      {two + two.substr(2) + two.substr(2) + two.substr(2), 9, 5},  // five at most
      {"xx" + std::string(200, '\xff'), 3, 3},
  };
  for (const Case& c : kCases) {
    const auto games = ReadQubicaLine(c.line, c.games, state, false, bad);
    EXPECT_EQ(c.read, games.size()) << c.line;
    for (const TPlayerRec& rec : games) {
      EXPECT_GE(rec.Get(player::GameScore), 0);
      EXPECT_LE(rec.Get(player::GameScore), 999);
    }
  }
}

TEST(QubicaMark, OnlyAFileBeginningWith00IsMarked) {
  const std::string header = "00  05N" + std::string(40, ' ');
  struct Case {
    std::string text;
    bool marked;
  } const kCases[] = {
      {header + "\r\n 1xx\r\n", true},
      {"0105N" + std::string(40, ' '), false},
      {" 0  05N" + std::string(40, ' '), false},
      {header.substr(0, 31), false},  // not the whole first record
      {"", false},
  };
  for (const Case& c : kCases) {
    std::string text = c.text;
    EXPECT_EQ(c.marked, MarkQubicaFileProcessed(text)) << c.text;
    std::string want = c.text;
    if (c.marked) want[6] = 'Y';
    EXPECT_EQ(want, text);
  }
}

}  // namespace
}  // namespace nrx
